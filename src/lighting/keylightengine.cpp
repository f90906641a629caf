// The keyboard's software lighting engine: effect steps, ticks and colour frames.
#include "keylightengine.h"

#include <algorithm>

#include <QDebug>
#include <QStringList>

#include "app/logcategories.h"
#include "hid/hidcommands.h"
#include "hid/lighteffects.h"
#include "hid/lightreports.h"
#include "hid/mainhidinterface.h"
#include "lighting/keytrail.h"
#include "lighting/lightcells.h"
#include "lighting/lightcolortablereaders.h"
#include "lighting/lightkeyview.h"
#include "lighting/lightsteps.h"

using namespace lightCells;
using namespace lightSteps;

namespace {
constexpr int kCustom = kKeyboardEffectCustom;
// The effect id that selects the music effect: the fixed music interval, initMusic and stepMusic.
constexpr int kMusic = 100;
// Each packet carries at most 18 LEDs, which is 54 colour bytes at three per LED.
constexpr int kLedsPerPacket = 18;

// The order in which Twinkle lights its keys (each position once, as
// 6 x column + row), so the sparkles look scattered.
constexpr int kTwinkleOrder[keyLightEngine::kKeyCells] = { 42, 109, 17, 125, 114, 72, 100, 16, 99, 27, 94, 82, 97, 62,
    89, 60, 127, 31, 44, 58, 22, 119, 76, 55, 85, 46, 67, 1, 47, 41, 36, 96, 57, 128, 117, 52, 43, 18, 4, 78, 34, 77,
    115, 32, 71, 66, 88, 2, 87, 53, 123, 86, 37, 28, 122, 29, 69, 106, 129, 74, 48, 19, 54, 83, 26, 103, 0, 116, 92, 38,
    68, 50, 39, 126, 12, 105, 120, 6, 61, 21, 30, 64, 75, 49, 65, 80, 124, 11, 13, 95, 130, 81, 101, 56, 5, 102, 40, 84,
    14, 73, 59, 112, 10, 118, 108, 33, 113, 131, 8, 51, 3, 110, 25, 23, 111, 79, 35, 121, 98, 63, 45, 9, 91, 104, 70,
    20, 90, 24, 15, 107, 7, 93 };

// Packets of one target's colours, 18 LEDs each, the last holding the rest.
void packTarget(std::vector<hidReport> &frame, unsigned char target, const QColor *colors, int count)
{
    // For example, 132 colours give 8 packets: seven of 18 LEDs and a last one of 6, indexed 0 to
    // 7 in byte 4. A count of 0 gives no packet at all.
    for (int first = 0, index = 0; first < count; first += kLedsPerPacket, ++index) {
        hidReport packet {};
        packet[0] = kReportIdDefault;
        packet[1] = kCmdColourFrame;
        packet[2] = target;
        packet[4] = static_cast<unsigned char>(index);
        const int leds = std::min(kLedsPerPacket, count - first);
        // Byte 5 holds the colour byte count, not the LED count: 54 for a full packet, 18 for a
        // last one of 6.
        packet[5] = static_cast<unsigned char>(3 * leds);
        for (int i = 0; i < leds; ++i) {
            const QColor &c = colors[first + i];
            packet[kHidPayloadOffset + 3 * i] = static_cast<unsigned char>(c.red());
            packet[kHidPayloadOffset + 3 * i + 1] = static_cast<unsigned char>(c.green());
            packet[kHidPayloadOffset + 3 * i + 2] = static_cast<unsigned char>(c.blue());
        }
        frame.push_back(packet);
    }
}
} // namespace

lightRunInfo lightRunInfo::fromConfig(const colorInfoData &config)
{
    lightRunInfo run;
    run.ledType = config.ledType;
    // The config's brightness is one lower than the level the brightness map is indexed with, so a
    // config value of 0 becomes level 1.
    run.brightnessLevel = config.ledBrightness + 1;
    run.speed = config.ledSpeed;
    // Every colour channel is clamped to 0..255, so an out-of-range config value cannot wrap when
    // it is packed into a byte.
    run.modeRed = std::clamp(config.ledModeR, 0, 255);
    run.modeGreen = std::clamp(config.ledModeG, 0, 255);
    run.modeBlue = std::clamp(config.ledModeB, 0, 255);
    run.bgRed = std::clamp(config.ledBgR, 0, 255);
    run.bgGreen = std::clamp(config.ledBgG, 0, 255);
    run.bgBlue = std::clamp(config.ledBgB, 0, 255);
    // Directions 6 and 7 fold onto 0 and 1; every other value passes through. The steps test the
    // low bit (direction & 1) to choose between spreading and closing, or between up and down.
    run.direction = config.ledDirection == 6 ? 0 : config.ledDirection == 7 ? 1 : config.ledDirection;
    run.modeType = config.ledModeType;
    run.openOrClose = config.ledOpenOrClose;
    run.update = config.ledUpdate;
    // Any non-zero mode type counts as full colour; only 0 is single colour.
    run.isFullColor = config.ledModeType != 0;
    return run;
}

keyLightEngine::keyLightEngine(lightTickFactory ticks)
    : m_tickFactory(ticks ? std::move(ticks) : lightTickFactory(makeTimerTick))
    , m_random(std::random_device {}())
{
    m_sideColorList.fill(QColor(0, 0, 0, 0));
    // 0xFF in both row and column marks a free press slot, so the queue starts empty.
    m_pressColumn.fill(0xFF);
    m_pressRow.fill(0xFF);
    // Five ticks are made. Four are registered with the gate: key and side as effects, display,
    // and send. The keep-alive tick stays outside the gate; only setLightSynchronize starts and
    // stops it.
    m_keyThread = makeTick("key", kStartIntervalMs, &keyLightEngine::onDviceUpdateAllKeyColor);
    m_sideThread = makeTick("side", kStartIntervalMs, &keyLightEngine::onDviceUpdateAllSideLightColor);
    m_uiThread = makeTick("display", kDisplayIntervalMs, &keyLightEngine::onDviceUpdateAllKeyColorUI);
    m_sendThread = makeTick("send", kSendIntervalMs, &keyLightEngine::onDviceUpdateAllKeyColorSendKeyboardHid);
    m_lightSyncTimer = makeTick("keepAlive", kKeepAliveMs, &keyLightEngine::onSendLightSynchronize0x17Cmd);
    m_tickGate.add(*m_keyThread, lightTickGate::Role::Effect);
    m_tickGate.add(*m_sideThread, lightTickGate::Role::Effect);
    m_tickGate.add(*m_uiThread, lightTickGate::Role::Display);
    m_tickGate.add(*m_sendThread, lightTickGate::Role::Send);
}

keyLightEngine::~keyLightEngine() = default;

std::unique_ptr<lightTick> keyLightEngine::makeTick(const char *name, int intervalMs, void (keyLightEngine::*slot)())
{
    // A factory that returns null falls back to a timer tick, so every tick member is non-null
    // after construction.
    std::unique_ptr<lightTick> tick = m_tickFactory(name, intervalMs);
    if (!tick)
        tick = makeTimerTick(name, intervalMs);
    // The handler captures this and calls the member slot on each firing.
    tick->setHandler([this, slot] { (this->*slot)(); });
    return tick;
}

// ---- configuration ----

void keyLightEngine::setKeyboardAndSideLightSpeedAndBrightness(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    m_keySpeedMax = keySpeedMax;
    // A maximum gives maximum + 1 levels, never fewer than 0, and each brightness map is filled
    // for that count.
    m_keyBrightnessLevels = std::max(0, keyBrightnessMax + 1);
    m_sideSpeedMax = sideSpeedMax;
    m_sideBrightnessLevels = std::max(0, sideBrightnessMax + 1);
    fillBrightnessMap(m_keyBrightnessMap, m_keyBrightnessLevels);
    fillBrightnessMap(m_sideBrightnessMap, m_sideBrightnessLevels);
}

int keyLightEngine::keyInterval() const
{
    // Music runs at its own fixed interval, whatever the speed setting.
    if (m_keyRunInfo.ledType == kMusic)
        return kMusicIntervalMs;
    // Key maxima below 5 select the short speed scale: a maximum of 4 or less.
    return tickInterval(m_keySpeedMax < 5, m_keyRunInfo.speed);
}

// The side light counts its speed steps differently from the keys: only a
// maximum of exactly 4 means five steps.
int keyLightEngine::sideInterval() const
{
    return tickInterval(m_sideSpeedMax == 4, m_sideRunInfo.speed);
}

int keyLightEngine::keyDarkenFactor() const
{
    // Brightness becomes a darkening factor from the map, the run's brightness level and the step
    // darkerStep derived from the level count.
    return darkenFactor(m_keyBrightnessMap, m_keyRunInfo.brightnessLevel, m_keyDarkerStep);
}

int keyLightEngine::sideDarkenFactor() const
{
    return darkenFactor(m_sideBrightnessMap, m_sideRunInfo.brightnessLevel, m_sideDarkerStep);
}

void keyLightEngine::setKeyboardLightConfig(const colorInfoData &config)
{
    updateKeyboardLightConfig(config);
    // Custom is excluded because loadCustomKeyColors reads its colours back from the picture.
    // Blanking first would make it load the blank.
    if (config.ledType != kCustom) {
        // A near-opaque black (alpha 250) goes into both the picture and the matrix, so no key
        // shows the old effect before the new one steps.
        const QColor blank(0, 0, 0, 250);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (m_view && m_view->hasKey(r, c))
                    m_view->setKeyColor(r, c, blank);
                m_keyColorMatrix[r * kColumns + c] = blank;
            }
        }
    }
    initKeyLightEffect();
    // A start right after a stop runs: a stopped tick is simply started.
    m_isKeyLightRunning = true;
    m_isSideLightRunning = true;
    // The send tick is not asked for here; only setSendLightUpdataRunning switches it.
    m_tickGate.want(*m_keyThread, true);
    m_tickGate.want(*m_sideThread, true);
    m_tickGate.want(*m_uiThread, true);
}

void keyLightEngine::setLightView(lightKeyView *view)
{
    m_view = view;
    // A picture handed over later still gets the current off state.
    if (m_view)
        m_view->setLightOff(!isLightOpen());
}

void keyLightEngine::setViewShown(bool shown)
{
    // Repeating the current state does nothing, so no extra step or repaint runs.
    if (shown == m_tickGate.isViewShown())
        return;
    // An effect set while the picture was hidden has not stepped yet: one
    // step, so the picture does not show the blank start frame for a tick.
    if (m_tickGate.setViewShown(shown)) {
        onDviceUpdateAllKeyColor();
        onDviceUpdateAllSideLightColor();
    }
    // The picture is repainted at once only when the gate reports it lit and the display tick is
    // wanted. Otherwise it waits for that tick.
    if (m_tickGate.isPictureLit() && m_tickGate.isWanted(*m_uiThread))
        onDviceUpdateAllKeyColorUI();
}

// What the keyboard is sent does not change with this: the frames streamed
// while light synchronisation is on go on as they were.
void keyLightEngine::setLightOpen(bool open)
{
    // Only a real change reaches the picture and the gate.
    if (open == isLightOpen())
        return;
    if (m_view)
        m_view->setLightOff(!open);
    if (m_tickGate.setLightOpen(open)) {
        onDviceUpdateAllKeyColor();
        onDviceUpdateAllSideLightColor();
    }
    if (m_tickGate.isPictureLit() && m_tickGate.isWanted(*m_uiThread))
        onDviceUpdateAllKeyColorUI();
}

void keyLightEngine::updateKeyboardLightConfig(const colorInfoData &config)
{
    m_keyboardConfig = config;
    m_keyRunInfo = lightRunInfo::fromConfig(config);
    // The darker step is recomputed from the level count set by
    // setKeyboardAndSideLightSpeedAndBrightness. That call must come first, or the step uses the
    // old count.
    m_keyDarkerStep = darkerStep(m_keyBrightnessLevels);
    m_keyThread->setInterval(keyInterval());
    // Only directions 2 and 3 set the music bars' direction; any other direction keeps the
    // previous one.
    if (config.ledType == kMusic) {
        if (m_keyRunInfo.direction == 2)
            m_isMusicRising = true;
        else if (m_keyRunInfo.direction == 3)
            m_isMusicRising = false;
    }
}

void keyLightEngine::setSideLightConfig(const colorInfoData &config)
{
    updateSideLightConfig(config);
    // Every side cell is blanked to black at alpha 180, in the picture and in the list, before the
    // side effect's start state is set.
    const QColor blank(0, 0, 0, 180);
    for (int i = 0; i < sideCellCount(); ++i) {
        m_view->setSideColor(i, blank);
        m_sideColorList[i] = blank;
    }
    initSideLightEffect();
}

void keyLightEngine::updateSideLightConfig(const colorInfoData &config)
{
    m_sideConfig = config;
    m_sideRunInfo = lightRunInfo::fromConfig(config);
    m_sideDarkerStep = darkerStep(m_sideBrightnessLevels);
    m_sideThread->setInterval(sideInterval());
}

void keyLightEngine::stopAllLightThread()
{
    // The keep-alive tick is left running; setLightSynchronize(false) stops it.
    for (lightTick *tick : { m_keyThread.get(), m_sideThread.get(), m_uiThread.get(), m_sendThread.get() })
        m_tickGate.want(*tick, false);
    m_isKeyLightRunning = false;
    m_isSideLightRunning = false;
}

void keyLightEngine::setKeyCount(int count)
{
    m_keyCount = count;
    // The snake path length depends on the layout. A key count not listed keeps the previous
    // length, and the key count is stored either way.
    switch (count) {
    case 61:
    case 62:
    case 63:
    case 65:
        m_snakePathLength = 74;
        break;
    case 68:
    case 69:
        m_snakePathLength = 79;
        break;
    case 81:
    case 82:
    case 84:
        m_snakePathLength = 95;
        break;
    case 83:
    case 87:
    case 88:
    case 91:
        m_snakePathLength = 107;
        break;
    case 97:
    case 98:
    case 99:
        m_snakePathLength = 113;
        break;
    case 104:
    case 108:
        m_snakePathLength = 131;
        break;
    default:
        break;
    }
}

void keyLightEngine::setDeviceIdentification(const QString &identification)
{
    // Any identification containing NUC selects the column-bar Ripple in the step dispatch; every
    // other one gets the diamond rings.
    m_isNotNucChip = !identification.contains(QLatin1String("NUC"));
}

namespace {
// How many columns the music bars span for a key count; unlisted counts use all 22.
int musicColumnsFor(int keyCount)
{
    if (keyCount == 34)
        return 7;
    if ((keyCount >= 61 && keyCount <= 63) || keyCount == 65)
        return 15;
    if (keyCount == 68 || keyCount == 69 || keyCount == 84)
        return 16;
    if (keyCount >= 81 && keyCount <= 83)
        return 17;
    if (keyCount == 87 || keyCount == 88 || keyCount == 91)
        return 18;
    if (keyCount >= 97 && keyCount <= 99)
        return 19;
    return 22;
}
} // namespace

void keyLightEngine::initMusicalRhythm(int keyCount, int bands, double minimum, double maximum)
{
    // Two models force their band count, whatever the caller asked for.
    if (m_deviceModelName == QLatin1String("BX352"))
        bands = 7;
    else if (m_deviceModelName == QLatin1String("BX372"))
        bands = 22;
    bands = std::clamp(bands, 1, kColumns); // a band needs a column; none would divide by zero
    m_keyCount = keyCount;
    m_musicBandValues.fill(0.0, bands);
    m_musicFreqMin = minimum;
    m_musicFreqMax = maximum;
    m_musicBandWidths.clear();
    m_musicColumnBand.clear();

    const int columns = musicColumnsFor(keyCount);
    // The columns are split evenly and the remainder goes to the middle bands. For example, 15
    // columns in 4 bands give base 3, rest 3 and firstWide 1, so the widths are 3, 4, 4, 4.
    const int base = columns / bands;
    const int rest = columns % bands;
    const int firstWide = bands / 2 - rest / 2;
    for (int i = 0; i < bands; ++i)
        m_musicBandWidths.append(rest != 0 && i >= firstWide && i < firstWide + rest ? base + 1 : base);
    // The widths are padded with zero bands up to one entry per grid column.
    while (m_musicBandWidths.size() < kColumns)
        m_musicBandWidths.append(0);

    int column = 0;
    for (int band = 0; band < m_musicBandWidths.size() && column < kColumns; ++band) {
        for (int w = 0; w < m_musicBandWidths[band] && column < kColumns; ++w)
            m_musicColumnBand.insert(column++, band);
    }
    // Columns past the bands' total, such as columns 15 to 21 with 15 music columns, are mapped to
    // band 0.
    while (column < kColumns)
        m_musicColumnBand.insert(column++, 0);
    qCDebug(lcLighting) << "------------- Init [Musical Rhythm] Over ---------------";
}

// ---- key presses ----

void keyLightEngine::keyBoardPress(int row, int column)
{
    // Presses are ignored while the key light is stopped, so no queue or cell changes wait for the
    // next start.
    if (!m_isKeyLightRunning)
        return;
    const bool full = m_keyRunInfo.isFullColor;
    const QColor head = full ? trailHeadColor() : m_keyRunInfo.foreground();
    // Full colour lights with the trail head colour in state 1; single colour lights with the
    // foreground in state 2. Level 255 either way. The counter is reset to 9 only when asked.
    const auto light = [&](lightCellInfo &c, bool withCounter) {
        setCellColor(c, head);
        c.level = 255;
        c.state = full ? 1 : 2;
        if (withCounter)
            c.counter = 9;
    };
    const bool inGrid = row >= 0 && row < kRows && column >= 0 && column < kColumns;
    switch (m_keyLedType) {
    case 6:
        if (inGrid)
            light(cell(row, column), true);
        break;
    case 7:
    case 8:
    case 16: {
        // The next slot is free unless the queue is full; a press never
        // takes a slot that holds a drop.
        const int s = m_pressNextSlot;
        if (!inGrid || m_pressColumn[s] != 0xFF)
            break; // off the grid (the drop steps index cells by it), or no free slot
        m_pressRow[s] = static_cast<uint8_t>(row);
        m_pressColumn[s] = static_cast<uint8_t>(column);
        // The colour pick is uniform over 0..6 and comes from the engine's own generator.
        m_pressColorPick[s] = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 6)(m_random));
        // A closing drop (odd direction) starts at the distance to the far edge of the row and
        // shrinks toward the key. Column 5, for example, starts at reach 16. Fireworks uses reach
        // as its stage, so it always starts at 0.
        m_pressReach[s] = (m_keyRunInfo.direction & 1) && m_keyLedType != 16
            ? static_cast<uint8_t>(std::max(21 - column, column))
            : 0;
        m_pressSlot[s] = static_cast<uint8_t>(s);
        if (s != 0)
            m_pressNextSlot = static_cast<uint8_t>(s - 1);
        break;
    }
    case 11:
        if (!inGrid)
            break;
        // The pressed key's whole column and whole row light up. The key itself is lit twice,
        // which leaves it the same.
        for (int r = 0; r < kRows; ++r)
            light(cell(r, column), full);
        for (int c = 0; c < kColumns; ++c)
            light(cell(row, c), full);
        break;
    case 12:
        speedRespondPress();
        break;
    default:
        break;
    }
}

void keyLightEngine::speedRespondPress()
{
    const bool down = m_keyRunInfo.direction & 1;
    // The band count grows by one per press only while the newest band's first key is still at
    // level 121 or more, up to six bands. An empty count starts at one.
    int n = m_respondRowCount;
    if (n == 0) {
        n = 1;
    } else {
        const int newest = down ? n - 1 : 6 - n;
        if (cell(newest, 0).level >= 121 && n <= 5)
            ++n;
    }
    m_respondRowCount = n;
    for (int b = 0; b < n; ++b) {
        // Bands stack from the top row for an odd direction and from the bottom row otherwise.
        // Each band is 20 lower than the one before it: band 5 starts at 155.
        const int row = down ? b : 5 - b;
        const int alpha = 255 - 20 * b;
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(row, c);
            k.level = alpha;
            k.state = 2;
            if (m_keyRunInfo.isFullColor)
                setCellColor(k, lightColorTable::speedRespondColorList[static_cast<std::size_t>(b)].toColor());
        }
        qCDebug(lcLighting) << "------------------***responesRowCnt:" << n << "  temp:" << row
                            << "  colorAlpha:" << alpha;
    }
}

bool keyLightEngine::lightSideCellPair(int count, int a)
{
    // Only the low byte of each argument is used. The pair k and n - k is refused when k exceeds n
    // or either index is past the side cells. For example, 10 and 3 light cells 7 and 3; 10 and 5
    // light cell 5 twice.
    const int n = count & 0xFF, k = a & 0xFF;
    if (n < k || n - k >= kSideCells || k >= kSideCells)
        return false;
    for (const int i : { n - k, k }) {
        lightCellInfo &c = m_sideCells[i];
        if (m_sideRunInfo.isFullColor) {
            // Full colour lights with a fixed orange-red at counter 7, not with the run's colours.
            setCellColor(c, QColor(255, 63, 0));
            c.state = 1;
            c.counter = 7;
        } else {
            setCellColor(c, m_sideRunInfo.foreground());
            c.state = 2;
        }
        c.level = 255;
    }
    return true;
}

// ---- effects ----

void keyLightEngine::initKeyLightEffect()
{
    // The type is set here before the init runs. The inits call showKeyCells or set kCustom, which
    // set it again to the effect they prepared.
    m_keyLedType = m_keyRunInfo.ledType;
    switch (m_keyLedType) {
    case 0:
        initStatic();
        break;
    case 1:
        initBreath();
        break;
    case 2:
        initWave();
        break;
    case 3:
        initNeon();
        break;
    case 4:
        initRadar();
        break;
    case 5:
        initSnake();
        break;
    case 6:
    case 11:
        initReactive(m_keyLedType);
        break;
    case 12:
        initSpeedRespond();
        break;
    case 15:
        initStriation();
        break;
    case 7:
        initDrops(m_keyRunInfo.background(), 7);
        break;
    case 8:
        initRipple();
        break;
    case 9:
        initTwinkle();
        break;
    case 14:
        initAutoRipple();
        break;
    case 16:
        initDrops(m_keyRunInfo.foreground(), 16);
        break;
    case kCustom:
        loadCustomKeyColors();
        break;
    case kMusic:
        initMusic();
        break;
    default:
        // An unknown type keeps the cells, and the step dispatch draws nothing for it.
        break; // effects without a start state leave the cells as they are
    }
}

void keyLightEngine::showKeyCells(int effectId)
{
    m_keyLedType = effectId;
    // Custom leaves the matrix and the picture alone, since its colours came from the picture.
    if (effectId == kCustom)
        return;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QColor shown = cellColor(cell(r, c));
            m_keyColorMatrix[r * kColumns + c] = shown;
            if (m_view && m_view->hasKey(r, c)) {
                // The picture gets each cell's colour at alpha 0, so keys show transparent until
                // the display tick copies the matrix, which holds the opaque colour.
                QColor hidden = shown;
                hidden.setAlpha(0);
                m_view->setKeyColor(r, c, hidden);
            }
        }
    }
}

// Brightness enters every effect only here, as a darkening of the shown
// colour.
void keyLightEngine::finishKey(int row, int column, QColor color, int alpha)
{
    finishKeyAt(row * kColumns + column, color, alpha);
}

void keyLightEngine::finishKeyAt(int index, QColor color, int alpha)
{
    m_keyColorMatrix[index] = darkened(color, alpha, keyDarkenFactor());
}

void keyLightEngine::finishSide(int index, QColor color, int alpha)
{
    m_sideColorList[index] = darkened(color, alpha, sideDarkenFactor());
}

QColor keyLightEngine::trailColor(int row, int column) const
{
    // The qualified call goes to the trail colour function outside the class, passing the current
    // effect, the run and the key's cell.
    return ::trailColor(m_keyLedType, m_keyRunInfo, m_keyCells[row * kColumns + column]);
}

void keyLightEngine::onDviceUpdateAllKeyColor()
{
    // With the key light stopped, the matrix keeps its last frame, and the display and send ticks
    // still read that frame.
    if (!m_isKeyLightRunning)
        return;
    switch (m_keyLedType) {
    case 0:
        stepStatic();
        break;
    case 1:
        stepBreath();
        break;
    case 2:
        stepWave();
        break;
    case 3:
        stepNeon();
        break;
    case 4:
        stepRadar();
        break;
    case 5:
        stepSnake();
        break;
    case 6:
    case 11:
        stepReactive();
        break;
    case 12:
        stepSpeedRespond();
        break;
    case 15:
        stepStriation();
        break;
    case 7:
        stepAurora();
        break;
    case 8:
        // One Ripple id has two drawings: diamond rings unless the chip was identified as NUC,
        // then whole-column bars.
        m_isNotNucChip ? stepRippleDiamond() : stepRippleBars();
        break;
    case 9:
        stepTwinkle();
        break;
    case 14:
        stepAutoRipple();
        break;
    case 16:
        stepFireworks();
        break;
    case kCustom:
        stepCustom();
        break;
    case kMusic:
        stepMusic();
        break;
    default:
        break;
    }
}

void keyLightEngine::initStatic()
{
    for (lightCellInfo &c : m_keyCells)
        resetCell(c, m_keyRunInfo.foreground(), 255, 0);
    showKeyCells(0);
}

void keyLightEngine::stepStatic()
{
    // A black foreground is drawn at alpha 0, so the key shows unlit instead of as an opaque black
    // key.
    const int alpha = m_keyRunInfo.isForegroundBlack() ? 0 : kVisibleAlpha;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            finishKey(r, c, cellColor(cell(r, c)), alpha);
}

void keyLightEngine::fillBreathColors(breathCycle &breath, const lightRunInfo &run)
{
    if (run.isFullColor) {
        for (std::size_t i = 0; i < breath.colors.size(); ++i)
            breath.colors[i] = lightColorTable::breathColorList[i].toColor().rgb();
        breath.count = 7;
    } else {
        breath.colors[0] = run.foreground().rgb();
        breath.colors[1] = run.isBackgroundBlack() ? breath.colors[0] : run.background().rgb();
        breath.count = 2;
    }
    breath.index = 0;
}

void keyLightEngine::initBreath()
{
    fillBreathColors(m_keyBreath, m_keyRunInfo);
    // The pause is reset so a restart does not resume a pause left from the previous run.
    m_pause = lightPause();
    for (lightCellInfo &c : m_keyCells)
        resetCell(c, QColor(m_keyBreath.colors[0]), 255, 2);
    showKeyCells(1);
}

void keyLightEngine::stepBreath()
{
    stepBreathCells(m_keyCells.data(), kKeyCells, m_keyBreath, m_pause, m_keyRunInfo.isBackgroundBlack(),
        &keyLightEngine::finishKeyAt);
}

// Keys and side cells breathe alike, each with its own colours and pause.
void keyLightEngine::stepBreathCells(lightCellInfo *cells, int count, breathCycle &breath, lightPause &pause,
    bool backgroundBlack, void (keyLightEngine::*finish)(int, QColor, int))
{
    if (pause.flag) {
        // Every paused tick counts. The seventh one ends the pause, moves to the next colour,
        // wrapping at count, and restarts each cell at level 0 in state 1.
        if (++pause.counter < 7)
            return; // the display keeps the last frame through the pause
        pause = lightPause();
        breath.index = breath.index + 1 >= breath.count ? 0 : breath.index + 1;
        for (int i = 0; i < count; ++i)
            resetCell(cells[i], QColor(breath.colors[breath.index]), 0, 1);
        return;
    }
    // The cell whose level step starts the pause is still drawn; the cells after it keep the
    // previous frame's colour until the pause ends.
    for (int i = 0; i < count && !pause.flag; ++i) {
        lightCellInfo &k = cells[i];
        if (stepBreathLevel(k))
            pause.flag = true;
        // A cell counts as lit when some channel times its level reaches 256, that is, one whole
        // unit after scaling. Red 1 at level 255 gives 255 and is not lit.
        const bool lit = k.red * k.level >= 256 || k.green * k.level >= 256 || k.blue * k.level >= 256;
        const int alpha = !backgroundBlack || lit ? std::min(k.level, kLevelAlphaCap) : 0;
        (this->*finish)(i, scaled(cellColor(k), k.level), alpha);
    }
}

void keyLightEngine::initNeon()
{
    for (lightCellInfo &c : m_keyCells) {
        // Full colour starts every key at red and steps the hue each tick. Single colour starts at
        // level 0 rising.
        if (m_keyRunInfo.isFullColor)
            resetCell(c, QColor(255, 0, 0), 255, 0);
        else
            resetCell(c, m_keyRunInfo.foreground(), 0, 1);
    }
    showKeyCells(3);
}

// One cell of the single-colour Neon. The pause is shared by all cells (and
// by the keys and the side light): the cell that hits the bottom starts it,
// and every cell visited while it holds counts it down. False while paused:
// the cell is neither stepped nor drawn.
bool keyLightEngine::stepNeonCell(lightCellInfo &k, lightPause &pause)
{
    bool stepped = false;
    if (!pause.flag) {
        if (k.state == 1) {
            if (k.level < 255)
                ++k.level;
            else
                k.state = 2;
        } else if (k.state == 2) {
            if (k.level > 0) {
                --k.level;
            } else {
                k.state = 1;
                pause.flag = true;
            }
        }
        stepped = true;
    }
    // The count includes the call that set the pause. After a cell hits the bottom, the next six
    // cells visited are skipped, and the seventh count ends the pause.
    if (pause.flag && ++pause.counter > 6)
        pause = lightPause();
    return stepped;
}

void keyLightEngine::stepNeon()
{
    if (m_keyRunInfo.isFullColor) {
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                lightCellInfo &k = cell(r, c);
                // Direction 1 with step 6: odd, so every key's hue moves the same way by the same
                // amount each tick.
                const QColor next = stepHueByParity(cellColor(k), 1, 6);
                setCellColor(k, next);
                finishKey(r, c, next, kVisibleAlpha);
            }
        }
        return;
    }
    const QColor fg = m_keyRunInfo.foreground(), bg = m_keyRunInfo.background();
    const bool backgroundBlack = m_keyRunInfo.isBackgroundBlack();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            if (stepNeonCell(k, m_pause))
                finishKey(r, c, blend(fg, bg, k.level), fadeAlpha(backgroundBlack, k.level, kVisibleAlpha));
        }
    }
}

void keyLightEngine::initTwinkle()
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            resetCell(k, m_keyRunInfo.background(), 0, 0);
            k.counter = kTwinkleTable[6 * c + r]; // where the key starts in the basic palette
        }
    }
    m_twinklePosition = 0;
    m_twinkleParity = 0;
    showKeyCells(9);
}

void keyLightEngine::stepTwinkle()
{
    const bool full = m_keyRunInfo.isFullColor;
    const bool backgroundBlack = m_keyRunInfo.isBackgroundBlack();
    const QColor fg = m_keyRunInfo.foreground(), bg = m_keyRunInfo.background();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            if (k.state == 1) {
                // Levels move by 4 per tick and clamp at both ends. A single-colour key starting
                // at 1 reaches 253 after 63 ticks, is set to 255, then falls back to 0 and state
                // 0.
                if (k.level < 252) {
                    k.level += 4;
                } else {
                    k.level = 255;
                    k.state = 2;
                }
            } else if (k.state == 2) {
                if (k.level >= 4) {
                    k.level -= 4;
                } else {
                    k.level = 0;
                    k.state = 0;
                }
            }
            const QColor color = full ? lightColorTable::twinkleColor(k.counter) : fg;
            // On a coloured background the key blends toward the background at full alpha. On
            // black it is scaled down, with alpha following the capped level, so dark keys fade
            // out.
            if (!backgroundBlack) {
                finishKey(r, c, blend(color, bg, k.level), kVisibleAlpha);
            } else {
                const int level = std::min(k.level, kLevelAlphaCap);
                finishKey(r, c, scaled(color, level), level);
            }
        }
    }
    // A new key is lit only on every second tick.
    if (m_twinkleParity++ == 0)
        return;
    m_twinkleParity = 0;
    // The position wraps after index 131, so each position of the order is lit once per round.
    m_twinklePosition = m_twinklePosition > 130 ? 0 : m_twinklePosition + 1;
    const int p = kTwinkleOrder[m_twinklePosition];
    // An order value holds row + 6 x column: 42, for example, lights row 0 of column 7.
    lightCellInfo &lit = cell(p % 6, p / 6);
    if (full)
        lit.counter = lightColorTable::twinkleNextCounter(lit.counter);
    lit.state = 1;
    lit.level = full ? 0 : 1;
}

void keyLightEngine::loadCustomKeyColors()
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Grid positions without a key in the picture, or all of them without a picture, load
            // black, which stepCustom draws at alpha 0.
            const QColor color = m_view && m_view->hasKey(r, c) ? m_view->keyColor(r, c) : QColor(Qt::black);
            resetCell(cell(r, c), color, 255, 0);
        }
    }
    m_keyLedType = kCustom;
}

void keyLightEngine::loadCustomKeyList(const QList<QPair<int, int>> &keys)
{
    for (const auto &key : keys) {
        const int r = key.first, c = key.second;
        // Listed keys outside the grid, or without a key in the picture, are skipped. Keys not in
        // the list keep their cells.
        if (r < 0 || r >= kRows || c < 0 || c >= kColumns || !m_view || !m_view->hasKey(r, c))
            continue;
        resetCell(cell(r, c), m_view->keyColor(r, c), 255, 0);
    }
    m_keyLedType = kCustom;
}

void keyLightEngine::stepCustom()
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const lightCellInfo &k = cell(r, c);
            // Pure black is drawn at alpha 0, so unset custom keys show unlit.
            const bool black = k.red == 0 && k.green == 0 && k.blue == 0;
            finishKey(r, c, cellColor(k), black ? 0 : kVisibleAlpha);
        }
    }
}

void keyLightEngine::initMusic()
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // In full colour each key takes the colour of its column's band, so the colours depend
            // on the key count and band layout set by initMusicalRhythm.
            const QColor color = m_keyRunInfo.isFullColor
                ? lightColorTable::musicBandColor(m_keyCount, musicBandOfColumn(c))
                : m_keyRunInfo.foreground();
            resetCell(cell(r, c), color, 0, 0);
        }
    }
    showKeyCells(kMusic);
}

// Without a band input no cell gets a height (extra), so every key shows the
// background; the falling bars are stepped all the same.
void keyLightEngine::stepMusic()
{
    const QColor bg = m_keyRunInfo.background();
    const bool backgroundBlack = m_keyRunInfo.isBackgroundBlack();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            // A cell that finishes rising or falling starts the cell below it falling, so a bar
            // drains downward one row per finished step.
            const auto startBelow = [&] {
                if (r + 1 < kRows)
                    cell(r + 1, c).state = 2;
            };
            if (k.state == 1) {
                // Rising goes by 25 and clamps: 0, 25, ..., 225, 250, then 255 and state 0.
                if (k.level <= 230) {
                    k.level += 25;
                } else {
                    k.level = 255;
                    k.state = 0;
                    startBelow();
                }
            } else if (k.state == 2) {
                if (k.level >= 25) {
                    k.level -= 25;
                } else {
                    k.level = 0;
                    k.state = 0;
                    startBelow();
                }
            }
            const int level = k.extra != 0 ? k.level : 0;
            const QColor shown = blend(cellColor(k), bg, level);
            int alpha = kVisibleAlpha;
            if (backgroundBlack) {
                // Bright means some channel of the blended colour reaches above one unit after the
                // divide by 255. Only then does the key get an alpha, capped like the other
                // effects.
                const bool bright = k.red * level + bg.red() * (255 - level) > 255
                    || k.green * level + bg.green() * (255 - level) > 255
                    || k.blue * level + bg.blue() * (255 - level) > 255;
                alpha = bright ? std::min(k.level, kLevelAlphaCap) : 0;
            }
            finishKey(r, c, shown, alpha);
        }
    }
}

QColor keyLightEngine::stepHueByParity(const QColor &color, int direction, int step)
{
    // Any odd direction steps the hue one way, and any even direction the other.
    return hueStep(color, (direction & 1) != 0, step);
}

QColor keyLightEngine::stepHue(const QColor &color, int direction, int step)
{
    // Unlike stepHueByParity, only directions 0 and 1 move the hue; any other value returns the
    // colour unchanged.
    if (direction != 0 && direction != 1)
        return color;
    return hueStep(color, direction == 1, step);
}

// ---- side tick and display ----

void keyLightEngine::onDviceUpdateAllKeyColorUI()
{
    // Keys are painted only while the key light runs, the preview is shown and a picture is set.
    // The side is tried either way, with its own conditions.
    if (m_isKeyLightRunning && m_isPreviewShown && m_view) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (m_view->hasKey(r, c))
                    m_view->setKeyColor(r, c, m_keyColorMatrix[r * kColumns + c]);
    }
    onDviceUpdateAllSideLightColorUI();
}

void keyLightEngine::onDviceUpdateAllSideLightColorUI()
{
    // A device without a side light never gets its side cells painted.
    if (!m_isSideLightRunning || !m_hasSideLight || !m_isPreviewShown)
        return;
    for (int i = 0; i < sideCellCount(); ++i)
        m_view->setSideColor(i, m_sideColorList[i]);
}

QColor keyLightEngine::keyColor(int row, int column) const
{
    // Out-of-grid positions give an invalid colour rather than a neighbour's.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return QColor();
    return m_keyColorMatrix[row * kColumns + column];
}

QColor keyLightEngine::sideColor(int index) const
{
    return index >= 0 && index < kSideCells ? m_sideColorList[index] : QColor();
}

lightCellInfo keyLightEngine::keyCell(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return lightCellInfo();
    return m_keyCells[row * kColumns + column];
}

// ---- colour frames and light synchronisation ----

int keyLightEngine::sideLedCount(const QString &model)
{
    static const QStringList n49 { "BX349" };
    static const QStringList n45 { "BX390", "BX424", "BX409", "BX307" };
    static const QStringList n41 { "BX403" };
    static const QStringList n50 { "BX345", "BX404", "BX434" };
    if (n49.contains(model))
        return 49;
    if (n45.contains(model))
        return 45;
    if (n41.contains(model))
        return 41;
    if (n50.contains(model))
        return 50;
    // Models not listed get 33 side LEDs.
    return 33;
}

std::vector<hidReport> keyLightEngine::packFrame(
    const QString &model, const std::array<QColor, kKeyCells> &keys, const std::array<QColor, kSideCells> &side)
{
    std::vector<hidReport> frame;
    // Eleven packets cover eight key packets plus three side packets; a 50-LED side needs three
    // (18, 18, 14), and 33 LEDs need two.
    frame.reserve(11);
    packTarget(frame, 0x00, keys.data(), kKeyCells);
    // Only the model's side LED count is packed, taken from the front of the list.
    packTarget(frame, 0x01, side.data(), sideLedCount(model));
    return frame;
}

// The whole frame goes to the channel in one call, so a lagging device
// gets whole frames or none, never a frame that starts mid-tick.
void keyLightEngine::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    // A tick that arrives while a frame is still being handed over is skipped rather than packed
    // alongside it.
    if (m_isFrameSending)
        return;
    m_isFrameSending = true;
    const std::vector<hidReport> frame = packFrame(m_deviceModelName, m_keyColorMatrix, m_sideColorList);
    // Without an interface nothing is sent. A failed send is only logged, and the next tick sends
    // a fresh frame.
    if (m_hidInterFace && m_hidInterFace->sendLightFrame(frame) < 0)
        qCDebug(lcLighting) << "USB serial port [Write keyboard Color] Failed ...";
    m_isFrameSending = false;
}

void keyLightEngine::onSendLightSynchronize0x17Cmd()
{
    if (!m_hidInterFace)
        return;
    // The report carries the current flag, so the same call serves switching on, switching off and
    // the periodic keep-alive.
    hidReport report = lightSyncReport(m_isLightSynchronize);
    if (m_hidInterFace->sendCmd(report.data(), kHidReportSize) < 0)
        qCDebug(lcLighting) << "USB serial port [ Into Light Synchronous ] Failed ...";
    else
        qCDebug(lcLighting)
            << "------------------------------ *** USB serial port [ Into Light Synchronous ] Successful ...";
}

void keyLightEngine::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    // Only the shown matrix is cleared to transparent black; the cells are kept, so the next step
    // repaints the effect.
    m_keyColorMatrix.fill(QColor(0, 0, 0, 0));
}

void keyLightEngine::setLightSynchronize(bool on)
{
    if (on) {
        // The flag is set before the first report so that report asks for synchronisation. The
        // keep-alive then repeats it.
        m_isLightSynchronize = true;
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start();
        return;
    }
    // The timer stops before the flag clears, so no keep-alive with the old flag follows the final
    // off report.
    m_lightSyncTimer->stop();
    m_isLightSynchronize = false;
    onSendLightSynchronize0x17Cmd();
}

void keyLightEngine::setSendLightUpdataRunning(bool on)
{
    // The send tick is switched only here, through the gate, independently of the effect ticks.
    m_tickGate.want(*m_sendThread, on);
}
