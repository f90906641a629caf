// A blurred, coloured halo around a widget.
#pragma once

#include <QColor>
#include <QGraphicsEffect>

// Draws a blurred, coloured halo around the widget it is set on.
class QtCustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit QtCustomShadowEffect(QObject *parent = nullptr);

    void setDistance(qreal distance);
    qreal distance() const { return m_distance; }
    void setBlurRadius(qreal blurRadius);
    qreal blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    qreal m_distance = 4.0;
    qreal m_blurRadius = 10.0;
    QColor m_color { 0, 0, 0, 80 };
};
