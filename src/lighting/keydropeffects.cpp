// The key drop effects: a key press starts a drop that spreads over the keys
// (Aurora, Ripple, Fireworks), or drops start by themselves (Auto Ripple).
#include "keylightengine.h"

#include <array>

#include <QPair>

#include "lighting/keytrail.h"
#include "lighting/lightcells.h"
#include "lighting/lightcolortablereaders.h"

using namespace lightCells;

namespace {
constexpr int kRipple = 8, kAutoRipple = 14;
constexpr uint8_t kFreeSlot = 0xFF;
constexpr int kOldestSlot = 19;

constexpr uint8_t packedKey(int row, int column)
{
    return static_cast<uint8_t>(row << 5 | column);
}

// Bytes 0 to 2: the level Fireworks' sparks start at, by stage. Bytes 6 to
// 20: the keys where Auto Ripple's drops start, row in the top 3 bits and
// column in the low 5, spread over the board.
constexpr uint8_t kDropTable[22] = { 0, 80, 160, 0, 0, 0, packedKey(1, 2), packedKey(5, 2), packedKey(3, 4),
    packedKey(0, 6), packedKey(1, 7), packedKey(3, 7), packedKey(3, 19), packedKey(3, 13), packedKey(5, 11),
    packedKey(0, 16), packedKey(5, 18), packedKey(5, 12), packedKey(2, 17), packedKey(3, 9), packedKey(4, 16), 0 };
constexpr int kSparkLevels = 0;
constexpr int kAutoPositions = 6;
constexpr int kAutoPositionCount = 15;
constexpr int kAutoColourLimit = 7;

// A diamond ring's level by its step behind the front: the front is five
// keys wide at full level, the steps behind it fade.
constexpr int kRingLevels[] = { 255, 255, 255, 255, 255, 255, 205, 155, 105, 55 };
constexpr int kRingTail = 9;

// The next pick of a list that is usable (at most limit), going round the
// list at most once; -1 when none is.
int nextPick(const std::array<uint8_t, 100> &picks, int &index, int limit)
{
    for (std::size_t tries = 0; tries < picks.size(); ++tries) {
        index = index + 1 >= int(picks.size()) ? 0 : index + 1;
        if (picks[std::size_t(index)] <= limit)
            return picks[std::size_t(index)];
    }
    return -1;
}
} // namespace

keyLightEngine::pressDrop keyLightEngine::pressQueueSlot(int slot) const
{
    if (slot < 0 || slot >= kPressSlots)
        return { kFreeSlot, kFreeSlot, 0, 0 };
    const auto s = std::size_t(slot);
    return { m_pressRow[s], m_pressColumn[s], m_pressReach[s], m_pressColorPick[s] };
}

// ---- the press queue ----

void keyLightEngine::clearPressQueue()
{
    m_pressRow.fill(kFreeSlot);
    m_pressColumn.fill(kFreeSlot);
    m_pressReach.fill(0);
    m_pressNextSlot = kOldestSlot;
}

// The newer drops move one slot up and slot 0 comes free. The next press
// goes to the highest free slot: one above the last, or slot 0 itself when
// the queue was full (a slot above it still holds a drop).
void keyLightEngine::removeDrop(int slot)
{
    const bool wasFull = m_pressColumn[m_pressNextSlot] != kFreeSlot;
    for (std::size_t s = std::size_t(slot); s > 0; --s) {
        m_pressRow[s] = m_pressRow[s - 1];
        m_pressColumn[s] = m_pressColumn[s - 1];
        m_pressReach[s] = m_pressReach[s - 1];
        m_pressColorPick[s] = m_pressColorPick[s - 1];
        m_pressSlot[s] = m_pressSlot[s - 1];
    }
    m_pressRow[0] = m_pressColumn[0] = kFreeSlot;
    m_pressReach[0] = 0;
    if (!wasFull && m_pressNextSlot < kOldestSlot)
        ++m_pressNextSlot;
}

// A spreading drop grows while its shape still lights a key; a closing one
// shrinks to the pressed key and goes after drawing it.
void keyLightEngine::advanceDrop(int slot, bool lit)
{
    const auto s = std::size_t(slot);
    const bool closing = m_keyRunInfo.direction & 1;
    if (closing ? m_pressReach[s] == 0 : !lit)
        removeDrop(slot);
    else
        m_pressReach[s] = static_cast<uint8_t>(closing ? m_pressReach[s] - 1 : std::min(m_pressReach[s] + 1, 255));
}

// Removing a drop moves the newer ones up, so a walk from the oldest slot
// does not see the drop that moved into the slot it just left.
void keyLightEngine::walkDrops(bool oldestFirst, bool (keyLightEngine::*draw)(int slot))
{
    for (int i = 0; i < kPressSlots; ++i) {
        const int slot = oldestFirst ? kOldestSlot - i : i;
        if (m_pressColumn[std::size_t(slot)] != kFreeSlot)
            advanceDrop(slot, (this->*draw)(slot));
    }
}

// ---- start states ----

void keyLightEngine::initDrops(const QColor &singleColour, int effectId)
{
    const bool full = m_keyRunInfo.isFullColor;
    for (lightCellInfo &c : m_keyCells)
        resetCell(c, full ? QColor(Qt::black) : singleColour, 0, 0);
    m_propagationThreshold = full ? 255 : 40;
    clearPressQueue();
    showKeyCells(effectId);
}

void keyLightEngine::initRipple()
{
    initDrops(m_keyRunInfo.background(), m_keyRunInfo.ledType == kRipple ? kRipple : kAutoRipple);
}

// The picks come from a generator of the engine's own, seeded alike on
// every start, so Auto Ripple plays the same drops each time and the
// program's other random numbers are left alone.
void keyLightEngine::initAutoRipple()
{
    initRipple();
    m_autoRandom.seed(3);
    for (std::size_t i = 0; i < m_autoColorPicks.size(); ++i) {
        m_autoColorPicks[i] = static_cast<uint8_t>(m_autoRandom() % 8);
        m_autoPositionPicks[i] = static_cast<uint8_t>(m_autoRandom() % 16);
    }
}

// ---- frame steps ----

// A key of Aurora and Fireworks: a trail in full colour; in single colour a
// ramp of 7 that ends at the top in stateAtTop.
void keyLightEngine::stepDropKey(int row, int column, int stateAtTop)
{
    lightCellInfo &k = cell(row, column);
    if (m_keyRunInfo.isFullColor)
        stepTrail(k, 40);
    else
        rampCell(k, 7, stateAtTop);
    finishKey(row, column, trailColor(row, column), trailAlpha(m_keyRunInfo, k));
}

// The queue moves on between rows, so the rows below a walk show its drops
// in the same tick.
void keyLightEngine::stepAurora()
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            stepDropKey(r, c, 0);
        m_auroraAccumulator += m_keyRunInfo.isFullColor ? 8 : 1;
        if (m_auroraAccumulator >= m_propagationThreshold) {
            m_auroraAccumulator = 0;
            walkDrops(false, &keyLightEngine::drawAurora);
        }
    }
}

void keyLightEngine::stepFireworks()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            stepDropKey(r, c, 2);
    m_stripeAccumulator += m_keyRunInfo.isFullColor ? 45 : 7;
    if (m_stripeAccumulator >= m_propagationThreshold) {
        m_stripeAccumulator = 0;
        walkDrops(false, &keyLightEngine::drawFireworks);
    }
}

// Ripple on a "NUC" chip: rings are whole columns; in full colour a key
// shows the trail colour of its counter.
void keyLightEngine::stepRippleBars()
{
    const bool full = m_keyRunInfo.isFullColor;
    const QColor bg = m_keyRunInfo.background();
    const bool backgroundBlack = m_keyRunInfo.isBackgroundBlack();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            if (k.state == 0) {
                setCellColor(k, bg);
            } else {
                if (full)
                    setCellColor(k, lightColorSpan(lightColorTable::fadeColorList).at(k.counter));
                rampCell(k, full ? 8 : 12);
            }
            finishKey(r, c, blend(cellColor(k), bg, k.level), fadeAlpha(backgroundBlack, k.level, kVisibleAlpha));
        }
    }
    m_rippleBarsAccumulator += full ? 8 : 11;
    if (m_rippleBarsAccumulator > 47) {
        m_rippleBarsAccumulator = 0;
        walkDrops(false, &keyLightEngine::drawRippleBars);
    }
}

// The keys of the diamond ripples: a held key (state 0) stays lit until
// the ring's tail reaches it.
void keyLightEngine::stepRippleKeys()
{
    const QColor bg = m_keyRunInfo.background();
    const bool backgroundBlack = m_keyRunInfo.isBackgroundBlack();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            const int state = k.state;
            rampCell(k, 10);
            if (k.state != state)
                k.counter = 0;
            finishKey(r, c, blend(cellColor(k), bg, k.level), fadeAlpha(backgroundBlack, k.level, kVisibleAlpha));
        }
    }
}

void keyLightEngine::stepRippleDiamond()
{
    stepRippleKeys();
    m_rippleDiamondAccumulator += 11;
    if (m_rippleDiamondAccumulator > 41) {
        m_rippleDiamondAccumulator = 0;
        walkDrops(true, &keyLightEngine::drawRippleDiamond);
    }
}

// Auto Ripple's one drop lives in the oldest slot; when it has gone, the
// next pass picks where and in which colour the next one starts.
void keyLightEngine::stepAutoRipple()
{
    stepRippleKeys();
    m_autoRippleAccumulator += 11;
    if (m_autoRippleAccumulator <= 41)
        return;
    m_autoRippleAccumulator = 0;
    if (m_pressColumn[kOldestSlot] != kFreeSlot) {
        advanceDrop(kOldestSlot, drawRippleDiamond(kOldestSlot));
        return;
    }
    // The colour search always finds one; the position search skips the
    // pick past the 15 positions. A list without a usable pick starts
    // nothing rather than searching on.
    const int colour = nextPick(m_autoColorPicks, m_autoColorIndex, kAutoColourLimit);
    const int position = nextPick(m_autoPositionPicks, m_autoPositionIndex, kAutoPositionCount - 1);
    if (colour < 0 || position < 0)
        return;
    const uint8_t key = kDropTable[kAutoPositions + position];
    const int column = key & 0x1F;
    m_pressRow[kOldestSlot] = static_cast<uint8_t>(key >> 5);
    m_pressColumn[kOldestSlot] = static_cast<uint8_t>(column);
    m_pressColorPick[kOldestSlot] = static_cast<uint8_t>(colour);
    m_pressReach[kOldestSlot]
        = static_cast<uint8_t>((m_keyRunInfo.direction & 1) ? std::max(kColumns - 1 - column, column) : 0);
    m_pressSlot[kOldestSlot] = kOldestSlot;
}

// ---- drop shapes; each says whether it lit a key ----

// The pressed row, reach keys to either side; at reach 0 the key itself.
bool keyLightEngine::drawAurora(int slot)
{
    const auto s = std::size_t(slot);
    const int row = m_pressRow[s], column = m_pressColumn[s], reach = m_pressReach[s];
    bool lit = false;
    for (const int c : { column - reach, column + reach }) {
        if (c < 0 || c >= kColumns)
            continue;
        lightCellInfo &k = cell(row, c);
        if (m_keyRunInfo.isFullColor) {
            setCellColor(k, trailHeadColor());
            k.level = 0;
            k.state = 1;
            k.counter = kTrailHeadCounter;
        } else {
            setCellColor(k, m_keyRunInfo.foreground());
            k.level = 255;
            k.state = 2;
            k.counter = 1;
        }
        lit = true;
    }
    return lit;
}

bool keyLightEngine::drawRippleBars(int slot)
{
    const auto s = std::size_t(slot);
    const int column = m_pressColumn[s], reach = m_pressReach[s];
    bool lit = false;
    for (const int c : { column - reach, column + reach }) {
        if (c < 0 || c >= kColumns)
            continue;
        for (int r = 0; r < kRows; ++r) {
            lightCellInfo &k = cell(r, c);
            if (m_keyRunInfo.isFullColor) {
                k.state = 1;
                k.counter = kTrailHeadCounter - reach % kTrailHeadCounter;
            } else {
                setCellColor(k, m_keyRunInfo.foreground());
                k.level = 255;
                k.state = 2;
            }
        }
        lit = true;
    }
    return lit;
}

// Rings of radius reach, reach - 1, ... down the tail; in full colour the
// drop keeps the colour its press picked.
bool keyLightEngine::drawRippleDiamond(int slot)
{
    const auto s = std::size_t(slot);
    const int row = m_pressRow[s], column = m_pressColumn[s], reach = m_pressReach[s];
    const QColor colour
        = m_keyRunInfo.isFullColor ? lightColorTable::rippleDropColor(m_pressColorPick[s]) : m_keyRunInfo.foreground();
    bool lit = false;
    for (int i = 0; i <= kRingTail && i <= reach; ++i) {
        const int radius = reach - i;
        for (int k = 0; k <= radius; ++k) {
            for (const int r : { row - k, row + k }) {
                for (const int c : { column - (radius - k), column + (radius - k) }) {
                    if (r < 0 || r >= kRows || c < 0 || c >= kColumns)
                        continue;
                    lightCellInfo &key = cell(r, c);
                    if (key.level != 0 && i > 6)
                        continue; // a lit key deep in the tail keeps fading
                    setCellColor(key, colour);
                    key.level = kRingLevels[i];
                    key.state = i <= 4 ? 0 : 2;
                    lit = true;
                }
            }
        }
    }
    return lit;
}

// Sparks in three stages round the pressed key. Rows 2 and 3 sit half a key
// apart, so the keys that line up above and below are found by offsets.
bool keyLightEngine::drawFireworks(int slot)
{
    const auto s = std::size_t(slot);
    const int r = m_pressRow[s], c = m_pressColumn[s], stage = m_pressReach[s];
    const int above = r == 3 && c > 0 ? c - 1 : c;
    const int below = r == 2 && c < 21 ? c + 1 : c;
    // At most 12 sparks (the widest stage); a fixed array, as the compiler
    // cannot see that a growing one never grows.
    std::array<QPair<int, int>, 12> keys;
    std::size_t count = 0;
    const auto add = [&keys, &count](bool when, int row, int column) {
        if (when && row >= 0 && row < kRows && column >= 0 && column < kColumns && count < keys.size())
            keys[count++] = { row, column };
    };
    if (stage == 0) {
        add(true, r, c);
    } else if (stage == 1) {
        add(r > 0, r - 1, above);
        add(r > 0 && c < 21, r - 1, above + 1);
        add(r < 5, r + 1, below);
        add(r < 5 && below > 0, r + 1, below - 1);
        add(c > 0, r, c - 1);
        add(c < 21, r, c + 1);
    } else if (stage == 2) {
        const int twoAbove = r == 4 ? (c > 0 ? c - 1 : c) : above;
        const int twoBelow = r == 1 ? (c < 21 ? c + 1 : c) : below;
        add(r > 0 && above > 0, r - 1, above - 1);
        add(r > 0 && above <= 19, r - 1, above + 2);
        add(r > 1, r - 2, twoAbove);
        add(r > 1 && twoAbove <= 20, r - 2, twoAbove + 1);
        add(r > 1 && twoAbove < 20, r - 2, twoAbove + 2);
        add(r < 5 && below <= 20, r + 1, below + 1);
        add(r < 5 && below >= 2, r + 1, below - 2);
        add(r < 4, r + 2, twoBelow);
        add(r < 4 && twoBelow > 0, r + 2, twoBelow - 1);
        add(r < 4 && twoBelow > 1, r + 2, twoBelow - 2);
        add(c > 1, r, c - 2);
        add(c <= 19, r, c + 2);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const QPair<int, int> &key = keys[i];
        lightCellInfo &k = cell(key.first, key.second);
        k.state = 1;
        if (m_keyRunInfo.isFullColor) {
            setCellColor(k, trailHeadColor());
            k.level = 0;
            k.counter = kTrailHeadCounter;
        } else {
            k.level = kDropTable[kSparkLevels + stage];
        }
    }
    return count > 0;
}
