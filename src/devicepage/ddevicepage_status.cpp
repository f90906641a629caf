// The device page's status of its devices: battery and connection of the
// shown keyboard, a 2.4G receiver losing and finding its keyboard, the
// devices' own profile-switch and DPI keys, and the replies it relays.
#include "ddevicepage.h"
#include "receivername.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "app/settledsave.h"
#include "devicepage/ddevicelistitem.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidcommands.h"
#include "hid/mainhidinterface.h"
#include "mouse/dmouseviews.h"
#include "store/recordtext.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "widgets/batteryitem.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
// The receiver's name while the page waits for its keyboard's identification.
const QString kReceiverWaitName = QStringLiteral("DongleWait");
// The receiver needs this long after the serial query before it answers the
// identification query of its newly connected keyboard.
constexpr int kReceiverQueryGapMs = 250;
// How often a receiver is asked about its keyboard before it is left until
// the keyboard is lost and found again: its identification reply may be lost.
constexpr int kReceiverAsks = 4;
// A channel that never takes its queue (a stuck write) does not hold the query back for ever.
constexpr int kReceiverDrainLimitMs = 1000;
// DPI key presses are counted modulo this: each count of levels the key
// cycles through (1 to 5) divides it, so the count lands where the presses did.
constexpr int kDpiStepCycle = 60;

// A bare query: report id, command, zeros.
void sendQuery(MainHidInterFace *channel, unsigned char command)
{
    if (!channel)
        return;
    hidReport report {};
    report[0] = 0x01;
    report[1] = command;
    channel->sendCmd(report.data(), kHidReportSize);
}
} // namespace

DDeviceKeyboardLink *DDevicePage::senderLink() const
{
    if (auto *link = qobject_cast<DDeviceKeyboardLink *>(sender()))
        return link;
    return m_currentKeyboardLink;
}

void DDevicePage::publishDeviceList()
{
    m_hidStructInfoList = m_hidStructInfoMap.values();
    emit sigHidDeviceListUpdate(m_hidStructInfoList);
}

// A key of a device switches that device's profile, in its own file; the
// page follows only when the device is the shown one. Each switch is a
// synced save of a file that can be large, on the GUI thread: a held key on
// a device that repeats it thousands of times a second would keep the
// program busy, and a quit waiting, long after the presses end. So only the
// last switch per device is kept and applied once the presses settle, or at
// quit (closeAllLinks); the devices' files are read meanwhile on a worker
// (profileSwitchFiles).
void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    DDeviceKeyboardLink *link = senderLink();
    if (!link)
        return;
    auto waiting = std::find_if(m_pendingProfileSwitches.begin(), m_pendingProfileSwitches.end(),
        [link](const pendingProfileSwitch &pending) { return pending.link == link; });
    if (waiting != m_pendingProfileSwitches.end())
        waiting->profileIndex = changeProfileIndex;
    else
        m_pendingProfileSwitches.append({ link, changeProfileIndex });
    m_profileSwitchSave->touch();
}

QList<QByteArray> DDevicePage::profileSwitchFiles() const
{
    QList<QByteArray> files;
    for (const pendingProfileSwitch &waiting : m_pendingProfileSwitches) {
        if (waiting.link && !files.contains(waiting.link->m_profileXmlPath))
            files.append(waiting.link->m_profileXmlPath);
    }
    return files;
}

void DDevicePage::onProfileSwitchesSettled()
{
    const QList<pendingProfileSwitch> pending = std::exchange(m_pendingProfileSwitches, {});
    for (const pendingProfileSwitch &waiting : pending) {
        if (waiting.link) // else its device went
            switchLinkProfile(waiting.link, waiting.profileIndex);
    }
}

void DDevicePage::applyPendingProfileSwitches()
{
    m_profileSwitchSave->flush();
}

void DDevicePage::dropProfileSwitchOf(const DDeviceKeyboardLink *link)
{
    m_pendingProfileSwitches.erase(std::remove_if(m_pendingProfileSwitches.begin(), m_pendingProfileSwitches.end(),
                                       [link](const pendingProfileSwitch &pending) { return pending.link == link; }),
        m_pendingProfileSwitches.end());
    if (m_pendingProfileSwitches.isEmpty())
        m_profileSwitchSave->cancel();
}

// The device goes (unplugged, its receiver lost it, the page closes): what
// its keys and replies asked for last is stored in its file now, as the
// settling would have, and the page is not made to follow a device that
// is no longer there.
void DDevicePage::storePendingOf(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    if (m_dpiKeyLink == link)
        m_dpiKeySave->flush();
    const auto waiting = std::find_if(m_pendingProfileSwitches.begin(), m_pendingProfileSwitches.end(),
        [link](const pendingProfileSwitch &pending) { return pending.link == link; });
    if (waiting != m_pendingProfileSwitches.end()) {
        const int profileIndex = waiting->profileIndex;
        dropProfileSwitchOf(link);
        storeLinkProfile(link, profileIndex);
    }
    link->flushPendingSaves(); // the last light the device reported
}

// A number the file has no profile for is ignored: storing it would leave
// the device on a profile that does not exist.
void DDevicePage::switchLinkProfile(DDeviceKeyboardLink *link, int profileIndex)
{
    if (!m_xmlInterface || link->m_profileXmlPath.isEmpty())
        return;
    const char *path = link->m_profileXmlPath.constData();
    if (!hasProfile(link->m_profileXmlPath, profileIndex)) {
        qWarning() << "Profile switch key: no profile" << profileIndex << "in" << path;
        return;
    }
    const bool shown
        = link == m_currentKeyboardLink && hasLoadedProfile() && m_profileXmlPath == link->m_profileXmlPath;
    // Back on the profile in use (an even number of presses): nothing to store.
    if (link->m_profileIndex == profileIndex && m_xmlInterface->getProfileIndex(path) == profileIndex
        && (!shown || m_currentProfileIndex == profileIndex))
        return;
    // The shown device's switch is a whole apply, so the page's current
    // profile (and its list) follow the device.
    if (shown) {
        applyProfile(profileIndex);
        return;
    }
    storeLinkProfile(link, profileIndex);
}

// The device's file and link take the profile; the page stays as it is.
void DDevicePage::storeLinkProfile(DDeviceKeyboardLink *link, int profileIndex)
{
    if (!m_xmlInterface || link->m_profileXmlPath.isEmpty() || !hasProfile(link->m_profileXmlPath, profileIndex))
        return;
    const saveFailureWatch watch;
    if (m_xmlInterface->getProfileIndex(link->m_profileXmlPath.constData()) != profileIndex
        && !m_xmlInterface->setProfileIndex(link->m_profileXmlPath.constData(), profileIndex) && watch.failed())
        showSaveFailed(watch.reason());
    link->setProfileIndex(profileIndex);
}

bool DDevicePage::hasProfile(const QByteArray &path, int profileIndex) const
{
    const QByteArray index = QByteArray::number(profileIndex);
    indexNameList profiles;
    m_xmlInterface->getProfileList(path.constData(), profiles);
    return std::any_of(profiles.cbegin(), profiles.cend(), [&](const auto &profile) { return profile.first == index; });
}

// Only the shown mouse's DPI key moves the DPI view's level: the view holds
// that mouse's profile, and its level is sent to the shown channel. Each
// level is a save and a send: presses are counted and applied as one step
// once they settle.
void DDevicePage::onMouseTriggeredDPIkey()
{
    DDeviceKeyboardLink *link = senderLink();
    if (link != m_currentKeyboardLink || !m_mainHidInterFace || m_currentHidStructInfo.type != 1)
        return;
    if (m_dpiKeyLink != link)
        m_dpiKeySteps = 0;
    m_dpiKeyLink = link;
    m_dpiKeySteps = (m_dpiKeySteps + 1) % kDpiStepCycle;
    m_dpiKeySave->touch();
}

void DDevicePage::onDpiKeysSettled()
{
    const int steps = std::exchange(m_dpiKeySteps, 0);
    const DDeviceKeyboardLink *link = std::exchange(m_dpiKeyLink, nullptr);
    if (!link || link != m_currentKeyboardLink || !m_mainHidInterFace || m_currentHidStructInfo.type != 1)
        return; // another device is shown now
    m_mouseConfigView->selectNextDpi(steps);
}

void DDevicePage::onSendChargingStatusAndElectricity(
    int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid, QString strCurrentSN)
{
    if ((KeyboardMode == 1 && is24GValid == 1) || strCurrentSN != m_currentDeviceSnInfo)
        return;
    BatteryItem *gauge = ui->label_ElectricityNum;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_State->show();
        gauge->m_showText = false;
        if (ChargingStatus == 1 && !m_chargingTimer->isActive()) {
            m_chargingAnimationStep = 0;
            m_chargingTimer->start();
        }
        if (ChargingStatus == 2) {
            m_chargingTimer->stop();
            gauge->m_showText = true;
            gauge->setValue(100);
        }
    } else {
        ui->label_State->hide();
        gauge->m_showText = true;
        m_chargingTimer->stop();
        gauge->setValue(Electricity);
    }
    m_connectionText = KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB");
    ui->label_Mode->setText(m_connectionText);
    m_keyboardMode = KeyboardMode;
}

// The gauge sweeps from empty to full while the keyboard charges.
void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setValue(m_chargingAnimationStep);
    m_chargingAnimationStep = (m_chargingAnimationStep + 1) % 100;
}

// A receiver reports whether its keyboard is connected (is24GValid 1: lost).
// Handled after a link's wait, as a loss may switch the shown device.
void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    if (isOpeningLinks()) {
        runAfterLinksOpened([this, is24GValid, strCurrentHidPath, strCurrentHidName] {
            onDongleStatus(is24GValid, strCurrentHidPath, strCurrentHidName);
        });
        return;
    }
    if (!m_hidPathList.contains(strCurrentHidPath))
        return;
    const hidStructInfo record = m_hidStructInfoMap.value(strCurrentHidPath);
    if (!isReceiverProduct(record))
        return;
    if (is24GValid == 1) {
        m_receiverFoundPaths.remove(strCurrentHidPath);
        receiverLostKeyboard(strCurrentHidPath, record);
    } else if (recordText(record.hidName) == deviceListNames::kReceiver
        || recordText(record.hidName) == kReceiverWaitName) {
        m_receiverFoundPaths.insert(strCurrentHidPath);
        m_receiverFoundSave->touch();
    }
}

// The statuses paused (or kept coming for the settle's longest wait): each
// receiver whose last status found its keyboard is asked about it once.
void DDevicePage::onReceiverStatusesSettled()
{
    if (isOpeningLinks()) {
        runAfterLinksOpened([this] { onReceiverStatusesSettled(); });
        return;
    }
    const QSet<QString> found = std::exchange(m_receiverFoundPaths, {});
    for (const QString &path : found) {
        const auto record = m_hidStructInfoMap.constFind(path);
        if (m_hidPathList.contains(path) && record != m_hidStructInfoMap.constEnd() && isReceiverProduct(*record))
            receiverFoundKeyboard(path, *record);
    }
}

// The receiver's entry hides (once: a hidden entry means this was done);
// when it was the shown device, the first other device is shown, else the
// tip page. A device the user looks at stays shown.
void DDevicePage::receiverLostKeyboard(const QString &hidPath, hidStructInfo record)
{
    m_receiverQueryPaths.remove(hidPath); // gone again before it was asked
    m_receiverAsks.remove(hidPath);
    setRecordText(record.hidName, deviceListNames::kReceiver);
    m_hidStructInfoMap.insert(hidPath, record);
    DDeviceListItem *item = m_deviceItemMap.value(hidPath);
    DDeviceKeyboardLink *link = m_keyboardLinkMap.value(hidPath);
    if (!item || item->isHidden() || !link)
        return;
    // The keyboard that went keeps what it asked for last; the receiver
    // may bring another keyboard, with another file, back.
    storePendingOf(link);
    link->m_hidStructInfo = record;
    if (link->m_hidInterFace)
        link->m_hidInterFace->m_isAppMode = true;
    link->m_isOnboardMode = 0;
    link->engineSettingsChanged();
    m_selModeIndex = 0;
    emit sig24GDongleIsInvalid(hidPath, deviceListNames::kReceiver);
    item->hide();
    publishDeviceList();
    // Nothing may go on playing into a keyboard that is not there.
    link->stopAllMacroThread();
    const bool wasShown = item == m_oldDeviceItem;
    if (wasShown)
        stopLightSynchronize();
    else if (m_oldDeviceItem)
        return;

    const auto other = std::find_if(m_hidPathList.cbegin(), m_hidPathList.cend(),
        [&](const QString &path) { return path != hidPath && canShowDevice(path); });
    if (other != m_hidPathList.cend()) {
        m_oldDeviceItem = nullptr;
        qCDebug(lcDevicePage)
            << "------------------------------------------ ****************************** [ m_oldDeviceItem = "
               "NULL  =>  0x01 2.4G] ****************************** -------------------------------------------- "
               "6666";
        showHomePageDevice(*other, 1);
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    }
    if (m_oldDeviceItem && !m_oldDeviceItem->isHidden())
        return;
    // The receiver's entry stays the shown one, hidden: an arriving device
    // or the keyboard's return takes over from it.
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_PerformanceChang->hide();
    forgetDeviceEdits();
    showNoDevice();
    showHeaderProfileName(QStringLiteral("Profile 1"));
}

// The keyboard is back (and stayed so while the statuses settled): the
// receiver is asked for its serial and, a little later, for the keyboard's
// identification. Each loss is answered once (the name is "Dongle" only
// until the questions go out); a receiver still waiting for the keyboard's
// name ("DongleWait", its reply lost) is asked again, kReceiverAsks times
// in all.
void DDevicePage::receiverFoundKeyboard(const QString &hidPath, const hidStructInfo &record)
{
    const QString name = recordText(record.hidName);
    if ((name != deviceListNames::kReceiver && name != kReceiverWaitName) || m_receiverQueryPaths.contains(hidPath))
        return;
    DDeviceKeyboardLink *link = m_keyboardLinkMap.value(hidPath);
    if (!link)
        return;
    int &asks = m_receiverAsks[hidPath];
    if (asks >= kReceiverAsks) {
        if (asks++ == kReceiverAsks)
            DDataManager::instance()->writeLog(
                QString("The receiver at %1 did not name its keyboard in %2 questions; it is asked again when "
                        "it finds its keyboard anew")
                    .arg(printableText(hidPath), QString::number(kReceiverAsks)));
        return;
    }
    if (asks++ > 0)
        DDataManager::instance()->writeLog(
            QString("The receiver at %1 did not name its keyboard; asked again").arg(printableText(hidPath)));
    if (link->m_hidInterFace)
        link->m_hidInterFace->m_isAppMode = true;
    link->m_isOnboardMode = 0;
    link->engineSettingsChanged();
    m_selModeIndex = 0;
    link->inquireLightConfig();
    link->inquireSerial();
    m_receiverQueryPaths.insert(hidPath);
    startReceiverQueryGap(hidPath);
}

// The gap the receiver needs runs from the serial query's write, not from its
// queueing: the light queries queued before it take their turns first, and a
// gap counted from the queue came out short on the wire. So the page first
// waits (a few milliseconds, polled) for the channel to take its queue, then
// counts the gap on a precise timer (a coarse one may fire early). Timers, not
// sleeps: the window keeps running meanwhile.
void DDevicePage::startReceiverQueryGap(const QString &hidPath)
{
    auto *drained = new QTimer(this);
    drained->setTimerType(Qt::PreciseTimer);
    drained->setInterval(1);
    QElapsedTimer waited;
    waited.start();
    connect(drained, &QTimer::timeout, this, [this, drained, hidPath, waited] {
        DDeviceKeyboardLink *link = m_keyboardLinkMap.value(hidPath);
        MainHidInterFace *channel = link ? link->m_hidInterFace : nullptr;
        if (channel && channel->pendingCommands() > 0 && waited.elapsed() < kReceiverDrainLimitMs)
            return;
        drained->stop();
        drained->deleteLater();
        QTimer::singleShot(
            kReceiverQueryGapMs, Qt::PreciseTimer, this, [this, hidPath] { askReceiverForKeyboard(hidPath); });
    });
    drained->start();
}

void DDevicePage::askReceiverForKeyboard(const QString &hidPath)
{
    // Dropped meanwhile: the keyboard went again, or the receiver did.
    if (!m_receiverQueryPaths.remove(hidPath))
        return;
    DDeviceKeyboardLink *link = m_keyboardLinkMap.value(hidPath);
    const auto record = m_hidStructInfoMap.find(hidPath);
    if (!link || record == m_hidStructInfoMap.end())
        return;
    sendQuery(link->m_hidInterFace, kCmdIdentify);
    setRecordText(record->hidName, kReceiverWaitName);
}

// The receiver names the keyboard behind it. The name becomes the model,
// and so a folder name, only when the device list has it; "Dongle" means
// there is no keyboard to name. Any other device is what it was listed as:
// the page never asks it, and a reply it sends unasked (a glitch, a
// confused firmware) would file its profiles under another model.
void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    if (isOpeningLinks()) {
        runAfterLinksOpened(
            [this, strCurrentHidPath, strHidName] { onWaitForDataReturn_0x0d(strCurrentHidPath, strHidName); });
        return;
    }
    DDeviceKeyboardLink *link = m_keyboardLinkMap.value(strCurrentHidPath);
    const auto record = m_hidStructInfoMap.find(strCurrentHidPath);
    if (strHidName.isEmpty() || record == m_hidStructInfoMap.end() || !link)
        return;
    const QString recordName = recordText(record->hidName);
    if (!isReceiverProduct(*record) && recordName != deviceListNames::kReceiver && recordName != kReceiverWaitName) {
        qCDebug(lcDevicePage).noquote() << "Identification" << printableText(strHidName) << "from"
                                        << printableText(recordName) << "not asked for: ignored";
        return;
    }
    if (strHidName == deviceListNames::kReceiver || !DDataManager::instance()->m_hidNameList.contains(strHidName)) {
        qWarning().noquote() << "Identification names no listed model:" << printableText(strHidName);
        return;
    }
    qCDebug(lcDevicePage)
        << "------------------------------------------ ****************************** [ onWaitForDataReturn_0x0d ] "
           "****************************** -------------------------------------------- 01234";
    setRecordText(record->hidName, strHidName);
    m_receiverAsks.remove(strCurrentHidPath);
    const hidStructInfo info = *record;
    setRecordText(link->m_hidStructInfo.hidName, strHidName);
    if (link->m_hidInterFace)
        link->m_hidInterFace->setHidName(strHidName);
    emit sig24GDongleIsInvalid(strCurrentHidPath, strHidName);

    DDeviceListItem *item = m_deviceItemMap.value(strCurrentHidPath);
    if (!item || !item->isHidden())
        return;
    item->setDeviceInfo(info.vid, info.pid, strCurrentHidPath, recordText(info.manufacturer), recordText(info.product),
        strHidName, info.type, recordText(info.idCode));
    item->show();
    m_isDeviceListBuilt = true;
    // Its own hidden entry may still be the shown one; another device is
    // switched away from as any switch does.
    if (m_oldDeviceItem == item)
        m_oldDeviceItem = nullptr;
    showHomePageDevice(strCurrentHidPath, 1);
    publishDeviceList();
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    emit sigQN9080Recv0x0bCmd_MainPage(recvNum);
}

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    emit sigRecvedLcdScreenBack_Response02(cmd, backStatus);
}
