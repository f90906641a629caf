// The HOME page: device tiles, links and QR buttons.
#include "dhomepage.h"
#include "ui_dhomepage.h"

#include "app/ddatamanager.h"
#include "app/plainini.h"
#include "builtindefaults.h"
#include "dhomedevicelistwidget.h"
#include "qrcodeshowtool.h"
#include "store/recordtext.h"
#include "widgets/arrowwidget.h"
#include "widgets/guiresources.h"
#include "widgets/shownwatch.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace {
// These hold until readDefaults replaces them with values from the built-in defaults file; both
// company links fall back to the web address.
const char *const kFallbackWebUrl = "https://www.kaltrosen.example.com";
const char *const kFallbackJdUrl = "https://www.jd.com";
const char *const kFallbackTaoBaoUrl = "https://www.taobao.com";
const char *const kWeChatQr = ":/images/LoadImages/WeChatQR.png";
const char *const kWeiBoQr = ":/images/LoadImages/WeiBoQR.png";
// The same record name DHomeDeviceListWidget compares against to hide a tile, so counting and
// hiding agree.
const char *const kReceiverName = "Dongle";
} // namespace

DHomePage::DHomePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomePage)
    , m_webUrl(kFallbackWebUrl)
    , m_jdUrl(kFallbackJdUrl)
    , m_taoBaoUrl(kFallbackTaoBaoUrl)
    , m_companyLink(kFallbackWebUrl)
    , m_companyLinkEN(kFallbackWebUrl)
{
    // Runs before setupUi and setPictures, which both use resource pictures.
    initZevrinGuiResources();
    ui->setupUi(this);
    for (QPushButton *button : { ui->pushButton_Zevrin, ui->pushButton_JD, ui->pushButton_TaoBao,
             ui->pushButton_WeChatPublic, ui->pushButton_WeiBo })
        button->setCursor(Qt::PointingHandCursor);
    setPictures();
    ui->page_DeviceListShow->setFixedWidth(1000);
    ui->gridLayout->setVerticalSpacing(60);

    // The tile area sits inside the scroll area's contents, and its tile clicks come out of this
    // page as sigHomePage.
    m_homeDeviceListWidget = new DHomeDeviceListWidget(ui->scrollAreaWidgetContents);
    ui->scrollAreaWidgetContents->layout()->addWidget(m_homeDeviceListWidget);
    connect(m_homeDeviceListWidget, &DHomeDeviceListWidget::sigHidStructInfoListWidget, this, &DHomePage::sigHomePage);
    // The page's own signal is its input: whatever is wired to sigHidDeviceListUpdateHome delivers
    // lists to onHidDeviceListUpdateHome.
    connect(this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::onHidDeviceListUpdateHome);
    readDefaults();
    // Starts with the plain hint, since m_receiverWithoutKeyboard is still false.
    setTipHint();
}

DHomePage::~DHomePage()
{
    delete ui;
}

// Decoded when first seen: the link buttons stay hidden unless the built-in
// defaults show them.
void DHomePage::setPictures()
{
    // Each name becomes a resource picture: "X" turns into url(:/images/home/X.png).
    const std::pair<QPushButton *, const char *> buttons[]
        = { { ui->pushButton_Zevrin, "Zevrin" }, { ui->pushButton_JD, "JD" }, { ui->pushButton_TaoBao, "TaoBao" },
              { ui->pushButton_WeChatPublic, "WeChatPublic" }, { ui->pushButton_WeiBo, "WeiBo" } };
    for (const auto &[button, picture] : buttons)
        setStyleSheetWhenShown(button,
            QStringLiteral("QPushButton{border-image: url(:/images/home/%1.png);}").arg(QLatin1String(picture)));
}

void DHomePage::readDefaults()
{
    // A key missing from the file keeps the current member as its default, so the fallbacks above
    // survive; a missing showStatus hides the frame.
    const QVariantMap defaults = plainIni::readFile(builtindefaults::path(), plainIni::rawBytes::Latin1);
    m_webUrl = defaults.value("Web/WebUrl", m_webUrl).toString();
    m_jdUrl = defaults.value("Jd/JdUrl", m_jdUrl).toString();
    m_taoBaoUrl = defaults.value("TaoBao/TaoBaoUrl", m_taoBaoUrl).toString();
    ui->frame_Link->setVisible(defaults.value("HomeLinkFrame/showStatus", false).toBool());

    // Connected whether or not the link frame is shown; each slot ignores the link text and opens
    // its stored member.
    connect(ui->label_CompanyLink, &QLabel::linkActivated, this, &DHomePage::onLickActivited, Qt::DirectConnection);
    connect(
        ui->label_CompanyLink_EN, &QLabel::linkActivated, this, &DHomePage::onLickActivited_EN, Qt::DirectConnection);
    // When disabled, the company links keep their fallbacks, though setLinkTexts still fills the
    // labels later from changAppTheme and updataAllUI.
    if (defaults.value("MainPageCompanyLinkFrame/showStatus", false).toBool()) {
        m_companyLink = defaults.value("MainPageCompanyLink/ComLink", m_companyLink).toString();
        m_companyLinkEN = defaults.value("MainPageCompanyLinkEN/ComLink", m_companyLinkEN).toString();
        setLinkTexts();
        ui->frame_4->show();
    } else {
        ui->frame_4->hide();
    }
    // Hidden in both branches, so only the first company link label is ever visible.
    ui->label_CompanyLink_EN->hide();
}

QString DHomePage::linkText(const QString &link) const
{
    // %1 is the link (shown text), %2 the theme colour placed inside rgb(), %3 the font family;
    // the multi-argument arg fills all three in one pass, so a percent sign in the link is not
    // substituted again. The href "Company|link|" is not opened as is: the slots open the stored
    // member instead.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    return tr("<span style=\"font-family:'%3';font-size:14pt; color:#ff6666;\"></span>"
              "<a href=\"Company|%1|\"><span style=\"font-size:14pt; text-decoration:underline; "
              "color:rgb(%2);\">%1</span></a>")
        .arg(link, theme.TextCheckedColor, theme.TextFont);
}

void DHomePage::setLinkTexts()
{
    for (QLabel *label : { ui->label_CompanyLink, ui->label_CompanyLink_EN })
        label->setAlignment(Qt::AlignCenter);
    ui->label_CompanyLink->setText(linkText(m_companyLink));
    // Rebuilt on each call because the text carries the current theme's colour and font.
    ui->label_CompanyLink_EN->setText(linkText(m_companyLinkEN));
}

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    // Kept so changAppTheme can rebuild the tiles in the new theme.
    m_hidStructInfoList = hidStructInfoList;
    showDeviceList(hidStructInfoList);
}

void DHomePage::showDeviceList(QList<hidStructInfo> list)
{
    // Example: [Dongle, K1] gives 1 receiver and 1 device, so tiles show; [Dongle] alone gives 0
    // devices and the receiver hint; an empty list gives the plain hint.
    int receivers = 0;
    for (const hidStructInfo &info : list)
        if (recordText(info.hidName) == kReceiverName)
            ++receivers;
    const int devices = list.size() - receivers;
    if (devices <= 0) {
        m_receiverWithoutKeyboard = receivers > 0;
        setTipHint();
        ui->stackedWidget->setCurrentWidget(ui->page_TipShow);
        return;
    }
    // One tile stands boxed in the middle, two in a row, more fill the area.
    ui->frame_Top->setVisible(devices <= 2);
    ui->frame_Bottom->setVisible(devices <= 2);
    // With 1 device all four frames box the tile; with 2 only top and bottom show; with 3 or more
    // none do.
    ui->frame_Left->setVisible(devices == 1);
    ui->frame_Right->setVisible(devices == 1);
    ui->stackedWidget->setCurrentWidget(ui->page_DeviceListShow);
    // Receivers are passed along too; the tile area hides their tiles itself.
    m_homeDeviceListWidget->setHidStructInfoList(list);
}

// A receiver listed alone means its keyboard is off or out of range; with
// nothing listed at all the device may be there but not readable by this user.
void DHomePage::setTipHint()
{
    // Re-run by updataAllUI, because this text is set in code and retranslateUi does not reset it.
    ui->label_TipHint->setText(m_receiverWithoutKeyboard
            ? tr("The receiver is connected but its keyboard does not answer: switch the keyboard on.")
            : tr("Connect a keyboard or mouse. If a connected device is not listed, unplug it and plug it in "
                 "again: Zevrin's udev rule, which comes with its package, grants access when a device is "
                 "plugged in."));
}

void DHomePage::on_pushButton_Zevrin_clicked()
{
    // Opens the link read from the defaults, or the fallback when the file does not set it.
    QDesktopServices::openUrl(QUrl(m_webUrl));
}

void DHomePage::on_pushButton_JD_clicked()
{
    QDesktopServices::openUrl(QUrl(m_jdUrl));
}

void DHomePage::on_pushButton_TaoBao_clicked()
{
    QDesktopServices::openUrl(QUrl(m_taoBaoUrl));
}

void DHomePage::on_pushButton_WeChatPublic_clicked()
{
    showQrPopup(ui->pushButton_WeChatPublic, kWeChatQr);
}

void DHomePage::on_pushButton_WeiBo_clicked()
{
    showQrPopup(ui->pushButton_WeiBo, kWeiBoQr);
}

// The 200 x 200 pop-up stands right above the button, centred on it, its
// arrow pointing down at the button.
void DHomePage::showQrPopup(QPushButton *button, const QString &picture)
{
    // One check covers both objects, since they are only ever created together.
    if (!m_arrowWidget) {
        m_qrcodeShowTool = new QRcodeShowTool(this);
        m_arrowWidget = new ArrowWidget(1, this, ArrowWidget::Menu);
        m_arrowWidget->setSize(200, 200);
        m_arrowWidget->setStartPos(93);
        m_arrowWidget->setCenterWidget(m_qrcodeShowTool);
    }
    // Set on every click, so the single pop-up switches between the two QR pictures.
    m_qrcodeShowTool->setImagePath(picture);
    // Example: a button whose top is at global y 500 and which is 40 high gives anchor y 535, and
    // the pop-up's y is 535 - 40 - 195 = 300, so it spans 300 to 500 and ends at the button's top
    // edge; x - 100 centres its 200-pixel width on the button.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 5));
    m_arrowWidget->move(anchor.x() - 100, anchor.y() - button->height() - 195);
    m_arrowWidget->show();
}

void DHomePage::onLickActivited(QString str)
{
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLink));
}

void DHomePage::onLickActivited_EN(QString str)
{
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLinkEN));
}

void DHomePage::onCloseMenuWidow()
{
    // Before the first QR click there is no pop-up, so nothing is hidden.
    if (m_arrowWidget)
        m_arrowWidget->hide();
}

void DHomePage::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void DHomePage::changAppTheme()
{
    // A copy of the current theme; colours are inserted inside rgb(), as in linkText.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // Each rule is scoped by object name so it paints only that widget, not its children.
    ui->frame->setStyleSheet(QString("QFrame#frame{ background-color: rgb(%1);}").arg(theme.HomeBgColor));
    ui->widget_4->setStyleSheet(
        QString("QScrollBar:vertical{width:3px; background:transparent; margin-top:3px; margin-bottom:3px;}"
                "QScrollBar::handle:vertical{background:rgba(0, 0, 0, 20%); min-height:20px; border-radius:1px;}"
                "QScrollBar::handle:vertical:hover{background:rgba(0, 0, 0, 30%);}"
                "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height:0px;}"
                "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background:rgb(%1);"
                " border-radius:3px;}")
            .arg(theme.HomeScrollBarBgColor));
    // Scoped to the area itself: a bare rule would also paint every tile.
    ui->scrollArea->setStyleSheet(QString("QScrollArea#scrollArea{background-color: rgb(%1);}").arg(theme.HomeBgColor));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QString("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1);}").arg(theme.HomeBgColor));
    ui->frame_Link->setStyleSheet(
        QString("QFrame#frame_Link{\tborder: none; border-left:3px solid rgb(%1);}").arg(theme.HomeScrollBarBgColor));
    ui->label_Tip->setStyleSheet(QString("QLabel#label_Tip { color:rgb(%1);}").arg(theme.TextCheckedColor));
    // Tiles read the theme only when they are built.
    onHidDeviceListUpdateHome(m_hidStructInfoList);
    // Each font is taken from the data manager first and only then given its size.
    QFont tipFont = DDataManager::instance()->getFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);
    ui->label_TipHint->setStyleSheet(QString("QLabel#label_TipHint{color:rgb(%1);}").arg(theme.TextDefaultColor));
    QFont hintFont = DDataManager::instance()->getFont(1);
    hintFont.setPointSize(12);
    ui->label_TipHint->setFont(hintFont);
    // The link labels embed the theme colour and font, so they are rebuilt last.
    setLinkTexts();
}

void DHomePage::updataAllUI()
{
    // retranslateUi resets only the form's own texts; the hint and link texts are built in code,
    // so both are set again after it.
    ui->retranslateUi(this);
    setTipHint();
    setLinkTexts();
}
