// The device page's mouse slots: buttons, DPI levels, polling rate and the
// three light zones.
#include "ddevicepage.h"

void DDevicePage::onMouseInfoAlreadyLoad() { }

void DDevicePage::onMouseButtonClicked(int selIndex)
{
    Q_UNUSED(selIndex)
}

void DDevicePage::onSendSetMouse_AroundColorData() { }

void DDevicePage::onSendSetMouse_ScrollColorData() { }

void DDevicePage::onSendSetMouse_LogoColorData() { }

void DDevicePage::setMouseLightConfig(int ligetType)
{
    Q_UNUSED(ligetType)
}

void DDevicePage::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    Q_UNUSED(ligetType)
    Q_UNUSED(colorData)
}

void DDevicePage::onSelectMouseAroundLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onSelectMouseScrollLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onSelectMouseLogoLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onSendSetMouseColorData(int ligetType)
{
    Q_UNUSED(ligetType)
}

void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    Q_UNUSED(ledType)
}

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_isSniperKeyActive = set;
}

void DDevicePage::onMouseDpiInfoSet() { }

void DDevicePage::onResetoreMouseCurrentProfile() { }

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int index)
{
    Q_UNUSED(index)
}

void DDevicePage::onScrollLinkStatus(int status)
{
    Q_UNUSED(status)
}

void DDevicePage::onLogoLinkStatus(int status)
{
    Q_UNUSED(status)
}

void DDevicePage::onSelectMouseLightType(int selLightType)
{
    Q_UNUSED(selLightType)
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    Q_UNUSED(selIndex)
}

void DDevicePage::loadDpiColorList() { }
