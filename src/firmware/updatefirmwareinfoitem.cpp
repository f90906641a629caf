// One device's row in the device firmware upgrade window.
#include "updatefirmwareinfoitem.h"
#include "ui_updatefirmwareinfoitem.h"

#include "app/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidcommands.h"
#include "hid/hidlog.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "store/recordtext.h"
#include "widgets/plaintooltip.h"
#include "widgets/themestyles.h"

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    // Rows keep their height however few there are; a long name is cut
    // (the whole name in its tool tip) instead of pushing into the columns.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The captions in the program's bold 12 pt font leave the name less
    // room than the form's 165 pixels in the window's fixed width.
    ui->label_HidLikeName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->label_HidLikeName->setMinimumWidth(100);
    ui->horizontalLayout_2->setContentsMargins(4, 0, 4, 0);
    ui->horizontalLayout_2->setSpacing(8);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setTextVisible(false);
    ui->progressBar->setRange(0, 100);
    setProgress(0);
    applyTheme();
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::applyTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border:none; border-bottom:2px solid rgb(%1);}"
                       "QFrame{border:none;}"
                       "QLabel{color:rgb(%2);}")
            .arg(theme.UpgradeItemBorderColor, theme.TextCheckedColor));
    // The labels' font as a font, not a sheet, so the columns are sized for it.
    QFont labelFont(theme.TextFont);
    labelFont.setPointSize(12);
    labelFont.setBold(true);
    for (QLabel *label : ui->frame_Bg->findChildren<QLabel *>())
        label->setFont(labelFont);
    // The centre column's 300 pixels are a least width: its captions in this
    // font may need more, and must not be squeezed under the name.
    ui->frame_Center->setMinimumWidth(qMax(300, ui->horizontalLayout_7->minimumSize().width()));
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{border:none; background:rgb(%1); border-radius:6px;}"
                       "QProgressBar::chunk{background:rgb(%2); border-radius:6px;}")
            .arg(theme.UpgradeProgressBarTopColor, theme.UpgradeProgressBarBottomColor));
    // A locked row must look locked while another device upgrades.
    ui->pushButton_Update->setStyleSheet(
        themeStyles::panelButtons(theme)
        + QStringLiteral("QPushButton{font-weight:bold;} QPushButton:disabled{color:rgba(%1, 90);}")
              .arg(theme.TextDefaultColor.section(QLatin1Char(','), 0, 2)));
}

void UpdateFirmwareInfoItem::setInfo(DDeviceKeyboardLink *link, hidFirmwareInfo info)
{
    m_link = link;
    if (link)
        connect(link, &QObject::destroyed, this, &UpdateFirmwareInfoItem::onLinkGone, Qt::UniqueConnection);
    m_strHidPath = recordText(info.hidPath);
    m_strSn = link ? link->m_strCurrentSN : QString();
    m_strHidName = recordText(info.hidName);
    m_strNewVersion = recordText(info.reserved);

    const DDataManager *data = DDataManager::instance();
    const QString product = data->m_hidProductNameMap.value(m_strHidName);
    const QString likeName = data->m_hidLikeNameMap.value(m_strHidName);
    ui->label_HidLikeName->setText(product.isEmpty() ? likeName : product + ' ' + likeName);
    ui->label_HidLikeName->setToolTip(plainToolTip(ui->label_HidLikeName->text()));
    ui->label_OldVer->setText(recordText(info.version));
    ui->label_NewVer->setText(m_strNewVersion);
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_isUpgrading)
        return;
    m_isUpgrading = true;
    if (m_link)
        m_strSn = m_link->m_strCurrentSN;
    emit sigStartUpgradeing();
    if (!sendStep(0x00))
        emit sigUpgradeCannotGoOn();
}

void UpdateFirmwareInfoItem::recv0x0bCmd(int status)
{
    if (status == 3 && m_isUpgrading && !sendStep(0x01))
        emit sigUpgradeCannotGoOn();
}

// 0 switches the device into its firmware-upgrade mode, 1 is the second
// step it asks for with status 3.
bool UpdateFirmwareInfoItem::sendStep(unsigned char step)
{
    MainHidInterFace *hid = channel();
    hidReport report {};
    report[0] = kReportIdDefault;
    report[1] = kCmdFirmwareMode;
    report[2] = step;
    const bool sent = hid && hid->sendCmd(report.data(), kHidReportSize) >= 0;
    if (sent)
        qCDebug(lcHid) << "USB serial port [Into firmware] Successful ...";
    else
        qCWarning(lcHid) << "USB serial port [Into firmware] Failed ..." << m_strHidPath;
    return sent;
}

void UpdateFirmwareInfoItem::onLinkGone()
{
    if (m_isUpgrading)
        emit sigUpgradeCannotGoOn();
}

MainHidInterFace *UpdateFirmwareInfoItem::channel() const
{
    return m_link ? m_link->m_hidInterFace : nullptr;
}

void UpdateFirmwareInfoItem::setUpgradeEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

bool UpdateFirmwareInfoItem::isUpgradeEnabled() const
{
    return ui->pushButton_Update->isEnabled();
}

void UpdateFirmwareInfoItem::setProgress(int percentage)
{
    ui->progressBar->setValue(percentage);
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(tr("%1%").arg(percentage));
}

int UpdateFirmwareInfoItem::progress() const
{
    return ui->progressBar->value();
}

QString UpdateFirmwareInfoItem::progressText() const
{
    return ui->label_ProgressNum->text();
}

void UpdateFirmwareInfoItem::setComplete()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_isUpgrading = false;
}

bool UpdateFirmwareInfoItem::isComplete() const
{
    return ui->stackedWidget->currentWidget() == ui->page_2;
}

void UpdateFirmwareInfoItem::setUpgradeFailed()
{
    m_isUpgrading = false;
}

QString UpdateFirmwareInfoItem::likeName() const
{
    return ui->label_HidLikeName->text();
}

QString UpdateFirmwareInfoItem::oldVersion() const
{
    return ui->label_OldVer->text();
}
