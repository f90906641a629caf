// The device page's devices: one link per device path, the device shown,
// the device strip, arrivals and removals, and the links' status reports.
#include "ddevicepage.h"

#include "lighting/lightdealmain.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/dperformancepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "store/deviceprofilepath.h"
#include "store/fixedtext.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>

#include <QTimer>
#include <algorithm>

namespace {
const QString kReceiverName = QStringLiteral("Dongle");
int g_linkWaitMs = 1500;

} // namespace

void DDevicePage::setLinkWaitMs(int ms)
{
    g_linkWaitMs = ms;
}

bool DDevicePage::isReceiver(const hidStructInfo &info)
{
    return recordText(info.hidName) == kReceiverName;
}

QString DDevicePage::shownPath() const
{
    return m_oldDeviceItem ? m_oldDeviceItem->m_hidPath : QString();
}

void DDevicePage::rebuildRecords(const QList<hidStructInfo> &list)
{
    m_hidStructInfoList = list;
    m_hidStructInfoMap.clear();
    m_hidPathList.clear();
    for (const hidStructInfo &info : list) {
        m_hidStructInfoMap.insert(recordText(info.hidPath), info);
        m_hidPathList.append(recordText(info.hidPath));
    }
}

void DDevicePage::runAfterLinksOpened(std::function<void()> call)
{
    if (isOpeningLinks())
        m_afterLinksOpened.append(std::move(call));
    else
        call();
}

void DDevicePage::beginOpeningLinks()
{
    ++m_openingDepth;
}

// The deferred calls run from the event loop, outside the hand-on that
// opened the links.
void DDevicePage::endOpeningLinks()
{
    if (--m_openingDepth == 0 && !m_afterLinksOpened.isEmpty())
        QTimer::singleShot(0, this, &DDevicePage::runDeferredCalls);
}

void DDevicePage::runDeferredCalls()
{
    while (!isOpeningLinks() && !m_afterLinksOpened.isEmpty())
        m_afterLinksOpened.takeFirst()();
}

// The first list (or the first after the last entry went) builds the strip
// and opens a link per path; later lists only refresh the tables. A list
// that arrives while links are opened or a device loads is only recorded:
// the build running below it owns the strip.
bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    if (m_isDeviceListBuilt || isOpeningLinks()) {
        rebuildRecords(list);
        emit sigHidDeviceListUpdate(list);
        return false;
    }
    beginOpeningLinks();
    m_hidStructInfoList = list;
    m_hidStructInfoMap.clear();
    m_hidPathList.clear();
    m_deviceItemList.clear();
    m_deviceItemMap.clear();
    m_oldDeviceItem = nullptr;
    while (m_deviceListLayout->count() > 1) {
        QLayoutItem *item = m_deviceListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    for (const hidStructInfo &info : list) {
        const QString path = recordText(info.hidPath);
        DDeviceListItem *item = addDeviceItem(info);
        openKeyboardLink(info);
        m_deviceItemMap.insert(path, item);
        m_hidStructInfoMap.insert(path, info);
        m_hidPathList.append(path);
        m_isDeviceListBuilt = true;
        m_oldHidPathList = m_hidPathList;
    }
    for (DDeviceListItem *item : qAsConst(m_deviceItemList)) {
        if (item->m_hidName != kReceiverName) {
            m_oldDeviceItem = item;
            item->changAppTheme();
            showFirstDevice();
            break;
        }
    }
    if (m_deviceItemList.size() >= 2 && m_oldDeviceItem) {
        for (DDeviceListItem *item : qAsConst(m_deviceItemList)) {
            if (item->m_type != m_oldDeviceItem->m_type) {
                showHomePageDevice(item->m_hidPath, 1);
                break;
            }
        }
    }
    emit sigHidDeviceListUpdate(list);
    if (std::any_of(list.cbegin(), list.cend(), [](const hidStructInfo &info) { return !isReceiver(info); })) {
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    } else {
        ui->label_currentProfileName->setText(tr("Profile 1"));
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    }
    endOpeningLinks();
    return true;
}

// An entry of the strip, before the trailing spacer; a receiver's is hidden.
DDeviceListItem *DDevicePage::addDeviceItem(const hidStructInfo &info)
{
    auto *item = new DDeviceListItem(ui->scrollAreaWidgetContents);
    item->setDeviceInfo(info.vid, info.pid, recordText(info.hidPath), recordText(info.manufacturer),
        recordText(info.product), recordText(info.hidName), info.type, recordText(info.idCode));
    static_cast<QBoxLayout *>(m_deviceListLayout)->insertWidget(m_deviceListLayout->count() - 1, item);
    connect(item, &DDeviceListItem::sigDeviceItemPressed, this, &DDevicePage::onDeviceItemPressed);
    m_deviceItemList.append(item);
    if (isReceiver(info))
        item->hide();
    return item;
}

void DDevicePage::removeDeviceItem(const QString &hidPath)
{
    DDeviceListItem *item = m_deviceItemMap.take(hidPath);
    if (!item)
        return;
    m_deviceItemList.removeAll(item);
    if (item == m_oldDeviceItem)
        m_oldDeviceItem = nullptr;
    m_deviceListLayout->removeWidget(item);
    delete item;
}

// Every path the listing brought that has no link gets one (insert), or
// every link whose path the listing no longer has goes (removal). While
// links are opened or a device loads, the change waits for them.
void DDevicePage::hidInsertOrOutPut(bool inserted, QString ignored)
{
    Q_UNUSED(ignored)
    if (isOpeningLinks()) {
        runAfterLinksOpened([this, inserted] { hidInsertOrOutPut(inserted, QString()); });
        return;
    }
    stopLightSynchronize();
    beginOpeningLinks();
    if (inserted) {
        for (const hidStructInfo &info : QList<hidStructInfo>(m_hidStructInfoList)) {
            const QString path = recordText(info.hidPath);
            if (m_keyboardLinkMap.contains(path))
                continue;
            m_deviceItemMap.insert(path, addDeviceItem(info));
            openKeyboardLink(info);
        }
    } else {
        const QString shown = shownPath();
        for (const QString &path : m_keyboardLinkMap.keys()) {
            if (m_hidStructInfoMap.contains(path))
                continue;
            if (path == shown) {
                m_currentKeyboardLink = nullptr;
                m_mainHidInterFace = nullptr;
            }
            dropLink(path);
            removeDeviceItem(path);
            if (path == shown)
                emit sigUsbHidConnectIsInvalid();
        }
        if (m_deviceItemList.isEmpty())
            m_isDeviceListBuilt = false;
    }
    m_oldHidPathList = m_deviceItemMap.keys();
    if (!m_oldDeviceItem) {
        m_isDeviceViewBuilt = false;
        showFirstDevice();
    }
    endOpeningLinks();
}

void DDevicePage::openKeyboardLink(hidStructInfo info)
{
    const QString path = recordText(info.hidPath);
    DDeviceKeyboardLink *link = m_keyboardLinkMap.value(path);
    if (!link) {
        link = new DDeviceKeyboardLink(++m_linkIndex, nullptr);
        connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
        connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &DDevicePage::onMouseTriggeredDPIkey);
        connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this, &DDevicePage::onMouseActivatesSniperKey);
        connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
        connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
        connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
        connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
            &DDevicePage::onRuningOnboardDownloadStatus);
        connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this, &DDevicePage::onRuningMouse0x47Cmd);
        connect(
            link, &DDeviceKeyboardLink::sigCloseWindowForThis, this, &DDevicePage::sigCloseWindowForThis_DevicePage);
        connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            &DDevicePage::onSendChargingStatusAndElectricity);
        connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
        connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
        connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &DDevicePage::onSleepTimeSetSuccessful);
        connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
        connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
        connect(link, &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, this,
            &DDevicePage::onRecvedLcdScreenBack_Response01);
        m_keyboardLinkMap.insert(path, link);
    }

    // A device back from a firmware upgrade gets its old serial again.
    if (m_isHidUpgrading && m_upgradeHidPath == path) {
        m_isHidUpgrading = false;
        link->m_presetSN = m_upgradeHidSn;
    }
    link->openHid(info);
    waitForLightModeLists(link);

    // The link keeps its own device's file: the page's path is the shown
    // device's and changes only when that device loads.
    const QString serial = link->m_strCurrentSN;
    if (!isReceiver(info)) {
        const QByteArray profilePath = profilePathOf(info, serial);
        if (!profilePath.isEmpty())
            link->setXmlPath(m_xmlInterface, profilePath.constData());
    }
    DDataManager::instance()->writeLog(
        QString("Opened %1 at %2, serial %3, light-mode lists %4")
            .arg(recordText(info.hidName), path, serial.isEmpty() ? QString("(none)") : serial,
                link->m_lightModeListReceived ? "received" : "not received"));
}

// The device's lists arrive through the channel's queued reports, so the
// wait keeps the event loop running, for at most the link wait. The link
// may go while it waits (its device unplugged): the wait then ends.
void DDevicePage::waitForLightModeLists(DDeviceKeyboardLink *link)
{
    if (link->m_lightModeListReceived)
        return;
    QPointer<DDeviceKeyboardLink> guard(link);
    m_waitTimer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!guard || guard->m_lightModeListReceived || m_waitTimer.elapsed() >= g_linkWaitMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
}

// Empty when the model or serial cannot name the device's folder (no
// serial yet, unsafe characters, a model the device list lacks): such a
// device stays listed, but nothing of it is read or written.
QByteArray DDevicePage::profilePathOf(const hidStructInfo &info, const QString &serial) const
{
    DDataManager *data = DDataManager::instance();
    QString refusal;
    const QByteArray path
        = deviceProfilePath(data->m_userConfigDir, recordText(info.hidName), serial, data->m_hidNameList, &refusal);
    if (path.isEmpty())
        data->writeLog(QString("No profile file for the device at %1: %2").arg(recordText(info.hidPath), refusal));
    return path;
}

// The device is gone: its players stop (releasing what they held) and its
// channel closes. Removal listings never run inside one of the link's own
// slots, so the link can go at once; its queued reports go with it.
void DDevicePage::dropLink(const QString &hidPath)
{
    DDeviceKeyboardLink *link = m_keyboardLinkMap.take(hidPath);
    if (!link)
        return;
    if (link == m_currentKeyboardLink) {
        m_currentKeyboardLink = nullptr;
        m_mainHidInterFace = nullptr;
    }
    link->stopAllMacroThread();
    if (m_lightDealMain->m_hidInterFace == link->m_hidInterFace) {
        m_lightDealMain->stopAllLightThread(); // the device is gone
        m_lightDealMain->m_hidInterFace = nullptr;
    }
    if (link->m_hidInterFace)
        link->m_hidInterFace->closeHid();
    delete link;
}

void DDevicePage::setHidUpgradeInfo(bool started, QString hidPath, QString serial)
{
    m_isHidUpgrading = started;
    m_upgradeHidPath = hidPath;
    m_upgradeHidSn = serial;
}

void DDevicePage::closeAllLinks()
{
    for (DDeviceKeyboardLink *link : qAsConst(m_keyboardLinkMap)) {
        link->stopAllMacroThread();
        if (!link->m_hidInterFace)
            continue;
        // The empty reports that release what the players held must reach
        // the device before its channel closes.
        link->m_hidInterFace->drainCommands(500);
        link->m_hidInterFace->closeHid();
    }
}

void DDevicePage::inquireLcdConfig()
{
    if (m_currentKeyboardLink)
        m_currentKeyboardLink->inquireLcdConfig();
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    DDeviceKeyboardLink *link = m_currentKeyboardLink;
    if (!link)
        return;
    // The shown device's switch is a whole apply, so the page's current profile follows the device.
    if (hasLoadedProfile() && link->m_profileXmlPath == m_profileXmlPath) {
        applyProfile(changeProfileIndex);
        return;
    }
    if (m_xmlInterface && !link->m_profileXmlPath.isEmpty())
        m_xmlInterface->setProfileIndex(link->m_profileXmlPath.constData(), changeProfileIndex);
    link->setProfileIndex(changeProfileIndex);
}

void DDevicePage::onMouseTriggeredDPIkey() { }

void DDevicePage::onSendChargingStatusAndElectricity(
    int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN)
{
    Q_UNUSED(ChargingStatus)
    Q_UNUSED(Electricity)
    Q_UNUSED(is24GValid)
    if (m_currentKeyboardLink && m_currentKeyboardLink->m_strCurrentSN == strCurrentSN)
        m_keyboardMode = KeyboardMode == 1 ? 1 : 0;
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName)
    DDeviceKeyboardLink *link = m_keyboardLinkMap.value(strCurrentHidPath);
    if (!link)
        return;
    if (is24GValid == 1) {
        link->inquireLightConfig();
        return;
    }
    emit sig24GDongleIsInvalid(strCurrentHidPath, kReceiverName);
    if (link->m_hidInterFace) {
        link->m_hidInterFace->m_isLightDataOutput = false;
        link->m_hidInterFace->clearLightData();
    }
    link->stopAllMacroThread();
}

void DDevicePage::onTimerChangingBatteryNum() { }

// A receiver names the keyboard it serves.
void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    auto it = m_hidStructInfoMap.find(strCurrentHidPath);
    if (it == m_hidStructInfoMap.end())
        return;
    setRecordText(it->hidName, strHidName);
    for (hidStructInfo &info : m_hidStructInfoList) {
        if (recordText(info.hidPath) == strCurrentHidPath)
            info = *it;
    }
    if (DDeviceKeyboardLink *link = m_keyboardLinkMap.value(strCurrentHidPath); link && link->m_hidInterFace)
        link->m_hidInterFace->setHidName(strHidName);
    emit sig24GDongleIsInvalid(strCurrentHidPath, strHidName);
    // The receiver's entry now stands for the keyboard it serves.
    if (DDeviceListItem *item = m_deviceItemMap.value(strCurrentHidPath)) {
        const hidStructInfo &info = *it;
        item->setDeviceInfo(info.vid, info.pid, strCurrentHidPath, recordText(info.manufacturer),
            recordText(info.product), strHidName, info.type, recordText(info.idCode));
        item->setVisible(!isReceiver(info));
    }
    emit sigHidDeviceListUpdate(m_hidStructInfoList);
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    emit sigQN9080Recv0x0bCmd_MainPage(recvNum);
}

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    emit sigRecvedLcdScreenBack_Response02(cmd, backStatus);
}
