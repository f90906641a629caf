// The device page's devices: one link per device path, the device shown,
// the device strip, arrivals and removals, and the links' status reports.
#include "ddevicepage.h"

#include "lighting/lightdealmain.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "devicepage/dperformancepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "store/recordtext.h"
#include "store/deviceprofilepath.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

namespace {
const char *const kReceiverName = "Dongle";
int g_linkWaitMs = 1500;

QString productName(const hidStructInfo &info)
{
    return DDataManager::instance()->m_hidProductNameMap.value(recordText(info.hidName));
}

QString deviceName(const hidStructInfo &info)
{
    const QString model = recordText(info.hidName);
    const QString like = DDataManager::instance()->m_hidLikeNameMap.value(model);
    return like.isEmpty() ? model : like;
}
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
    return m_currentKeyboardLink ? recordText(m_currentHidStructInfo.hidPath) : QString();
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

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    beginOpeningLinks();
    rebuildRecords(list);
    const bool first = !m_isDeviceListBuilt;
    if (first) {
        m_isDeviceListBuilt = true;
        for (const hidStructInfo &info : list)
            openKeyboardLink(info);
        refreshDeviceItems();
        const QString path = firstShowablePath();
        if (!path.isEmpty())
            showDevice(path);
    } else {
        refreshDeviceItems();
    }
    m_oldHidPathList = m_hidPathList;
    emit sigHidDeviceListUpdate(m_hidStructInfoList);
    endOpeningLinks();
    return first;
}

// Every path the listing brought that has no link gets one (insert), or
// every link whose path the listing no longer has goes (removal).
void DDevicePage::hidInsertOrOutPut(bool inserted, QString ignored)
{
    Q_UNUSED(ignored)
    stopLightSynchronize();
    beginOpeningLinks();
    if (inserted) {
        for (const hidStructInfo &info : QList<hidStructInfo>(m_hidStructInfoList)) {
            if (!m_keyboardLinkMap.contains(recordText(info.hidPath)))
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
            if (path == shown)
                emit sigUsbHidConnectIsInvalid();
        }
    }
    refreshDeviceItems();
    if (shownPath().isEmpty()) {
        const QString path = firstShowablePath();
        if (path.isEmpty())
            showNoDevice();
        else
            showDevice(path);
    }
    endOpeningLinks();
}

void DDevicePage::openKeyboardLink(const hidStructInfo &info)
{
    const QString path = recordText(info.hidPath);
    auto *link = new DDeviceKeyboardLink(++m_linkIndex, nullptr);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this, &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(
        link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this, &DDevicePage::onRuningOnboardDownloadStatus);
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this, &DDevicePage::onRuningMouse0x47Cmd);
    connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this, &DDevicePage::sigCloseWindowForThis_DevicePage);
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
        &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
    connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &DDevicePage::onSleepTimeSetSuccessful);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
        &DDevicePage::onLightConfigHaveChanged_HidSend);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
        &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
    connect(link, &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, this,
        &DDevicePage::onRecvedLcdScreenBack_Response01);
    m_keyboardLinkMap.insert(path, link);

    // A device back from a firmware upgrade gets its old serial again.
    if (m_isHidUpgrading && m_upgradeHidPath == path) {
        m_isHidUpgrading = false;
        link->m_presetSN = m_upgradeHidSn;
    }
    link->openHid(info);
    waitForLightModeLists(link);

    const QString serial = link->m_strCurrentSN;
    if (!isReceiver(info))
        link->setXmlPath(m_xmlInterface, profilePathOf(info, serial).constData());
    DDataManager::instance()->writeLog(
        QString("Opened %1 at %2, serial %3, light-mode lists %4")
            .arg(recordText(info.hidName), path, serial.isEmpty() ? QString("(none)") : serial,
                link->m_lightModeListReceived ? "received" : "not received"));
}

// The device's lists arrive through the channel's queued reports, so the
// wait keeps the event loop running, for at most the link wait.
void DDevicePage::waitForLightModeLists(DDeviceKeyboardLink *link) const
{
    if (link->m_lightModeListReceived)
        return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (link->m_lightModeListReceived || clock.elapsed() >= g_linkWaitMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
}

// Empty when the model or serial cannot name the device's folder (no
// serial yet, unsafe characters): such a device stays listed and usable,
// but nothing of it is read or written.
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
    link->stopAllMacroThread();
    if (m_lightDealMain->m_hidInterFace == link->m_hidInterFace) {
        m_lightDealMain->stopAllLightThread(); // the device is gone
        m_lightDealMain->m_hidInterFace = nullptr;
    }
    if (link->m_hidInterFace)
        link->m_hidInterFace->closeHid();
    delete link;
}

QString DDevicePage::firstShowablePath() const
{
    for (const hidStructInfo &info : m_hidStructInfoList) {
        const QString path = recordText(info.hidPath);
        if (m_keyboardLinkMap.contains(path) && !isReceiver(info))
            return path;
    }
    return QString();
}

// The strip above the picture: one entry per shown-able device; a click
// shows it.
void DDevicePage::refreshDeviceItems()
{
    while (m_deviceListLayout->count() > 1) {
        QLayoutItem *item = m_deviceListLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    const QString shown = shownPath();
    int at = 0;
    for (const hidStructInfo &info : qAsConst(m_hidStructInfoList)) {
        const QString path = recordText(info.hidPath);
        if (!m_keyboardLinkMap.contains(path) || isReceiver(info))
            continue;
        auto *entry = new QPushButton(deviceName(info), ui->scrollAreaWidgetContents);
        entry->setObjectName("deviceEntry");
        entry->setProperty("hidPath", path);
        entry->setCheckable(true);
        entry->setChecked(path == shown);
        entry->setFocusPolicy(Qt::NoFocus);
        connect(entry, &QPushButton::clicked, this, [this, path] { onHomePageDeviceItemClicked(path); });
        static_cast<QBoxLayout *>(m_deviceListLayout)->insertWidget(at++, entry);
    }
}

void DDevicePage::showDevice(const QString &hidPath)
{
    const auto it = m_hidStructInfoMap.constFind(hidPath);
    if (it == m_hidStructInfoMap.constEnd())
        return;
    DDeviceKeyboardLink *link = m_keyboardLinkMap.value(hidPath);
    m_currentKeyboardLink = link;
    m_currentHidStructInfo = *it;
    m_mainHidInterFace = link ? link->m_hidInterFace : nullptr;
    // The keyboard engine paints and streams for the shown keyboard only.
    const bool keyboard = it->type == 0;
    m_lightDealMain->m_hidInterFace = keyboard ? m_mainHidInterFace : nullptr;
    m_lightDealMain->m_isPreviewShown = keyboard;
    if (link)
        link->m_lightDealMain = keyboard ? m_lightDealMain : nullptr;
    if (m_mainHidInterFace) {
        m_mainHidInterFace->m_lightingMode = it->type;
        m_mainHidInterFace->m_isAppMode = true;
    }
    m_currentDeviceSnInfo = link ? link->m_strCurrentSN : QString();
    m_profileXmlPath = isReceiver(*it) ? QByteArray() : profilePathOf(*it, m_currentDeviceSnInfo);
    if (link && !m_profileXmlPath.isEmpty())
        link->setXmlPath(m_xmlInterface, m_profileXmlPath.constData());
    m_hasShownDevice = true;
    m_isLightPageShown = false;
    m_isSupportOnboard = it->type == 0;
    m_performancePage->setHidAndXmlInterface(m_mainHidInterFace, m_xmlInterface);
    m_performancePage->m_currentProfileIndex = m_currentProfileIndex;
    m_performancePage->setXmlPath(m_macroXmlPath.constData(), m_profileXmlPath.constData());
    m_performancePage->loadProfileSettings();

    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    showDeviceNames();
    on_pushButton_CloseKeyCustom_clicked();
    for (QPushButton *entry : ui->scrollAreaWidgetContents->findChildren<QPushButton *>("deviceEntry"))
        entry->setChecked(entry->property("hidPath").toString() == hidPath);
}

void DDevicePage::showDeviceNames()
{
    ui->label_ProductName->setText(productName(m_currentHidStructInfo));
    ui->label_DeviceName->setText(deviceName(m_currentHidStructInfo));
}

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

void DDevicePage::showFirstDevice()
{
    if (!shownPath().isEmpty())
        return;
    const QString path = firstShowablePath();
    if (!path.isEmpty())
        showDevice(path);
}

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    Q_UNUSED(strHidName)
    Q_UNUSED(connectFrom)
}

void DDevicePage::onDeviceItemPressed() { }

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    // A press during the opening would be overridden by the first device
    // the opening shows: it is answered afterwards.
    if (isOpeningLinks()) {
        runAfterLinksOpened([this, hidPath] { onHomePageDeviceItemClicked(hidPath); });
        return;
    }
    const auto it = m_hidStructInfoMap.constFind(hidPath);
    if (hidPath == shownPath() || it == m_hidStructInfoMap.constEnd() || isReceiver(*it)
        || !m_keyboardLinkMap.contains(hidPath))
        return;
    showDevice(hidPath);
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
    refreshDeviceItems();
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
