// The colour wheel of the light panel and the DPI view: a hue disc to pick a
// colour from and a ring around it that sets a darkness value.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// The wheel keeps no picked colour; it reports by signals and the owner keeps
// what it needs. It reports the ring only when a press or drag moves it, never
// while painting, so a repaint cannot make an owner store anything.
//
// Thread: GUI thread only.
class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent = nullptr);

    // First colour of the ring's pointer dot (the theme's accent).
    void setPointerColor(const QColor &color);
    // Puts the ring back to 0 without reporting it: the owner has just chosen
    // a colour another way.
    void resetValueRotate();

    double valueRotate() const { return m_valueRotate; }
    // The wheel's picture at the widget's device pixel ratio, as painted.
    QImage wheelImage();

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool pressed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ensureWheelPicture();
    void pickColor(int x, int y);
    void setRingFrom(int x, int y);

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_wheelSize = 120;
    QImage m_wheelImage;
    QPixmap m_wheelPixmap;
    QColor m_pointerColor { 255, 49, 53, 255 };
    QColor m_pointerEndColor { 250, 250, 250, 255 };
    double m_valueRotate = 0;
    double m_maxRotate = 100;
    double m_minRotate = 0;
    bool m_pressInDisc = false;
    bool m_pressed = false;
};
