// Two centred lines of a device's firmware texts.
#include "hidfirmwareinfotool.h"

#include <QLabel>
#include <QVBoxLayout>

HidFirmwareInfoTool::HidFirmwareInfoTool(QWidget *parent)
    : QWidget(parent)
{
    // Two 60-pixel labels take 120 of the widget's fixed 150 pixels, and the layout below adds no
    // margins around them.
    setFixedHeight(150);
    const QString style("color:rgb(235, 235, 235); font: bold 12pt \"微软雅黑\";");
    m_upperLabel = new QLabel(this);
    m_lowerLabel = new QLabel(this);
    for (QLabel *label : { m_upperLabel, m_lowerLabel }) {
        label->setFixedHeight(60);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText); // the device's own texts
        label->setStyleSheet(style);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_upperLabel);
    layout->addWidget(m_lowerLabel);
}

// Both texts are replaced together; an empty string leaves its line blank, and the texts are shown
// as plain text, never as markup.
void HidFirmwareInfoTool::setInfo(QString upper, QString lower)
{
    m_upperLabel->setText(upper);
    m_lowerLabel->setText(lower);
}
