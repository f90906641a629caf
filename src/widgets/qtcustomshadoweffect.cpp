// A blurred, coloured halo around a widget.
#include "qtcustomshadoweffect.h"

#include <QImage>
#include <QPainter>

// Exported by QtWidgets for its own drop-shadow effect.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(
    QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

QtCustomShadowEffect::QtCustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

// Distance and blur change how far the effect paints, so the bounding rectangle is recomputed. A
// colour change (setColor) only needs a repaint.
void QtCustomShadowEffect::setDistance(qreal distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void QtCustomShadowEffect::setBlurRadius(qreal blurRadius)
{
    m_blurRadius = blurRadius;
    updateBoundingRect();
}

void QtCustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QRectF QtCustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // Each side grows by distance plus blur. With the defaults that is 14, so a 100×40 rectangle
    // becomes 128×68. The union keeps the original rectangle when the sum is negative.
    const qreal delta = m_distance + m_blurRadius;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void QtCustomShadowEffect::draw(QPainter *painter)
{
    // With nothing to spread, the widget is drawn as it is.
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;

    const QTransform restore = painter->worldTransform();
    // The offset is in device coordinates, so the world transform is cleared here and restored at
    // the end.
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::Antialiasing);

    // The image is 2 × distance larger each way, so a 100×40 source with distance 4 gives 108×48.
    // The source is stretched to that size and drawn at (−distance, −distance).
    const QSize size(int(source.width() + 2 * m_distance), int(source.height() + 2 * m_distance));
    QImage scaled(size, QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    {
        QPainter scaledPainter(&scaled);
        scaledPainter.setCompositionMode(QPainter::CompositionMode_Source);
        scaledPainter.drawPixmap(
            QPointF(-m_distance, -m_distance), source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter blurPainter(&blurred);
        // Only the alpha channel is blurred.
        qt_blurImage(&blurPainter, scaled, m_blurRadius, false, true);
    }
    {
        QPainter tintPainter(&blurred);
        // SourceIn keeps the blurred coverage and replaces its colour with m_color, which gives
        // the tinted halo.
        tintPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tintPainter.fillRect(blurred.rect(), m_color);
    }

    // The halo is drawn first, with the widget on top of it.
    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(restore);
}
