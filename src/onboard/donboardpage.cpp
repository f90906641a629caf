// The on-board editing page and the mode explanation panel.
#include "donboardpage.h"

#include "app/ddatamanager.h"
#include "keys/keylayout.h"
#include "keys/softkeyboardbutcustom.h"

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
{
}

void DOnboardPage::loadKeyboardInfo(const QString &model, int languageNum)
{
    qDeleteAll(m_keyButtonMap);
    m_keyButtonMap.clear();
    QByteArray text;
    keyLayoutInfo layout;
    DDataManager *data = DDataManager::instance();
    if (!keylayout::loadKeyboardInfo(model, data->m_userConfig, DDataManager::getResourcesPath(), &text)
        || !keylayout::parseKeyboardInfo(text, model, languageNum, &layout))
        return;
    const ThemeColor &theme = data->m_themeColor;
    for (const keyLayoutKey &entry : qAsConst(layout.keys)) {
        if (!entry.isVisible() || m_keyButtonMap.contains(entry.dec))
            continue;
        auto *key = new SoftKeyboardButCustom(1, this);
        key->setButtonSize(entry.width, entry.height);
        key->move(entry.posX, entry.posY);
        key->setKeyInfo(entry.dec, entry.caption);
        key->setThemeColor(theme.TextDefaultColor, theme.TextCheckedColor, theme.DeviceControlDefaultColor);
        key->setKeyStatus(0);
        connect(key, &SoftKeyboardButCustom::clicked, this, [this, key] { selectKey(key); });
        m_keyButtonMap.insert(entry.dec, key);
    }
}

void DOnboardPage::selectKey(SoftKeyboardButCustom *key)
{
    for (SoftKeyboardButCustom *other : qAsConst(m_keyButtonMap))
        other->setKeyStatus(other == key ? 1 : 0);
}

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("onboardExplainDia");
}
