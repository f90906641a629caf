// Device listing on hot-plug, the firmware upgrade check, and the settings,
// LCD and firmware dialogs shown over the dimming overlay.
#include "dmainwidget.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "devicepage/ddevicepage.h"
#include "firmware/dupdatefirmwaredia.h"
#include "hid/mainhidinterface.h"
#include "lcd/dlcdscreenabout.h"
#include "mainwindow/dsettingsdia.h"
#include "store/recordtext.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

// Listings run on the listing channel's worker; their result comes back
// to onGetHidListSuccessful, their end to runFollowUpListings.
void DMainWidget::onGetHidList()
{
    // A hot-plug listing got there first: an insert listing after it
    // identifies whatever it has not listed yet.
    if (!m_mainThreadHid->startHidList(MainHidInterFace::FullList))
        m_followUpInsert = true;
}

void DMainWidget::onHidConnectNum(int num)
{
    Q_UNUSED(num)
}

void DMainWidget::onInsetOneDevice()
{
    qCDebug(lcShell) << "------------------------ *** Insert one Hid *** ------------------------";
    runHotPlugListing(MainHidInterFace::InsertList);
}

void DMainWidget::onRemoveOneDevice()
{
    qCDebug(lcShell) << "------------------------ *** Remove one Hid *** ------------------------";
    runHotPlugListing(MainHidInterFace::RemoveList);
}

// A hot-plug event that arrives while a listing (or its hand-on, which
// pumps events while links open) runs is remembered and answered by one
// listing of its kind afterwards, so no device is missed.
void DMainWidget::runHotPlugListing(int mode)
{
    if (m_mainThreadHid->m_isGetHidList) {
        (mode == MainHidInterFace::InsertList ? m_followUpInsert : m_followUpRemove) = true;
        return;
    }
    m_hidChangeMode = mode;
    m_hidChangePending = true;
    m_mainThreadHid->startHidList(mode);
}

void DMainWidget::runFollowUpListings()
{
    if (!m_followUpInsert && !m_followUpRemove)
        return;
    QTimer::singleShot(0, this, [this] {
        // Another listing started meanwhile: its end comes back here.
        if (m_mainThreadHid->m_isGetHidList)
            return;
        // Removals first: a device unplugged and replugged during the
        // listing is dropped, then added again.
        if (m_followUpRemove) {
            m_followUpRemove = false;
            runHotPlugListing(MainHidInterFace::RemoveList);
        }
        if (m_followUpInsert) {
            m_followUpInsert = false;
            runHotPlugListing(MainHidInterFace::InsertList);
        }
    });
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    Q_UNUSED(hidPath)
    if (!m_mainThreadHid->m_isGetHidList)
        m_hidChangeMode = MainHidInterFace::InsertList;
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    Q_UNUSED(hidPath)
    if (!m_mainThreadHid->m_isGetHidList)
        m_hidChangeMode = MainHidInterFace::RemoveList;
}

void DMainWidget::onGetHidListSuccessful()
{
    QStringList names;
    for (const hidStructInfo &info : qAsConst(m_mainThreadHid->m_hidStructInfoList))
        names.append(recordText(info.hidName));
    DDataManager::instance()->writeLog(QString("Device listing (mode %1): %2 device(s) %3")
                                           .arg(m_hidChangePending ? m_hidChangeMode : 10)
                                           .arg(names.size())
                                           .arg(names.join(", ")));
    const bool first = devicePage()->updateHidDeviceList(m_mainThreadHid->m_hidStructInfoList);
    const int mode = m_hidChangePending ? m_hidChangeMode : MainHidInterFace::FullList;
    if (!first && m_hidChangePending) {
        if (m_hidChangeMode == MainHidInterFace::InsertList)
            devicePage()->hidInsertOrOutPut(true, "hidPath");
        else if (m_hidChangeMode == MainHidInterFace::RemoveList)
            devicePage()->hidInsertOrOutPut(false, "hidPath");
        m_hidChangePending = false;
    }
    if (DDataManager::instance()->m_versionChanged)
        QTimer::singleShot(2000, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
    scheduleListingRetry();
    emit sigDeviceListHandedOn(mode);
}

// A device that was busy or missed its identification would otherwise stay
// unlisted until another device comes: the hot-plug poller counted its path
// already. An insert listing asks it again after a pause that grows with
// each miss; the listing ends the retries (and names the device in the log).
void DMainWidget::scheduleListingRetry()
{
    const int pause = m_shuttingDown ? -1 : m_mainThreadHid->retryPauseMs();
    if (pause < 0) {
        if (m_listingRetryTimer)
            m_listingRetryTimer->stop();
        return;
    }
    if (!m_listingRetryTimer) {
        m_listingRetryTimer = new QTimer(this);
        m_listingRetryTimer->setSingleShot(true);
        connect(m_listingRetryTimer, &QTimer::timeout, this,
            [this] {
                if (!m_shuttingDown)
                    runHotPlugListing(MainHidInterFace::InsertList);
            });
    }
    m_listingRetryTimer->start(pause);
}

void DMainWidget::on24GDongleIsInvalid(QString strCurrentHidPath, QString strHidName)
{
    m_mainThreadHid->updateInvalid24G_Hid(strCurrentHidPath, strHidName);
    if (strHidName == "Dongle" && m_lcdScreen)
        m_lcdScreen->closeWindowForThis();
}

void DMainWidget::onUsbHidConnectIsInvalid()
{
    if (m_lcdScreen)
        m_lcdScreen->closeWindowForThis();
}

void DMainWidget::onQN9080Recv0x0bCmd_MainPage(int recvNum)
{
    if (m_updateFirmwareDia)
        m_updateFirmwareDia->recv0x0bCmd(recvNum);
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    firmwareUpgradeCheck(0);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
}

// No device is ever offered: there is no rule yet that tells which firmware
// image a connected model and version should get.
bool DMainWidget::firmwareUpgradeCheck(int kind)
{
    m_upgradeList.clear();
    if (!m_upgradeList.isEmpty()) {
        m_upgradeByUser = kind;
        if (kind == 1)
            onUpdateFirmwareWindowOpen();
        else
            QTimer::singleShot(1300, this, &DMainWidget::onUpdateFirmwareWindowOpen);
        return true;
    }
    return kind == 0;
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    DDataManager::instance()->writeLog(
        "----------------------------- *** Firmware Upgrade Check *** -----------------------------");
    if (!firmwareUpgradeCheck(1)) {
        if (auto *settings = qobject_cast<DSettingsDia *>(sender()))
            settings->showNoUpgradeableDevice();
    }
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    if (m_updateFirmwareDia)
        return;
    ++m_testNum;
    DDataManager::instance()->writeLog(
        QString("---------------------------------------(Upgrade Firmware)m_testNum:%1").arg(m_testNum));
    if (!m_firmwareMask)
        m_firmwareMask = createOverlay();
    m_firmwareMask->resize(size());
    if (m_upgradeByUser == 0)
        m_firmwareMask->show();
    m_updateFirmwareDia = new DUpdateFirmwareDia(this);
    m_updateFirmwareDia->setDeviceList(m_upgradeList, devicePage()->m_keyboardLinkMap);
    connect(m_updateFirmwareDia, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
            &DMainWidget::onUpdateFirmwareWindowClose);
    connect(m_updateFirmwareDia, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    m_updateFirmwareDia->move(x() + (width() - m_updateFirmwareDia->width()) / 2,
                              y() + (height() - m_updateFirmwareDia->height()) / 2);
    m_updateFirmwareDia->setWindowModality(Qt::WindowModal);
    m_updateFirmwareDia->exec();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (m_firmwareMask)
        m_firmwareMask->hide();
    if (m_updateFirmwareDia) {
        m_updateFirmwareDia->close();
        m_updateFirmwareDia->deleteLater();
        m_updateFirmwareDia = nullptr;
    }
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    DDataManager::instance()->writeLog(QString("----------------------------------------- strHidPath:%1  strSN:%2  "
                                               "strHidName:%3")
                                           .arg(strHidPath, strSN, strHidName));
    if (strHidName == "BX455")
        m_firmwareFileName = QString("%1.bin").arg(devicePage()->m_keyboardMode == 0 ? strHidName : "Dongle");
    else
        m_firmwareFileName = QString("%1.hex").arg(strHidName);
    devicePage()->setHidUpgradeInfo(true, strHidPath, strSN);
}

// The dimming layer a dialog of the window runs over.
QWidget *DMainWidget::createOverlay()
{
    auto *overlay = new QWidget(this);
    overlay->setWindowFlags(Qt::FramelessWindowHint);
    overlay->setObjectName("widget");
    overlay->setAttribute(Qt::WA_StyledBackground);
    overlay->setStyleSheet("#widget {background-color:rgba(10, 10, 10, 100); border-radius:12px;}");
    return overlay;
}

// One overlay serves the settings and LCD dialogs; it covers the window
// while a dialog runs and is hidden when the dialog reports that it closes.
void DMainWidget::showOverlay()
{
    if (!m_maskWidget)
        m_maskWidget = createOverlay();
    m_maskWidget->resize(size());
    m_maskWidget->raise();
    m_maskWidget->show();
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    stopRecording();
    showOverlay();
    // The dialog deletes itself when it closes.
    QPointer<DSettingsDia> dialog = new DSettingsDia(this);
    dialog->setFirmwareInfoMap(m_mainThreadHid->m_firmwareInfoMap);
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    dialog->move(pos() + QPoint((width() - dialog->width()) / 2, (height() - dialog->height()) / 2));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    // Escape or the window manager's close button end the dialog without its
    // close signal: the overlay must not stay over the window either way.
    onSettingsWindowClose();
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_maskWidget)
        m_maskWidget->hide();
}

void DMainWidget::onUpdateApp()
{
}

void DMainWidget::onOpenLedScreen()
{
    showOverlay();
    m_lcdScreen = new DLcdScreenAbout(this);
    connect(m_lcdScreen, &DLcdScreenAbout::sigSettingsWindowClose, this, &DMainWidget::onLcdScreenWindowClose);
    connect(m_lcdScreen, &DLcdScreenAbout::sigInitUiIsOver_LCD, this, &DMainWidget::onInitUiIsOver_LCD);
    m_lcdScreen->move(pos() + QPoint((width() - m_lcdScreen->width()) / 2, (height() - m_lcdScreen->height()) / 2));
    m_lcdScreen->setWindowModality(Qt::WindowModal);
    m_lcdScreen->setHidInterFace(devicePage()->m_mainHidInterFace);
    m_lcdScreen->m_is24GMode = devicePage()->m_keyboardMode == 1 ? 1 : 0;
    QPointer<DLcdScreenAbout> dialog = m_lcdScreen;
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
    m_lcdScreen = nullptr;
    if (m_maskWidget)
        m_maskWidget->hide();
}

void DMainWidget::onInitUiIsOver_LCD()
{
    devicePage()->inquireLcdConfig();
}

void DMainWidget::onRecvedLcdScreenBack_Response02(int cmd, int backStatus)
{
    if (m_lcdScreen)
        m_lcdScreen->dealLcdScreenBackResponse(cmd, backStatus);
}

void DMainWidget::onLcdScreenWindowClose()
{
    devicePage()->restoreMainPageSelect();
    if (m_maskWidget)
        m_maskWidget->hide();
    m_lcdScreen = nullptr;
}
