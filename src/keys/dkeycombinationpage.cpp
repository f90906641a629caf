// The key-combination page.
#include "dkeycombinationpage.h"
#include "ui_dkeycombinationpage.h"

#include "keys/keyassignmenttexts.h"
#include "keys/keyslog.h"
#include "store/profilerecords.h"
#include "widgets/shownwatch.h"

#include <QDebug>

using namespace keyAssignment;

namespace {
bool isModifier(int keyDec)
{
    // The bounds are inclusive, so both firstModifierKeyCode and lastModifierKeyCode count as
    // modifiers.
    return keyDec >= firstModifierKeyCode && keyDec <= lastModifierKeyCode;
}
} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyCapturePage(KeyOperateType::KeyCombination, parent)
    , ui(new Ui::DKeyCombinationPage)
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    setKeyEdit(ui->lineEdit_keyCombination, "Combination Key");
    changAppTheme();
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    delete ui;
}

void DKeyCombinationPage::startEntry()
{
    clearKeyEdit();
    m_captionList.clear();
    m_captionCount = 0;
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
}

void DKeyCombinationPage::loadCustomKeyInfo()
{
    // A load starts a fresh, empty entry, so both codes are 0 and OK saves nothing until a new
    // combination is entered.
    emit sigSoftKeyboardClickedKeyReset();
    startEntry();
    customKeyInfo info;
    if (!readKeyItem(info))
        return;
    // Only the modifier bits 0 to 7 and a key the names know are shown; a Value without a comma has no key.
    const assignmentText shown = combinationText(info, m_keyNameMap);
    if (!shown.isEmpty())
        ui->lineEdit_keyCombination->setText(shown.translated(metaObject()->className()));
    focusWhenShown(ui->lineEdit_keyCombination);
}

void DKeyCombinationPage::setCombinationKey(int keyDec)
{
    // The first key after a closed entry clears the previous one, so a new combination starts from
    // nothing.
    if (!m_isEntering)
        startEntry();
    m_isEntering = true;
    int bit = 0;
    if (isModifier(keyDec)) {
        // A modifier's bit index is its distance from the first modifier. For example,
        // firstModifierKeyCode + 2 gives bit 4.
        bit = 1 << (keyDec - firstModifierKeyCode);
    } else if (m_captionCount == 0) {
        // A combination starts with a modifier.
        emit sigSoftKeyboardClickedKeyReset();
        return;
    }
    qCDebug(lcKeys) << "--------------------------charDec:" << keyDec << " SpeciaKeyDec:" << bit;
    if (!isModifier(keyDec)) {
        takeNormalKey(keyDec);
        return;
    }
    // Two names are already shown, so a third modifier is refused and the soft key is set back.
    if (m_captionCount == 2) {
        emit sigResetSoftKeyStatusToDefault(keyDec);
        return;
    }
    m_SpeciaKeyDec |= bit;
    qCDebug(lcKeys) << "---- KeyCombinationPag => Read usb info data[5]) charDec:" << bit;
    // The modifierKeys table is indexed by the same distance as the bit.
    appendName(QString::fromLatin1(modifierKeys[size_t(keyDec - firstModifierKeyCode)].name));
}

void DKeyCombinationPage::takeNormalKey(int keyDec)
{
    // Whatever happens now, the next key starts a new entry.
    m_isEntering = false;
    // An unknown key still ends the entry, because m_isEntering was cleared above.
    if (!m_keyNameMap.contains(keyDec))
        return;
    const QString name = m_keyNameMap.value(keyDec);
    m_NormalKeyDec = keyDec;
    qCDebug(lcKeys) << "---- KeyCombinationPag => Read usb info data[8]) strKeyChar:" << name;
    appendName(name);
    // The caption list is emptied, but the edit keeps showing the joined text until the next entry
    // starts.
    m_captionCount = 0;
    m_captionList.clear();
    emit sigSoftKeyboardClickedKeyReset();
    if (isOnboardMode())
        okClicked();
}

void DKeyCombinationPage::appendName(const QString &name)
{
    // A repeated name is ignored, and repeating a modifier also leaves its bit unchanged. For
    // example, a list of "X" and "Y" shows "X+Y".
    if (m_captionList.contains(name))
        return;
    m_captionList.append(name);
    m_captionCount = m_captionList.size();
    showKeyText(m_captionList.join(QLatin1Char('+')));
}

void DKeyCombinationPage::okClicked()
{
    // Both a modifier bit set and a closing key are needed. A half-entered or merely loaded
    // combination saves nothing.
    if (m_SpeciaKeyDec == 0 || m_NormalKeyDec == 0) {
        if (hasKey())
            explainNothingSaved(tr("Please enter a key"));
        return;
    }
    saveKeyItem(joinNumberPair(m_SpeciaKeyDec, m_NormalKeyDec));
    // Both codes are reset after saving, so a second OK does not save again.
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
    emit sigSoftKeyboardClickedKeyReset();
}

void DKeyCombinationPage::cancelClicked()
{
    emit sigSoftKeyboardClickedKeyReset();
    startEntry();
    DKeyCapturePage::cancelClicked();
}

void DKeyCombinationPage::updataAllUI()
{
    ui->retranslateUi(this);
}
