// The keyboard's software lighting engine: effect state of every key and
// side-light LED, the ticks that step it, and the colour frames it streams to
// the keyboard while light synchronisation is on.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include "hid/hidreport.h"
#include "hid/linklightlisteners.h"
#include "lighting/lighttick.h"
#include "store/profilerecords.h"

class MainHidInterFace;
class lightKeyView;

// The effect state of one LED.
struct lightCellInfo
{
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    int32_t level = 0; // 0-255
    int32_t state = 0; // the effect's phase: 0 still, 1 rising, 2 falling
    int32_t counter = 0;
    int32_t extra = 0;

    // The cell's own colour; a channel out of range (corrupt state) is clamped.
    QColor color() const
    {
        return QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
    }
};

// The engine's working copy of one light configuration.
struct lightRunInfo
{
    int32_t ledType = 0;
    int32_t brightnessLevel = 0; // ledBrightness + 1
    int32_t speed = 0;
    int32_t modeRed = 0, modeGreen = 0, modeBlue = 0;
    int32_t bgRed = 0, bgGreen = 0, bgBlue = 0;
    int32_t direction = 0; // clockwise and anticlockwise fold onto right and left
    int32_t modeType = 1;
    int32_t openOrClose = 0;
    int32_t update = 0;
    bool isFullColor = true;

    static lightRunInfo fromConfig(const colorInfoData &config);
    QColor foreground() const { return QColor(modeRed, modeGreen, modeBlue); }
    QColor background() const { return QColor(bgRed, bgGreen, bgBlue); }
    bool isForegroundBlack() const { return modeRed == 0 && modeGreen == 0 && modeBlue == 0; }
    bool isBackgroundBlack() const { return bgRed == 0 && bgGreen == 0 && bgBlue == 0; }
};

// Everything runs in the thread that owns the engine (the GUI thread): the
// ticks call back there and every step, display copy and frame is computed
// there, so the state needs no lock. The ticks end with the engine.
class keyLightEngine : public KeyboardLightListener
{
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kKeyCells = kRows * kColumns;
    static constexpr int kSideCells = 60;
    static constexpr int kStartIntervalMs = 15;
    static constexpr int kDisplayIntervalMs = 30;
    static constexpr int kSendIntervalMs = 30;
    static constexpr int kKeepAliveMs = 3000;
    static constexpr int kMusicIntervalMs = 14;

    // ticks: where the ticks come from (precise timers when empty).
    explicit keyLightEngine(lightTickFactory ticks = lightTickFactory());
    ~keyLightEngine() override;
    keyLightEngine(const keyLightEngine &) = delete;
    keyLightEngine &operator=(const keyLightEngine &) = delete;

    // --- set by the device page ---
    QString m_deviceModelName;
    bool m_isPreviewShown = true; // the display tick paints only while the picture is shown
    bool m_hasSideLight = false;
    MainHidInterFace *m_hidInterFace = nullptr; // not owned
    void setLightView(lightKeyView *view); // not owned; null: nothing painted

    // Maxima from the keyboard's light-mode lists; a level count is its
    // maximum + 1.
    void setKeyboardAndSideLightSpeedAndBrightness(
        int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void setKeyCount(int count);
    void setDeviceIdentification(const QString &identification);
    void initMusicalRhythm(int keyCount, int bands, double minimum, double maximum);
    void setMusicalRhythmStatus(bool on) { m_isMusicalRhythm = on; }
    bool isMusicalRhythm() const { return m_isMusicalRhythm; }

    // Set restarts the effect from its start state (and starts the ticks);
    // update only retunes colours, speed and brightness of the running one.
    void setKeyboardLightConfig(const colorInfoData &config);
    void updateKeyboardLightConfig(const colorInfoData &config);
    void setSideLightConfig(const colorInfoData &config);
    void updateSideLightConfig(const colorInfoData &config);
    void stopAllLightThread();

    // A key (row, column) was pressed while a key-reactive effect runs.
    void keyBoardPress(int row, int column) override;

    // Custom light lists: the keys take the picture's colours.
    void loadCustomKeyColors();
    void loadCustomKeyList(const QList<QPair<int, int>> &keys);

    // Light synchronisation: 0x17 at once and per keep-alive, a colour frame
    // per send tick.
    // The keys' display colours become transparent black, so the first
    // frame of a synchronisation does not show a stale picture.
    void clearLed_WaveFullColor_TabSaveUpdateAll();
    void setLightSynchronize(bool on);
    void setSendLightUpdataRunning(bool on);
    bool isLightSynchronize() const { return m_isLightSynchronize; }

    // Whether the keyboard picture is on screen (true until told otherwise).
    // The effect steps only while its frames are used, on the picture or
    // streamed to the keyboard, and is painted only while the picture shows:
    // behind another page an idle program does not wake for it. Hiding holds
    // the effect where it is; showing brings the picture up to date at once.
    void setViewShown(bool shown);
    bool isViewShown() const { return m_tickGate.isViewShown(); }
    // The device's light switched on or off (on until told otherwise). While
    // it is off the picture shows the keys unlit, as the keyboard is dark,
    // and the effect steps only for the frames streamed to the keyboard;
    // switched on, the effect goes on where it stood.
    void setLightOpen(bool open);
    bool isLightOpen() const { return m_tickGate.isLightOpen(); }
    bool isStepping() const { return m_keyThread->isRunning() || m_sideThread->isRunning(); }
    bool isDisplaying() const { return m_uiThread->isRunning(); }

    // One step along the hue hexagon (red, yellow, green, cyan, blue,
    // magenta); a colour off the hexagon comes back unchanged.
    static QColor stepHueByParity(const QColor &color, int direction, int step);
    static QColor stepHue(const QColor &color, int direction, int step);

    // The packets of one colour frame: 8 key packets, then the side packets
    // of the model.
    static std::vector<hidReport> packFrame(
        const QString &model, const std::array<QColor, kKeyCells> &keys, const std::array<QColor, kSideCells> &side);
    static int sideLedCount(const QString &model);

    // For the device page and tests.
    int keyLedType() const { return m_keyLedType; }
    int sideLedType() const { return m_sideLedType; }
    QColor keyColor(int row, int column) const;
    QColor sideColor(int index) const;
    lightCellInfo keyCell(int row, int column) const;
    lightCellInfo sideCell(int index) const;
    // A slot of the drop effects' press queue; column 0xFF while it is free.
    struct pressDrop
    {
        int row;
        int column;
        int reach;
        int colorPick;
    };
    pressDrop pressQueueSlot(int slot) const;
    int keyDarkenFactor() const; // darkening percentage of the current brightness
    int sideDarkenFactor() const;
    bool isKeyLightRunning() const { return m_isKeyLightRunning; }
    bool isSideLightRunning() const { return m_isSideLightRunning; }
    const QList<int> &musicBandWidths() const { return m_musicBandWidths; }
    int musicBandOfColumn(int column) const { return m_musicColumnBand.value(column, 0); }
    int musicBandCount() const { return m_musicBandValues.size(); }
    int snakePathLength() const { return m_snakePathLength; } // the Snake's last position
    void seedRandom(unsigned int seed) { m_random.seed(seed); }

    // The tick slots, public so a caller may run one step at once.
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

private:
    // The colours a Breath cycles through, and where it is.
    struct breathCycle
    {
        std::array<QRgb, 7> colors {};
        int count = 0;
        int index = 0;
    };
    // The pause at the bottom of Breath and Neon, 7 ticks.
    struct lightPause
    {
        int counter = 0;
        bool flag = false;
    };

    std::unique_ptr<lightTick> makeTick(const char *name, int intervalMs, void (keyLightEngine::*slot)());
    int keyInterval() const;
    int sideInterval() const;
    void initKeyLightEffect();
    void initSideLightEffect();
    void showKeyCells(int effectId);
    void finishKey(int row, int column, QColor color, int alpha);
    QColor trailColor(int row, int column) const;
    void finishKeyAt(int index, QColor color, int alpha);
    void finishSide(int index, QColor color, int alpha);
    static void fillBreathColors(breathCycle &breath, const lightRunInfo &run);
    void stepBreathCells(lightCellInfo *cells, int count, breathCycle &breath, lightPause &pause, bool backgroundBlack,
        void (keyLightEngine::*finish)(int, QColor, int));
    static bool stepNeonCell(lightCellInfo &cell, lightPause &pause);
    void speedRespondPress();
    bool lightSideCellPair(int count, int a);
    lightCellInfo &cell(int row, int column) { return m_keyCells[row * kColumns + column]; }
    int sideCellCount() const; // the cells of the picture's strip the steps visit

    // Key drop effects
    void clearPressQueue();
    void removeDrop(int slot);
    void advanceDrop(int slot, bool lit);
    void walkDrops(bool oldestFirst, bool (keyLightEngine::*draw)(int slot));
    void initDrops(const QColor &singleColour, int effectId);
    void initRipple();
    void initAutoRipple();
    void stepDropKey(int row, int column, int stateAtTop);
    void stepAurora();
    void stepFireworks();
    void stepRippleBars();
    void stepRippleKeys();
    void stepRippleDiamond();
    void stepAutoRipple();
    bool drawAurora(int slot);
    bool drawRippleBars(int slot);
    bool drawRippleDiamond(int slot);
    bool drawFireworks(int slot);

    // Side-light effects
    void resetSideLightPreview(int effectId);
    void initSideWave();
    void stepSideWave();
    void initSideCollision();
    void stepSideCollision();
    void stepSideNeon();

    void initStatic();
    void stepStatic();
    void initBreath();
    void stepBreath();
    void initNeon();
    void stepNeon();
    void initTwinkle();
    void stepTwinkle();
    void stepCustom();
    void initMusic();
    void stepMusic();
    // Trail effects
    void showTrailKey(int row, int column);
    int snakeLastPosition() const;
    int snakeHeadCell() const;
    int advanceSnakeHead(const lightCellInfo &from);
    void initSnake();
    void stepSnake();
    void initReactive(int effectId);
    void stepReactive();
    void initSpeedRespond();
    void stepSpeedRespond();
    void initStriation();
    void stepStriation();
    // Wave and Radar
    void initWave();
    void initRadar();
    void startFullColourKey(int row, int column, const QColor &color);
    void startSingleColourKey(int row, int column, int level, int state);
    void stepWaveLevels();
    void turnKeyHues(bool byParity, int step);
    void stepWave();
    void stepRadar();

    lightTickFactory m_tickFactory;
    lightTickGate m_tickGate;
    lightKeyView *m_view = nullptr;

    int m_keyLedType = -1;
    std::array<QColor, kKeyCells> m_keyColorMatrix; // row-major
    int m_sideLedType = -1;
    std::array<QColor, kSideCells> m_sideColorList;
    int m_keyCount = 104;
    bool m_isLightSynchronize = false;
    bool m_isKeyLightRunning = false;
    bool m_isSideLightRunning = false;
    colorInfoData m_keyboardConfig;
    lightRunInfo m_keyRunInfo;
    colorInfoData m_sideConfig;
    lightRunInfo m_sideRunInfo;
    int m_snakePathLength = 131;
    std::array<lightCellInfo, kKeyCells> m_keyCells {};
    std::array<lightCellInfo, kSideCells> m_sideCells {};

    // Breath and Neon; the keys' pause also holds the side light's Neon.
    breathCycle m_keyBreath;
    lightPause m_pause;
    breathCycle m_sideBreath;
    lightPause m_sideBreathPause;
    // Twinkle
    int m_twinklePosition = 0;
    int m_twinkleParity = 0;
    int m_snakePosition = 0;
    // Striation; its accumulator and threshold also pace the drop effects.
    std::array<uint8_t, kRows> m_stripePositions {};
    uint16_t m_stripeAccumulator = 0;
    uint16_t m_propagationThreshold = 255;

    // Key presses of the drop effects; a slot is free while its column is 0xFF.
    static constexpr int kPressSlots = 20;
    int m_respondRowCount = 0;
    uint8_t m_pressNextSlot = kPressSlots - 1;
    std::array<uint8_t, kPressSlots> m_pressRow {}, m_pressColumn {}, m_pressReach {}, m_pressColorPick {},
        m_pressSlot {};
    bool m_isNotNucChip = false;
    // The drop effects' walk rates; each accumulator keeps its value across
    // starts, as the walks of a running effect do.
    int m_auroraAccumulator = 0, m_rippleBarsAccumulator = 0, m_rippleDiamondAccumulator = 0,
        m_autoRippleAccumulator = 0;
    // Auto Ripple's colour and position picks, where it stands in each, and
    // the generator that fills them on every start.
    std::array<uint8_t, 100> m_autoColorPicks {}, m_autoPositionPicks {};
    int m_autoColorIndex = 0, m_autoPositionIndex = 0;
    std::mt19937 m_autoRandom;

    // Collision: where the two lights are and how the sweep goes; the
    // accumulator paces the passes and keeps its value across starts.
    int m_collisionPosition = 0, m_collisionPhase = 0;
    bool m_collisionReverse = false;
    int m_collisionStep = 7, m_collisionThreshold = 40;
    int m_collisionAccumulator = 0;
    std::mt19937 m_random;

    bool m_isFrameSending = false;
    QMap<int, int> m_keyBrightnessMap, m_sideBrightnessMap;
    int m_keySpeedMax = 0, m_keyBrightnessLevels = 0, m_sideSpeedMax = 0, m_sideBrightnessLevels = 0;
    int m_keyDarkerStep = 32, m_sideDarkerStep = 32;

    QVector<double> m_musicBandValues;
    double m_musicFreqMin = 0.0, m_musicFreqMax = 0.0;
    QList<int> m_musicBandWidths;
    QMap<int, int> m_musicColumnBand;
    bool m_isMusicRising = true;
    bool m_isMusicalRhythm = false;

    // Declared last: destroyed first, so no tick outlives the state it steps.
    std::unique_ptr<lightTick> m_keyThread, m_sideThread, m_uiThread, m_sendThread, m_lightSyncTimer;
};
