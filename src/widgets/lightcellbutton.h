// An LED cell laid over a device picture: a small button that the lighting
// engines paint in the LED's colour.
#pragma once

#include <QColor>
#include <QToolButton>

// Where the cell sits and what it shows; each kind of cell paints itself.
class lightCellButton : public QToolButton
{
    Q_OBJECT
public:
    lightCellButton(const QColor &startColor, QWidget *parent);

    // Stores the colour and repaints.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Stores the size and fixes the widget to it (a negative size is none).
    void setButtonSize(int width, int height);
    // Stores the position in both position pairs.
    void setButtonPos(int x, int y);

    int m_width = 10;
    int m_height = 10;
    int m_posX = 0;
    int m_posY = 0;
    int m_index = 0;
    int m_validStatus = 0;
    int m_origPosX = 0;
    int m_origPosY = 0;

protected:
    QColor m_color;
};
