// The device page's mouse slots: buttons, DPI levels, polling rate and the
// three light zones.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/logcategories.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/lightreports.h"
#include "hid/mainhidinterface.h"
#include "lighting/colorwheeltool.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "widgets/custombutton.h"

#include <QDebug>

#include <iterator>

// The DPI view offers separate X and Y values only where the mouse's layout
// file says the mouse has them.
void DDevicePage::onMouseInfoAlreadyLoad()
{
    if (m_mousePage)
        m_mouseConfigView->setSupportEnableXY(m_mousePage->supportEnableXY() == 1);
}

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
    // A function this program does not know opens the default page.
    onCurIndexChanged_Key(qMax(0, selectorIdOf(keyItemOf(m_profileXmlPath, profileIndexText(), m_curKeyDec))));
    // Without the channel the editors could not save to the mouse: the tab
    // stays as it is.
    if ((ui->frame_Custom->isHidden() || m_stopPageIndexp != 0) && isChannelReady())
        showKeyEditorsTab();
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
    if (sendReport(mouseLightReport(ligetType, colorData, linked, zoneLightModes(ligetType)), "Write Mouse Light") >= 0)
        qCDebug(lcDevicePage) << QString("USB serial port [Write Mouse Light] Successful ... ledType:%1").arg(colorData.ledType);
}

// The around zone's effect buttons by effect id; the link reacts to presses
// and the DPI key by the effect in use.
void DDevicePage::onSelectMouseAroundLightType(int selLedType)
{
    CustomButton *const buttons[] = { ui->toolButton_Static, ui->toolButton_Breath, ui->toolButton_Wave,
        ui->toolButton_Neon, ui->toolButton_Snack, ui->toolButton_Reactive, ui->toolButton_Twinkle,
        ui->toolButton_MouseDPI, ui->toolButton_SpeedRespond };
    resetLedButtons();
    if (selLedType >= 0 && selLedType < int(std::size(buttons)))
        buttons[selLedType]->setSelected(true);
    if (m_currentKeyboardLink) {
        m_currentKeyboardLink->m_mouseAroundLedType = selLedType;
        m_currentKeyboardLink->engineSettingsChanged();
    }
}

void DDevicePage::onSelectMouseScrollLightType(int selLedType)
{
    markScrollOrLogoEffect(selLedType);
}

void DDevicePage::onSelectMouseLogoLightType(int selLedType)
{
    markScrollOrLogoEffect(selLedType);
}

CustomButton *DDevicePage::scrollOrLogoEffectButton(int ledType) const
{
    CustomButton *const buttons[] = { ui->toolButton_MouseScrollAndLogoStatic, ui->toolButton_MouseScrollAndLogoNeon,
        ui->toolButton_MouseScrollAndLogoBreath, ui->toolButton_MouseScrollAndLogoDPI };
    return ledType >= 0 && ledType < int(std::size(buttons)) ? buttons[ledType] : nullptr;
}

void DDevicePage::markScrollOrLogoEffect(int ledType)
{
    resetScrollAndLogoLedButtons();
    if (CustomButton *button = scrollOrLogoEffectButton(ledType))
        button->setSelected(true);
}

void DDevicePage::onSendSetMouseColorData(int ligetType)
{
    setMouseLightConfig(ligetType);
}

// The scroll or logo zone being edited takes effect ledType (0-3). The DPI
// effect needs the level colours in the engine before it starts.
void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    CustomButton *button = scrollOrLogoEffectButton(ledType);
    if (!button)
        return;
    if (ledType == 3)
        loadDpiColorList();
    m_colorWheelTool->setLedType(ledType, m_lightOpenOrClose);
    if (m_mainHidInterFace)
        m_mainHidInterFace->m_isClearLightData = true;
    if (m_selMouseLightType == 2) {
        if (m_currentKeyboardLink) {
            m_currentKeyboardLink->m_mouseLogoLedType = ledType;
            m_currentKeyboardLink->engineSettingsChanged();
        }
        m_mouseLightDealMain->setLogoLightConfig(m_colorWheelTool->m_colorInfoData);
    } else if (m_selMouseLightType == 1) {
        if (m_currentKeyboardLink) {
            m_currentKeyboardLink->m_mouseScrollLedType = ledType;
            m_currentKeyboardLink->engineSettingsChanged();
        }
        m_mouseLightDealMain->setScrollLightConfig(m_colorWheelTool->m_colorInfoData);
    }
    button->setSelected(true);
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
    if (sendReport(mouseDpiReport(active, levels, m_dpiValueToCodeMap), "Write DPI") < 0) {
        qWarning() << "USB serial port [Write DPI] Failed ...";
        return;
    }
    qCDebug(lcDevicePage) << "USB serial port [Write DPI] Successful ...";
    // The mouse runs another level now (or the same one in new colours):
    // its DPI light shows what the mouse runs.
    loadDpiColorList();
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
    if (!resetCurrentProfileInStore(1, [this] { addMouseDefaultConfig(m_currentProfileIndex); }))
        return;
    loadMouseProfile(m_currentProfileIndex);
    onCurIndexChanged_Key(0);
    m_mousePage->resetAllButtonText();
    sendProfileReset(0x00);
}

// The rate index is 0 to 3; anything else (a file written by hand) is taken
// as the nearest of them, so what is stored is what the mouse gets.
// A rate that did not reach the profile is told and not sent: the slider goes back to the stored rate.
void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int index)
{
    index = qBound(0, index, 3);
    if (hasLoadedProfile()) {
        const char *path = m_profileXmlPath.constData();
        const QByteArray profile = profileIndexText();
        const int stored = m_xmlInterface->getSettingFeature(path, profile.constData(), 0);
        const saveFailureWatch watch;
        if (stored != index)
            m_xmlInterface->setSettingFeature(path, profile.constData(), 0, index);
        if (watch.failed()) {
            showSaveFailed(watch.reason());
            m_mousePerformanceView->setMouseRateNumIndex(qBound(0, stored, 3));
            return;
        }
    }
    if (sendReport(pollingRateReport(index), "Mouse RateReturn") >= 0)
        qCDebug(lcDevicePage) << "USB serial port [Mouse RateReturn] Successful ...";
    else
        qWarning() << "USB serial port [Mouse RateReturn] Failed ...";
}

void DDevicePage::onScrollLinkStatus(int status)
{
    changeMouseZoneLink(1, status);
}

void DDevicePage::onLogoLinkStatus(int status)
{
    changeMouseZoneLink(2, status);
}

// The scroll (1) or logo (2) zone follows the around zone or not; once the
// profile is loaded the mouse hears of it with the zone's stored light.
void DDevicePage::changeMouseZoneLink(int zone, int status)
{
    const bool linked = status == 1;
    (zone == 1 ? m_isScrollLink : m_isLogoLink) = linked;
    (zone == 1 ? m_mouseLightDealMain->m_isScrollLinked : m_mouseLightDealMain->m_isLogoLinked) = linked;
    if (linked)
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    if (!m_isMouseProfileLoaded || !hasLoadedProfile())
        return;
    const char *path = m_profileXmlPath.constData();
    const QByteArray index = profileIndexText();
    int &usingIndex = zone == 1 ? m_mouseScrollLightUsingIndex : m_mouseLogoLightUsingIndex;
    usingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), zone);
    colorInfoData color;
    if (m_xmlInterface->getLightInfo(path, index.constData(), zone, usingIndex, color))
        setMouseLightConfigLinkChanged(zone, color);
}

// The zone to edit: its stored effect goes into the light panel and the
// engine. A linked zone follows the around zone, so it is edited as that.
void DDevicePage::onSelectMouseLightType(int selLightType)
{
    m_selMouseLightType = selLightType;
    if (hasLoadedProfile()) {
        const char *path = m_profileXmlPath.constData();
        const QByteArray index = profileIndexText();
        m_mouseAroundLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 0);
        m_mouseScrollLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 1);
        m_mouseLogoLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 2);
    }
    if (selLightType < 0 || selLightType > 2)
        return;
    const bool linked = selLightType == 1 ? m_isScrollLink : selLightType == 2 && m_isLogoLink;
    if (selLightType == 0 || linked) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        m_colorWheelTool->setLedSelMode(0, m_mouseAroundLightUsingIndex, m_lightOpenOrClose);
        m_mouseLightDealMain->setAroundLightConfig(m_colorWheelTool->m_colorInfoData);
        return;
    }
    ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
    if (selLightType == 1) {
        m_colorWheelTool->setLedSelMode(1, m_mouseScrollLightUsingIndex, m_lightOpenOrClose);
        m_mouseLightDealMain->setScrollLightConfig(m_colorWheelTool->m_colorInfoData);
    } else {
        m_colorWheelTool->setLedSelMode(2, m_mouseLogoLightUsingIndex, m_lightOpenOrClose);
        m_mouseLightDealMain->setLogoLightConfig(m_colorWheelTool->m_colorInfoData);
    }
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    if (m_selMouseLightType == 1 || m_selMouseLightType == 2)
        noteLightChoice(m_selMouseLightType, selIndex);
    else if (m_stopPageIndexp == 1)
        m_isLightModeChanged = true;
    resetScrollAndLogoLedButtons();
    mouseScrollOrLogoLedType(selIndex);
}

// The engine's DPI effects show the levels' colours, enabled or not, and the
// level the mouse runs: the one the DPI report names (the sixth while the
// sniper key is held). The mouse skips disabled levels on its DPI key, so
// the light takes the level from here, never counting presses itself.
void DDevicePage::loadDpiColorList()
{
    if (!hasLoadedProfile())
        return;
    const QByteArray index = profileIndexText();
    QList<dpiConfigInfo> levels;
    m_xmlInterface->getDpiConfigList(m_profileXmlPath.constData(), index.constData(), levels);
    if (levels.isEmpty())
        return;
    QList<QColor> colors;
    for (const dpiConfigInfo &level : qAsConst(levels))
        colors << QColor(
            qBound(0, level.dpiColorR, 255), qBound(0, level.dpiColorG, 255), qBound(0, level.dpiColorB, 255));
    const int usingIndex = m_xmlInterface->getDpiUsingIndex(m_profileXmlPath.constData(), index.constData());
    const int active = dpiReportPosition(m_isSniperKeyActive ? 5 : usingIndex - 1, levels.size());
    m_mouseLightDealMain->setDpiColorList(colors, active + 1);
}
