// The keyboard's Wave and Radar effects: start levels or start colours from
// the key-count group's tables, then a triangle of levels between the
// background and the foreground (single colour) or a turning rainbow (full
// colour).
#include <algorithm>

#include "lighting/keylightengine.h"
#include "lighting/keywavetables.h"
#include "lighting/lightcells.h"
#include "lighting/lightcolortablereaders.h"

namespace {
// Effect numbers passed to showKeyCells once every key is set up.
constexpr int kWaveMode = 2;
constexpr int kRadarMode = 4;
// The values written to a cell's state field; stepWaveLevels moves only keys in one of these two
// states.
constexpr int kRising = 1;
constexpr int kFalling = 2;
constexpr int kTurnBelow = 10; // a falling key below this turns upward
constexpr int kTurnAt = 252; // a rising key at this turns downward
constexpr int kLevelStep = 4;
constexpr int kWaveHueStep = 9;
constexpr int kRadarHueStep = 12;
constexpr int kLastFallingSweepColumn = 9;

// The default, level 0 rising, is what a direction with no table gets.
struct startLevel
{
    int level = 0;
    int state = kRising;
};

// Bit row of the column's mask byte, so row 2 tests the bit worth 4.
bool maskHasRow(const keyWaveTables::levelGrid &grid, int row, int column)
{
    return (grid.mask[static_cast<std::size_t>(column)] >> row) & 1;
}

int gridLevel(const keyWaveTables::levelGrid &grid, int row, int column)
{
    return grid.level[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Directions 0 and 1 run across the columns, 2 and 3 down the rows, 4 and 5
// out from the centre; the odd ones start from the inverted levels.
startLevel waveStart(lightColorTable::keyCountGroup group, int direction, int row, int column)
{
    const keyWaveTables::rowTable &sweep = keyWaveTables::sweepTable(group);
    const keyWaveTables::levelGrid &ring = keyWaveTables::ringTable(group);
    // Inversion flips the level but never the state.
    const bool inverted = direction % 2 == 1;
    int level = 0;
    int state = kRising;
    switch (direction) {
    case 0:
    case 1:
        level = sweep[static_cast<std::size_t>(column)];
        // Columns 0 to 9 start falling and the rest rising, so the two halves of the sweep move
        // against each other.
        state = column <= kLastFallingSweepColumn ? kFalling : kRising;
        break;
    case 2:
    case 3:
        // Rows read every other sweep entry, 0, 2, … 10, and all start rising.
        level = sweep[static_cast<std::size_t>(2 * row)];
        break;
    case 4:
    case 5:
        level = gridLevel(ring, row, column);
        state = maskHasRow(ring, row, column) ? kRising : kFalling;
        break;
    default:
        // Directions outside 0 to 5 start every key at level 0, rising, without inversion.
        return startLevel();
    }
    // An inverted level 10 becomes 245.
    return { inverted ? 255 - level : level, state };
}

startLevel radarStart(lightColorTable::keyCountGroup group, int direction, int row, int column)
{
    if (direction != 0 && direction != 1)
        return startLevel();
    const keyWaveTables::levelGrid &radar = keyWaveTables::radarTable(group);
    const int level = gridLevel(radar, row, column);
    // Unlike the ring table, a set mask bit starts a radar key falling; directions other than 0
    // and 1 get level 0 rising.
    return { direction == 1 ? 255 - level : level, maskHasRow(radar, row, column) ? kFalling : kRising };
}
} // namespace

void keyLightEngine::initWave()
{
    const auto group = lightColorTable::groupOfKeyCount(m_keyCount);
    const int direction = m_keyRunInfo.direction;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (m_keyRunInfo.isFullColor) {
                startFullColourKey(r, c, lightColorTable::waveStartColor(group, direction, r, c));
            } else {
                const startLevel start = waveStart(group, direction, r, c);
                startSingleColourKey(r, c, start.level, start.state);
            }
        }
    }
    showKeyCells(kWaveMode);
}

void keyLightEngine::initRadar()
{
    const auto group = lightColorTable::groupOfKeyCount(m_keyCount);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (m_keyRunInfo.isFullColor) {
                // The full-colour radar start does not depend on the direction.
                startFullColourKey(r, c, lightColorTable::radarStartColor(group, r, c));
            } else {
                const startLevel start = radarStart(group, m_keyRunInfo.direction, r, c);
                startSingleColourKey(r, c, start.level, start.state);
            }
        }
    }
    showKeyCells(kRadarMode);
}

void keyLightEngine::startFullColourKey(int row, int column, const QColor &color)
{
    lightCellInfo &k = cell(row, column);
    // Resetting first gives every field but colour and level lightCellInfo's defaults; state is
    // not set, so stepWaveLevels leaves the level alone unless those defaults make it rising or
    // falling.
    k = lightCellInfo();
    k.red = color.red();
    k.green = color.green();
    k.blue = color.blue();
    k.level = 255;
}

void keyLightEngine::startSingleColourKey(int row, int column, int level, int state)
{
    lightCellInfo &k = cell(row, column);
    // The stored colour is only the start blend; stepWaveLevels recomputes the blend from the
    // level each tick.
    const QColor color = lightColorTable::blendByLevel(m_keyRunInfo.foreground(), m_keyRunInfo.background(), level);
    k = lightCellInfo();
    k.red = color.red();
    k.green = color.green();
    k.blue = color.blue();
    k.level = level;
    k.state = state;
}

// Single colour, Wave and Radar alike: every key's level runs a triangle,
// shown as the foreground over the background.
void keyLightEngine::stepWaveLevels()
{
    // Foreground and background are read once per tick, so every key of a tick uses the same pair.
    const QColor fg = m_keyRunInfo.foreground(), bg = m_keyRunInfo.background();
    const bool backgroundBlack = m_keyRunInfo.isBackgroundBlack();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            if (k.state == kFalling) {
                // A falling key bounces off the bottom: level 12 falls to 8, and on the next tick
                // 8 is below 10, so it rises to 12.
                if (k.level < kTurnBelow) {
                    k.level += kLevelStep;
                    k.state = kRising;
                } else {
                    k.level -= kLevelStep;
                }
            } else if (k.state == kRising) {
                // A rising key at 248 reaches 252, then is set to 255 and falls, reaching 251 on
                // the next tick.
                if (k.level < kTurnAt) {
                    k.level += kLevelStep;
                } else {
                    k.level = 255;
                    k.state = kFalling;
                }
            }
            // Only a black background lets the level fade the key out, up to kLevelAlphaCap;
            // otherwise it is shown at full visibility.
            const int alpha
                = backgroundBlack ? std::min(k.level, lightCells::kLevelAlphaCap) : lightCells::kVisibleAlpha;
            finishKey(r, c, lightColorTable::blendByLevel(fg, bg, k.level), alpha);
        }
    }
}

// Full colour: every key's colour turns round the hue hexagon. Wave turns
// by the direction's parity; Radar only for directions 0 and 1 and stands
// still otherwise.
void keyLightEngine::turnKeyHues(bool byParity, int step)
{
    const int direction = m_keyRunInfo.direction;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            const QColor next
                = byParity ? stepHueByParity(k.color(), direction, step) : stepHue(k.color(), direction, step);
            // Storing the turned colour back makes the next tick turn from here rather than from
            // the start colour.
            k.red = next.red();
            k.green = next.green();
            k.blue = next.blue();
            // Full colour ignores the background and always shows at full visibility.
            finishKey(r, c, next, lightCells::kVisibleAlpha);
        }
    }
}

void keyLightEngine::stepWave()
{
    // Wave turns by 9 per tick using the direction's parity, Radar by 12; both share the same
    // single-colour triangle.
    if (m_keyRunInfo.isFullColor)
        turnKeyHues(true, kWaveHueStep);
    else
        stepWaveLevels();
}

void keyLightEngine::stepRadar()
{
    if (m_keyRunInfo.isFullColor)
        turnKeyHues(false, kRadarHueStep);
    else
        stepWaveLevels();
}
