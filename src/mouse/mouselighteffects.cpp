// The mouse's software light effects: start state and per-tick step of each
// effect of the around, scroll and logo zones.
#include "mouselightdealmain.h"

#include <algorithm>

#include "lighting/lightcells.h"
#include "lighting/lightcolortable.h"
#include "lighting/lightcolortablereaders.h"
#include "lighting/lightsteps.h"

using namespace lightCells;
using namespace lightSteps;

namespace {
constexpr int kPaintAlpha = 180;
constexpr int kOpaqueAlpha = 250;
constexpr int kPathLength = 8; // the mouse's eight LEDs, positions 0-7
// Wave's start levels by valid-cell number.
constexpr int kWaveLevels[kPathLength] = { 245, 210, 175, 140, 105, 70, 35, 10 };
constexpr int kSnackHead = 4; // trail colour of the head, counters 3 and 1 the tail

void setCell(lightCellInfo &cell, const QColor &color, int level, int state)
{
    setCellColor(cell, color);
    cell.level = level;
    cell.state = state;
    cell.counter = 0;
}

bool isBlack(const QColor &c)
{
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

// Alpha 250 over a coloured background, else the level itself.
int opaqueOrLevel(const lightRunInfo &run, int level)
{
    return run.isBackgroundBlack() ? level : kOpaqueAlpha;
}

QColor trailColor(int counter)
{
    return lightColorSpan(lightColorTable::fadeColorList).at(counter);
}
} // namespace

// Brightness enters every effect only here, as a darkening of the shown
// colour; the alpha reaches only the picture.
void mouseLightDealMain::show(const zone &z, int position, const QColor &color, int alpha)
{
    m_ledColorList[z.firstColor + position] = darkened(color, alpha, z.darkenFactor);
}

// A DPI index the list does not hold (usingIndex 0, fewer than five levels)
// shows black.
QColor mouseLightDealMain::dpiColor() const
{
    if (m_dpiColorIndex < 0 || m_dpiColorIndex >= m_dpiColorList.size())
        return QColor(Qt::black);
    return m_dpiColorList[m_dpiColorIndex];
}

// ---- initialisers and paints ----

void mouseLightDealMain::initAroundLightEffect()
{
    m_aroundLedType = m_aroundConfig.ledType;
    const zone z = aroundZone();
    switch (m_aroundLedType) {
    case 0:
        initStatic(z);
        break;
    case 1:
        initBreath(z);
        break;
    case 2:
        initWave();
        break;
    case 3:
        initNeon(z);
        break;
    case 4:
        initSnack();
        break;
    case 6:
        initTwinkle();
        break;
    case 7:
        initDpi(z);
        break;
    case 8:
        initRipple();
        break;
    default:
        return; // Reactive keeps the blanked cells
    }
    paintAroundCells();
}

// Scroll and logo share their effects; an id they do not have starts
// nothing and paints nothing.
bool mouseLightDealMain::initSmallZone(int ledType, const zone &z)
{
    switch (ledType) {
    case 0:
        initStatic(z);
        return true;
    case 1:
        initNeon(z);
        return true;
    case 2:
        initBreath(z);
        return true;
    case 3:
        initDpi(z);
        return true;
    default:
        return false;
    }
}

void mouseLightDealMain::initScrollLightEffect()
{
    m_scrollLedType = m_scrollConfig.ledType;
    if (initSmallZone(m_scrollLedType, scrollZone()))
        paintScrollCell();
}

void mouseLightDealMain::initLogoLightEffect()
{
    m_logoLedType = m_logoConfig.ledType;
    if (initSmallZone(m_logoLedType, logoZone()))
        paintLogoCell();
}

void mouseLightDealMain::paintAroundCells()
{
    for (int i = 0; i < listedCells(); ++i) {
        QColor color = cellColor(m_aroundCells[i]);
        color.setAlpha(kPaintAlpha);
        paintCell(i, color);
        m_ledColorList[i] = color;
    }
}

// The small zones' cells exist on a layout of at least 8 cells.
void mouseLightDealMain::paintSmallZoneCell(const lightCellInfo &state, int position, int displayColor)
{
    if (listedCells() <= kScrollLed)
        return;
    QColor color = cellColor(state);
    color.setAlpha(kPaintAlpha);
    paintCell(position, color);
    m_ledColorList[displayColor] = color;
}

void mouseLightDealMain::paintScrollCell()
{
    paintSmallZoneCell(m_scrollCell, kScrollLed, kScrollColor);
}

void mouseLightDealMain::paintLogoCell()
{
    paintSmallZoneCell(m_logoCell, kLogoLed, kLogoColor);
}

// ---- effects every zone has ----

void mouseLightDealMain::initStatic(const zone &z)
{
    for (int i = 0; i < z.positions; ++i)
        setCell(z.cells[i], z.run.foreground(), 255, 0);
}

void mouseLightDealMain::stepStatic(const zone &z)
{
    const int alpha = z.run.isForegroundBlack() ? 0 : kOpaqueAlpha;
    for (int i = 0; i < std::min(z.listed, z.positions); ++i)
        show(z, i, cellColor(z.cells[i]), alpha);
}

void mouseLightDealMain::initDpi(const zone &z)
{
    for (int i = 0; i < z.positions; ++i)
        setCell(z.cells[i], dpiColor(), 255, 0);
}

// Reads the DPI colour afresh, so a DPI key press shows from the next tick.
void mouseLightDealMain::stepDpi(const zone &z)
{
    const QColor color = dpiColor();
    for (int i = 0; i < std::min(z.listed, z.positions); ++i)
        show(z, i, color, isBlack(color) ? 0 : kOpaqueAlpha);
}

void mouseLightDealMain::initBreath(const zone &z)
{
    breathState &b = z.breath;
    b.pauseFlag = false;
    b.index = 0;
    b.pauseCounter = 0;
    if (z.run.isFullColor) {
        for (std::size_t i = 0; i < b.colors.size(); ++i)
            b.colors[i] = lightColorTable::breathColorList[i].toColor().rgb();
        b.count = 7;
    } else {
        b.colors[0] = z.run.foreground().rgb();
        b.colors[1] = z.run.isBackgroundBlack() ? b.colors[0] : z.run.background().rgb();
        b.count = 2;
    }
    for (int i = 0; i < z.positions; ++i)
        setCell(z.cells[i], QColor(b.colors[0]), 255, 2);
}

// Falling to the bottom, a pause of 7 ticks that leaves the display as it
// is, then the next colour rising.
void mouseLightDealMain::stepBreath(const zone &z)
{
    breathState &b = z.breath;
    if (b.pauseFlag) {
        if (++b.pauseCounter < 7)
            return;
        b.pauseCounter = 0;
        b.pauseFlag = false;
        b.index = b.index + 1 >= b.count ? 0 : b.index + 1;
        for (int i = 0; i < z.positions; ++i)
            setCell(z.cells[i], QColor(b.colors[b.index]), 0, 1);
        return;
    }
    for (int i = 0; i < z.positions && !b.pauseFlag; ++i) {
        lightCellInfo &c = z.cells[i];
        if (stepBreathLevel(c))
            b.pauseFlag = true;
        const QColor shown = scaled(cellColor(c), c.level);
        show(z, i, shown, z.run.isBackgroundBlack() && isBlack(shown) ? 0 : c.level);
    }
}

void mouseLightDealMain::initNeon(const zone &z)
{
    for (int i = 0; i < z.positions; ++i) {
        if (z.run.isFullColor)
            setCell(z.cells[i], QColor(255, 0, 0), 255, 0);
        else
            setCell(z.cells[i], z.run.foreground(), 0, 1);
    }
}

// Single colour shares the zone's Breath pause: the flag, once set, is
// counted down after every position, so later positions of the same tick
// may move again.
void mouseLightDealMain::stepNeon(const zone &z)
{
    breathState &b = z.breath;
    for (int i = 0; i < z.positions; ++i) {
        lightCellInfo &c = z.cells[i];
        if (z.run.isFullColor) {
            setCellColor(c, lightSteps::hueStep(cellColor(c), true, 6));
            c.level = 255;
            show(z, i, cellColor(c), kPaintAlpha);
            continue;
        }
        if (!b.pauseFlag) {
            if (c.state == 1) {
                if (c.level >= 255) {
                    c.level = 255;
                    c.state = 2;
                } else {
                    ++c.level;
                }
            } else if (c.state == 2) {
                if (c.level <= 0) {
                    c.level = 0;
                    c.state = 1;
                    b.pauseFlag = true;
                } else {
                    --c.level;
                }
            }
            show(z, i, blend(cellColor(c), z.run.background(), c.level), opaqueOrLevel(z.run, c.level));
        }
        if (b.pauseFlag && ++b.pauseCounter >= 7) {
            b.pauseCounter = 0;
            b.pauseFlag = false;
        }
    }
}

// ---- around effects ----

// Levels and colours go by the valid cells met along the list; only the
// first eight have a start level and a palette entry.
void mouseLightDealMain::initWave()
{
    const lightRunInfo &run = m_aroundRunInfo;
    lightColorTable::validCellWave palette = lightColorTable::validCellWave::forMouse(run.direction);
    int k = 0;
    int state = 1;
    for (int j = 0; j < listedCells(); ++j) {
        lightCellInfo &c = m_aroundCells[j];
        const mouseLedCell *cell = cellAt(j);
        const bool valid = cell && cell->validStatus() == 1 && k < kPathLength;
        if (run.isFullColor) {
            setCell(c, palette.next(valid), 255, 1);
        } else {
            int level = 0;
            if (valid) {
                if (run.direction == 0) {
                    level = kWaveLevels[k];
                    state = j < 6 ? 1 : 2;
                } else if (run.direction == 1) {
                    level = 255 - kWaveLevels[k];
                    state = j < 6 ? 2 : 1;
                }
            }
            setCell(c, blend(run.foreground(), run.background(), level), level, state);
        }
        if (valid)
            ++k;
    }
}

void mouseLightDealMain::stepWave()
{
    const zone z = aroundZone();
    for (int i = 0; i < listedCells(); ++i) {
        lightCellInfo &c = m_aroundCells[i];
        if (z.run.isFullColor) {
            setCellColor(c, lightSteps::hueStep(cellColor(c), false, 9));
            show(z, i, cellColor(c), kOpaqueAlpha);
            continue;
        }
        stepWaveLevel(c);
        show(z, i, blend(z.run.foreground(), z.run.background(), c.level), opaqueOrLevel(z.run, c.level));
    }
}

void mouseLightDealMain::initSnack()
{
    const lightRunInfo &run = m_aroundRunInfo;
    for (lightCellInfo &c : m_aroundCells)
        setCell(c, run.background(), 0, 0);
    const int start = (run.direction & 1) ? kPathLength - 1 : 0;
    setCell(m_aroundCells[start], run.isFullColor ? trailColor(kSnackHead) : run.foreground(), 0, 1);
    m_aroundCells[start].counter = kSnackHead;
    m_snakeHeadStep = 0;
}

// A head rises and holds for 7 ticks, then moves on and leaves a tail that
// fades through two trail colours to the background. L only times the
// phases; the colour is shown as it is.
void mouseLightDealMain::stepSnack()
{
    const zone z = aroundZone();
    const lightRunInfo &run = m_aroundRunInfo;
    const auto tail = [&](int counter) { return run.isFullColor ? trailColor(counter) : run.foreground(); };
    for (int i = 0; i < kLedCount; ++i) {
        lightCellInfo &c = m_aroundCells[i];
        bool turn = false;
        if (c.state == 1) {
            turn = c.level >= 216;
            c.level = turn ? 255 : c.level + 40;
        } else if (c.state == 2) {
            turn = c.level < 40;
            c.level = turn ? 0 : c.level - 40;
        }
        if (turn) {
            if (c.counter == 0) {
                setCellColor(c, run.background());
                c.state = 0;
            } else if (c.counter == kSnackHead) {
                m_snakeHeadStep = m_snakeHeadStep + 1 >= kPathLength ? 0 : m_snakeHeadStep + 1;
                const int head = (run.direction & 1) ? kPathLength - 1 - m_snakeHeadStep : m_snakeHeadStep;
                lightCellInfo &h = m_aroundCells[head];
                setCellColor(h, tail(kSnackHead));
                h.level = 0;
                h.state = 1;
                h.counter = kSnackHead;
                setCellColor(c, tail(3));
                c.level = 0;
                c.counter = 3;
                c.state = 2;
            } else if (c.counter == 1) {
                c.counter = 0;
                c.state = 2;
            } else {
                --c.counter;
                if (c.counter % 2 != 0)
                    setCellColor(c, tail(c.counter));
                c.state = c.state == 1 ? 2 : 1;
            }
        }
        show(z, i, cellColor(c), kPaintAlpha);
    }
}

void mouseLightDealMain::initTwinkle()
{
    for (lightCellInfo &c : m_aroundCells)
        setCell(c, m_aroundRunInfo.background(), 0, 0);
    m_twinklePosition = 0;
    m_twinkleTick = 0;
}

// Every 35th tick one of the eight LEDs starts to twinkle, in the order of
// the twinkle table.
void mouseLightDealMain::stepTwinkle()
{
    const zone z = aroundZone();
    const lightRunInfo &run = m_aroundRunInfo;
    for (int i = 0; i < kLedCount; ++i) {
        lightCellInfo &c = m_aroundCells[i];
        if (c.state == 1) {
            if (c.level < 248) {
                c.level += 8;
            } else {
                c.level = 255;
                c.state = 2;
            }
        } else if (c.state == 2) {
            if (c.level < 8) {
                c.level = 0;
                c.state = 0;
            } else {
                c.level -= 8;
            }
        }
        const QColor base = run.isFullColor ? lightColorTable::twinkleColor(c.counter) : run.foreground();
        show(z, i, blend(base, run.background(), c.level), opaqueOrLevel(run, c.level));
    }
    if (m_twinkleTick++ < 34)
        return;
    m_twinkleTick = 0;
    m_twinklePosition = m_twinklePosition + 1 >= kTwinkleTableSize ? 0 : m_twinklePosition + 1;
    lightCellInfo &lit = m_aroundCells[kTwinkleTable[m_twinklePosition]];
    if (run.isFullColor) {
        lit.counter = lightColorTable::twinkleNextCounter(lit.counter);
        lit.level = 0;
    } else {
        lit.level = 1;
    }
    lit.state = 1;
}

void mouseLightDealMain::initRipple()
{
    const QColor start = m_aroundRunInfo.isFullColor ? QColor(Qt::black) : m_aroundRunInfo.foreground();
    for (lightCellInfo &c : m_aroundCells)
        setCell(c, start, 0, 0);
    m_rippleLength = 0;
}

namespace {
// The position of chain link b, from the end the direction starts at.
int ripplePosition(int direction, int b)
{
    return (direction & 1) ? b : kPathLength - 1 - b;
}
} // namespace

// A press relights the whole chain and lengthens it while its newest link
// is still bright, up to the eight LEDs.
void mouseLightDealMain::ripplePress()
{
    const lightRunInfo &run = m_aroundRunInfo;
    int n = m_rippleLength;
    if (n <= 0) {
        n = 1;
    } else if (n <= kPathLength - 1 && m_aroundCells[ripplePosition(run.direction, n - 1)].level >= 121) {
        ++n;
    }
    n = std::min(n, kPathLength);
    m_rippleLength = n;
    const lightColorSpan palette(lightColorTable::mousePressColorList);
    for (int b = 0; b < n; ++b) {
        lightCellInfo &c = m_aroundCells[ripplePosition(run.direction, b)];
        setCellColor(c, run.isFullColor ? palette.at(b) : run.foreground());
        c.level = 255;
        c.state = 2;
    }
}

// The newest link fades by 30 a tick; once dark the chain is one shorter.
void mouseLightDealMain::stepRipple()
{
    const zone z = aroundZone();
    const lightRunInfo &run = m_aroundRunInfo;
    const int n = m_rippleLength;
    const int newest = n > 0 ? ripplePosition(run.direction, n - 1) : -1;
    bool shortens = false;
    for (int i = 0; i < kLedCount; ++i) {
        lightCellInfo &c = m_aroundCells[i];
        const int startLevel = c.level;
        if (i == newest) {
            c.level = startLevel < 30 ? 0 : startLevel - 30;
            if (startLevel < 30) {
                c.state = 0;
                shortens = true;
            }
        }
        const int alpha = run.isBackgroundBlack() ? (n > 0 ? startLevel : c.level) : kOpaqueAlpha;
        show(z, i, blend(cellColor(c), run.background(), c.level), alpha);
    }
    if (shortens)
        m_rippleLength = n - 1;
}
