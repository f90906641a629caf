// The performance page of a mouse.
#include "dmouseperformanceview.h"

#include "ui_dmouseperformanceview.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "widgets/themestyles.h"

#include <QDebug>

// Builds the form, fixes the page at 700 by 150 pixels, hides frame_3 and the settings button,
// sets up the rate slider and applies the current theme. The slider's maximum is not set here, so
// it comes from the form.
DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePerformanceView)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    ui->frame_3->hide();
    // The desktop's mouse settings have no one command to open them here, so
    // the button would do nothing.
    ui->pushButton_MouseProperties->hide();
    QSlider *slider = ui->horizontalSlider_RateReturn;
    slider->setOrientation(Qt::Horizontal);
    // Minimum 0 is index 0 (125 Hz). A page step of 1 means a click on the track moves one rate,
    // for example from 2 (500 Hz) to 3 (1000 Hz), and never jumps further.
    slider->setMinimum(0);
    slider->setPageStep(1);
    // Only valueChanged reports the rate. A tracking slider emits it for every step it passes
    // while dragged, and also when setMouseRateNumIndex sets a new value.
    connect(slider, &QSlider::valueChanged, this, &DMousePerformanceView::onValueChanged);
    // Press and release only log the current value; they report nothing to the device page.
    connect(slider, &QSlider::sliderPressed, this, &DMousePerformanceView::onSliderPressed);
    connect(slider, &QSlider::sliderReleased, this, &DMousePerformanceView::onSliderReleased);
    // Runs last because it styles frames that setupUi has just created.
    changAppTheme();
}

DMousePerformanceView::~DMousePerformanceView()
{
    delete ui;
}

void DMousePerformanceView::setMouseRateNumIndex(int index)
{
    // QSlider clamps the index to its range and emits valueChanged only when the value differs.
    // Setting the shown index sends nothing; setting a new one is announced to the device page
    // just like a user's move.
    ui->horizontalSlider_RateReturn->setValue(index);
}

int DMousePerformanceView::mouseRateNumIndex() const
{
    return ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onValueChanged(int valueNum)
{
    emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
    qCDebug(lcMouse) << "-----------------------ui->horizontalSlider_RateReturn->value[Change]:" << valueNum;
}

void DMousePerformanceView::onSliderPressed()
{
    qCDebug(lcMouse) << "-----------------------ui->horizontalSlider_RateReturn->value[Press]:"
                     << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onSliderReleased()
{
    qCDebug(lcMouse) << "-----------------------ui->horizontalSlider_RateReturn->value[Release]:"
                     << ui->horizontalSlider_RateReturn->value();
}

// Connected by name when setupUi runs. The view only emits; the device page performs the reset.
void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked()
{
    emit sigResetoreMouseCurrentProfile();
}

// Hidden here: nothing on this desktop opens the mouse settings as one
// command, and waiting for one would freeze the window.
void DMousePerformanceView::on_pushButton_MouseProperties_clicked()
{
    qCDebug(lcMouse) << "No mouse settings of the desktop to open";
}

void DMousePerformanceView::updataAllUI()
{
    // Resets every text of the form to the current language; style sheets are not touched.
    ui->retranslateUi(this);
}

void DMousePerformanceView::changAppTheme()
{
    // Also called on a theme switch: each call below replaces the widget's sheets outright, so
    // nothing from the previous theme is left.
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    // This rule applies to every QLabel child of the page, setting the text colour, weight, size
    // and font family from the theme.
    setStyleSheet(QString("QLabel{color:rgb(%1); font-weight:75; font-size:10pt; font-family:'%2';}")
                      .arg(theme.TextDefaultColor, theme.TextFont));
    ui->frame->setStyleSheet(themeStyles::panelFrame("frame", theme));
    ui->frame_4->setStyleSheet(themeStyles::rightBorder("frame_4", theme));
    ui->frame_RateReturn->setStyleSheet(
        themeStyles::levelSlider(theme.DeviceColorToolSliderTopColor, theme.DeviceColorToolSliderBottomColor));
    ui->frame_5->setStyleSheet(themeStyles::panelButtons(theme));
}
