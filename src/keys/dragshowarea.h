// The transparent layer over the keyboard picture on which the user drags a
// rectangle to pick several keys at once for custom lighting.
#pragma once

#include <QPoint>
#include <QWidget>

class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);

    // Colour of the rectangle from the next paint on.
    void setColor(int r, int g, int b);

signals:
    // Press point, then release point (unordered, the end may lie outside).
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragAreaMousePress();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isDragging = false;
    QPoint m_pressPos;
    QPoint m_movePos;
    QPoint m_releasePos;
    int m_colorR = 255;
    int m_colorG = 49;
    int m_colorB = 53;
};
