// The toast notice for graphics scenes.
#include "cbgraphicsnotice.h"

#include "cbnotice.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

CbGraphicsNotice::CbGraphicsNotice(QGraphicsItem *parent)
    : QGraphicsWidget(parent)
{
    if (parent) {
        const QRectF bounds = parent->boundingRect();
        // The default centre is halfway across and two thirds down the parent's bounding
        // rectangle. For example, 600 x 300 gives (300, 200).
        m_defaultCenter = QPoint(int(bounds.width() / 2), int(bounds.height() * 2 / 3));
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect geometry = screen ? screen->geometry() : QRect();
        // Without a parent, the primary screen's size is used. With no screen, the empty rectangle
        // gives (0, 0).
        m_defaultCenter = QPoint(geometry.width() / 2, geometry.height() * 2 / 3);
    }
    QFont noticeFont = font();
    noticeFont.setPixelSize(20);
    setFont(noticeFont);

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);
    // The animation drives the effect's opacity property; the hold-then-fade timing is set in
    // showAt.
    m_animation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    // When the run ends, onHideAnimotionFinish emits sigFinished and hides the item.
    connect(m_animation, &QPropertyAnimation::finished, this, &CbGraphicsNotice::onHideAnimotionFinish);
    setVisible(false);
}

CbGraphicsNotice::~CbGraphicsNotice()
{
    // The animation targets the effect, so it is destroyed first, while its target still exists.
    delete m_animation;
    m_animation = nullptr;
}

void CbGraphicsNotice::showNoticeAt(QString text, QPoint center)
{
    m_text = text;
    // A null point means "use the default", so an exact request for (0, 0) also lands on the
    // default centre.
    showAt(center.isNull() ? m_defaultCenter : center);
}

void CbGraphicsNotice::showNotice(QString text)
{
    m_text = text;
    showAt(m_defaultCenter);
}

void CbGraphicsNotice::reshowNotice()
{
    // This shows the current text again at the default centre and restarts the full hold and fade.
    showAt(m_defaultCenter);
}

void CbGraphicsNotice::setDuration(int ms)
{
    m_holdTime = ms;
}

void CbGraphicsNotice::setFontPixelSize(int px)
{
    QFont noticeFont = font();
    noticeFont.setPixelSize(px);
    setFont(noticeFont);
    update();
}

void CbGraphicsNotice::setNoticeHeight(int px)
{
    m_noticeHeight = px;
    // Only the height changes here; the width is set from the text on the next show.
    resize(size().width(), m_noticeHeight);
    update();
}

void CbGraphicsNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

int CbGraphicsNotice::noticeTextWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(m_text);
}

void CbGraphicsNotice::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    if (m_backgroundStyle == 0 || m_backgroundStyle == 1) {
        // Style 0 takes its radius from the height, as CbNotice does; style 1 uses a fixed radius
        // of 2; other styles draw no box.
        const qreal radius = m_backgroundStyle == 0 ? CbNotice::cornerRadius(m_noticeHeight) : 2;
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        painter->fillPath(path, QBrush(m_backgroundColor));
    }
    painter->setPen(m_textColor);
    painter->setFont(font());
    painter->drawText(box, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbGraphicsNotice::onActiveHideAnimation()
{
    // This restarts the run from its start value, so the notice holds again before it fades.
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbGraphicsNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    setVisible(false);
}

void CbGraphicsNotice::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    // The click hides the notice at once. The animation keeps running, so sigFinished still comes
    // when it ends.
    setVisible(false);
}

void CbGraphicsNotice::showAt(QPoint center)
{
    // The box is the text width plus 36 px of padding, at the fixed notice height.
    resize(noticeTextWidth() + 36, m_noticeHeight);
    setPos(center.x() - size().width() / 2, center.y() - size().height() / 2);
    // Stopping the animation first makes a repeated show restart the timing instead of continuing
    // the old run.
    m_animation->stop();
    setVisible(true);
    m_opacityEffect->setOpacity(1.0);
    // The start value is the hold time in seconds plus 1, run over the hold time plus 1000 ms down
    // to 0. For example, 1300 ms runs from 2.3 over 2300 ms; the effect clamps values above 1, so
    // the fade shows only in the last second.
    m_animation->setStartValue(double(float(m_holdTime) / 1000.0f + 1.0f));
    m_animation->setDuration(m_holdTime + 1000);
    m_animation->setEndValue(0.0);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}
