// One line of text that moves sideways on a timer.
#include "textmovewidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

// The label is a plain child with no layout, so only updatePos places it, at (m_x, m_y). The
// setters are called here with the member defaults so that the palettes match the fields from the
// start, and the timer starts at once with the default 20 ms interval.
TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    // Needed for the Window colour set by setBackground to be painted behind the label at all.
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    m_timer->start();
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

// Restarts the run for the current style. Bounce starts at the left edge, Left just past the right
// edge (x = width()), and Right fully off the left side.
void TextMoveWidget::setText(QString text)
{
    m_text = text;
    m_label->setText(text);
    if (m_moveStyle == MoveStyleBounce)
        m_x = 0;
    else if (m_moveStyle == MoveStyleLeft)
        m_x = width();
    else if (m_moveStyle == MoveStyleRight)
        m_x = -m_label->width();
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    // Measured in the same bold face the label shows.
    setFont(QFont(textFont, textFontSize, QFont::Bold));
    // The arguments fill %1 and %2 in order: ("Arial", 12) gives font: bold 12pt "Arial".
    m_label->setStyleSheet(QString("font: bold %2pt \"%1\"").arg(textFont).arg(textFontSize));
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(palette);
}

void TextMoveWidget::setBackground(QColor background)
{
    m_background = background;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    // Centres one line of the widget's font. A height of 40 and a font height of 16 give y = 12.
    // This is only recomputed on a resize.
    m_y = (height() - QFontMetrics(font()).height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_hovered = true;
    // The underline and the pointing cursor show that the text has paused; updatePos reads
    // m_hovered and stops moving.
    if (m_mouseHoverStop) {
        QFont labelFont = m_label->font();
        labelFont.setUnderline(true);
        m_label->setFont(labelFont);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_mouseHoverStop) {
        QFont labelFont = m_label->font();
        labelFont.setUnderline(false);
        m_label->setFont(labelFont);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_hovered)
        return;
    // Measured with the widget's own font, which setTextFont keeps in step with the label's.
    const int textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
    const int widgetWidth = width();
    switch (m_moveStyle) {
    case MoveStyleBounce:
        bounce(textWidth, widgetWidth);
        break;
    case MoveStyleRight:
        // Once past the right edge, the text jumps to one text width left of 0 and comes back in.
        // With a width of 200, text of 80 and a step of 2, x = 202 becomes -80, then -78.
        if (m_x > widgetWidth)
            m_x = -textWidth;
        m_x += m_step;
        break;
    case MoveStyleLeft:
        if (m_x < -textWidth)
            m_x = widgetWidth;
        m_x -= m_step;
        break;
    default:
        return;
    }
    m_label->move(m_x, m_y);
}

// The direction is decided before the step, so a turning point may be
// passed by up to one step.
void TextMoveWidget::bounce(int textWidth, int widgetWidth)
{
    // Text wider than the widget scrolls between x = 10 and widgetWidth - textWidth - 10, so both
    // ends come into view. A widget of 100 and text of 150 turn at x >= 10 and at x <= -60.
    if (widgetWidth < textWidth) {
        if (m_x >= 10)
            m_movingRight = false;
        else if (m_x <= widgetWidth - textWidth - 10)
            m_movingRight = true;
    } else {
        // Text that fits bounces between x = 0 and widgetWidth - textWidth.
        if (m_x + textWidth > widgetWidth)
            m_movingRight = false;
        else if (m_x <= 0)
            m_movingRight = true;
    }
    m_x += m_movingRight ? m_step : -m_step;
}
