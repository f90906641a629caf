// Battery gauge of wireless devices.
#include "batteryitem.h"

#include <algorithm>

#include <QPainter>

BatteryItem::BatteryItem(QWidget *parent)
    : QLabel(parent)
{
}

void BatteryItem::setColor(QColor color)
{
    m_themeColor = color;
}

void BatteryItem::setValue(int percent)
{
    const int value = std::clamp(percent, 0, 100);
    // The colour follows the level only while text is shown: 51–100 green, 26–50 amber, 0–25 red.
    // With m_showText cleared, the fill is always green.
    if (!m_showText || value > 50)
        m_fillColor = QColor(100, 150, 100);
    else if (value > 25)
        m_fillColor = QColor(200, 140, 0);
    else
        m_fillColor = QColor(255, 60, 0);
    m_value = value;
    // Integer division gives a quarter of the percentage in pixels. For example, 100 gives 25 px
    // and 37 gives 9 px.
    m_fillWidth = value / 4;
    update();
}

void BatteryItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(136, 205, 12));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, 29, 15), 2, 2);
    // These two rectangles draw the battery's terminal nub on the right side of the 29 x 15 body.
    painter.drawRect(QRect(29, 5, 1, 6));
    painter.drawRect(QRect(29, 5, 2, 6));

    // Exactly m_fillWidth columns: a full battery fills 25 of the 27 inside.
    painter.fillRect(QRect(2, 2, m_fillWidth, 11), m_fillColor);

    if (!m_showText)
        return;
    QFont textFont("Microsoft YaHei", 7, QFont::Bold, true);
    textFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    painter.setFont(textFont);
    painter.setPen(QColor(235, 245, 245));
    // The percentage is centred over the 25 px area that a full fill covers.
    painter.drawText(QRect(2, 2, 25, 11), Qt::AlignCenter, tr("%1%").arg(m_value));
}
