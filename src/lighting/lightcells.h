// The small cell arithmetic every keyboard light effect shares: reading and
// setting a cell's colour, the level blends and the alpha limits.
#pragma once

#include <algorithm>

#include <QColor>

#include "lighting/keylightengine.h"
#include "lighting/lightcolortablereaders.h"

namespace lightCells {

constexpr int kVisibleAlpha = 180; // keys over a coloured background
constexpr int kSideVisibleAlpha = 250; // side cells over a coloured background
constexpr int kLevelAlphaCap = 200; // a key fading on black never shows more than this

inline QColor cellColor(const lightCellInfo &cell)
{
    return cell.color();
}

inline void setCellColor(lightCellInfo &cell, const QColor &c)
{
    cell.red = c.red();
    cell.green = c.green();
    cell.blue = c.blue();
}

inline void resetCell(lightCellInfo &cell, const QColor &c, int level, int state)
{
    setCellColor(cell, c);
    cell.level = level;
    cell.state = state;
    cell.counter = 0;
    cell.extra = 0;
}

inline QColor blend(const QColor &c, const QColor &background, int level)
{
    return lightColorTable::blendByLevel(c, background, level);
}

// Each channel x level / 256.
inline QColor scaled(const QColor &c, int level)
{
    return QColor(c.red() * level / 256, c.green() * level / 256, c.blue() * level / 256);
}

// The alpha of a cell that fades on the background: fixed over a coloured
// background, its level (capped) over a black one, where the colour itself
// carries the fade.
inline int fadeAlpha(bool backgroundBlack, int level, int visibleAlpha)
{
    return backgroundBlack ? std::min(level, kLevelAlphaCap) : visibleAlpha;
}

// One tick of a Breath cell: rising by 2 to the top (255), then falling by 2
// to the bottom, where it turns to rise again. True when it reached the
// bottom this tick (the effect then pauses).
inline bool stepBreathLevel(lightCellInfo &cell)
{
    if (cell.state == 1) {
        if (cell.level < 254) {
            cell.level += 2;
        } else {
            cell.level = 255;
            cell.state = 2;
        }
    } else if (cell.state == 2) {
        if (cell.level >= 2) {
            cell.level -= 2;
        } else {
            cell.level = 0;
            cell.state = 1;
            return true;
        }
    }
    return false;
}

// One tick of a single-colour Wave cell: rising by 4 to the top (255), then
// falling by 4 until below 10, where it turns.
inline void stepWaveLevel(lightCellInfo &cell)
{
    if (cell.state == 2) {
        if (cell.level < 10) {
            cell.level += 4;
            cell.state = 1;
        } else {
            cell.level -= 4;
        }
    } else if (cell.state == 1) {
        if (cell.level < 252) {
            cell.level += 4;
        } else {
            cell.level = 255;
            cell.state = 2;
        }
    }
}

// A ramp that rises by step to 255, where the cell turns to fall (or to
// stateAtTop), and falls by step to 0, where it stops.
inline void rampCell(lightCellInfo &cell, int step, int stateAtTop = 2)
{
    if (cell.state == 1) {
        if (cell.level < 256 - step) {
            cell.level += step;
        } else {
            cell.level = 255;
            cell.state = stateAtTop;
        }
    } else if (cell.state == 2) {
        if (cell.level >= step) {
            cell.level -= step;
        } else {
            cell.level = 0;
            cell.state = 0;
        }
    }
}

} // namespace lightCells
