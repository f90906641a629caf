// Tests of the operations on on-board configurations and layers against
// emulated keyboards: creating, exporting, importing, deleting and renaming
// configurations through the menus, clearing a layer, placing the FN1 key
// and the factory restore, down to the keyboard.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "hid/mainhidinterface.h"
#include "fulldisktestsupport.h"
#include "hidtestsupport.h"
#include "dialogtestsupport.h"
#include "onboardtestsupport.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/softkeyboardbutcustom.h"
#include "mainwindow/dmainwidget.h"
#include "onboard/donboardpage.h"
#include "onboard/onboardprofilemenutoolwidget.h"
#include "store/safefile.h"
#include "store/transactionjournal.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/userprompt.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {
using Device = std::shared_ptr<EmulatedDevice>;

using namespace onboardTest;

// Returns true only when the file opened, was truncated and took every byte. An empty array leaves
// an empty file, which the "empty file" import row relies on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Keeps only the indices of the store's index-and-name pairs, as Latin-1 strings, in the order the
// store returns them. The tests compare these with fixed lists such as {"1", "2"}, so that order
// matters.
QStringList indicesOf(xmlInterface &store, const QByteArray &path)
{
    indexNameList list;
    store.getProfileList(path.constData(), list);
    QStringList indices;
    for (const auto &entry : qAsConst(list))
        indices << QString::fromLatin1(entry.first);
    return indices;
}

// Sends a lone left-button release at (2, 2) with no press before it; choose picks a menu entry
// with this event alone.
void release(QWidget *widget)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

// Every slot runs against one main window and its device page, made once in initTestCase and
// shared by all tests. init puts the page back into a known state before each one. The private
// helpers reach into the page's members and its store directly.
class tst_OnboardOperations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void createThroughMenu_data();
    void createThroughMenu();
    void createDefaultContent_data();
    void createDefaultContent();
    void exportImportRoundTrip();
    void exportKeepsFileUnlessAgreed();
    void importFillsMissingLayer();
    void importRefused_data();
    void importRefused();
    void importHoldsBoundMacrosToASlot_data();
    void importHoldsBoundMacrosToASlot();
    void exportNameStaysInFolder();
    void deleteKeepsOne();
    void deleteSelectsFirstName();
    void deleteOneOfEqualNames();
    void rename();
    void renameEmptyRefused();
    void renameOnAFullDiskTold();
    void clearLayer_data();
    void clearLayer();
    void clearLayerQuestionBox_data();
    void clearLayerQuestionBox();
    void setFn1_data();
    void setFn1();
    void setFn1WithoutKey();
    void factoryRestore_data();
    void factoryRestore();
    void factoryRestoreInAppMode();
    void factoryRestoreNeedsChannel();
    void fillingDiskLeavesNoHalfOperation_data();
    void fillingDiskLeavesNoHalfOperation();
    void killedOperationIsUndoneAtNextStart_data();
    void killedOperationIsUndoneAtNextStart();

private:
    void layOut(const QStringList &indices);
    void setItems(int n, const QStringList &items);
    void show(const Device &device);
    void enter();
    void leave();
    // Chooses an entry of the configuration menu (0) or the layer menu (1).
    void choose(int menu, const char *entry);
    // Taken from the page's current profile path, so it follows whichever device is shown, and
    // every helper built on it acts on that device's files.
    QString folder() const;
    // Layer n (0, 1 or 2) is entry n + 1 of kFileNames because entry 0 is the list file, so
    // layer(0) is kFileNames[1].
    QByteArray layer(int n) const { return QFile::encodeName(folder() + "/" + kFileNames[n + 1]); }
    QByteArray listFile() const { return QFile::encodeName(folder() + "/" + kFileNames[0]); }
    // List file first, then layers 0, 1 and 2, so mid(1) drops the list file and compares only the
    // layers.
    QList<QByteArray> allFiles() const;
    void removeOnboardFiles();
    void selectConfig(int index);
    // Starts one named operation the way a user would, queueing in prompts any answer it needs;
    // the full-disk and kill tests share it.
    void run(const QString &operation, userPromptScript &prompts, const QString &importFile);
    QStringList folderEntries() const;
    QString notice() const { return m_page->m_notice->text(); }

    // Reset last in cleanupTestCase, after the window and the emulator.
    std::unique_ptr<ScopedDataHome> m_home;
    // Handed to the process as XDG_RUNTIME_DIR in initTestCase, before any device or window
    // exists.
    QTemporaryDir m_runtime;
    // Folder for exports and import sources; init empties its files and makes it the page's
    // desktop path.
    QTemporaryDir m_desk;
    // Keeps the emulated devices alive; both models are added to it before the window is made, so
    // they exist when the window first lists devices.
    std::unique_ptr<EmulatorScope> m_emulator;
    Device m_bx415;
    Device m_bx352;
    std::unique_ptr<DMainWidget> m_window;
    // Owned by m_window, which lives for the whole run; never deleted here.
    DDevicePage *m_page = nullptr;
    // The page's own store, used to build and read the on-board files directly, without going
    // through the page's menus.
    xmlInterface *m_store = nullptr;
};

// Order matters here. The runtime folder and the data home come first, then the emulator with both
// models, and only then the window. The run then waits up to five seconds for the window to hand
// on its first device list.
void tst_OnboardOperations::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    m_home = std::make_unique<ScopedDataHome>();
    // A zero delay starts the device listing at once, so the wait below is spent on the listing
    // itself and not on a start delay.
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
    m_emulator = std::make_unique<EmulatorScope>();
    m_bx415 = m_emulator->layer.addModel("BX415");
    m_bx352 = m_emulator->layer.addModel("BX352");
    m_window = std::make_unique<DMainWidget>();
    QSignalSpy listings(m_window.get(), &DMainWidget::sigDeviceListHandedOn);
    QVERIFY(listings.wait(5000));
    m_page = m_window->devicePage();
    // Every store call in the tests goes through this pointer; the check stops the run here if the
    // page has none.
    m_store = m_page->m_xmlInterface;
    QVERIFY(m_store);
}

// Tears down in reverse order of creation: the window first, then the emulated devices, then the
// data home.
void tst_OnboardOperations::cleanupTestCase()
{
    m_window.reset();
    m_emulator.reset();
    m_home.reset();
}

// Every test starts on BX415 in on-board mode with a fresh first
// configuration, its export folder empty.
void tst_OnboardOperations::init()
{
    // Clears any commit hook a failed test left installed. A check that fails between installing a
    // hook and removing it returns before the removal.
    safeFile::setCommitHookForTests(nullptr);
    // The files are removed before enter(), so the page finds none and starts from a new
    // configuration 1, which later tests expect to be named NewConfig1.
    show(m_bx415);
    removeOnboardFiles();
    enter();
    // Removes only plain and hidden files. A subfolder such as "inner" from
    // exportNameStaysInFolder stays, and mkpath there accepts it.
    for (const QString &name : QDir(m_desk.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        QFile::remove(m_desk.filePath(name));
    // The export's folder prompt starts from this path, as exportImportRoundTrip checks.
    m_page->m_desktopPath = m_desk.path();
    // Sets a marker text. A test that still reads "before" afterwards knows no operation replaced
    // the notice.
    m_page->m_notice->showNoticeAt("before", QPoint());
}

void tst_OnboardOperations::show(const Device &device)
{
    onboardTest::showDevice(m_page, device);
}

// Mode index 1 is on-board mode; index 0 is the application mode that factoryRestoreInAppMode
// checks.
void tst_OnboardOperations::enter()
{
    m_page->ui->pushButton_OnboardMode->click();
    QCOMPARE(m_page->m_selModeIndex, 1);
}

void tst_OnboardOperations::leave()
{
    onboardTest::leaveOnboard(m_page);
}

// Menu 0 is opened by the configuration's more-operations button and any other value by the
// layer's. The entry is then looked up by object name on the popup arrow widget and must be
// visible on it.
void tst_OnboardOperations::choose(int menu, const char *entry)
{
    (menu == 0 ? m_page->ui->pushButton_OnboardMoreOperate : m_page->ui->pushButton_OnboardConfigMoreOperate)->click();
    QVERIFY(m_page->m_arrowWidget);
    auto *label = m_page->m_arrowWidget->findChild<QLabel *>(entry);
    QVERIFY2(label && label->isVisibleTo(m_page->m_arrowWidget), entry);
    release(label);
}

QString tst_OnboardOperations::folder() const
{
    // Derived from the page's current profile path, so it moves with show().
    return QFileInfo(QFile::decodeName(m_page->m_profileXmlPath)).path();
}

QList<QByteArray> tst_OnboardOperations::allFiles() const
{
    QList<QByteArray> bytes;
    // Reads the files in kFileNames order.
    for (const char *name : kFileNames)
        bytes << fileBytes(folder() + "/" + name);
    return bytes;
}

void tst_OnboardOperations::removeOnboardFiles()
{
    // Removes only the list file and the three layer files of the shown device; anything else in
    // the folder stays.
    for (const char *name : kFileNames)
        QFile::remove(folder() + "/" + name);
}

void tst_OnboardOperations::selectConfig(int index)
{
    // Combo rows carry the configuration index as item data, so findData turns an index into a
    // row. An index that is not listed gives row -1, and the comparison below then fails.
    QComboBox *combo = m_page->ui->comboBox_OnboardProfile;
    combo->setCurrentIndex(combo->findData(index));
    QCOMPARE(m_page->m_onboardConfigIndex, index);
}

// The list and the layer files hold these configurations, with their
// default content, and the page shows them.
void tst_OnboardOperations::layOut(const QStringList &indices)
{
    // Leaves on-board mode first. The files are then rewritten while the page is outside that
    // mode, and enter() at the end makes it read them again.
    if (m_page->m_selModeIndex == 1)
        leave();
    removeOnboardFiles();
    // Each file starts empty, and all four must be created before any configuration is added.
    QVERIFY(m_store->createXmlFile(listFile().constData()));
    for (int n = 0; n < 3; ++n)
        QVERIFY(m_store->createXmlFile(layer(n).constData()));
    // For an index such as "4", the list gets configuration 4 named "NewConfig4". Every layer gets
    // a profile 4 named "P" holding one item: key -10, caption "Fn", value -10, which itemsOf
    // reads as "-10=-10".
    for (const QString &index : indices) {
        const QByteArray config = index.toLatin1();
        QVERIFY(m_store->addMacro(listFile().constData(), config.constData(), ("NewConfig" + config).constData()));
        for (int n = 0; n < 3; ++n) {
            QVERIFY(m_store->createProfile(layer(n).constData(), config.constData(), "P", "", "", 0));
            QVERIFY(m_store->addCustomKeyInfo(layer(n).constData(), config.constData(), "-10", "Fn", "0", "1", "1", "-10"));
        }
    }
    // Selects the first given index, not the smallest; the last check confirms the page picked it
    // up.
    QVERIFY(m_store->setProfileIndex(listFile().constData(), indices.first().toInt()));
    enter();
    QCOMPARE(m_page->m_onboardConfigIndex, indices.first().toInt());
}

void tst_OnboardOperations::createThroughMenu_data()
{
    // created is the index a create from the menu must pick, the lowest one not present. With 1, 2
    // and 4 present that is 3; with only 2 present it is 1.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("created");
    QTest::newRow("gap at 3") << QStringList { "1", "2", "4" } << 3;
    QTest::newRow("1 missing") << QStringList { "2" } << 1;
}

void tst_OnboardOperations::createThroughMenu()
{
    QFETCH(QStringList, present);
    QFETCH(int, created);
    layOut(present);
    // The new configuration must appear in the list and in all three layer files, be named
    // NewConfig plus its index, and become selected.
    choose(0, "label_CreateNew");
    const QString name = QString("NewConfig%1").arg(created);
    QVERIFY(indicesOf(*m_store, listFile()).contains(QString::number(created)));
    for (int n = 0; n < 3; ++n)
        QVERIFY(indicesOf(*m_store, layer(n)).contains(QString::number(created)));
    QCOMPARE(m_page->ui->comboBox_OnboardProfile->currentText(), name);
    QCOMPARE(m_page->m_onboardConfigIndex, created);
    QCOMPARE(notice(), QString("Create new config successful"));
}

void tst_OnboardOperations::createDefaultContent_data()
{
    // fn1Model picks BX352. Its fresh configuration holds its own keys 251=-20 and 41=41 in layers
    // 0 and 1 and no items in layer 2. BX415's holds -10=-10 in every layer.
    QTest::addColumn<bool>("fn1Model");
    QTest::addColumn<QStringList>("defaultLayer");
    QTest::addColumn<QStringList>("fnLayer");
    QTest::newRow("BX415") << false << QStringList { "-10=-10" } << QStringList { "-10=-10" };
    QTest::newRow("BX352") << true << QStringList { "251=-20", "41=41" } << QStringList();
}

// With notices off (as while the first configuration is laid out) no toast.
void tst_OnboardOperations::createDefaultContent()
{
    QFETCH(bool, fn1Model);
    QFETCH(QStringList, defaultLayer);
    QFETCH(QStringList, fnLayer);
    // BX352 needs its own fresh files; BX415 is already fresh from init with configuration 1.
    // Either way the created configuration is 2.
    if (fn1Model) {
        show(m_bx352);
        removeOnboardFiles();
        enter();
    }
    // Notices are off only around the call and are turned back on at once, so later checks and
    // tests see notices again.
    m_page->m_onboardNoticeEnabled = false;
    m_page->onProfileCreateNew();
    m_page->m_onboardNoticeEnabled = true;
    QCOMPARE(m_page->m_onboardConfigIndex, 2);
    QCOMPARE(itemsOf(*m_store, layer(0), "2"), defaultLayer);
    QCOMPARE(itemsOf(*m_store, layer(1), "2"), defaultLayer);
    QCOMPARE(itemsOf(*m_store, layer(2), "2"), fnLayer);
    // Layer 2 of BX352 holds no items, so this check tells an empty configuration 2 from a missing
    // one.
    QVERIFY(indicesOf(*m_store, layer(2)).contains("2"));
    QCOMPARE(notice(), QString("before"));
}

// An export holds the configuration's three layers as configurations 1, 2
// and 3; an import makes one new configuration of them in all four files,
// listed but not selected.
void tst_OnboardOperations::exportImportRoundTrip()
{
    // Gives each layer of configuration 1 a different item, so a layer that lands in the wrong
    // place in the export or the import shows up.
    QVERIFY(m_store->replaceCustomKeyInfo(layer(0).constData(), "1", "4", "A", "0", "1", "1", "5"));
    QVERIFY(m_store->replaceCustomKeyInfo(layer(1).constData(), "1", "5", "B", "0", "1", "1", "6"));
    QVERIFY(m_store->replaceCustomKeyInfo(layer(2).constData(), "1", "6", "C", "3", "1", "1", "9"));
    const QStringList items[3] = { itemsOf(*m_store, layer(0), "1"), itemsOf(*m_store, layer(1), "1"),
        itemsOf(*m_store, layer(2), "1") };
    // The export must not change any layer file.
    const QList<QByteArray> layersBefore = allFiles().mid(1);
    userPromptScript prompts;
    // Queues the answer for the folder prompt. The checks below confirm that the export asked for
    // an existing directory, starting at the desk folder.
    prompts.answerPath(m_desk.path());
    choose(0, "label_Export");
    QCOMPARE(notice(), QString("Export profile successful"));
    QCOMPARE(prompts.asked().first().kind, userPrompt::Kind::ExistingDirectory);
    QCOMPARE(prompts.asked().first().folder, m_desk.path());
    // The file is named after the configuration, NewConfig1, plus ".xml". Its configurations 1, 2
    // and 3 are layers 0, 1 and 2.
    const QByteArray exported = QFile::encodeName(m_desk.filePath("NewConfig1.xml"));
    QCOMPARE(indicesOf(*m_store, exported), QStringList({ "1", "2", "3" }));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(itemsOf(*m_store, exported, QByteArray::number(n + 1)), items[n]);
    QCOMPARE(allFiles().mid(1), layersBefore);

    // Drops the export's prompt record and answer, then queues the exported file for the import's
    // open-file prompt.
    prompts.clear();
    prompts.answerPath(QFile::decodeName(exported));
    // Row 0 is configuration 1. After the import it must still be selected and still be the list's
    // saved index; the new configuration 2 is only added to the combo.
    m_page->ui->comboBox_OnboardProfile->setCurrentIndex(0);
    choose(0, "label_Import");
    QCOMPARE(notice(), QString("Import profile successful"));
    QCOMPARE(prompts.asked().first().kind, userPrompt::Kind::OpenFile);
    for (const QByteArray &path : { listFile(), layer(0), layer(1), layer(2) })
        QCOMPARE(indicesOf(*m_store, path), QStringList({ "1", "2" }));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(itemsOf(*m_store, layer(n), "2"), items[n]);
    QComboBox *combo = m_page->ui->comboBox_OnboardProfile;
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QString("NewConfig2"));
    QCOMPARE(combo->itemData(1).toInt(), 2);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(m_page->m_onboardConfigIndex, 1);
    QCOMPARE(m_store->getProfileIndex(listFile().constData()), 1);
}

// A second export replaces the file only when the user agrees; it never
// appends to it, so the file always holds one copy of each layer.
void tst_OnboardOperations::exportKeepsFileUnlessAgreed()
{
    // Path shared by all three exports, since the configuration keeps its name NewConfig1.
    const QString exported = m_desk.filePath("NewConfig1.xml");
    userPromptScript prompts;
    prompts.answerPath(m_desk.path());
    choose(0, "label_Export");
    // Changes layer 0 after the first export, so a file that really was replaced differs from
    // first.
    QVERIFY(m_store->replaceCustomKeyInfo(layer(0).constData(), "1", "4", "A", "0", "1", "1", "5"));
    const QByteArray first = fileBytes(exported);

    prompts.answerPath(m_desk.path());
    // Refusing the replace question must leave the first export byte for byte.
    prompts.answerYes(false);
    choose(0, "label_Export");
    QCOMPARE(prompts.askedKinds().last(), userPrompt::Kind::Question);
    QCOMPARE(fileBytes(exported), first);

    prompts.answerPath(m_desk.path());
    prompts.answerYes(true);
    choose(0, "label_Export");
    QCOMPARE(notice(), QString("Export profile successful"));
    const QByteArray path = QFile::encodeName(exported);
    QCOMPARE(indicesOf(*m_store, path), QStringList({ "1", "2", "3" }));
    // Counts raw "<config " openings, whatever the store makes of the file. The last check finds
    // no second or temporary file beside it in the desk folder.
    QCOMPARE(fileBytes(exported).count("<config "), 3);
    QCOMPARE(itemsOf(*m_store, path, "1"), itemsOf(*m_store, layer(0), "1"));
    QCOMPARE(QDir(m_desk.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "NewConfig1.xml" });
}

// Layers map by the export's fixed numbers; a layer the file lacks gets the
// default content.
void tst_OnboardOperations::importFillsMissingLayer()
{
    // Builds an export-like file with only configurations 1 and 3. Each holds one item whose key
    // code is its own index and whose value is 7.
    const QString file = m_desk.filePath("partial.xml");
    const QByteArray path = QFile::encodeName(file);
    QVERIFY(m_store->createXmlFile(path.constData()));
    for (const char *index : { "1", "3" }) {
        QVERIFY(m_store->createProfile(path.constData(), index, "P", "", "", 0));
        QVERIFY(m_store->addCustomKeyInfo(path.constData(), index, index, "K", "0", "1", "1", "7"));
    }
    userPromptScript prompts;
    prompts.answerPath(file);
    choose(0, "label_Import");
    QCOMPARE(notice(), QString("Import profile successful"));
    // Layer 0 gets "1=7" from configuration 1 and layer 2 gets "3=7" from configuration 3. Layer
    // 1, absent from the file, gets "-10=-10", and the import becomes configuration 2.
    QCOMPARE(itemsOf(*m_store, layer(0), "2"), QStringList { "1=7" });
    QCOMPARE(itemsOf(*m_store, layer(1), "2"), QStringList { "-10=-10" });
    QCOMPARE(itemsOf(*m_store, layer(2), "2"), QStringList { "3=7" });
    QCOMPARE(indicesOf(*m_store, listFile()), QStringList({ "1", "2" }));
}

void tst_OnboardOperations::importRefused_data()
{
    // importRefused writes the "\n" row as a zero-byte file, because an empty array already means
    // that no file was chosen.
    QTest::addColumn<QByteArray>("content"); // empty: no file chosen
    QTest::addColumn<QString>("message");
    QTest::newRow("no file chosen") << QByteArray() << "Please select import file first";
    QTest::newRow("empty file") << QByteArray("\n") << "Import profile failed";
    QTest::newRow("not XML") << QByteArray("\x01\x02 <<<config index=\"1\"") << "Import profile failed";
    // Well-formed, but its only configuration has index 7, none of the layer numbers 1, 2 and 3.
    QTest::newRow("no layer configuration")
        << QByteArray("<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"><config index=\"7\" name=\"x\"/>"
                      "</Parameters>")
        << "Import profile failed";
    // The checks of a profile import hold for a configuration too.
    const auto layers = [](const QByteArray &root, const QByteArray &element, const QByteArray &items) {
        // Builds a file with a valid configuration 1 and a second element with index 2 that holds
        // the items. root names the document element and element the second one, so each row can
        // swap one of root, element or items.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + root
            + " profileIndex=\"1\"><config index=\"1\" "
              "name=\"P\"><macro><item keyCode=\"4\" keyChar=\"A\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" "
              "Value=\"5\"/></macro></config><"
            + element + " index=\"2\" name=\"P\"><macro>" + items + "</macro></" + element + "></" + root + ">";
    };
    // One valid key item, which later rows repeat or replace.
    const QByteArray fine
        = "<item keyCode=\"5\" keyChar=\"B\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"6\"/>";
    const QString badItem = "Import profile failed: key item 1 does not hold a value as the program writes it";
    // Swaps the caption B for a single raw byte that does not form UTF-8 text on its own.
    QTest::newRow("not UTF-8") << layers("Parameters", "config", fine).replace("keyChar=\"B\"", "keyChar=\"\xC3\"")
                               << "Import profile failed: the file is not UTF-8 text";
    QTest::newRow("foreign root") << layers("html", "config", fine) << "Import profile failed";
    QTest::newRow("foreign layer element") << layers("Parameters", "macro", fine) << "Import profile failed";
    // 200 copies of the valid item, more than the 133 that the message names.
    QByteArray many;
    for (int i = 0; i < 200; ++i)
        many += fine;
    QTest::newRow("more items than keys")
        << layers("Parameters", "config", many) << "Import profile failed: the profile has more than 133 key items";
    // With operateType 20, the value 258 does not fit in a byte, whose largest value is 255.
    QTest::newRow("light mode beyond a byte") << layers("Parameters", "config",
        "<item keyCode=\"5\" keyChar=\"B\" operateType=\"20\" repeatNum=\"1\" mode=\"1\" Value=\"258\"/>")
                                              << badItem;
    // "+6" here and "03" below read as the numbers 6 and 3, but not in the form the program writes
    // them, so both count as bad items.
    QTest::newRow("remap \"+6\"") << layers("Parameters", "config",
        "<item keyCode=\"5\" keyChar=\"B\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"+6\"/>")
                                  << badItem;
    QTest::newRow("key function \"03\"") << layers("Parameters", "config",
        "<item keyCode=\"5\" keyChar=\"B\" operateType=\"19\" repeatNum=\"1\" mode=\"03\" Value=\"200\"/>")
                                         << badItem;
    // Its macro keys and bound macros meet the macro import's rules, as a
    // profile's do: the keyboard would get them cut to a byte or zeroed.
    const auto macroLayer = [&layers](const QByteArray &mode, const QByteArray &repeat, const QByteArray &event) {
        // The layer's key item is a macro key (operateType 1) with the given mode and repeat
        // count, followed by bound macro 1 holding one event of the given type and key code.
        return layers("Parameters", "config",
            "<item keyCode=\"5\" keyChar=\"B\" operateType=\"1\" repeatNum=\"" + repeat + "\" mode=\"" + mode
                + "\" Value=\"1\"/>")
            .replace("</macro></config></Parameters>",
                "</macro><bindMacro><macro index=\"1\" name=\"M\"><item mark=\"0123456789abcdef\" delay=\"20\" "
                + event + " codeName=\"E\" operateExplain=\"down\"/></macro></bindMacro></config></Parameters>");
    };
    const QString badMacro = "Import profile failed: a macro of the profile is not valid";
    const QByteArray press = "type=\"key\" keyCode=\"4\"";
    // These rows hold an out-of-range mode, 9999999 repeats, key code 260, which does not fit a
    // byte, and an unknown event type.
    QTest::newRow("macro mode 9") << macroLayer("9", "1", press) << badMacro;
    QTest::newRow("macro repeated 9999999 times") << macroLayer("2", "9999999", press) << badMacro;
    QTest::newRow("bound macro key/260") << macroLayer("1", "1", "type=\"key\" keyCode=\"260\"") << badMacro;
    QTest::newRow("bound macro monkey") << macroLayer("1", "1", "type=\"monkey\" keyCode=\"4\"") << badMacro;
    // 162 KB that would be saved as 40 MB of indented text, past what the
    // store reads back.
    const QByteArray wide = QByteArray("<a>").repeated(250) + QByteArray("<b/>").repeated(40000)
        + QByteArray("</a>").repeated(250);
    // The added markup alone is 250 × 3 + 40,000 × 4 + 250 × 4 = 161,750 bytes, the 162 KB above.
    QTest::newRow("250 levels and 40,000 elements, 40 MB once indented")
        << layers("Parameters", "config", fine).replace("</config></Parameters>", wide + "</config></Parameters>")
        << "Import profile failed: it would be larger than the 32 MB the program reads back";
    // TinyXML ends "<?x >" at its first ">" and parses what follows.
    QTest::newRow("\"<?x >\" then 200,000 levels") << layers("Parameters", "config", fine)
            .replace("</config></Parameters>",
                "<?x >" + QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000)
                    + "</config></Parameters>")
                                                    << "Import profile failed";
    // 0xD800 is a surrogate code point, which no character reference may name; here it replaces
    // the caption B.
    QTest::newRow("&#xD800; in a caption")
        << layers("Parameters", "config", fine).replace("keyChar=\"B\"", "keyChar=\"&#xD800;\"")
        << "Import profile failed: the file refers to a character that is not valid Unicode";
}

void tst_OnboardOperations::importHoldsBoundMacrosToASlot_data()
{
    // 62 events fill one slot exactly; 63 is one too many and must be refused, with both counts in
    // the message.
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("message");
    QTest::newRow("62 events") << 62 << "Import profile successful";
    QTest::newRow("63 events") << 63 << "Import profile failed: macro 1 has 63 events, more than an on-board slot holds (62)";
}

// A slot of the keyboard holds 62 events: a layer whose bound macro is
// longer is refused at import, with the reason, rather than sent cut.
void tst_OnboardOperations::importHoldsBoundMacrosToASlot()
{
    QFETCH(int, events);
    QFETCH(QString, message);
    // One key-down event, repeated events times inside bound macro 1.
    const QByteArray press
        = "<item mark=\"m\" delay=\"20\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>";
    // The file holds only configuration 1, layer 0. Its one key item is a macro key (operateType
    // 1), and its bound macro 1 holds the events.
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Parameters profileIndex=\"1\">"
                               "<config index=\"1\" name=\"P\"><macro><item keyCode=\"5\" keyChar=\"B\" "
                               "operateType=\"1\" repeatNum=\"1\" mode=\"1\" Value=\"1\"/></macro><bindMacro>"
                               "<macro index=\"1\" name=\"M\">"
        + press.repeated(events) + "</macro></bindMacro></config></Parameters>";
    const QString file = m_desk.filePath("long.xml");
    QVERIFY(writeFile(file, content));
    const QList<QByteArray> before = allFiles();
    userPromptScript prompts;
    prompts.answerPath(file);
    choose(0, "label_Import");
    QCOMPARE(notice(), message);
    // A refusal must leave all four files unchanged. A success is checked by reading the bound
    // macro back, with every event, from layer 0 of the new configuration 2.
    if (message.startsWith("Import profile failed")) {
        QCOMPARE(allFiles(), before);
        return;
    }
    QList<macroEventInfo> read;
    m_store->getBindMacroEvents(layer(0), "2", "1", read);
    QCOMPARE(read.size(), events);
}

// A file that does not load, holds none of the layer configurations, or
// fails a check of the profile import, changes nothing.
void tst_OnboardOperations::importRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Snapshot taken before the import, so a write by a refused import to even one file shows.
    const QList<QByteArray> before = allFiles();
    userPromptScript prompts;
    const QString file = m_desk.filePath("bad.xml");
    // Empty content writes no file and queues no answer.
    if (!content.isEmpty()) {
        QVERIFY(writeFile(file, content == "\n" ? QByteArray() : content));
        prompts.answerPath(file);
    }
    choose(0, "label_Import");
    QCOMPARE(notice(), message);
    QCOMPARE(allFiles(), before);
    // Still only configuration 1 in the combo, so a refused import adds no entry.
    QCOMPARE(m_page->ui->comboBox_OnboardProfile->count(), 1);
}

// The configuration's name makes the file name, kept inside the chosen
// folder whatever it holds.
void tst_OnboardOperations::exportNameStaysInFolder()
{
    // The name set on the page holds a slash and "..", so used as it stands it would be a path and
    // not a file name.
    QDir(m_desk.path()).mkpath("inner");
    m_page->m_onboardConfigName = "a/../b";
    userPromptScript prompts;
    prompts.answerPath(m_desk.filePath("inner"));
    choose(0, "label_Export");
    QCOMPARE(notice(), QString("Export profile successful"));
    const QStringList written = QDir(m_desk.filePath("inner")).entryList(QDir::Files | QDir::Hidden);
    // Exactly one file in inner, with neither a slash nor ".." in its name, and no file in the
    // desk folder itself. entryList with Files ignores the inner folder.
    QCOMPARE(written.size(), 1);
    QVERIFY(!written.first().contains('/'));
    QVERIFY(!written.first().contains(".."));
    QCOMPARE(QDir(m_desk.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_OnboardOperations::deleteKeepsOne()
{
    // init leaves configuration 1 as the only one, so the delete must be refused and no file may
    // change.
    const QList<QByteArray> before = allFiles();
    choose(0, "label_Delete");
    QCOMPARE(notice(), QString("Need keep at least one config"));
    QCOMPARE(allFiles(), before);
}

// The configuration after a delete is the first name in text order.
void tst_OnboardOperations::deleteSelectsFirstName()
{
    // The names are NewConfig1, NewConfig2 and NewConfig10. Once 1 is gone, "NewConfig10" sorts
    // before "NewConfig2" because '1' precedes '2' at the tenth character, so 10 is selected
    // although 2 is the smaller index.
    layOut({ "1", "2", "10" });
    QCOMPARE(m_page->m_onboardConfigIndex, 1);
    choose(0, "label_Delete");
    QCOMPARE(notice(), QString("Delete config successful"));
    QCOMPARE(m_page->m_onboardConfigIndex, 10);
    QCOMPARE(m_page->ui->comboBox_OnboardProfile->currentText(), QString("NewConfig10"));
    // The new choice is also saved as the list file's profile index, and every file then lists 2
    // and 10, in that order.
    QCOMPARE(m_store->getProfileIndex(listFile().constData()), 10);
    for (const QByteArray &path : { listFile(), layer(0), layer(1), layer(2) })
        QCOMPARE(indicesOf(*m_store, path), QStringList({ "2", "10" }));
}

// Configurations of one name stay apart: deleting one leaves the other.
void tst_OnboardOperations::deleteOneOfEqualNames()
{
    layOut({ "1", "2", "3" });
    // Configurations 2 and 3 get the same name in the list file only; leaving and re-entering
    // on-board mode makes the page read the new names.
    for (const int index : { 2, 3 })
        QVERIFY(m_store->renameElement(listFile().constData(), QByteArray::number(index).constData(), "Same"));
    leave();
    enter();
    // Deletes 3, the later of the two "Same" entries. The layer check at the end proves that 3
    // went and 2 stayed, two entries that a lookup by name could confuse.
    selectConfig(3);
    choose(0, "label_Delete");
    QCOMPARE(notice(), QString("Delete config successful"));
    QComboBox *combo = m_page->ui->comboBox_OnboardProfile;
    QCOMPARE(combo->count(), 2);
    QCOMPARE(m_page->m_onboardConfigIndex, 1); // "NewConfig1" comes before "Same"
    selectConfig(2);
    QCOMPARE(combo->currentText(), QString("Same"));
    QCOMPARE(indicesOf(*m_store, layer(0)), QStringList({ "1", "2" }));
}

// Only the list file carries the name.
void tst_OnboardOperations::rename()
{
    const QList<QByteArray> before = allFiles();
    // Opening rename switches the stack to the name page, with the field filled with the current
    // name.
    choose(0, "label_ModifyNanme");
    QCOMPARE(m_page->ui->stackedWidget_Onboard->currentWidget(), m_page->ui->page_OnboardModifyName);
    QCOMPARE(m_page->ui->lineEdit_OnboardModifyProfileName->text(), QString("NewConfig1"));
    // A name outside Latin-1, read back from the combo and, as UTF-8, from the list file.
    m_page->ui->lineEdit_OnboardModifyProfileName->setText(QString::fromUtf8("無変換 1"));
    m_page->ui->pushButton_OnboardSave->click();
    QCOMPARE(notice(), QString("Modify config name successful"));
    QCOMPARE(m_page->ui->stackedWidget_Onboard->currentWidget(), m_page->ui->page_OnboardOperate);
    QCOMPARE(m_page->ui->comboBox_OnboardProfile->currentText(), QString::fromUtf8("無変換 1"));
    QCOMPARE(m_page->m_onboardConfigIndex, 1);
    indexNameList list;
    m_store->getMacroList(listFile().constData(), list);
    QCOMPARE(QString::fromUtf8(list.first().second), QString::fromUtf8("無変換 1"));
    // The layer files must be byte for byte unchanged; the list file is left out because it is the
    // one that changes.
    QCOMPARE(allFiles().mid(1), before.mid(1));

    // Cancel also returns to the operations page, saving nothing.
    choose(0, "label_ModifyNanme");
    m_page->ui->pushButton_OnboardCancel->click();
    QCOMPARE(m_page->ui->stackedWidget_Onboard->currentWidget(), m_page->ui->page_OnboardOperate);
}

void tst_OnboardOperations::renameEmptyRefused()
{
    const QList<QByteArray> before = allFiles();
    choose(0, "label_ModifyNanme");
    // An empty name is refused: the name page stays open and no file changes. Cancel then closes
    // it so the next test starts from the operations page.
    m_page->ui->lineEdit_OnboardModifyProfileName->clear();
    m_page->ui->pushButton_OnboardSave->click();
    QCOMPARE(notice(), QString("Config name can't be empty"));
    QCOMPARE(m_page->ui->stackedWidget_Onboard->currentWidget(), m_page->ui->page_OnboardModifyName);
    QCOMPARE(allFiles(), before);
    m_page->ui->pushButton_OnboardCancel->click();
}

// A name the list file did not take is told with the reason; the files stay
// as they were and the name field stays open.
void tst_OnboardOperations::renameOnAFullDiskTold()
{
    const QList<QByteArray> before = allFiles();
    choose(0, "label_ModifyNanme");
    m_page->ui->lineEdit_OnboardModifyProfileName->setText("Other");
    // The full-disk hook is installed only around the Save click and removed right after, before
    // any check that could return early.
    safeFile::setCommitHookForTests(&fulldisktest::diskFullAtCommit);
    m_page->ui->pushButton_OnboardSave->click();
    safeFile::setCommitHookForTests(nullptr);
    // The notice adds the system's reason text after the operation's message.
    QCOMPARE(notice(), QString("Operate failed: No space left on device"));
    QCOMPARE(allFiles(), before);
    QCOMPARE(m_page->ui->stackedWidget_Onboard->currentWidget(), m_page->ui->page_OnboardModifyName);
    m_page->ui->pushButton_OnboardCancel->click();
    // After cancel the combo still shows the old name, because the list file was not changed.
    QCOMPARE(m_page->ui->comboBox_OnboardProfile->currentText(), QString("NewConfig1"));
}

// Configuration 1 of layer n holds exactly these items ("code=value"; the
// caption is "K" + code, "Caps" for 57).
void tst_OnboardOperations::setItems(int n, const QStringList &items)
{
    // Deletes configuration 1 of the layer and creates it again as "Profile1", so the layer ends
    // with only the given items.
    const QByteArray path = layer(n);
    m_store->deleteElement(path.constData(), "1");
    QVERIFY(m_store->createProfile(path.constData(), "1", "Profile1", "", "", 0));
    for (const QString &item : items) {
        // section splits at the first '=' only. "-10=-10" gives code "-10" and value "-10";
        // "57=-20" gives code 57, caption "Caps" and value -20; "4=5" gives caption "K4".
        const QByteArray code = item.section('=', 0, 0).toLatin1();
        const QByteArray value = item.section('=', 1).toLatin1();
        const QByteArray caption = code == "57" ? QByteArray("Caps") : "K" + code;
        // Each item is written with operateType "0", and "1" and "1" for the two fields after it.
        QVERIFY(m_store->addCustomKeyInfo(
            path.constData(), "1", code.constData(), caption.constData(), "0", "1", "1", value.constData()));
    }
}

void tst_OnboardOperations::clearLayer_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cleared");
    QTest::addColumn<int>("answer"); // 1 Yes, 0 No, -1 notices off
    QTest::addColumn<QList<QStringList>>("before");
    QTest::addColumn<QList<QStringList>>("after");

    // FN1 key 57, stored with value -20 as setFn1 checks, sits in layers 0 and 2. Layer 1, the FN1
    // layer these rows clear, holds 4=5 instead.
    const QList<QStringList> fn1On57 { { "-10=-10", "57=-20" }, { "-10=-10", "4=5" }, { "-10=-10", "57=-20" } };
    // With No, layer 1 becomes just -10=-10 and key 57 leaves layers 0 and 2 too. With Yes, layers
    // 0 and 2 keep their items and layer 1 gets 57=-20 back after -10=-10.
    QTest::newRow("FN1 layer, No") << "BX415" << 1 << 0 << fn1On57
                                   << QList<QStringList> { { "-10=-10" }, { "-10=-10" }, { "-10=-10" } };
    QTest::newRow("FN1 layer, Yes") << "BX415" << 1 << 1 << fn1On57
                                    << QList<QStringList> { fn1On57[0], { "-10=-10", "57=-20" }, fn1On57[2] };
    // With notices off no question is asked, and the result matches No.
    QTest::newRow("FN1 layer, notices off")
        << "BX415" << 1 << -1 << fn1On57 << QList<QStringList> { { "-10=-10" }, { "-10=-10" }, { "-10=-10" } };
    // BX352's own keys. Clearing its layer 0 drops 4=5 and, with Yes, puts 57=-20 back, so layers
    // 0 and 1 end alike and layer 2 stays empty.
    const QStringList own { "251=-20", "41=41" };
    QTest::newRow("BX352 default layer, Yes")
        << "BX352" << 0 << 1 << QList<QStringList> { own + QStringList { "4=5" }, own + QStringList { "57=-20" }, {} }
        << QList<QStringList> { own + QStringList { "57=-20" }, own + QStringList { "57=-20" }, {} };
}

// Clearing replaces the layer by the model's own keys; the FN1 keys either
// come back onto it or leave the other layers.
void tst_OnboardOperations::clearLayer()
{
    QFETCH(QString, model);
    QFETCH(int, cleared);
    QFETCH(int, answer);
    QFETCH(QList<QStringList>, before);
    QFETCH(QList<QStringList>, after);
    // BX352 rows need that model's own fresh files; BX415 rows use the ones from init.
    if (model == "BX352") {
        show(m_bx352);
        removeOnboardFiles();
        enter();
    }
    for (int n = 0; n < 3; ++n)
        setItems(n, before[n]);
    // Clicks Default before the chosen layer button, whatever layer the previous test left the
    // page on.
    m_page->ui->pushButton_Default->click();
    (cleared == 0 ? m_page->ui->pushButton_Default : m_page->ui->pushButton_FN1)->click();
    QCOMPARE(m_page->m_onboardLayer, cleared);
    userPromptScript prompts;
    // Queues Yes for answer 1 and No otherwise. With answer -1, notices are off and the queued
    // answer goes unused.
    prompts.answerYes(answer == 1);
    m_page->m_onboardNoticeEnabled = answer >= 0;
    // Notices go back on right after the operation, so the remaining checks and later tests see
    // them again.
    choose(1, "label_CleanLayer");
    m_page->m_onboardNoticeEnabled = true;
    for (int n = 0; n < 3; ++n)
        QCOMPARE(itemsOf(*m_store, layer(n), "1"), after[n]);
    if (answer < 0) {
        QVERIFY(prompts.asked().isEmpty());
        QCOMPARE(notice(), QString("before"));
        return;
    }
    // Exactly one question is asked, naming FN for BX352 and FN1 for BX415.
    QCOMPARE(prompts.askedKinds(), QList<userPrompt::Kind> { userPrompt::Kind::Question });
    QCOMPARE(prompts.asked().first().filter,
        model == "BX352" ? QString("Do you want to keep the FN key setting?")
                         : QString("Do you want to keep the FN1 key setting?"));
    QCOMPARE(notice(), QString("Clean layer successful"));
    // With Yes on the FN1 layer, key 57 comes back with its caption "Caps", not only its value.
    if (answer == 1 && cleared == 1) {
        customKeyInfo kept {};
        m_store->getCustomKeyInfo(layer(1).constData(), "1", "57", kept);
        QCOMPARE(QByteArray(kept.keyChar), QByteArray("Caps"));
    }
}

void tst_OnboardOperations::clearLayerQuestionBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cleared");
    // cleared says whether the layer must end cleared: backing out of the box changes nothing,
    // while answering No clears it.
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("the window's close button") << "close" << false;
    QTest::newRow("No") << "No" << true;
}

// Through the question box itself: backing out of it (Escape, the window's
// close button) leaves every on-board file as it was; No still clears the
// layer and drops the FN1 key. A cleared layer leaves no key in the editor.
void tst_OnboardOperations::clearLayerQuestionBox()
{
    QFETCH(QString, how);
    QFETCH(bool, cleared);
    // Key 57 is the FN1 key in all three layers, and layer 0 also has key 4.
    setItems(0, { "-10=-10", "57=-20", "4=5" });
    setItems(1, { "-10=-10", "57=-20" });
    setItems(2, { "-10=-10", "57=-20" });
    // Clicks FN1 and then Default, so the page ends on layer 0.
    m_page->ui->pushButton_FN1->click();
    m_page->ui->pushButton_Default->click();
    QCOMPARE(m_page->m_onboardLayer, 0);
    // Selects key 4 on layer 0 so the editor shows it; the last checks tell whether the clear
    // removed that selection.
    m_page->onOnboardKeyboardClicked(4, "A");
    QCOMPARE(m_page->m_resetDefaultPage->keyDec(), 4);
    // Snapshot taken after the selection, so only the clear itself can change the files.
    const QList<QByteArray> before = allFiles();
    QString asked;
    // Runs when the question box appears: records its text, then presses Escape, closes the
    // window, or clicks the button whose text equals how, here "No".
    whenDialogShows([how, &asked](QWidget *dialog) {
        if (auto *label = dialog->findChild<QLabel *>("qt_msgbox_label"))
            asked = label->text();
        if (how == "escape") {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (how == "close") {
            dialog->close();
        } else {
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == how)
                    button->click();
        }
    });
    choose(1, "label_CleanLayer");
    QCOMPARE(asked, QString("Do you want to keep the FN1 key setting?"));
    // Backing out leaves the files, the notice and the editor's key 4 as they were.
    if (!cleared) {
        QCOMPARE(allFiles(), before);
        QCOMPARE(notice(), QString("before"));
        QCOMPARE(m_page->m_resetDefaultPage->keyDec(), 4);
        return;
    }
    QCOMPARE(itemsOf(*m_store, layer(0), "1"), QStringList { "-10=-10" });
    QCOMPARE(itemsOf(*m_store, layer(1), "1"), QStringList { "-10=-10" });
    QCOMPARE(itemsOf(*m_store, layer(2), "1"), QStringList { "-10=-10" });
    QCOMPARE(notice(), QString("Clean layer successful"));
    // A cleared layer drops the key selection: both the page and the editor show -1, meaning no
    // key.
    QCOMPARE(m_page->m_onboardKeyDec, -1);
    QCOMPARE(m_page->m_resetDefaultPage->keyDec(), -1);
}

void tst_OnboardOperations::setFn1_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    // In the first rows key 30 is a macro key in layer 2 before the set, and the second row's
    // caption lies outside Latin-1. BX352 uses key 58, and its notice names FN instead of FN1.
    QTest::newRow("macro in the FN layer") << "BX415" << 30 << "K30" << "Set FN1 key successful";
    QTest::newRow("caption beyond Latin-1") << "BX415" << 30 << QString::fromUtf8("無変換") << "Set FN1 key successful";
    QTest::newRow("BX352") << "BX352" << 58 << "K58" << "Set FN key successful";
}

// The selected key becomes the FN1 key in all three layers, as the last item.
void tst_OnboardOperations::setFn1()
{
    QFETCH(QString, model);
    QFETCH(int, key);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    const QByteArray code = QByteArray::number(key);
    if (model == "BX352") {
        show(m_bx352);
        removeOnboardFiles();
        enter();
    }
    for (int n = 0; n < 3; ++n)
        setItems(n, { "-10=-10" });
    // In layer 2 the chosen key first holds a macro (operateType 1) with value 2, and key 31 comes
    // after it, so the FN1 item must move to the end rather than stay in place.
    QVERIFY(m_store->addCustomKeyInfo(layer(2).constData(), "1", code.constData(), "K", "1", "1", "1", "2"));
    QVERIFY(m_store->addCustomKeyInfo(layer(2).constData(), "1", "31", "K31", "0", "1", "1", "31"));
    // The selection is set on the page's fields directly instead of through the keyboard.
    m_page->m_onboardKeyDec = key;
    m_page->m_onboardKeyCharacter = caption;
    m_page->ui->pushButton_Fn1Key->click();
    QCOMPARE(notice(), message);
    // In each layer the key appears once, as the last item, with value -20, the page's caption and
    // operateType "0", so layer 2's macro is gone.
    for (int n = 0; n < 3; ++n) {
        const QStringList items = itemsOf(*m_store, layer(n), "1");
        QCOMPARE(items.last(), QString("%1=-20").arg(key));
        QCOMPARE(items.count(QString("%1=-20").arg(key)), 1);
        customKeyInfo item {};
        m_store->getCustomKeyInfo(layer(n).constData(), "1", code.constData(), item);
        QCOMPARE(QString::fromUtf8(item.keyChar), caption);
        QCOMPARE(QByteArray(item.operateType), QByteArray("0"));
    }
    // The on-board keyboard's button for the key must now read "FN1", for BX352 too.
    SoftKeyboardButCustom *button = m_page->m_onboardPage->m_keyButtonMap.value(key);
    QVERIFY(button);
    QCOMPARE(button->m_customKeyText, QString("FN1"));
}

void tst_OnboardOperations::setFn1WithoutKey()
{
    // -1 means no key is selected: the set is refused with a notice, and no file changes.
    m_page->m_onboardKeyDec = -1;
    const QList<QByteArray> before = allFiles();
    m_page->ui->pushButton_Fn1Key->click();
    QCOMPARE(notice(), QString("Please select one Key first!"));
    QCOMPARE(allFiles(), before);
}

void tst_OnboardOperations::factoryRestore_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("fn1Layer");
    // fn1Layer is what layer 1 of the restored configuration must hold. For BX352 the order is
    // 41=41 then 251=-20, the reverse of a created configuration's.
    QTest::newRow("BX415") << "BX415" << QStringList { "-10=-10" };
    QTest::newRow("BX352") << "BX352" << QStringList { "41=41", "251=-20" };
}

// The keyboard is told to forget its layers, and the layer files are brought
// back to what it then holds.
void tst_OnboardOperations::factoryRestore()
{
    QFETCH(QString, model);
    QFETCH(QStringList, fn1Layer);
    // Each row shows its device with fresh files, then creates configuration 2, the one restored;
    // configuration 1 must come through untouched.
    const Device device = model == "BX352" ? m_bx352 : m_bx415;
    show(device);
    removeOnboardFiles();
    enter();
    m_page->onProfileCreateNew();
    QCOMPARE(m_page->m_onboardConfigIndex, 2);
    // Changes each layer of configuration 2, including value -20 on key 30 in layer 1, so the
    // restore has something to undo in every layer.
    QVERIFY(m_store->replaceCustomKeyInfo(layer(0).constData(), "2", "4", "A", "3", "1", "1", "9"));
    QVERIFY(m_store->replaceCustomKeyInfo(layer(1).constData(), "2", "30", "K30", "0", "1", "1", "-20"));
    QVERIFY(m_store->replaceCustomKeyInfo(layer(2).constData(), "2", "5", "B", "1", "1", "1", "1"));
    // Moves to the FN1 layer, so the checks can see the restore bring the page back to layer 0 and
    // its Default button.
    m_page->ui->pushButton_FN1->click();
    const QList<QByteArray> before = allFiles();
    QList<QStringList> configOne;
    for (int n = 0; n < 3; ++n)
        configOne << itemsOf(*m_store, layer(n), "1");

    // Counts the 0x14 reports and the restores the device already had, so only new ones are
    // checked.
    const int reportsBefore = device->receivedReports(0x14).size();
    const int restoresBefore = device->factoryRestoreCount();
    userPromptScript prompts;
    // Answering No must change no file and send no report.
    prompts.answerYes(false);
    m_page->ui->toolButton_RestoreFactorySettings->click();
    QCOMPARE(allFiles(), before);
    QCOMPARE(device->receivedReports(0x14).size(), reportsBefore);

    prompts.answerYes(true);
    m_page->ui->toolButton_RestoreFactorySettings->click();
    QCOMPARE(prompts.asked().last().filter, QString("Whether to restore the factory settings?"));
    // Layer 0 must equal the model's QWERTY resource; for BX352, 41=41 is added when that resource
    // lacks it.
    QStringList qwerty = resourceItems(*m_store, model + "_DefQWERTY.xml");
    if (model == "BX352" && !qwerty.contains("41=41"))
        qwerty << "41=41";
    QCOMPARE(itemsOf(*m_store, layer(0), "2"), qwerty);
    QCOMPARE(itemsOf(*m_store, layer(1), "2"), fn1Layer);
    QCOMPARE(itemsOf(*m_store, layer(2), "2"), model == "BX352" ? QStringList() : QStringList { "-10=-10" });
    for (int n = 0; n < 3; ++n) // other configurations keep what they hold
        QCOMPARE(itemsOf(*m_store, layer(n), "1"), configOne[n]);
    QCOMPARE(m_page->m_onboardLayer, 0);
    QVERIFY(m_page->ui->pushButton_Default->isChecked());
    // All three key pages must now point at configuration 2, the one restored.
    for (DKeyFunctionPage *page : { static_cast<DKeyFunctionPage *>(m_page->m_changeKeyPage),
             static_cast<DKeyFunctionPage *>(m_page->m_macroCmdPage),
             static_cast<DKeyFunctionPage *>(m_page->m_keyConfigFunctionPage) })
        QCOMPARE(page->m_profileIndex, 2);
    // The one new report is compared whole, all 64 bytes.
    QByteArray expected(64, '\0');
    expected[0] = 0x01;
    expected[1] = 0x14;
    expected[6] = 0x01;
    // QTRY polls, since the report and the restore may reach the emulator after the click returns.
    QTRY_COMPARE(device->receivedReports(0x14).size(), reportsBefore + 1);
    QCOMPARE(device->receivedReports(0x14).last(), expected);
    QTRY_COMPARE(device->factoryRestoreCount(), restoresBefore + 1);
    QCOMPARE(notice(), QString("Restore the factory settings successful"));
}

// Outside on-board mode the restore takes the shown keyboard's own files
// (laid out when missing), never those another device left behind, and the
// key pages keep the profile in use. BX352 shows the button beside its mode
// buttons.
void tst_OnboardOperations::factoryRestoreInAppMode()
{
    // BX352 is shown but on-board mode is not entered, and its files are removed, so the restore
    // must lay them out itself.
    show(m_bx352);
    removeOnboardFiles();
    // This stale list path must be replaced by the device's own list file.
    m_page->m_onboardListXmlPath = "elsewhere.xml"; // as another device left it
    QVERIFY(!m_page->ui->toolButton_RestoreFactorySettings->isHidden());
    QVERIFY(!m_page->ui->pushButton_OnboardMode->isHidden());
    // The key pages' profile before the restore; it must be the same afterwards.
    const int profileIndex = m_page->m_changeKeyPage->m_profileIndex;
    const int restoresBefore = m_bx352->factoryRestoreCount();
    userPromptScript prompts;
    prompts.answerYes(true);
    m_page->ui->toolButton_RestoreFactorySettings->click();
    QCOMPARE(notice(), QString("Restore the factory settings successful"));
    // The mode stays 0, the application mode, and the files hold one fresh configuration 1 with
    // the model's defaults.
    QCOMPARE(m_page->m_selModeIndex, 0);
    QCOMPARE(m_page->m_onboardListXmlPath, listFile());
    QCOMPARE(indicesOf(*m_store, listFile()), QStringList { "1" });
    QCOMPARE(itemsOf(*m_store, layer(0), "1"), resourceItems(*m_store, "BX352_DefQWERTY.xml"));
    QCOMPARE(itemsOf(*m_store, layer(1), "1"), QStringList({ "41=41", "251=-20" }));
    QCOMPARE(itemsOf(*m_store, layer(2), "1"), QStringList());
    QCOMPARE(m_page->m_changeKeyPage->m_profileIndex, profileIndex);
    QTRY_COMPARE(m_bx352->factoryRestoreCount(), restoresBefore + 1);
}

// Without an open channel the keyboard would keep its layers, so the files
// keep theirs.
void tst_OnboardOperations::factoryRestoreNeedsChannel()
{
    const QList<QByteArray> before = allFiles();
    userPromptScript prompts;
    prompts.answerYes(true);
    // Marks the channel closed only around the click and reopens it at once, so later tests find
    // it open.
    m_page->m_mainHidInterFace->m_isOpen = false;
    m_page->ui->toolButton_RestoreFactorySettings->click();
    m_page->m_mainHidInterFace->m_isOpen = true;
    QCOMPARE(notice(), QString("Please open hid first!"));
    // Refused before the question: no prompt is asked and no file changes.
    QVERIFY(prompts.asked().isEmpty());
    QCOMPARE(allFiles(), before);
}

void tst_OnboardOperations::run(const QString &operation, userPromptScript &prompts, const QString &importFile)
{
    // Each branch starts one operation as a user would; the names match the data rows of the
    // full-disk and kill tests.
    if (operation == "create") {
        choose(0, "label_CreateNew");
    } else if (operation == "import") {
        prompts.answerPath(importFile);
        choose(0, "label_Import");
    } else if (operation == "delete") {
        choose(0, "label_Delete");
    } else if (operation == "restore") {
        m_page->onProfileRestore(); // the menus keep its entry hidden
    } else if (operation == "clear layer") {
        // Clear layer answers No to its question, so the FN1 key leaves every layer as well.
        prompts.answerYes(false);
        choose(1, "label_CleanLayer");
    } else if (operation == "fast config") {
        choose(1, "label_QWERTY");
    } else if (operation == "FN1 key") {
        // Uses key 30 with caption "K30", as setFn1 does.
        m_page->m_onboardKeyDec = 30;
        m_page->m_onboardKeyCharacter = "K30";
        m_page->ui->pushButton_Fn1Key->click();
    } else if (operation == "factory restore") {
        prompts.answerYes(true);
        m_page->ui->toolButton_RestoreFactorySettings->click();
    } else {
        // An unknown name fails the test instead of passing with nothing done.
        QFAIL(qPrintable("no such operation: " + operation));
    }
}

QStringList tst_OnboardOperations::folderEntries() const
{
    // Hidden entries and subfolders count too, so any file left beside the on-board files shows up
    // as a new entry.
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void tst_OnboardOperations::fillingDiskLeavesNoHalfOperation_data()
{
    // done is the notice on success. failed is the start of the notice on a refusal, to which ":
    // No space left on device" is added.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("failed");
    const QString operateFailed = "Operate failed";
    QTest::newRow("create") << "create" << "Create new config successful" << operateFailed;
    QTest::newRow("import") << "import" << "Import profile successful" << "Import profile failed";
    QTest::newRow("delete") << "delete" << "Delete config successful" << operateFailed;
    QTest::newRow("restore") << "restore" << "Restore config successful" << operateFailed;
    QTest::newRow("clear layer") << "clear layer" << "Clean layer successful" << operateFailed;
    QTest::newRow("fast config") << "fast config" << "Fast config successful" << "Fast config failed";
    QTest::newRow("FN1 key") << "FN1 key" << "Set FN1 key successful" << operateFailed;
    QTest::newRow("factory restore") << "factory restore" << "Restore the factory settings successful"
                                     << "Restore the factory settings failed";
}

// The disk fills up after no save, one, two, ... until the operation fits:
// until then every on-board file is byte for byte what it was, no
// file is left beside them, the list is as it was, and the user is told why.
void tst_OnboardOperations::fillingDiskLeavesNoHalfOperation()
{
    QFETCH(QString, operation);
    QFETCH(QString, done);
    QFETCH(QString, failed);
    // Factory restore runs on BX352 with fresh files. Every other operation runs on configurations
    // 1 and 2, so delete has one to spare.
    if (operation == "factory restore") {
        show(m_bx352);
        removeOnboardFiles();
        enter();
    } else {
        layOut({ "1", "2" });
    }
    // Something in every layer for the operation to change.
    for (int n = 0; n < 3; ++n)
        QVERIFY(m_store->replaceCustomKeyInfo(layer(n).constData(), "1", "4", "A", "0", "1", "1", "5"));
    userPromptScript prompts;
    QString importFile;
    // For import, the source is an export of configuration 1 made first, and exactly one XML file
    // must be in the desk folder.
    if (operation == "import") {
        prompts.answerPath(m_desk.path());
        choose(0, "label_Export");
        const QStringList exported = QDir(m_desk.path()).entryList({ "*.xml" }, QDir::Files);
        QCOMPARE(exported.size(), 1);
        importFile = m_desk.filePath(exported.first());
    }
    // Snapshots taken once; every failed round must leave the files, the folder entries and the
    // combo's count equal to them.
    const QList<QByteArray> before = allFiles();
    const QStringList entries = folderEntries();
    const int configs = m_page->ui->comboBox_OnboardProfile->count();
    // fit is how many saves succeed before the disk counts as full. nextSavesThatFit picks the
    // next count to try, and 1000 bounds the loop.
    for (int fit = 0;; fit = fulldisktest::nextSavesThatFit(fit)) {
        QVERIFY2(fit < 1000, "the operation never got through");
        // Reset each round, so the check below reads this round's message.
        m_page->m_notice->showNoticeAt("before", QPoint());
        fulldisktest::savesThatFit() = fit;
        // The hook is removed before any check, so a failed check cannot leave the next round or
        // test with a full disk.
        safeFile::setCommitHookForTests(&fulldisktest::diskFullAfterSaves);
        run(operation, prompts, importFile);
        safeFile::setCommitHookForTests(nullptr);
        // Success ends the loop; any other result must be the operation's failure message with its
        // reason.
        if (notice() == done)
            break;
        QCOMPARE(notice(), failed + ": No space left on device");
        QCOMPARE(allFiles(), before);
        QCOMPARE(folderEntries(), entries);
        QCOMPARE(m_page->ui->comboBox_OnboardProfile->count(), configs);
    }
    // After success the files have changed, yet no extra entry remains beside them.
    QVERIFY(allFiles() != before);
    QCOMPARE(folderEntries(), entries);
}

namespace {
// The file change (counted where a save is about to replace its file) before
// which the operation's process is killed.
int g_changesBeforeKill = 0;
// Called at each file change. It returns true, letting the change go ahead, until a call finds the
// counter at 0, and then kills the process at once; the counter drops by one on each call. With
// g_changesBeforeKill = 2, the first two changes pass and the third call kills.
bool killBeforeChange(const QString &, QString *)
{
    if (g_changesBeforeKill-- == 0)
        ::kill(::getpid(), SIGKILL);
    return true;
}
} // namespace

void tst_OnboardOperations::killedOperationIsUndoneAtNextStart_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("linked"); // the device folder was moved elsewhere and linked back
    // Every operation runs twice, once with the device folder in place and once with it moved and
    // replaced by a symbolic link: 16 rows in all.
    for (const bool linked : { false, true }) {
        for (const char *operation : { "create", "import", "delete", "restore", "clear layer", "fast config",
                 "FN1 key", "factory restore" })
            QTest::addRow("%s%s", operation, linked ? ", device folder linked back" : "") << operation << linked;
    }
}

// The operation runs in a copy of this process that is killed before its
// first file change, then before its second, and so on until it ends
// without reaching the kill; after each kill before its commit the next
// start's recovery leaves every on-board file byte for byte as it was,
// nothing beside them, and no journal; after it, the operation stands.
void tst_OnboardOperations::killedOperationIsUndoneAtNextStart()
{
    QFETCH(QString, operation);
    QFETCH(bool, linked);
    // Long (a copy of this process per file change): ctest runs it on its
    // own, as tst_onboardoperations_kills.
    if (!qEnvironmentVariableIsSet("ZEVRIN_RUN_KILL_TESTS"))
        QSKIP("run as tst_onboardoperations_kills");
    // Same setup as the full-disk test, so each operation has something to change in every layer.
    if (operation == "factory restore") {
        show(m_bx352);
        removeOnboardFiles();
        enter();
    } else {
        layOut({ "1", "2" });
    }
    for (int n = 0; n < 3; ++n)
        QVERIFY(m_store->replaceCustomKeyInfo(layer(n).constData(), "1", "4", "A", "0", "1", "1", "5"));
    userPromptScript prompts;
    QString importFile;
    if (operation == "import") {
        prompts.answerPath(m_desk.path());
        choose(0, "label_Export");
        const QStringList exported = QDir(m_desk.path()).entryList({ "*.xml" }, QDir::Files);
        QCOMPARE(exported.size(), 1);
        importFile = m_desk.filePath(exported.first());
    }
    const QString device = folder();
    QTemporaryDir elsewhere;
    // Moves the device folder into a temporary folder and leaves a symbolic link in its place. The
    // guard below undoes both at the end of the test, even after a failed check.
    if (linked) {
        QVERIFY(QDir().rename(device, elsewhere.path() + "/moved"));
        QVERIFY(QFile::link(elsewhere.path() + "/moved", device));
    }
    const auto unlink = qScopeGuard([&] {
        if (linked && QFileInfo(device).isSymLink()) {
            QFile::remove(device);
            QDir().rename(elsewhere.path() + "/moved", device);
        }
    });
    // The application data folder holds the transaction journal; the child writes it there and
    // recovery runs on it here.
    const QString data = DDataManager::instance()->m_appDataDir;
    const QList<QByteArray> before = allFiles();
    const QStringList entries = folderEntries();
    const QStringList journalName { ".zevrin-transaction.*" };
    // change is the file change before which the child is killed: 0 kills it before the first, 1
    // before the second, and so on.
    for (int change = 0;; ++change) {
        QVERIFY2(change < 100, "the operation never ended");
        // The child is a copy of this process, with the page and files as they are now, and its
        // changes reach the parent only through the disk.
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(60); // a copy that waits for a thread it does not have ends all the same
            // Points the journal at the data folder and installs the killing hook with this
            // round's count before running the operation.
            transactionJournal::setFolder(data);
            g_changesBeforeKill = change;
            safeFile::setCommitHookForTests(&killBeforeChange);
            run(operation, prompts, importFile);
            ::_exit(QTest::currentTestFailed() ? 3 : 0);
        }
        // Exit status 0 means the operation ended without reaching the kill. Any other ending must
        // be SIGKILL, so an alarm timeout or exit code 3 fails here.
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            break;
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));
        // No journal left means the kill came after the commit.
        if (QDir(data).entryList(journalName, QDir::Files | QDir::Hidden).isEmpty()) {
            // Killed after the operation committed, at a save of its own
            // (the page selecting what was made): the operation stands whole.
            QCOMPARE(transactionJournal::recover(data), 0);
            QVERIFY(allFiles() != before);
            QCOMPARE(folderEntries(), entries);
            break;
        }
        // Recovery must undo exactly one journal and report no unfinished file. The files, the
        // folder entries and the journal folder must then be as they were before the operation.
        QStringList unfinished;
        QCOMPARE(transactionJournal::recover(data, &unfinished), 1);
        QCOMPARE(unfinished, QStringList());
        QCOMPARE(allFiles(), before);
        QCOMPARE(folderEntries(), entries);
        QCOMPARE(QDir(data).entryList(journalName, QDir::Files | QDir::Hidden), QStringList());
    }
    // Reached after a child ended normally or was killed after the commit; either way the disk
    // holds the operation's changes.
    QVERIFY(allFiles() != before);
}

// Provides main, which runs every slot under a QApplication.
QTEST_MAIN(tst_OnboardOperations)
#include "tst_onboardoperations.moc"
