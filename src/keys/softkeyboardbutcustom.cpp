// One key of the on-screen keyboards.
#include "softkeyboardbutcustom.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include "widgets/elidedtext.h"
#include "widgets/themecolorparse.h"

namespace {
const QString kFontFamily = QStringLiteral("Microsoft YaHei");
// Room the key's rounded border takes from its caption on each side.
constexpr int kCaptionInset = 1;
// Widths of the narrowed font, in percent of the usual, tried in turn.
constexpr int kNarrowStretches[] = { 90, 80 };
// The smallest caption a user can read on a key: 6 pt (8 px on a 96 dpi
// screen) at four fifths of the usual width. Nothing is drawn smaller.
constexpr int kFloorPoints = 6;
constexpr int kFloorStretch = 80;

// One way to draw a caption: its lines, point size and width of the font.
struct captionLook
{
    QString text;
    int points = 7;
    int stretch = 100;
    // Which of the sizes of fitCaption it is drawn at, from 0 (the usual
    // size); -1 when it fits at none and is cut.
    int step = -1;
};

QString textFont(int points)
{
    return QStringLiteral("font-weight:75; font-size:%1pt; font-family:\"%2\"; border-radius:3px; padding:0px;")
        .arg(points)
        .arg(kFontFamily);
}

// The caption font at a size and width, made from the key's own font so that
// it measures as the key draws (the same fallback fonts for other scripts).
QFont captionFont(const QFont &base, int points, int stretch)
{
    QFont font = base;
    font.setFamily(kFontFamily);
    font.setPointSize(points);
    font.setWeight(QFont::Bold);
    font.setStretch(stretch);
    return font;
}

// The usual short forms of the words of key and function names, tried when
// a name does not fit its key whole.
QString shortForm(const QString &caption)
{
    struct form
    {
        QString word;
        QRegularExpression whole;
        QString shortened;
    };
    static const QVector<form> forms = [] {
        const char *const pairs[][2] = { { "Command", "Cmd" }, { "Option", "Opt" }, { "Control", "Ctrl" },
            { "Escape", "Esc" }, { "Delete", "Del" }, { "Insert", "Ins" }, { "Backspace", "Bksp" }, { "Page", "Pg" },
            { "Print", "Prt" }, { "Screen", "Sc" }, { "Scroll", "Scr" }, { "Lock", "Lk" }, { "Volume", "Vol" },
            { "Calculator", "Calc" }, { "Computer", "PC" }, { "Brightness", "Brt" }, { "Previous", "Prev" },
            { "Direction", "Dir" }, { "Number", "Num" }, { "Search", "Srch" }, { "Track", "" },
            // Korean words too long for a small key, which are not broken
            // between lines ("재생/일시정지": "재생/정지").
            { "일시정지", "정지" } };
        QVector<form> made;
        for (const auto &pair : pairs) {
            const QString word = QString::fromUtf8(pair[0]);
            // Function names write their words in lower case too ("Screen
            // brightness+"); the short form keeps the word's first letter.
            made.append({ word,
                QRegularExpression(QStringLiteral("\\b%1\\b").arg(word),
                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption),
                QString::fromUtf8(pair[1]) });
        }
        return made;
    }();
    QString shortened = caption;
    for (const form &each : forms) {
        QRegularExpressionMatchIterator found = each.whole.globalMatch(shortened);
        QString rebuilt;
        int done = 0;
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            QString replacement = each.shortened;
            if (!replacement.isEmpty() && match.captured().at(0).isLower())
                replacement[0] = replacement.at(0).toLower();
            rebuilt += shortened.mid(done, match.capturedStart() - done) + replacement;
            done = match.capturedEnd();
        }
        if (done > 0)
            shortened = (rebuilt + shortened.mid(done)).simplified();
    }
    return shortened.isEmpty() ? caption : shortened;
}

QString rightTrimmed(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Korean and Chinese letters. Their words are not cut: a line may break
// between two Korean syllables or two Chinese characters, but a word broken
// there reads as two (Korean words end at a blank, and a Chinese caption has
// no mark where one of its words ends), so a caption in these scripts breaks
// at a blank or after a slash.
bool isHangulOrHan(QChar c)
{
    return c.isLetter() && (c.script() == QChar::Script_Hangul || c.script() == QChar::Script_Han);
}

bool insideKoreanOrChineseWord(const QString &caption, int at)
{
    return isHangulOrHan(caption.at(at - 1)) && isHangulOrHan(caption.at(at));
}

// The caption in two lines that each fit the room, broken where a line may
// break (after a blank or a slash) or where a word of a key name starts
// ("Pg|Up", "Prt|Sc"), never between two Korean or Chinese letters; with
// chineseWordPairs also between two Chinese words of two characters
// ("屏幕|亮度+", "我的|电脑"; "计算器" stays whole). Of those the one with
// the narrower longer line; empty when there is none.
QString twoLines(const QFontMetrics &metrics, const QString &caption, int room, bool chineseWordPairs)
{
    if (caption.contains(QLatin1Char('\n')))
        return QString();
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, caption);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, caption);
    QString best;
    int bestWidth = room + 1;
    for (int at = characters.toNextBoundary(); at > 0 && at < caption.size(); at = characters.toNextBoundary()) {
        lineBreaks.setPosition(at);
        const bool wordStart = caption.at(at - 1).isLower() && caption.at(at).isUpper();
        if (!lineBreaks.isAtBoundary() && !wordStart)
            continue;
        if (insideKoreanOrChineseWord(caption, at) && !(chineseWordPairs && !ElidedText::splitsWord(caption, at)))
            continue;
        const QString first = rightTrimmed(caption.left(at));
        const QString second = caption.mid(at).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < bestWidth) {
            bestWidth = width;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return bestWidth <= room ? best : QString();
}

// A single Korean or Chinese word too wide for the room even at the
// smallest size, in two lines broken between two of its syllables or
// characters: all its letters stay, and these scripts mark no break with a
// hyphen ("브라|우저"). Empty for any other caption, or when no break fits.
// A Latin word is never broken: "Bro-|wser" reads as two words.
QString splitSingleWord(const QFontMetrics &metrics, const QString &caption, int room)
{
    if (caption.isEmpty() || !std::all_of(caption.cbegin(), caption.cend(), isHangulOrHan))
        return QString();
    QString best;
    int bestWidth = room + 1;
    for (int at = 1; at < caption.size(); ++at) {
        const QString first = caption.left(at);
        const QString second = caption.mid(at);
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < bestWidth) {
            bestWidth = width;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return bestWidth <= room ? best : QString();
}

// The smallest point size at which the caption's letters stand as tall as
// a Latin capital at the floor size: Korean and Chinese glyphs of some fonts
// draw smaller than Latin ones of the same size, and a 7 px syllable does
// not read. Never below the floor.
int legiblePoints(const QFont &base, const QString &caption)
{
    QString letters;
    for (const QChar c : caption)
        if (isHangulOrHan(c))
            letters += c;
    if (letters.isEmpty())
        return kFloorPoints;
    const int latin = QFontMetrics(captionFont(base, kFloorPoints, kFloorStretch)).tightBoundingRect("H").height();
    int points = kFloorPoints;
    while (points < 7
        && QFontMetrics(captionFont(base, points, kFloorStretch)).tightBoundingRect(letters).height() < latin)
        ++points;
    return points;
}

// Where nothing else fits: the start of the caption on the first line and
// its end on the second, so that names that differ only at their end
// ("Brightness +", "Brightness -") still read apart; one line cut in the
// middle on a key too low for two.
QString cutCaption(const QFontMetrics &metrics, const QString &caption, int room, bool twoLinesFit)
{
    if (!twoLinesFit)
        return ElidedText::shorten(metrics, caption, room, Qt::ElideMiddle);
    QString first = ElidedText::shorten(metrics, caption, room, Qt::ElideRight);
    if (!first.endsWith(QChar(0x2026)))
        return first;
    int kept = first.size() - 1; // without its ellipsis
    if (kept > 0 && insideKoreanOrChineseWord(caption, kept)) {
        // The rest of a Korean or Chinese word is not carried over to the
        // next line: the first line ends where a line may break, or stays
        // the word's start, cut.
        int at = kept;
        while (at > 0 && !caption.at(at - 1).isSpace() && caption.at(at - 1) != QLatin1Char('/'))
            --at;
        if (at == 0)
            return first;
        kept = at;
        first = rightTrimmed(caption.left(at));
    }
    const QString rest = caption.mid(kept).trimmed();
    return first + QLatin1Char('\n') + ElidedText::shorten(metrics, rest, room, Qt::ElideLeft);
}

// How the caption is drawn in room x height: whole at 7 pt, in one line or
// two, at 6 pt (or the size at which its Korean or Chinese letters read) the
// same ways, then in its short form, then all of that again in a narrower
// font, never smaller than a user can read; then a single Korean or Chinese
// word in two lines. It is cut only when none of these fits. Sizes before
// firstStep are not tried: the keys of one picture share the size that the
// hardest of them needs.
captionLook fitCaption(const QFont &base, const QString &caption, int room, int height, int firstStep = 0)
{
    QStringList texts { caption };
    const QString shortened = shortForm(caption);
    if (shortened != caption)
        texts << shortened;
    const bool oneLine = !caption.contains(QLatin1Char('\n'));
    struct size
    {
        int points;
        int stretch;
        bool twoLines;
    };
    const int floorPoints = legiblePoints(base, caption);
    // A second line comes before a smaller size.
    QVector<size> sizes { { 7, 100, true }, { floorPoints, 100, true } };
    for (int stretch : kNarrowStretches)
        sizes.append({ floorPoints, stretch, true });
    const int first = qBound(0, firstStep, int(sizes.size()) - 1);
    // A Chinese name split between its words only when no size shows it
    // on one line or broken at a blank or slash.
    for (bool chineseWordPairs : { false, true }) {
        for (int from = first; from < sizes.size();) {
            // The sizes of one width are tried together: the whole text on
            // one line at either size comes before its short form.
            int to = from + 1;
            while (to < sizes.size() && sizes.at(to).stretch == sizes.at(from).stretch)
                ++to;
            for (const QString &text : qAsConst(texts)) {
                for (int i = from; i < to; ++i) {
                    const size &look = sizes.at(i);
                    const QFontMetrics metrics(captionFont(base, look.points, look.stretch));
                    if (oneLine && metrics.horizontalAdvance(text) <= room)
                        return { text, look.points, look.stretch, i };
                    if (look.twoLines && 2 * metrics.lineSpacing() <= height) {
                        const QString lines = twoLines(metrics, text, room, chineseWordPairs);
                        if (!lines.isEmpty())
                            return { lines, look.points, look.stretch, i };
                    }
                }
            }
            from = to;
        }
    }
    const QFontMetrics small(captionFont(base, floorPoints, kFloorStretch));
    const bool twoLinesFit = 2 * small.lineSpacing() <= height;
    if (oneLine && twoLinesFit) {
        for (const QString &text : qAsConst(texts)) {
            const QString lines = splitSingleWord(small, text, room);
            if (!lines.isEmpty())
                return { lines, floorPoints, kFloorStretch, int(sizes.size()) - 1 };
        }
    }
    // A single Latin word keeps its start on one line: its end on a second
    // line would read as another word.
    const QString last = texts.last();
    if (!last.contains(QLatin1Char(' ')) && !last.contains(QLatin1Char('/')) && !last.contains(QLatin1Char('\n')))
        return { ElidedText::shorten(small, last, room, Qt::ElideRight), floorPoints, kFloorStretch, -1 };
    return { cutCaption(small, last, room, twoLinesFit), floorPoints, kFloorStretch, -1 };
}

// A button's text marks mnemonics with "&": a caption shows as written only with each one doubled.
QString shownText(const QString &caption)
{
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The letters a caption shows, whatever its line breaks and blanks.
QString letters(const QString &text)
{
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace())
            kept += c;
    return kept;
}
} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int type, QWidget *parent)
    : QToolButton(parent)
    , m_type(type)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (m_type == 1)
        installEventFilter(this);
    buildPieces(QStringLiteral("#c3c3c3"), QStringLiteral("#FF3135"), QStringLiteral("#4b4b4b"));
    // The on-board pieces start in their own colours until a theme is given.
    m_onboardNormalText = QStringLiteral("color:#f5f5f5; border-bottom:0px solid #7F8386; ");
    m_onboardBackground = QStringLiteral("background-color:#1e1e1e;");
    showLook(false);
}

void SoftKeyboardButCustom::buildPieces(const QString &text, const QString &highlight, const QString &background)
{
    m_normalText = QStringLiteral("color:%1; border-bottom:0px solid #7F8386; ").arg(text);
    m_onboardNormalText = m_normalText;
    m_selectedText = QStringLiteral("color:%1; border-bottom:1px solid %1; ").arg(highlight);
    m_onboardSelectedText = QStringLiteral("color:%1; border:1px solid %1; ").arg(highlight);
    m_background = QStringLiteral("background-color:%1;").arg(background);
    m_onboardBackground = m_background;
}

// The captions are 7 pt on a key colour; a theme's caption colour that
// stands out less than 7:1 from the key reads as a disabled key, so the
// caption is then black or white, whichever stands out more.
QString SoftKeyboardButCustom::readableCaptionColour(const QString &textColor, const QString &keyColor)
{
    constexpr double kSmallTextContrast = 7.0;
    const QColor text = themecolor::opaque(textColor);
    const QColor key = themecolor::opaque(keyColor);
    if (themecolor::contrastRatio(text, key) >= kSmallTextContrast)
        return textColor;
    return themecolor::contrastRatio(Qt::white, key) >= themecolor::contrastRatio(Qt::black, key)
        ? QStringLiteral("255,255,255")
        : QStringLiteral("0,0,0");
}

void SoftKeyboardButCustom::setThemeColor(
    const QString &textColor, const QString &highlightColor, const QString &keyColor)
{
    const auto rgb = [](const QString &colour) { return QStringLiteral("rgb(%1)").arg(colour); };
    buildPieces(rgb(readableCaptionColour(textColor, keyColor)), rgb(highlightColor), rgb(keyColor));
    m_textColor = textColor;
    m_highlightColor = highlightColor;
    m_keyColor = keyColor;
    showLook(isSelected());
}

void SoftKeyboardButCustom::showLook(bool selected)
{
    const QString font = textFont(m_captionPoints);
    if (m_type == 0)
        setStyleSheet((selected ? m_selectedText : m_normalText) + font + m_background);
    else
        setStyleSheet((selected ? m_onboardSelectedText : m_onboardNormalText) + font + m_onboardBackground);
}

// Keys are small: a caption too wide at the usual size is drawn in two
// lines, smaller, in the usual short form of its words or in a narrower font,
// and cut only when none of these fits; the tool tip then holds the whole
// caption. A key of a caption group is drawn at the group's size.
void SoftKeyboardButCustom::showCaption(const QString &caption)
{
    m_shownCaption = caption;
    ensurePolished();
    m_captionStep
        = caption.isEmpty() ? -1 : fitCaption(font(), caption, qMax(width() - 2 * kCaptionInset, 1), height()).step;
    if (m_captionGroup)
        m_captionGroup->captionChanged(this);
    else
        drawCaption(0);
}

void SoftKeyboardButCustom::drawCaption(int firstStep)
{
    const QString &caption = m_shownCaption;
    if (caption.isEmpty())
        return;
    const captionLook look = fitCaption(font(), caption, qMax(width() - 2 * kCaptionInset, 1), height(), firstStep);
    setToolTip(letters(look.text) != letters(caption) ? caption : QString());
    // The sheet gives the size; the width of the font is the widget's own.
    setFont(captionFont(font(), look.points, look.stretch));
    setText(shownText(look.text));
    if (look.points != m_captionPoints) {
        m_captionPoints = look.points;
        showLook(isSelected());
    }
}

SoftKeyboardButCustom::~SoftKeyboardButCustom()
{
    if (m_captionGroup)
        m_captionGroup->remove(this);
}

void SoftKeyboardButCustom::setCaptionGroup(KeyCaptionGroup *group)
{
    if (m_captionGroup == group)
        return;
    if (m_captionGroup)
        m_captionGroup->remove(this);
    m_captionGroup = group;
    if (group)
        group->m_keys.append(this);
    if (!m_shownCaption.isEmpty())
        showCaption(m_shownCaption);
}

KeyCaptionGroup::KeyCaptionGroup(QObject *parent)
    : QObject(parent)
{
}

KeyCaptionGroup::~KeyCaptionGroup()
{
    for (SoftKeyboardButCustom *key : qAsConst(m_keys))
        key->m_captionGroup = nullptr;
}

void KeyCaptionGroup::remove(SoftKeyboardButCustom *key)
{
    m_keys.removeAll(key);
    key->m_captionGroup = nullptr;
    // The others may now be drawn larger.
    resize(nullptr);
}

void KeyCaptionGroup::clear()
{
    for (SoftKeyboardButCustom *key : qAsConst(m_keys))
        key->m_captionGroup = nullptr;
    m_keys.clear();
    m_step = 0;
}

void KeyCaptionGroup::captionChanged(SoftKeyboardButCustom *key)
{
    resize(key);
}

// The group's size is the smallest that one of its captions needs; a
// caption that fits at no size is cut at the smallest and does not count.
// When the size stays, only the changed key is drawn again.
void KeyCaptionGroup::resize(SoftKeyboardButCustom *changed)
{
    int step = 0;
    for (const SoftKeyboardButCustom *key : qAsConst(m_keys))
        step = qMax(step, key->m_captionStep);
    if (step == m_step) {
        if (changed)
            changed->drawCaption(m_step);
        return;
    }
    m_step = step;
    for (SoftKeyboardButCustom *key : qAsConst(m_keys))
        key->drawCaption(m_step);
}

void SoftKeyboardButCustom::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    if (!m_shownCaption.isEmpty())
        showCaption(m_shownCaption);
}

void SoftKeyboardButCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &caption)
{
    m_keyDec = keyDec;
    m_keyCharacter = caption;
    switch (keyDec) {
    case 144:
        showCaption(tr("Korean/English"));
        break;
    case 145:
        showCaption(tr("Chinese"));
        break;
    case 226:
    case 230:
        showCaption(QStringLiteral("Alt"));
        break;
    default:
        showCaption(caption);
        break;
    }
}

void SoftKeyboardButCustom::setCustomKeyInfo(int operateType, int mode, const QString &caption)
{
    m_operateType = operateType;
    m_mode = mode;
    m_customKeyText = caption;
    if (caption.isEmpty()) {
        m_shownCaption.clear();
        setToolTip(QString());
        setText(QString());
    } else if (m_type == 0 || m_type == 1) {
        showCaption(caption);
    }
}

void SoftKeyboardButCustom::setKeyStatus(int status)
{
    if (status != 0 && status != 1)
        return;
    if (m_type == 0)
        m_isSelected = status == 1;
    else if (m_type == 1)
        m_isOnboardSelected = status == 1;
    else
        return;
    showLook(status == 1);
}

void SoftKeyboardButCustom::setSpecialEnterKeySize(int notchX, int notchY)
{
    m_enterNotchX = notchX;
    m_enterNotchY = notchY;
    m_enterRestWidth = m_width - notchX;
    m_enterRestHeight = m_height - notchY;
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    showLook(true);
    if (m_type != 0)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    if (m_restoreOnLeave && !(m_type != 0 && m_isOnboardSelected))
        showLook(false);
    if (m_type == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && m_type == 1 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    return QToolButton::eventFilter(watched, event);
}
