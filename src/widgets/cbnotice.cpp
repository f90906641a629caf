// The toast notice: a short message that fades out.
#include "cbnotice.h"

#include "app/themecolor.h"
#include "themecolorparse.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        m_defaultCenter = QPoint(parent->width() / 2, 2 * parent->height() / 3);
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect geometry = screen ? screen->geometry() : QRect();
        m_defaultCenter = QPoint(geometry.x() + geometry.width() / 2, geometry.y() + 2 * geometry.height() / 3);
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    QFont noticeFont;
    noticeFont.setFamily("Microsoft YaHei");
    setFont(noticeFont);
    noticeFont.setPixelSize(20);
    setFont(noticeFont);
    update();

    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);
    m_animation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice()
{
    // The animation drives the effect: it goes first.
    delete m_animation;
    m_animation = nullptr;
}

void CbNotice::showNoticeAt(QString text, QPoint center)
{
    hide();
    m_text = text;
    setFixedSize(noticeTextWidth() + 36, m_noticeHeight);
    placeAt(center.isNull() ? m_defaultCenter : center);
    startShowSequence();
}

void CbNotice::showNotice(QString text)
{
    showNoticeAt(text, QPoint());
}

void CbNotice::reshowNotice()
{
    hide();
    resize(noticeTextWidth() + 36, m_noticeHeight);
    placeAt(m_defaultCenter);
    startShowSequence();
}

void CbNotice::setFontPixelSize(int px)
{
    QFont noticeFont = font();
    noticeFont.setPixelSize(px);
    setFont(noticeFont);
    update();
}

void CbNotice::followTheme(const ThemeColor &theme)
{
    setBackgroundColor(themecolor::withAlpha(theme.AllBgColor, 200));
    setTextColor(themecolor::withAlpha(theme.TextCheckedColor, 255));
    QFont noticeFont = font();
    noticeFont.setFamily(theme.TextFont);
    setFont(noticeFont);
    setFontPixelSize(14);
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setBackgroundColor(QColor color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setFadeTime(int ms)
{
    m_fadeTime = ms;
}

void CbNotice::setHoldTime(int ms)
{
    m_holdTime = ms;
}

void CbNotice::setNoticeHeight(int px)
{
    m_noticeHeight = px;
    resize(width(), m_noticeHeight);
    update();
}

int CbNotice::noticeTextWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(m_text);
}

int CbNotice::cornerRadius(int noticeHeight)
{
    if (noticeHeight >= 38)
        return 22;
    if (noticeHeight >= 25)
        return 12;
    return 3;
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    // Presses near the left end are not handed on to the parent.
    if (qRound(event->localPos().x()) > 5)
        QWidget::mousePressEvent(event);
    hide();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int radius = cornerRadius(m_noticeHeight);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
    painter.fillPath(path, QBrush(m_backgroundColor));
    painter.setPen(QPen(QBrush(m_textColor), 1));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbNotice::placeAt(QPoint center)
{
    move(center.x() - width() / 2, center.y() - height() / 2);
}

// The animated value starts above 1 and falls by 1 per second; the effect
// clamps it at 1, so the box stays opaque for the hold time and fades over
// the last second. Without a fade time the value ends at 1: no fade at all.
void CbNotice::startShowSequence()
{
    m_animation->stop();
    show();
    raise();
    activateWindow();
    m_opacityEffect->setOpacity(1.0);
    const double start = double(float(m_holdTime / 1000.0f)) + m_fadeTime / 1000.0;
    m_animation->setStartValue(start);
    m_animation->setDuration(std::max(0, m_holdTime + m_fadeTime));
    m_animation->setEndValue(m_fadeTime <= 0 ? 1.0 : 0.0);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}
