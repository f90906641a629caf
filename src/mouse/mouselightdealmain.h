// The mouse lighting engine: the around, scroll and logo zones and their
// software effects. The device link tells it of button and DPI-key presses;
// those calls are virtual so tests can record them.
#pragma once

#include "hid/linklightlisteners.h"
#include "store/profilerecords.h"

#include <QList>
#include <QObject>

class MainHidInterFace;
class QWidget;

// Thread: GUI thread only (the link calls it from its dispatchers).
class mouseLightDealMain : public QObject, public MouseLightListener
{
    Q_OBJECT
public:
    explicit mouseLightDealMain(QObject *parent = nullptr);

    // A mouse button was pressed or released while the around zone runs its
    // key-reactive effect.
    void mouseKeyPress() override { }
    // The DPI key was pressed while a DPI light effect runs: the DPI colour
    // index moves on (0 to 4, then back to 0).
    void mouseTriggeredDPIkey() override { }

    void setMouseSpeedAndBrightnessMaxNum(int aroundSpeed, int aroundBrightness, int scrollSpeed, int scrollBrightness,
        int logoSpeed, int logoBrightness);
    // A zone's set restarts its effect (the effect id follows ledType); its
    // update only changes colours, speed and brightness of the running one.
    void setAroundLightConfig(const colorInfoData &data)
    {
        m_aroundConfig = data;
        m_aroundLedType = data.ledType;
        m_isLightThreadRunning = true; // the around zone starts the ticks
    }
    void updateAroundLightConfig(const colorInfoData &data) { m_aroundConfig = data; }
    void setScrollLightConfig(const colorInfoData &data)
    {
        m_scrollConfig = data;
        m_scrollLedType = data.ledType;
    }
    void updateScrollLightConfig(const colorInfoData &data) { m_scrollConfig = data; }
    void setLogoLightConfig(const colorInfoData &data)
    {
        m_logoConfig = data;
        m_logoLedType = data.ledType;
    }
    void updateLogoLightConfig(const colorInfoData &data) { m_logoConfig = data; }
    void setLightSynchronize(bool on) { m_isLightSynchronize = on; }
    void stopAllLightThread() { m_isLightThreadRunning = false; }

    MainHidInterFace *m_mainHidInterFace = nullptr;
    QList<QWidget *> m_ledList; // the mouse lighting page's LED cells
    bool m_isUpdateUi = true;
    QList<int> m_maxima; // around, scroll, logo: speed and brightness each
    colorInfoData m_aroundConfig;
    colorInfoData m_scrollConfig;
    colorInfoData m_logoConfig;
    int m_aroundLedType = -1; // the effect each zone's tick runs
    int m_scrollLedType = -1;
    int m_logoLedType = -1;
    bool m_isLightSynchronize = false;
    bool m_isLightThreadRunning = false;
};
