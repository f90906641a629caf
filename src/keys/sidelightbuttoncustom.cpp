// One side-light LED cell on the keyboard picture.
#include "sidelightbuttoncustom.h"

#include <QLinearGradient>
#include <QPainter>

// The cell starts with a half-transparent black as its colour.
sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : lightCellButton(QColor(0, 0, 0, 128), parent)
{
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    const int w = width(), h = height();
    // A square cell has no longer side for the strip to run along, so it draws nothing.
    if (w == h)
        return;
    const bool wide = w > h;
    // The gradient runs along the longer side. For a 40x10 cell it runs from (0,0) to (40,0):
    // transparent at x 0 and 40, full colour at 20.
    QLinearGradient gradient(0, 0, wide ? w : 0, wide ? 0 : h);
    gradient.setColorAt(0.0, Qt::transparent);
    gradient.setColorAt(0.5, m_color);
    gradient.setColorAt(1.0, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    if (wide && m_isDrawRounded) {
        // Only a wide cell gets rounded ends. A height of 10 gives a radius of 4, just short of a
        // half circle.
        const int radius = h / 2 - 1;
        painter.drawRoundedRect(QRect(0, 0, w, h), radius, radius);
    } else {
        painter.drawRect(QRect(0, 0, w, h));
    }
}
