// One key of the on-screen keyboards.
#include "softkeyboardbutcustom.h"

#include <QMouseEvent>

namespace {
const QString kTextFont = QStringLiteral("font-weight:75; font-size:7pt; font-family:\"Microsoft YaHei\"; "
                                         "border-radius:3px;");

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
    m_onboardNormalText = QStringLiteral("color:#f5f5f5; border-bottom:0px solid #7F8386; ") + kTextFont;
    m_onboardBackground = QStringLiteral("background-color:#1e1e1e;");
    showLook(false);
}

void SoftKeyboardButCustom::buildPieces(const QString &text, const QString &highlight, const QString &background)
{
    m_normalText = QStringLiteral("color:%1; border-bottom:0px solid #7F8386; ").arg(text) + kTextFont;
    m_onboardNormalText = m_normalText;
    m_selectedText = QStringLiteral("color:%1; border-bottom:1px solid %1; ").arg(highlight) + kTextFont;
    m_onboardSelectedText = QStringLiteral("color:%1; border:1px solid %1; ").arg(highlight) + kTextFont;
    m_background = QStringLiteral("background-color:%1;").arg(background);
    m_onboardBackground = m_background;
}

void SoftKeyboardButCustom::setThemeColor(
    const QString &textColor, const QString &highlightColor, const QString &keyColor)
{
    const auto rgb = [](const QString &colour) { return QStringLiteral("rgb(%1)").arg(colour); };
    buildPieces(rgb(textColor), rgb(highlightColor), rgb(keyColor));
    m_textColor = textColor;
    m_highlightColor = highlightColor;
    m_keyColor = keyColor;
    showLook(isSelected());
}

void SoftKeyboardButCustom::showLook(bool selected)
{
    if (m_type == 0)
        setStyleSheet((selected ? m_selectedText : m_normalText) + m_background);
    else
        setStyleSheet((selected ? m_onboardSelectedText : m_onboardNormalText) + m_onboardBackground);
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
        setText(tr("Korean/English"));
        break;
    case 145:
        setText(tr("Chinese"));
        break;
    case 226:
    case 230:
        setText(QStringLiteral("Alt"));
        break;
    default:
        setText(shownText(caption));
        break;
    }
}

void SoftKeyboardButCustom::setCustomKeyInfo(int operateType, int mode, const QString &caption)
{
    m_operateType = operateType;
    m_mode = mode;
    m_customKeyText = caption;
    if (caption.isEmpty())
        setText(QString());
    else if (m_type == 0)
        setText(shownText(caption));
    else if (m_type == 1) { // small keys: the hover pop-up shows the whole caption
        ensurePolished(); // the style sheet's font is the one drawn
        setText(shownText(fontMetrics().elidedText(caption, Qt::ElideRight, qMax(width(), 1))));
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
