// The toast notice: a short message that fades out.
#include "cbnotice.h"

#include "app/ddatamanager.h"
#include "app/themecolor.h"
#include "seethrough.h"
#include "themecolorparse.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextEdit>

namespace {
// What a user reads or works with: a notice must not stand on it.
bool isControl(const QWidget *widget)
{
    // A label counts with a text, a picture, or as a widget of its own (a
    // colour swatch); a bare one is a spacer or a background.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()
            || label->metaObject() != &QLabel::staticMetaObject;
    // Apart from labels, a widget counts as a control when it is any of these input or view kinds.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// The part of a widget its ancestors up to root let show, in root's coordinates.
QRect shownRect(const QWidget *widget, const QWidget *root)
{
    // The widget's rectangle is cut by each ancestor's rectangle. For example, a button half
    // scrolled out of its viewport counts only for the half that shows.
    QRect rect(widget->mapTo(root, QPoint(0, 0)), widget->size());
    for (const QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget())
        rect &= QRect(up->mapTo(root, QPoint(0, 0)), up->size());
    return rect & root->rect();
}

qint64 area(const QRect &rect)
{
    // An empty intersection counts as 0; the 64-bit product cannot overflow for large rectangles.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        // With a parent, the default centre is in the parent's coordinates. For example, 800 x 600
        // gives (400, 400).
        m_defaultCenter = QPoint(parent->width() / 2, 2 * parent->height() / 3);
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect geometry = screen ? screen->geometry() : QRect();
        // Without a parent, the notice is its own tool window placed in global coordinates. The
        // screen's origin is added, and the window is never activated.
        m_defaultCenter = QPoint(geometry.x() + geometry.width() / 2, geometry.y() + 2 * geometry.height() / 3);
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
        seeThrough::apply(this);
    }
    // The colours come from the theme current at construction; later changes arrive through
    // followTheme.
    applyThemeColours(DDataManager::instance()->m_themeColor);

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    QFont noticeFont;
    noticeFont.setFamily("Microsoft YaHei");
    setFont(noticeFont);
    // The family is set first and the size afterwards, so the notice starts at Microsoft YaHei, 20
    // px.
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
    // The notice is hidden while its text, size and place change; startShowSequence shows it
    // again.
    hide();
    m_text = text;
    // The size is fixed from the new text before placing, because placeAt and freeCenterNear work
    // from the current size.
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
    // The current text is kept; the size is recomputed, since the font may have changed since the
    // last show.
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
    applyThemeColours(theme);
    QFont noticeFont = font();
    noticeFont.setFamily(theme.TextFont);
    setFont(noticeFont);
    // Notices that follow the theme use the theme's font family at 14 px.
    setFontPixelSize(14);
}

void CbNotice::applyThemeColours(const ThemeColor &theme)
{
    // The background is the theme's background at alpha 200.
    const QColor background = themecolor::withAlpha(theme.AllBgColor, 200);
    setBackgroundColor(background);
    // The candidates are tried in this order: checked text colour, default text colour, white,
    // then near black.
    setTextColor(readableOn(themecolor::opaque(theme.AllBgColor),
        { themecolor::opaque(theme.TextCheckedColor), themecolor::opaque(theme.TextDefaultColor), Qt::white,
            QColor(20, 20, 20) }));
}

// The first candidate that reaches a 4.5:1 contrast wins. Otherwise the one with the highest ratio
// wins, and an empty list gives an invalid QColor.
QColor CbNotice::readableOn(const QColor &background, const QList<QColor> &candidates)
{
    QColor best;
    double bestRatio = 0;
    for (const QColor &candidate : candidates) {
        const double ratio = themecolor::contrastRatio(candidate, background);
        if (ratio >= 4.5)
            return candidate;
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = candidate;
        }
    }
    return best;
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
    // Only the height changes; the width keeps its current value until the next show sizes it from
    // the text.
    resize(width(), m_noticeHeight);
    update();
}

int CbNotice::noticeTextWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(m_text);
}

int CbNotice::cornerRadius(int noticeHeight)
{
    // The radius is set in bands by height: 38 px and up gives 22, 25–37 gives 12, anything lower
    // gives 3.
    if (noticeHeight >= 38)
        return 22;
    if (noticeHeight >= 25)
        return 12;
    return 3;
}

void CbNotice::onActiveHideAnimation()
{
    // This restarts the run from its start value, so the full hold and fade begins again.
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
    // Any press hides the notice at once; its animation keeps running until it finishes.
    hide();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int radius = cornerRadius(m_noticeHeight);
    QPainterPath path;
    // The rounded box fills the whole widget, and the text is centred and wrapped inside it.
    path.addRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
    painter.fillPath(path, QBrush(m_backgroundColor));
    painter.setPen(QPen(QBrush(m_textColor), 1));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbNotice::placeAt(QPoint center)
{
    // Only a notice inside a parent avoids covering controls; a top-level notice goes exactly
    // where asked.
    if (parentWidget())
        center = freeCenterNear(center);
    // The centre point is turned into the top-left corner from the current size.
    move(center.x() - width() / 2, center.y() - height() / 2);
}

// The asked-for place when it covers nothing; otherwise the place up or down
// from it, inside the parent, that covers the least (another notice counts
// far more than a control), the nearest of equals.
QPoint CbNotice::freeCenterNear(QPoint center) const
{
    const QWidget *root = parentWidget();
    QList<QRect> controls;
    // All visible controls of the parent are gathered, except this notice and its own children,
    // each cut to the part that actually shows.
    for (const QWidget *child : root->findChildren<QWidget *>()) {
        if (child == this || isAncestorOf(child) || !isControl(child) || !child->isVisibleTo(root))
            continue;
        const QRect shown = shownRect(child, root);
        if (!shown.isEmpty())
            controls.append(shown);
    }
    QList<QRect> notices;
    // Other visible notices anywhere in the window are gathered and mapped through global
    // coordinates into the parent's coordinates.
    for (const CbNotice *other : window()->findChildren<CbNotice *>()) {
        if (other != this && other->isVisibleTo(window()))
            notices.append(QRect(root->mapFromGlobal(other->mapToGlobal(QPoint(0, 0))), other->size()));
    }
    const QSize box = size();
    // The cost of a place is the area covered on controls plus 1000 times the area covered on
    // other notices.
    const auto cost = [&](QPoint at) {
        const QRect rect(at.x() - box.width() / 2, at.y() - box.height() / 2, box.width(), box.height());
        qint64 total = 0;
        for (const QRect &control : qAsConst(controls))
            total += area(rect & control);
        for (const QRect &notice : qAsConst(notices))
            total += 1000 * area(rect & notice);
        return total;
    };
    qint64 best = cost(center);
    // If the requested place covers nothing, it is kept exactly, without clamping.
    if (best == 0)
        return center;
    QPoint bestAt = center;
    // The x is clamped so the box stays inside the parent. For example, width 300 with a 101 px
    // box allows 50–249, where the box spans 199–300 at the right end.
    const int x = std::max(box.width() / 2, std::min(center.x(), root->width() - (box.width() + 1) / 2));
    const int lowest = box.height() / 2;
    const int highest = root->height() - (box.height() + 1) / 2;
    const int step = 4;
    // The search moves outward in 4 px steps, up before down at each distance. Only a strictly
    // lower cost replaces the best, so nearer places and upward ones win ties.
    for (int distance = 0; distance <= root->height(); distance += step) {
        for (const int y : { center.y() - distance, center.y() + distance }) {
            if (y < lowest || y > highest)
                continue;
            const qint64 here = cost(QPoint(x, y));
            if (here < best) {
                best = here;
                bestAt = QPoint(x, y);
                // A place that covers nothing is final, since nothing can cost less.
                if (here == 0)
                    return bestAt;
            }
        }
    }
    // If no place in range did better, the requested centre is returned unchanged.
    return bestAt;
}

// The animated value starts above 1 and falls by 1 per second; the effect
// clamps it at 1, so the box stays opaque for the hold time and fades over
// the last second. Without a fade time the value ends at 1: no fade at all.
void CbNotice::startShowSequence()
{
    m_animation->stop();
    show();
    // Raising lifts the notice above siblings created after it.
    raise();
    m_opacityEffect->setOpacity(1.0);
    // For example, a hold of 1300 ms and a fade of 1000 ms start at 2.3 and run 2300 ms down to 0.
    // With a fade of 0, the value runs from 1.3 to 1 and the notice simply hides when the run
    // ends.
    const double start = double(float(m_holdTime / 1000.0f)) + m_fadeTime / 1000.0;
    m_animation->setStartValue(start);
    // The duration is clamped at 0 so that negative settings give no negative duration.
    m_animation->setDuration(std::max(0, m_holdTime + m_fadeTime));
    m_animation->setEndValue(m_fadeTime <= 0 ? 1.0 : 0.0);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}
