// How the full-colour lighting effects read the colour table.
#include "lighting/lightcolortablereaders.h"

#include <algorithm>

namespace lightColorTable {

namespace {
constexpr int kTwinkleTop = 7; // the last entry of the basic colours
constexpr int kRippleTop = 6; // drops use the basic colours short of white
constexpr int kKeyFadeStart = 9; // a freshly lit key cell
constexpr int kSideFadeStart = 7; // a freshly lit side cell

// Partner of a fading cell: background at rest (0) and when fresh (start);
// in between the next even entry, so a cell fades towards the colour it is
// about to take. Counters outside 0..start come from corrupt state only.
QColor fadePartner(lightColorSpan list, int start, int counter, const QColor &background)
{
    if (counter <= 0 || counter >= start)
        return background;
    return list.at(counter + counter % 2);
}
} // namespace

QColor waveStartColor(keyCountGroup group, int direction, int row, int column)
{
    switch (direction) {
    case 0:
    case 1:
        return gridColor(waveSweepGridOf(group), row, column);
    case 2:
    case 3:
        // Rows run down the sweep's ramp row: row 0 at column 15, row 5 at 0.
        if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns)
            return QColor(Qt::black);
        return gridColor(waveSweepGridOf(group), 1, 3 * (kGridRows - 1 - row));
    case 4:
    case 5:
        return gridColor(waveCentreGridOf(group), row, column);
    default:
        return QColor(Qt::black);
    }
}

QColor radarStartColor(keyCountGroup group, int row, int column)
{
    return gridColor(radarGridOf(group), row, column);
}

QColor musicBandColor(int keyNum, int band)
{
    switch (keyNum) {
    case 21:
        return lightColorSpan(musicColorList21).at(band);
    case 34:
        return lightColorSpan(musicColorList34).at(band);
    default:
        return lightColorSpan(musicColorList).at(band);
    }
}

int twinkleNextCounter(int counter)
{
    if (counter >= 1 && counter <= kTwinkleTop)
        return counter - 1;
    return kTwinkleTop;
}

QColor twinkleColor(int counter)
{
    return lightColorSpan(baseColorList).at(counter);
}

QColor rippleDropColor(int colourNumber)
{
    return lightColorSpan(baseColorList).at(std::min(colourNumber, kRippleTop));
}

QColor blendByLevel(const QColor &cell, const QColor &partner, int level)
{
    const int l = std::clamp(level, 0, 255);
    const auto mix = [l](int a, int b) { return (a * l + b * (255 - l)) / 256; };
    return QColor(mix(cell.red(), partner.red()), mix(cell.green(), partner.green()), mix(cell.blue(), partner.blue()));
}

QColor fadeShownColor(const QColor &cell, int level, int counter, const QColor &background)
{
    return blendByLevel(cell, fadePartner(fadeColorList, kKeyFadeStart, counter, background), level);
}

QColor sideFadeShownColor(const QColor &cell, int level, int counter, const QColor &background)
{
    return blendByLevel(cell, fadePartner(sideFadeColorList, kSideFadeStart, counter, background), level);
}

validCellWave::validCellWave(lightColorSpan palette, int direction)
    : m_palette(palette)
    , m_coloured(direction == 0 || direction == 1)
{
}

validCellWave validCellWave::forSide(const QString &modelName, int direction)
{
    return validCellWave(sideWavePalette(modelName), direction);
}

validCellWave validCellWave::forMouse(int direction)
{
    return validCellWave(mouseWaveColorList, direction);
}

QColor validCellWave::next(bool valid)
{
    if (!valid || !m_coloured)
        return QColor(Qt::black);
    const QColor colour = m_palette.at(m_k);
    if (m_k < m_palette.size()) // past the palette every cell is black; k need not grow
        ++m_k;
    return colour;
}

} // namespace lightColorTable
