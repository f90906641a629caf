// The device page's mouse slots: buttons, DPI levels, polling rate and the
// three light zones.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "hid/lightreports.h"
#include "lighting/colorwheeltool.h"
#include "store/xmlinterface.h"

#include <QDebug>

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
    setMouseLightConfigLinkChanged(ligetType, m_colorWheelTool->m_colorInfoData);
}

void DDevicePage::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    const bool linked = ligetType == 1 ? m_isScrollLink : ligetType == 2 && m_isLogoLink;
    if (sendReport(mouseLightReport(ligetType, colorData, linked), "Write Mouse Light") >= 0)
        qDebug() << QString("USB serial port [Write Mouse Light] Successful ... ledType:%1").arg(colorData.ledType);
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
    setMouseLightConfig(ligetType);
}

void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    Q_UNUSED(ledType)
}

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_isSniperKeyActive = set;
}

void DDevicePage::onMouseDpiInfoSet()
{
    if (!hasLoadedProfile())
        return;
    const QByteArray index = profileIndexText();
    const int usingIndex = m_xmlInterface->getDpiUsingIndex(m_profileXmlPath.constData(), index.constData());
    QList<dpiConfigInfo> levels;
    m_xmlInterface->getDpiConfigList(m_profileXmlPath.constData(), index.constData(), levels);
    const int active = m_isSniperKeyActive ? 5 : usingIndex - 1;
    if (sendReport(mouseDpiReport(active, levels, m_dpiValueToCodeMap), "Write DPI") >= 0)
        qDebug() << "USB serial port [Write DPI] Successful ...";
}

void DDevicePage::onResetoreMouseCurrentProfile() { }

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int index)
{
    if (hasLoadedProfile())
        m_xmlInterface->setSettingFeature(m_profileXmlPath.constData(), profileIndexText().constData(), 0, index);
    if (sendReport(pollingRateReport(index), "Mouse RateReturn") >= 0)
        qDebug() << "USB serial port [Mouse RateReturn] Successful ...";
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
