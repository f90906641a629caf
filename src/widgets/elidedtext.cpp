// Texts that shorten themselves with an ellipsis to the room their label or button has.
#include "elidedtext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolButton>

namespace {
const QString kEllipsis = QString(QChar(0x2026));

// What a button shows of its text: "&&" is a plain "&", a single "&" marks the mnemonic and is not drawn.
QString buttonCaption(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

QString asButtonText(QString caption)
{
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool showsPlainLine(const QLabel *label)
{
    if (label->wordWrap())
        return false;
    return label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// The places between the characters a reader sees (grapheme clusters: a
// surrogate pair, an emoji sequence, a letter with its marks), 0 and the end
// included: the only places a text is cut.
QVector<int> characterEdges(const QString &text)
{
    QVector<int> edges { 0 };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        edges << at;
    if (edges.last() != text.size())
        edges << text.size();
    return edges;
}

QString rightTrimmed(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// One line too wide for room, shortened with an ellipsis where mode says.
QString cutLine(const QFontMetrics &metrics, const QString &line, int room, Qt::TextElideMode mode)
{
    const QString elided = metrics.elidedText(line, mode, room);
    // The toolkit measures glyphs of a fallback font (Korean in a Latin font)
    // a little narrower here than where it draws them, and may hand back a
    // line that is still too wide: then it is cut by the drawn width.
    if (!elided.isEmpty() && elided != line && metrics.horizontalAdvance(elided) <= room)
        return elided;
    const QVector<int> edges = characterEdges(line);
    const int characters = edges.size() - 1;
    for (int keep = characters - 1; keep > 0; --keep) {
        int head = keep;
        int tail = characters;
        if (mode == Qt::ElideLeft) {
            head = 0;
            tail = characters - keep;
        } else if (mode == Qt::ElideMiddle) {
            head = (keep + 1) / 2;
            tail = characters - keep / 2;
        }
        const QString shown = line.left(edges.at(head)) + kEllipsis + line.mid(edges.at(tail));
        if (metrics.horizontalAdvance(shown) <= room)
            return shown;
    }
    return kEllipsis;
}

bool isHangul(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Hangul;
}

bool isHan(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Han;
}

// Where the first line of text ends in room: at the last place a line may
// break that leaves it narrow enough, or, when a single word is wider than
// the room, between two of its characters (one character at least). Places
// that split a Korean or Chinese word are passed over.
int lineEnd(const QFontMetrics &metrics, const QString &text, int room)
{
    int end = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (ElidedText::splitsWord(text, at))
            continue;
        if (metrics.horizontalAdvance(rightTrimmed(text.left(at))) > room)
            break;
        end = at;
    }
    if (end > 0)
        return end;
    const QVector<int> edges = characterEdges(text);
    end = edges.value(1, text.size());
    for (int i = 2; i < edges.size() && metrics.horizontalAdvance(text.left(edges.at(i))) <= room; ++i)
        end = edges.at(i);
    return end;
}

// The letters a text shows, whatever its line breaks and blanks.
QString withoutSpace(const QString &text)
{
    QString letters;
    letters.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            letters += c;
    return letters;
}

int labelRoom(const QLabel *label)
{
    int room = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    return room - qMax(indent, 0);
}

int buttonRoom(const QAbstractButton *button)
{
    QStyle *style = button->style();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox *>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width() - iconRoom;
    if (qobject_cast<const QRadioButton *>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width() - iconRoom;
    if (qobject_cast<const QPushButton *>(button))
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() - iconRoom;
    int room = button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (auto *tool = qobject_cast<const QToolButton *>(button))
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            room -= iconRoom;
    return room;
}
} // namespace

ElidedText::ElidedText(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    setObjectName(QStringLiteral("elidedText"));
    widget->installEventFilter(this);
}

ElidedText *ElidedText::of(const QWidget *widget)
{
    return widget ? widget->findChild<ElidedText *>(QStringLiteral("elidedText"), Qt::FindDirectChildrenOnly) : nullptr;
}

void ElidedText::setText(QWidget *widget, const QString &text, Qt::TextElideMode mode)
{
    show(widget, text, mode, 1);
}

void ElidedText::setWrappedText(QWidget *widget, const QString &text, int maxLines)
{
    show(widget, text, Qt::ElideRight, qMax(maxLines, 1));
}

void ElidedText::show(QWidget *widget, const QString &text, Qt::TextElideMode mode, int maxLines)
{
    if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget))
        return;
    ElidedText *elider = of(widget);
    if (!elider)
        elider = new ElidedText(widget);
    elider->m_text = text;
    elider->m_mode = mode;
    elider->m_maxLines = maxLines;
    elider->m_lastSet = elider->currentText();
    elider->refit();
    // Let a layout give the widget less room than its whole text needs.
    if (widget->minimumWidth() == 0)
        widget->setMinimumWidth(widget->fontMetrics().horizontalAdvance(kEllipsis) + 1);
}

QString ElidedText::fullText(const QWidget *widget)
{
    if (const ElidedText *elider = of(widget))
        return elider->m_text;
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return buttonCaption(button->text());
    return QString();
}

bool ElidedText::isElided(const QWidget *widget)
{
    const ElidedText *elider = of(widget);
    return elider && elider->m_elided;
}

int ElidedText::textRoom(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return labelRoom(label);
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return buttonRoom(button);
    return widget ? widget->width() : 0;
}

bool ElidedText::splitsWord(const QString &text, int at)
{
    if (at <= 0 || at >= text.size())
        return false;
    const QChar before = text.at(at - 1);
    const QChar after = text.at(at);
    if (isHangul(before) && isHangul(after))
        return true;
    if (!isHan(before) || !isHan(after))
        return false;
    int start = at;
    while (start > 0 && isHan(text.at(start - 1)))
        --start;
    int end = at;
    while (end < text.size() && isHan(text.at(end)))
        ++end;
    return (at - start) % 2 != 0 || end - at < 2;
}

QString ElidedText::shorten(const QFontMetrics &metrics, const QString &text, int room, Qt::TextElideMode mode)
{
    // A label holds one line per paragraph: each is shortened on its own.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (metrics.horizontalAdvance(line) > room)
            line = cutLine(metrics, line, room, mode);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ElidedText::wrap(
    const QFontMetrics &metrics, const QString &text, int room, int maxLines, Qt::TextElideMode mode)
{
    QStringList lines;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (int i = 0; i < paragraphs.size(); ++i) {
        QString rest = paragraphs.at(i);
        for (;;) {
            if (lines.size() + 1 >= qMax(maxLines, 1)) {
                // The last line holds what is left, shortened when it must be.
                QStringList left { rightTrimmed(rest) };
                left += paragraphs.mid(i + 1);
                const QString last = left.join(QLatin1Char(' '));
                lines << (metrics.horizontalAdvance(last) <= room ? last : cutLine(metrics, last, room, mode));
                return lines.join(QLatin1Char('\n'));
            }
            if (metrics.horizontalAdvance(rightTrimmed(rest)) <= room) {
                lines << rightTrimmed(rest);
                break;
            }
            const int end = lineEnd(metrics, rest, room);
            lines << rightTrimmed(rest.left(end));
            int next = end;
            while (next < rest.size() && rest.at(next).isSpace())
                ++next;
            rest = rest.mid(next);
            if (rest.isEmpty())
                break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

bool ElidedText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget) {
        switch (event->type()) {
        case QEvent::Paint:
            if (currentText() != m_lastSet)
                refit();
            break;
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            refit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

QString ElidedText::currentText() const
{
    if (auto *label = qobject_cast<const QLabel *>(m_widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(m_widget))
        return button->text();
    return QString();
}

void ElidedText::refit()
{
    if (m_fitting)
        return;
    m_fitting = true;
    auto *label = qobject_cast<QLabel *>(m_widget);
    auto *button = qobject_cast<QAbstractButton *>(m_widget);
    if (!m_lastSet.isNull() && currentText() != m_lastSet)
        m_text = currentText(); // given by other means since the last fit
    const QFontMetrics metrics(m_widget->font());
    const QString caption = button ? buttonCaption(m_text) : m_text;
    QString shown = caption;
    // A widget not on screen has no room yet: it holds the whole text until it is shown.
    if (m_widget->isVisible() && (!label || showsPlainLine(label))) {
        shown = m_maxLines > 1 ? wrap(metrics, caption, textRoom(m_widget), m_maxLines, m_mode)
                               : shorten(metrics, caption, textRoom(m_widget), m_mode);
    }
    // Lines broken between words show every letter: only a cut hides some.
    m_elided = withoutSpace(shown) != withoutSpace(caption);
    m_lastSet = label ? shown : (shown != caption ? asButtonText(shown) : m_text);
    if (currentText() != m_lastSet) {
        if (label)
            label->setText(m_lastSet);
        else if (button)
            button->setText(m_lastSet);
    }
    // A tool tip of the widget's own that already holds the whole text stays.
    if (m_elided && !m_tipIsOurs && !m_widget->toolTip().contains(caption)) {
        m_ownToolTip = m_widget->toolTip();
        m_tipIsOurs = true;
    }
    if (m_tipIsOurs)
        m_widget->setToolTip(m_elided ? caption : m_ownToolTip);
    if (!m_elided)
        m_tipIsOurs = false;
    m_fitting = false;
}
