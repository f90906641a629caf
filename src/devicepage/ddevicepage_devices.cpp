// The device page's devices: the device strip built from a whole list, one
// link per device path, and dropping a link whose device is gone.
#include "ddevicepage.h"
#include "receivername.h"

#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "app/settledsave.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/dperformancepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "lighting/lightdealmain.h"
#include "mouse/mouselightdealmain.h"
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
int g_linkWaitMs = 1500;

} // namespace

void DDevicePage::setLinkWaitMs(int ms)
{
    g_linkWaitMs = ms;
}

bool DDevicePage::isReceiver(const hidStructInfo &info)
{
    return recordText(info.hidName) == deviceListNames::kReceiver;
}

bool DDevicePage::isReceiverProduct(const hidStructInfo &info)
{
    return recordText(info.product) == deviceListNames::kReceiver;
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
        startKeyboardLink(info);
        m_deviceItemMap.insert(path, item);
        m_hidStructInfoMap.insert(path, info);
        m_hidPathList.append(path);
        m_isDeviceListBuilt = true;
        m_oldHidPathList = m_hidPathList;
    }
    // Every link is open and its device answering: the waits overlap.
    for (const hidStructInfo &info : list)
        finishKeyboardLink(info);
    for (DDeviceListItem *item : qAsConst(m_deviceItemList)) {
        if (item->m_hidName != deviceListNames::kReceiver) {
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
        showHeaderProfileName(tr("Profile 1"));
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    }
    endOpeningLinks();
    return true;
}

// An entry of the strip, in the listing's order (before the trailing
// spacer when the path is not listed); a receiver's is hidden.
DDeviceListItem *DDevicePage::addDeviceItem(const hidStructInfo &info)
{
    auto *item = new DDeviceListItem(ui->scrollAreaWidgetContents);
    const QString path = recordText(info.hidPath);
    item->setDeviceInfo(info.vid, info.pid, path, recordText(info.manufacturer), recordText(info.product),
        recordText(info.hidName), info.type, recordText(info.idCode));
    // Every entry in the theme's colours: the form's own hover is red.
    item->changAppTheme();
    const int listed = m_hidPathList.indexOf(path);
    int position = 0;
    for (const DDeviceListItem *entry : qAsConst(m_deviceItemList)) {
        const int entryListed = m_hidPathList.indexOf(entry->m_hidPath);
        if (listed < 0 || entryListed < 0 || entryListed < listed)
            ++position;
    }
    static_cast<QBoxLayout *>(m_deviceListLayout)->insertWidget(position, item);
    connect(item, &DDeviceListItem::sigDeviceItemPressed, this, &DDevicePage::onDeviceItemPressed);
    m_deviceItemList.insert(position, item);
    if (isReceiver(info))
        item->hide();
    return item;
}

void DDevicePage::openKeyboardLink(hidStructInfo info)
{
    startKeyboardLink(info);
    finishKeyboardLink(info);
}

// A link is opened in two steps, so a whole list's devices can answer their
// first queries side by side: the link and its channel first, the wait for
// its light-mode lists and its profile file after.
void DDevicePage::startKeyboardLink(const hidStructInfo &info)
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
        connect(link, &DDeviceKeyboardLink::sigSerialArrived, this, &DDevicePage::onLinkSerialArrived);
        m_keyboardLinkMap.insert(path, link);
    }

    // A device back from a firmware upgrade gets its old serial again.
    if (m_isHidUpgrading && m_upgradeHidPath == path) {
        m_isHidUpgrading = false;
        link->m_presetSN = m_upgradeHidSn;
    }
    link->openHid(info);
}

void DDevicePage::finishKeyboardLink(const hidStructInfo &info)
{
    const QString path = recordText(info.hidPath);
    DDeviceKeyboardLink *link = m_keyboardLinkMap.value(path);
    if (!link)
        return;
    waitForLightModeLists(link);
    // The wait runs the event loop; the link may have gone meanwhile.
    if (m_keyboardLinkMap.value(path) != link)
        return;

    const QString serial = giveLinkItsProfile(link, info);
    // Model, path and serial are the device's words: escaped, none can add a line of its own.
    DDataManager::instance()->writeLog(QString("Opened %1 at %2, serial %3, light-mode lists %4")
                                           .arg(printableText(recordText(info.hidName)), printableText(path),
                                               serial.isEmpty() ? QString("(none)") : printableText(serial),
                                               link->m_lightModeListReceived ? "received" : "not received"));
}

// The link keeps its own device's file: the page's path is the shown
// device's and changes only when that device loads. A device without a
// profile file is told so: its first keys, held for the file, go at once.
// Returns the serial the file was chosen by.
QString DDevicePage::giveLinkItsProfile(DDeviceKeyboardLink *link, const hidStructInfo &info)
{
    const QString serial = link->m_strCurrentSN;
    const QByteArray profilePath = isReceiver(info) ? QByteArray() : profilePathOf(info, serial);
    link->setXmlPath(m_xmlInterface, profilePath.isEmpty() ? nullptr : profilePath.constData());
    // The device's keys follow the profile its file has in use (a switch key
    // may have chosen another one while the device was not shown), from its
    // first key on, not the first profile until the device is shown.
    if (!profilePath.isEmpty())
        link->setProfileIndex(m_xmlInterface->getProfileIndex(profilePath.constData()));
    return serial;
}

// Within the link's wait the answer is taken by finishKeyboardLink; a later
// one (the device busy at first, or its first answer lost) is taken here,
// outside any opening of links.
void DDevicePage::onLinkSerialArrived()
{
    QPointer<DDeviceKeyboardLink> link = qobject_cast<DDeviceKeyboardLink *>(sender());
    if (!link)
        return;
    runAfterLinksOpened([this, link] {
        if (link)
            takeLateDevice(link);
    });
}

void DDevicePage::takeLateDevice(DDeviceKeyboardLink *link)
{
    const QString path = m_keyboardLinkMap.key(link);
    const auto record = m_hidStructInfoMap.constFind(path);
    if (path.isEmpty() || record == m_hidStructInfoMap.constEnd() || isReceiver(*record)
        || !link->m_profileXmlPath.isEmpty())
        return; // gone, a receiver without a keyboard, or taken within the wait
    const QString serial = giveLinkItsProfile(link, *record);
    DDataManager::instance()->writeLog(QString("%1 at %2 answered late, serial %3; its profile is in use")
                                           .arg(printableText(recordText(record->hidName)), printableText(path),
                                               serial.isEmpty() ? QString("(none)") : printableText(serial)));
    // Shown while it had no serial, it was shown without a profile: it is
    // loaded anew now.
    DDeviceListItem *item = m_deviceItemMap.value(path);
    if (item && item == m_oldDeviceItem && link == m_currentKeyboardLink && !m_mainHidInterFace) {
        m_oldDeviceItem = nullptr;
        showHomePageDevice(path, 1);
    }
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
        data->writeLog(QString("No profile file for the device at %1: %2")
                           .arg(printableText(recordText(info.hidPath)), printableText(refusal)));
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
    storePendingOf(link);
    if (link == m_currentKeyboardLink) {
        m_currentKeyboardLink = nullptr;
        m_mainHidInterFace = nullptr;
    }
    link->stopAllMacroThread();
    // No engine may keep the channel that goes with the link.
    if (MainHidInterFace *channel = link->m_hidInterFace) {
        if (m_lightDealMain->m_hidInterFace == channel) {
            m_lightDealMain->stopAllLightThread(); // the device is gone
            m_lightDealMain->m_hidInterFace = nullptr;
        }
        if (m_mouseLightDealMain->m_hidInterFace == channel)
            m_mouseLightDealMain->m_hidInterFace = nullptr;
    }
    m_receiverQueryPaths.remove(hidPath);
    m_receiverFoundPaths.remove(hidPath);
    m_receiverAsks.remove(hidPath);
    // The destructor closes the channel and waits for its thread.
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
    // A quit does not wait for the device's replies to settle: what the
    // keys asked for last is stored once, now, and the reports still queued
    // for the links are dropped unread.
    applyPendingProfileSwitches();
    m_dpiKeySave->flush();
    for (DDeviceKeyboardLink *link : qAsConst(m_keyboardLinkMap)) {
        link->stopReplies();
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
