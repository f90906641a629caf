// The device page: device links per path, the shown device, profile files.
#include "ddevicepage.h"

#include "app/ddatamanager.h"
#include "devicepage/dtipinfodia.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "store/deviceprofilepath.h"
#include "store/fixedtext.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const char *const kReceiverName = "Dongle";
int g_linkWaitMs = 1500;

QString displayName(const hidStructInfo &info)
{
    const DDataManager *data = DDataManager::instance();
    const QString model = recordText(info.hidName);
    const QString product = data->m_hidProductNameMap.value(model);
    const QString like = data->m_hidLikeNameMap.value(model);
    if (product.isEmpty() && like.isEmpty())
        return model;
    return QString("%1 %2").arg(product, like).trimmed();
}
} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
{
    m_deviceList = new QListWidget(this);
    m_deviceList->setObjectName("listWidget_Device");
    m_deviceList->setFixedWidth(260);
    m_deviceList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_deviceList->setTextElideMode(Qt::ElideRight);
    m_deviceList->setFocusPolicy(Qt::NoFocus);
    connect(m_deviceList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        onHomePageDeviceItemClicked(item->data(Qt::UserRole).toString());
    });
    m_deviceName = new QLabel(this);
    m_deviceName->setObjectName("label_DeviceName");
    m_deviceDetail = new QLabel(this);
    m_deviceDetail->setObjectName("label_DeviceDetail");

    auto *details = new QVBoxLayout;
    details->addStretch();
    details->addWidget(m_deviceName, 0, Qt::AlignCenter);
    details->addWidget(m_deviceDetail, 0, Qt::AlignCenter);
    details->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 9, 0, 0);
    layout->addWidget(m_deviceList);
    layout->addLayout(details, 1);

    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
    changAppTheme();
    showNoDevice();
}

DDevicePage::~DDevicePage()
{
    qDeleteAll(m_keyboardLinkMap);
}

void DDevicePage::setLinkWaitMs(int ms)
{
    g_linkWaitMs = ms;
}

void DDevicePage::setXmlPath(const char *macroXmlPath, xmlInterface *store)
{
    m_macroXmlPath = macroXmlPath ? QByteArray(macroXmlPath) : QByteArray();
    m_xmlInterface = store;
}

bool DDevicePage::isReceiver(const hidStructInfo &info)
{
    return recordText(info.hidName) == kReceiverName;
}

void DDevicePage::rebuildRecords(const QList<hidStructInfo> &list)
{
    m_hidStructInfoList = list;
    m_hidStructInfoMap.clear();
    for (const hidStructInfo &info : list)
        m_hidStructInfoMap.insert(recordText(info.hidPath), info);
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
    const bool first = !m_hidListReceived;
    if (first) {
        m_hidListReceived = true;
        for (const hidStructInfo &info : list)
            openKeyboardLink(info);
        refreshDeviceItems();
        const QString path = firstShowablePath();
        if (!path.isEmpty())
            showDevice(path);
    } else {
        refreshDeviceItems();
    }
    emit sigHidDeviceListUpdate(m_hidStructInfoList);
    endOpeningLinks();
    return first;
}

// Every path the listing brought that has no link gets one (insert), or
// every link whose path the listing no longer has goes (removal).
void DDevicePage::hidInsertOrOutPut(bool inserted, QString ignored)
{
    Q_UNUSED(ignored)
    beginOpeningLinks();
    if (inserted) {
        for (const hidStructInfo &info : QList<hidStructInfo>(m_hidStructInfoList)) {
            if (!m_keyboardLinkMap.contains(recordText(info.hidPath)))
                openKeyboardLink(info);
        }
    } else {
        for (const QString &path : m_keyboardLinkMap.keys()) {
            if (m_hidStructInfoMap.contains(path))
                continue;
            dropLink(path);
            if (path == m_shownPath) {
                m_shownPath.clear();
                m_mainHidInterFace = nullptr;
                emit sigUsbHidConnectIsInvalid();
            }
        }
    }
    refreshDeviceItems();
    if (m_shownPath.isEmpty()) {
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
    auto *link = new DDeviceKeyboardLink(m_nextThreadIndex++, nullptr);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this, &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
            &DDevicePage::onRuningOnboardDownloadStatus);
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
    if (m_upgradeStarted && m_upgradePath == path) {
        m_upgradeStarted = false;
        link->m_presetSN = m_upgradeSerial;
    }
    link->openHid(info);
    waitForLightModeLists(link);

    const QString serial = link->m_strCurrentSN;
    if (!isReceiver(info))
        link->setXmlPath(m_xmlInterface, profilePathOf(info, serial).constData());
    DDataManager::instance()->writeLog(QString("Opened %1 at %2, serial %3, light-mode lists %4")
                                           .arg(recordText(info.hidName), path,
                                                serial.isEmpty() ? QString("(none)") : serial,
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

// A device whose model or serial cannot name its folder stays listed and
// usable, but nothing of it is read or written.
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

void DDevicePage::refreshDeviceItems()
{
    m_deviceList->clear();
    for (const hidStructInfo &info : qAsConst(m_hidStructInfoList)) {
        const QString path = recordText(info.hidPath);
        if (!m_keyboardLinkMap.contains(path) || isReceiver(info))
            continue;
        auto *item = new QListWidgetItem(displayName(info), m_deviceList);
        item->setData(Qt::UserRole, path);
        item->setSelected(path == m_shownPath);
    }
}

void DDevicePage::showDevice(const QString &hidPath)
{
    const auto it = m_hidStructInfoMap.constFind(hidPath);
    if (it == m_hidStructInfoMap.constEnd())
        return;
    m_shownPath = hidPath;
    DDeviceKeyboardLink *link = shownLink();
    m_mainHidInterFace = link ? link->m_hidInterFace : nullptr;
    if (m_mainHidInterFace) {
        m_mainHidInterFace->m_lightingMode = it->type;
        m_mainHidInterFace->m_isAppMode = true;
    }
    if (link && !isReceiver(*it))
        link->setXmlPath(m_xmlInterface, profilePathOf(*it, link->m_strCurrentSN).constData());
    m_deviceName->setText(displayName(*it));
    const QString serial = link ? link->m_strCurrentSN : QString();
    m_deviceDetail->setText(serial.isEmpty() ? tr("Model: %1").arg(recordText(it->hidName))
                                             : tr("Model: %1  Serial number: %2").arg(recordText(it->hidName), serial));
    for (int i = 0; i < m_deviceList->count(); ++i) {
        QListWidgetItem *item = m_deviceList->item(i);
        item->setSelected(item->data(Qt::UserRole).toString() == hidPath);
    }
}

void DDevicePage::showNoDevice()
{
    m_shownPath.clear();
    m_mainHidInterFace = nullptr;
    m_deviceName->setText(tr("No device connected"));
    m_deviceDetail->clear();
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    // A press during the opening would be overridden by the first device
    // the opening shows: it is answered afterwards.
    if (isOpeningLinks()) {
        runAfterLinksOpened([this, hidPath] { onHomePageDeviceItemClicked(hidPath); });
        return;
    }
    const auto it = m_hidStructInfoMap.constFind(hidPath);
    if (hidPath == m_shownPath || it == m_hidStructInfoMap.constEnd() || isReceiver(*it)
        || !m_keyboardLinkMap.contains(hidPath))
        return;
    showDevice(hidPath);
}

void DDevicePage::setHidUpgradeInfo(bool started, QString hidPath, QString serial)
{
    m_upgradeStarted = started;
    m_upgradePath = hidPath;
    m_upgradeSerial = serial;
}

int DDevicePage::showTipInfoDia()
{
    QWidget overlay(m_mainWindow ? m_mainWindow : this);
    overlay.setObjectName("widget");
    overlay.setStyleSheet("#widget {background-color:rgba(10, 10, 10, 120); border-radius:12px;}");
    overlay.setAttribute(Qt::WA_StyledBackground);
    overlay.resize(overlay.parentWidget()->size());
    overlay.show();

    DTipInfoDia dialog(m_mainWindow ? m_mainWindow : this);
    dialog.setTexts(tr("Tip"), tr("Do you want to save the current light mode to the device?"), tr("Discard"),
                    tr("Save"));
    QWidget *over = dialog.parentWidget();
    dialog.move(over->mapToGlobal(QPoint((over->width() - dialog.width()) / 2, (over->height() - dialog.height()) / 2)));
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}

void DDevicePage::saveCurrentLightMode()
{
    // The light panel that holds a pending effect belongs to the lighting
    // pages; with none shown there is nothing to send.
}

void DDevicePage::showFirstDevice()
{
    if (!m_shownPath.isEmpty())
        return;
    const QString path = firstShowablePath();
    if (!path.isEmpty())
        showDevice(path);
}

void DDevicePage::updataAllUI()
{
    if (m_shownPath.isEmpty())
        showNoDevice();
    else
        showDevice(m_shownPath);
}

void DDevicePage::changAppTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(
        QString("QListWidget#listWidget_Device{background-color: rgb(%1); border: 1px solid rgb(%2);"
                " border-radius: 8px; color: rgb(%3); outline: none;}"
                "QListWidget#listWidget_Device::item{height: 40px; padding-left: 10px;}"
                "QListWidget#listWidget_Device::item:hover{background-color: rgb(%4);}"
                "QListWidget#listWidget_Device::item:selected{background-color: rgb(%5); color: rgb(%6);}"
                "QLabel#label_DeviceName{color: rgb(%6); font-size: 22px; font-weight: bold;}"
                "QLabel#label_DeviceDetail{color: rgb(%3);}")
            .arg(theme.DeviceLeftBgColor, theme.DeviceBorderColor, theme.DeviceLeftAreaItemTextDefaultColor,
                 theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor,
                 theme.DeviceLeftAreaItemTextSelectedColor));
}

void DDevicePage::inquireLcdConfig()
{
    if (DDeviceKeyboardLink *link = shownLink())
        link->inquireLcdConfig();
}

void DDevicePage::restoreMainPageSelect()
{
    // The key and light tabs the LCD tab returns to belong to the full page.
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

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    DDeviceKeyboardLink *link = shownLink();
    if (!link)
        return;
    if (m_xmlInterface && !link->m_profileXmlPath.isEmpty())
        m_xmlInterface->setProfileIndex(link->m_profileXmlPath.constData(), changeProfileIndex);
    link->setProfileIndex(changeProfileIndex);
}

void DDevicePage::onMouseTriggeredDPIkey()
{
    // DPI levels are the mouse pages' business; none are shown yet.
}

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_sniperActive = set;
}

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    Q_UNUSED(ChargingStatus)
    Q_UNUSED(Electricity)
    Q_UNUSED(is24GValid)
    DDeviceKeyboardLink *link = shownLink();
    if (link && link->m_strCurrentSN == strCurrentSN)
        m_connectMode = KeyboardMode == 1 ? 1 : 0;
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

// A receiver names the keyboard it serves.
void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    auto it = m_hidStructInfoMap.find(strCurrentHidPath);
    if (it == m_hidStructInfoMap.end())
        return;
    copyFixedText(it->hidName, strHidName.toLocal8Bit().constData());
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

void DDevicePage::onSleepTimeSetSuccessful()
{
    m_sleepTimeAcknowledged = true;
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    emit sigQN9080Recv0x0bCmd_MainPage(recvNum);
}

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    emit sigRecvedLcdScreenBack_Response02(cmd, backStatus);
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_mouse0x47Acknowledged = true;
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    m_onboard0x18Acknowledged = true;
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    m_onboard0x19Acknowledged = true;
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    m_onboardDownloadStatus = statusNun;
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    // The light page that shows the saved effect comes with the lighting
    // pages.
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    Q_UNUSED(usingCustomIndex)
}

void DDevicePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updataAllUI();
    QWidget::changeEvent(event);
}
