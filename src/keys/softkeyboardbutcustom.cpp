// One key of the on-screen keyboards.
#include "softkeyboardbutcustom.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "widgets/elidedtext.h"
#include "widgets/themecolorparse.h"

namespace {
const QString kFontFamily = QStringLiteral("Microsoft YaHei");
// A caption is drawn at 7 pt, at 6 pt when that is too wide, else shortened.
constexpr int kCaptionPoints = 7;
constexpr int kSmallCaptionPoints = 6;
// Room the key's rounded border takes from its caption on each side.
constexpr int kCaptionInset = 1;

QString textFont(int points)
{
    return QStringLiteral("font-weight:75; font-size:%1pt; font-family:\"%2\"; border-radius:3px; padding:0px;")
        .arg(points)
        .arg(kFontFamily);
}

// The caption broken after a blank or a slash into two lines that each fit
// the room, when the key is tall enough for two; empty when it cannot be.
QString twoLines(const QFontMetrics &metrics, const QString &caption, int room, int height)
{
    if (caption.contains(QLatin1Char('\n')) || 2 * metrics.lineSpacing() > height)
        return QString();
    for (int i = 1; i < caption.size(); ++i) {
        const QChar c = caption.at(i - 1);
        if (c != QLatin1Char(' ') && c != QLatin1Char('/'))
            continue;
        const QString first = caption.left(i).trimmed();
        const QString second = caption.mid(i).trimmed();
        if (!first.isEmpty() && !second.isEmpty() && metrics.horizontalAdvance(first) <= room
            && metrics.horizontalAdvance(second) <= room)
            return first + QLatin1Char('\n') + second;
    }
    return QString();
}

QFont captionFont(int points)
{
    QFont font(kFontFamily);
    font.setPointSize(points);
    font.setWeight(QFont::Bold);
    return font;
}

// A button's text marks mnemonics with "&": a caption shows as written only with each one doubled.
QString shownText(const QString &caption)
{
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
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

// Keys are small: a caption too wide at the usual size is drawn a point
// smaller, and shortened with an ellipsis only when that is still too wide;
// the tool tip then holds the whole caption.
void SoftKeyboardButCustom::showCaption(const QString &caption)
{
    m_shownCaption = caption;
    const int room = qMax(width() - 2 * kCaptionInset, 1);
    int points = kCaptionPoints;
    QString shown = caption;
    if (QFontMetrics(captionFont(points)).horizontalAdvance(caption) > room) {
        points = kSmallCaptionPoints;
        const QFontMetrics small(captionFont(points));
        shown = twoLines(small, caption, room, height());
        if (shown.isEmpty())
            shown = ElidedText::shorten(small, caption, room);
    }
    // An on-board key's hover pop-up already shows the whole caption.
    if (m_type == 0)
        setToolTip(shown != caption ? caption : QString());
    setText(shownText(shown));
    if (points != m_captionPoints) {
        m_captionPoints = points;
        showLook(isSelected());
    }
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
