// The mouse lighting engine: zones, ticks, display and colour frames.
#include "mouselightdealmain.h"

#include <algorithm>

#include <QDebug>

#include "app/logcategories.h"
#include "hid/hidcommands.h"
#include "hid/mainhidinterface.h"
#include "lighting/lightsteps.h"

using namespace lightSteps;

// A null factory falls back to timer ticks. The three effect ticks, the display tick and the send
// tick are registered with the gate by role. The keep-alive tick stays out of the gate: only
// setLightSynchronize starts and stops it.
mouseLightDealMain::mouseLightDealMain(QObject *parent, lightTickFactory ticks)
    : QObject(parent)
    , m_tickFactory(ticks ? std::move(ticks) : lightTickFactory(makeTimerTick))
{
    // Every effect tick runs at kStartIntervalMs until a configuration sets its speed.
    m_aroundThread = makeTick("around", kStartIntervalMs, &mouseLightDealMain::onDviceUpdateMouseAroundColor);
    m_scrollThread = makeTick("scroll", kStartIntervalMs, &mouseLightDealMain::onDviceUpdateMouseScrollColor);
    m_logoThread = makeTick("logo", kStartIntervalMs, &mouseLightDealMain::onDviceUpdateMouseLogoColor);
    m_uiThread = makeTick("display", kDisplayIntervalMs, &mouseLightDealMain::onDviceUpdateMouseAllColorUIAround);
    m_sendThread = makeTick("send", kSendIntervalMs, &mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid);
    m_lightSyncTimer = makeTick("keepAlive", kKeepAliveMs, &mouseLightDealMain::onSendLightSynchronize0x17Cmd);
    for (lightTick *tick : { m_aroundThread.get(), m_scrollThread.get(), m_logoThread.get() })
        m_tickGate.add(*tick, lightTickGate::Role::Effect);
    m_tickGate.add(*m_uiThread, lightTickGate::Role::Display);
    m_tickGate.add(*m_sendThread, lightTickGate::Role::Send);
}

mouseLightDealMain::~mouseLightDealMain() = default;

std::unique_ptr<lightTick> mouseLightDealMain::makeTick(
    const char *name, int intervalMs, void (mouseLightDealMain::*slot)())
{
    // The factory may return null for a name, so a timer tick is made instead. Every member tick
    // is therefore non-null, which later code relies on without checking.
    std::unique_ptr<lightTick> tick = m_tickFactory(name, intervalMs);
    if (!tick)
        tick = makeTimerTick(name, intervalMs);
    tick->setHandler([this, slot] { (this->*slot)(); });
    return tick;
}

void mouseLightDealMain::setLedCells(const QList<mouseLedCellRef> &cells)
{
    // Keeps at most kLedCount cells. A shorter list is allowed: positions past it make cellAt
    // return null and paint nothing.
    m_ledButtonList = cells.mid(0, kLedCount);
    // While the light is closed, the new cells would otherwise keep whatever colour they had, so
    // they are blanked at once.
    if (!isLightOpen())
        paintCellsUnlit();
}

void mouseLightDealMain::paintCell(int position, const QColor &color)
{
    // cellAt gives null for a position out of range or a deleted widget. A closed light paints
    // transparent whatever colour is asked.
    if (mouseLedCell *cell = cellAt(position))
        cell->setColor(isLightOpen() ? color : QColor(0, 0, 0, 0));
}

void mouseLightDealMain::paintCellsUnlit()
{
    for (int i = 0; i < listedCells(); ++i)
        paintCell(i, QColor(0, 0, 0, 0));
}

int mouseLightDealMain::listedCells() const
{
    return m_ledButtonList.size();
}

mouseLedCell *mouseLightDealMain::cellAt(int position) const
{
    return position >= 0 && position < m_ledButtonList.size() ? m_ledButtonList[position].get() : nullptr;
}

// ---- zones ----

mouseLightDealMain::zone mouseLightDealMain::aroundZone()
{
    // The around zone spans all kLedCount colour slots from 0, with listedCells of them shown.
    // Scroll and logo are one-slot zones at their own colour indices.
    return { m_aroundRunInfo, m_aroundBreathState, m_aroundCells.data(), kLedCount, listedCells(), 0,
        aroundDarkenFactor() };
}

mouseLightDealMain::zone mouseLightDealMain::scrollZone()
{
    return { m_scrollRunInfo, m_scrollBreathState, &m_scrollCell, 1, 1, kScrollColor, scrollDarkenFactor() };
}

mouseLightDealMain::zone mouseLightDealMain::logoZone()
{
    return { m_logoRunInfo, m_logoBreathState, &m_logoCell, 1, 1, kLogoColor, logoDarkenFactor() };
}

int mouseLightDealMain::aroundDarkenFactor() const
{
    return darkenFactor(m_aroundBrightnessMap, m_aroundRunInfo.brightnessLevel, m_aroundDarkerStep);
}

int mouseLightDealMain::scrollDarkenFactor() const
{
    return darkenFactor(m_scrollBrightnessMap, m_scrollRunInfo.brightnessLevel, m_scrollDarkerStep);
}

int mouseLightDealMain::logoDarkenFactor() const
{
    return darkenFactor(m_logoBrightnessMap, m_logoRunInfo.brightnessLevel, m_logoDarkerStep);
}

void mouseLightDealMain::setMouseSpeedAndBrightnessMaxNum(int aroundSpeedMax, int aroundBrightnessMax,
    int scrollSpeedMax, int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax)
{
    m_aroundSpeedMax = aroundSpeedMax;
    m_scrollSpeedMax = scrollSpeedMax;
    m_logoSpeedMax = logoSpeedMax;
    // A maximum of N means N+1 levels, for example 3 gives 4. Any maximum below -1 clamps to 0
    // levels.
    m_aroundBrightnessLevels = std::max(0, aroundBrightnessMax + 1);
    m_scrollBrightnessLevels = std::max(0, scrollBrightnessMax + 1);
    m_logoBrightnessLevels = std::max(0, logoBrightnessMax + 1);
    // The darker steps and intervals are computed in the update methods from these level counts.
    // Call this before a zone's configuration, or that zone keeps values from the old counts.
    fillBrightnessMap(m_aroundBrightnessMap, m_aroundBrightnessLevels);
    fillBrightnessMap(m_scrollBrightnessMap, m_scrollBrightnessLevels);
    fillBrightnessMap(m_logoBrightnessMap, m_logoBrightnessLevels);
}

// The step table follows the brightness levels, not the speed maximum: only
// four levels (maximum 3) mean five speed steps.
void mouseLightDealMain::updateAroundLightConfig(colorInfoData config)
{
    m_aroundConfig = config;
    m_aroundRunInfo = lightRunInfo::fromConfig(config);
    m_aroundDarkerStep = darkerStep(m_aroundBrightnessLevels);
    // The flag is true only for exactly four levels; tickInterval then picks config.ledSpeed's
    // interval from the matching table.
    m_aroundThread->setInterval(tickInterval(m_aroundBrightnessLevels == 4, config.ledSpeed));
}

void mouseLightDealMain::updateScrollLightConfig(colorInfoData config)
{
    m_scrollConfig = config;
    m_scrollRunInfo = lightRunInfo::fromConfig(config);
    m_scrollDarkerStep = darkerStep(m_scrollBrightnessLevels);
    m_scrollThread->setInterval(tickInterval(m_scrollBrightnessLevels == 4, config.ledSpeed));
}

void mouseLightDealMain::updateLogoLightConfig(colorInfoData config)
{
    m_logoConfig = config;
    m_logoRunInfo = lightRunInfo::fromConfig(config);
    m_logoDarkerStep = darkerStep(m_logoBrightnessLevels);
    m_logoThread->setInterval(tickInterval(m_logoBrightnessLevels == 4, config.ledSpeed));
}

void mouseLightDealMain::setAroundLightConfig(colorInfoData config)
{
    updateAroundLightConfig(config);
    // Only the shown cells and their colour slots start at translucent black. Slots at or past
    // listedCells keep their previous colours.
    const QColor blank(0, 0, 0, 180);
    for (int i = 0; i < listedCells(); ++i) {
        paintCell(i, blank);
        m_ledColorList[i] = blank;
    }
    initAroundLightEffect();
    // An around configuration starts every effect tick and the display tick, but not the send
    // tick.
    startLightThread();
}

// The small zones only restart their effect: their ticks run once an
// around configuration has started them.
void mouseLightDealMain::setScrollLightConfig(colorInfoData config)
{
    updateScrollLightConfig(config);
    initScrollLightEffect();
}

void mouseLightDealMain::setLogoLightConfig(colorInfoData config)
{
    updateLogoLightConfig(config);
    initLogoLightEffect();
}

// A tick stopped a moment ago starts again at once.
void mouseLightDealMain::startLightThread()
{
    m_isAroundLightRunning = true;
    m_isScrollLightRunning = true;
    m_isLogoLightRunning = true;
    // The send tick is left out; only setSendLightUpdataRunning turns it on, while
    // stopAllLightThread turns it off with the rest.
    for (lightTick *tick : { m_aroundThread.get(), m_scrollThread.get(), m_logoThread.get(), m_uiThread.get() })
        m_tickGate.want(*tick, true);
}

void mouseLightDealMain::stopAllLightThread()
{
    m_isAroundLightRunning = false;
    m_isScrollLightRunning = false;
    m_isLogoLightRunning = false;
    for (lightTick *tick :
        { m_aroundThread.get(), m_scrollThread.get(), m_logoThread.get(), m_uiThread.get(), m_sendThread.get() })
        m_tickGate.want(*tick, false);
}

// An effect set while the page was hidden has not stepped yet: one step of
// each zone, then the cells, so they do not show the blank start frame.
void mouseLightDealMain::setViewShown(bool shown)
{
    // An unchanged visibility does nothing, so repeated show events step no effect twice.
    if (shown == m_tickGate.isViewShown())
        return;
    if (m_tickGate.setViewShown(shown)) {
        onDviceUpdateMouseAroundColor();
        onDviceUpdateMouseScrollColor();
        onDviceUpdateMouseLogoColor();
    }
    // Repaints only when the gate reports the picture lit and the display tick is wanted;
    // otherwise the cells keep their last colours.
    if (m_tickGate.isPictureLit() && m_tickGate.isWanted(*m_uiThread))
        onDviceUpdateMouseAllColorUIAround();
}

// What the mouse is sent does not change with this: the frames streamed
// while light synchronisation is on go on as they were.
void mouseLightDealMain::setLightOpen(bool open)
{
    if (open == isLightOpen())
        return;
    if (m_tickGate.setLightOpen(open)) {
        onDviceUpdateMouseAroundColor();
        onDviceUpdateMouseScrollColor();
        onDviceUpdateMouseLogoColor();
    }
    // Closing blanks every listed cell at once. Opening repaints the current frame, without
    // waiting for the next display tick, when the picture is lit.
    if (!open)
        paintCellsUnlit();
    else if (m_tickGate.isPictureLit() && m_tickGate.isWanted(*m_uiThread))
        onDviceUpdateMouseAllColorUIAround();
}

// ---- presses ----

void mouseLightDealMain::setDpiColorList(const QList<QColor> &colors, int usingIndex)
{
    m_dpiColorList = colors;
    // usingIndex counts from 1: 2 selects the list's second colour (index 1), and 0 gives -1.
    m_dpiColorIndex = usingIndex - 1;
}

// The DPI key moves nothing here: the mouse skips disabled levels, so a
// count of presses would drift from the level it runs. The device page
// hands over that level with each DPI report (setDpiColorList); a level
// the list lacks shows black (dpiColor).
void mouseLightDealMain::mouseTriggeredDPIkey() { }

void mouseLightDealMain::mouseKeyPress()
{
    // A press starts a ripple only while the around zone runs and its stored configuration is type
    // 8.
    if (m_isAroundLightRunning && m_aroundConfig.ledType == 8)
        ripplePress();
}

// ---- ticks ----

void mouseLightDealMain::onDviceUpdateMouseAroundColor()
{
    if (!m_isAroundLightRunning)
        return;
    // Wave, snack, twinkle and ripple work on the around state directly and take no zone. Type 5
    // and unknown types step nothing, so the colours stay as last set.
    switch (m_aroundLedType) {
    case 0:
        stepStatic(aroundZone());
        break;
    case 1:
        stepBreath(aroundZone());
        break;
    case 2:
        stepWave();
        break;
    case 3:
        stepNeon(aroundZone());
        break;
    case 4:
        stepSnack();
        break;
    case 6:
        stepTwinkle();
        break;
    case 7:
        stepDpi(aroundZone());
        break;
    case 8:
        stepRipple();
        break;
    default:
        break; // 5 Reactive has no steps
    }
}

// Scroll and logo share their effects: 0 Static, 1 Neon, 2 Breath, 3 DPI.
void mouseLightDealMain::stepSmallZone(int ledType, const zone &z)
{
    switch (ledType) {
    case 0:
        stepStatic(z);
        break;
    case 1:
        stepNeon(z);
        break;
    case 2:
        stepBreath(z);
        break;
    case 3:
        stepDpi(z);
        break;
    default:
        break;
    }
}

void mouseLightDealMain::onDviceUpdateMouseScrollColor()
{
    // Each tick checks its own running flag, so a tick that fires after stopAllLightThread changes
    // nothing.
    if (m_isScrollLightRunning)
        stepSmallZone(m_scrollLedType, scrollZone());
}

void mouseLightDealMain::onDviceUpdateMouseLogoColor()
{
    if (m_isLogoLightRunning)
        stepSmallZone(m_logoLedType, logoZone());
}

QColor mouseLightDealMain::frameColor(int led) const
{
    // An out-of-range LED gives an invalid QColor.
    if (led < 0 || led >= kLedCount)
        return QColor();
    // Unless linked, the scroll and logo LEDs show their own zone's colour slot. For example, an
    // unlinked kScrollLed reads m_ledColorList[kScrollColor], not its own position.
    if (led == kScrollLed && !m_isScrollLinked)
        return m_ledColorList[kScrollColor];
    if (led == kLogoLed && !m_isLogoLinked)
        return m_ledColorList[kLogoColor];
    return m_ledColorList[led];
}

// Scroll and logo reach the picture only here, so nothing is shown while
// the around zone does not run.
void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
    // Both the around zone's running flag and m_isPreviewShown must be set, or the picture is left
    // as it is.
    if (!m_isAroundLightRunning || !m_isPreviewShown)
        return;
    for (int i = 0; i < listedCells(); ++i)
        paintCell(i, frameColor(i));
}

QColor mouseLightDealMain::ledColor(int index) const
{
    // Checks the index against the list itself, since callers pass any int.
    return index >= 0 && index < int(m_ledColorList.size()) ? m_ledColorList[index] : QColor();
}

lightCellInfo mouseLightDealMain::aroundCell(int position) const
{
    return position >= 0 && position < kLedCount ? m_aroundCells[position] : lightCellInfo();
}

// ---- colour frames and light synchronisation ----

hidReport mouseLightDealMain::packFrame(const std::array<QColor, kLedCount> &leds)
{
    // Zero-filled report: byte 0 is the report id, byte 1 the command, and byte 5 the payload
    // length, 3 × kLedCount. R, G and B follow from kHidPayloadOffset, so LED 2 fills offsets +6,
    // +7 and +8.
    hidReport report {};
    report[0] = kReportIdDefault;
    report[1] = kCmdMouseColourFrame;
    report[5] = 3 * kLedCount;
    for (int i = 0; i < kLedCount; ++i) {
        report[kHidPayloadOffset + 3 * i] = static_cast<unsigned char>(leds[i].red());
        report[kHidPayloadOffset + 3 * i + 1] = static_cast<unsigned char>(leds[i].green());
        report[kHidPayloadOffset + 3 * i + 2] = static_cast<unsigned char>(leds[i].blue());
    }
    return report;
}

// One report is one whole frame: the channel never waits for a second
// packet of it.
void mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid()
{
    // A call made while a frame is being sent returns at once, so frames never nest.
    if (m_isFrameSending)
        return;
    m_isFrameSending = true;
    std::array<QColor, kLedCount> leds;
    for (int i = 0; i < kLedCount; ++i)
        leds[i] = frameColor(i);
    // Without an interface, nothing is sent and nothing is logged. A failed frame is only logged
    // and not retried; the next tick sends a fresh one.
    if (m_hidInterFace && m_hidInterFace->sendLightFrame({ packFrame(leds) }) < 0)
        qCDebug(lcMouse) << "USB serial port [Write mouse Color] Failed ...";
    m_isFrameSending = false;
}

void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hidInterFace)
        return;
    // Byte 6 carries on (1) or off (0) and byte 5 is its length 1; every other byte stays zero.
    const unsigned char on = m_isLightSynchronize ? 1 : 0;
    unsigned char report[kHidReportSize] = { kReportIdDefault, kCmdLightSync, 0, 0, 0, 0x01, on };
    if (!on)
        qCDebug(lcMouse) << "------------------------------ *** [ Into Mouse Light Synchronous 0x17 buf[6]=0x00 ] *** "
                            "------------------------------";
    if (m_hidInterFace->sendCmd(report, kHidReportSize) < 0)
        qCDebug(lcMouse) << "USB serial port [ Into Light Synchronous ] Failed ...";
}

void mouseLightDealMain::clearLedColor()
{
    // Only the first kLedCount slots become opaque black; any slot past them keeps its colour.
    std::fill(m_ledColorList.begin(), m_ledColorList.begin() + kLedCount, QColor(0, 0, 0, 255));
}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    m_isLightSynchronize = on;
    if (on) {
        // Switching on sends the on report at once, then starts the keep-alive. Switching off
        // stops the timer first, so the off report sent after it is the last one the mouse gets.
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start();
        return;
    }
    m_lightSyncTimer->stop();
    onSendLightSynchronize0x17Cmd();
}

void mouseLightDealMain::setSendLightUpdataRunning(bool on)
{
    // The gate decides whether the send tick actually runs, depending on what else it tracks.
    m_tickGate.want(*m_sendThread, on);
}

QColor mouseLightDealMain::hueStep(const QColor &color, bool towardsYellow, int step)
{
    // The call must be qualified: an unqualified hueStep inside this member would find the member
    // itself and call it recursively.
    return lightSteps::hueStep(color, towardsYellow, step);
}
