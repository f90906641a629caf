// The mouse views of the device page.
#include "dmouseviews.h"

#include "ui_dmouseperformanceview.h"

#include "app/ddatamanager.h"
#include "store/xmlinterface.h"
#include "widgets/themestyles.h"

#include <QDebug>

// Builds the same page as the performance view: a fixed 700 by 150 size, frame_3 and the settings
// button hidden, and the theme applied last. Unlike that view, it connects the slider through one
// lambda and has no press or release hooks.
DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePerformanceView)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    ui->frame_3->hide();
    // The mouse settings of the desktop have no one command to open them
    // here, so the button would do nothing.
    ui->pushButton_MouseProperties->hide();
    // valueChanged also fires for a value set through setMouseRateNumIndex, so a value set by code
    // is announced just like one the user drags.
    connect(ui->horizontalSlider_RateReturn, &QSlider::valueChanged, this, [this](int valueNum) {
        emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
        qDebug() << "-----------------------ui->horizontalSlider_RateReturn->value[Change]:" << valueNum;
    });
    changAppTheme();
}

DMousePerformanceView::~DMousePerformanceView()
{
    delete ui;
}

void DMousePerformanceView::setMouseRateNumIndex(int index)
{
    ui->horizontalSlider_RateReturn->setValue(index);
}

int DMousePerformanceView::mouseRateNumIndex() const
{
    return ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked()
{
    emit sigResetoreMouseCurrentProfile();
}

void DMousePerformanceView::updataAllUI()
{
    ui->retranslateUi(this);
}

void DMousePerformanceView::changAppTheme()
{
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(QString("QLabel{color:rgb(%1); font-weight:75; font-size:10pt; font-family:'%2';}")
                      .arg(theme.TextDefaultColor, theme.TextFont));
    ui->frame->setStyleSheet(themeStyles::panelFrame("frame", theme));
    ui->frame_4->setStyleSheet(themeStyles::rightBorder("frame_4", theme));
    ui->frame_RateReturn->setStyleSheet(
        themeStyles::levelSlider(theme.DeviceColorToolSliderTopColor, theme.DeviceColorToolSliderBottomColor));
    ui->frame_5->setStyleSheet(themeStyles::panelButtons(theme));
}

// Only stores the model name; nothing is read, placed or painted here.
DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
}

void DMousePage::loadMouseInfo(QString model)
{
    // Replaces only the model name; stored key texts and functions are kept.
    m_model = model;
}

void DMousePage::setKeyInfo(int keyCode, customKeyInfo info)
{
    // A key code holds a function or a text, never both. Each setter drops the other map's entry
    // first, and QMap::insert replaces any earlier entry for the same code.
    m_buttonText.remove(keyCode);
    m_keyInfo.insert(keyCode, info);
}

void DMousePage::setButtonText(int keyCode, const QString &text)
{
    m_keyInfo.remove(keyCode);
    m_buttonText.insert(keyCode, text);
}

void DMousePage::resetButtonText(int keyCode)
{
    // Drops both entries, so nothing stored is left for that key code.
    m_keyInfo.remove(keyCode);
    m_buttonText.remove(keyCode);
}
