// How the full-colour lighting effects read the colour table: start colours
// of Wave and Radar, the walk of a Wave along a strip of side or mouse LEDs,
// Musical Rhythm bands, the twinkle and ripple colours, and the fade blends.
#pragma once

#include <QColor>
#include <QString>

#include "lighting/lightcolortable.h"

// Every reader is a pure function of its arguments and the constant table:
// callable from any thread, no allocation, and any index outside its list
// (a key count, band, counter or cell number from a file or a device) gives
// black, or the background for the blends, instead of a read past the end.
namespace lightColorTable {

// Start colour of key (row, column) in Wave. Directions as the engine holds
// them: 0 and 1 sweep across the columns, 2 and 3 run down the rows (the
// whole row one colour), 4 and 5 spread from the centre; any other is black.
QColor waveStartColor(keyCountGroup group, int direction, int row, int column);

// Start colour of key (row, column) in Radar, whatever the direction.
QColor radarStartColor(keyCountGroup group, int row, int column);

// Colour of the keys of a Musical Rhythm band. The palette goes by the key
// count (21, 34 or any other); a band past the palette is dark.
QColor musicBandColor(int keyNum, int band);

// Twinkle: a cell steps its counter down each time it lights again, from 0
// round to 7, and shows the basic colour at its counter (white, magenta, ...
// red, white again).
int twinkleNextCounter(int counter);
QColor twinkleColor(int counter);

// A ripple drop's ring colour; drops carry colour numbers 0 to 6.
QColor rippleDropColor(int colourNumber);

// The colour a fading key cell shows: its own colour blended by its level
// (0 to 255) with the next even fade colour at or above its counter, or with
// the effect's background at counter 0 and at 9, where a key starts.
QColor fadeShownColor(const QColor &cell, int level, int counter, const QColor &background);

// The same for a side-light cell of Collision, whose cells start at counter
// 7 on the shorter side fade list.
QColor sideFadeShownColor(const QColor &cell, int level, int counter, const QColor &background);

// Per channel (cell x level + partner x (255 - level)) / 256, truncated; a
// level outside 0 to 255 is clamped.
QColor blendByLevel(const QColor &cell, const QColor &partner, int level);

// Hands out the Wave start colours of a strip walked in list order. Strips
// hold placeholder cells (not shown on the model): those stay black and do
// not use up a palette entry, so the k-th shown cell takes entry k. Only
// directions 0 and 1 colour the strip; a strip longer than its palette, or a
// model without a palette, gets black for the cells past it.
class validCellWave
{
public:
    validCellWave(lightColorSpan palette, int direction);

    // The side light of that keyboard model.
    static validCellWave forSide(const QString &modelName, int direction);
    // The mouse's around zone.
    static validCellWave forMouse(int direction);

    // Colour of the next cell of the strip; valid is the cell's shown flag.
    QColor next(bool valid);

private:
    lightColorSpan m_palette;
    bool m_coloured;
    int m_k = 0;
};

} // namespace lightColorTable
