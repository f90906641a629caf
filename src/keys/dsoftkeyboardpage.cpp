// The on-screen keyboard of the device page.
#include "dsoftkeyboardpage.h"

#include "app/ddatamanager.h"
#include "keys/keylayout.h"
#include "keys/keyslog.h"
#include "keys/softkeyboardbutcustom.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>

namespace {
// The eight codes 224 to 231; only these count toward the limit of two marked modifiers.
bool isModifier(int keyDec)
{
    return keyDec >= 224 && keyDec <= 231;
}

// Layout 31 has its own file name; any other number goes into the pattern, e.g. 91 gives
// "softKeyInfoNormal_91.config".
QString layoutFileName(int languageNum)
{
    if (languageNum == 31)
        return QStringLiteral("softKeyInfoNormalUS.config");
    return QStringLiteral("softKeyInfoNormal_%1.config").arg(languageNum);
}

// Keys whose legends the files cannot carry, and those of layout 91.
QString softCaption(int keyDec, const QString &caption, int languageNum)
{
    // Checked before the general switch, so on layout 91 code 52 shows "~^" instead of "' \"".
    if (languageNum == 91) {
        if (keyDec == 52)
            return QStringLiteral("~^");
        if (keyDec == 51)
            return QStringLiteral("Ç");
        if (keyDec == 47)
            return QStringLiteral("´ `");
    }
    switch (keyDec) {
    case 145:
        // Passed through tr so the captions can be translated.
        return DSoftKeyboardPage::tr("한자");
    case 144:
        return DSoftKeyboardPage::tr("한영");
    case 52:
        return QStringLiteral("' \"");
    default:
        return caption;
    }
}
} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DSoftKeyboardPage"));
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frameBg = new QFrame(this);
    // The stylesheet in changAppTheme selects this frame by the name "frame_bg"; renaming it loses
    // the styling.
    m_frameBg->setObjectName(QStringLiteral("frame_bg"));
    m_frameBg->setFrameShape(QFrame::StyledPanel);
    m_frameBg->setFrameShadow(QFrame::Raised);
    auto *inner = new QHBoxLayout(m_frameBg);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(2);
    inner->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_frameBg);
    // Made before the keys, so it goes before them.
    m_captionGroup = new KeyCaptionGroup(this);
    setFixedSize(700, 150);
    // Needs m_frameBg to exist; with no buttons yet the key colouring does nothing.
    changAppTheme();
}

void DSoftKeyboardPage::dropKeys()
{
    m_captionGroup->clear();
    // deleteLater frees the buttons once control is back in the event loop, not inside this call.
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->deleteLater();
    m_keyButtonMap.clear();
    m_keyNameMap.clear();
    m_layoutKeys.clear();
    // True here means no layout waits for buttons, so if the load below fails, a later show builds
    // nothing.
    m_isKeysBuilt = true;
    // The marked keys go with the old layout; nothing may reach them later.
    m_clickedKeyList.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::loadKeyboardInfo(const QString &model)
{
    dropKeys();
    m_languageNum = DDataManager::instance()->getLanguageNum(model);

    QByteArray text;
    QVector<keyLayoutKey> keys;
    // On failure the keys and names stay empty, addFixedNames does not run and no signal goes out.
    if (!keylayout::loadBuiltInFile(layoutFileName(m_languageNum), &text) || !keylayout::parseKeyRows(text, &keys))
        return;

    for (keyLayoutKey &key : keys) {
        // The caption is replaced before it goes into both the name map and m_layoutKeys, so a
        // button and its name agree.
        key.caption = softCaption(key.dec, key.caption, m_languageNum);
        if (key.dec == 36)
            qCDebug(lcKeys) << "------------------------------------------ Soft strChar:" << key.caption;
        m_keyNameMap.insert(key.dec, key.caption);
    }
    m_layoutKeys = keys;
    // Buttons are made now only if the board is on screen; otherwise showEvent makes them on the
    // next show.
    m_isKeysBuilt = false;
    addFixedNames();
    if (isVisible())
        buildKeys();
    // Emitted after addFixedNames, so the copy the device page takes holds the fixed names too.
    emit sigSoftKeyboardAlreadyLoad();
}

void DSoftKeyboardPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_isKeysBuilt)
        buildKeys();
}

void DSoftKeyboardPage::buildKeys()
{
    // Set first, so a later showEvent does not build the same layout a second time.
    m_isKeysBuilt = true;
    for (const keyLayoutKey &key : qAsConst(m_layoutKeys)) {
        // A layout should not repeat a code; if one does, the later key wins and the earlier goes.
        if (SoftKeyboardButCustom *repeated = m_keyButtonMap.value(key.dec)) {
            m_captionGroup->remove(repeated);
            repeated->deleteLater();
        }
        auto *button = new SoftKeyboardButCustom(0, this);
        button->setCaptionGroup(m_captionGroup);
        button->setButtonSize(key.width, key.height);
        button->move(key.posX, key.posY);
        button->setKeyInfo(key.dec, key.caption);
        button->show();
        m_keyButtonMap.insert(key.dec, button);
        connect(button, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
    }
    // New buttons take the colours of the current theme.
    applyThemeToKeys();
}

// Names for codes the board has no key for (Fn keys, the calculator, keys of
// other layouts); they also rename 231 and 100.
void DSoftKeyboardPage::addFixedNames()
{
    m_keyNameMap.insert(-10, QStringLiteral("Fn"));
    m_keyNameMap.insert(-20, QStringLiteral("FN1"));
    // addFixedNames runs after the layout's names, so these entries replace what the layout gave
    // codes 231 and 100.
    m_keyNameMap.insert(231, QStringLiteral("Win/Command"));
    m_keyNameMap.insert(215, QStringLiteral("Calculator"));
    m_keyNameMap.insert(251, QStringLiteral("FN"));
    m_keyNameMap.insert(100, QStringLiteral("\\|"));
    m_keyNameMap.insert(50, m_languageNum == 91 ? QStringLiteral("] }") : QStringLiteral("~#"));
    m_keyNameMap.insert(137, QStringLiteral("￥|-"));
    m_keyNameMap.insert(135, QStringLiteral("\\-"));
    m_keyNameMap.insert(139, QStringLiteral("無変換"));
    m_keyNameMap.insert(138, QStringLiteral("変換"));
    m_keyNameMap.insert(136, QStringLiteral("カタカナ/ひらかな"));
}

void DSoftKeyboardPage::applyThemeToKeys()
{
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->setThemeColor(m_keyTextColor, m_highlightColor, m_keyColor);
}

void DSoftKeyboardPage::changAppTheme()
{
    // The colours are "r,g,b" text that goes inside rgb(...), e.g. "75,75,75" gives rgb(75,75,75).
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_highlightColor = theme.TextCheckedColor;
    m_keyTextColor = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_keyColor = theme.DeviceSoftkeyboardButColor;
    m_frameBg->setStyleSheet(
        QStringLiteral("QFrame#frame_bg{border-radius:8px; border:0px solid rgb(%1); background-color:rgb(%2);}")
            .arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor));
    applyThemeToKeys();
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    // A signal from anything but a key button is ignored.
    if (!button)
        return;
    const int keyDec = button->m_keyDec;
    // Keys are marked only in combination mode (1) with the combination edit focused; otherwise
    // the click is only reported.
    if (m_selectMode == 1 && m_isKeyFocusIn) {
        if (isModifier(keyDec))
            ++m_modifierCount;
        // Worked case: with two modifiers marked the count is 2; a third raises it to 3, is taken
        // back to 2 and is not marked, but the click below is still emitted. Ordinary keys never
        // change the count.
        if (m_modifierCount > 2) {
            --m_modifierCount;
        } else {
            // A marked button stays at status 1 until resetClickedKeys sets it back and restores
            // it on leave.
            button->setRestoreOnLeave(false);
            button->setKeyStatus(1);
            m_clickedKeyList.append(button);
        }
    }
    emit sigSoftKeyboardClicked(keyDec, button->m_keyCharacter);
}

void DSoftKeyboardPage::resetClickedKeys()
{
    // Undoes every click mark and zeroes the modifier count, ready for a new combination.
    for (SoftKeyboardButCustom *button : qAsConst(m_clickedKeyList)) {
        button->setRestoreOnLeave(true);
        button->setKeyStatus(0);
    }
    m_clickedKeyList.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::resetKeyStatusToDefault(int keyDec)
{
    // Acts only in combination mode with the edit focused, and never unmarks a key that a click
    // marked.
    if (m_selectMode != 1 || !m_isKeyFocusIn)
        return;
    SoftKeyboardButCustom *button = m_keyButtonMap.value(keyDec);
    if (!button || m_clickedKeyList.contains(button))
        return;
    button->setRestoreOnLeave(true);
    button->setKeyStatus(0);
}
