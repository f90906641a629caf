// One key of the keyboard picture.
#include "keyboardbutcustom.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

namespace {
// A key with this code is drawn by drawKeyRect as an unfilled circle outline; every other code
// gets a filled rounded rectangle.
constexpr int kSpecialKeyCode = 8889;

// Square caps and bevel joins keep the straight segments of the two-level Enter outline meeting
// cleanly at their ends.
QPen keyPen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
}

void keyboardButCustom::setButtonSize(int width, int height)
{
    // The stored size drives every outline, and the mask is rebuilt here because the Enter shape
    // is cut from the width and height.
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    updateEnterMask();
}

void keyboardButCustom::setButtonPos(int x, int y)
{
    m_posX = x;
    m_posY = y;
}

void keyboardButCustom::setSpecialEnterKeySize(int notchX, int notchY)
{
    m_notchX = notchX;
    m_notchY = notchY;
    updateEnterMask();
}

void keyboardButCustom::setSpecialEnterKey(bool on)
{
    // m_enterShape is what drawSpecialEnterKey and updateEnterMask test, so switching off also
    // clears the mask.
    m_isSpecialEnter = on;
    m_enterShape = on ? 1 : 0;
    updateEnterMask();
}

void keyboardButCustom::setKeyInfo(int code, const QString &caption)
{
    m_keyDec = code;
    m_keyCharacter = caption;
}

void keyboardButCustom::setKeyIndex(int row, int column)
{
    m_row = row;
    m_column = column;
}

void keyboardButCustom::setThemeColor(const QColor &selected, const QColor &custom)
{
    // Each fill is its theme colour at alpha 50 of 255 over an opaque border; the custom-key mark
    // reuses the hover colours.
    m_hoverFill = QColor(custom.red(), custom.green(), custom.blue(), 50);
    m_hoverBorder = custom;
    m_selectedFill = QColor(selected.red(), selected.green(), selected.blue(), 50);
    m_selectedBorder = selected;
    m_customFill = m_hoverFill;
    m_customBorder = custom;
    m_highlightBorder = custom;
    update();
}

void keyboardButCustom::setKeyColor(const QColor &color)
{
    // Only stored unless the light preview is on; keyColor reads it back either way.
    m_keyColor = color;
    if (m_isLightShow)
        update();
}

void keyboardButCustom::setCustomKeyStatus(bool on)
{
    m_isCustomKey = on;
    update();
}

void keyboardButCustom::setSelectStatus(bool on, bool repaint)
{
    // With repaint false the state is only stored (makeKey sets it before the key is shown).
    m_isSelected = on;
    if (repaint)
        update();
}

void keyboardButCustom::setKeyMode(bool on)
{
    m_isKeyMode = on;
}

void keyboardButCustom::setCustomLightStatus(bool on)
{
    m_isCustomLight = on;
}

void keyboardButCustom::setLightShowStatus(bool on)
{
    m_isLightShow = on;
}

void keyboardButCustom::setDragSelectStatus(bool on)
{
    m_isDragSelected = on;
}

void keyboardButCustom::setLightOff(bool off)
{
    // An unchanged value returns early, so repeated calls cost no repaint.
    if (off == m_isLightOff)
        return;
    m_isLightOff = off;
    update();
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    // The flag is set before the signal so the repaint that follows already shows the hover.
    m_isHovered = true;
    emit sigCustomButMouseEnter();
    update();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_isHovered = false;
    emit sigCustomButMouseLeave();
    update();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painting picks one case in order: custom light editing, then the light colour outside key
    // mode, then the key-mode marks layered on top of each other.
    const QColor light = shownLightColor();
    if (m_isCustomLight) {
        // Black means no light: a light-off key also lands here, because shownLightColor gives
        // (0,0,0,0), so it stays transparent and shows a border only while selected or hovered.
        const bool black = light.red() == 0 && light.green() == 0 && light.blue() == 0;
        if (black) {
            draw(painter, Qt::transparent, m_isSelected || m_isHovered ? m_highlightBorder : QColor(Qt::transparent));
        } else {
            const bool marked = m_isDragSelected || m_isHovered || m_isSelected;
            draw(painter, light, marked ? m_highlightBorder : light);
        }
        return;
    }
    if (!m_isKeyMode) {
        draw(painter, light, light);
        return;
    }
    // The custom mark is drawn first, so a selected or hovered custom key shows the second layer
    // over it.
    if (m_isCustomKey) {
        painter.setBrush(Qt::transparent);
        draw(painter, m_customFill, m_customBorder);
    }
    if (m_isSelected) {
        if (m_isHovered)
            draw(painter, m_hoverFill, m_hoverBorder);
        else
            draw(painter, m_selectedFill, m_selectedBorder);
    } else if (m_isHovered) {
        draw(painter, m_hoverFill, m_hoverBorder);
    }
}

void keyboardButCustom::draw(QPainter &painter, const QColor &fill, const QColor &border)
{
    if (m_isSpecialEnter)
        drawSpecialEnterKey(painter, fill, border);
    else
        drawKeyRect(painter, fill, border);
}

void keyboardButCustom::drawKeyRect(QPainter &painter, const QColor &fill, const QColor &border)
{
    if (m_keyDec != kSpecialKeyCode)
        painter.fillRect(contentsRect().adjusted(1, 1, -1, -1), fill);
    painter.setPen(keyPen(border, 3.0));
    // The circle is inset 2 px on each side so the 3 px pen stays inside the widget.
    if (m_keyDec == kSpecialKeyCode)
        painter.drawEllipse(QRect(QPoint(2, 2), QPoint(m_width - 2, m_height - 2)));
    else
        painter.drawRoundedRect(QRect(0, 0, m_width, m_height), 6, 6);
}

void keyboardButCustom::drawSpecialEnterKey(QPainter &painter, const QColor &fill, const QColor &border)
{
    if (m_enterShape != 1)
        return;
    // The notch point (nx, ny) is the inner corner of the cut-out: the top band spans the full
    // width down to ny, and the lower part starts at nx.
    const int w = m_width, h = m_height, nx = m_notchX, ny = m_notchY;
    painter.setPen(keyPen(border, 2));
    // Inner edges take a 2 px pen and outer edges a 3 px one.
    painter.drawLine(5, ny, nx - 5, ny);
    painter.drawLine(nx, ny + 5, nx, h - 5);
    painter.setPen(keyPen(border, 3));
    painter.drawLine(nx + 5, h, w - 5, h);
    painter.drawLine(w, h - 5, w, 5);
    painter.drawLine(w - 5, 0, 5, 0);
    painter.drawLine(0, ny - 5, 0, 5);
    painter.setPen(keyPen(border, 2));
    // Qt arc angles are in sixteenths of a degree, so each span of 1440 is a quarter circle that
    // rounds one 10 px corner.
    painter.drawArc(0, ny - 10, 10, 10, -2880, 1440);
    painter.drawArc(nx, h - 10, 10, 10, -2880, 1440);
    painter.drawArc(nx - 10, ny, 10, 10, 5760, 1440);
    painter.drawArc(w - 10, 0, 10, 10, 5760, 1440);
    painter.drawArc(0, 0, 10, 10, 1440, 1440);
    painter.drawArc(w - 10, h - 10, 10, 10, -1440, 1440);
    // An arc in the fill colour is drawn over the inner corner where the two filled parts meet.
    painter.setPen(keyPen(fill, 2));
    painter.drawArc(nx - 8, ny - 1, 10, 10, 5760, 1440);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Two rounded rectangles fill the upper full-width band and the lower right block; together
    // they make the two-level face.
    painter.drawRoundedRect(QRectF(2, 2, w - 4, ny - 3), 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(QRectF(nx + 1, ny - 1, (w - nx) - 3, h - ny - 1), 6, 6, Qt::RelativeSize);
}

// The button takes the mouse only inside the two-level shape, so a click in
// the cut-out lower left reaches the key beneath. Set whenever the size or
// notch changes, before anything is painted.
void keyboardButCustom::updateEnterMask()
{
    if (m_enterShape != 1) {
        clearMask();
        return;
    }
    const int w = m_width, h = m_height, nx = m_notchX, ny = m_notchY;
    // Example: w=60, h=76, nx=10, ny=30 gives the points (0,33), (7,33), (7,76), (60,76), (60,0),
    // (0,0), (0,30), so the area left of x=7 and below y=33 takes no clicks.
    const QPolygon shape(QVector<QPoint> { QPoint(0, ny + 3), QPoint(nx - 3, ny + 3), QPoint(nx - 3, h), QPoint(w, h),
        QPoint(w, 0), QPoint(0, 0), QPoint(0, ny) });
    setMask(QRegion(shape, Qt::OddEvenFill));
}
