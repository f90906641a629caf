// The device firmware upgrade window: one row per upgradeable device.
#include "dupdatefirmwaredia.h"
#include "ui_dupdatefirmwaredia.h"

#include "app/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidlog.h"
#include "store/recordtext.h"
#include "updatefirmwareinfoitem.h"
#include "widgets/cbnotice.h"
#include "widgets/rowlistlayout.h"
#include "widgets/seethrough.h"
#include "widgets/themecolorparse.h"

#include <QCloseEvent>
#include <QTimer>

#include <cmath>

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    // Named as its heading says, not by the form's class name.
    setWindowTitle(ui->label_Title->text());
    // With no system frame, the close button below and Escape are the only ways to close.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(730, 460);
    seeThrough::apply(this, themecolor::opaque(DDataManager::instance()->m_themeColor.MainWidgetBorderColor));

    // The notice shows the upgrade result at the window's centre; see showResult.
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);
    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_Tip->setForeground(QColor(255, 200, 0, 255));
    ui->widget_Tip->setText(tr("If the firmware is being upgraded, do not unplug the device!"));
    applyTheme();

    // The single-shot timer is restarted by each start, status report and progress report. If it
    // fires, the upgrade is failed, which does nothing once a result is in.
    m_resultTimer = new QTimer(this);
    m_resultTimer->setSingleShot(true);
    m_resultTimer->setInterval(kResultTimeoutMs);
    connect(m_resultTimer, &QTimer::timeout, this, [this] {
        qCWarning(lcHid) << "Firmware upgrade: no progress or result in time, given up";
        upgradeFirmwareFailed();
    });
    // upgradeFirmwareSuc, upgradeFirmwareFailed and upgradeProgress only emit; these slots stop
    // the timer and update the current row.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::applyTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    QFont noticeFont = m_notice->font();
    noticeFont.setFamily(theme.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setFont(noticeFont);
    // The notice background is the theme's background at alpha 200 of 255.
    m_notice->setBackgroundColor(themecolor::withAlpha(theme.AllBgColor, 200));
    m_notice->setTextColor(themecolor::withAlpha(theme.TextCheckedColor, 255));

    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color:rgb(%1); border:1px solid rgb(%2); border-radius:12px;}")
            .arg(theme.UpgradeBgColor, theme.MainWidgetBorderColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:rgb(%1); border:none; border-bottom:2px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}")
            .arg(theme.UpgradeBgColor, theme.UpgradeBorderColor));
    ui->label_Title->setStyleSheet(QStringLiteral("QLabel{color:rgb(%1); font-weight:bold; font-size:13pt;"
                                                  " font-family:\"%2\";}")
                                       .arg(theme.TextCheckedColor, theme.TextFont));
    ui->frame_UpdateFirmware->setStyleSheet(QStringLiteral("QFrame#frame_UpdateFirmware{border:none;}"));
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border:none;}"));
    ui->widget_4->setStyleSheet(themecolor::thinScrollBarSheet(theme.HomeScrollBarBgColor));
    // The scroll area and its contents are left clear so frame_Bg's colour shows behind the rows.
    const QString clear = themecolor::clearBackground();
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background:%1;}").arg(clear));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background:%1;}").arg(clear));
}

void DUpdateFirmwareDia::setDeviceList(QList<hidFirmwareInfo> list, QMap<QString, DDeviceKeyboardLink *> links)
{
    // Rebuilding drops the current row, so later status and progress reports are ignored until a
    // row starts an upgrade again.
    m_itemLayout = ui->verticalLayout_17;
    rowListLayout::clearRows(m_itemLayout);
    m_itemList.clear();
    m_currentItem = nullptr;
    for (const hidFirmwareInfo &info : list) {
        auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        // Links are keyed by the recordText of the path; a missing key gives a null link.
        row->setInfo(links.value(recordText(info.hidPath)), info);
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
        // A row that cannot go on fails the upgrade only if it is the current row and an upgrade
        // runs; other rows' signals are ignored.
        connect(row, &UpdateFirmwareInfoItem::sigUpgradeCannotGoOn, this, [this, row] {
            if (row == m_currentItem && !m_canClose)
                upgradeFirmwareFailed();
        });
        rowListLayout::appendRow(m_itemLayout, row);
        m_itemList.append(row);
    }
}

void DUpdateFirmwareDia::recv0x0bCmd(int status)
{
    // Status reports count only while an upgrade runs on a current row; each one restarts the
    // timeout.
    if (!m_currentItem || m_canClose)
        return;
    m_resultTimer->start();
    m_currentItem->recv0x0bCmd(status);
}

void DUpdateFirmwareDia::upgradeProgress(int total, int done)
{
    // A total of zero or less, a negative count or a finished upgrade is ignored; only the missing
    // total is logged.
    if (total <= 0 || done < 0 || m_canClose) {
        if (total <= 0)
            qCWarning(lcHid) << "Firmware upgrade progress without a total ignored";
        return;
    }
    m_resultTimer->start();
    // The percentage is truncated and capped: 37 of 120 gives 30, and a count past the total gives
    // 100. Only a rise is emitted, so a repeated or falling count leaves the bar. Starting from -1
    // lets 0 through first.
    const int percentage = qMin(100, static_cast<int>(std::trunc(float(done) / float(total) * 100.0f)));
    if (percentage > m_lastProgress) {
        m_lastProgress = percentage;
        emit sigUpgradeProgress(percentage);
    }
}

void DUpdateFirmwareDia::upgradeFirmwareSuc()
{
    // The first result wins: m_canClose is set once it is emitted, and any later success, failure
    // or timeout returns here.
    if (m_canClose)
        return; // no upgrade runs: a late report
    emit sigUpgradeFirmwareSuc();
    m_canClose = true;
}

void DUpdateFirmwareDia::upgradeFirmwareFailed()
{
    if (m_canClose)
        return;
    emit sigUpgradeFirmwareFailed();
    m_canClose = true;
}

void DUpdateFirmwareDia::setResultTimeoutMs(int milliseconds)
{
    m_resultTimer->setInterval(milliseconds);
}

// A new upgrade forbids closing and resets the progress high-water mark before the device is asked
// to start.
void DUpdateFirmwareDia::onStartUpgradeing()
{
    m_canClose = false;
    m_lastProgress = -1;
    m_resultTimer->start();
    // Only a row's signal sets the current row and asks for the upgrade. Every other row is then
    // disabled, so a second device cannot start alongside.
    if (auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender())) {
        m_upgradeHid = row->channel();
        m_currentItem = row;
        emit sigStartHidUpgrade(row->hidPath(), row->serial(), row->hidName());
    }
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList))
        row->setUpgradeEnabled(row == m_currentItem);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    // The timer is stopped first, so it cannot turn a success into a failure afterwards.
    m_resultTimer->stop();
    if (m_currentItem)
        m_currentItem->setComplete();
    // Every row is enabled again, so the same or another device can be upgraded next.
    setAllRowsEnabled();
    showResult(tr("Upgrade successful"));
}

// Unlike a plain report of the failure, every row comes back: the failed one
// may be pressed again, the others may be tried instead.
void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    m_resultTimer->stop();
    if (m_currentItem)
        m_currentItem->setUpgradeFailed();
    setAllRowsEnabled();
    showResult(tr("Upgrade failed"));
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    // Progress reaches only the row being upgraded.
    if (m_currentItem)
        m_currentItem->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::setAllRowsEnabled()
{
    for (UpdateFirmwareInfoItem *row : qAsConst(m_itemList))
        row->setUpgradeEnabled(true);
}

void DUpdateFirmwareDia::showResult(const QString &text)
{
    // The notice is centred on the window.
    m_notice->showNoticeAt(text, QPoint((width() - 1) / 2, (height() - 1) / 2));
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // The button does nothing while an upgrade runs; close() goes through closeEvent.
    if (m_canClose)
        close();
}

// The window closes only between upgrades: neither Escape nor the window
// system may take it away while a device is in its firmware-upgrade mode.
void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open while an upgrade runs.
    if (!m_canClose) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Every way of closing ends here (the close button through closeEvent); the
// opener hears of it once.
void DUpdateFirmwareDia::reject()
{
    // Escape reaches reject directly, so reject is guarded as well. The flag below lets the opener
    // hear of the close only once, even if reject is reached twice.
    if (!m_canClose)
        return;
    if (!m_closeReported) {
        m_closeReported = true;
        emit sigUpdateFirmwareWindowClose();
    }
    QDialog::reject();
}
