// The side light's software effects: Static, Breath, Wave, Collision, Neon
// and Close, their start states and their steps on the side tick.
#include "keylightengine.h"

#include <iterator>

#include <QLatin1String>

#include "lighting/keytrail.h"
#include "lighting/lightcells.h"
#include "lighting/lightcolortablereaders.h"
#include "lighting/lightkeyview.h"

using namespace lightCells;

namespace {
// Effect ids as read from the side run info's ledType; any other id makes initSideLightEffect
// return before the preview is reset.
constexpr int kStatic = 0, kBreath = 1, kWave = 2, kCollision = 3, kNeon = 4, kClose = 5;

// Side Wave start levels: entry k is the level of the k-th shown cell of the
// strip, so the wave starts already spread round it.
constexpr unsigned char kT1[] = { 245, 225, 205, 185, 165, 145, 120, 100, 80, 60, 45, 30, 20, 10 };
constexpr unsigned char kT2[] = { 10, 45, 80, 120, 165, 205, 245, 245, 205, 165, 120, 80, 45, 10 };
constexpr unsigned char kT3[] = { 10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 250, 230,
    215, 200, 185, 170, 155, 140, 125, 110, 95, 80, 65, 50, 35, 20, 5 };
constexpr unsigned char kT4[] = { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190,
    200, 210, 220, 230, 240, 250, 252, 242, 232, 222, 212, 202, 192, 182, 172, 162, 152, 142, 132, 122, 112, 102, 92,
    82, 72, 62, 52, 42, 32, 22 };
constexpr unsigned char kT5[]
    = { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240,
          250, 252, 242, 232, 222, 212, 202, 192, 182, 172, 162, 152, 142, 132, 122, 112, 102, 92, 82, 72, 62 };
constexpr unsigned char kT6[] = { 10, 22, 34, 46, 58, 70, 82, 94, 106, 118, 130, 142, 154, 166, 178, 190, 202, 214, 226,
    238, 250, 250, 238, 226, 214, 202, 190, 178, 166, 154, 142, 130, 118, 106, 94, 82, 70, 58, 46, 34, 22 };
constexpr unsigned char kT7[] = { 10, 45, 80, 115, 150, 185, 215, 245, 245, 215, 185, 150, 115, 80, 45, 10 };
constexpr unsigned char kT8[] = { 10, 24, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 240, 247,
    232, 217, 202, 187, 172, 157, 142, 127, 112, 97, 82, 67, 52, 37, 22 };
constexpr unsigned char kT9[] = { 10, 35, 70, 105, 140, 175, 210, 245 };
constexpr unsigned char kT10[] = { 245, 200, 155, 110, 55, 10 };
constexpr unsigned char kT11[] = { 5, 10, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250, 230, 210, 190, 170,
    150, 130, 110, 90, 70, 50, 30, 10, 5 };
constexpr unsigned char kT12[]
    = { 5, 10, 24, 40, 50, 60, 70, 80, 90, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 240, 247, 250, 250, 250,
          247, 240, 235, 220, 205, 190, 175, 160, 145, 130, 115, 100, 90, 80, 70, 60, 50, 40, 24, 10, 5 };
constexpr unsigned char kT13[] = { 10, 24, 40, 55, 70, 85, 100, 10, 39, 68, 97, 126, 155, 184, 213, 242, 241 };

// Pairs a table with its length so one model list can hold tables of different sizes; table()
// takes the length from the array type.
struct levelTable
{
    const unsigned char *levels;
    int size;
};
template <std::size_t N> constexpr levelTable table(const unsigned char (&levels)[N])
{
    return { levels, int(N) };
}

// A model's Wave: its start levels, and the list index from which its cells
// start rising instead of falling (the two halves run against each other).
struct sideWaveModel
{
    // Compared by exact name; a name not in the list gets no model, so wave cells start at level 0
    // or black.
    const char *model;
    levelTable levels;
    // Compared with the list index i, which counts placeholder cells, while the level table is
    // indexed by k, which counts only shown cells.
    int split;
};

constexpr sideWaveModel kSideWaveModels[] = {
    { "BX386", table(kT1), 6 },
    { "BX408", table(kT1), 6 },
    { "BX422", table(kT2), 6 },
    { "BX451", table(kT2), 6 },
    { "BX362", table(kT2), 6 },
    { "BX393", table(kT2), 6 },
    { "BX318", table(kT3), 18 },
    { "BX453", table(kT3), 18 },
    { "BX434", table(kT3), 13 },
    { "BX349", table(kT4), 26 },
    { "BX390", table(kT5), 24 },
    { "BX424", table(kT5), 24 },
    { "BX403", table(kT6), 22 },
    { "BX379", table(kT7), 6 },
    { "BX303", table(kT7), 6 },
    { "BX372", table(kT8), 13 },
    { "BX361", table(kT9), 15 },
    { "BX443", table(kT9), 15 },
    { "BX397", table(kT9), 15 },
    { "BX420", table(kT9), 15 },
    { "BX401", table(kT9), 15 },
    { "BX368", table(kT9), 15 },
    { "BX429", table(kT10), 4 },
    { "BX426", table(kT11), 14 },
    { "BX413", table(kT11), 14 },
    { "BX470", table(kT11), 14 },
    { "BX311", table(kT11), 14 },
    { "BX409", table(kT12), 23 },
    { "BX307", table(kT12), 23 },
    { "BX396", table(kT13), 18 },
};

const sideWaveModel *sideWaveModelOf(const QString &model)
{
    for (const sideWaveModel &entry : kSideWaveModels) {
        if (model == QLatin1String(entry.model))
            return &entry;
    }
    return nullptr;
}

// The short strips of these models give Collision fewer positions.
int collisionStripLength(const QString &model)
{
    // Only these exact names get 26 positions; every other name, an empty one included, gets 33.
    for (const char *shortStrip : { "BX413", "BX470", "BX311" }) {
        if (model == QLatin1String(shortStrip))
            return 26;
    }
    return 33;
}

} // namespace

int keyLightEngine::sideCellCount() const
{
    // Without a view there are no cells, and the count is capped at kSideCells, so every loop
    // bounded by this count stays inside m_sideCells and never reaches a null view.
    return m_view ? std::min(m_view->sideCellCount(), int(kSideCells)) : 0;
}

lightCellInfo keyLightEngine::sideCell(int index) const
{
    // An index outside 0..kSideCells-1 returns a default cell instead of reading past the array.
    return index >= 0 && index < kSideCells ? m_sideCells[index] : lightCellInfo();
}

void keyLightEngine::initSideLightEffect()
{
    m_sideLedType = m_sideRunInfo.ledType;
    switch (m_sideLedType) {
    case kStatic:
        for (lightCellInfo &c : m_sideCells)
            resetCell(c, m_sideRunInfo.foreground(), 255, 0);
        break;
    case kBreath:
        fillBreathColors(m_sideBreath, m_sideRunInfo);
        // The breath pause is reset so a restarted Breath does not carry over the previous run's
        // pause.
        m_sideBreathPause = lightPause();
        for (lightCellInfo &c : m_sideCells)
            resetCell(c, QColor(m_sideBreath.colors[0]), 255, 2);
        break;
    case kWave:
        initSideWave();
        break;
    case kCollision:
        initSideCollision();
        break;
    case kNeon:
        for (lightCellInfo &c : m_sideCells) {
            // Full colour starts every cell at pure red; otherwise every cell starts from the
            // foreground colour with the other start values.
            if (m_sideRunInfo.isFullColor)
                resetCell(c, QColor(255, 0, 0), 255, 0);
            else
                resetCell(c, m_sideRunInfo.foreground(), 0, 1);
        }
        break;
    case kClose:
        for (lightCellInfo &c : m_sideCells)
            resetCell(c, QColor(Qt::black), 255, 0);
        break;
    default:
        return; // the keyboard's own side effects: nothing to compute
    }
    // Runs after the cells are set up, because the preview reads their start colours.
    resetSideLightPreview(m_sideLedType);
}

// The cells show their start colours, invisible until the first display tick.
void keyLightEngine::resetSideLightPreview(int effectId)
{
    m_sideLedType = effectId;
    // Cells past the view's count stay untouched; each shown cell gets its start colour at alpha 0
    // in both the picture and the colour list.
    for (int i = 0; i < sideCellCount(); ++i) {
        QColor start = lightCells::cellColor(m_sideCells[i]);
        start.setAlpha(0);
        m_view->setSideColor(i, start);
        m_sideColorList[i] = start;
    }
}

void keyLightEngine::onDviceUpdateAllSideLightColor()
{
    // Nothing is stepped unless the side light is running and the device has one.
    if (!m_isSideLightRunning || !m_hasSideLight)
        return;
    switch (m_sideLedType) {
    case kStatic: {
        // A black foreground hides Static entirely with alpha 0 rather than showing black cells.
        const int alpha = m_sideRunInfo.isForegroundBlack() ? 0 : kSideVisibleAlpha;
        for (int i = 0; i < sideCellCount(); ++i)
            finishSide(i, cellColor(m_sideCells[i]), alpha);
        break;
    }
    case kBreath:
        stepBreathCells(m_sideCells.data(), sideCellCount(), m_sideBreath, m_sideBreathPause,
            m_sideRunInfo.isBackgroundBlack(), &keyLightEngine::finishSide);
        break;
    case kWave:
        stepSideWave();
        break;
    case kCollision:
        stepSideCollision();
        break;
    case kNeon:
        stepSideNeon();
        break;
    case kClose:
        for (int i = 0; i < sideCellCount(); ++i)
            m_sideColorList[i] = QColor(0, 0, 0, 0); // dark at any brightness
        break;
    default:
        break;
    }
}

// The strip's placeholder cells are skipped: the k-th shown cell takes entry
// k of the model's levels and colours. Shown cells past either table have no
// place in the wave and stay dark.
void keyLightEngine::initSideWave()
{
    // Without a matching model every non-full shown cell gets level 0 and every full-colour cell
    // black.
    const sideWaveModel *model = sideWaveModelOf(m_deviceModelName);
    const int direction = m_sideRunInfo.direction;
    const bool full = m_sideRunInfo.isFullColor;
    lightColorTable::validCellWave colours = lightColorTable::validCellWave::forSide(m_deviceModelName, direction);
    const QColor fg = m_sideRunInfo.foreground(), bg = m_sideRunInfo.background();
    for (lightCellInfo &c : m_sideCells)
        resetCell(c, QColor(Qt::black), 0, 1);
    int k = 0;
    int previousState = 1;
    for (int i = 0; i < sideCellCount(); ++i) {
        lightCellInfo &c = m_sideCells[i];
        const bool valid = m_view->isSideCellValid(i);
        // Full colour: the palette is asked once per cell with that cell's validity, and k still
        // counts only shown cells.
        if (full) {
            // Black for placeholders, for the directions without a wave and
            // past the palette.
            const QColor colour = colours.next(valid);
            const bool inTable = valid && model && k < model->levels.size;
            resetCell(c, inTable ? colour : QColor(Qt::black), inTable ? 255 : 0, 1);
            k += valid ? 1 : 0;
            continue;
        }
        // A placeholder takes the state of the last shown cell before it, so it moves with that
        // half of the strip, and it starts at level 0.
        if (!valid) {
            resetCell(c, blend(fg, bg, 0), 0, previousState);
            continue;
        }
        const int state = !model || i >= model->split ? 1 : 2;
        // A shown cell past the level table stays black at level 0 but still advances k.
        if (model && k >= model->levels.size) {
            resetCell(c, QColor(Qt::black), 0, state);
        } else {
            const int t = model ? model->levels.levels[k] : 0;
            // Direction 0 uses the table level, direction 1 its mirror, and any other direction 0;
            // a table value of 245 gives 245 for direction 0 and 10 for direction 1.
            const int level = !model ? 0 : direction == 0 ? t : direction == 1 ? 255 - t : 0;
            resetCell(c, blend(fg, bg, level), level, state);
        }
        previousState = state;
        ++k;
    }
}

void keyLightEngine::stepSideWave()
{
    const QColor fg = m_sideRunInfo.foreground(), bg = m_sideRunInfo.background();
    const bool backgroundBlack = m_sideRunInfo.isBackgroundBlack();
    for (int i = 0; i < sideCellCount(); ++i) {
        lightCellInfo &c = m_sideCells[i];
        if (m_sideRunInfo.isFullColor) {
            // Full colour moves each cell's hue every tick and shows it at the fixed visible
            // alpha; the level is not used.
            const QColor next = stepHueByParity(cellColor(c), 0, 9);
            setCellColor(c, next);
            finishSide(i, next, kSideVisibleAlpha);
            continue;
        }
        stepWaveLevel(c);
        // Otherwise the level moves one step and the colour is blended again between foreground
        // and background at that level.
        finishSide(i, blend(fg, bg, c.level), fadeAlpha(backgroundBlack, c.level, kSideVisibleAlpha));
    }
}

void keyLightEngine::initSideCollision()
{
    const bool full = m_sideRunInfo.isFullColor;
    m_collisionPosition = 0;
    m_collisionPhase = 0;
    m_collisionReverse = false;
    // The accumulator grows by the step each tick and the lights move once it passes the
    // threshold: 7 against 40 moves on every sixth tick (42), 35 against 255 on every eighth tick
    // (280).
    m_collisionStep = full ? 35 : 7;
    m_collisionThreshold = full ? 255 : 40;
    for (lightCellInfo &c : m_sideCells)
        resetCell(c, full ? QColor(Qt::black) : m_sideRunInfo.foreground(), 0, 0);
}

// Two lights start at both ends of the strip, meet, cross and run on to the
// far ends one cell per pass; after a pause the sweep repeats from the other
// end of the position range.
void keyLightEngine::stepSideCollision()
{
    const QColor bg = m_sideRunInfo.background();
    const bool backgroundBlack = m_sideRunInfo.isBackgroundBlack();
    for (int i = 0; i < sideCellCount(); ++i) {
        lightCellInfo &c = m_sideCells[i];
        if (m_sideRunInfo.isFullColor) {
            stepTrail(c, m_collisionStep, lightColorTable::sideFadeColorList);
            // With a black background a cell whose counter is 0 fades with its level, capped at
            // kLevelAlphaCap; every other case is fully visible.
            const int alpha = backgroundBlack && c.counter == 0 ? std::min(c.level, kLevelAlphaCap) : kSideVisibleAlpha;
            finishSide(i, lightColorTable::sideFadeShownColor(cellColor(c), c.level, c.counter, bg), alpha);
        } else {
            rampCell(c, m_collisionStep);
            finishSide(i, blend(cellColor(c), bg, c.level), fadeAlpha(backgroundBlack, c.level, kSideVisibleAlpha));
        }
    }
    m_collisionAccumulator += m_collisionStep;
    if (m_collisionAccumulator <= m_collisionThreshold)
        return;
    m_collisionAccumulator = 0;
    const int strip = collisionStripLength(m_deviceModelName);
    // With 33 positions, phases 0..32 give 33 moves, phases 33..35 three paused passes, and phase
    // 36 the turn; 26 positions give 26 moves and ten paused passes.
    if (m_collisionPhase < strip) {
        ++m_collisionPhase;
        const bool lit = lightSideCellPair(strip - 1, m_collisionPosition);
        // Forward, the position advances only when lightSideCellPair reports a lit pair; in
        // reverse it counts down and stops at 0.
        if (!m_collisionReverse && lit)
            ++m_collisionPosition;
        else if (m_collisionReverse && m_collisionPosition > 0)
            --m_collisionPosition;
    } else if (m_collisionPhase < 36) {
        ++m_collisionPhase;
    } else {
        m_collisionPhase = 0;
        m_collisionReverse = !m_collisionReverse;
        // After the pause the sweep restarts from the far end of the range for a reverse run, or
        // from 0 for a forward run.
        m_collisionPosition = m_collisionReverse ? strip - 1 : 0;
    }
}

void keyLightEngine::stepSideNeon()
{
    const QColor bg = m_sideRunInfo.background();
    const bool backgroundBlack = m_sideRunInfo.isBackgroundBlack();
    for (int i = 0; i < sideCellCount(); ++i) {
        lightCellInfo &c = m_sideCells[i];
        if (m_sideRunInfo.isFullColor) {
            // Full colour keeps every cell at level 255 and moves its hue each tick; otherwise a
            // cell is redrawn only on the ticks when stepNeonCell returns true, sharing the
            // engine's pause.
            const QColor next = stepHueByParity(cellColor(c), 1, 6);
            setCellColor(c, next);
            c.level = 255;
            finishSide(i, next, kSideVisibleAlpha);
        } else if (stepNeonCell(c, m_pause)) {
            finishSide(i, blend(cellColor(c), bg, c.level), fadeAlpha(backgroundBlack, c.level, kSideVisibleAlpha));
        }
    }
}
