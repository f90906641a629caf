// Which controls the light panel shows for a device kind, zone and effect.
#pragma once

#include <QList>

#include <optional>

namespace lightPanelRows {

// Direction ids as the profile stores them (ledDirection).
enum Direction { Right = 0, Left = 1, Up = 2, Down = 3, Dispersion = 4, Gather = 5, CW = 6, UnCW = 7 };

struct Rows
{
    // Full-colour check box with its picture and the background colour
    // button; shown means checked until the stored record says otherwise.
    bool colourModeGroup = true;
    bool speedRow = true;
    // Empty: the row keeps whatever it showed (a mouse never changes it).
    std::optional<bool> brightnessRow;
    // Wheel, RGB edits, colour buttons and swatches.
    bool colourRows = true;
    bool directionRow = false;
    // Direction buttons shown, by direction id, left to right.
    QList<int> directionButtons;
    // Direction the effect starts with when shown; -1 when none.
    int defaultDirection = -1;
};

// Keyboard zones: 0 keys, 1 side light.
Rows keyboardRows(int zone, int effect);
// Mouse zones: 0 around, 1 scroll, 2 logo.
Rows mouseRows(int zone, int effect);

} // namespace lightPanelRows
