// The frame of the key-function pages that take a typed key.
#include "dkeycapturepage.h"

#include "app/ddatamanager.h"
#include "keys/keyslog.h"
#include "keys/macrocapture.h"
#include "widgets/shownwatch.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>

// Runs the frame's setup first, then asks for the focus to go to the line edit, but only once
// setKeyEdit() has named one; before that m_keyEdit is null and only the frame's setup runs.
void DKeyCapturePage::setInterface(MainHidInterFace *channel, xmlInterface *store)
{
    DKeyFunctionPage::setInterface(channel, store);
    if (m_keyEdit)
        focusWhenShown(m_keyEdit);
}

void DKeyCapturePage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // The placeholders are %1 the text colour, %2 the font family, %3 the field background and %4
    // the hover or pressed border colour, all read from the current theme.
    setStyleSheet(QStringLiteral("QLabel{color:rgb(%1); font-weight:75; font-size:10pt; font-family:\"%2\";}"
                                 "QLineEdit{color:rgb(%1); background-color:rgb(%3); border:1px solid rgb(%1);}"
                                 "QLineEdit:hover, QLineEdit:pressed{border:1px solid rgb(%4);}")
                      .arg(theme.TextDefaultColor, theme.TextFont, theme.DeviceRightBgColor, theme.TextCheckedColor));
}

void DKeyCapturePage::setKeyEdit(QLineEdit *edit, const char *logName)
{
    m_keyEdit = edit;
    m_logName = QString::fromLatin1(logName);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Watching the edit routes its focus and key events through eventFilter() below. The page
    // itself takes strong focus and tracks the mouse.
    edit->installEventFilter(this);
}

void DKeyCapturePage::clearKeyEdit()
{
    m_keyEdit->clear();
    // 32767 is the default maximum length of a line edit, so this undoes the limit that
    // showKeyText() set.
    m_keyEdit->setMaxLength(32767);
}

void DKeyCapturePage::showKeyText(const QString &text)
{
    m_keyEdit->clear();
    // The edit is cleared before the limit is lowered, so a longer old text is not cut first. The
    // limit equals the new text's length, or 1 for an empty text. For example, a 5-character text
    // gets a limit of 5, so a typed character cannot be added.
    m_keyEdit->setMaxLength(qMax(1, text.size()));
    m_keyEdit->setText(text);
}

bool DKeyCapturePage::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any other object go to the frame's filter unchanged.
    if (watched != m_keyEdit)
        return DKeyFunctionPage::eventFilter(watched, event);
    const QString line = QStringLiteral("------------------------------ %1 [%2] --------------------------");
    switch (event->type()) {
    case QEvent::FocusIn:
        qCDebug(lcKeys).noquote() << line.arg(m_logName, QStringLiteral("FocusIn"));
        m_isKeyEditFocus = true;
        emit sigChangKeyOrCombinationKeyFocusIn(true);
        break;
    case QEvent::FocusOut:
        qCDebug(lcKeys).noquote() << line.arg(m_logName, QStringLiteral("FocusOut"));
        m_isKeyEditFocus = false;
        emit sigChangKeyOrCombinationKeyFocusIn(false);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys count only while the edit holds the focus. Auto-repeats are dropped, so holding a
        // key down enters it once.
        if (!m_isKeyEditFocus || key->isAutoRepeat())
            break;
        const bool press = event->type() == QEvent::KeyPress;
        const char *flag = press ? "Press" : "Release";
        qCDebug(lcKeys) << "----------  vkCode:" << key->nativeVirtualKey() << " modCode:" << key->nativeModifiers()
                        << " keyDec:" << key->key() << " flag:" << flag;
        const int virtualKey = macrocapture::keyCode(key->key());
        qCDebug(lcKeys) << "---------- lastKeyDec:" << virtualKey << " flag:" << flag;
        // Only presses whose virtual-key code the table knows reach takeKey(). Releases are logged
        // only.
        if (press && m_qtDecToDecMap.contains(virtualKey))
            takeKey(m_qtDecToDecMap.value(virtualKey));
        break;
    }
    default:
        break;
    }
    // Returning false lets the line edit handle every event as well.
    return false;
}
