// The device page's first load of a shown device: its serial, its profile
// folder and file, the panels of its kind, and the current profile applied.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "devicepage/dperformancepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "keys/dcustomeventlistpage.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/keyboardpage.h"
#include "lighting/colorwheeltool.h"
#include "lighting/lightdealmain.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "onboard/donboardpage.h"
#include "store/deviceprofilepath.h"
#include "store/recordtext.h"
#include "store/filetransaction.h"
#include "store/xmlinterface.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// A build variant without the application/on-board mode bar.
constexpr int kVariantWithoutModes = 789;
// A keyboard that keeps its whole configuration on board.
constexpr int kFullOnboardKeyboard = 3;

} // namespace

// Without a channel or a loaded profile the device's views and tool tabs
// cannot act, so they are not offered.
void DDevicePage::setDeviceViewsEnabled(bool enabled)
{
    ui->hidDeviceShowFrame->setEnabled(enabled);
    ui->mouseLightFrame->setEnabled(enabled);
    ui->stackedWidget_Tool->setEnabled(enabled);
    ui->frame_7->setEnabled(enabled);
}

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qCDebug(lcDevicePage)
        << "-------------------------------- *** DDevicePage::onInitLoadHid *** --------------------------------- "
           "001 connectFrom:"
        << connectFrom;
    if (!m_currentKeyboardLink)
        return;
    // The wait lets the device's lists arrive; meanwhile presses, tiles and
    // listings wait or are ignored, so nothing switches inside this load.
    beginOpeningLinks();
    m_isLoadingDevice = true;
    waitForLightModeLists(m_currentKeyboardLink);
    m_isLoadingDevice = false;
    endOpeningLinks();
    qCDebug(lcDevicePage)
        << "-------------------------------- *** DDevicePage::onInitLoadHid *** --------------------------------- 002";
    if (!m_currentKeyboardLink || !m_mainHidInterFace) {
        setDeviceViewsEnabled(false);
        return;
    }
    m_currentDeviceSnInfo = m_mainHidInterFace->m_strSN;
    // Only a serial and a model that may name folders load the device.
    const QByteArray profilePath = profilePathOf(m_currentHidStructInfo, m_currentDeviceSnInfo);
    if (profilePath.isEmpty()) {
        m_mainHidInterFace = nullptr;
        setDeviceViewsEnabled(false);
        return;
    }
    setDeviceViewsEnabled(true);
    qCDebug(lcDevicePage) << "------------------------- onInitLoadHid m_currentDeviceSnInfo:" << m_currentDeviceSnInfo;
    setUpShownDevice();

    const QFileInfo file(QString::fromLocal8Bit(profilePath));
    m_profileXmlPath = profilePath;
    // Made only where nothing is: something else in the profile's place
    // (a FIFO, a folder) is left as it is, read as an unreadable profile.
    if (!file.exists() && !file.isSymLink() && !createDeviceProfile(file)) {
        m_mainHidInterFace = nullptr;
        setDeviceViewsEnabled(false);
        return;
    }
    m_currentKeyboardLink->setXmlPath(m_xmlInterface, m_profileXmlPath.constData());
    m_currentProfileIndex = m_xmlInterface->getProfileIndex(m_profileXmlPath.constData());
    m_currentKeyboardLink->setProfileIndex(m_currentProfileIndex);
    {
        // Loading a device writes what its profile lacks; the user hears
        // when that did not reach the disk.
        const saveFailureWatch watch;
        if (m_currentHidStructInfo.type == 0)
            loadKeyboard();
        else if (m_currentHidStructInfo.type == 1)
            loadMouse();
        if (watch.failed())
            showSaveFailed(watch.reason());
    }

    proFileInfo header;
    m_xmlInterface->getProfileInfo(m_profileXmlPath.constData(), profileIndexText().constData(), header);
    m_currentProfileIndexText = QString::number(m_currentProfileIndex);
    m_currentProfileName = singleLine(QString::fromUtf8(header.name));
    showHeaderProfileName(m_currentProfileName);

    const bool modes = m_isSupportOnboard && DDataManager::instance()->m_currentAppIndexNum != kVariantWithoutModes;
    ui->frame_HidDeviceTypeChang->setVisible(modes);
    if (modes) {
        // BX352 also restores its factory settings; its mode buttons stay as
        // they are, so it reaches on-board mode like any other keyboard.
        const bool factoryRestore = strHidName == QLatin1String("BX352");
        ui->toolButton_RestoreFactorySettings->setVisible(factoryRestore);
        if (!factoryRestore) {
            ui->pushButton_AppMode->show();
            ui->pushButton_OnboardMode->show();
        }
    }
    const bool fullOnboard = m_hidDeviceType == kFullOnboardKeyboard;
    ui->frame_StatusShow->setVisible(fullOnboard);
    ui->frame_9->setContentsMargins(fullOnboard ? 30 : 0, 0, 0, 0);
}

// A device whose profile cannot be made is not shown: nothing of it could be
// kept. The user hears why in the system's words, and a profile left half
// written is removed, so that the next connection makes it afresh.
bool DDevicePage::createDeviceProfile(const QFileInfo &file)
{
    fileTransaction change;
    if (safeFile::makeFolder(file.absolutePath()))
        createProfileFile();
    if (change.commit())
        return true;
    DDataManager::instance()->writeLog(
        QString("The profile %1 could not be created: %2").arg(file.filePath(), change.reason()));
    showFailureNotice(tr("The device's profile could not be created: %1").arg(change.reason()));
    return false;
}

// The panels every device shares, then those of its kind.
bool DDevicePage::setUpShownDevice()
{
    const QString model = QString::fromLocal8Bit(m_currentHidStructInfo.hidName);
    ui->frame_CustomLight->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    m_colorWheelTool->m_deviceType = m_currentHidStructInfo.type;
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_AppMode->setChecked(true);
    ui->toolButton_Text->show();
    ui->toolButton_Disable->show();
    ui->toolButton_Shortcuts->show();
    ui->toolButton_SwitchProfile->show();
    ui->toolButton_OpenApp->hide();
    ui->pushButton_PerformanceChang->setVisible(model == QLatin1String("BX326") || model == QLatin1String("BX415"));
    m_curKeyDec = -1;
    if (m_currentHidStructInfo.type == 1)
        setUpMousePanels();
    else if (m_currentHidStructInfo.type == 0)
        setUpKeyboardPanels();
    return true;
}

void DDevicePage::setUpMousePanels()
{
    if (m_mouseLightPage)
        m_mouseLightPage->changAppTheme();
    m_isSupportOnboard = false;
    m_selModeIndex = 0;
    m_currentKeyboardLink->m_isOnboardMode = 0;
    // What a keyboard's on-board mode showed goes with it: a mouse has no
    // key events and no on-board layout.
    delete m_onboardPage;
    m_onboardPage = nullptr;
    showKeyEventSelectors(false);
    m_isMouseProfileLoaded = false;
    m_curMouseKeyIndex = 0;
    ui->pushButton_MousePerformance->show();
    ui->pushButton_MouseDpiConfig->show();
    ui->pushButton_Performance->hide();
    ui->pushButton_CustomList->hide();
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    loadMouseLightModeList();
    m_currentKeyboardLink->m_mouseLightDealMain = m_mouseLightDealMain;
    m_currentKeyboardLink->engineSettingsChanged();
}

void DDevicePage::setUpKeyboardPanels()
{
    DDeviceKeyboardLink *link = m_currentKeyboardLink;
    const QString model = QString::fromLocal8Bit(m_currentHidStructInfo.hidName);
    m_isSupportOnboard = m_keyboardPage && m_keyboardPage->m_supportOnboard;
    m_selModeIndex = 0;
    link->m_isOnboardMode = 0;
    delete m_onboardPage;
    m_onboardPage = nullptr;
    ui->pushButton_Performance->show();
    ui->pushButton_Performance->setChecked(true);
    ui->pushButton_CustomList->show();
    ui->pushButton_MousePerformance->hide();
    ui->pushButton_MouseDpiConfig->hide();
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    ui->toolButton_KeyConfigFunction->hide();
    ui->toolButton_KBLightAbout->hide();
    ui->toolButton_SideLightAbout->hide();
    loadKeyboardLightModeList();
    loadSideLightModeList();
    link->m_lightDealMain = m_lightDealMain;
    if (m_keyboardPage)
        link->m_keyButtonMap = m_keyboardPage->keyCells();
    link->engineSettingsChanged();
    m_lightDealMain->setKeyboardAndSideLightSpeedAndBrightness(link->m_lightTypeList.speedMax,
        link->m_lightTypeList.brightnessMax, link->m_sideLightTypeList.speedMax,
        link->m_sideLightTypeList.brightnessMax);
    m_keyboardLanguageNum = DDataManager::instance()->getLanguageNum(model);
    m_softKeyboardPage->loadKeyboardInfo(model);
    m_softKeyMap = m_softKeyboardPage->m_keyNameMap;
}

// The switch and the shown device's picture follow m_lightOpenOrClose: a
// dark device shows unlit on the picture.
void DDevicePage::showLightSwitchImage()
{
    ui->pushButton_LightOnOff->setStyleSheet(QString("QPushButton{border-image:url(:/images/deviceLed/%1);}")
                                                 .arg(m_lightOpenOrClose != 0 ? "ledOff.png" : "ledOn.png"));
    showLightOnOffOnPicture(m_lightOpenOrClose == 0);
}

void DDevicePage::showLightOnOffOnPicture(bool open)
{
    if (m_currentHidStructInfo.type == 0)
        m_lightDealMain->setLightOpen(open);
    else if (m_currentHidStructInfo.type == 1)
        m_mouseLightDealMain->setLightOpen(open);
}

void DDevicePage::loadKeyboard()
{
    const char *path = m_profileXmlPath.constData();
    const QByteArray index = profileIndexText();
    DDeviceKeyboardLink *link = m_currentKeyboardLink;
    m_lightDealMain->m_hidInterFace = m_mainHidInterFace;
    m_keyboardLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 0);
    m_sideLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 1);
    link->m_keyboardLedType = m_keyboardLightUsingIndex;
    link->engineSettingsChanged();
    m_lightOpenOrClose = m_xmlInterface->getLightOpenOrClose(path, index.constData());
    showLightSwitchImage();
    ui->checkBox_LightSynchronize->setChecked(m_xmlInterface->getSynchronizeStatus(path, index.constData()) == 1);

    m_performancePage->setHidAndXmlInterface(m_mainHidInterFace, m_xmlInterface);
    m_performancePage->m_currentProfileIndex = m_currentProfileIndex;
    m_performancePage->setXmlPath(m_macroXmlPath.constData(), path);
    m_performancePage->loadProfileSettings();
    m_hidDeviceType = m_keyboardPage ? m_keyboardPage->m_hidDeviceType : 1;
    m_performancePage->setHidDeviceType(m_hidDeviceType);

    // The device's own light is kept once per link, and only once it has
    // been reported (the link saves nothing before its reply arrives).
    if (m_hidDeviceType == kFullOnboardKeyboard && !link->m_lightConfigSaved) {
        link->saveLightConfig(0);
        if (!link->m_sideLightTypeList.modes.isEmpty())
            link->saveLightConfig(1);
    }
    m_multimediaPage->m_hidDeviceType = m_hidDeviceType;
    loadKeyboardProfile(m_currentProfileIndex);
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
        m_customEventListPage->loadCustomEventList(m_xmlInterface, path, m_currentProfileIndex, m_softKeyMap);
    qCDebug(lcDevicePage)
        << "------------------------------------------------------------ *** Light 01 *** ------------------------";
    onCurIndexChangedMainPage(1);
    qCDebug(lcDevicePage)
        << "------------------------------------------------------------ *** Light 02 *** ------------------------";
    onCurIndexChangedMainPage(0);
    qCDebug(lcDevicePage)
        << "------------------------------------------------------------ *** Light 03 *** ------------------------";
}

void DDevicePage::loadMouse()
{
    const char *path = m_profileXmlPath.constData();
    const QByteArray index = profileIndexText();
    DDeviceKeyboardLink *link = m_currentKeyboardLink;
    m_mouseLightDealMain->m_hidInterFace = m_mainHidInterFace;
    if (m_mouseLightPage)
        m_mouseLightDealMain->setLedButtonList(m_mouseLightPage->m_ledButtonList);
    m_mouseConfigView->setXmlPath(path, m_xmlInterface);
    m_mouseAroundLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 0);
    m_mouseScrollLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 1);
    m_mouseLogoLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 2);
    link->m_mouseAroundLedType = m_mouseAroundLightUsingIndex;
    link->m_mouseScrollLedType = m_mouseScrollLightUsingIndex;
    link->m_mouseLogoLedType = m_mouseLogoLightUsingIndex;
    link->engineSettingsChanged();
    if (m_mousePage)
        m_mousePage->m_profileXmlPath = m_profileXmlPath;
    m_mousePerformanceView->m_profileIndex = m_currentProfileIndex;
    m_mouseConfigView->m_currentProfileIndex = m_currentProfileIndex;
    if (m_mouseLightPage) {
        m_mouseLightPage->setXmlPath(path, m_xmlInterface);
        m_mouseLightPage->m_currentProfileIndex = m_currentProfileIndex;
    }
    m_lightOpenOrClose = m_xmlInterface->getLightOpenOrClose(path, index.constData());
    showLightSwitchImage();
    ui->checkBox_LightSynchronize->setChecked(m_xmlInterface->getSynchronizeStatus(path, index.constData()) == 1);
    loadMouseProfile(m_currentProfileIndex);
    onCurIndexChangedMainPage(1);
    onCurIndexChangedMainPage(0);
    m_isMouseProfileLoaded = true;
    if (m_mouseLightPage)
        m_mouseLightPage->loadLinkStatus();
}
