// The device page's on-board slots: mode switch, layers, configurations and
// the download to the keyboard.
#include "ddevicepage.h"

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

void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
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
