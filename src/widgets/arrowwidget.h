// A pop-up with a speech-bubble arrow next to the button that opened it.
#pragma once

#include <QColor>
#include <QDialog>

// A frameless, always-on-top pop-up with a speech-bubble arrow that carries
// one content widget next to the button that opened it. It hides itself
// when it loses activation; its owner keeps it for the next use.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    // direction 0: arrow on the top edge pointing up; 1: on the bottom edge
    // pointing down; anything else: no arrow.
    explicit ArrowWidget(int direction, QWidget *parent = nullptr);

    void setSize(int width, int height);
    // x of the left end of the arrow's base, in widget coordinates.
    void setStartPos(int x);
    // Call once: the content becomes a child of the pop-up.
    void setCenterWidget(QWidget *content);

    int direction() const { return m_direction; }
    int startPos() const { return m_startX; }
    QColor backgroundColor() const { return m_backgroundColor; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_startX = 50;
    int m_direction;
    QColor m_backgroundColor;
};
