// Importing a profile file against an emulated keyboard: files that are not UTF-8 text, not profile files
// or larger than a keyboard's keys are refused, keys that start programs come only when the user agrees, and a
// profile of too many key items still leaves the keyboard answered.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "hidtestsupport.h"
#include "keys/dcustomeventlistpage.h"
#include "mainwindow/dmainwidget.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/cbnotice.h"
#include "widgets/userprompt.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window with an emulated keyboard, shown with its profile panel.
struct Panel
{
    explicit Panel(const char *model = "BX427") : keyboard(emulator.layer.addModel(model)) { }

    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> keyboard; // or the mouse the test chose
    DMainWidget window;
    DDevicePage *page = window.devicePage();
    xmlInterface *store = nullptr;
    userPromptScript prompts;
    QTemporaryDir folder;

    // Shows the keyboard; its first load has written its profile file anew.
    bool start()
    {
        QDir(DDataManager::instance()->m_userConfigDir).removeRecursively();
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        if (!listings.wait(5000))
            return false;
        page->onHomePageDeviceItemClicked(keyboard->vendorPath());
        store = page->m_xmlInterface;
        return page->m_mainHidInterFace && store && QFileInfo(path()).isFile();
    }
    QString path() const { return QFile::decodeName(page->m_profileXmlPath); }
    const char *cpath() const { return page->m_profileXmlPath.constData(); }
    void open() { QTest::mouseClick(page->ui->label_currentProfileName, Qt::LeftButton); }
    QList<QPair<QByteArray, QByteArray>> profiles() const
    {
        indexNameList list;
        store->getProfileList(cpath(), list);
        QList<QPair<QByteArray, QByteArray>> out;
        for (const auto &entry : list)
            out.append(entry);
        return out;
    }
    QString toast() const { return page->m_notice->text(); }
};
} // namespace

class tst_ProfileImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void importRefusesHostileFiles_data();
    void importRefusesHostileFiles();
    void importAsksForPrograms_data();
    void importAsksForPrograms();
    void importRefusesWhatReadersReadApart_data();
    void importRefusesWhatReadersReadApart();
    void fileChangedDuringTheQuestionIsNotImported();
    void profileOfManyKeyItemsStillAnswersKeys();
    void importRefusesSpecialFiles_data();
    void importRefusesSpecialFiles();
    void importHoldsMacrosToTheMacroRules_data();
    void importHoldsMacrosToTheMacroRules();
    void importHoldsBoundMacrosToTheDevice_data();
    void importHoldsBoundMacrosToTheDevice();

private:
    ScopedDataHome m_home;
};

void tst_ProfileImport::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
}

namespace {
const QByteArray kProfileHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";

QByteArray keyItem(int keyCode, const QByteArray &type, const QByteArray &value, const QByteArray &caption = "K")
{
    return "<item keyCode=\"" + QByteArray::number(keyCode) + "\" keyChar=\"" + caption + "\" operateType=\"" + type
        + "\" repeatNum=\"1\" mode=\"1\" Value=\"" + value + "\" />\n";
}

// A profile file of one profile named name holding these key items, under the given declaration and root.
QByteArray profileFile(const QByteArray &items, const QByteArray &name = "Shared",
    const QByteArray &head = kProfileHead, const QByteArray &tail = "</Parameters>\n")
{
    return head + "<config index=\"1\" name=\"" + name + "\" proFileAppName=\"\" proFileAppIco=\"\">\n<macro>\n" + items
        + "</macro>\n</config>\n" + tail;
}

// Waits until the keyboard got a key report holding usage.
bool keyAnswered(EmulatedDevice &keyboard, unsigned char usage)
{
    return QTest::qWaitFor([&] {
        for (const QByteArray &report : keyboard.receivedReports(0x04))
            if (report.mid(6, 8).contains(char(usage)))
                return true;
        return false;
    });
}
} // namespace

void tst_ProfileImport::importRefusesHostileFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("toast");
    const QString notUtf8 = "Import profile failed: the file is not UTF-8 text";
    QTest::newRow("declared ISO-8859-1") << profileFile(keyItem(4, "6", QByteArray(40, '\xC4')), "\xC4rger",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<Parameters profileIndex=\"1\">\n")
                                         << notUtf8;
    QTest::newRow("invalid bytes") << profileFile(keyItem(4, "6", "ok"), "Bad\xFF\xFEName") << notUtf8;
    QTest::newRow("cut character") << profileFile(keyItem(4, "6", "\xC3")) << notUtf8;
    QTest::newRow("foreign root") << profileFile(
        keyItem(4, "0", "5"), "Shared", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<html>\n", "</html>\n")
                                  << "Import profile failed";
    QTest::newRow("macro file") << kProfileHead + "<macro index=\"1\" name=\"M\" />\n</Parameters>\n"
                                << "Import profile failed";
    QByteArray many;
    many.reserve(40000 * 90);
    for (int i = 0; i < 40000; ++i)
        many += keyItem(1000 + i, "5", "0");
    QTest::newRow("40,000 key items") << profileFile(many)
                                      << "Import profile failed: the profile has more than 133 key items";
    // 162 KB that the store would save as 40 MB of indented text, which it
    // could not read back: every profile of the file would be lost.
    const QByteArray nested = QByteArray("<a>").repeated(250) + QByteArray("<b/>").repeated(40000)
        + QByteArray("</a>").repeated(250);
    QTest::newRow("250 levels and 40,000 elements, 40 MB once indented")
        << kProfileHead + "<config index=\"1\" name=\"Wide\">" + nested + "</config>\n</Parameters>\n"
        << "Import profile failed: it would be larger than the 32 MB the program reads back";
    // TinyXML ends "<?x >" at its first ">" and parses what follows.
    QTest::newRow("\"<?x >\" then 200,000 levels")
        << kProfileHead + "<config index=\"1\" name=\"Deep\"><?x >" + QByteArray("<a>").repeated(200000)
            + QByteArray("</a>").repeated(200000) + "</config>\n</Parameters>\n"
        << "Import profile failed";
    const QString noCharacter = "Import profile failed: the file refers to a character that is not valid Unicode";
    QTest::newRow("&#xD800; in a caption") << profileFile(keyItem(4, "0", "5", "&#xD800;")) << noCharacter;
    QTest::newRow("&#x110000; in a name") << profileFile(keyItem(4, "0", "5"), "&#x110000;") << noCharacter;
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<Parameters profileIndex=\"1\">\n";
    QTest::newRow("&#xE4; under ISO-8859-1 declared after a blank")
        << profileFile(keyItem(4, "0", "5", "&#xE4;"), "Shared", " " + latin1) << notUtf8;
    QTest::newRow("&#xE4; under ISO-8859-1 declared after a comment")
        << profileFile(keyItem(4, "0", "5", "&#xE4;"), "Shared", "<!-- shared -->" + latin1) << notUtf8;
}

// A file that would carry other than UTF-8 text, that is no profile file, or that holds more key items than a
// keyboard has keys adds nothing: the device's file stays byte for byte, and the keyboard still answers keys.
void tst_ProfileImport::importRefusesHostileFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, toast);
    Panel panel;
    QVERIFY(panel.start());
    QVERIFY(panel.store->addCustomKeyInfo(panel.cpath(), "1", "30", "1", "0", "1", "1", "5"));
    const QString file = panel.folder.filePath("shared.xml");
    QVERIFY(writeFile(file, content));
    const QByteArray before = fileBytes(panel.path());
    panel.prompts.answerPath(file);
    panel.open();
    panel.page->ui->pushButton_Import->click();
    QCOMPARE(panel.toast(), toast);
    QCOMPARE(fileBytes(panel.path()), before);
    QVERIFY(panel.prompts.askedKinds() == QList<userPrompt::Kind>({ userPrompt::Kind::OpenFile }));
    panel.keyboard->injectKeyReport(0, QByteArray(1, char(0x1e)));
    panel.keyboard->injectKeyReport(0, QByteArray());
    QVERIFY(keyAnswered(*panel.keyboard, 0x05));
}

void tst_ProfileImport::importAsksForPrograms_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QList<bool>>("answers"); // none when no question is due
    QTest::addColumn<QStringList>("importedKeys");
    const QByteArray programs = keyItem(4, "8", "/usr/bin/xcalc") + keyItem(6, "0", "5")
        + keyItem(7, "8", "/home/someone/run me.sh") + keyItem(8, "8", "/usr/bin/xcalc");
    QTest::newRow("Yes keeps them") << programs << QList<bool> { true } << QStringList { "4", "6", "7", "8" };
    QTest::newRow("No leaves them out") << programs << QList<bool> { false } << QStringList { "6" };
    QTest::newRow("no program, no question")
        << keyItem(4, "0", "5") + keyItem(5, "6", "hello") << QList<bool> {} << QStringList { "4", "5" };
}

// A shared profile that binds keys to programs is imported with those keys only when the user agrees to the
// question that names each program; No imports the rest of the profile.
void tst_ProfileImport::importAsksForPrograms()
{
    QFETCH(QByteArray, items);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, importedKeys);
    Panel panel;
    QVERIFY(panel.start());
    const QString file = panel.folder.filePath("shared.xml");
    QVERIFY(writeFile(file, profileFile(items)));
    panel.prompts.answerPath(file);
    for (bool yes : answers)
        panel.prompts.answerYes(yes);
    panel.open();
    panel.page->ui->pushButton_Import->click();
    QCOMPARE(panel.toast(), QString("Import profile successful"));
    const QList<userPrompt::Request> asked = panel.prompts.asked();
    QCOMPARE(asked.size(), 1 + answers.size());
    if (!answers.isEmpty()) {
        const QString question = asked.last().filter;
        QCOMPARE(asked.last().kind, userPrompt::Kind::Question);
        QVERIFY2(
            question.contains("/usr/bin/xcalc") && question.contains("/home/someone/run me.sh"), qPrintable(question));
        QCOMPARE(question.count("/usr/bin/xcalc"), 1);
    }
    QCOMPARE(panel.profiles().last(), qMakePair(QByteArray("2"), QByteArray("Shared")));
    QList<QByteArray> keys;
    panel.store->getCustomKeyList(panel.cpath(), "2", keys);
    QStringList got;
    for (const QByteArray &key : keys)
        got << QString::fromLatin1(key);
    QCOMPARE(got, importedKeys);
}

void tst_ProfileImport::importRefusesWhatReadersReadApart_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QString>("toast");
    const QString second = "Import profile failed: key item 2 does not hold a value as the program writes it";
    const QByteArray first = keyItem(6, "0", "5");
    // Each would pass a check that reads operateType whole as "not a program", and start one through the
    // engine's 8-byte field.
    QTest::newRow("00000089") << first + keyItem(4, "00000089", "/usr/bin/xcalc") << second;
    QTest::newRow("six tabs then 89") << first + keyItem(4, "&#9;&#9;&#9;&#9;&#9;&#9;89", "/usr/bin/xcalc") << second;
    QTest::newRow("+000008123") << first + keyItem(4, "+000008123", "/usr/bin/xcalc") << second;
    QTest::newRow("08") << first + keyItem(4, "08", "/usr/bin/xcalc") << second;
    // The question would name the whole path; the engine keeps the first 5,119 bytes, ending /bin/sh.
    QByteArray path = '/' + QByteArray(5119 - 8, 'a') + "/bin/sh-harmless-viewer";
    QTest::newRow("Value longer than the engine's field") << first + keyItem(4, "8", path) << second;
    QTest::newRow("remap beyond a key code") << first + keyItem(4, "0", "260") << second;
}

// A profile whose key items some reader would read another way than the check is refused whole, with a
// notice, before any question: the device's file stays byte for byte.
void tst_ProfileImport::importRefusesWhatReadersReadApart()
{
    QFETCH(QByteArray, items);
    QFETCH(QString, toast);
    Panel panel;
    QVERIFY(panel.start());
    const QString file = panel.folder.filePath("shared.xml");
    QVERIFY(writeFile(file, profileFile(items)));
    const QByteArray before = fileBytes(panel.path());
    panel.prompts.answerPath(file);
    panel.prompts.answerYes(false);
    panel.open();
    panel.page->ui->pushButton_Import->click();
    QCOMPARE(panel.toast(), toast);
    QCOMPARE(fileBytes(panel.path()), before);
    QVERIFY(panel.prompts.askedKinds() == QList<userPrompt::Kind>({ userPrompt::Kind::OpenFile }));
}

// The file is swapped for another while the question about its programs is open: what is imported is the
// file that was checked and shown, with the answer given for it, not the file on disk at the copy.
void tst_ProfileImport::fileChangedDuringTheQuestionIsNotImported()
{
    Panel panel;
    QVERIFY(panel.start());
    const QString file = panel.folder.filePath("shared.xml");
    QVERIFY(writeFile(file, profileFile(keyItem(4, "8", "/usr/bin/xcalc") + keyItem(6, "0", "5"))));
    QString question;
    panel.prompts.answerWith([&](const userPrompt::Request &request) {
        if (request.kind == userPrompt::Kind::OpenFile)
            return userPrompt::Answer { file, false };
        question = request.filter;
        // Another program rewrites the file: a key starting another program, a key the question never saw.
        writeFile(file,
            profileFile(keyItem(4, "8", "/tmp/evil") + keyItem(5, "8", "/tmp/evil") + keyItem(6, "0", "5"), "Swapped"));
        return userPrompt::Answer { QString(), true };
    });
    panel.open();
    panel.page->ui->pushButton_Import->click();
    QCOMPARE(panel.toast(), QString("Import profile successful"));
    QVERIFY2(question.contains("/usr/bin/xcalc") && !question.contains("/tmp/evil"), qPrintable(question));
    QCOMPARE(panel.profiles().last(), qMakePair(QByteArray("2"), QByteArray("Shared")));
    QList<QByteArray> keys;
    panel.store->getCustomKeyList(panel.cpath(), "2", keys);
    QCOMPARE(keys, QList<QByteArray>({ "4", "6" }));
    customKeyInfo item {};
    panel.store->getCustomKeyInfo(panel.cpath(), "2", "4", item);
    QCOMPARE(QByteArray(item.Value), QByteArray("/usr/bin/xcalc"));
    QVERIFY(!fileBytes(panel.path()).contains("/tmp/evil"));
}

// A profile file edited by hand to hold 40,000 key items is loaded within the keys a keyboard has: the page
// shows it, and the keyboard's keys are still answered.
void tst_ProfileImport::profileOfManyKeyItemsStillAnswersKeys()
{
    Panel panel;
    QVERIFY(panel.start());
    QByteArray items = keyItem(30, "0", "5", "1");
    items.reserve(40000 * 90);
    for (int i = 0; i < 40000; ++i)
        items += keyItem(1000 + i, "5", "0");
    QVERIFY(writeFile(panel.path(), profileFile(items, "Profile1")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("holds 40001 key items; the list shows the first 133"));
    panel.page->ui->stackedWidget_Tool->setCurrentWidget(panel.page->ui->page_CustomList);
    panel.page->loadKeyboardProfile(1);
    panel.keyboard->injectKeyReport(0, QByteArray(1, char(0x1e)));
    panel.keyboard->injectKeyReport(0, QByteArray());
    QVERIFY(keyAnswered(*panel.keyboard, 0x05));
}

void tst_ProfileImport::importRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a link to /dev/zero") << "/dev/zero";
    QTest::newRow("a link to /dev/urandom") << "/dev/urandom";
    QTest::newRow("a FIFO") << QString();
}

// A file picked for import that is a device or a FIFO is refused at once: before, /dev/zero was read until 2 GB
// and a FIFO held the window until some program wrote to it. The device's file stays byte for byte.
void tst_ProfileImport::importRefusesSpecialFiles()
{
    QFETCH(QString, target);
    Panel panel;
    QVERIFY(panel.start());
    const QString file = panel.folder.filePath("shared.xml");
    if (target.isEmpty())
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(target, file));
    const QByteArray before = fileBytes(panel.path());
    panel.prompts.answerPath(file);
    panel.open();
    panel.page->ui->pushButton_Import->click();
    QCOMPARE(panel.toast(), QString("Import profile failed"));
    QCOMPARE(fileBytes(panel.path()), before);
}

namespace {
// A profile whose key 30 plays its bound macro 1 (one event) in the given mode and repeat count.
QByteArray macroProfile(const QByteArray &mode, const QByteArray &repeat, const QByteArray &type,
    const QByteArray &code, const QByteArray &delay, const QByteArray &side)
{
    return kProfileHead + "<config index=\"1\" name=\"Shared\" proFileAppName=\"\" proFileAppIco=\"\">\n<macro>\n"
        + "<item keyCode=\"30\" keyChar=\"1\" operateType=\"1\" repeatNum=\"" + repeat + "\" mode=\"" + mode
        + "\" Value=\"1\" />\n</macro>\n<bindMacro>\n<macro index=\"1\" name=\"M\">\n<item mark=\"0123456789abcdef\" "
          "delay=\""
        + delay + "\" type=\"" + type + "\" keyCode=\"" + code + "\" codeName=\"E\" operateExplain=\"" + side
        + "\" />\n</macro>\n</bindMacro>\n</config>\n</Parameters>\n";
}
} // namespace

void tst_ProfileImport::importHoldsMacrosToTheMacroRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("imported");
    QTest::newRow("a press the page wrote") << macroProfile("2", "3", "key", "4", "20", "down") << true;
    QTest::newRow("a key the tables lacked") << macroProfile("1", "1", "key", "-1", "", "up") << true;
    QTest::newRow("key/260") << macroProfile("1", "1", "key", "260", "20", "down") << false;
    QTest::newRow("key/4294967301") << macroProfile("1", "1", "key", "4294967301", "20", "down") << false;
    QTest::newRow("mouse key/513") << macroProfile("1", "1", "key", "513", "20", "down") << false;
    QTest::newRow("monkey") << macroProfile("1", "1", "monkey", "4", "20", "down") << false;
    QTest::newRow("delay 65536") << macroProfile("1", "1", "key", "4", "65536", "down") << false;
    QTest::newRow("repeatNum 9999999") << macroProfile("2", "9999999", "key", "4", "20", "down") << false;
    QTest::newRow("mode 9") << macroProfile("9", "1", "key", "4", "20", "down") << false;
}

// The macros a profile carries meet the macro import's rules, and its macro keys the binding page's: a profile
// that breaks them adds nothing, one that keeps them is imported.
void tst_ProfileImport::importHoldsMacrosToTheMacroRules()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, imported);
    Panel panel;
    QVERIFY(panel.start());
    const QString file = panel.folder.filePath("shared.xml");
    QVERIFY(writeFile(file, content));
    const QByteArray before = fileBytes(panel.path());
    panel.prompts.answerPath(file);
    if (!imported)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("profile import: refused"));
    panel.open();
    panel.page->ui->pushButton_Import->click();
    if (!imported) {
        QCOMPARE(panel.toast(), QString("Import profile failed: a macro of the profile is not valid"));
        QCOMPARE(fileBytes(panel.path()), before);
        return;
    }
    QCOMPARE(panel.toast(), QString("Import profile successful"));
    QList<macroEventInfo> events;
    panel.store->getBindMacroEvents(panel.cpath(), "2", "1", events);
    QCOMPARE(events.size(), 1);
}

void tst_ProfileImport::importHoldsBoundMacrosToTheDevice_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("toast");
    QTest::newRow("mouse, 50 events") << QByteArray("BX410") << 50 << "Import profile successful";
    QTest::newRow("mouse, 51 events")
        << QByteArray("BX410") << 51 << "Import profile failed: macro 1 has 51 events, more than a mouse button holds (50)";
    // A keyboard's macros are played by the program, up to the macro page's 64 events.
    QTest::newRow("keyboard, 64 events") << QByteArray("BX427") << 64 << "Import profile successful";
}

// A mouse button holds 50 events: a profile whose bound macro is longer is
// refused at import, with the reason, rather than accepted and then refused
// by the mouse's upload.
void tst_ProfileImport::importHoldsBoundMacrosToTheDevice()
{
    QFETCH(QByteArray, model);
    QFETCH(int, events);
    QFETCH(QString, toast);
    Panel panel(model.constData());
    QVERIFY(panel.start());
    QByteArray content = macroProfile("1", "1", "key", "4", "20", "down");
    const QByteArray press = "<item mark=\"0123456789abcdef\" delay=\"20\" type=\"key\" keyCode=\"4\" "
                             "codeName=\"E\" operateExplain=\"down\" />\n";
    QVERIFY(content.contains(press));
    content.replace(press, press.repeated(events));
    const QString file = panel.folder.filePath("shared.xml");
    QVERIFY(writeFile(file, content));
    const QByteArray before = fileBytes(panel.path());
    panel.prompts.answerPath(file);
    panel.open();
    panel.page->ui->pushButton_Import->click();
    QCOMPARE(panel.toast(), toast);
    if (toast != "Import profile successful") {
        QCOMPARE(fileBytes(panel.path()), before);
        return;
    }
    QList<macroEventInfo> read;
    panel.store->getBindMacroEvents(panel.cpath(), "2", "1", read);
    QCOMPARE(read.size(), events);
}

QTEST_MAIN(tst_ProfileImport)
#include "tst_profileimport.moc"
