// The rubber band over the keyboard picture.
#include "dragshowarea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
}

void dragShowArea::setColor(int r, int g, int b)
{
    m_colorR = r;
    m_colorG = g;
    m_colorB = b;
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPos = event->pos();
    m_releasePos = event->pos();
    m_isDragging = false;
}

// Only a drag of the left button draws: a right-button drag would start the
// rectangle at some earlier press.
void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_isDragging = true;
    const QRect area = contentsRect();
    m_movePos = QPoint(qBound(0, event->pos().x(), area.width()), qBound(0, event->pos().y(), area.height()));
    update();
}

// The end point is not clamped: the keyboard picture selects every key the
// rectangle reaches, also past the layer's edge.
void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_releasePos = event->pos();
    m_isDragging = false;
    update();
    emit sigDragArea(m_pressPos.x(), m_pressPos.y(), m_releasePos.x(), m_releasePos.y());
}

void dragShowArea::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!m_isDragging)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(m_colorR, m_colorG, m_colorB), 1, Qt::SolidLine));
    painter.setBrush(QColor(m_colorR, m_colorG, m_colorB, 100));
    painter.drawRect(QRect(m_pressPos, m_movePos - QPoint(1, 1)));
}
