// A pop-up with a speech-bubble arrow next to the button that opened it.
#include "arrowwidget.h"

#include "app/ddatamanager.h"
#include "themecolorparse.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

ArrowWidget::ArrowWidget(int direction, QWidget *parent)
    : QDialog(parent)
    , m_direction(direction)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.9);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    installEventFilter(this);
    // Read once: a later theme change does not repaint an open pop-up.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_backgroundColor = themecolor::opaque(theme.AllBgColor);
}

void ArrowWidget::setSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setStartPos(int x)
{
    m_startX = x;
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(content);
    layout->setSpacing(0);
    layout->setContentsMargins(15, m_direction == 0 ? 25 : 15, 15, 15);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);

    const int w = width();
    const int h = height();
    const int x = m_startX;
    QPainterPath path;
    if (m_direction == 0) {
        path.addRoundedRect(QRectF(15, 25, w - 30, h - 40), 5, 5);
        path.addPolygon(QPolygonF({ QPointF(x, 25), QPointF(x + 7, 15), QPointF(x + 15, 25) }));
    } else if (m_direction == 1) {
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
        path.addPolygon(QPolygonF({ QPointF(x, h - 15), QPointF(x + 7, h), QPointF(x + 15, h - 15) }));
    } else {
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
    }
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}
