// The device page's on-board slots: mode switch, layers, configurations and
// the download to the keyboard.
#include "ddevicepage.h"

#include "keyitems.h"
#include "keys/softkeyboardbutcustom.h"
#include "onboard/donboardpage.h"
#include "store/xmlinterface.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QMenu>

namespace {
DDevicePage::KeyMenuRunner &keyMenuRunner()
{
    static DDevicePage::KeyMenuRunner runner;
    return runner;
}
} // namespace

DDevicePage::KeyMenuRunner DDevicePage::setKeyMenuRunner(KeyMenuRunner runner)
{
    KeyMenuRunner previous = keyMenuRunner();
    keyMenuRunner() = std::move(runner);
    return previous;
}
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

// The editor shown keeps its place: it is handed the clicked key, which it
// reads from and saves into the current layer's file. A key-event page shown
// keeps its choice: it is handed the new key only, and its next click saves
// for that key.
void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    qDebug() << "------------------------------------------------------Mouse button press (Left) keyDec:" << keyDec
             << " keyCharacter:" << keyCharacter;
    m_onboardKeyDec = keyDec;
    m_onboardKeyCharacter = selectedKeyCaption(keyDec, keyCharacter);
    const QByteArray layerPath = onboardLayerPath(m_onboardLayer);
    const int selIndex = shownKeySelector();
    if (layerPath.isEmpty() || selIndex < 0)
        return;
    if (selIndex == 19 || selIndex == 20 || selIndex == 30)
        handKeyToEventEditor(keyDec);
    else
        openKeyEditor(selIndex, keyDec, selIndex == 0 ? tr("Empty") : m_onboardKeyCharacter, layerPath, 1);
}

int DDevicePage::shownKeySelector() const
{
    if (m_selectPage == 19)
        return 19;
    if (m_selectPage >= 20 && m_selectPage <= 27)
        return 20;
    if (m_selectPage >= 30 && m_selectPage <= 33)
        return 30;
    for (int selIndex : { 0, 1, 2, 3, 6, 7 })
        if (keyEditorOf(selIndex).selectPage == m_selectPage)
            return selIndex;
    return -1; // the editors without an on-board form are hidden in on-board mode
}

void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    if (m_rightKeyMenuWidget)
        return; // a menu is open already: its modal loop delivered this click
    m_onboardKeyDec = keyDec;
    m_onboardKeyCharacter = keyCharacter;
    auto *menu = new QMenu;
    auto *emptyAction = new QAction(tr("Empty"), this);
    menu->addAction(emptyAction);
    connect(emptyAction, &QAction::triggered, this, &DDevicePage::onEmptyForKey);
    m_rightKeyMenuWidget = menu;
    if (keyMenuRunner())
        keyMenuRunner()(menu);
    else
        menu->exec(QCursor::pos());
    delete emptyAction;
    delete menu;
    m_rightKeyMenuWidget = nullptr;
}

// An FN1 key sits in all three layers of its configuration, so emptying it
// takes it from all three; any other key only leaves the current layer.
void DDevicePage::onEmptyForKey()
{
    qDebug() << "--------------------------- Menu [Empty key operate] ---------------------------";
    const QByteArray current = onboardLayerPath(m_onboardLayer);
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    const customKeyInfo item = keyItemOf(current, config, m_onboardKeyDec);
    if (!keyItems::hasItem(item))
        return;
    const QByteArray code = QByteArray::number(m_onboardKeyDec);
    bool removed = false;
    if (keyItems::isFn1Key(item)) {
        for (int layer = 0; layer < 3; ++layer) {
            const QByteArray path = onboardLayerPath(layer);
            const bool done
                = m_xmlInterface->deleteCustomKeyInfo(path.constData(), config.constData(), code.constData());
            removed = removed || (path == current && done);
        }
    } else {
        removed = m_xmlInterface->deleteCustomKeyInfo(current.constData(), config.constData(), code.constData());
    }
    if (!removed) {
        showPageNotice(tr("Operate failed"));
        return;
    }
    if (SoftKeyboardButCustom *key = m_onboardPage ? m_onboardPage->m_keyButtonMap.value(m_onboardKeyDec) : nullptr)
        key->setCustomKeyInfo(-1, -1, QString());
    showPageNotice(tr("Empty the key successful"));
}

void DDevicePage::handKeyToEventEditor(int keyDec)
{
    for (const int entry : { 19, 20, 30 }) {
        const keyEditor editor = keyEditorOf(entry);
        if (ui->stackedWidget_Customize->currentWidget() != editor.formPage)
            continue;
        editor.page->setInterface(m_mainHidInterFace, m_xmlInterface);
        editor.page->setKeyInfo(keyDec, m_onboardKeyCharacter);
        editor.page->setXmlPath(m_macroXmlPath, onboardLayerPath(m_onboardLayer));
        if (entry == 19)
            m_keyConfigFunctionPage->setDeviceModel(m_mainHidInterFace ? m_mainHidInterFace->hidName() : QString());
    }
}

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
    m_onboardKeyDec = -1;
    m_onboardKeyCharacter.clear();
    if (selIndex < 0 || selIndex > 2)
        return;
    m_onboardLayer = selIndex;
    updateOnboardKeyboard();
}

void DDevicePage::updateOnboardKeyboard()
{
    if (!m_onboardPage)
        return;
    m_onboardPage->clearSelectKey();
    m_onboardPage->resetAllKeyText(1);
    const QByteArray path = onboardLayerPath(m_onboardLayer);
    if (path.isEmpty() || !m_xmlInterface)
        return;
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    QList<QByteArray> codes;
    m_xmlInterface->getCustomKeyList(path.constData(), config.constData(), codes);
    for (const QByteArray &code : qAsConst(codes)) {
        const customKeyInfo item = keyItemOf(path, config, code.toInt());
        SoftKeyboardButCustom *key = m_onboardPage->m_keyButtonMap.value(code.toInt());
        // Fillers read as no item; codes the layout lacks have no key.
        if (keyItems::hasItem(item) && key && key->m_keyDec != 0)
            showOnboardCaption(key, item);
    }
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked() { }

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked() { }

void DDevicePage::on_pushButton_OnboardSave_clicked() { }

void DDevicePage::on_pushButton_OnboardCancel_clicked() { }

void DDevicePage::on_pushButton_Fn1Key_clicked() { }

void DDevicePage::on_toolButton_OnboardDownload_clicked() { }

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked() { }
