// The mouse lighting engine: the around, scroll and logo zones and their
// software effects, shown on the mouse picture's LED cells and, while light
// synchronisation is on, streamed to the mouse as 0x48 colour frames. The
// device link tells it of button and DPI-key presses.
#pragma once

#include <array>
#include <memory>

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>

#include "hid/linklightlisteners.h"
#include "lighting/keylightengine.h"
#include "lighting/lighttick.h"
#include "mouse/mouseledcell.h"
#include "store/profilerecords.h"

class MainHidInterFace;

// Thread: GUI thread only. Every tick calls back in the thread that owns
// the engine (the link calls the press entries from its dispatchers), so
// the state needs no lock. The ticks end with the engine.
class mouseLightDealMain : public QObject, public MouseLightListener
{
    Q_OBJECT
public:
    static constexpr int kLedCount = 18; // LED positions of the mouse and of its 0x48 frame
    static constexpr int kScrollLed = 7;
    static constexpr int kLogoLed = 5;
    static constexpr int kScrollColor = 18; // display colours of the scroll and logo zones
    static constexpr int kLogoColor = 19;
    static constexpr int kStartIntervalMs = 15;
    static constexpr int kDisplayIntervalMs = 30;
    static constexpr int kSendIntervalMs = 30;
    static constexpr int kKeepAliveMs = 3000;

    // ticks: where the ticks come from ("around", "scroll", "logo",
    // "display", "send", "keepAlive"); precise timers when empty.
    explicit mouseLightDealMain(QObject *parent = nullptr, lightTickFactory ticks = lightTickFactory());
    ~mouseLightDealMain() override;

    // --- set by the device page ---
    bool m_isPreviewShown = true; // the display tick paints only while the mouse picture is shown
    bool m_isScrollLinked = false; // the zone follows the around zone
    bool m_isLogoLinked = false;
    MainHidInterFace *m_hidInterFace = nullptr; // not owned

    // The lighting page's cells in layout order (position i is LED i; the
    // first 18 count). Each is a QObject and a mouseLedCell.
    template <class Cell> void setLedButtonList(const QList<Cell *> &cells)
    {
        QList<mouseLedCellRef> refs;
        for (Cell *cell : cells)
            refs.append(mouseLedCellRef(cell));
        setLedCells(refs);
    }
    void setLedCells(const QList<mouseLedCellRef> &cells);

    // A level count is the maximum + 1; the speed maxima play no part.
    void setMouseSpeedAndBrightnessMaxNum(int aroundSpeedMax, int aroundBrightnessMax, int scrollSpeedMax,
        int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax);
    // Set restarts the zone's effect from its start state (around: after
    // blanking every cell, and starts the ticks); update only retunes
    // colours, speed and brightness of the running one.
    void setAroundLightConfig(colorInfoData config);
    void updateAroundLightConfig(colorInfoData config);
    void setScrollLightConfig(colorInfoData config);
    void updateScrollLightConfig(colorInfoData config);
    void setLogoLightConfig(colorInfoData config);
    void updateLogoLightConfig(colorInfoData config);
    void startLightThread();
    void stopAllLightThread();
    // Whether the mouse's lighting page is on screen (true until told
    // otherwise); the zones step only while their frames are used, as the
    // keyboard's effects do (keyLightEngine::setViewShown).
    void setViewShown(bool shown);
    bool isViewShown() const { return m_tickGate.isViewShown(); }
    // The mouse's light switched on or off (on until told otherwise): while
    // it is off the cells show unlit, as the mouse is dark, and the zones
    // step only for the frames streamed to the mouse; switched on, they go
    // on where they stood.
    void setLightOpen(bool open);
    bool isLightOpen() const { return m_tickGate.isLightOpen(); }
    bool isStepping() const { return m_aroundThread->isRunning(); }
    bool isDisplaying() const { return m_uiThread->isRunning(); }

    // The colours of the profile's DPI levels (level 1 first) and the level
    // in use (from 1).
    void setDpiColorList(const QList<QColor> &colors, int usingIndex);
    void mouseTriggeredDPIkey() override;
    void mouseKeyPress() override;

    // Light synchronisation: 0x17 at once and per keep-alive; a whole 0x48
    // frame per send tick.
    void clearLedColor();
    void setLightSynchronize(bool on);
    void setSendLightUpdataRunning(bool on);

    // The 0x48 report of 18 LED colours.
    static hidReport packFrame(const std::array<QColor, kLedCount> &leds);

    // For the device page and tests.
    QColor ledColor(int index) const; // display colour 0-19
    QColor frameColor(int led) const; // what LED 0-17 shows, the zone links applied
    lightCellInfo aroundCell(int position) const;
    lightCellInfo scrollCell() const { return m_scrollCell; }
    lightCellInfo logoCell() const { return m_logoCell; }
    int aroundDarkenFactor() const;
    int scrollDarkenFactor() const;
    int logoDarkenFactor() const;
    int dpiColorIndex() const { return m_dpiColorIndex; }
    int rippleLength() const { return m_rippleLength; }
    bool isAroundLightRunning() const { return m_isAroundLightRunning; }
    static QColor hueStep(const QColor &color, bool towardsYellow, int step);

    // The tick slots, public so a caller may run one step at once.
    void onDviceUpdateMouseAroundColor();
    void onDviceUpdateMouseScrollColor();
    void onDviceUpdateMouseLogoColor();
    void onDviceUpdateMouseAllColorUIAround();
    void onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

    // Zones as last applied, and the effect each zone's tick runs.
    colorInfoData m_aroundConfig;
    colorInfoData m_scrollConfig;
    colorInfoData m_logoConfig;
    int m_aroundLedType = -1;
    int m_scrollLedType = -1;
    int m_logoLedType = -1;
    bool m_isLightSynchronize = false;

private:
    // The colour list of Breath (and the pause that Neon shares).
    struct breathState
    {
        std::array<QRgb, 7> colors {};
        int index = 0;
        int count = 0;
        int pauseCounter = 0;
        bool pauseFlag = false;
    };
    // One zone's state, gathered so the effects shared by the zones step
    // any of them.
    struct zone
    {
        lightRunInfo &run;
        breathState &breath;
        lightCellInfo *cells;
        int positions; // cells the per-position effects step: 18, or 1
        int listed; // cells shown on the picture
        int firstColor; // its first display colour
        int darkenFactor;
    };
    zone aroundZone();
    zone scrollZone();
    zone logoZone();
    int listedCells() const;
    mouseLedCell *cellAt(int position) const;
    // Paints a cell of the picture: unlit while the light is off.
    void paintCell(int position, const QColor &color);
    void paintCellsUnlit();
    std::unique_ptr<lightTick> makeTick(const char *name, int intervalMs, void (mouseLightDealMain::*slot)());

    // Effects (mouselighteffects.cpp).
    void initAroundLightEffect();
    void initScrollLightEffect();
    void initLogoLightEffect();
    void paintAroundCells();
    void paintScrollCell();
    void paintLogoCell();
    void paintSmallZoneCell(const lightCellInfo &state, int position, int displayColor);
    bool initSmallZone(int ledType, const zone &z);
    void stepSmallZone(int ledType, const zone &z);
    void ripplePress();
    void show(const zone &z, int position, const QColor &color, int alpha);
    QColor dpiColor() const;
    void initStatic(const zone &z);
    void stepStatic(const zone &z);
    void initBreath(const zone &z);
    void stepBreath(const zone &z);
    void initNeon(const zone &z);
    void stepNeon(const zone &z);
    void initDpi(const zone &z);
    void stepDpi(const zone &z);
    void initWave();
    void stepWave();
    void initSnack();
    void stepSnack();
    void initTwinkle();
    void stepTwinkle();
    void initRipple();
    void stepRipple();

    lightTickFactory m_tickFactory;
    lightTickGate m_tickGate;
    QList<mouseLedCellRef> m_ledButtonList; // at most 18
    QList<QColor> m_dpiColorList;
    int m_dpiColorIndex = 0;
    std::array<lightCellInfo, kLedCount> m_aroundCells {};
    lightCellInfo m_scrollCell;
    lightCellInfo m_logoCell;
    bool m_isAroundLightRunning = false;
    bool m_isScrollLightRunning = false;
    bool m_isLogoLightRunning = false;
    std::array<QColor, kLedCount + 2> m_ledColorList;
    lightRunInfo m_aroundRunInfo;
    lightRunInfo m_scrollRunInfo;
    lightRunInfo m_logoRunInfo;
    breathState m_aroundBreathState, m_scrollBreathState, m_logoBreathState;
    int m_snakeHeadStep = 0;
    int m_twinklePosition = 0;
    int m_twinkleTick = 0;
    int m_rippleLength = 0;
    QMap<int, int> m_aroundBrightnessMap, m_scrollBrightnessMap, m_logoBrightnessMap;
    int m_aroundSpeedMax = 0, m_aroundBrightnessLevels = 0, m_scrollSpeedMax = 0, m_scrollBrightnessLevels = 0,
        m_logoSpeedMax = 0, m_logoBrightnessLevels = 0;
    int m_aroundDarkerStep = 32, m_scrollDarkerStep = 32, m_logoDarkerStep = 32;
    bool m_isFrameSending = false;

    // Declared last: destroyed first, so no tick outlives the state it steps.
    std::unique_ptr<lightTick> m_aroundThread, m_scrollThread, m_logoThread, m_uiThread, m_sendThread, m_lightSyncTimer;
};
