// The mouse lighting engine.
#include "mouselightdealmain.h"

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{
}

void mouseLightDealMain::setMouseSpeedAndBrightnessMaxNum(
    int aroundSpeed, int aroundBrightness, int scrollSpeed, int scrollBrightness, int logoSpeed, int logoBrightness)
{
    m_maxima = { aroundSpeed, aroundBrightness, scrollSpeed, scrollBrightness, logoSpeed, logoBrightness };
}
