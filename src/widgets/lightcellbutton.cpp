// An LED cell laid over a device picture.
#include "lightcellbutton.h"

#include <algorithm>

lightCellButton::lightCellButton(const QColor &startColor, QWidget *parent)
    : QToolButton(parent)
    , m_color(startColor)
{
    setWindowOpacity(0.5);
}

void lightCellButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void lightCellButton::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // The negative value is stored as given, but the widget is fixed at size 0.
    setFixedSize(std::max(0, width), std::max(0, height));
}

void lightCellButton::setButtonPos(int x, int y)
{
    // This only records the position, both the current one and the original one; the widget is not
    // moved.
    m_posX = m_origPosX = x;
    m_posY = m_origPosY = y;
}
