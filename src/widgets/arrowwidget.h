// A pop-up with a speech-bubble arrow next to the button that opened it.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QRegion>

// A frameless, always-on-top pop-up with a speech-bubble arrow that carries
// one content widget next to the button that opened it; its owner keeps it
// for the next use.
//
// A Balloon only shows something (the key tips): it never takes focus or
// input and its owner hides it. A Menu is a real pop-up: it takes the mouse
// and the keyboard while it is open, closes on Escape and on a click outside
// it, and hands focus back to the window and widget that had it when it
// closes. Neither is activated: activating a window the window manager does
// not manage leaves no window with focus once it is gone.
//
// Where the desktop composites windows it is rounded, see-through and
// shadowed; elsewhere it is cut to its panel and arrow and drawn square and
// framed, since its transparent pixels would show black.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    enum Kind { Balloon, Menu };

    // direction 0: arrow on the top edge pointing up; 1: on the bottom edge
    // pointing down; anything else: no arrow.
    explicit ArrowWidget(int direction, QWidget *parent = nullptr, Kind kind = Balloon);

    void setSize(int width, int height);
    // x of the left end of the arrow's base, in widget coordinates.
    void setStartPos(int x);
    // Call once: the content becomes a child of the pop-up.
    void setCenterWidget(QWidget *content);

    int direction() const { return m_direction; }
    int startPos() const { return m_startX; }
    Kind kind() const { return m_kind; }
    QColor backgroundColor() const { return m_backgroundColor; }
    bool isSeeThrough() const { return m_seeThrough; }
    // The panel and its arrow, in widget coordinates: what is drawn and,
    // without compositing, all of the window there is.
    QRegion panelRegion() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPolygonF arrowPolygon() const;
    QRect panelRect() const;

    int m_startX = 50;
    int m_direction;
    Kind m_kind;
    bool m_seeThrough;
    QColor m_backgroundColor;
    QColor m_frameColor;
    // Where focus goes back to when the pop-up hides.
    QPointer<QWidget> m_returnWindow;
    QPointer<QWidget> m_returnFocus;
};
