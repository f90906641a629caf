// One side-light LED cell on the keyboard picture.
#pragma once

#include <QColor>
#include <QToolButton>

// A translucent strip in the cell's colour fading out to both ends: along
// its length for a wide or high cell; a square cell shows nothing.
class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setButtonSize(int width, int height);
    void setButtonPos(int x, int y);

    int m_width = 10;
    int m_height = 10;
    int m_posX = 0;
    int m_posY = 0;
    int m_index = 0;
    int m_validStatus = 0;
    int m_origPosX = 0;
    int m_origPosY = 0;
    bool m_isDrawRounded = false;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = QColor(0, 0, 0, 128);
};
