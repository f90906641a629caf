// The LCD screen dialog: construction, the start-up exchange, the settings
// sent with 0x20, the keyboard's LCD replies and closing.
#include "dlcdscreenabout.h"

#include "app/ddatamanager.h"
#include "hid/hidcommands.h"
#include "hid/mainhidinterface.h"
#include "lcd/lcdimagefiles.h"
#include "lcd/lcdpackets.h"
#include "lcd/widgetimageoperate.h"
#include "lighting/basiccolorarea.h"
#include "lighting/slidertoolarea.h"
#include "widgets/cbnotice.h"
#include "widgets/seethrough.h"
#include "widgets/userprompt.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// With info as the default level, the qCDebug lines below print only when a logging rule enables
// debug for this category.
Q_LOGGING_CATEGORY(lcLcd, "zevrin.lcd", QtInfoMsg)

constexpr int kProductWaitMs = 800;
// A screen whose shape the crop editor and previews cannot show is refused.
constexpr float kMinScreenRatio = 0.25f;
// A 160 x 96 screen (ratio about 1.67) passes these bounds; 640 x 80 (ratio 8) is refused by
// applyLcdConfig.
constexpr float kMaxScreenRatio = 4.0f;

// Item numbers for the first argument of lcdSettingPacket; for Colour the value carries red, and
// green and blue go as the extra arguments.
enum LcdItem { Brightness = 0, Colour = 1, Speed = 2 };

QString colourStyle(int red, int green, int blue)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3); border-radius: 4px;").arg(red).arg(green).arg(blue);
}
} // namespace

DLcdScreenAbout::BusyScope::BusyScope(DLcdScreenAbout *dialog)
    : m_dialog(dialog)
{
    ++dialog->m_busy;
}

// The QPointer turns the destructor into a no-op when the dialog was destroyed while a nested
// event loop ran inside the operation.
DLcdScreenAbout::BusyScope::~BusyScope()
{
    if (!m_dialog)
        return;
    // The close runs from the event loop, once the slot that ran the
    // operation has returned to it.
    if (--m_dialog->m_busy == 0 && m_dialog->m_closePending)
        QMetaObject::invokeMethod(m_dialog, &DLcdScreenAbout::finishClose, Qt::QueuedConnection);
}

// createSliders runs before initUiState, which sets the sliders' values, and the crop editor is
// created at the default 160 x 96 shape until the keyboard's 0x21 reply gives the real one. The
// 200 ms single shot starts the start-up exchange from the event loop, so a setHidInterFace call
// made right after construction comes first; without a channel, onUiInitOver only logs a failure.
DLcdScreenAbout::DLcdScreenAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new DLcdScreenAboutForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(850, 480);
    setAttribute(Qt::WA_DeleteOnClose);
    seeThrough::apply(this, QColor(20, 20, 20));

    m_imageType = 0;
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);
    ui->frame_Right->setFixedWidth(420);
    m_desktopDir = userPrompt::desktopFolder();
    m_gifTempDir = DDataManager::instance()->m_userGifTempDir;

    createSliders();
    ui->widget_BasicColor->setAreaType(1);
    connect(ui->widget_BasicColor, &BasicColorArea::colorItemSelcSignal, this, &DLcdScreenAbout::onColorItemSelcSignal);
    ui->widget_BasicColor->setAddColorVisible(0);
    // 0 to 255 only: the keyboard would take the low 8 bits of more.
    const QRegularExpression byte(QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9]?[0-9])?"));
    // Each validator is parented to its own field and goes away with it; the pattern's trailing ?
    // also accepts an empty field.
    for (QLineEdit *edit : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B })
        edit->setValidator(new QRegularExpressionValidator(byte, edit));

    m_maskWidget = new QWidget(this);
    m_maskWidget->setWindowFlags(Qt::FramelessWindowHint);
    m_maskWidget->setObjectName(QStringLiteral("widget"));
    m_maskWidget->setAttribute(Qt::WA_StyledBackground);
    m_maskWidget->setStyleSheet(
        QStringLiteral("#widget {background-color:rgba(10, 10, 10, 35); border-radius:12px;}"));
    // The dialog's size is fixed, so the mask set to rect() here covers it for good; it is shown
    // only while the firmware transfer runs (see the transferRunning connection below).
    m_maskWidget->setGeometry(rect());
    m_maskWidget->hide();
    initUiState();

    m_targetGroup = new QButtonGroup(this);
    m_targetGroup->addButton(ui->radioButton_Picture, 0);
    m_targetGroup->addButton(ui->radioButton_Background, 1);
    m_targetGroup->addButton(ui->radioButton_Gif, 2);
    m_targetGroup->addButton(ui->radioButton_BootLogo, 3);
    ui->radioButton_Picture->setChecked(true);
    // The ids given above become m_downImageSel: 0 picture, 1 background, 2 GIF, 3 boot logo.
    connect(m_targetGroup, &QButtonGroup::idClicked, this, &DLcdScreenAbout::onCurIndexChangedDownImageSel);
    showTargets(true);

    ui->frame_DealImageView->setFixedWidth(186);
    ui->stackedWidget->setCurrentWidget(ui->page_Picture);
    // At the default ratio the view is about 250 x 150; applyScreenShape redoes this when the
    // keyboard reports its screen.
    ui->frame_ImageView->setFixedSize(static_cast<int>(m_lcdRatio * 150), 150);
    m_imageOperate = new WidgetImageOperate(ui->frame_ImageView);
    m_imageOperate->setCropRatio(m_lcdRatio);
    ui->frame_ImageView->layout()->addWidget(m_imageOperate);
    connect(m_imageOperate, &WidgetImageOperate::sigBackDealAfterImage, this, &DLcdScreenAbout::onBackDealAfterImage);
    connect(m_imageOperate, &WidgetImageOperate::sigBackDealAfterImageGif, this,
        &DLcdScreenAbout::onBackDealAfterImageGif);
    QMetaObject::connectSlotsByName(this);
    connect(&m_firmwareUpgrade, &LcdFirmwareUpgrade::progressChanged, this, [this](int percentage) {
        ui->progressBar_LcdUpgrade->setValue(percentage);
        ui->label_LcdUpgradeProgressNum->setText(tr("%1%").arg(percentage));
    });
    connect(&m_firmwareUpgrade, &LcdFirmwareUpgrade::transferRunning, m_maskWidget, &QWidget::setVisible);
    // The upgrade asks for a fresh settings query through the same signal the start-up uses, so
    // the opener's handling of that signal serves both.
    connect(&m_firmwareUpgrade, &LcdFirmwareUpgrade::settingsQueryRequested, this,
        &DLcdScreenAbout::sigInitUiIsOver_LCD);

    // Removes frame files left in the GIF folder before any GIF is split here.
    clearGifTempDir();
    QTimer::singleShot(200, this, &DLcdScreenAbout::onUiInitOver);
}

DLcdScreenAbout::~DLcdScreenAbout()
{
    // The picture worker and the sender are stopped while ui is still alive, since both may report
    // back to the form.
    cancelLoad();
    m_sender.stop();
    delete ui;
}

void DLcdScreenAbout::createSliders()
{
    // The dialog's own dark colours, with the theme's accent as its buttons and progress have.
    const QString accent = DDataManager::instance()->m_themeColor.AllThemeColor;
    // Each slider is built with a maximum of 4 and a value of 3; initUiState then shows 2, and the
    // keyboard's 0x21 reply sets the real maxima and values.
    const auto make = [&accent](QFrame *frame) {
        auto *slider = new SliderToolArea(frame);
        slider->setSliderStyle(
            175, 175, 175, accent, QStringLiteral("60,60,60"), QStringLiteral("Microsoft YaHei"));
        slider->setFixedSize(165, 55);
        slider->setMaxNum(4);
        slider->setValue(3);
        frame->layout()->addWidget(slider);
        return slider;
    };
    m_speedSlider = make(ui->frame_SliderGifSpeed);
    connect(m_speedSlider, &SliderToolArea::sigValueChanged, this, &DLcdScreenAbout::onSpeedSliderValueChanged);
    m_brightnessSlider = make(ui->frame_SliderLcdBrightness);
    connect(m_brightnessSlider, &SliderToolArea::sigValueChanged, this,
        &DLcdScreenAbout::onBrightnessSliderValueChanged);
    setSliderTexts();
}

// The light panel's sliders say the same, in the same context.
void DLcdScreenAbout::setSliderTexts()
{
    m_speedSlider->setShowText(QCoreApplication::translate("QWidget", "Speed"),
        QCoreApplication::translate("QWidget", "Slow"), QCoreApplication::translate("QWidget", "Fast"));
    m_brightnessSlider->setShowText(QCoreApplication::translate("QWidget", "Brightness"),
        QCoreApplication::translate("QWidget", "Dark"), QCoreApplication::translate("QWidget", "Bright"));
}

// Shown values only: nothing goes to the keyboard while they are written.
void DLcdScreenAbout::initUiState()
{
    ui->radioButton_Picture->setChecked(true);
    // Setting the sliders and fields fires their change signals; the flag makes those slots send
    // nothing. The progress widgets come after it because they send nothing anyway.
    m_isUpdatingUi = true;
    m_speedSlider->setValue(2);
    m_brightnessSlider->setValue(2);
    paintColorSample(255, 49, 53);
    ui->lineEdit_R->setText(QStringLiteral("255"));
    ui->lineEdit_G->setText(QStringLiteral("49"));
    ui->lineEdit_B->setText(QStringLiteral("53"));
    m_isUpdatingUi = false;
    ui->progressBar->setValue(0);
    ui->progressBar_LcdUpgrade->setValue(0);
    ui->label_ProgressNum->setText(tr("%1%").arg(0));
    ui->label_LcdUpgradeProgressNum->setText(tr("%1%").arg(0));
    m_progressMax = -1;
}

void DLcdScreenAbout::setHidInterFace(MainHidInterFace *channel)
{
    m_hidInterFace = channel;
    // A null channel clears the name; m_hidInterFace is a QPointer, so a channel destroyed later
    // also reads as null and sendSetting refuses.
    m_hidName = channel ? channel->hidName() : QString();
    m_sender.setChannel(channel);
    m_firmwareUpgrade.setChannel(channel);
    m_firmwareUpgrade.setModel(m_hidName);
}

void DLcdScreenAbout::clearGifTempDir()
{
    clearFolderFiles(m_gifTempDir, LcdFolderFiles::GifFrames, DDataManager::instance()->m_appDataDir);
}

void DLcdScreenAbout::showToast(const QString &text)
{
    m_notice->showNoticeAt(text, QPoint(width() / 2, height() / 2));
}

// The start-up exchange: the settings query goes out through the opener,
// the product inquiry from here; status 2 asks for an LCD firmware upgrade.
void DLcdScreenAbout::onUiInitOver()
{
    // Refuses to start again while a close is pending or done, or while an earlier call still
    // waits in its nested loop for the product reply.
    if (m_closePending || m_closed || m_productWait)
        return;
    emit sigInitUiIsOver_LCD();
    // Held through the wait, so a close asked for meanwhile is deferred until this slot returns.
    BusyScope busy(this);
    m_isRecvBack = false;
    // Zero-filled report: byte 0 is the report id, byte 1 the product inquiry command.
    hidReport inquiry {};
    inquiry[0] = kReportIdDefault;
    inquiry[1] = kCmdLcdProduct;
    // A non-zero result from sendCmd counts as failure; nothing is then awaited.
    if (!m_hidInterFace || m_hidInterFace->sendCmd(inquiry.data(), kHidReportSize) != 0) {
        qCWarning(lcLcd) << "---------- *** Inquire [LCD Product Info] Failed *** ----------";
        return;
    }
    qCDebug(lcLcd) << "---------- *** Inquire [LCD Product Info] Success *** ----------";
    // Asks about an upgrade only when the reply came, it had status 2, and no close was asked for
    // during the wait.
    if (!waitForProductReply() || !m_needUpgrade || m_closePending)
        return;
    askForUpgrade();
}

// Sleeps in the event loop until the 0x26 reply, a close request or 800 ms.
bool DLcdScreenAbout::waitForProductReply()
{
    // The loop ends on the 800 ms timeout, on quit() from dealLcdScreenBackResponse when the
    // product reply arrives, or on quit() from requestClose.
    QEventLoop loop;
    QTimer window;
    window.setSingleShot(true);
    connect(&window, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_productWait = &loop;
    m_elapsedTimer.start();
    window.start(kProductWaitMs);
    // A reply handled before exec() would be lost, because exec() drops a quit() made before it
    // started; without this check the wait would run its full 800 ms.
    if (!m_isRecvBack)
        loop.exec();
    // Cleared so later replies or closes do not call quit() on a loop that no longer exists.
    m_productWait = nullptr;
    return m_isRecvBack;
}

void DLcdScreenAbout::askForUpgrade()
{
    // Only Yes starts the upgrade; No and closing the box (Escape) close the dialog.
    if (userPrompt::question(this, tr("Tip"), tr("Please upgrade firmware first"), tr("Yes"), tr("No")))
        on_pushButton_LcdFirmwareUpgrade_clicked();
    else
        requestClose();
}

bool DLcdScreenAbout::sendSetting(int item, int value, int green, int blue)
{
    // Returns false, sending nothing, while shown values are being written or without a channel;
    // otherwise true only when sendCmd returns 0.
    if (m_isUpdatingUi || !m_hidInterFace)
        return false;
    hidReport packet = lcdSettingPacket(item, value, green, blue);
    return m_hidInterFace->sendCmd(packet.data(), kHidReportSize) == 0;
}

void DLcdScreenAbout::onBrightnessSliderValueChanged(int valueBrightness)
{
    if (m_isUpdatingUi)
        return;
    qCDebug(lcLcd) << "------------------- valueBrightness:" << valueBrightness;
    sendSetting(Brightness, valueBrightness);
}

void DLcdScreenAbout::onSpeedSliderValueChanged(int valueSpeed)
{
    if (m_isUpdatingUi)
        return;
    qCDebug(lcLcd) << "------------------- valueSpeed:" << valueSpeed;
    sendSetting(Speed, valueSpeed);
}

void DLcdScreenAbout::onColorItemSelcSignal(QColor color)
{
    paintColorSample(color.red(), color.green(), color.blue());
    // The three fields are written under the guard, so their change slots do not send the colour
    // three times; the single send follows.
    m_isUpdatingUi = true;
    ui->lineEdit_R->setText(QString::number(color.red()));
    ui->lineEdit_G->setText(QString::number(color.green()));
    ui->lineEdit_B->setText(QString::number(color.blue()));
    m_isUpdatingUi = false;
    sendLcdColor(color.red(), color.green(), color.blue());
}

void DLcdScreenAbout::on_lineEdit_R_textChanged(QString)
{
    if (!m_isUpdatingUi)
        applyLineEditColor();
}

void DLcdScreenAbout::on_lineEdit_G_textChanged(QString)
{
    if (!m_isUpdatingUi)
        applyLineEditColor();
}

void DLcdScreenAbout::on_lineEdit_B_textChanged(QString)
{
    if (!m_isUpdatingUi)
        applyLineEditColor();
}

// The fields take 0 to 255 only; an empty one counts as 0.
void DLcdScreenAbout::applyLineEditColor()
{
    // toInt() gives 0 for an empty or unparsable field, and qBound keeps the result within 0 to
    // 255 either way.
    const int red = qBound(0, ui->lineEdit_R->text().toInt(), 255);
    const int green = qBound(0, ui->lineEdit_G->text().toInt(), 255);
    const int blue = qBound(0, ui->lineEdit_B->text().toInt(), 255);
    paintColorSample(red, green, blue);
    sendLcdColor(red, green, blue);
}

void DLcdScreenAbout::paintColorSample(int red, int green, int blue)
{
    ui->label_ColorShow->setStyleSheet(colourStyle(red, green, blue));
}

void DLcdScreenAbout::sendLcdColor(int red, int green, int blue)
{
    qCDebug(lcLcd).nospace() << "---------------------------- *** [Send hid cmd] *** ---------------------------- R:"
                             << red << " G:" << green << " B:" << blue;
    sendSetting(Colour, red, green, blue);
}

void DLcdScreenAbout::onCurIndexChangedDownImageSel(int selIndex)
{
    m_downImageSel = selIndex;
}

void DLcdScreenAbout::dealLcdScreenBackResponse(int cmd, int backStatus)
{
    // Every LCD reply goes to the firmware upgrade first, whatever the command, before the dialog
    // handles its own cases.
    m_firmwareUpgrade.onLcdReply(cmd, backStatus);
    switch (cmd) {
    case kCmdLcdScreen20:
        // Statuses 0 and 3 both count as a successful setting.
        showToast(backStatus == 0 || backStatus == 3 ? tr("Set config success") : tr("Set config failed"));
        break;
    case kCmdLcdSettings:
        applyLcdConfig();
        break;
    case kCmdLcdScreen22:
        m_isRecvBack = true;
        break;
    case kCmdLcdScreen24:
        qCDebug(lcLcd).noquote() << "-------------------------------------------------- ************* 0x24 _Response"
                                 << backStatus << " timestamp1:" << QDateTime::currentMSecsSinceEpoch();
        // The 0x24 reply is logged with a time stamp, then handed to the sender like 0x23.
        Q_FALLTHROUGH();
    case kCmdLcdScreen23:
        m_sender.onReply(backStatus);
        break;
    case kCmdLcdProduct:
        // Status 2 means the screen needs an upgrade; quit() wakes waitForProductReply if it is
        // waiting.
        m_needUpgrade = backStatus == 2;
        m_isRecvBack = true;
        if (m_productWait)
            m_productWait->quit();
        break;
    default:
        break;
    }
}

// The 0x21 reply, as the device link stored it: brightness, red, green, blue,
// speed, width, height, brightness maximum, speed maximum.
void DLcdScreenAbout::applyLcdConfig()
{
    const int32_t *config = DDataManager::instance()->m_lcdConfig;
    // The guard keeps the slider and field slots from sending back the values that just came from
    // the keyboard.
    m_isUpdatingUi = true;
    m_speedSlider->setMaxNum(config[8]);
    m_brightnessSlider->setMaxNum(config[7]);
    m_speedSlider->setValue(config[4]);
    m_brightnessSlider->setValue(config[0]);
    paintColorSample(config[1], config[2], config[3]);
    ui->lineEdit_R->setText(QString::number(config[1]));
    ui->lineEdit_G->setText(QString::number(config[2]));
    ui->lineEdit_B->setText(QString::number(config[3]));
    m_isUpdatingUi = false;

    const int width = config[5];
    const int height = config[6];
    // A height of 0 or less gives ratio 0, which fails the minimum: 160 x 0 is refused and the
    // screen stays as it was, 240 x 120 (ratio 2.0) is taken.
    const float ratio = height > 0 ? float(width) / float(height) : 0.0f;
    if (!lcdScreenSizeFits(width, height) || ratio < kMinScreenRatio || ratio > kMaxScreenRatio) {
        qCWarning(lcLcd) << "LCD screen size" << width << "x" << height << "refused; the screen stays"
                         << m_lcdWidth << "x" << m_lcdHeight;
        return;
    }
    m_lcdWidth = width;
    m_lcdHeight = height;
    m_lcdRatio = ratio;
    applyScreenShape();
}

void DLcdScreenAbout::applyScreenShape()
{
    // At ratio 2.0 the processed view is 224 wide and the crop view 300 x 150.
    ui->frame_DealImageView->setFixedWidth(static_cast<int>(m_lcdRatio * 112));
    ui->stackedWidget->setCurrentWidget(ui->page_Picture);
    ui->frame_ImageView->setFixedSize(static_cast<int>(m_lcdRatio * 150), 150);
    m_imageOperate->setCropRatio(m_lcdRatio);
}

void DLcdScreenAbout::on_pushButton_Close_clicked()
{
    requestClose();
}

void DLcdScreenAbout::reject()
{
    requestClose();
}

void DLcdScreenAbout::closeWindowForThis()
{
    // Stopping the sender first makes a running transfer's wait return, so the close can finish
    // once its slot is done.
    m_sender.stop();
    requestClose();
}

// A running operation is told to stop; the dialog closes once it has returned.
void DLcdScreenAbout::requestClose()
{
    // Repeated calls after the close are no-ops.
    if (m_closed)
        return;
    cancelLoad();
    if (m_productWait)
        m_productWait->quit();
    // A long operation is still on the stack: its sender and the upgrade are stopped so their
    // waits return, and the last BusyScope destructor queues finishClose.
    if (isBusy()) {
        m_sender.stop();
        m_firmwareUpgrade.stop();
        m_closePending = true;
        return;
    }
    finishClose();
}

void DLcdScreenAbout::finishClose()
{
    if (m_closed)
        return;
    // Set first, so requestClose or a queued finishClose arriving later does nothing.
    m_closed = true;
    m_closePending = false;
    m_maskWidget->hide();
    clearGifTempDir();
    emit sigSettingsWindowClose();
    // Not close(): its close event would ask reject(), which lands here.
    QDialog::reject();
}

void DLcdScreenAbout::on_pushButton_LcdFirmwareUpgrade_clicked()
{
    if (m_closePending || m_closed)
        return;
    // Refused over the 2.4G receiver before any busy mark is taken.
    if (m_is24GMode == 1) {
        showToast(tr("Is not support firmware upgrade in 2.4G mode"));
        return;
    }
    emit sigLcdFirmwareUpgradeRequested();
    BusyScope busy(this);
    m_firmwareUpgrade.set24GMode(m_is24GMode == 1);
    // run() holds this slot until the upgrade ends; an empty result text shows no toast, and none
    // is shown once a close was asked for.
    const QString result = LcdFirmwareUpgrade::resultText(m_firmwareUpgrade.run());
    if (!result.isEmpty() && !m_closePending && !m_closed)
        showToast(result);
}

void DLcdScreenAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The sliders are not part of the form, so retranslateUi does not reach their texts.
        setSliderTexts();
    }
    QDialog::changeEvent(event);
}
