// The device page's on-board slots: mode switch, layers, configurations and
// the download to the keyboard.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/logcategories.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "keyitems.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/keyboardpage.h"
#include "keys/softkeyboardbutcustom.h"
#include "onboard/donboardpage.h"
#include "store/filetransaction.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>

namespace {
DDevicePage::KeyMenuRunner &keyMenuRunner()
{
    static DDevicePage::KeyMenuRunner runner;
    return runner;
}
constexpr int kFullOnboardKind = 3;
// The model whose FN1 key and Esc are fixed and which has no Fn layer
// content of its own.
const char *const kFn1Model = "BX352";

// The lowest positive index no configuration has: 1, the first gap in the
// indices, or one past the last. (An imported configuration can have index
// 0, which must not make 1 look free.)
int nextConfigIndex(const indexNameList &list)
{
    QSet<int> used;
    for (const auto &entry : list)
        used.insert(entry.first.toInt());
    int index = 1;
    while (used.contains(index))
        ++index;
    return index;
}

bool isFile(const QByteArray &path)
{
    return QFileInfo(QFile::decodeName(path)).isFile();
}
} // namespace

DDevicePage::KeyMenuRunner DDevicePage::setKeyMenuRunner(KeyMenuRunner runner)
{
    KeyMenuRunner previous = keyMenuRunner();
    keyMenuRunner() = std::move(runner);
    return previous;
}

void DDevicePage::onIntoOnboardDelay500MS()
{
    ui->pushButton_AppMode->hide();
    ui->pushButton_OnboardMode->setChecked(true);
    ui->pushButton_OnboardMode->setEnabled(false);
    onCurIndexChangedSelMode(1);
}

// The configuration goes into all four files, or into none: a keyboard sent
// a configuration whose default layer lacks its Fn key would be left without
// its layers.
void DDevicePage::onProfileCreateNew()
{
    qCDebug(lcDevicePage) << "------------ *** On-board [CreateNew] *** -------------";
    indexNameList list;
    m_xmlInterface->getMacroList(m_onboardListXmlPath.constData(), list);
    const int index = nextConfigIndex(list);
    const QString name = QStringLiteral("NewConfig%1").arg(index);
    fileTransaction change;
    const bool created = m_xmlInterface->addMacro(m_onboardListXmlPath.constData(),
                             QByteArray::number(index).constData(), name.toLatin1().constData())
        && addOnboardDefaultConfig(index);
    if (!created || !change.commit()) {
        change.rollback();
        qWarning() << "on-board configuration" << index << "not added to the files of" << m_onboardListXmlPath;
        showSaveFailed(change.reason());
        return;
    }
    m_onboardConfigMap.insert(index, name);
    QComboBox *combo = ui->comboBox_OnboardProfile;
    // The first item becomes current as it is added, which selects it.
    combo->addItem(QIcon(), name, index);
    combo->setCurrentIndex(combo->count() - 1);
    if (m_onboardNoticeEnabled)
        showPageNotice(tr("Create new config successful"));
}

// A layer gets the configuration only where it has none of that index: a
// layer file is never overwritten by a new configuration. Callers hold a
// fileTransaction: a false return leaves part of it written.
bool DDevicePage::addOnboardDefaultConfig(int index)
{
    const QByteArray config = QByteArray::number(index);
    const QByteArray name = "Profile" + config;
    const bool fn1Model = isFn1Model();
    bool written = true;
    for (int layer = 0; layer <= 2 && written; ++layer) {
        const QByteArray path = onboardLayerPath(layer);
        if (m_xmlInterface->findElement(path.constData(), config.constData()))
            continue;
        if (!m_xmlInterface->createProfile(path.constData(), config.constData(), name.constData(), "", "", 0)) {
            qWarning() << "on-board configuration" << index << "not added to" << path;
            written = false;
            continue;
        }
        if (!fn1Model) {
            written = addKeyItemIfAbsent(path, config, "-10", "Fn", "-10");
        } else if (layer != 2) {
            written = addKeyItemIfAbsent(path, config, "251", "FN1", "-20")
                && addKeyItemIfAbsent(path, config, "41", "Esc", "41");
        }
    }
    return written;
}

// The FN layer's configuration comes with its Fn key, or not at all.
bool DDevicePage::addOnboardFnConfig(int index)
{
    const QByteArray config = QByteArray::number(index);
    const QByteArray name = "Profile" + config;
    const char *p = m_onboardFNXmlPath.constData();
    fileTransaction change;
    if (m_xmlInterface->createProfile(p, config.constData(), name.constData(), "", "", 0)
        && m_xmlInterface->addCustomKeyInfo(p, config.constData(), "-10", "Fn", "0", "1", "1", "-10") && change.commit())
        return true;
    change.rollback();
    qWarning() << "on-board configuration" << index << "not added to" << m_onboardFNXmlPath;
    return false;
}

void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    if (selIndex == 1)
        enterOnboardMode();
    else if (selIndex == 0)
        leaveOnboardMode();
}

void DDevicePage::showDefaultKeyEditor()
{
    resetKeyButtons();
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Default->setSelected(true);
    m_resetDefaultPage->setKeyInfo(-1, tr("Empty"));
}

// The shown keyboard's folder, made when missing; empty without an open
// channel and a serial.
QString DDevicePage::shownDeviceFolder()
{
    const QByteArray profilePath = isChannelReady() && m_currentKeyboardLink && !m_currentDeviceSnInfo.isEmpty()
        ? profilePathOf(m_currentHidStructInfo, m_currentDeviceSnInfo)
        : QByteArray();
    const QString folder = QFileInfo(QFile::decodeName(profilePath)).path();
    return profilePath.isEmpty() || !QDir().mkpath(folder) ? QString() : folder;
}

// The four files of that folder, laid out as on a first entry when the list
// is missing, and the configuration the list names.
void DDevicePage::useOnboardFiles(const QString &folder)
{
    m_onboardListXmlPath = QFile::encodeName(folder + QStringLiteral("/zevrinOnboardProFile.xml"));
    m_onboardDefaultXmlPath = QFile::encodeName(folder + QStringLiteral("/OnboardDefaultProFile.xml"));
    m_onboardFN1XmlPath = QFile::encodeName(folder + QStringLiteral("/OnboardFN1ProFile.xml"));
    m_onboardFNXmlPath = QFile::encodeName(folder + QStringLiteral("/OnboardNewFNProFile.xml"));
    const bool laidOut = isFile(m_onboardListXmlPath) || layOutFirstOnboardConfig();
    m_onboardNoticeEnabled = true;
    fillOnboardConfigCombo();
    if (laidOut && !isFile(m_onboardFNXmlPath)) {
        fileTransaction change;
        if (!m_xmlInterface->createXmlFile(m_onboardFNXmlPath.constData())
            || !addOnboardFnConfig(m_onboardConfigIndex) || !change.commit()) {
            change.rollback();
            showSaveFailed(change.reason());
        }
    }
}

// The files live in the device's own folder, named after its model and
// serial: without an open channel and a serial there is no folder to use,
// and nothing changes.
void DDevicePage::enterOnboardMode()
{
    if (!m_isSupportOnboard) {
        ui->pushButton_AppMode->setChecked(true);
        showPageNotice(tr("The device is not support On-board"));
        return;
    }
    const QString folder = shownDeviceFolder();
    if (folder.isEmpty()) {
        ui->pushButton_AppMode->setChecked(true);
        showPageNotice(tr("Please open hid first!"));
        return;
    }
    showDefaultKeyEditor();
    const QString model = recordText(m_currentHidStructInfo.hidName);
    const bool fullOnboard = m_hidDeviceType == kFullOnboardKind;
    showKeyEventSelectors(true);
    if (fullOnboard)
        m_keyConfigFunctionPage->setUsbAnd24GHidden(model == QLatin1String("BX459"));
    ui->pushButton_FN->setVisible(fullOnboard);
    ui->label_LogMsg->hide();

    m_mainHidInterFace->m_isAppMode = false;
    m_selectPage = 10;
    m_selModeIndex = 1;
    m_currentKeyboardLink->m_isOnboardMode = 1;
    m_currentKeyboardLink->engineSettingsChanged();
    m_onboardLayer = 0;
    if (!m_onboardPage) {
        m_onboardPage = new DOnboardPage(ui->onboardFrame);
        ui->onboardFrame->layout()->addWidget(m_onboardPage);
        m_onboardPage->setDeviceModel(model);
        connect(m_onboardPage, &DOnboardPage::sigKeyboardMouseRightKeyClicked, this,
            &DDevicePage::onKeyboardMouseRightKeyClicked);
        connect(m_onboardPage, &DOnboardPage::sigKeyboardClicked, this, &DDevicePage::onOnboardKeyboardClicked);
    }
    m_onboardPage->clearSelectKey();

    useOnboardFiles(folder);
    selectOnboardConfig(ui->comboBox_OnboardProfile->currentIndex());

    if (ui->frame_Custom->isHidden() || m_stopPageIndexp != 0)
        openKeyboardKeyEditors();
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    ui->stackedWidget_Onboard->show();
    ui->frame_OnboardProfile->show();
    ui->frame_OnboardDownload->show();
    updateOnboardMargins();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
    ui->pushButton_Default->setChecked(true);
    for (QWidget *hidden : { static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
             static_cast<QWidget *>(ui->toolButton_Shortcuts), static_cast<QWidget *>(ui->toolButton_SwitchProfile),
             static_cast<QWidget *>(ui->toolButton_OpenApp), static_cast<QWidget *>(ui->pushButton_Performance),
             static_cast<QWidget *>(ui->pushButton_CustomList) })
        hidden->hide();
    ui->pushButton_SoftKeyboard->setChecked(true);
    onCurIndexChangedOperate(2);
}

// The key-event selectors belong to on-board mode on a keyboard that has
// key events; the side light's only when it has a side light.
void DDevicePage::showKeyEventSelectors(bool onboard)
{
    const bool shown = onboard && m_hidDeviceType == kFullOnboardKind && isShowingKeyboard();
    ui->toolButton_KBLightAbout->setVisible(shown);
    ui->toolButton_KeyConfigFunction->setVisible(shown);
    ui->toolButton_SideLightAbout->setVisible(
        shown && m_currentKeyboardLink && !m_currentKeyboardLink->m_sideLightTypeList.modes.isEmpty());
}

void DDevicePage::leaveOnboardMode()
{
    showDefaultKeyEditor();
    ui->toolButton_KBLightAbout->hide();
    ui->toolButton_SideLightAbout->hide();
    ui->toolButton_KeyConfigFunction->hide();
    m_curKeyDec = -1;
    delete m_onboardPage;
    m_onboardPage = nullptr;
    if (m_mainHidInterFace)
        m_mainHidInterFace->m_isAppMode = true;
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    m_selModeIndex = 0;
    if (m_currentKeyboardLink) {
        m_currentKeyboardLink->m_isOnboardMode = 0;
        m_currentKeyboardLink->engineSettingsChanged();
    }
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->toolButton_Text->show();
    ui->toolButton_Disable->show();
    ui->toolButton_Shortcuts->show();
    ui->toolButton_SwitchProfile->show();
    ui->toolButton_OpenApp->hide();
    ui->pushButton_Performance->show();
    ui->pushButton_CustomList->show();
    ui->pushButton_CustomList->setChecked(true);
    onCurIndexChangedOperate(1);
    const QList<DKeyFunctionPage *> pages = keyFunctionPages();
    for (DKeyFunctionPage *page : pages)
        if (page != m_keyboardLightCustomEventPage && page != m_sideLightCustomEventPage
            && page != m_keyConfigFunctionPage)
            page->m_profileIndex = m_currentProfileIndex;
    if (m_keyboardPage)
        m_keyboardPage->clearSelectKey();
    onCurIndexChangedMainPage(0);
}

// The list file is new; a layer file that is there already keeps all it
// holds, configuration 1 included. All of it is written, or none: a list
// without its layers would never be laid out again.
bool DDevicePage::layOutFirstOnboardConfig()
{
    fileTransaction change;
    if (!m_xmlInterface->createXmlFile(m_onboardListXmlPath.constData())) {
        qWarning() << "on-board configuration list not created at" << m_onboardListXmlPath;
        change.rollback();
        showSaveFailed(change.reason());
        return false;
    }
    bool fresh[3] = {};
    bool written = true;
    for (int layer = 0; layer <= 2 && written; ++layer) {
        const QByteArray path = onboardLayerPath(layer);
        if (!isFile(path))
            written = m_xmlInterface->createXmlFile(path.constData());
        fresh[layer] = !m_xmlInterface->findElement(path.constData(), "1");
    }
    m_onboardNoticeEnabled = false;
    const int before = ui->comboBox_OnboardProfile->count();
    if (written) {
        onProfileCreateNew();
        written = ui->comboBox_OnboardProfile->count() > before;
    }
    m_onboardConfigIndex = 1;
    // A model without the fast configuration keeps the layer's default
    // content: only a failed save fails the layout.
    if (written && fresh[2]) {
        m_onboardLayer = 2;
        written = setOnboardFastConfig(100) || !change.failed();
    }
    if (written && fresh[0]) {
        m_onboardLayer = 0;
        written = setOnboardFastConfig(1) || !change.failed();
    }
    m_onboardLayer = 0;
    m_onboardNoticeEnabled = true;
    if (written && change.commit())
        return true;
    change.rollback();
    showSaveFailed(change.reason());
    return false;
}

// Items carry their configuration's index as data, so configurations of one
// name stay apart. A stored current index that names no configuration gives
// way to the first one, which the selection writes back.
void DDevicePage::fillOnboardConfigCombo()
{
    indexNameList list;
    m_xmlInterface->getMacroList(m_onboardListXmlPath.constData(), list);
    QComboBox *combo = ui->comboBox_OnboardProfile;
    const QSignalBlocker blocker(combo);
    combo->clear();
    m_onboardConfigMap.clear();
    for (const auto &entry : qAsConst(list)) {
        qCDebug(lcDevicePage) << "------------------------ *** index:" << entry.first << "  name:" << entry.second;
        const int index = entry.first.toInt();
        const QString name = QString::fromUtf8(entry.second);
        combo->addItem(QIcon(), name, index);
        m_onboardConfigMap.insert(index, name);
    }
    const int stored = m_xmlInterface->getProfileIndex(m_onboardListXmlPath.constData());
    const int item = qMax(combo->findData(stored), combo->count() > 0 ? 0 : -1);
    combo->setCurrentIndex(item);
    m_onboardConfigIndex = item >= 0 ? combo->itemData(item).toInt() : stored;
}

void DDevicePage::selectOnboardConfig(int comboIndex)
{
    QComboBox *combo = ui->comboBox_OnboardProfile;
    bool isIndex = false;
    const int index = combo->itemData(comboIndex).toInt(&isIndex);
    if (comboIndex < 0 || !isIndex || m_onboardListXmlPath.isEmpty())
        return;
    m_onboardConfigName = combo->itemText(comboIndex);
    m_onboardConfigIndex = index;
    qCDebug(lcDevicePage) << "------------ *** On-board [ComboxCurrentIndexChanged] *** -------------strCurrentText:"
                          << m_onboardConfigName << "  currentOnboardProfileIndex:" << index;
    const QByteArray config = QByteArray::number(index);
    if (!m_xmlInterface->findElement(m_onboardFNXmlPath.constData(), config.constData())) {
        const saveFailureWatch watch;
        if (!addOnboardFnConfig(index))
            showSaveFailed(watch.reason());
    }
    const saveFailureWatch watch;
    if (!m_xmlInterface->setProfileIndex(m_onboardListXmlPath.constData(), index) && watch.failed())
        showSaveFailed(watch.reason());
    forgetOnboardKey();
    const QList<DKeyFunctionPage *> pages = keyFunctionPages();
    for (DKeyFunctionPage *page : pages)
        page->m_profileIndex = index;
    updateOnboardKeyboard();
}

// By name: the current item when it has that name, else the first item that
// has it; a name of no item selects nothing.
void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText)
{
    QComboBox *combo = ui->comboBox_OnboardProfile;
    const int item = combo->currentText() == strCurrentText ? combo->currentIndex() : combo->findText(strCurrentText);
    if (item < 0)
        return;
    if (item != combo->currentIndex()) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(item);
    }
    selectOnboardConfig(item);
}

// The editor shown keeps its place: it is handed the clicked key, which it
// reads from and saves into the current layer's file. A key-event page shown
// keeps its choice: it is handed the new key only, and its next click saves
// for that key.
void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    qCDebug(lcDevicePage) << "------------------------------------------------------Mouse button press (Left) keyDec:"
                          << keyDec << " keyCharacter:" << keyCharacter;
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
    qCDebug(lcDevicePage) << "--------------------------- Menu [Empty key operate] ---------------------------";
    const QByteArray current = onboardLayerPath(m_onboardLayer);
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    const customKeyInfo item = keyItemOf(current, config, m_onboardKeyDec);
    if (!keyItems::hasItem(item))
        return;
    const QByteArray code = QByteArray::number(m_onboardKeyDec);
    bool removed = false;
    fileTransaction change;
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
    if (!removed || !change.commit()) {
        change.rollback();
        showSaveFailed(change.reason());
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

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    m_onboardKeyDec = -1;
    m_onboardKeyCharacter.clear();
    if (selIndex < 0 || selIndex > 2)
        return;
    m_onboardLayer = selIndex;
    forgetOnboardKey();
    updateOnboardKeyboard();
}

// An editor still holding the forgotten key would save it into the layer or
// configuration it was opened for: the Default page, with no key, takes its
// place.
void DDevicePage::forgetOnboardKey()
{
    m_onboardKeyDec = -1;
    m_onboardKeyCharacter.clear();
    if (m_selModeIndex != 1)
        return;
    showDefaultKeyEditor();
    m_selectPage = 10;
}

// The layout loses its selection, and the editor its key: after a layer is
// rewritten (cleared, filled, restored) the editor would otherwise still show
// the key's old function.
void DDevicePage::updateOnboardKeyboard()
{
    forgetOnboardKey();
    if (!m_onboardPage)
        return;
    m_onboardPage->clearSelectKey();
    m_onboardPage->resetAllKeyText(1);
    const QByteArray path = onboardLayerPath(m_onboardLayer);
    if (path.isEmpty() || !m_xmlInterface) {
        m_onboardPage->showUnreadableLayer(QString());
        return;
    }
    // A damaged layer reads as empty: without the notice every key would
    // look unassigned, and a download would wipe the keyboard's keys.
    const bool unreadable = !m_xmlInterface->isReadable(path.constData()) && isFile(path);
    m_onboardPage->showUnreadableLayer(unreadable ? QFile::decodeName(path) : QString());
    if (unreadable)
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
