// A pop-up with a speech-bubble arrow next to the button that opened it.
#include "arrowwidget.h"

#include "app/ddatamanager.h"
#include "seethrough.h"
#include "themecolorparse.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ArrowWidget::ArrowWidget(int direction, QWidget *parent, Kind kind)
    : QDialog(parent)
    , m_direction(direction)
    , m_kind(kind)
{
    // A Menu is a Qt::Popup, so it grabs the mouse and keyboard while open; a Balloon is a
    // tool-tip window that takes neither.
    setWindowFlags((kind == Menu ? Qt::Popup : Qt::ToolTip) | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Read once: a later theme change does not repaint an open pop-up.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_backgroundColor = themecolor::opaque(theme.AllBgColor);
    // The theme's text colour, faint: a frame every theme's background shows.
    const QColor text = themecolor::opaque(theme.TextDefaultColor);
    // Each channel is one third text and two thirds background. For example, black text on a white
    // background gives (170, 170, 170).
    m_frameColor = QColor((text.red() + 2 * m_backgroundColor.red()) / 3,
        (text.green() + 2 * m_backgroundColor.green()) / 3, (text.blue() + 2 * m_backgroundColor.blue()) / 3);
    // Text and background of the same colour would leave the frame invisible. A dark background
    // then gets a mid grey frame and a light one a darker grey.
    if (m_frameColor == m_backgroundColor)
        m_frameColor = m_backgroundColor.lightness() < 128 ? QColor(128, 128, 128) : QColor(90, 90, 90);

    // Whether windows are composited decides how the panel is shaped: by translucent drawing here,
    // or by a window mask otherwise.
    m_seeThrough = seeThrough::apply(this, m_backgroundColor);
    if (m_seeThrough) {
        // The 15 px margins around the panel leave room for this 15 px shadow blur.
        setWindowOpacity(0.9);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setColor(Qt::gray);
        shadow->setBlurRadius(15);
        setGraphicsEffect(shadow);
    }
    // The pop-up filters its own events so that a WindowDeactivate reaches eventFilter and hides
    // it.
    installEventFilter(this);
}

void ArrowWidget::setSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setStartPos(int x)
{
    m_startX = x;
    // The arrow's place follows m_startX, so the mask must be cut again whenever the arrow moves.
    if (!m_seeThrough)
        setMask(panelRegion());
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(content);
    layout->setSpacing(0);
    // With the arrow on top, the top margin is 25 rather than 15: 10 px of arrow above the panel
    // plus the usual 15.
    layout->setContentsMargins(15, m_direction == 0 ? 25 : 15, 15, 15);
}

QRect ArrowWidget::panelRect() const
{
    // For example, 200 x 100 gives QRect(15, 25, 170, 60). The 25 at the top holds the arrow and
    // the 15 at the bottom holds the shadow margin.
    if (m_direction == 0)
        return QRect(15, 25, width() - 30, height() - 40);
    return QRect(15, 15, width() - 30, height() - 30);
}

QPolygonF ArrowWidget::arrowPolygon() const
{
    const qreal x = m_startX;
    const qreal h = height();
    // The base lies on the panel's top edge at y 25 and the tip is at y 15. For example, startX 50
    // gives (50,25), (57,15), (65,25).
    if (m_direction == 0)
        return QPolygonF({ QPointF(x, 25), QPointF(x + 7, 15), QPointF(x + 15, 25) });
    // The base lies on the panel's bottom edge at h - 15 (that is, 15 + (h - 30)) and the tip is
    // at the window's bottom row.
    if (m_direction == 1)
        return QPolygonF({ QPointF(x, h - 15), QPointF(x + 7, h), QPointF(x + 15, h - 15) });
    return QPolygonF();
}

QRegion ArrowWidget::panelRegion() const
{
    QRegion region(panelRect());
    const QPolygonF arrow = arrowPolygon();
    // Any direction other than 0 or 1 gives an empty polygon, so the region is the panel alone.
    if (!arrow.isEmpty())
        region += QRegion(arrow.toPolygon());
    return region;
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPolygonF arrow = arrowPolygon();
    if (!m_seeThrough) {
        // Cut to the panel and arrow by the window's mask: hard edges, a frame.
        painter.setPen(m_frameColor);
        painter.setBrush(m_backgroundColor);
        // A 1 px pen draws one pixel past the rectangle's right and bottom edges. Shrinking the
        // rectangle by one keeps the frame inside the mask.
        painter.drawRect(panelRect().adjusted(0, 0, -1, -1));
        if (!arrow.isEmpty()) {
            // The arrow is filled without a pen so that it covers the panel's frame under its
            // base. Only the two slanting sides are then stroked, which leaves the base open onto
            // the panel.
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(arrow);
            painter.setPen(m_frameColor);
            painter.drawLine(arrow[0], arrow[1]);
            painter.drawLine(arrow[1], arrow[2]);
        }
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    QPainterPath path;
    path.addRoundedRect(QRectF(panelRect()), 5, 5);
    if (!arrow.isEmpty())
        path.addPolygon(arrow);
    // Under winding fill, the area where arrow and rounded rectangle overlap is filled once.
    // Odd-even fill would leave a hole there.
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Losing activation hides a pop-up that somebody did activate. The event still goes on to
    // QDialog afterwards.
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::showEvent(QShowEvent *event)
{
    QWidget *active = QApplication::activeWindow();
    // Only another window is recorded, so a show while this pop-up is itself active keeps the
    // earlier return target.
    if (active && active != this) {
        m_returnWindow = active;
        m_returnFocus = QApplication::focusWidget();
    }
    QDialog::showEvent(event);
}

// A menu hands focus back itself; this covers a pop-up that somebody
// activated after all, so the window behind never stays without focus.
void ArrowWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    QWidget *window = m_returnWindow.data();
    if (!window || !window->isVisible())
        return;
    // If the pop-up was not the active window, focus is already somewhere else and must not be
    // taken back.
    if (QApplication::activeWindow() != this)
        return;
    window->activateWindow();
    QWidget *focus = m_returnFocus.data();
    // Focus goes back only to a widget that is still visible and still in that same window.
    if (focus && focus->window() == window && focus->isVisible())
        focus->setFocus(Qt::PopupFocusReason);
}

void ArrowWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The panel rectangle follows the widget's size, so without compositing the mask is cut again
    // on every resize.
    if (!m_seeThrough)
        setMask(panelRegion());
}

// The margin around the panel only leaves room for the shadow: a press there
// counts as a press outside the menu.
void ArrowWidget::mousePressEvent(QMouseEvent *event)
{
    // This applies to menus only: a press on a Balloon's margin goes to QDialog as usual.
    if (m_kind == Menu && !panelRegion().contains(event->pos())) {
        close();
        return;
    }
    QDialog::mousePressEvent(event);
}
