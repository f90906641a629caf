// Which controls the light panel shows for a device kind, zone and effect.
#include "lightpanelrows.h"

namespace lightPanelRows {

namespace {
constexpr int kKeys = 0;
constexpr int kSide = 1;

void directions(Rows &rows, const QList<int> &buttons, int start)
{
    rows.directionRow = true;
    rows.directionButtons = buttons;
    rows.defaultDirection = start;
}
} // namespace

Rows keyboardRows(int zone, int effect)
{
    Rows rows;
    rows.colourModeGroup = effect != 0 && effect != 10;
    switch (effect) {
    case 0:
    case 10:
    case 100:
        rows.speedRow = false;
        break;
    case 1:
    case 3:
    case 6:
    case 8:
    case 9:
    case 11:
    case 14:
    case 16:
        break;
    case 2:
        // The side light's wave runs along its strip and has no direction.
        if (zone == kKeys)
            directions(rows, { Right, Left, Up, Down, Gather, Dispersion }, Right);
        else
            rows.directionRow = zone != kSide;
        break;
    case 4:
    case 5:
        if (zone == kKeys)
            directions(rows, { CW, UnCW }, CW);
        else
            rows.directionRow = zone != kSide;
        break;
    case 7:
        directions(rows, { Gather, Dispersion }, Dispersion);
        break;
    case 12:
        directions(rows, { Up, Down }, Up);
        rows.speedRow = false;
        break;
    case 15:
        directions(rows, { CW, UnCW }, CW);
        break;
    default:
        rows.directionRow = true;
        break;
    }

    // The side light's "Close" has nothing to tune but its colour.
    const bool sideClose = zone == kSide && effect == 5;
    if (sideClose) {
        rows.colourModeGroup = false;
        rows.speedRow = false;
    }
    rows.brightnessRow = !sideClose;
    return rows;
}

Rows mouseRows(int zone, int effect)
{
    Rows rows;
    // Static has no speed; the DPI effect shows the DPI levels' own colours.
    const int dpiEffect = zone == 0 ? 7 : 3;
    if (effect == 0 || effect == dpiEffect) {
        rows.colourModeGroup = false;
        rows.speedRow = false;
        rows.colourRows = effect == 0;
    } else if (zone == 0 && effect == 8) {
        rows.speedRow = false;
    }
    return rows;
}

} // namespace lightPanelRows
