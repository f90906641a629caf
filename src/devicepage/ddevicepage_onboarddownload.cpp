// The device page's download of the current on-board configuration into the keyboard.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "keys/softkeyboardbutcustom.h"
#include "onboard/donboardpage.h"
#include "onboard/onboarddownloader.h"
#include "store/xmlinterface.h"
#include "widgets/cbnotice.h"

#include <QDebug>
#include <QFileInfo>

#include <cstring>

// The download reads the layer files once, at the click, and then only sends what it built: the
// configuration, layer, device shown or the files may change meanwhile without changing what the keyboard
// gets. Only the downloading keyboard's replies count.
void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
    // A click during a running download is ignored, so only one transfer at a time uses the shared
    // packet buffer and acknowledgement flags.
    if (m_isOnboardDownloading)
        return;
    // Without an open HID channel, a keyboard link and the store, nothing is read and no flag
    // changes.
    if (!m_mainHidInterFace || !m_mainHidInterFace->m_isOpen || !m_currentKeyboardLink || !m_xmlInterface) {
        showPageNotice(tr("Please open hid first!"));
        return;
    }
    const onboardDownload::source from = onboardDownloadSource();
    // A layer file the store cannot read gives a layer of empty keys: sent,
    // it would leave the keyboard without a working key.
    for (const QByteArray &path : from.layerPaths) {
        if (m_xmlInterface->isReadable(path.constData()))
            continue;
        // The notice names only the file; the log keeps the full path.
        const QString file = QFileInfo(QFile::decodeName(path)).fileName();
        qWarning() << "on-board download refused: the layer file" << path << "cannot be read";
        showPageNotice(tr("Layer file %1 cannot be read; nothing was downloaded").arg(file));
        return;
    }
    // The plan is built from the snapshot alone: its faults are values it sends as zeros and only
    // log, while a refusal stops the download before any flag is set.
    const onboardDownload::plan plan = onboardDownload::buildPlan(from, *m_xmlInterface);
    for (const QString &fault : plan.faults)
        qWarning() << "on-board download: sent as zeros:" << fault;
    if (plan.refusal == onboardDownload::plan::TooManyMacroKeys) {
        qWarning() << "on-board download refused:" << plan.macroKeys << "macro keys for" << plan.slotCount << "slots";
        showPageNotice(tr("Too many macro keys, at most %1").arg(plan.slotCount));
        return;
    }
    if (plan.refusal == onboardDownload::plan::MacroTooLong) {
        // The index starts at -1 so a macro the macro file cannot supply is noticed: if the lookup
        // leaves it at -1, the notice shows the raw macro key instead of a name.
        macroInfo macro {};
        macro.index = -1;
        m_xmlInterface->getMacroInfo(m_macroXmlPath.constData(), plan.refusedMacro.constData(), macro);
        const QString name = macro.index == -1 ? QString::fromUtf8(plan.refusedMacro) : QString::fromUtf8(macro.name);
        qWarning() << "on-board download refused: macro" << name << "has more than"
                   << onboardDownload::kMaxMacroEvents << "events";
        showPageNotice(tr("Macro %1 is too long for the keyboard").arg(name));
        return;
    }

    // The channel and link are held for the whole transfer, so sends and accepted replies stay
    // with the keyboard it began on even if the page shows another device; both are cleared when
    // it finishes.
    m_onboardDownloadChannel = m_mainHidInterFace;
    m_onboardDownloadLink = m_currentKeyboardLink;
    m_isOnboardDownloading = true;
    m_isOnboardDownloadOk = true;
    // This is the last macro key's position: 3 macro keys give 2, none gives -1.
    m_onboardMacroIndex = plan.macroKeys - 1;
    setOnboardDownloadControlsEnabled(false);
    ui->label_Loading->show();
    ui->label_LogMsg->show();
    // The downloader is made once and reused, so its signals are connected only at creation and
    // each handler runs once per event across downloads.
    if (!m_onboardDownloader) {
        m_onboardDownloader = new onboardDownloader(this);
        connect(m_onboardDownloader, &onboardDownloader::attemptStarted, this, [this] {
            // Each attempt starts from a clean state: acknowledged, status -1 and a zeroed packet
            // buffer, so nothing from an earlier attempt is read as this one's.
            m_isOnboard0x19Acked = true;
            m_onboardDownloadStatus = -1;
            std::memset(m_onboardPacketBuffer, 0, sizeof m_onboardPacketBuffer);
            showDownloadProgress(QStringLiteral("Write Start"));
        });
        connect(m_onboardDownloader, &onboardDownloader::progress, this,
            [this](int percent) { showDownloadProgress(QStringLiteral("Write %1%").arg(percent)); });
        connect(m_onboardDownloader, &onboardDownloader::macroDataFailed, this,
            [this] { showDownloadProgress(QStringLiteral("Onboard Download [Failed]")); });
        connect(m_onboardDownloader, &onboardDownloader::finished, this, &DDevicePage::onOnboardDownloadFinished);
    }
    // A keyboard unplugged mid-transfer ends the download at once.
    m_onboardDownloadGone = connect(m_currentKeyboardLink, &QObject::destroyed, m_onboardDownloader,
        &onboardDownloader::abort);
    m_onboardDownloader->start(
        plan, from.deviceKind == 3, [this](const QByteArray &report) { return sendOnboardReport(report); });
}

onboardDownload::source DDevicePage::onboardDownloadSource() const
{
    onboardDownload::source from;
    from.deviceKind = m_hidDeviceType;
    from.configIndex = QByteArray::number(m_onboardConfigIndex);
    // The device kind sets how many layer paths are taken; a missing key button still adds a 0
    // code, so every key code keeps its button's position.
    for (int layer = 0; layer < onboardDownload::layerCount(m_hidDeviceType); ++layer)
        from.layerPaths.append(onboardLayerPath(layer));
    if (m_onboardPage) {
        for (const SoftKeyboardButCustom *key : qAsConst(m_onboardPage->m_keyButtonList))
            from.keyCodes.append(key ? key->m_keyDec : 0);
    }
    return from;
}

int DDevicePage::sendOnboardReport(const QByteArray &report)
{
    // Once the download has finished, or its keyboard link is gone, a send returns -1 without
    // touching the device.
    MainHidInterFace *channel = m_onboardDownloadChannel.data();
    if (!channel || !m_onboardDownloadLink)
        return -1;
    // A report shorter than kReportSize is padded with zeros, and a longer one is cut to that
    // size.
    unsigned char bytes[onboardDownload::kReportSize] = {};
    std::memcpy(bytes, report.constData(), qMin(static_cast<int>(sizeof bytes), static_cast<int>(report.size())));
    // Byte 1 carries the command; a macro-data packet is copied into the page's buffer and marked
    // unacknowledged until the keyboard's 0x19 reply arrives.
    if (report.at(1) == onboardDownload::kCmdMacroData) {
        std::memcpy(m_onboardPacketBuffer, bytes, sizeof m_onboardPacketBuffer);
        m_isOnboard0x19Acked = false;
    }
    return channel->sendCmd(bytes, onboardDownload::kReportSize);
}

// The progress line is the same in every language; it is kept apart so that
// a language change, which puts the form's placeholder back, shows it again.
void DDevicePage::showDownloadProgress(const QString &text)
{
    m_downloadProgressText = text;
    ui->label_LogMsg->setText(text);
}

void DDevicePage::onOnboardDownloadFinished(bool ok)
{
    // Dropping the unplug watch keeps a later destruction of this link from aborting a future
    // download.
    disconnect(m_onboardDownloadGone);
    m_isOnboardDownloading = false;
    m_isOnboardDownloadOk = ok;
    // With both cleared, sendOnboardReport refuses and isOnboardDownloadReply rejects every late
    // reply.
    m_onboardDownloadChannel.clear();
    m_onboardDownloadLink.clear();
    ui->label_Loading->hide();
    setOnboardDownloadControlsEnabled(true);
    if (ok) {
        // On failure the progress line keeps its last text, such as the macro failure message.
        showDownloadProgress(QStringLiteral("Write Over"));
        showPageNotice(tr("Download config successful"));
    } else {
        showPageNotice(tr("Download config failed, Please try again"));
    }
}

// Everything that would change what is being downloaded, or whom to, waits for its end.
void DDevicePage::setOnboardDownloadControlsEnabled(bool enabled)
{
    // The download button itself is among these, so it cannot start a second transfer while one
    // runs.
    for (QWidget *control : { static_cast<QWidget *>(ui->pushButton_AppMode), static_cast<QWidget *>(ui->pushButton_OnboardMode),
             static_cast<QWidget *>(ui->pushButton_Default), static_cast<QWidget *>(ui->pushButton_FN1),
             static_cast<QWidget *>(ui->pushButton_FN), static_cast<QWidget *>(ui->comboBox_OnboardProfile),
             static_cast<QWidget *>(ui->pushButton_OnboardMoreOperate),
             static_cast<QWidget *>(ui->pushButton_OnboardConfigMoreOperate),
             static_cast<QWidget *>(ui->pushButton_Fn1Key), static_cast<QWidget *>(ui->toolButton_RestoreFactorySettings),
             static_cast<QWidget *>(ui->toolButton_OnboardDownload) })
        control->setEnabled(enabled);
    if (m_onboardPage)
        m_onboardPage->setEnabled(enabled);
}

bool DDevicePage::isOnboardDownloadReply() const
{
    // Only a signal sent by the downloading keyboard's link, while a download runs, counts; this
    // relies on sender(), so it holds only when called as a slot.
    return m_isOnboardDownloading && m_onboardDownloadLink && sender() == m_onboardDownloadLink.data();
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    if (!isOnboardDownloadReply())
        return;
    // The flag is set first, then the downloader is told it may go on after the acknowledged macro
    // packet.
    m_isOnboard0x19Acked = true;
    m_onboardDownloader->onMacroDataAcked();
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    // A 0x18 reply only sets the flag; the downloader is not told of it.
    if (isOnboardDownloadReply())
        m_isOnboard0x18Acked = true;
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    if (!isOnboardDownloadReply())
        return;
    // The status is kept for the page and passed on; each new attempt resets it to -1.
    m_onboardDownloadStatus = statusNun;
    m_onboardDownloader->onStatus(statusNun);
}
