// The device page's mouse slots: buttons, DPI levels, polling rate and the
// three light zones.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "hid/lightreports.h"
#include "lighting/colorwheeltool.h"
#include "mouse/dmouseviews.h"
#include "store/xmlinterface.h"

#include <QDebug>

#include <iterator>

void DDevicePage::onMouseInfoAlreadyLoad() { }

namespace {
// The buttons of the mouse picture in its order: the code their items are
// stored under and their default caption.
struct mouseButton
{
    int code;
    const char *name;
};
const mouseButton kMouseButtons[] = { { 1, QT_TRANSLATE_NOOP("DDevicePage", "Left Click") },
    { 32, QT_TRANSLATE_NOOP("DDevicePage", "Dpi Loop") }, { 16, QT_TRANSLATE_NOOP("DDevicePage", "Forward_L") },
    { 8, QT_TRANSLATE_NOOP("DDevicePage", "Backward_L") }, { 2, QT_TRANSLATE_NOOP("DDevicePage", "Right Click") },
    { 4, QT_TRANSLATE_NOOP("DDevicePage", "Center Click") }, { 16, QT_TRANSLATE_NOOP("DDevicePage", "Forward_R") },
    { 8, QT_TRANSLATE_NOOP("DDevicePage", "Backward_R") } };
} // namespace

// Selects the button and opens the editor of the function it carries.
void DDevicePage::onMouseButtonClicked(int selIndex)
{
    if (selIndex < 0 || selIndex >= int(std::size(kMouseButtons))) {
        qWarning() << "no mouse button" << selIndex;
        return;
    }
    m_curMouseKeyIndex = selIndex;
    m_curKeyDec = kMouseButtons[selIndex].code;
    m_mouseButtonName = tr(kMouseButtons[selIndex].name);
    m_curKeyCharacter = m_mouseButtonName;
    const int entry = selectorIdOf(keyItemOf(m_profileXmlPath, profileIndexText(), m_curKeyDec));
    if (entry >= 0)
        onCurIndexChanged_Key(entry);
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

// While the sniper key is held every DPI report names the sixth level; the
// release sends the level in use again.
void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_isSniperKeyActive = set;
    onMouseDpiInfoSet();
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
    else
        qWarning() << "USB serial port [Write DPI] Failed ...";
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
    if (!resetCurrentProfileInStore(1))
        return;
    addMouseDefaultConfig(m_currentProfileIndex);
    loadMouseProfile(m_currentProfileIndex);
    onCurIndexChanged_Key(0);
    m_mousePage->resetAllButtonText();
    sendProfileReset(0x00);
}

// The rate index is 0 to 3; anything else (a file written by hand) is taken
// as the nearest of them, so what is stored is what the mouse gets.
void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int index)
{
    index = qBound(0, index, 3);
    if (hasLoadedProfile())
        m_xmlInterface->setSettingFeature(m_profileXmlPath.constData(), profileIndexText().constData(), 0, index);
    if (sendReport(pollingRateReport(index), "Mouse RateReturn") >= 0)
        qDebug() << "USB serial port [Mouse RateReturn] Successful ...";
    else
        qWarning() << "USB serial port [Mouse RateReturn] Failed ...";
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
