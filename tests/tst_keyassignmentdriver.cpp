// Tests of the device page's key assignment against emulated devices: the
// function selector, key clicks and the special key, the captions a save
// changes (picture marks, mouse labels, on-board keys and the FN1 key),
// picked and typed keys, Cancel, and the macro copies a profile keeps.
#include "devicepage/ddevicepage.h"
#include "devicepage/dsetingspecialkeymodedia.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keys/dcustomeventlistitem.h"
#include "keys/dcustomeventlistpage.h"
#include "keys/dcustomeventwidget.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/keyboardbutcustom.h"
#include "keys/keyboardpage.h"
#include "keys/softkeyboardbutcustom.h"
#include "mainwindow/dmainwidget.h"
#include "mouse/dmouseviews.h"
#include "onboard/donboardpage.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "ui_dsetingspecialkeymodedia.h"
#include "widgets/cbnotice.h"
#include "widgets/custombutton.h"
#include "widgets/flowlayout.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace {
// Names the files a page is handed, so call logs read the same every run.
QMap<QByteArray, QString> g_pathNames;

// Paths registered in g_pathNames come back as short names such as "profile" or "L1"; any other
// path is shown as its own text.
QString pathName(const QByteArray &path)
{
    return g_pathNames.value(path, QString::fromLocal8Bit(path));
}

// A key-function page that logs what the device page calls on it, in order.
template <typename Page> class Recording : public Page
{
public:
    // The log belongs to the RecordingPages that built this page and outlives it.
    Recording(QStringList *log, QWidget *parent)
        : Page(parent)
        , m_log(log)
    {
    }
    void setInterface(MainHidInterFace *channel, xmlInterface *store) override
    {
        *m_log << "setInterface";
        Page::setInterface(channel, store);
    }
    void setKeyInfo(int keyDec, const QString &keyCharacter) override
    {
        *m_log << QString("setKeyInfo %1 %2").arg(keyDec).arg(keyCharacter);
        Page::setKeyInfo(keyDec, keyCharacter);
    }
    void setXmlPath(const QByteArray &macroPath, const QByteArray &profilePath) override
    {
        *m_log << "setXmlPath " + pathName(profilePath);
        Page::setXmlPath(macroPath, profilePath);
    }
    // Logs and returns without calling the base, so no recorded page loads stored data. For
    // key-capture pages it logs the sizes of the name and key-code tables handed over before
    // loading, e.g. "load names 3 vk 1" for init()'s three names and one key code.
    void loadCustomKeyInfo() override
    {
        if constexpr (std::is_base_of_v<DKeyCapturePage, Page>)
            *m_log << QString("load names %1 vk %2").arg(this->m_keyNameMap.size()).arg(this->m_qtDecToDecMap.size());
        else
            *m_log << "load";
    }
    void setOnboardMode(int mode) override
    {
        *m_log << QString("onboard %1").arg(mode);
        Page::setOnboardMode(mode);
    }

protected:
    QStringList *m_log;
};

template <typename Page> class RecordingEvents : public Recording<Page>
{
public:
    using Recording<Page>::Recording;
    // Both overrides log only and do not forward, so event pages keep their earlier type and
    // selection.
    void setEventType(int type) override { *this->m_log << QString("eventType %1").arg(type); }
    void resetSelect() override { *this->m_log << "resetSelect"; }
};

// Puts recording pages in the page's members for as long as it lives.
class RecordingPages
{
public:
    // Replaces each function page with a recorder of the same page class; the three event pages
    // also log setEventType and resetSelect. The page must outlive this object, since the restore
    // steps write through references to its members.
    explicit RecordingPages(DDevicePage *page)
    {
        swap<Recording>(page->m_resetDefaultPage);
        swap<Recording>(page->m_macroCmdPage);
        swap<Recording>(page->m_changeKeyPage);
        swap<Recording>(page->m_mouseKeyPage);
        swap<Recording>(page->m_keyWithTextPage);
        swap<Recording>(page->m_keyDisablePage);
        swap<Recording>(page->m_multimediaPage);
        swap<Recording>(page->m_keyCombinationPage);
        swap<Recording>(page->m_keyWithAppPage);
        swap<Recording>(page->m_hotKeyPage);
        swap<Recording>(page->m_changProfilePage);
        swap<RecordingEvents>(page->m_keyboardLightCustomEventPage);
        swap<RecordingEvents>(page->m_sideLightCustomEventPage);
        swap<RecordingEvents>(page->m_keyConfigFunctionPage);
    }
    // Restores the original pages and deletes the recorders before log is destroyed, so no
    // recorder can write into a dead list. Running from the destructor also covers a test that
    // returns early on a failed check.
    ~RecordingPages()
    {
        for (const auto &restore : qAsConst(m_restore))
            restore();
    }
    QStringList log;

private:
    // Page is deduced from the member, so the recorder overrides exactly that page class. The
    // recorder shares the original's parent widget, and the original stays alive, unused, until
    // the restore puts it back.
    template <template <typename> class Recorder, typename Page> void swap(Page *&member)
    {
        Page *original = member;
        auto *recorder = new Recorder<Page>(&log, original->parentWidget());
        member = recorder;
        m_restore << [&member, original, recorder] {
            member = original;
            delete recorder;
        };
    }
    QList<std::function<void()>> m_restore;
};

// Object names of the fourteen function selector buttons; selectedButtons reports them in this
// order.
const char *const kSelectorButtons[] = { "toolButton_Default", "toolButton_Macro", "toolButton_RemapKey",
    "toolButton_Mouse", "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia", "toolButton_CombinationKey",
    "toolButton_OpenApp", "toolButton_Shortcuts", "toolButton_SwitchProfile", "toolButton_KeyConfigFunction",
    "toolButton_KBLightAbout", "toolButton_SideLightAbout" };

QStringList selectedButtons(DDevicePage *page)
{
    QStringList names;
    for (const char *name : kSelectorButtons)
        if (page->findChild<CustomButton *>(name)->isSelected())
            names << name;
    return names;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare equal.
QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Key codes of the list's rows in layout order, as decimal text; empty when the list has not built
// its widget.
QList<QByteArray> keyCodes(DCustomEventListPage *list)
{
    QList<QByteArray> codes;
    if (!list->m_customEventWidget)
        return codes;
    FlowLayout *flow = list->m_customEventWidget->m_flowLayout;
    for (int i = 0; i < flow->count(); ++i)
        codes << QByteArray::number(static_cast<DCustomEventListItem *>(flow->itemAt(i)->widget())->m_keyDec);
    return codes;
}
} // namespace

class tst_KeyAssignmentDriver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void selector_data();
    void selector();
    void keyClickOpensStoredFunction_data();
    void keyClickOpensStoredFunction();
    void keyClickCaption_data();
    void keyClickCaption();
    void keyClickWithoutProfileFile();
    void listClickOnLightTabLeavesKeyTab();
    void specialKeySetsMode();
    void keyboardMarksAndList();
    void mouseLabels();
    void onboardCaptions_data();
    void onboardCaptions();
    void onboardFn1Key_data();
    void onboardFn1Key();
    void pickedKeyRouting_data();
    void pickedKeyRouting();
    void cancelShowsDefault();
    void deviceSwitchDropsOpenEditor();
    void macroCopiesRebound();
    void onboardLayerSwitchRecaptions();
    void onboardClickHandsShownEditor_data();
    void onboardClickHandsShownEditor();
    void onboardEmptyKey_data();
    void onboardEmptyKey();

private:
    // Switches the page to the device unless it already shows it, and names the device's profile
    // file "profile" in call logs.
    void show(const std::shared_ptr<EmulatedDevice> &device);
    void writeItem(const QByteArray &path, const char *config, int key, const char *type, const char *mode,
        const char *value, const char *keyChar = "K");
    bool hasItem(const QByteArray &path, const char *config, int key);
    void makeLayerFiles();

    // m_dir holds the three on-board layer files; m_layers are their paths, and init() points the
    // page at them as layers 0, 1 and 2.
    ScopedDataHome m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<EmulatorScope> m_emulator;
    std::shared_ptr<EmulatedDevice> m_keyboard;
    std::shared_ptr<EmulatedDevice> m_special;
    std::shared_ptr<EmulatedDevice> m_mouse;
    std::unique_ptr<DMainWidget> m_window;
    DDevicePage *m_page = nullptr;
    xmlInterface *m_store = nullptr;
    QByteArray m_layers[3];
};

// Zero listing delay and a short link wait keep the startup and device switches quick. The three
// emulated models give a keyboard, a keyboard with the special key and a mouse.
void tst_KeyAssignmentDriver::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
    m_emulator = std::make_unique<EmulatorScope>();
    m_keyboard = m_emulator->layer.addModel("BX427");
    m_special = m_emulator->layer.addModel("BX432");
    m_mouse = m_emulator->layer.addModel("BX410");
    m_window = std::make_unique<DMainWidget>();
    // The page and its store exist only once the main window has handed on the device list, so the
    // test waits for that signal for up to five seconds.
    QSignalSpy listings(m_window.get(), &DMainWidget::sigDeviceListHandedOn);
    QVERIFY(listings.wait(5000));
    m_page = m_window->devicePage();
    m_store = m_page->m_xmlInterface;
    QVERIFY(m_store);
    for (int layer = 0; layer < 3; ++layer) {
        // Layer files are named L0 to L2 in call logs so expected logs do not hold temporary
        // paths.
        m_layers[layer] = QFile::encodeName(m_dir.filePath(QString("layer%1.xml").arg(layer)));
        g_pathNames.insert(m_layers[layer], QString("L%1").arg(layer));
    }
}

void tst_KeyAssignmentDriver::cleanupTestCase()
{
    // The window goes first, while the emulated devices it opened still exist.
    m_window.reset();
    m_emulator.reset();
}

// Every test starts on BX427's key tab in normal mode with an empty profile,
// no key selected and the soft keyboard's names replaced by a small table.
void tst_KeyAssignmentDriver::init()
{
    show(m_keyboard);
    DDevicePage *page = m_page;
    page->m_selModeIndex = 0;
    // Clicking the Custom button selects the key tab, index 0 of m_stopPageIndexp.
    page->ui->pushButton_Custom->click();
    QCOMPARE(page->m_stopPageIndexp, 0);
    // The profile file is deleted and built again with profile 1 only, so items written by earlier
    // tests are gone.
    QFile::remove(QFile::decodeName(page->m_profileXmlPath));
    QVERIFY(m_store->createXmlFile(page->m_profileXmlPath.constData()));
    QVERIFY(m_store->createProfile(page->m_profileXmlPath.constData(), "1", "Profile1", "", "", 0));
    page->m_currentProfileIndex = 1;
    page->m_curKeyDec = -1;
    page->m_onboardKeyDec = -1;
    page->m_customKeyCodeList.clear();
    // Codes 4, 5 and 224 are named A, B and L_CTRL, and Qt key 65 maps to code 4; expected
    // captions and the "load names 3 vk 1" log rely on these sizes.
    page->m_softKeyMap = { { 4, "A" }, { 5, "B" }, { 224, "L_CTRL" } };
    page->m_qtDecToDecMap = { { 65, 4 } };
    page->m_isChangKeyOrCombinationKeyFocusIn = false;
    // Layer files are deleted, not emptied; tests that need them call makeLayerFiles(), and the
    // others see no layer file.
    for (QByteArray &layer : m_layers)
        QFile::remove(QFile::decodeName(layer));
    page->m_onboardDefaultXmlPath = m_layers[0];
    page->m_onboardFN1XmlPath = m_layers[1];
    page->m_onboardFNXmlPath = m_layers[2];
    page->m_onboardConfigIndex = 1;
    page->m_onboardLayer = 0;
}

void tst_KeyAssignmentDriver::show(const std::shared_ptr<EmulatedDevice> &device)
{
    // A page already on the same device type and model keeps its state, which saves a device
    // switch per test.
    if (m_page->m_mainHidInterFace && m_page->m_currentHidStructInfo.type == device->type()
        && QString::fromLatin1(m_page->m_currentHidStructInfo.hidName) == device->model())
        return;
    m_page->onHomePageDeviceItemClicked(device->vendorPath());
    QVERIFY(m_page->m_mainHidInterFace);
    QCOMPARE(m_page->m_currentHidStructInfo.type, device->type());
    QVERIFY(!m_page->m_profileXmlPath.isEmpty());
    // The profile's folder may not exist yet on a new data home; init() writes the file there
    // next.
    QDir().mkpath(QFileInfo(QFile::decodeName(m_page->m_profileXmlPath)).path());
    g_pathNames.insert(m_page->m_profileXmlPath, "profile");
}

void tst_KeyAssignmentDriver::writeItem(const QByteArray &path, const char *config, int key, const char *type,
    const char *mode, const char *value, const char *keyChar)
{
    // Writes or replaces the item of one key in one configuration, with repeat count "1"; the
    // keyChar defaults to "K".
    QVERIFY(m_store->replaceCustomKeyInfo(
        path.constData(), config, QByteArray::number(key).constData(), keyChar, type, "1", mode, value));
}

bool tst_KeyAssignmentDriver::hasItem(const QByteArray &path, const char *config, int key)
{
    return m_store->hasCustomKeyInfo(path.constData(), config, QByteArray::number(key).constData());
}

// Gives each layer file configurations 1 and 2, so configuration 2 exists as the one a test leaves
// untouched.
void tst_KeyAssignmentDriver::makeLayerFiles()
{
    for (const QByteArray &layer : m_layers) {
        QVERIFY(m_store->createXmlFile(layer.constData()));
        QVERIFY(m_store->createProfile(layer.constData(), "1", "Config1", "", "", 0));
        QVERIFY(m_store->createProfile(layer.constData(), "2", "Config2", "", "", 0));
    }
}

// A layer switch forgets the picked key and shows the new layer's functions
// only: keys without an item there go blank.
void tst_KeyAssignmentDriver::onboardLayerSwitchRecaptions()
{
    // Layer 0 remaps key 4 to B; layer 1 remaps key 5 to A in configuration 1 and key 4 in
    // configuration 2, which is not the current one and must not show.
    DDevicePage *page = m_page;
    makeLayerFiles();
    writeItem(m_layers[0], "1", 4, "0", "1", "5");
    writeItem(m_layers[1], "1", 5, "0", "1", "4");
    writeItem(m_layers[1], "2", 4, "0", "1", "224");
    DOnboardPage onboard;
    onboard.setDeviceModel("BX415");
    page->m_onboardPage = &onboard;
    // The click selects key 4 on the on-board picture, so the switch is seen clearing a real
    // selection.
    QTest::mouseClick(onboard.m_keyButtonMap.value(4), Qt::LeftButton);
    page->m_onboardKeyDec = 4;
    const auto caption = [&onboard](int keyDec) { return onboard.m_keyButtonMap.value(keyDec)->m_customKeyText; };

    // Captions are read into locals and the page is let go of the local on-board widget before any
    // check, so a failed QCOMPARE cannot leave the page pointing at a destroyed widget.
    page->onCurIndexChangedOn_board(1);
    const QStringList onFn1 { caption(4), caption(5) };
    const bool selectionCleared = !onboard.m_selectKeyButton && page->m_onboardKeyDec == -1;
    page->onCurIndexChangedOn_board(0);
    const QStringList onDefault { caption(4), caption(5) };
    // Index 3 is past the three layers and leaves the page on layer 0.
    page->onCurIndexChangedOn_board(3);
    const int layerAfterBadIndex = page->m_onboardLayer;
    page->m_onboardPage = nullptr;

    // On FN1 key 4 is blank and key 5 shows A; back on the default layer key 4 shows B and key 5
    // goes blank.
    QCOMPARE(onFn1, (QStringList { "", "A" }));
    QVERIFY(selectionCleared);
    QCOMPARE(onDefault, (QStringList { "B", "" }));
    QCOMPARE(layerAfterBadIndex, 0);
}

void tst_KeyAssignmentDriver::onboardClickHandsShownEditor_data()
{
    // selectPage picks which editor is shown; handedKey is the key code it should receive.
    QTest::addColumn<int>("selectPage");
    QTest::addColumn<int>("handedKey"); // -1: nothing handed over
    QTest::addColumn<QString>("caption");
    QTest::newRow("remap") << 1 << 51 << ";";
    QTest::newRow("default") << 10 << 51 << "Empty";
    QTest::newRow("text, hidden in on-board mode") << 6 << -1 << "";
}

void tst_KeyAssignmentDriver::onboardClickHandsShownEditor()
{
    QFETCH(int, selectPage);
    QFETCH(int, handedKey);
    DDevicePage *page = m_page;
    makeLayerFiles();
    page->m_selModeIndex = 1;
    page->m_onboardLayer = 1;
    // The three editors start with no key and no file, so anything found afterwards came from the
    // click.
    DKeyFunctionPage *editors[] = { page->m_changeKeyPage, page->m_resetDefaultPage, page->m_keyWithTextPage };
    for (DKeyFunctionPage *editor : editors) {
        editor->setKeyInfo(-1, QString());
        editor->setXmlPath(QByteArray(), QByteArray());
    }
    page->m_selectPage = selectPage;
    DKeyFunctionPage *shown = selectPage == 1 ? page->m_changeKeyPage
        : selectPage == 10                    ? static_cast<DKeyFunctionPage *>(page->m_resetDefaultPage)
                                              : page->m_keyWithTextPage;

    // The key text arrives in quotes; the page keeps ";" without them.
    page->onOnboardKeyboardClicked(51, "\";\"");

    QCOMPARE(page->m_onboardKeyDec, 51);
    QCOMPARE(page->m_onboardKeyCharacter, QString(";"));
    QCOMPARE(shown->keyDec(), handedKey);
    // An editor that takes the click also gets the FN1 layer's file, since the page is on layer 1.
    QCOMPARE(shown->profileXmlPath(), handedKey == -1 ? QByteArray() : m_layers[1]);
    if (handedKey != -1)
        QTEST(page->m_resetDefaultPage == shown ? QString("Empty") : page->m_onboardKeyCharacter, "caption");
}

void tst_KeyAssignmentDriver::onboardEmptyKey_data()
{
    QTest::addColumn<int>("keyDec");
    QTest::addColumn<bool>("choose");
    // One flag per layer file, in order.
    QTest::addColumn<QList<bool>>("kept"); // the key's item in layers 0, 1, 2 afterwards
    QTest::addColumn<QString>("notice");
    QTest::newRow("remap") << 4 << true << QList<bool> { false, true, true } << "Empty the key successful";
    // Key 30 holds FN1 (-20) in every layer, and emptying it removes it from all three layers, not
    // just the shown one.
    QTest::newRow("FN1 key") << 30 << true << QList<bool> { false, false, false } << "Empty the key successful";
    // Key 5 has an item only in layer 1, so emptying it on layer 0 does nothing and the notice
    // keeps its earlier text.
    QTest::newRow("no item") << 5 << true << QList<bool> { false, true, false } << "before";
    QTest::newRow("menu closed") << 4 << false << QList<bool> { true, true, true } << "before";
}

void tst_KeyAssignmentDriver::onboardEmptyKey()
{
    QFETCH(int, keyDec);
    QFETCH(bool, choose);
    DDevicePage *page = m_page;
    makeLayerFiles();
    for (const QByteArray &layer : m_layers) {
        // Every layer gets key 4 remapped to B and key 30 set to FN1 in configuration 1.
        writeItem(layer, "1", 4, "0", "1", "5");
        writeItem(layer, "1", 30, "0", "1", "-20");
    }
    writeItem(m_layers[1], "1", 5, "0", "1", "4");
    // Taken before the click to show that a key with nothing to empty leaves layer 0's file byte
    // for byte as it was.
    const QByteArray untouched = fileBytes(m_layers[0]);
    DOnboardPage onboard;
    onboard.setDeviceModel("BX415");
    page->m_onboardPage = &onboard;
    page->onCurIndexChangedOn_board(0);
    page->m_notice->showNoticeAt("before", QPoint());
    // The menu runner is replaced so no menu is shown: it triggers the first action when the row
    // chooses, otherwise the menu closes with no action. The earlier runner is put back right
    // after the click.
    DDevicePage::KeyMenuRunner previous = DDevicePage::setKeyMenuRunner([choose](QMenu *menu) {
        if (choose)
            menu->actions().first()->trigger();
    });

    page->onKeyboardMouseRightKeyClicked(keyDec, "K");
    DDevicePage::setKeyMenuRunner(previous);
    // Read before the page lets go of the local on-board widget, as in the layer test above.
    const QString caption = onboard.m_keyButtonMap.value(keyDec)->m_customKeyText;
    page->m_onboardPage = nullptr;

    QFETCH(QList<bool>, kept);
    for (int layer = 0; layer < 3; ++layer)
        QCOMPARE(hasItem(m_layers[layer], "1", keyDec), kept[layer]);
    QTEST(page->m_notice->text(), "notice");
    // The key's caption is empty exactly when its layer 0 item is gone.
    QCOMPARE(caption.isEmpty(), !kept[0]);
    if (page->m_notice->text() == "before")
        QCOMPARE(fileBytes(m_layers[0]), untouched);
    // The right-click menu is cleared whether an action ran or not.
    QCOMPARE(page->m_rightKeyMenuWidget, nullptr);
}

void tst_KeyAssignmentDriver::selector_data()
{
    // channel: 0 is no HID channel, 1 a closed one, 2 an open one. id is the selector entry
    // chosen; selectPage 99 and softMode 2 are the values set before the call and mean nothing
    // changed.
    QTest::addColumn<int>("channel"); // 0 none, 1 closed, 2 open
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("mode"); // 0 normal, 1 on-board
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("functionIndex");
    QTest::addColumn<int>("selectPage"); // 99 unchanged
    QTest::addColumn<QString>("stackPage");
    QTest::addColumn<QString>("toolPage");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("softMode"); // 2 unchanged
    QTest::addColumn<QStringList>("calls");

    // A missing or closed channel keeps the function index at its earlier 77; a missing key stores
    // the id but opens nothing.
    const QString open = "Please open hid first!";
    const QString select = "Please select one Key first!";
    const QStringList kept { "toolButton_Shortcuts" };
    const QStringList none;
    // Normal mode hands every editor the interface, key 4 with character A and the profile file;
    // on-board mode hands key 30 with character 1 and, after that, the current layer's file.
    const QStringList normalStart { "setInterface", "setKeyInfo 4 A", "setXmlPath profile" };
    const QStringList onboardStart { "setInterface", "setKeyInfo 30 1" };
    // clang-format off
    QTest::newRow("no channel") << 0 << true << 0 << 0 << false << 2 << open << 77 << 99 << "page_Shortcuts" << "page_Performance" << kept << 2 << none;
    QTest::newRow("closed channel") << 1 << true << 0 << 0 << false << 2 << open << 77 << 99 << "page_Shortcuts" << "page_Performance" << kept << 2 << none;
    QTest::newRow("no key") << 2 << false << 0 << 0 << false << 2 << select << 2 << 99 << "page_Shortcuts" << "page_Performance" << kept << 2 << none;
    // Remap and combination also load the soft keyboard names and set the soft keyboard to select
    // mode 0 or 1; text and switch profile never call setOnboardMode, and the default editor does
    // not load.
    QTest::newRow("remap") << 2 << true << 0 << 0 << false << 2 << "before" << 2 << 1 << "page_RemapKey" << "page_SoftKeyboard" << QStringList { "toolButton_RemapKey" } << 0
                           << normalStart + QStringList { "load names 3 vk 1", "onboard 0" };
    QTest::newRow("combination") << 2 << true << 0 << 0 << false << 7 << "before" << 7 << 2 << "page_CombinationKey" << "page_SoftKeyboard" << QStringList { "toolButton_CombinationKey" } << 1
                                 << normalStart + QStringList { "load names 3 vk 1", "onboard 0" };
    QTest::newRow("macro") << 2 << true << 0 << 0 << false << 1 << "before" << 1 << 0 << "page_Macro" << "page_CustomList" << QStringList { "toolButton_Macro" } << 2
                           << normalStart + QStringList { "load", "onboard 0" };
    QTest::newRow("default") << 2 << true << 0 << 0 << false << 0 << "before" << 0 << 10 << "page_Default" << "page_CustomList" << QStringList { "toolButton_Default" } << 2
                             << normalStart + QStringList { "onboard 0" };
    QTest::newRow("text") << 2 << true << 0 << 0 << false << 4 << "before" << 4 << 6 << "page_Text" << "page_CustomList" << QStringList { "toolButton_Text" } << 2
                          << normalStart + QStringList { "load" };
    QTest::newRow("switch profile") << 2 << true << 0 << 0 << false << 10 << "before" << 10 << 7 << "page_SwitchProfile" << "page_CustomList" << QStringList { "toolButton_SwitchProfile" } << 2
                                    << normalStart + QStringList { "load" };
    // Light event entries open nothing in normal mode, though the index is still stored.
    QTest::newRow("event entry in normal mode") << 2 << true << 0 << 0 << false << 20 << "before" << 20 << 99 << "page_Shortcuts" << "page_CustomList" << none << 2 << none;
    // On the mouse the tool panel shows its DPI page, except for remap, which shows the soft
    // keyboard.
    QTest::newRow("mouse: mouse key") << 2 << true << 0 << 0 << true << 3 << "before" << 3 << 4 << "page_Mouse" << "page_MouseDpiConfig" << QStringList { "toolButton_Mouse" } << 2
                                      << normalStart + QStringList { "load", "onboard 0" };
    QTest::newRow("mouse: remap") << 2 << true << 0 << 0 << true << 2 << "before" << 2 << 1 << "page_RemapKey" << "page_SoftKeyboard" << QStringList { "toolButton_RemapKey" } << 0
                                  << normalStart + QStringList { "load names 3 vk 1", "onboard 0" };
    QTest::newRow("mouse: text") << 2 << true << 0 << 0 << true << 4 << "before" << 4 << 6 << "page_Text" << "page_MouseDpiConfig" << QStringList { "toolButton_Text" } << 2
                                 << normalStart + QStringList { "load" };
    // The on-board default editor gets "Empty" as its key character and the default layer's file.
    QTest::newRow("on-board default") << 2 << true << 1 << 0 << false << 0 << "before" << 0 << 10 << "page_Default" << "page_Performance" << QStringList { "toolButton_Default" } << 2
                                      << QStringList { "setInterface", "setKeyInfo 30 Empty", "setXmlPath L0", "onboard 1" };
    QTest::newRow("on-board FN1 remap") << 2 << true << 1 << 1 << false << 2 << "before" << 2 << 1 << "page_RemapKey" << "page_Performance" << QStringList { "toolButton_RemapKey" } << 0
                                        << onboardStart + QStringList { "setXmlPath L1", "load names 3 vk 1", "onboard 1" };
    QTest::newRow("on-board FN multimedia") << 2 << true << 1 << 2 << false << 6 << "before" << 6 << 3 << "page_Multimedia" << "page_Performance" << QStringList { "toolButton_Multimedia" } << 2
                                            << onboardStart + QStringList { "setXmlPath L2", "load", "onboard 1" };
    // The text editor cannot be opened in on-board mode.
    QTest::newRow("on-board text") << 2 << true << 1 << 0 << false << 4 << "before" << 4 << 6 << "page_Shortcuts" << "page_Performance" << none << 2 << none;
    // Light event pages are first told their event type and have their selection reset after the
    // file is set.
    QTest::newRow("on-board light event") << 2 << true << 1 << 1 << false << 20 << "before" << 20 << 20 << "page_KeyboardLightAbout" << "page_Performance" << QStringList { "toolButton_KBLightAbout" } << 2
                                          << QStringList { "eventType 20", "setInterface", "setKeyInfo 30 1", "setXmlPath L1", "resetSelect", "onboard 1" };
    QTest::newRow("on-board side light event") << 2 << true << 1 << 0 << false << 30 << "before" << 30 << 30 << "page_SideLightAbout" << "page_Performance" << QStringList { "toolButton_SideLightAbout" } << 2
                                               << QStringList { "eventType 30", "setInterface", "setKeyInfo 30 1", "setXmlPath L0", "resetSelect", "onboard 1" };
    // Layer 3 has no file, so nothing opens.
    QTest::newRow("on-board layer without file") << 2 << true << 1 << 3 << false << 2 << "before" << 2 << 99 << "page_Shortcuts" << "page_Performance" << kept << 2 << none;
    QTest::newRow("on-board without key") << 2 << false << 1 << 0 << false << 2 << select << 2 << 99 << "page_Shortcuts" << "page_Performance" << kept << 2 << none;
    // clang-format on
}

void tst_KeyAssignmentDriver::selector()
{
    QFETCH(int, channel);
    QFETCH(bool, key);
    QFETCH(int, mode);
    QFETCH(int, layer);
    QFETCH(bool, mouse);
    QFETCH(int, id);
    DDevicePage *page = m_page;
    if (mouse)
        show(m_mouse);
    page->m_softKeyMap = { { 4, "A" }, { 5, "B" }, { 224, "L_CTRL" } };
    // Recorders replace the editors only after show() may have switched device, and init()'s names
    // are set again for the mouse.
    RecordingPages pages(page);
    page->m_selModeIndex = mode;
    page->m_onboardLayer = layer;
    (mode == 0 ? page->m_curKeyDec : page->m_onboardKeyDec) = key ? (mode == 0 ? 4 : 30) : -1;
    // The key set just above is 4 in normal mode or 30 in on-board mode, or -1 with no key; with
    // these characters that gives calls such as "setKeyInfo 4 A".
    page->m_curKeyCharacter = "A";
    page->m_onboardKeyCharacter = "1";
    // Sentinels that a call which changes nothing leaves as they are.
    page->m_curKeyFunctionIndex = 77;
    page->m_selectPage = 99;
    page->ui->stackedWidget_Customize->setCurrentWidget(page->ui->page_Shortcuts);
    page->ui->stackedWidget_Tool->setCurrentWidget(page->ui->page_Performance);
    page->resetKeyButtons();
    page->ui->toolButton_Shortcuts->setSelected(true);
    page->m_softKeyboardPage->setSelectMode(2);
    page->m_notice->showNoticeAt("before", QPoint());
    MainHidInterFace *opened = page->m_mainHidInterFace;
    // A missing channel is simulated by clearing the pointer, a closed one by the open flag; both
    // are restored before any check so a failure cannot leave the channel broken for later tests.
    if (channel == 0)
        page->m_mainHidInterFace = nullptr;
    else if (channel == 1)
        opened->m_isOpen = false;

    page->onCurIndexChanged_Key(id);
    page->m_mainHidInterFace = opened;
    opened->m_isOpen = true;

    QTEST(page->m_notice->text(), "notice");
    QTEST(page->m_curKeyFunctionIndex, "functionIndex");
    QTEST(page->m_selectPage, "selectPage");
    QTEST(page->ui->stackedWidget_Customize->currentWidget()->objectName(), "stackPage");
    QTEST(page->ui->stackedWidget_Tool->currentWidget()->objectName(), "toolPage");
    QTEST(selectedButtons(page), "selected");
    QTEST(page->m_softKeyboardPage->m_selectMode, "softMode");
    QTEST(pages.log, "calls");
}

void tst_KeyAssignmentDriver::keyClickOpensStoredFunction_data()
{
    QTest::addColumn<QByteArray>("operateType"); // empty: no item
    QTest::addColumn<int>("selectorId"); // 77 would be: no editor opened

    QTest::newRow("no item") << QByteArray() << 0;
    // Selector entry that each stored type 0 through 9 opens, indexed by type: a remap opens entry
    // 2, a macro 1, a combination 7, and so on.
    const int ids[] = { 2, 1, 7, 6, 3, 5, 4, 10, 8, 9 };
    for (int type = 0; type <= 9; ++type)
        QTest::addRow("type %d", type) << QByteArray::number(type) << ids[type];
    // A function the program does not know opens the default editor: keeping
    // the editor shown would leave another key's editor open for this one.
    QTest::newRow("type 11") << QByteArray("11") << 0;
}

void tst_KeyAssignmentDriver::keyClickOpensStoredFunction()
{
    QFETCH(QByteArray, operateType);
    DDevicePage *page = m_page;
    if (!operateType.isEmpty())
        // A combination's Value is two numbers; a lone number would be read
        // as no function at all.
        writeItem(page->m_profileXmlPath, "1", 4, operateType.constData(), "1", operateType == "2" ? "5,4" : "5");
    // Key 5 is clicked first so the click on key 4 changes the selection, and the sentinel set
    // next shows whether that click opened any editor.
    page->onKeyboardClicked(5, "B");
    page->m_curKeyFunctionIndex = 77;

    page->onKeyboardClicked(4, "A");

    QTEST(page->m_curKeyFunctionIndex, "selectorId");
    QCOMPARE(page->m_curKeyDec, 4);
    QCOMPARE(page->m_selectKeyButton, page->m_keyboardPage->m_keyButtonMap.value(4));
    QVERIFY(page->m_selectKeyButton->isSelected());
    QVERIFY(!page->m_keyboardPage->m_keyButtonMap.value(5)->isSelected());
}

void tst_KeyAssignmentDriver::keyClickCaption_data()
{
    QTest::addColumn<int>("languageNum");
    QTest::addColumn<int>("keyDec");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("caption");

    // The caption depends on the layout number as well as the key code: the same key and text give
    // a different caption under layout 91. Quotes around the given text are dropped.
    QTest::newRow("apostrophe") << 31 << 52 << "'"
                                << "' \"";
    QTest::newRow("apostrophe, layout 91") << 91 << 52 << "'"
                                           << "~^";
    QTest::newRow("backslash") << 31 << 51 << "\\|"
                               << "\\|";
    QTest::newRow("backslash, layout 91") << 91 << 51 << "\\|" << QString(QChar(0x00C7));
    QTest::newRow("bracket, layout 91") << 91 << 47 << "[{" << QString(QChar(0x00B4)) + " `";
    QTest::newRow("bracket") << 31 << 47 << "[{"
                             << "[{";
    QTest::newRow("quotes dropped") << 31 << 30 << "\"1!\""
                                    << "1!";
}

void tst_KeyAssignmentDriver::keyClickCaption()
{
    QFETCH(int, languageNum);
    QFETCH(int, keyDec);
    QFETCH(QString, given);
    DDevicePage *page = m_page;
    const int shownLanguage = page->m_keyboardLanguageNum;
    page->m_keyboardLanguageNum = languageNum;
    RecordingPages pages(page);
    page->onKeyboardClicked(keyDec, given);
    // The layout is restored before the checks so a failure cannot leave a different layout for
    // later tests.
    page->m_keyboardLanguageNum = shownLanguage;
    QTEST(page->m_curKeyCharacter, "caption");
    QFETCH(QString, caption);
    // The editors must receive the same caption the page stores.
    QVERIFY(pages.log.contains(QString("setKeyInfo %1 %2").arg(keyDec).arg(caption)));
}

void tst_KeyAssignmentDriver::keyClickWithoutProfileFile()
{
    DDevicePage *page = m_page;
    // The item is written to the real profile, but the page is pointed at a file that does not
    // exist.
    writeItem(page->m_profileXmlPath, "1", 5, "5", "1", "0");
    const QByteArray shownPath = page->m_profileXmlPath;
    page->m_profileXmlPath = QFile::encodeName(m_dir.filePath("missing/profile.xml"));
    page->m_selectPage = 99;
    page->m_curKeyFunctionIndex = 77;
    // The key is still picked, but with no readable file no editor opens, so both sentinels stay
    // as set.
    page->onKeyboardClicked(5, "B");
    page->m_profileXmlPath = shownPath;
    QCOMPARE(page->m_curKeyDec, 5);
    QVERIFY(page->m_keyboardPage->m_keyButtonMap.value(5)->isSelected());
    QCOMPARE(page->m_selectPage, 99);
    QCOMPARE(page->m_curKeyFunctionIndex, 77);
}

// A row of the custom-event list stays clickable on the light tab; its
// click brings back a key tab whose picture takes clicks again.
void tst_KeyAssignmentDriver::listClickOnLightTabLeavesKeyTab()
{
    DDevicePage *page = m_page;
    // Key 4 holds a disable item, which the list row opens as page 5.
    writeItem(page->m_profileXmlPath, "1", 4, "5", "1", "0");
    // The LED button shows the light tab, index 1, where the keys show light colours.
    page->ui->pushButton_Led->click();
    QCOMPARE(page->m_stopPageIndexp, 1);
    keyboardButCustom *four = page->m_keyboardPage->m_keyButtonMap.value(4);
    QVERIFY(four->isLightShown());

    // The row's click goes back to the key tab, hides the light controls, opens the item's editor
    // and selects the key on the picture.
    emit page->m_customEventListPage->sigCustomEventItemMouseClicked(4, "A");

    QCOMPARE(page->m_stopPageIndexp, 0);
    QCOMPARE(page->ui->stackedWidget_CustomAll->currentWidget(), page->ui->page_CustomKey);
    QVERIFY(page->ui->pushButton_Custom->isChecked());
    QVERIFY(page->ui->lightOperateFrame->isHidden());
    QCOMPARE(page->m_selectPage, 5);
    QVERIFY(!four->isLightShown());
    QVERIFY(four->isSelected());
    // A click on the picture must be taken again after the switch back.
    QTest::mouseClick(page->m_keyboardPage->m_keyButtonMap.value(5), Qt::LeftButton);
    QCOMPARE(page->m_curKeyDec, 5);
}

void tst_KeyAssignmentDriver::specialKeySetsMode()
{
    // BX432 is the model with a special key on its picture.
    show(m_special);
    DDevicePage *page = m_page;
    page->ui->pushButton_Custom->click();
    QVERIFY(page->m_keyboardPage->m_specialKey);
    QTest::mouseClick(page->m_keyboardPage->m_specialKey, Qt::LeftButton);
    auto *dialog = page->findChild<DSetingSpecialKeyModeDia *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    dialog->ui->radioButton_Brightness->click();
    dialog->ui->pushButton_Submit->click();
    // Choosing Brightness and submitting sets the emulated device's special key mode to 2.
    QTRY_COMPARE(m_special->specialKeyMode(), 2);
    QByteArray expected(64, '\0');
    expected[0] = 0x01;
    expected[1] = 0x14;
    expected[5] = 0x01;
    expected[13] = 0x02;
    // The 64-byte report with ID 0x14 is compared byte for byte.
    QCOMPARE(m_special->receivedReports(0x14).last(), expected);
    QCOMPARE(page->m_notice->text(), QString("Operate successful"));
    QPointer<DSetingSpecialKeyModeDia> closing(dialog);
    dialog->ui->pushButton_Close->click();
    QTRY_VERIFY(closing.isNull());

    // Without a channel nothing is sent.
    const int sent = m_special->receivedReports(0x14).size();
    MainHidInterFace *channel = page->m_mainHidInterFace;
    page->m_mainHidInterFace = nullptr;
    // Called directly with no channel, the page shows the open-channel notice and sends no report.
    page->onModeSelection_SpecialKey(1);
    page->m_mainHidInterFace = channel;
    QCOMPARE(page->m_notice->text(), QString("Please open hid first!"));

    // On the light tab the key opens nothing.
    page->ui->pushButton_Led->click();
    QTest::mouseClick(page->m_keyboardPage->m_specialKey, Qt::LeftButton);
    QVERIFY(!page->findChild<DSetingSpecialKeyModeDia *>());
    // A marker report sent after the click; once it has arrived, any 0x14 report the click had
    // sent would have arrived as well, so the unchanged count proves nothing was sent.
    unsigned char marker[64] = { 0x01, 0x30, 0x5A };
    QCOMPARE(page->m_mainHidInterFace->sendCmd(marker, 64), 0);
    QTRY_COMPARE(m_special->receivedReports(0x30).size(), 1);
    QCOMPARE(m_special->receivedReports(0x14).size(), sent);
    QCOMPARE(m_special->specialKeyMode(), 2);
}

// A save marks the key and refills the list only while the list is shown;
// a reset unmarks one entry.
void tst_KeyAssignmentDriver::keyboardMarksAndList()
{
    DDevicePage *page = m_page;
    // Key 41 starts with no item; the test starts on the list page.
    keyboardButCustom *disabled = page->m_keyboardPage->m_keyButtonMap.value(41);
    QCOMPARE(page->ui->stackedWidget_Tool->currentWidget(), page->ui->page_CustomList);
    writeItem(page->m_profileXmlPath, "1", 41, "5", "1", "0");
    // A save marks the key on the picture, adds it to the code list and refills the shown list.
    emit page->m_keyDisablePage->sigShoudUpdateKeyboard(41);
    QCOMPARE(page->m_customKeyCodeList, QStringList { "41" });
    QVERIFY(disabled->isCustomKey());
    QCOMPARE(keyCodes(page->m_customEventListPage), QList<QByteArray> { "41" });

    // With the soft keyboard shown, a save still marks the key but the list keeps its old rows.
    page->ui->pushButton_SoftKeyboard->click();
    writeItem(page->m_profileXmlPath, "1", 4, "0", "1", "5");
    emit page->m_changeKeyPage->sigShoudUpdateKeyboard(4);
    QCOMPARE(page->m_customKeyCodeList, (QStringList { "41", "4" }));
    QCOMPARE(keyCodes(page->m_customEventListPage), QList<QByteArray> { "41" });
    emit page->m_keyDisablePage->sigShoudUpdateKeyboard(999); // not on the picture
    QCOMPARE(page->m_customKeyCodeList.size(), 2);

    // Showing the list again refills it with both keys, in the order they were marked.
    page->ui->pushButton_CustomList->click();
    QCOMPARE(keyCodes(page->m_customEventListPage), (QList<QByteArray> { "41", "4" }));
    QVERIFY(m_store->deleteCustomKeyInfo(page->m_profileXmlPath.constData(), "1", "41"));
    // A reset removes only the reset key from the list and unmarks it.
    emit page->m_resetDefaultPage->sigShoudUpdateKeyboard(41);
    QCOMPARE(page->m_customKeyCodeList, QStringList { "4" });
    QVERIFY(!disabled->isCustomKey());
    QCOMPARE(keyCodes(page->m_customEventListPage), QList<QByteArray> { "4" });
}

void tst_KeyAssignmentDriver::mouseLabels()
{
    show(m_mouse);
    DDevicePage *page = m_page;
    QVERIFY(page->m_mousePage);
    // The right button, code 2, is given multimedia value 1.
    writeItem(page->m_profileXmlPath, "1", 2, "3", "1", "1");
    emit page->m_mousePage->sigMouseButtonClicked(4); // the right button, code 2
    QCOMPARE(page->m_curKeyDec, 2);
    QCOMPARE(page->m_curKeyCharacter, QString("Right Click"));
    QCOMPARE(page->m_selectPage, 3); // its multimedia function
    // A save puts the function name on the button's label and tooltip.
    emit page->m_multimediaPage->sigShoudUpdateKeyboard(2);
    QPushButton *right = page->m_mousePage->label(4);
    QCOMPARE(right->text(), QString("Volume Down"));
    QCOMPARE(right->toolTip(), QString("Volume Down"));

    // With the item deleted, the next update shows the button's own name again.
    QVERIFY(m_store->deleteCustomKeyInfo(page->m_profileXmlPath.constData(), "1", "2"));
    emit page->m_multimediaPage->sigShoudUpdateKeyboard(2);
    QCOMPARE(right->text(), QString("Right Click"));

    writeItem(page->m_profileXmlPath, "1", 2, "3", "1", "1");
    emit page->m_multimediaPage->sigShoudUpdateKeyboard(2);
    QCOMPARE(right->text(), QString("Volume Down"));
    // A reset also restores the name and leaves no marked key.
    emit page->m_resetDefaultPage->sigShoudUpdateKeyboard(2);
    QCOMPARE(right->text(), QString("Right Click"));
    QVERIFY(page->m_customKeyCodeList.isEmpty());

    emit page->m_mousePage->sigMouseButtonClicked(7); // Backward_R, code 8, no function
    QCOMPARE(page->m_curKeyDec, 8);
    QCOMPARE(page->m_selectPage, 10);
    emit page->m_mousePage->sigMouseButtonClicked(8); // no such button
    QCOMPARE(page->m_curKeyDec, 8);
}

void tst_KeyAssignmentDriver::onboardCaptions_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<QByteArray>("operateType"); // empty: no item
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("shownType");

    // Key 30 on the FN1 layer of the chosen configuration gets the item; shownType is the type the
    // key then shows, -1 with no item.
    QTest::newRow("remap Win") << 1 << QByteArray("0") << QByteArray("1") << QByteArray("227") << "Win" << 0;
    // Under configuration 2 the code 227 is captioned "Com", not the "Win" of the name table;
    // other codes such as 5 keep their table name.
    QTest::newRow("remap Win, configuration 2")
        << 2 << QByteArray("0") << QByteArray("1") << QByteArray("227") << "Com" << 0;
    QTest::newRow("remap B, configuration 2") << 2 << QByteArray("0") << QByteArray("1") << QByteArray("5") << "B" << 0;
    QTest::newRow("macro played once") << 1 << QByteArray("1") << QByteArray("1") << QByteArray("3") << "Play once"
                                       << 1;
    QTest::newRow("multimedia") << 1 << QByteArray("3") << QByteArray("1") << QByteArray("1") << "Volume Down" << 3;
    QTest::newRow("light recording") << 1 << QByteArray("27") << QByteArray("1") << QByteArray("0") << "Light recording"
                                     << 27;
    // A disable item sets the key's type but has no caption.
    QTest::newRow("disable has none") << 1 << QByteArray("5") << QByteArray("1") << QByteArray("0") << "" << 5;
    QTest::newRow("no item") << 1 << QByteArray() << QByteArray() << QByteArray() << "" << -1;
}

void tst_KeyAssignmentDriver::onboardCaptions()
{
    QFETCH(int, config);
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    DDevicePage *page = m_page;
    makeLayerFiles();
    DOnboardPage onboard;
    onboard.setDeviceModel("BX415");
    SoftKeyboardButCustom *key = onboard.m_keyButtonMap.value(30);
    QVERIFY(key);
    // The old caption and type show that the update overwrites them, with empty text too.
    key->setCustomKeyInfo(9, 9, "old");
    page->m_onboardPage = &onboard;
    page->m_softKeyMap.insert(227, "Win");
    page->m_selModeIndex = 1;
    page->m_onboardLayer = 1;
    page->m_onboardConfigIndex = config;
    const QByteArray configText = QByteArray::number(config);
    if (!operateType.isEmpty())
        writeItem(
            m_layers[1], configText.constData(), 30, operateType.constData(), mode.constData(), value.constData());

    // The update reads the item back from the FN1 layer file of the current configuration.
    emit page->m_changeKeyPage->sigShoudUpdateKeyboard(30);
    page->m_onboardPage = nullptr;

    QTEST(key->m_customKeyText, "caption");
    QTEST(key->m_operateType, "shownType");
}

// The FN1 key of the first other layer goes (there and in the second other
// layer) as soon as the current layer gives the key anything but FN1.
void tst_KeyAssignmentDriver::onboardFn1Key_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("otherHoldsFn1");
    // "fn1" sets key 30 to FN1 (-20), "remap" to a plain key and an empty entry leaves the current
    // layer with no item.
    QTest::addColumn<QByteArray>("newItem"); // "fn1", "remap" or empty: none
    QTest::addColumn<bool>("removed");

    // 3 layers by 2 neighbours by 3 new items gives 18 rows; the other layers lose the key only
    // when the first other layer holds FN1 and the new item is not FN1.
    for (int layer = 0; layer <= 2; ++layer)
        for (const bool fn1 : { true, false })
            for (const QByteArray &item : { QByteArray("fn1"), QByteArray("remap"), QByteArray() })
                QTest::addRow("layer %d, %s, new %s", layer, fn1 ? "FN1 beside" : "remap beside",
                    item.isEmpty() ? "none" : item.constData())
                    << layer << fn1 << item << (fn1 && item != "fn1");
}

void tst_KeyAssignmentDriver::onboardFn1Key()
{
    QFETCH(int, layer);
    QFETCH(bool, otherHoldsFn1);
    QFETCH(QByteArray, newItem);
    QFETCH(bool, removed);
    DDevicePage *page = m_page;
    makeLayerFiles();
    // The two layers other than the current one: for layer 1 these are 0 and 2, for layer 2 they
    // are 0 and 1.
    const int firstOther = layer == 0 ? 1 : 0;
    const int secondOther = layer == 2 ? 1 : 2;
    writeItem(m_layers[firstOther], "1", 30, "0", "1", otherHoldsFn1 ? "-20" : "5");
    // The second other layer holds a plain remap, yet it loses the key together with the first.
    writeItem(m_layers[secondOther], "1", 30, "0", "1", "5");
    writeItem(m_layers[firstOther], "2", 30, "0", "1", "-20"); // another configuration: never touched
    if (!newItem.isEmpty())
        writeItem(m_layers[layer], "1", 30, "0", "1", newItem == "fn1" ? "-20" : "4");
    page->m_selModeIndex = 1;
    page->m_onboardLayer = layer;

    // No new item is handled as a reset; any new item arrives as a remap save.
    if (newItem.isEmpty())
        emit page->m_resetDefaultPage->sigShoudUpdateKeyboard(30);
    else
        emit page->m_changeKeyPage->sigShoudUpdateKeyboard(30);

    QCOMPARE(hasItem(m_layers[firstOther], "1", 30), !removed);
    QCOMPARE(hasItem(m_layers[secondOther], "1", 30), !removed);
    QCOMPARE(hasItem(m_layers[layer], "1", 30), !newItem.isEmpty());
    QVERIFY(hasItem(m_layers[firstOther], "2", 30));
}

void tst_KeyAssignmentDriver::pickedKeyRouting_data()
{
    // flag is the typed key's state, 1 press and 0 release. softTo and typedTo name the editor
    // expected to take code 224, empty for none.
    QTest::addColumn<bool>("focus");
    QTest::addColumn<int>("selectPage");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("flag"); // press 1, release 0
    QTest::addColumn<QString>("softTo"); // where a soft-keyboard click goes: "remap", "combination" or ""
    QTest::addColumn<QString>("typedTo"); // where a typed key goes

    // 2 by 3 by 2 by 3 by 2 gives 72 rows.
    for (const bool focus : { true, false })
        for (const int selectPage : { 1, 2, 5 })
            for (const bool open : { true, false })
                for (const int tab : { 0, 1, 2 })
                    for (const int flag : { 1, 0 }) {
                        const QString editor = selectPage == 1 ? "remap" : selectPage == 2 ? "combination" : "";
                        // A picked key reaches the editor only with the focus flag set and the
                        // channel open, and only the remap (1) and combination (2) editors take
                        // it; page 5 takes none.
                        const QString soft = focus && open ? editor : QString();
                        // A typed key needs the same and, in addition, a tab other than the light
                        // tab (1) and a key press. For example, focus, editor 2, open, tab 1, flag
                        // 1 gives "combination" for a click and nothing for typing.
                        const QString typed = tab != 1 && flag == 1 ? soft : QString();
                        QTest::addRow(
                            "focus %d, editor %d, open %d, tab %d, flag %d", focus, selectPage, open, tab, flag)
                            << focus << selectPage << open << tab << flag << soft << typed;
                    }
}

void tst_KeyAssignmentDriver::pickedKeyRouting()
{
    QFETCH(bool, focus);
    QFETCH(int, selectPage);
    QFETCH(bool, open);
    QFETCH(int, tab);
    QFETCH(int, flag);
    DDevicePage *page = m_page;
    DChangeKeyPage *remap = page->m_changeKeyPage;
    DKeyCombinationPage *combination = page->m_keyCombinationPage;
    remap->m_keyNameMap = page->m_softKeyMap;
    // Reports which editor took code 224 and clears both editors' fields, so each check starts
    // clean. It is also called once before the test to drop anything left by earlier rows.
    const auto where = [&] {
        const QString to = remap->m_targetKeyDec == 224 ? "remap"
            : combination->m_SpeciaKeyDec != 0          ? "combination"
                                                        : "";
        remap->m_targetKeyDec = -1;
        combination->m_SpeciaKeyDec = 0;
        combination->m_captionCount = 0;
        combination->m_isEntering = false;
        return to;
    };
    where();
    page->m_isChangKeyOrCombinationKeyFocusIn = focus;
    page->m_selectPage = selectPage;
    page->m_stopPageIndexp = tab;
    page->m_mainHidInterFace->m_isOpen = open;

    emit page->m_softKeyboardPage->sigSoftKeyboardClicked(224, "L_CTRL");
    const QString soft = where();
    emit page->sigHookKeyboardRecviveStreamToDevice(0, 224, flag);
    const QString typed = where();
    // Channel and tab are restored before the checks so a failure cannot leave them for later
    // tests.
    page->m_mainHidInterFace->m_isOpen = true;
    page->m_stopPageIndexp = 0;

    QTEST(soft, "softTo");
    QTEST(typed, "typedTo");
}

void tst_KeyAssignmentDriver::cancelShowsDefault()
{
    DDevicePage *page = m_page;
    page->onKeyboardClicked(4, "A");
    // Entry 4 opens the text editor, page 6.
    page->onCurIndexChanged_Key(4);
    QCOMPARE(page->m_selectPage, 6);
    // Cancel shows the default page, 10, and marks only its selector button.
    emit page->m_keyWithTextPage->sigClickedCancel();
    QCOMPARE(page->m_selectPage, 10);
    QCOMPARE(page->ui->stackedWidget_Customize->currentWidget(), page->ui->page_Default);
    QCOMPARE(selectedButtons(page), QStringList { "toolButton_Default" });
}

// An editor opened for a key of one device belongs to that device: after a
// switch to the mouse the side panel opens on the Default page with no button
// picked, the switch-profile page lists none of the keyboard's profiles, and
// its OK writes neither device's file.
void tst_KeyAssignmentDriver::deviceSwitchDropsOpenEditor()
{
    DDevicePage *page = m_page;
    const QByteArray keyboardPath = page->m_profileXmlPath;
    // Key 29 gets the switch-profile editor, which lists the keyboard's one profile; the panel is
    // closed again before the switch.
    page->onKeyboardClicked(29, "Z");
    page->onCurIndexChanged_Key(10);
    QCOMPARE(page->ui->stackedWidget_Customize->currentWidget(), page->ui->page_SwitchProfile);
    auto *profiles = page->m_changProfilePage->findChild<QComboBox *>("comboBox_Profile");
    QCOMPARE(profiles->currentText(), QString("Profile1"));
    page->ui->pushButton_CloseKeyCustom->click();
    const QByteArray keyboardBefore = fileBytes(keyboardPath);
    QVERIFY(!keyboardBefore.isEmpty());

    show(m_mouse);
    const QByteArray mousePath = page->m_profileXmlPath;
    QVERIFY(mousePath != keyboardPath);
    const QByteArray mouseBefore = fileBytes(mousePath);
    // After the switch the Custom button opens the panel on the Default page with no key picked.
    page->ui->pushButton_Custom->click();
    QVERIFY(!page->ui->frame_Custom->isHidden());
    QCOMPARE(page->ui->stackedWidget_Customize->currentWidget(), page->ui->page_Default);
    QCOMPARE(selectedButtons(page), QStringList { "toolButton_Default" });
    QCOMPARE(page->m_curKeyDec, -1);

    // Whatever page is reached without a key, its OK changes nothing.
    QSignalSpy saved(page->m_changProfilePage, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    // Loading without a key lists no profiles.
    page->m_changProfilePage->loadCustomKeyInfo();
    QCOMPARE(profiles->count(), 0);
    page->m_changProfilePage->findChild<QPushButton *>("pushButton_OK")->click();
    QSignalSpy disabled(page->m_keyDisablePage, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    page->m_keyDisablePage->findChild<QPushButton *>("pushButton_OK")->click();
    // Neither OK may report a save, and both files must keep their bytes; key 29 must also not
    // have been given an item on the keyboard.
    QCOMPARE(saved.count(), 0);
    QCOMPARE(disabled.count(), 0);
    QCOMPARE(fileBytes(keyboardPath), keyboardBefore);
    QCOMPARE(fileBytes(mousePath), mouseBefore);
    QVERIFY(!hasItem(keyboardPath, "1", 29));
}

// Macro 3 edited: the copy of it is replaced where a key plays it, in the
// current profile or, in on-board mode, in every configuration of the three
// layers, and only there; a name that is not Latin-1 stays whole.
void tst_KeyAssignmentDriver::macroCopiesRebound()
{
    DDevicePage *page = m_page;
    const QByteArray macros = page->m_macroXmlPath;
    const QString name = QString::fromUtf8("\xe5\xae\x8f\xe4\xb8\x89"); // not Latin-1
    // The macro's one event presses key 4; the stale copy bound in each file is the same event
    // with key 9, so boundKey tells a refreshed copy from an old one.
    macroEventInfo down {};
    copyFixedText(down.mark, "00000000000000a1");
    copyFixedText(down.delay, "10");
    copyFixedText(down.type, "key");
    copyFixedText(down.keyCode, "4");
    copyFixedText(down.codeName, "A");
    copyFixedText(down.operateExplain, "down");
    macroEventInfo stale = down;
    copyFixedText(stale.keyCode, "9");
    QVERIFY(m_store->addMacro(macros.constData(), "3", name.toUtf8().constData()));
    QVERIFY(m_store->addMacroEvents(macros.constData(), { down }, "3"));
    makeLayerFiles();
    const QByteArray files[] = { page->m_profileXmlPath, m_layers[0], m_layers[1], m_layers[2] };
    for (const QByteArray &file : files)
        QVERIFY(m_store->addBindMacro(file.constData(), "1", { stale }, "3", "old"));
    // Macro 3 is played by key 4 in the profile and on layer 0, and by key 5 on layer 2; layer 1
    // has no key playing it in configuration 1.
    writeItem(page->m_profileXmlPath, "1", 4, "1", "1", "3");
    writeItem(m_layers[0], "1", 4, "1", "1", "3");
    writeItem(m_layers[2], "1", 5, "1", "1", "3");
    // Returns "?" unless exactly one bound event is found, so a copy added beside the old one also
    // fails.
    const auto boundKey = [&](const QByteArray &file) {
        QList<macroEventInfo> events;
        m_store->getBindMacroEvents(file.constData(), "1", "3", events);
        return events.size() == 1 ? QByteArray(events.first().keyCode) : QByteArray("?");
    };

    emit page->sigMacroListHaveChangedSendToDevice("9", "gone"); // no such macro: copies kept
    emit page->sigMacroListHaveChangedSendToDevice("3", name);
    QCOMPARE(boundKey(page->m_profileXmlPath), QByteArray("4"));
    // The name is written into the file as its whole UTF-8 bytes.
    QVERIFY(fileBytes(page->m_profileXmlPath).contains(name.toUtf8()));
    QCOMPARE(boundKey(m_layers[0]), QByteArray("9")); // on-board layers wait for on-board mode

    // Configuration 2 of the FN1 layer plays it too, configuration 3 of the default layer does not.
    QVERIFY(m_store->createProfile(m_layers[1].constData(), "2", "Profile2", "", "", 0));
    QVERIFY(m_store->addBindMacro(m_layers[1].constData(), "2", { stale }, "3", "old"));
    writeItem(m_layers[1], "2", 6, "1", "1", "3");
    QVERIFY(m_store->createProfile(m_layers[0].constData(), "3", "Profile3", "", "", 0));
    QVERIFY(m_store->addBindMacro(m_layers[0].constData(), "3", { stale }, "3", "old"));
    const auto boundKeyIn = [&](const QByteArray &file, const char *config) {
        QList<macroEventInfo> events;
        m_store->getBindMacroEvents(file.constData(), config, "3", events);
        return events.size() == 1 ? QByteArray(events.first().keyCode) : QByteArray("?");
    };

    // In on-board mode every configuration of every layer file is updated where a key plays the
    // macro, not only the shown one.
    page->m_selModeIndex = 1;
    emit page->sigMacroListHaveChangedSendToDevice("3", name);
    QCOMPARE(boundKey(m_layers[0]), QByteArray("4"));
    QCOMPARE(boundKey(m_layers[1]), QByteArray("9")); // no key of that configuration plays it
    QCOMPARE(boundKey(m_layers[2]), QByteArray("4"));
    QVERIFY(fileBytes(m_layers[2]).contains(name.toUtf8()));
    QCOMPARE(boundKeyIn(m_layers[1], "2"), QByteArray("4")); // not the current configuration, refreshed all the same
    QCOMPARE(boundKeyIn(m_layers[0], "3"), QByteArray("9"));
}

// Needs a full application, since the tests build the main window.
QTEST_MAIN(tst_KeyAssignmentDriver)
#include "tst_keyassignmentdriver.moc"
