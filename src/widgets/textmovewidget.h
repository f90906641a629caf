// One line of text that moves sideways on a timer.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// One line of text that moves sideways on a timer: bouncing between the
// edges, or running across and re-entering from the other side. The timer
// runs from construction, even while the widget is hidden.
class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    enum MoveStyle { MoveStyleBounce = 0, MoveStyleRight = 1, MoveStyleLeft = 2 };

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

    int xPosition() const { return m_x; }
    int yPosition() const { return m_y; }
    bool movingRight() const { return m_movingRight; }
    QLabel *label() const { return m_label; }

public slots:
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setMoveStyle(TextMoveWidget::MoveStyle moveStyle);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void updatePos();

private:
    void bounce(int textWidth, int widgetWidth);

    QString m_text = "0123456789";
    int m_step = 2;
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground { 200, 80, 0, 255 };
    QColor m_background { 30, 30, 30, 0 };
    MoveStyle m_moveStyle = MoveStyleBounce;
    bool m_hovered = false;
    bool m_movingRight = true;
    int m_x = 0;
    int m_y = 0;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
