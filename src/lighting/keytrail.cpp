// The trail of the key effects: trail colour, trail tick and trail alpha.
#include "lighting/keytrail.h"

#include <algorithm>

#include "lighting/keylightengine.h"
#include "lighting/lightcells.h"
#include "lighting/lightcolortablereaders.h"

using lightCells::kLevelAlphaCap;
using lightCells::kVisibleAlpha;

// The fade list's entry at the head counter, 9; continueTrail walks the same list down from there
// by default.
QColor trailHeadColor()
{
    return lightColorTable::fadeColorList[kTrailHeadCounter].toColor();
}

// Six effect numbers qualify; any other ledType, negative or unknown, returns false, and
// trailColor then blends with the background.
bool isTrailEffect(int ledType)
{
    switch (ledType) {
    case 5:
    case 6:
    case 7:
    case 11:
    case 15:
    case 16:
        return true;
    default:
        return false;
    }
}

QColor trailColor(int ledType, const lightRunInfo &run, const lightCellInfo &cell)
{
    if (run.isFullColor && isTrailEffect(ledType))
        return lightColorTable::fadeShownColor(cell.color(), cell.level, cell.counter, run.background());
    return lightColorTable::blendByLevel(cell.color(), run.background(), cell.level);
}

trailLimit moveTrailLevel(lightCellInfo &cell, int step)
{
    if (cell.state == 1) {
        // Comparing against 256 - step keeps the result within 255: with step 60, level 195 rises
        // to 255 and reports None, while 196 is clamped to 255 and reports Top.
        if (cell.level < 256 - step) {
            cell.level += step;
            return trailLimit::None;
        }
        cell.level = 255;
        return trailLimit::Top;
    }
    if (cell.state == 2) {
        // A level equal to step drops to 0 but reports None; Bottom comes on the next tick, when 0
        // < step.
        if (cell.level >= step) {
            cell.level -= step;
            return trailLimit::None;
        }
        cell.level = 0;
        return trailLimit::Bottom;
    }
    return trailLimit::None;
}

void continueTrail(lightCellInfo &cell, lightColorSpan gradient)
{
    if (cell.counter <= 0) {
        cell.state = 0;
        return;
    }
    // A counter above 9 is clamped first, so a head at 9 steps to 8.
    const int next = std::min(cell.counter, kTrailHeadCounter) - 1;
    cell.counter = next;
    if (next == 0) {
        cell.state = 2;
        return;
    }
    // Only odd counters repaint: a head goes 9→8 keeping its colour and starts falling, then at
    // its bottom goes 8→7, takes gradient[7] and rises again.
    if (next % 2 == 1) {
        const QColor c = gradient.at(next);
        cell.red = c.red();
        cell.green = c.green();
        cell.blue = c.blue();
    }
    // A key that was neither rising nor falling becomes rising here.
    cell.state = cell.state == 1 ? 2 : 1;
}

trailLimit stepTrail(lightCellInfo &cell, int step, lightColorSpan gradient)
{
    const trailLimit limit = moveTrailLevel(cell, step);
    if (limit != trailLimit::None)
        continueTrail(cell, gradient);
    return limit;
}

int trailAlpha(const lightRunInfo &run, const lightCellInfo &cell)
{
    if (!run.isBackgroundBlack())
        return kVisibleAlpha;
    // A full-colour key with a live counter stays at full visibility; everything else on black
    // shows its level, capped.
    if (run.isFullColor && cell.counter != 0)
        return kVisibleAlpha;
    return std::min(cell.level, kLevelAlphaCap);
}
