// The keyboard lighting engine.
#include "lightdealmain.h"

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
}

void lightDealMain::setKeyboardAndSideLightSpeedAndBrightness(
    int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    m_keyboardSpeedMax = keyboardSpeedMax;
    m_keyboardBrightnessMax = keyboardBrightnessMax;
    m_sideSpeedMax = sideSpeedMax;
    m_sideBrightnessMax = sideBrightnessMax;
}
