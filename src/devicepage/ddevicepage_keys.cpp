// The device page's key-assignment slots: key and soft-keyboard clicks and
// the key-function editors' reports.
#include "ddevicepage.h"
#include "keys/dsoftkeyboardpage.h"

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroIndex)
    Q_UNUSED(strMacroName)
}

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    Q_UNUSED(keyCode)
    Q_UNUSED(flag)
}

void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
}

void DDevicePage::onKeyboardClicked_Special(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
}

void DDevicePage::onModeSelection_SpecialKey(int selModeIndex)
{
    Q_UNUSED(selModeIndex)
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    m_softKeyMap = m_softKeyboardPage->m_keyNameMap;
}

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
}

void DDevicePage::onCustomKeyInfoSaveSuccessful() { }

void DDevicePage::onSoftKeyboardClickedKeyReset() { }

void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec)
{
    Q_UNUSED(keyDec)
}

void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    Q_UNUSED(keyDec)
}

void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    Q_UNUSED(keyDec)
}

void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    Q_UNUSED(isFocus)
}

void DDevicePage::onClickedCancel() { }

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_isMouse0x47Acked = true;
}

void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    Q_UNUSED(selIndex)
}
