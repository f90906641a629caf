// The LCD dialog's form: its widgets, fixed dark colours and texts.
#include "dlcdscreenabout.h"

#include "app/ddatamanager.h"
#include "lighting/basiccolorarea.h"
#include "widgets/themecolorparse.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The dialog keeps these dark colours whatever the program's theme, but
// takes the theme's accent (%1) for its hovered buttons and progress, with
// a text colour readable on it (%2).
const char kFormStyle[] = R"(
#frame_16 { border: 1px solid rgb(20, 20, 20); border-radius: 12px; background: transparent; }
#frame_Title { background-color: rgb(35, 35, 35); border-top-left-radius: 12px; border-top-right-radius: 12px; }
#frame_Bg { background-color: rgb(35, 35, 35); border-bottom-left-radius: 12px; border-bottom-right-radius: 12px; }
#frame_Left { border-right: 1px solid rgb(30, 30, 30); }
#frame_Right { border-left: 1px solid rgb(30, 30, 30); }
#frame_LogoSet { border-image: url(:/images/zevrinLogo.png); }
#pushButton_Close { border-image: url(:/images/mainpage/closeWindowDef.png); }
#pushButton_Close:hover, #pushButton_Close:pressed { border-image: url(:/images/mainpage/closeWindowSel.png); }
QLabel { color: rgb(175, 175, 175); font-family: "Microsoft YaHei"; font-size: 12px; }
#label_Title { color: rgb(220, 220, 220); font-weight: bold; font-size: 14px; }
#label, #label_2, #label_3, #label_4 { color: rgb(220, 220, 220); font-weight: bold; }
#label_DealImageShow { background-color: rgb(0, 0, 0); color: rgb(90, 90, 90); }
#frame_ImagesListShow, #scrollArea, #scrollAreaWidgetContents { background: transparent; border: none; }
QRadioButton { color: rgb(175, 175, 175); font-weight: bold; font-size: 10pt; }
QPushButton#pushButton_OpenPicture, QPushButton#pushButton_OpenGif, QPushButton#pushButton_DownloadImage,
QPushButton#pushButton_LcdFirmwareUpgrade {
    color: rgb(220, 220, 220); background-color: rgb(55, 55, 55); border: 1px solid rgb(70, 70, 70);
    border-radius: 4px; padding: 4px 12px; font-family: "Microsoft YaHei";
}
QPushButton#pushButton_OpenPicture:hover, QPushButton#pushButton_OpenGif:hover,
QPushButton#pushButton_DownloadImage:hover, QPushButton#pushButton_LcdFirmwareUpgrade:hover {
    color: rgb(%2); background-color: rgb(%1); border-color: rgb(%1);
}
QProgressBar { background-color: rgb(50, 50, 50); border: none; border-radius: 4px; }
QProgressBar::chunk { background-color: rgb(%1); border-radius: 4px; }
QLineEdit { color: rgb(220, 220, 220); background-color: rgb(50, 50, 50); border: 1px solid rgb(70, 70, 70);
    border-radius: 3px; padding: 1px 3px; }
QScrollBar:horizontal { height: 5px; background: rgb(45, 45, 45); border: none; }
QScrollBar::handle:horizontal { background: rgb(110, 110, 110); border-radius: 2px; min-width: 20px; }
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }
)";

// Makes a widget of type T under parent and gives it an object name. The name matters: the style
// sheet below picks widgets by their #name selectors, so a widget named differently loses its
// colours.
template<typename T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A QFrame with NoFrame shape, so any border it shows comes only from the style sheet, as with
// frame_16's rounded border or the side borders of frame_Left and frame_Right.
QFrame *plainFrame(QWidget *parent, const char *name)
{
    QFrame *frame = named<QFrame>(parent, name);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// Builds a layout of type L on owner. Giving the owner to the layout's constructor installs it as
// that widget's layout, so each owner passed here must not have a layout yet. Example:
// layoutOf<QHBoxLayout>(w, 8, 14, 0, 12, 0) gives 8 px between items, 14 px on the left and 12 px
// on the right.
template<typename L>
L *layoutOf(QWidget *owner, int spacing, int left, int top, int right, int bottom)
{
    auto *layout = new L(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}
} // namespace

// Builds the whole widget tree on the dialog and fills the members that the dialog's other code
// uses by name. The style sheet and the texts come last, because retranslateUi dereferences
// members that exist only once the tree is built.
void DLcdScreenAboutForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("DLcdScreenAbout"));
    dialog->resize(850, 480);
    // No margins here, so frame_16 and its 12 px rounded border reach the dialog's edge.
    auto *outer = layoutOf<QVBoxLayout>(dialog, 0, 0, 0, 0, 0);
    outer->setObjectName(QStringLiteral("verticalLayout_12"));
    frame_16 = plainFrame(dialog, "frame_16");
    outer->addWidget(frame_16);
    // The 1 px margins keep the children inside frame_16's 1 px border, so the title bar and body
    // do not paint over it.
    auto *stack = layoutOf<QVBoxLayout>(frame_16, 0, 1, 1, 1, 1);

    // Title bar: logo, title, close button.
    frame_Title = plainFrame(frame_16, "frame_Title");
    frame_Title->setFixedHeight(40);
    auto *title = layoutOf<QHBoxLayout>(frame_Title, 8, 14, 0, 12, 0);
    frame_LogoSet = plainFrame(frame_Title, "frame_LogoSet");
    frame_LogoSet->setFixedSize(20, 20);
    label_Title = named<QLabel>(frame_Title, "label_Title");
    pushButton_Close = named<QPushButton>(frame_Title, "pushButton_Close");
    pushButton_Close->setFixedSize(16, 16);
    pushButton_Close->setFocusPolicy(Qt::NoFocus);
    title->addWidget(frame_LogoSet);
    title->addWidget(label_Title);
    // The stretch pushes the close button to the right edge, whatever width the title text takes.
    title->addStretch();
    title->addWidget(pushButton_Close);
    stack->addWidget(frame_Title);

    frame_Bg = plainFrame(frame_16, "frame_Bg");
    auto *body = layoutOf<QHBoxLayout>(frame_Bg, 0, 0, 0, 0, 0);
    stack->addWidget(frame_Bg);

    // Left: the crop editor, the preview or frame tiles, open/target/download.
    frame_Left = plainFrame(frame_Bg, "frame_Left");
    auto *left = layoutOf<QVBoxLayout>(frame_Left, 6, 14, 6, 14, 12);
    label = named<QLabel>(frame_Left, "label");
    left->addWidget(label);
    frame_ImageShow = plainFrame(frame_Left, "frame_ImageShow");
    // Expanding spacers in columns 0 and 2 keep frame_ImageView centred horizontally. Its layout
    // verticalLayout_ImageView is left empty here.
    auto *imageGrid = layoutOf<QGridLayout>(frame_ImageShow, 0, 0, 0, 0, 0);
    frame_ImageView = plainFrame(frame_ImageShow, "frame_ImageView");
    auto *editorLayout = layoutOf<QVBoxLayout>(frame_ImageView, 0, 0, 0, 0, 0);
    editorLayout->setObjectName(QStringLiteral("verticalLayout_ImageView"));
    imageGrid->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    imageGrid->addWidget(frame_ImageView, 0, 1);
    imageGrid->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    left->addWidget(frame_ImageShow);

    stackedWidget = named<QStackedWidget>(frame_Left, "stackedWidget");
    // A fixed height keeps the dialog from resizing as the code switches between the preview page,
    // the frame tiles and the splitting counter. The pages are added in that order, but the code
    // picks them by widget, not by index.
    stackedWidget->setFixedHeight(120);
    page_Picture = named<QWidget>(stackedWidget, "page_Picture");
    auto *pictureRow = layoutOf<QHBoxLayout>(page_Picture, 0, 0, 4, 0, 4);
    frame_DealImageView = plainFrame(page_Picture, "frame_DealImageView");
    auto *previewLayout = layoutOf<QVBoxLayout>(frame_DealImageView, 0, 0, 0, 0, 0);
    label_DealImageShow = named<QLabel>(frame_DealImageView, "label_DealImageShow");
    label_DealImageShow->setAlignment(Qt::AlignCenter);
    label_DealImageShow->setScaledContents(true);
    // With the Ignored policy, the pixmap's size does not drive the layout. With scaled contents,
    // the preview is stretched to whatever size the label gets.
    label_DealImageShow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    previewLayout->addWidget(label_DealImageShow);
    pictureRow->addStretch();
    pictureRow->addWidget(frame_DealImageView);
    pictureRow->addStretch();
    stackedWidget->addWidget(page_Picture);

    page_Gif = named<QWidget>(stackedWidget, "page_Gif");
    auto *gifLayout = layoutOf<QVBoxLayout>(page_Gif, 0, 0, 0, 0, 0);
    auto *tileFrame = plainFrame(page_Gif, "frame_ImagesListShow");
    auto *tileFrameLayout = layoutOf<QVBoxLayout>(tileFrame, 0, 0, 0, 0, 0);
    scrollArea = named<QScrollArea>(tileFrame, "scrollArea");
    // Only a horizontal scroll bar can appear, so the GIF tiles stay in one row and scroll
    // sideways. The style sheet thins that bar to 5 px.
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; QScrollArea::setWidget below takes it over.
    scrollAreaWidgetContents = named<QWidget>(nullptr, "scrollAreaWidgetContents");
    horizontalLayout_24 = layoutOf<QHBoxLayout>(scrollAreaWidgetContents, 1, 0, 0, 0, 0);
    horizontalLayout_24->setObjectName(QStringLiteral("horizontalLayout_24"));
    // This trailing expanding spacer must stay the row's last item. clearFrameTiles removes items
    // until only one remains, and new tiles are inserted at count() - 1, so the tiles stay in
    // order and packed to the left. The spacing of 1 matches what onBackDealAfterImageGif sets.
    horizontalLayout_24->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    scrollArea->setWidget(scrollAreaWidgetContents);
    tileFrameLayout->addWidget(scrollArea);
    gifLayout->addWidget(tileFrame);
    stackedWidget->addWidget(page_Gif);

    page_GifAnalysis = named<QWidget>(stackedWidget, "page_GifAnalysis");
    auto *analysisLayout = layoutOf<QVBoxLayout>(page_GifAnalysis, 0, 0, 0, 0, 0);
    label_GifAnalysisLoading = named<QLabel>(page_GifAnalysis, "label_GifAnalysisLoading");
    label_GifAnalysisLoading->setAlignment(Qt::AlignCenter);
    // A placeholder; onGitFrameChanged replaces it with the real count, e.g. "1/24".
    label_GifAnalysisLoading->setText(QStringLiteral("0/10"));
    analysisLayout->addWidget(label_GifAnalysisLoading);
    stackedWidget->addWidget(page_GifAnalysis);
    left->addWidget(stackedWidget);

    frame_LeftBottom = plainFrame(frame_Left, "frame_LeftBottom");
    auto *bottom = layoutOf<QVBoxLayout>(frame_LeftBottom, 6, 0, 0, 0, 0);
    auto *openRow = plainFrame(frame_LeftBottom, "frame_2");
    auto *openLayout = layoutOf<QHBoxLayout>(openRow, 12, 0, 0, 0, 0);
    pushButton_OpenPicture = named<QPushButton>(openRow, "pushButton_OpenPicture");
    pushButton_OpenGif = named<QPushButton>(openRow, "pushButton_OpenGif");
    openLayout->addStretch();
    openLayout->addWidget(pushButton_OpenPicture);
    openLayout->addWidget(pushButton_OpenGif);
    openLayout->addStretch();
    bottom->addWidget(openRow);

    auto *targetRow = plainFrame(frame_LeftBottom, "frame_3");
    auto *targetLayout = layoutOf<QHBoxLayout>(targetRow, 16, 0, 0, 0, 0);
    radioButton_Picture = named<QRadioButton>(targetRow, "radioButton_Picture");
    radioButton_Gif = named<QRadioButton>(targetRow, "radioButton_Gif");
    radioButton_Background = named<QRadioButton>(targetRow, "radioButton_Background");
    radioButton_BootLogo = named<QRadioButton>(targetRow, "radioButton_BootLogo");
    targetLayout->addStretch();
    // All four radios share one parent, so Qt's auto-exclusivity lets only one be checked at a
    // time, even with no button group. showTargets later shows only those of the loaded kind and
    // always hides the boot logo.
    for (QRadioButton *radio : { radioButton_Picture, radioButton_Gif, radioButton_Background, radioButton_BootLogo })
        targetLayout->addWidget(radio);
    targetLayout->addStretch();
    bottom->addWidget(targetRow);

    auto *progressRow = plainFrame(frame_LeftBottom, "frame_10");
    auto *progressLayout = layoutOf<QHBoxLayout>(progressRow, 8, 0, 0, 0, 0);
    label_8 = named<QLabel>(progressRow, "label_8");
    progressBar = named<QProgressBar>(progressRow, "progressBar");
    progressBar->setTextVisible(false);
    progressBar->setFixedHeight(18);
    label_ProgressNum = named<QLabel>(progressRow, "label_ProgressNum");
    label_ProgressNum->setMinimumWidth(36);
    pushButton_DownloadImage = named<QPushButton>(progressRow, "pushButton_DownloadImage");
    progressLayout->addWidget(label_8);
    // A stretch factor of 1 gives the bar all of the row's spare width; the labels and the button
    // keep their own sizes.
    progressLayout->addWidget(progressBar, 1);
    progressLayout->addWidget(label_ProgressNum);
    progressLayout->addWidget(pushButton_DownloadImage);
    bottom->addWidget(progressRow);
    left->addWidget(frame_LeftBottom);
    body->addWidget(frame_Left, 1);

    // Right: speed, brightness, colour, LCD firmware upgrade.
    frame_Right = plainFrame(frame_Bg, "frame_Right");
    auto *right = layoutOf<QVBoxLayout>(frame_Right, 6, 24, 10, 24, 12);
    label_2 = named<QLabel>(frame_Right, "label_2");
    frame_SliderGifSpeed = plainFrame(frame_Right, "frame_SliderGifSpeed");
    // The speed and brightness frames get empty layouts aligned to the left. Nothing is placed in
    // them here.
    layoutOf<QHBoxLayout>(frame_SliderGifSpeed, 0, 0, 0, 0, 0)->setAlignment(Qt::AlignLeft);
    label_3 = named<QLabel>(frame_Right, "label_3");
    frame_SliderLcdBrightness = plainFrame(frame_Right, "frame_SliderLcdBrightness");
    layoutOf<QHBoxLayout>(frame_SliderLcdBrightness, 0, 0, 0, 0, 0)->setAlignment(Qt::AlignLeft);
    label_4 = named<QLabel>(frame_Right, "label_4");
    widget_BasicColor = named<BasicColorArea>(frame_Right, "widget_BasicColor");
    for (QWidget *widget : std::initializer_list<QWidget *> {
             label_2, frame_SliderGifSpeed, label_3, frame_SliderLcdBrightness, label_4, widget_BasicColor })
        right->addWidget(widget);

    // Made without a parent; addLayout below reparents it into the right column.
    auto *colorRow = new QHBoxLayout;
    colorRow->setSpacing(6);
    label_5 = named<QLabel>(frame_Right, "label_5");
    lineEdit_R = named<QLineEdit>(frame_Right, "lineEdit_R");
    label_6 = named<QLabel>(frame_Right, "label_6");
    lineEdit_G = named<QLineEdit>(frame_Right, "lineEdit_G");
    label_7 = named<QLabel>(frame_Right, "label_7");
    lineEdit_B = named<QLineEdit>(frame_Right, "lineEdit_B");
    label_ColorShow = named<QLabel>(frame_Right, "label_ColorShow");
    label_ColorShow->setFixedSize(40, 22);
    for (QLineEdit *edit : { lineEdit_R, lineEdit_G, lineEdit_B }) {
        // Three characters hold the largest channel value, 255. The width of 46 px fits them in
        // the style sheet's 12 px font with padding.
        edit->setMaxLength(3);
        edit->setFixedWidth(46);
    }
    for (QWidget *widget : std::initializer_list<QWidget *> {
             label_5, lineEdit_R, label_6, lineEdit_G, label_7, lineEdit_B, label_ColorShow })
        colorRow->addWidget(widget);
    colorRow->addStretch();
    right->addLayout(colorRow);
    right->addStretch();

    frame_LcdFirmwareUpgrade = plainFrame(frame_Right, "frame_LcdFirmwareUpgrade");
    auto *upgrade = layoutOf<QVBoxLayout>(frame_LcdFirmwareUpgrade, 8, 0, 0, 0, 0);
    auto *upgradeRow = new QHBoxLayout;
    label_10 = named<QLabel>(frame_LcdFirmwareUpgrade, "label_10");
    progressBar_LcdUpgrade = named<QProgressBar>(frame_LcdFirmwareUpgrade, "progressBar_LcdUpgrade");
    progressBar_LcdUpgrade->setTextVisible(false);
    progressBar_LcdUpgrade->setFixedHeight(18);
    label_LcdUpgradeProgressNum = named<QLabel>(frame_LcdFirmwareUpgrade, "label_LcdUpgradeProgressNum");
    label_LcdUpgradeProgressNum->setMinimumWidth(36);
    upgradeRow->addWidget(label_10);
    upgradeRow->addWidget(progressBar_LcdUpgrade, 1);
    upgradeRow->addWidget(label_LcdUpgradeProgressNum);
    upgrade->addLayout(upgradeRow);
    pushButton_LcdFirmwareUpgrade = named<QPushButton>(frame_LcdFirmwareUpgrade, "pushButton_LcdFirmwareUpgrade");
    // The upgrade button sits under its progress row, aligned right instead of stretched across
    // the column.
    upgrade->addWidget(pushButton_LcdFirmwareUpgrade, 0, Qt::AlignRight);
    right->addWidget(frame_LcdFirmwareUpgrade);
    body->addWidget(frame_Right);

    // The accent is made opaque, because it fills whole button and progress backgrounds. The text
    // colour on it is asked of themecolor::readableOn, starting from the dialog's usual light
    // grey.
    const QColor accent = themecolor::opaque(DDataManager::instance()->m_themeColor.AllThemeColor);
    const QColor onAccent = themecolor::readableOn(QColor(220, 220, 220), { accent });
    // Formats a colour as "r, g, b" to fill the rgb(%1) and rgb(%2) slots. For example, QColor(0,
    // 120, 215) becomes "0, 120, 215". The two-argument arg fills %1 and %2 in one pass, so digits
    // in the first value are never read as a placeholder.
    const auto rgb = [](const QColor &c) { return QString("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue()); };
    dialog->setStyleSheet(QString::fromLatin1(kFormStyle).arg(rgb(accent), rgb(onAccent)));
    retranslateUi(dialog);
}

// Sets every visible text through DLcdScreenAbout::tr, so the translations come from the dialog's
// context rather than the form's. The method only sets texts, so calling it again changes nothing
// else.
void DLcdScreenAboutForm::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(DLcdScreenAbout::tr("LCD Screen"));
    label_Title->setText(DLcdScreenAbout::tr("Lcd config"));
    label->setText(DLcdScreenAbout::tr("Picture editor"));
    // QLabel::setText clears a shown pixmap, so the "Image" placeholder is set only while no
    // preview is loaded. Without this check, a later call would wipe out a cropped picture.
    if (label_DealImageShow->pixmap(Qt::ReturnByValue).isNull())
        label_DealImageShow->setText(DLcdScreenAbout::tr("Image"));
    pushButton_OpenPicture->setText(DLcdScreenAbout::tr("Open Picture"));
    pushButton_OpenGif->setText(DLcdScreenAbout::tr("Open Gif"));
    radioButton_Picture->setText(DLcdScreenAbout::tr("Picture"));
    radioButton_Gif->setText(DLcdScreenAbout::tr("Gif"));
    radioButton_Background->setText(DLcdScreenAbout::tr("Background"));
    radioButton_BootLogo->setText(DLcdScreenAbout::tr("Boot logo"));
    label_8->setText(DLcdScreenAbout::tr("Progress:"));
    label_10->setText(DLcdScreenAbout::tr("Progress:"));
    pushButton_DownloadImage->setText(DLcdScreenAbout::tr("Download"));
    label_2->setText(DLcdScreenAbout::tr("Gif speed"));
    label_3->setText(DLcdScreenAbout::tr("Lcd brightness"));
    label_4->setText(DLcdScreenAbout::tr("Theme colors"));
    // The channel letters are the same in every language and are left untranslated.
    label_5->setText(QStringLiteral("R"));
    label_6->setText(QStringLiteral("G"));
    label_7->setText(QStringLiteral("B"));
    pushButton_LcdFirmwareUpgrade->setText(DLcdScreenAbout::tr("Lcd Firmware Upgrade"));
}
