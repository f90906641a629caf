// The device page's shown device: which device is shown, building and
// tearing down its views, and switching to another device.
#include "ddevicepage.h"
#include "receivername.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "app/settledsave.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/dtipinfodia.h"
#include "devicepage/dperformancepage.h"
#include "devicepage/keyboardimagepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "keys/keyboardpage.h"
#include "lighting/dcustomlightlistitem.h"
#include "lighting/lightdealmain.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "store/recordtext.h"

#include <QDebug>
#include <QStackedLayout>

void DDevicePage::setDisplayFlag(int kind, bool on)
{
    if (kind == 0)
        m_lightDealMain->m_isPreviewShown = on;
    else if (kind == 1)
        m_mouseLightDealMain->m_isPreviewShown = on;
}

void DDevicePage::deleteKeyboardViews()
{
    delete m_keyboardPage;
    m_keyboardPage = nullptr;
    delete m_keyboardImagePage;
    m_keyboardImagePage = nullptr;
    m_selectKeyButton = nullptr;
}

void DDevicePage::deleteMouseViews()
{
    delete m_mousePage;
    m_mousePage = nullptr;
    delete m_mouseLightPage;
    m_mouseLightPage = nullptr;
}

// The keyboard: its picture with the key buttons above it, in a container
// of the picture's size; the mouse: the button page and the lighting page.
void DDevicePage::buildDeviceViews(int kind, const QString &model)
{
    if (kind == 0) {
        const hidListInfo size = DDataManager::instance()->m_hidListInfoMap.value(model);
        m_deviceShowWidget = new QWidget(ui->hidDeviceShowFrame);
        m_deviceShowWidget->setFixedSize(size.SizeWidth + 20, size.SizeHeight + 20);
        m_keyboardImagePage = new keyboardImagePage(m_deviceShowWidget);
        m_keyboardPage = new keyboardPage(m_deviceShowWidget);
        connect(m_keyboardPage, &keyboardPage::sigKeyboardAlreadyLoad, this, &DDevicePage::onKeyboardAlreadyLoad_Over);
        connect(m_keyboardPage, &keyboardPage::sigUpdateCustomLight, this, &DDevicePage::onUpdateCustomLight);
        connect(m_keyboardPage, &keyboardPage::sigKeyboardClicked, this, &DDevicePage::onKeyboardClicked);
        connect(
            m_keyboardPage, &keyboardPage::sigKeyboardClicked_Special, this, &DDevicePage::onKeyboardClicked_Special);
        auto *stack = new QStackedLayout;
        stack->setStackingMode(QStackedLayout::StackAll);
        stack->addWidget(m_keyboardImagePage);
        stack->addWidget(m_keyboardPage);
        m_deviceShowWidget->setLayout(stack);
        ui->hidDeviceShowFrame->layout()->addWidget(m_deviceShowWidget);
        // Child widgets take no stacking hints (setting one would make them
        // windows); raising keeps the keys above the picture.
        m_keyboardPage->raise();
        m_keyboardImagePage->setKeyboardImage(model);
        m_keyboardPage->setDeviceModel(model);
    } else if (kind == 1) {
        m_mousePage = new DMousePage(model, ui->hidDeviceShowFrame);
        connect(m_mousePage, &DMousePage::sigMouseButtonClicked, this, &DDevicePage::onMouseButtonClicked);
        connect(m_mousePage, &DMousePage::sigMouseInfoAlreadyLoad, this, &DDevicePage::onMouseInfoAlreadyLoad);
        ui->hidDeviceShowFrame->layout()->addWidget(m_mousePage);
        m_mousePage->m_keyNameMap = m_softKeyMap;
        m_mousePage->m_xmlInterface = m_xmlInterface;
        m_mousePage->loadMouseInfo(model);
        m_mouseLightPage = new DMouseLightPage(model, ui->mouseLightFrame);
        connect(m_mouseLightPage, &DMouseLightPage::sigScrollLinkStatus, this, &DDevicePage::onScrollLinkStatus);
        connect(m_mouseLightPage, &DMouseLightPage::sigLogoLinkStatus, this, &DDevicePage::onLogoLinkStatus);
        connect(m_mouseLightPage, &DMouseLightPage::sigSaveFailed, this, &DDevicePage::showSaveFailed);
        connect(
            m_mouseLightPage, &DMouseLightPage::sigSelectMouseLightType, this, &DDevicePage::onSelectMouseLightType);
        ui->mouseLightFrame->layout()->addWidget(m_mouseLightPage);
        m_mouseLightPage->loadMouseInfo(model);
    }
}

void DDevicePage::handKeyboardToKeyPage()
{
    if (m_currentHidStructInfo.type != 0 || !m_keyboardPage)
        return;
    m_keyboardPage->setXmlPath(m_profileXmlPath.constData(), m_macroXmlPath.constData(), m_xmlInterface);
    m_keyboardPage->setProfileIndex(m_currentProfileIndex);
    m_keyboardPage->m_softKeyMap = m_softKeyMap;
}

void DDevicePage::showDeviceLabels(const DDeviceListItem *item)
{
    ui->pushButton_Custom->setChecked(true);
    ui->label_ProductName->setText(item->m_productName);
    ui->label_DeviceName->setText(item->m_likeName);
}

// Builds the first device's views when none are built for the current
// list; otherwise nothing changes (entering the DEVICE page again).
void DDevicePage::showFirstDevice()
{
    if (m_isLoadingDevice)
        return;
    const QList<hidStructInfo> records = m_hidStructInfoList;
    if (records.isEmpty()) {
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
        return;
    }
    if (m_isDeviceViewBuilt)
        return;
    DDeviceListItem *first = nullptr;
    for (DDeviceListItem *item : qAsConst(m_deviceItemList)) {
        if (item->m_hidName != deviceListNames::kReceiver) {
            first = item;
            break;
        }
    }
    if (!first) {
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
        return;
    }
    m_oldDeviceItem = first;
    m_isDeviceViewBuilt = true;
    m_hasShownDevice = true;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    for (DDeviceListItem *item : qAsConst(m_deviceItemList))
        item->setSelected(item == first);
    m_dpiKeySave->flush(); // the presses belong to the mouse shown so far
    deleteKeyboardViews();
    deleteMouseViews();
    delete m_deviceShowWidget;
    m_deviceShowWidget = nullptr;
    buildDeviceViews(first->m_type, first->m_hidName);
    showDeviceLabels(first);
    m_currentHidStructInfo = hidStructInfo {};
    m_currentHidStructInfo = m_hidStructInfoMap.value(first->m_hidPath);
    m_currentKeyboardLink = m_keyboardLinkMap.value(first->m_hidPath);
    m_mainHidInterFace = m_currentKeyboardLink ? m_currentKeyboardLink->m_hidInterFace : nullptr;
    onInitLoadHid(first->m_hidName, 0);
    handKeyboardToKeyPage();
    on_pushButton_CloseKeyCustom_clicked();
}

// A home page tile: shows that device unless it is shown already or is a
// receiver. Ignored while a device loads (no switch inside a switch).
void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (isOpeningLinks() || m_isOnboardDownloading)
        return;
    showHomePageDevice(hidPath, 1);
}

void DDevicePage::showHomePageDevice(const QString &hidPath, int connectFrom)
{
    DDeviceListItem *item = m_deviceItemMap.value(hidPath);
    // A hidden entry is a receiver that has lost its keyboard, whatever
    // name it carried before.
    if (!item || item == m_oldDeviceItem || item->m_hidName == deviceListNames::kReceiver || item->isHidden())
        return;
    m_isLightPageShown = false;
    if (!m_hasShownDevice) {
        m_oldDeviceItem = nullptr;
        m_isDeviceViewBuilt = m_hasShownDevice = true;
    }
    const int kind = item->m_type;
    setDisplayFlag(kind, false);
    for (DDeviceListItem *entry : qAsConst(m_deviceItemList))
        entry->setSelected(entry == item);
    if (m_selectKeyButton) {
        m_selectKeyButton->setSelectStatus(false, true);
        m_selectKeyButton = nullptr;
    }
    switchDeviceView(m_hidStructInfoMap.value(hidPath));
    m_oldDeviceItem = item;
    onInitLoadHid(item->m_hidName, connectFrom);
    handKeyboardToKeyPage();
    on_pushButton_CloseKeyCustom_clicked();
    showDeviceLabels(item);
    setDisplayFlag(kind, true);
}

// A press on an entry of the strip. Ignored while a device loads, for the
// shown device and for a receiver (which has nothing to show).
void DDevicePage::onDeviceItemPressed()
{
    if (isOpeningLinks() || m_isOnboardDownloading)
        return;
    auto *pressed = qobject_cast<DDeviceListItem *>(sender());
    if (!pressed)
        return;
    const QString hidPath = pressed->m_hidPath;
    DDeviceListItem *item = m_deviceItemMap.value(hidPath);
    if (!item || item == m_oldDeviceItem || item->m_hidName == deviceListNames::kReceiver)
        return;
    if (!settleLightChange())
        return;
    // The question ran its own event loop: devices may have come or gone.
    item = m_deviceItemMap.value(hidPath);
    if (!item || item == m_oldDeviceItem || isOpeningLinks() || m_isOnboardDownloading)
        return;
    const int kind = item->m_type;
    setDisplayFlag(kind, false);
    m_isLightModeChanged = false;
    m_isLightPageShown = false;
    for (DDeviceListItem *entry : qAsConst(m_deviceItemList))
        entry->setSelected(entry == item);
    if (m_selectKeyButton) {
        m_selectKeyButton->setSelectStatus(false, true);
        m_selectKeyButton = nullptr;
    }
    switchDeviceView(m_hidStructInfoMap.value(item->m_hidPath));
    m_oldDeviceItem = item;
    onInitLoadHid(item->m_hidName, 2);
    handKeyboardToKeyPage();
    on_pushButton_CloseKeyCustom_clicked();
    showDeviceLabels(item);
    setDisplayFlag(kind, true);
}

// Save sends the change to the device shown so far before the switch; a
// save that did not go through keeps the user on that device.
bool DDevicePage::settleLightChange()
{
    if (!m_isLightModeChanged)
        return true;
    const int answer = showTipInfoDia();
    if (answer == DTipInfoDia::Save)
        saveCurrentLightMode();
    else if (answer == DTipInfoDia::Discard)
        m_isLightModeChanged = false;
    return !m_isLightModeChanged;
}

// Tears down the shown device's views, builds those of the given device and
// moves the page's record, link and channel to it. The engine of the new
// device's kind leaves light synchronisation.
void DDevicePage::switchDeviceView(hidStructInfo info)
{
    if (isReceiver(info))
        return;
    m_dpiKeySave->flush(); // the presses belong to the mouse shown so far
    forgetDeviceEdits();
    const int newKind = info.type;
    const bool nothingShown = !m_oldDeviceItem;
    if (nothingShown) {
        deleteKeyboardViews();
        deleteMouseViews();
    } else {
        const int oldKind = m_oldDeviceItem->m_type;
        if (m_keyboardPage) {
            for (auto &row : m_keyboardPage->m_keyButtons) {
                for (keyboardButCustom *&button : row) {
                    delete button;
                    button = nullptr;
                }
            }
            m_keyboardPage->m_keyButtonMap.clear();
        }
        qDeleteAll(m_customLightItemList);
        m_customLightItemList.clear();
        m_currentCustomLightItem = nullptr;
        if (oldKind == 1 && newKind == 1) {
            m_mouseLightDealMain->setLightSynchronize(false);
            deleteMouseViews();
        } else if (oldKind == 0 && newKind == 0) {
            m_lightDealMain->setLightSynchronize(false);
            deleteKeyboardViews();
        } else if (newKind == 1) {
            m_mouseLightDealMain->setLightSynchronize(false);
            deleteKeyboardViews();
            m_lightDealMain->m_isPreviewShown = false;
            m_mouseLightDealMain->m_isPreviewShown = true;
        } else if (newKind == 0) {
            m_lightDealMain->setLightSynchronize(false);
            deleteMouseViews();
            m_lightDealMain->m_isPreviewShown = true;
            m_mouseLightDealMain->m_isPreviewShown = false;
        } else {
            // A record of neither kind: nothing of the old views may stay,
            // the picture would keep pointing at the buttons freed above.
            deleteKeyboardViews();
            deleteMouseViews();
        }
    }
    delete m_deviceShowWidget;
    m_deviceShowWidget = nullptr;
    buildDeviceViews(newKind, recordText(info.hidName));
    if (nothingShown) {
        m_lightDealMain->m_isPreviewShown = newKind == 0;
        m_mouseLightDealMain->m_isPreviewShown = newKind == 1;
    }
    m_currentHidStructInfo = info;
    m_currentKeyboardLink = m_keyboardLinkMap.value(recordText(info.hidPath));
    m_mainHidInterFace = m_currentKeyboardLink ? m_currentKeyboardLink->m_hidInterFace : nullptr;
    if (m_mainHidInterFace)
        m_mainHidInterFace->m_lightingMode = info.type;
    for (DDeviceKeyboardLink *link : qAsConst(m_keyboardLinkMap)) {
        link->m_isOnboardMode = 0;
        link->engineSettingsChanged();
        if (link->m_hidInterFace)
            link->m_hidInterFace->m_isAppMode = true;
    }
}

// No device to show: the tip page, and nothing the page could send to.
void DDevicePage::showNoDevice()
{
    m_currentKeyboardLink = nullptr;
    m_mainHidInterFace = nullptr;
    m_lightDealMain->m_hidInterFace = nullptr;
    m_profileXmlPath.clear();
    m_currentDeviceSnInfo.clear();
    m_performancePage->setHidAndXmlInterface(nullptr, m_xmlInterface);
    m_performancePage->setXmlPath(m_macroXmlPath.constData(), nullptr);
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    ui->frame_Custom->hide();
}
