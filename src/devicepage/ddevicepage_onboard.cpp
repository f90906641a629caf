// The device page's on-board slots: mode switch, layers, configurations and
// the download to the keyboard.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "hid/mainhidinterface.h"
#include "keys/dkeyfunctionpages.h"

void DDevicePage::onIntoOnboardDelay500MS() { }

void DDevicePage::onCloseMenuWidow() { }

void DDevicePage::onProfileCreateNew() { }

void DDevicePage::onProfileExport() { }

void DDevicePage::onProfileImport() { }

void DDevicePage::onProfileDelete() { }

void DDevicePage::onProfileRestore() { }

void DDevicePage::onProfileModifyName() { }

void DDevicePage::onConfigQWERTY() { }

void DDevicePage::onConfigMac() { }

void DDevicePage::onConfigDvorak() { }

void DDevicePage::onConfigFN() { }

void DDevicePage::onConfigCleanLayer() { }

void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText)
{
    Q_UNUSED(strCurrentText)
}

// A key-event page shown keeps its choice: it is handed the new key only, and
// its next click saves for that key.
void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    m_onboardKeyDec = keyDec;
    m_onboardKeyCharacter = keyCharacter;
    for (const int entry : { 19, 20, 30 }) {
        const keyEditor editor = keyEditorOf(entry);
        if (ui->stackedWidget_Customize->currentWidget() != editor.formPage)
            continue;
        editor.page->setInterface(m_mainHidInterFace, m_xmlInterface);
        editor.page->setKeyInfo(keyDec, keyCharacter);
        editor.page->setXmlPath(m_macroXmlPath, onboardLayerPath(m_onboardLayer));
        if (entry == 19)
            m_keyConfigFunctionPage->setDeviceModel(m_mainHidInterFace ? m_mainHidInterFace->hidName() : QString());
    }
}

void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
}

void DDevicePage::onEmptyForKey() { }

void DDevicePage::onRuningOnboard0x19Cmd()
{
    m_isOnboard0x19Acked = true;
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    m_isOnboard0x18Acked = true;
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    m_onboardDownloadStatus = statusNun;
}

void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    Q_UNUSED(selIndex)
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    Q_UNUSED(selIndex)
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked() { }

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked() { }

void DDevicePage::on_pushButton_OnboardSave_clicked() { }

void DDevicePage::on_pushButton_OnboardCancel_clicked() { }

void DDevicePage::on_pushButton_Fn1Key_clicked() { }

void DDevicePage::on_toolButton_OnboardDownload_clicked() { }

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked() { }
