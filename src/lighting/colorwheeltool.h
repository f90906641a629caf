// The light settings panel of the device page: effect, brightness, speed and
// colours of the light being edited, and the OK action that sends them.
#pragma once

#include "store/profilerecords.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QWidget>

class xmlInterface;

class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);

    void setCurrentProfile(const char *profilePath, xmlInterface *store, int profileIndex);
    // Keyboard: 0 keys, 1 side; mouse: 0 around, 1 scroll, 2 logo.
    void setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose);
    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void clearBasicColor() { }
    void saveCurrentLightMode() { }
    void changAppTheme() { }
    void updataAllUI() { }

    colorInfoData m_colorInfoData; // the configuration the send operations transmit
    int m_ledOpenOrClose = 0;
    int m_hidType = 0; // 0 keyboard, 1 mouse
    QByteArray m_profileXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
    int m_ledSelMode = 0;
    int m_ledType = 0;
    // Speed and brightness maxima: keys, side, around, scroll, logo.
    QList<int> m_speedMax = QList<int>() << 0 << 0 << 0 << 0 << 0;
    QList<int> m_brightnessMax = QList<int>() << 0 << 0 << 0 << 0 << 0;

signals:
    void sigSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigSelectKeyboardLightType(int selLedType);
    void sigSelectSideLightType(int selLedType);
    void sigLightOpenOrCloseType(int ledOpenOrClose);
    void sigSetLightEffectSuccessful();
    void sigLightCancelSettings(int ledSelMode);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void sigSelectightTypeMouseAround(int selLedType);
    void sigSelectightTypeMouseScroll(int selLedType);
    void sigSelectightTypeMouseLogo(int selLedType);
    void sigSendSetMouseColorData(int ligetType);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
};
