// The colour wheel picker.
#include "svcolorarea.h"

#include "colortoolmath.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

using namespace colortoolmath;

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kWheelSize, kWheelSize);
    // The wheel is drawn when first painted or read: a hidden colour tool
    // holds no picture.
}

void SVColorArea::setPointerColor(const QColor &color)
{
    m_pointerColor = color;
    update();
}

void SVColorArea::resetValueRotate()
{
    m_valueRotate = 0;
    update();
}

QImage SVColorArea::wheelImage()
{
    // Draws the picture first if needed, so reading it before any paint still gives the whole
    // wheel.
    ensureWheelPicture();
    return m_wheelImage;
}

// The picture is drawn for the screen the wheel is on, so a pick reads the
// same pixel the user sees, also on a scaled screen.
void SVColorArea::ensureWheelPicture()
{
    // Redraws only when there is no picture yet or the ratio changed, as after a move to a screen
    // with another scale.
    const qreal ratio = devicePixelRatioF();
    // The 120-pixel wheel plus a 20-pixel margin makes a 140 by 140 logical picture.
    const int side = m_wheelSize + 20;
    if (!m_wheelImage.isNull() && qFuzzyCompare(m_wheelImage.devicePixelRatio(), ratio))
        return;

    // Sized in device pixels: at ratio 1.5 the side is 210. The ratio set on the next line lets
    // painters keep using 140 logical pixels.
    m_wheelImage = QImage(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    m_wheelImage.setDevicePixelRatio(ratio);
    // Corners outside the disc stay transparent, so a pick there reads a zero-alpha pixel.
    m_wheelImage.fill(Qt::transparent);

    QPainter painter(&m_wheelImage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // For a 120 wheel this is (80, 80), the middle of the ellipse that runs from 20 to 140.
    const QPointF centre(m_wheelSize / 2 + 20, m_wheelSize / 2 + 20);
    // The stops are 0.16 apart up to 0.80 and start at -140 degrees. They end on the same green
    // they start with, so the sweep has no seam.
    QConicalGradient hues(centre, -140);
    hues.setColorAt(0.00, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.80, Qt::yellow);
    hues.setColorAt(1.00, Qt::green);
    painter.setBrush(hues);
    painter.drawEllipse(QRect(20, 20, 120, 120));

    // Radius 52 fits the 104-pixel ellipse below: the white at the centre fades out at its rim,
    // leaving the outer 8 pixels of hue at full strength.
    QRadialGradient whiteCentre(centre, 52, centre);
    whiteCentre.setColorAt(0, Qt::white);
    whiteCentre.setColorAt(1, Qt::transparent);
    painter.setBrush(whiteCentre);
    painter.drawEllipse(QRect(28, 28, 104, 104));
    painter.end();

    m_wheelPixmap = QPixmap::fromImage(m_wheelImage);
}

void SVColorArea::paintEvent(QPaintEvent *event)
{
    ensureWheelPicture();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_wheelPixmap);

    QConicalGradient ringShade(70, 70, 83);
    ringShade.setColorAt(0, Qt::white);
    ringShade.setColorAt(1, Qt::black);
    painter.setPen(QPen(QBrush(ringShade), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(10, 10, 140, 140));

    painter.setPen(Qt::NoPen);
    // Translating before rotating makes the dot at (-10, -78) orbit the point (kWheelCentre,
    // kWheelCentre), and the dot's gradient, set in the same turned coordinates, turns with it.
    painter.translate(kWheelCentre, kWheelCentre);
    painter.rotate(pointerRotation(m_valueRotate, m_minRotate, m_maxRotate));
    QLinearGradient dotShade(0, 0, 16, 16);
    dotShade.setColorAt(0, m_pointerColor);
    dotShade.setColorAt(1, m_pointerEndColor);
    painter.setBrush(dotShade);
    painter.drawEllipse(QRect(-10, -78, 16, 16));
    painter.end();

    QWidget::paintEvent(event);
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->localPos().toPoint();
    m_pressed = true;
    // Sent for every press, whether it lands on the disc or off it.
    emit sigMouseIsPress(true);
    if (isInWheelDisc(point.x(), point.y())) {
        m_pressInDisc = true;
        // Read straight from the press point: (80, 80) gives saturation 80 and value 255 - 80 =
        // 175.
        m_saturation = qBound(0, point.x(), 255);
        m_value = qBound(0, 255 - point.y(), 255);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        pickColor(point.x(), point.y());
        // The ring goes back to 0 here without a sigMoveingStatus.
        m_valueRotate = 0;
    } else {
        m_pressInDisc = false;
        setRingFrom(point.x(), point.y());
    }
    update();
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // Only a drag begun off the disc turns the ring; a press on the disc picks once and the drag
    // after it does nothing.
    if (!m_pressed || m_pressInDisc)
        return;
    const QPoint point = event->localPos().toPoint();
    setRingFrom(point.x(), point.y());
    update();
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    emit sigMouseIsPress(false);
}

void SVColorArea::setRingFrom(int x, int y)
{
    m_valueRotate = ringValue(x, y, m_minRotate, m_maxRotate);
    emit sigMoveingStatus(int(m_valueRotate), int(pointerRotation(m_valueRotate, m_minRotate, m_maxRotate)));
}

// Reads the wheel's own picture rather than the screen: a screen grab sees
// nothing offscreen and the wrong colour under another window.
void SVColorArea::pickColor(int x, int y)
{
    ensureWheelPicture();
    // At ratio 2, widget point (50, 60) reads pixel (100, 120); a point off the picture emits
    // nothing.
    const qreal ratio = m_wheelImage.devicePixelRatio();
    const QPoint pixel(int(x * ratio), int(y * ratio));
    if (!m_wheelImage.valid(pixel))
        return;
    // The disc's rim is antialiased: report the wheel's colour there, not
    // whatever it would blend with.
    const QColor color = m_wheelImage.pixelColor(pixel).toRgb();
    emit sigGetRGB(color.red(), color.green(), color.blue());
    emit sigGetHexRGB(hexRgb(color.red(), color.green(), color.blue()));
}
