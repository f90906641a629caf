// The device page's navigation: the side-bar tabs, the tool tabs under the
// picture, the side panel's close buttons, the profile name and the mode
// explanation pop-up.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "keys/dcustomeventlistpage.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/keyboardpage.h"
#include "lighting/colorwheeltool.h"
#include "lighting/lightdealmain.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "onboard/donboardpage.h"
#include "onboard/onboardexplaindia.h"
#include "store/xmlinterface.h"
#include "widgets/arrowwidget.h"

#include <QDebug>
#include <QMouseEvent>

namespace {
// A build variant without the application/on-board mode bar.
constexpr int kVariantWithoutModes = 789;
} // namespace

// The null check comes first, so a page with no interface reads as not ready and m_isOpen is never
// read through a null pointer.
bool DDevicePage::isChannelReady() const
{
    return m_mainHidInterFace && m_mainHidInterFace->m_isOpen;
}

// Both shown-device checks need a link; the link's HID type tells them apart: 0 for a keyboard
// here, 1 for a mouse.
bool DDevicePage::isShowingKeyboard() const
{
    return m_currentKeyboardLink && m_currentHidStructInfo.type == 0;
}

bool DDevicePage::isShowingMouse() const
{
    return m_currentKeyboardLink && m_currentHidStructInfo.type == 1;
}

// Tab ids: 0 is keys and 1 is light. For a keyboard, 2 only emits sigOpenLedScreen and leaves the
// page as it is. For a mouse, any id other than 0 shows the light tab. A keyboard id above 2 shows
// the two frames and nothing else.
void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    if (!isChannelReady()) {
        showPageNotice(tr("Please open hid first!"));
        return;
    }
    if (isShowingKeyboard() && selIndex == 2) {
        qCDebug(lcDevicePage)
            << "------------------------------------- LCD -----------------------------------------------";
        emit sigOpenLedScreen();
        return;
    }
    ui->frame_6->show();
    ui->frame_Custom->show();
    if (isShowingMouse()) {
        ui->frame_HidDeviceTypeChang->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        if (selIndex == 0)
            showMouseKeyTab();
        else
            showMouseLightTab();
        return;
    }
    if (!isShowingKeyboard())
        return;
    if (selIndex == 0) {
        showKeyTab();
    } else if (selIndex == 1) {
        if (m_keyboardPage) {
            // Every key button is switched to showing light before the light page opens; null
            // slots in the rows are skipped.
            for (auto &row : m_keyboardPage->m_keyButtons)
                for (keyboardButCustom *button : row)
                    if (button)
                        button->setLightShowStatus(true);
        }
        m_isLightPageShown = true;
        ui->frame_HidDeviceTypeChang->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        m_isLightModeChanged = false;
        const DDeviceKeyboardLink *link = m_currentKeyboardLink;
        // The light controls get the speed and brightness ranges of the shown keyboard's link, for
        // the keys and for the side light.
        m_lightDealMain->setKeyboardAndSideLightSpeedAndBrightness(link->m_lightTypeList.speedMax,
            link->m_lightTypeList.brightnessMax, link->m_sideLightTypeList.speedMax,
            link->m_sideLightTypeList.brightnessMax);
        showKeyboardLightPage();
    }
}

void DDevicePage::showKeyTab()
{
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    showToolRow(ui->page_Performance, ui->pushButton_Performance, 200);
    useKeyboardForKeys();
    // The mode bar appears only when the device supports on-board mode and the build variant is
    // not the one without modes.
    ui->frame_HidDeviceTypeChang->setVisible(
        m_isSupportOnboard && DDataManager::instance()->m_currentAppIndexNum != kVariantWithoutModes);
    // App mode (0) opens the custom-event list, tool id 1. On-board mode (1) opens the soft
    // keyboard, tool id 2. Any other value leaves the tool page as showToolRow set it.
    if (m_selModeIndex == 0) {
        ui->stackedWidget_Onboard->hide();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        onCurIndexChangedOperate(1);
        ui->pushButton_CustomList->setChecked(true);
    } else if (m_selModeIndex == 1) {
        ui->frame_OnboardProfile->show();
        ui->frame_OnboardDownload->show();
        updateOnboardMargins();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
        ui->pushButton_SoftKeyboard->setChecked(true);
        onCurIndexChangedOperate(2);
    }
    // The key buttons lie over the keyboard's picture. Stacking hints mean
    // nothing to child widgets (and setting them would hide the keys), so
    // raising is what keeps them on top.
    if (m_keyboardPage)
        m_keyboardPage->raise();
}

// The picture back in key-assignment use: keys take clicks, show no light
// and carry their custom-function marks.
void DDevicePage::useKeyboardForKeys()
{
    m_isLightPageShown = false;
    ui->lightOperateFrame->hide();
    // m_stopPageIndexp records the open side page: 0 keys, 1 light, 2 profile editor.
    // restoreMainPageSelect reads it.
    m_stopPageIndexp = 0;
    if (!m_keyboardPage)
        return;
    for (auto &row : m_keyboardPage->m_keyButtons)
        for (keyboardButCustom *button : row)
            if (button)
                button->setLightShowStatus(false);
    m_keyboardPage->setLightMode(false);
    m_keyboardPage->setSideLightVisible(false);
    m_keyboardPage->setCustomLightMode(false);
    m_keyboardPage->clearSelectKeyList();
    m_keyboardPage->setKeyMode(1, 1);
    // Custom-function marks are shown only in app mode. Each stored code is converted to an int
    // key code; a code with no button in the map is skipped.
    if (m_selModeIndex == 0) {
        for (const QString &code : qAsConst(m_customKeyCodeList))
            if (keyboardButCustom *button = m_keyboardPage->m_keyButtonMap.value(code.toInt()))
                button->setCustomKeyStatus(true);
    }
}

void DDevicePage::showKeyboardLightPage()
{
    ui->lightOperateFrame->show();
    ui->pushButton_KeyboardLed->setChecked(true);
    setAllKeyCustomStatus(false);
    m_colorWheelTool->setCurrentProfile(m_profileXmlPath.constData(), m_xmlInterface, m_currentProfileIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (m_keyboardPage) {
        m_keyboardPage->setLightMode(true);
        m_keyboardPage->setSideLightVisible(true);
    }
    onCurIndexChanged_LedSelect(0);
    showToolRow(ui->page_LightOffOrOpen, nullptr, 100);
    m_stopPageIndexp = 1;
    // Key mode changes only after light mode is on and the side light is visible; any selected key
    // is then shown as not selected.
    if (m_keyboardPage)
        m_keyboardPage->setKeyMode(0, 0);
    if (m_selectKeyButton)
        m_selectKeyButton->setSelectStatus(false, true);
    // With no loaded profile, the previous on/off value stays and is shown as it is.
    if (hasLoadedProfile())
        m_lightOpenOrClose
            = m_xmlInterface->getLightOpenOrClose(m_profileXmlPath.constData(), profileIndexText().constData());
    showLightOnOffState();
}

// The tool row under the picture: a page, and the tab bar with its tab
// checked, or no tab bar (the light switch).
void DDevicePage::showToolRow(QWidget *page, QAbstractButton *tab, int height)
{
    // The height caps frame_6 for the chosen row: 200 for the keyboard tools, 240 for the mouse
    // DPI row, 100 for the light switch. The tab bar frame is hidden exactly when no tab is given.
    ui->stackedWidget_Tool->setCurrentWidget(page);
    if (tab)
        tab->setChecked(true);
    ui->frame_7->setVisible(tab != nullptr);
    ui->frame_6->setMaximumHeight(height);
}

void DDevicePage::showLightOnOffState()
{
    // The side panel shows only while m_lightOpenOrClose is 0; any other value hides it.
    ui->frame_Custom->setVisible(m_lightOpenOrClose == 0);
    showLightSwitchImage();
}

void DDevicePage::setAllKeyCustomStatus(bool custom)
{
    if (!m_keyboardPage)
        return;
    for (keyboardButCustom *button : qAsConst(m_keyboardPage->m_keyButtonMap))
        button->setCustomKeyStatus(custom);
}

// Shows the mouse key page and marks the Custom tab as the only checked main tab. The DPI row is
// the mouse's tool row.
void DDevicePage::showMouseKeyTab()
{
    m_stopPageIndexp = 0;
    ui->lightOperateFrame->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
    showToolRow(ui->page_MouseDpiConfig, ui->pushButton_MouseDpiConfig, 240);
}

void DDevicePage::showMouseLightTab()
{
    m_isLightModeChanged = false;
    ui->lightOperateFrame->show();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_MouseLight);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(true);
    ui->pushButton_PerformanceChang->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    showToolRow(ui->page_LightOffOrOpen, nullptr, 100);
    m_colorWheelTool->setCurrentProfile(m_profileXmlPath.constData(), m_xmlInterface, m_currentProfileIndex);
    if (hasLoadedProfile()) {
        // The around light's index is read from the profile, written to the link, and the link is
        // told its settings changed. Without a loaded profile, the previous index stays.
        m_mouseAroundLightUsingIndex
            = m_xmlInterface->getLightUsingIndex(m_profileXmlPath.constData(), profileIndexText().constData(), 0);
        m_currentKeyboardLink->m_mouseAroundLedType = m_mouseAroundLightUsingIndex;
        m_currentKeyboardLink->engineSettingsChanged();
    }
    loadDpiColorList();
    if (hasLoadedProfile())
        m_lightOpenOrClose
            = m_xmlInterface->getLightOpenOrClose(m_profileXmlPath.constData(), profileIndexText().constData());
    showLightOnOffState();
    // Each setLedSelMode call refills m_colorWheelTool->m_colorInfoData for one zone, so each
    // config must be read right after its own call. Zone 0 (around) comes last, which leaves the
    // wheel on that zone.
    m_colorWheelTool->setLedSelMode(1, m_mouseScrollLightUsingIndex, m_lightOpenOrClose);
    m_mouseLightDealMain->setScrollLightConfig(m_colorWheelTool->m_colorInfoData);
    m_colorWheelTool->setLedSelMode(2, m_mouseLogoLightUsingIndex, m_lightOpenOrClose);
    m_mouseLightDealMain->setLogoLightConfig(m_colorWheelTool->m_colorInfoData);
    m_colorWheelTool->setLedSelMode(0, m_mouseAroundLightUsingIndex, m_lightOpenOrClose);
    m_mouseLightDealMain->setAroundLightConfig(m_colorWheelTool->m_colorInfoData);
    if (m_mouseLightPage)
        m_mouseLightPage->loadLinkStatus();
    // The page index is set to 1 only after all zones are loaded.
    m_stopPageIndexp = 1;
    ui->frame_Custom->setVisible(m_lightOpenOrClose == 0);
    if (m_mouseLightPage)
        m_mouseLightPage->setMouseShowDisabled(m_lightOpenOrClose);
}

// Pages of the tool row by tab id; the tab bar's order differs from the ids.
void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    // These ids are the ones onCurIndexChangedOperate is called with; any other id leaves the tool
    // page unchanged.
    switch (selIndex) {
    case 0:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        break;
    case 1:
        m_customEventListPage->loadCustomEventList(
            m_xmlInterface, m_profileXmlPath.constData(), m_currentProfileIndex, m_softKeyMap);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        break;
    case 2:
        // m_selectPage 1 gives soft-keyboard mode 0, 2 gives 1, and any other value gives 2.
        m_softKeyboardPage->setSelectMode(m_selectPage == 1 ? 0 : m_selectPage == 2 ? 1 : 2);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        break;
    case 3:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
        break;
    case 4:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        break;
    default:
        break;
    }
}

void DDevicePage::updateOnboardMargins()
{
    // The left margin centres a 760-wide band in the keyboard area. For example, an area 1000 wide
    // gives 500 - 380 = 120.
    const int left = ui->stackedWidget_KeyboardArea->width() / 2 - 380;
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    // A tool tab is chosen before the panel closes, so the tool row never stays on the page the
    // closed panel belonged to.
    if (isShowingMouse()) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else if (m_selModeIndex == 1) {
        // On-board mode has the soft keyboard only: APP mode's profile and
        // sleep settings do not apply, and their tab is hidden.
        ui->pushButton_SoftKeyboard->setChecked(true);
        onCurIndexChangedOperate(2);
    } else {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
    }
    closeSidePanel();
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    closeSidePanel();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    closeSidePanel();
}

void DDevicePage::closeSidePanel()
{
    ui->frame_Custom->hide();
    // In on-board mode, the margins are worked out again from the keyboard area's width once the
    // panel is hidden.
    if (m_selModeIndex == 1)
        updateOnboardMargins();
}

// Its button stays hidden; the profile menu comes with the profile list.
void DDevicePage::on_pushButton_MoreOperate_clicked() { }

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    // On the profile-name label, only a left-button press is handled. Returning false lets the
    // label receive the event as usual; true consumes it after the editor opens.
    if (watched == ui->label_currentProfileName) {
        if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (!isChannelReady()) {
            showPageNotice(tr("Please open hid first!"));
            return false;
        }
        if (m_selModeIndex == 1) {
            showPageNotice(tr("Currently in On-board mode, please exit first"));
            return false;
        }
        openProfileEditor();
        return true;
    }
    // On the explain button, entering builds the pop-up and leaving hides it. Both events still go
    // on to the base filter.
    if (watched == ui->toolButton_Explain) {
        if (event->type() == QEvent::Enter)
            showOnboardExplain();
        else if (event->type() == QEvent::Leave && m_arrowWidget)
            m_arrowWidget->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::openProfileEditor()
{
    ui->lightOperateFrame->hide();
    qCDebug(lcDevicePage) << "-------------- Label [profile name] Clicked ---------------";
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    // Index 2 makes restoreMainPageSelect leave the main tabs untouched while the profile editor
    // is open.
    m_stopPageIndexp = 2;
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(true);
    if (isShowingMouse()) {
        showToolRow(ui->page_MouseDpiConfig, ui->pushButton_MouseDpiConfig, 240);
    } else if (isShowingKeyboard()) {
        if (m_keyboardPage) {
            m_keyboardPage->setLightMode(false);
            m_keyboardPage->setSideLightVisible(false);
            m_keyboardPage->setCustomLightMode(false);
            m_keyboardPage->clearSelectKeyList();
            // The keyboard leaves light mode and drops its selection, so the profile editor opens
            // on a plain key picture.
            m_keyboardPage->setKeyMode(0, 1);
        }
        showToolRow(ui->page_Performance, ui->pushButton_Performance, 200);
    }
    rebuildProfileList(0);
}

// Every hover builds a new panel, so it shows the theme and language in force;
// the previous pop-up goes.
void DDevicePage::showOnboardExplain()
{
    // The shared pointer is cleared before the old pop-up is deleted, so m_arrowWidget never
    // points at a freed widget. On the first hover both are null, and deleting null does nothing.
    if (m_arrowWidget == m_explainArrow)
        m_arrowWidget = nullptr;
    delete m_explainArrow;
    auto *panel = new onboardExplainDia(this);
    panel->setWindowOpacity(1.0);
    // The arrow widget has no parent, so it is a top-level window placed in screen coordinates
    // taken from mapToGlobal.
    m_explainArrow = new ArrowWidget(0, nullptr);
    m_explainArrow->setSize(460, 510);
    m_explainArrow->setStartPos(408);
    m_explainArrow->setCenterWidget(panel);
    m_arrowWidget = m_explainArrow;
    const QPoint at = ui->toolButton_Explain->mapToGlobal(
        QPoint(ui->toolButton_Explain->width() / 2, ui->toolButton_Explain->height()));
    // Example: if the button's bottom centre maps to (1000, 500) and the button is 30 high, the
    // pop-up moves to (587, 482).
    m_explainArrow->move(at.x() - 413, at.y() - ui->toolButton_Explain->height() + 12);
    m_explainArrow->show();
}

void DDevicePage::restoreMainPageSelect()
{
    // Only the key page (0) and the light page (1) have a main tab to restore; for the profile
    // editor (2) the checks stay as they are.
    if (m_stopPageIndexp != 0 && m_stopPageIndexp != 1)
        return;
    ui->pushButton_Custom->setChecked(m_stopPageIndexp == 0);
    ui->pushButton_Led->setChecked(m_stopPageIndexp == 1);
    ui->pushButton_PerformanceChang->setChecked(false);
}

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(
    int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    // The four maximums are passed straight on to the light controls.
    m_lightDealMain->setKeyboardAndSideLightSpeedAndBrightness(
        keyboardSpeedMax, keyboardBrightnessMax, sideSpeedMax, sideBrightnessMax);
}
