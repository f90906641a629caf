// The light settings panel of the device page.
#include "colorwheeltool.h"

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
{
}

void ColorWheelTool::setCurrentProfile(const char *profilePath, xmlInterface *store, int profileIndex)
{
    m_profileXmlPath = profilePath ? QByteArray(profilePath) : QByteArray();
    m_xmlInterface = store;
    m_profileIndex = profileIndex;
    m_ledSelMode = 0;
}

void ColorWheelTool::setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose)
{
    m_ledSelMode = ledSelMode;
    m_ledType = ledType;
    m_ledOpenOrClose = ledOpenOrClose;
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_speedMax[0] = speedMax;
    m_brightnessMax[0] = brightnessMax;
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_speedMax[1] = speedMax;
    m_brightnessMax[1] = brightnessMax;
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(m_speedMax[0], m_brightnessMax[0], speedMax, brightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_speedMax[2] = speedMax;
    m_brightnessMax[2] = brightnessMax;
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_speedMax[3] = speedMax;
    m_brightnessMax[3] = brightnessMax;
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_speedMax[4] = speedMax;
    m_brightnessMax[4] = brightnessMax;
}
