// The device page's key-assignment slots: key and soft-keyboard clicks and
// the key-function editors' reports.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/logcategories.h"
#include "devicepage/dsetingspecialkeymodedia.h"
#include "devicepage/dperformancepage.h"
#include "devicepage/mousekeyuploader.h"
#include "hid/linkreports.h"
#include "hid/mainhidinterface.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/keyassignmenttexts.h"
#include "keys/keyboardbutcustom.h"
#include "keys/keyboardpage.h"
#include "keys/softkeyboardbutcustom.h"
#include "lighting/colorwheeltool.h"
#include "mouse/dmouseviews.h"
#include "onboard/donboardpage.h"
#include "store/filetransaction.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"
#include "widgets/custombutton.h"

#include "keyitems.h"

#include <QDebug>
#include <QFileInfo>

namespace {
// The selector entry that edits a stored operateType; -1 for the types no
// editor of the page writes.
int selectorIdOfType(int operateType)
{
    static const int ids[] = { 2, 1, 7, 6, 3, 5, 4, 10, 8, 9 };
    return operateType >= 0 && operateType <= 9 ? ids[operateType] : -1;
}

using keyItems::hasItem;
using keyItems::isFn1Key;

// Entries that have an on-board form: default, macro, remap, mouse key,
// multimedia and combination.
bool hasOnboardForm(int selIndex)
{
    return selIndex == 0 || selIndex == 1 || selIndex == 2 || selIndex == 3 || selIndex == 6 || selIndex == 7;
}
} // namespace

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    qCDebug(lcDevicePage) << "---------------onMacroListHaveChangedSendToDevice  strMacroIndex:" << strMacroIndex
                          << " strMacroName:" << strMacroName;
    if (!m_xmlInterface || (m_selModeIndex != 0 && m_selModeIndex != 1))
        return;
    const QByteArray index = strMacroIndex.toUtf8();
    macroInfo macro {};
    macro.index = -1;
    m_xmlInterface->getMacroInfo(m_macroXmlPath.constData(), index.constData(), macro);
    if (macro.index == -1) {
        // Copying an empty list would wipe the copies of a macro the macro
        // file no longer holds.
        qWarning() << "no macro" << strMacroIndex << "in the macro file: bound copies kept";
        return;
    }
    QList<macroEventInfo> events;
    m_xmlInterface->getMacroEvents(m_macroXmlPath.constData(), index.constData(), events);
    const QByteArray name = strMacroName.toUtf8();
    if (m_selModeIndex == 0) {
        rebindMacroCopy(m_profileXmlPath, profileIndexText(), index, name, events);
        return;
    }
    // Every configuration keeps its own copy, and any of them may be downloaded next: a copy refreshed in
    // the current one only would send an outdated macro from the others.
    for (int layer = 0; layer <= 2; ++layer) {
        const QByteArray path = onboardLayerPath(layer);
        if (path.isEmpty())
            continue;
        indexNameList configs;
        m_xmlInterface->getProfileList(path.constData(), configs);
        for (const auto &config : qAsConst(configs))
            rebindMacroCopy(path, config.first, index, name, events);
    }
}

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    qCDebug(lcDevicePage) << "captured key" << keyCode << "flag" << flag << "tab" << m_stopPageIndexp << "focus"
                          << m_isChangKeyOrCombinationKeyFocusIn << "editor" << m_selectPage;
    if ((m_stopPageIndexp == 0 || m_stopPageIndexp == 2) && flag != 0)
        routePickedKey(keyCode);
}

void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    m_curKeyDec = keyDec;
    m_curKeyCharacter = selectedKeyCaption(keyDec, keyCharacter);
    if (m_xmlInterface && QFileInfo(QFile::decodeName(m_profileXmlPath)).isFile()) {
        // A function this program does not know opens the default page, as for
        // a mouse button: skipping the editor would leave the one browsed last
        // open for this key, with another key's data or profile list.
        onCurIndexChanged_Key(qMax(0, selectorIdOf(keyItemOf(m_profileXmlPath, profileIndexText(), keyDec))));
        if ((ui->frame_Custom->isHidden() || m_stopPageIndexp != 0) && isChannelReady())
            openKeyboardKeyEditors();
    }
    if (m_selectKeyButton)
        m_selectKeyButton->setSelectStatus(false, true);
    if (keyboardButCustom *button = m_keyboardPage ? m_keyboardPage->m_keyButtonMap.value(keyDec) : nullptr) {
        button->setSelectStatus(true, true);
        m_selectKeyButton = button;
    }
    if (m_selModeIndex == 1)
        updateOnboardMargins();
}

void DDevicePage::onKeyboardClicked_Special(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyDec)
    Q_UNUSED(keyCharacter)
    if (m_stopPageIndexp == 1)
        return;
    // Modal without a loop of its own: the answer comes by signal.
    auto *dialog = new DSetingSpecialKeyModeDia(this);
    connect(dialog, &DSetingSpecialKeyModeDia::sigModeSelection, this, &DDevicePage::onModeSelection_SpecialKey);
    dialog->open();
}

void DDevicePage::onModeSelection_SpecialKey(int selModeIndex)
{
    qCDebug(lcDevicePage) << "----------------- selModeIndex:" << selModeIndex;
    if (!isChannelReady()) {
        showPageNotice(tr("Please open hid first!"));
        return;
    }
    if (sendReport(specialKeyModeReport(selModeIndex), "Write 0x14 Mode") < 0)
        return;
    showPageNotice(tr("Operate successful"));
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    m_softKeyMap = m_softKeyboardPage->m_keyNameMap;
}

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyCharacter)
    routePickedKey(keyDec);
}

// Keyboards carry their software functions in the link, so only a mouse is sent anything; its notice follows
// the upload.
void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
    if (!isShowingMouse() || m_curKeyDec == -1) {
        showPageNotice(tr("Operate successful"));
        return;
    }
    sendMouseButtonFunction();
}

void DDevicePage::onSoftKeyboardClickedKeyReset()
{
    m_softKeyboardPage->resetClickedKeys();
}

void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec)
{
    m_softKeyboardPage->resetKeyStatusToDefault(keyDec);
}

void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    if (m_selModeIndex == 1) {
        onShoudUpdateKeyboard(keyDec);
        return;
    }
    if (m_selModeIndex != 0)
        return;
    if (m_currentHidStructInfo.type == 1) {
        if (m_mousePage)
            m_mousePage->resetButtonText(keyDec);
        return;
    }
    keyboardButCustom *button = m_keyboardPage ? m_keyboardPage->m_keyButtonMap.value(keyDec) : nullptr;
    if (m_currentHidStructInfo.type != 0 || !button)
        return;
    m_customKeyCodeList.removeOne(QString::number(keyDec));
    button->setCustomKeyStatus(false);
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qCDebug(lcDevicePage) << "------------------------ *** Into CustomList *** ------------------------";
        refillCustomEventList();
    }
}

void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    if (m_selModeIndex == 1)
        captionOnboardKey(keyDec);
    else if (m_selModeIndex == 0 && m_currentHidStructInfo.type == 0)
        markCustomKey(keyDec);
    else if (m_selModeIndex == 0 && m_currentHidStructInfo.type == 1)
        captionMouseButton();
}

void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    m_isChangKeyOrCombinationKeyFocusIn = isFocus;
    if (m_selectPage == 2)
        m_softKeyboardPage->setKeyFocusIn(isFocus);
}

void DDevicePage::onClickedCancel()
{
    onCurIndexChanged_Key(0);
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_isMouse0x47Acked = true;
    m_mouseKeyUploader->onReplied();
}

void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    if (!isChannelReady()) {
        showPageNotice(tr("Please open hid first!"));
        return;
    }
    m_curKeyFunctionIndex = selIndex;
    if (m_selModeIndex == 0) {
        if (m_curKeyDec == -1) {
            showPageNotice(tr("Please select one Key first!"));
            return;
        }
        showKeyEditorTools(selIndex);
        resetKeyButtons();
        if (selIndex >= 0 && selIndex <= 10)
            openKeyEditor(selIndex, m_curKeyDec, m_curKeyCharacter, m_profileXmlPath, 0);
        return;
    }
    if (m_selModeIndex != 1)
        return;
    if (m_onboardKeyDec == -1) {
        showPageNotice(tr("Please select one Key first!"));
        return;
    }
    const QByteArray layerPath = onboardLayerPath(m_onboardLayer);
    if (layerPath.isEmpty()) {
        qWarning() << "on-board layer" << m_onboardLayer << "has no file: no editor opened";
        return;
    }
    resetKeyButtons();
    if (hasOnboardForm(selIndex))
        openKeyEditor(selIndex, m_onboardKeyDec, selIndex == 0 ? tr("Empty") : m_onboardKeyCharacter, layerPath, 1);
    else if (selIndex == 19 || selIndex == 20 || selIndex == 30)
        openKeyEventEditor(selIndex, layerPath);
    else if (selIndex >= 4 && selIndex <= 10)
        m_selectPage = keyEditorOf(selIndex).selectPage; // no on-board form; their buttons are hidden
}

// --- Helpers of the key-assignment slots ---------------------------------------------------------------------

DDevicePage::keyEditor DDevicePage::keyEditorOf(int selIndex) const
{
    switch (selIndex) {
    case 0:
        return { m_resetDefaultPage, ui->page_Default, ui->toolButton_Default, 10 };
    case 1:
        return { m_macroCmdPage, ui->page_Macro, ui->toolButton_Macro, 0 };
    case 2:
        return { m_changeKeyPage, ui->page_RemapKey, ui->toolButton_RemapKey, 1 };
    case 3:
        return { m_mouseKeyPage, ui->page_Mouse, ui->toolButton_Mouse, 4 };
    case 4:
        return { m_keyWithTextPage, ui->page_Text, ui->toolButton_Text, 6 };
    case 5:
        return { m_keyDisablePage, ui->page_Disable, ui->toolButton_Disable, 5 };
    case 6:
        return { m_multimediaPage, ui->page_Multimedia, ui->toolButton_Multimedia, 3 };
    case 7:
        return { m_keyCombinationPage, ui->page_CombinationKey, ui->toolButton_CombinationKey, 2 };
    case 8:
        return { m_keyWithAppPage, ui->page_OpenApp, ui->toolButton_OpenApp, 8 };
    case 9:
        return { m_hotKeyPage, ui->page_Shortcuts, ui->toolButton_Shortcuts, 9 };
    case 10:
        return { m_changProfilePage, ui->page_SwitchProfile, ui->toolButton_SwitchProfile, 7 };
    case 19:
        return { m_keyConfigFunctionPage, ui->page_KeyConfigFunctionAbout, ui->toolButton_KeyConfigFunction, 19 };
    case 20:
        return { m_keyboardLightCustomEventPage, ui->page_KeyboardLightAbout, ui->toolButton_KBLightAbout, 20 };
    case 30:
        return { m_sideLightCustomEventPage, ui->page_SideLightAbout, ui->toolButton_SideLightAbout, 30 };
    default:
        return {};
    }
}

// The remap and combination editors pick keys from the soft keyboard; every
// other editor leaves a keyboard's custom-event list (reloaded) or a mouse's
// DPI levels under the picture.
void DDevicePage::showKeyEditorTools(int selIndex)
{
    if (selIndex == 2 || selIndex == 7) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        ui->pushButton_SoftKeyboard->setChecked(true);
    } else if (m_currentHidStructInfo.type == 1) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else {
        onCurIndexChangedOperate(1);
        ui->pushButton_CustomList->setChecked(true);
    }
}

void DDevicePage::openKeyEditor(
    int selIndex, int keyDec, const QString &keyCharacter, const QByteArray &itemPath, int onboard)
{
    const keyEditor editor = keyEditorOf(selIndex);
    m_selectPage = editor.selectPage;
    ui->stackedWidget_Customize->setCurrentWidget(editor.formPage);
    editor.button->setSelected(true);
    DKeyFunctionPage *page = editor.page;
    page->setInterface(m_mainHidInterFace, m_xmlInterface);
    page->setKeyInfo(keyDec, keyCharacter);
    page->setXmlPath(m_macroXmlPath, itemPath);
    if (selIndex == 2) {
        m_changeKeyPage->m_keyNameMap = m_softKeyMap;
        m_changeKeyPage->m_qtDecToDecMap = m_qtDecToDecMap;
    } else if (selIndex == 7) {
        m_keyCombinationPage->m_keyNameMap = m_softKeyMap;
        m_keyCombinationPage->m_qtDecToDecMap = m_qtDecToDecMap;
    }
    if (selIndex != 0) // the default page shows no stored function
        page->loadCustomKeyInfo();
    if (selIndex == 2)
        m_softKeyboardPage->setSelectMode(0);
    else if (selIndex == 7)
        m_softKeyboardPage->setSelectMode(1);
    else if (selIndex == 3)
        m_mouseKeyPage->setDeviceType(m_currentHidStructInfo.type);
    if (hasOnboardForm(selIndex))
        page->setOnboardMode(onboard);
}

// The key-event editors read no stored item: they start with nothing chosen.
void DDevicePage::openKeyEventEditor(int selIndex, const QByteArray &layerPath)
{
    const keyEditor editor = keyEditorOf(selIndex);
    m_selectPage = editor.selectPage;
    ui->stackedWidget_Customize->setCurrentWidget(editor.formPage);
    editor.button->setSelected(true);
    const auto open = [&](auto *page) {
        page->setEventType(selIndex);
        page->setInterface(m_mainHidInterFace, m_xmlInterface);
        page->setKeyInfo(m_onboardKeyDec, m_onboardKeyCharacter);
        page->setXmlPath(m_macroXmlPath, layerPath);
        page->resetSelect();
        page->setOnboardMode(1);
    };
    if (selIndex == 19) {
        open(m_keyConfigFunctionPage);
        m_keyConfigFunctionPage->setDeviceModel(m_mainHidInterFace->hidName());
    } else if (selIndex == 20)
        open(m_keyboardLightCustomEventPage);
    else
        open(m_sideLightCustomEventPage);
}

// A key picked while the light or profile tab is shown (a row of the
// custom-event list can be) brings back the key tab whole: the picture takes
// key clicks again and stops showing the light.
void DDevicePage::showKeyEditorsTab()
{
    qCDebug(lcDevicePage) << "------------------------ *** ui->frame_Custom->isHidden *** ------------------------";
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(true);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
}

void DDevicePage::openKeyboardKeyEditors()
{
    showKeyEditorsTab();
    if (m_stopPageIndexp == 0)
        return;
    useKeyboardForKeys();
    ui->frame_7->show();
    ui->frame_6->setMaximumHeight(200);
}

QString DDevicePage::selectedKeyCaption(int keyDec, QString keyCharacter) const
{
    keyCharacter.remove('"');
    if (keyDec == 52)
        keyCharacter = QStringLiteral("' \"");
    if (m_keyboardLanguageNum == 91) {
        if (keyDec == 52)
            keyCharacter = QStringLiteral("~^");
        else if (keyDec == 51)
            keyCharacter = QString(QChar(0x00C7));
        else if (keyDec == 47)
            keyCharacter = QString(QChar(0x00B4)) + QStringLiteral(" `");
    }
    return keyCharacter;
}

int DDevicePage::selectorIdOf(const customKeyInfo &info)
{
    return hasItem(info) ? selectorIdOfType(static_cast<int>(keyAssignment::operateType(info))) : 0;
}

QByteArray DDevicePage::onboardLayerPath(int layer) const
{
    switch (layer) {
    case 0:
        return m_onboardDefaultXmlPath;
    case 1:
        return m_onboardFN1XmlPath;
    case 2:
        return m_onboardFNXmlPath;
    default:
        return QByteArray();
    }
}

customKeyInfo DDevicePage::keyItemOf(const QByteArray &path, const QByteArray &configIndex, int keyDec) const
{
    customKeyInfo info {};
    copyFixedText(info.keyCode, "-1");
    if (m_xmlInterface && !path.isEmpty())
        m_xmlInterface->getCustomKeyInfo(
            path.constData(), configIndex.constData(), QByteArray::number(keyDec).constData(), info);
    return info;
}

// The picture only marks the key; its function shows in the key's tooltip
// and in the custom-event list, which is refilled while it is shown.
void DDevicePage::markCustomKey(int keyDec)
{
    keyboardButCustom *button = m_keyboardPage ? m_keyboardPage->m_keyButtonMap.value(keyDec) : nullptr;
    if (!button)
        return;
    m_customKeyCodeList.append(QString::number(keyDec));
    button->setCustomKeyStatus(true);
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
        refillCustomEventList();
}

void DDevicePage::captionMouseButton()
{
    if (!m_mousePage)
        return;
    const customKeyInfo info = keyItemOf(m_profileXmlPath, profileIndexText(), m_curKeyDec);
    if (hasItem(info))
        m_mousePage->setKeyInfo(m_curKeyDec, info);
    else
        m_mousePage->setButtonText(m_curKeyDec, m_mouseButtonName);
}

void DDevicePage::showOnboardCaption(SoftKeyboardButCustom *key, const customKeyInfo &item)
{
    m_currentCustomKeyInfo = item;
    const int operateType = static_cast<int>(keyAssignment::operateType(item));
    QString caption = keyAssignment::keyCaption(item, m_softKeyMap).translated(keyAssignment::keyCaptionContext);
    // Configuration 2 is the Mac layout, whose Win key is Command.
    if (operateType == 0 && m_onboardConfigIndex == 2 && caption == QLatin1String("Win"))
        caption = QStringLiteral("Com");
    if (key)
        key->setCustomKeyInfo(operateType, keyAssignment::modeNumber(item), caption);
}

// Writes the function's caption on the key of the on-board layout. A key
// that holds FN1 in the first other layer is how that layer is reached: once
// the current layer gives the key anything else, the FN1 item would strand
// the user there, so the key's items of both other layers go.
void DDevicePage::captionOnboardKey(int keyDec)
{
    const QByteArray current = onboardLayerPath(m_onboardLayer);
    if (current.isEmpty()) {
        qWarning() << "on-board layer" << m_onboardLayer << "has no file: no caption";
        return;
    }
    const QByteArray firstOther = onboardLayerPath(m_onboardLayer == 0 ? 1 : 0);
    const QByteArray secondOther = onboardLayerPath(m_onboardLayer == 2 ? 1 : 2);
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    const customKeyInfo item = keyItemOf(current, config, keyDec);
    const customKeyInfo otherItem = keyItemOf(firstOther, config, keyDec);
    SoftKeyboardButCustom *key = m_onboardPage ? m_onboardPage->m_keyButtonMap.value(keyDec) : nullptr;
    if (!hasItem(item)) {
        if (key)
            key->setCustomKeyInfo(-1, -1, QString());
    } else {
        showOnboardCaption(key, item);
    }
    if (isFn1Key(otherItem) && !isFn1Key(item)) {
        const QByteArray code = QByteArray::number(keyDec);
        fileTransaction change;
        m_xmlInterface->deleteCustomKeyInfo(firstOther.constData(), config.constData(), code.constData());
        m_xmlInterface->deleteCustomKeyInfo(secondOther.constData(), config.constData(), code.constData());
        if (!change.commit())
            showSaveFailed(change.reason());
    }
}

// Keys picked on the soft keyboard or typed anywhere go to the remap or the
// combination editor while its key edit has the focus; else nowhere.
void DDevicePage::routePickedKey(int keyDec)
{
    if (!m_isChangKeyOrCombinationKeyFocusIn || !isChannelReady())
        return;
    if (m_selectPage == 1)
        m_changeKeyPage->setTargetKey(keyDec);
    else if (m_selectPage == 2)
        m_keyCombinationPage->setCombinationKey(keyDec);
}

void DDevicePage::forgetDeviceEdits()
{
    for (DKeyFunctionPage *page : keyFunctionPages())
        page->forgetKey();
    if (m_selectKeyButton)
        m_selectKeyButton->setSelectStatus(false, true);
    m_selectKeyButton = nullptr;
    if (m_keyboardPage)
        m_keyboardPage->clearSelectKey();
    m_curKeyDec = -1;
    m_curKeyCharacter.clear();
    m_curMouseKeyIndex = 0;
    m_mouseButtonName.clear();
    m_onboardKeyDec = -1;
    m_onboardKeyCharacter.clear();
    if (m_onboardPage)
        m_onboardPage->clearSelectKey();
    m_curKeyFunctionIndex = -1;
    m_isChangKeyOrCombinationKeyFocusIn = false;
    m_isLightModeChanged = false;
    showDefaultKeyEditor();
    m_selectPage = 10;
    if (m_softKeyboardPage)
        m_softKeyboardPage->resetClickedKeys();
    m_profileXmlPath.clear();
    if (m_colorWheelTool)
        m_colorWheelTool->setCurrentProfile(QByteArray(), m_xmlInterface, 1);
    if (m_mouseConfigView)
        m_mouseConfigView->setXmlPath(nullptr, m_xmlInterface);
    if (m_performancePage)
        m_performancePage->setXmlPath(m_macroXmlPath.constData(), nullptr);
}

// A profile's copy of a macro is what the keys play; it is refreshed only
// where some key of that configuration plays the macro.
void DDevicePage::rebindMacroCopy(const QByteArray &path, const QByteArray &configIndex, const QByteArray &macroIndex,
    const QByteArray &macroName, const QList<macroEventInfo> &events)
{
    if (path.isEmpty()
        || m_xmlInterface->getMacroBindCount(path.constData(), configIndex.constData(), macroIndex.constData()) <= 0)
        return;
    if (!m_xmlInterface->replaceBindMacro(
            path.constData(), configIndex.constData(), events, macroIndex.constData(), macroName.constData()))
        qWarning() << "bound copy of macro" << macroIndex << "not refreshed in" << path;
}
