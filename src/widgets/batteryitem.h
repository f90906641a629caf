// Battery gauge of wireless devices.
#pragma once

#include <QColor>
#include <QLabel>

// Battery gauge of wireless devices: a 29 x 15 outline with a fill of a
// quarter of the percentage in pixels, red, amber or green by the level,
// and the percentage. While the device charges its owner clears
// m_showText and the fill is always green.
class BatteryItem : public QLabel
{
    Q_OBJECT
public:
    explicit BatteryItem(QWidget *parent = nullptr);

    void setColor(QColor color);
    // Clamped to 0..100.
    void setValue(int percent);

    int value() const { return m_value; }
    int fillWidth() const { return m_fillWidth; }
    QColor fillColor() const { return m_fillColor; }

    bool m_showText = true;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_fillWidth = 0;
    QColor m_fillColor { 100, 100, 100, 255 };
    QColor m_themeColor { 50, 50, 50, 255 };
    int m_value = 0;
};
