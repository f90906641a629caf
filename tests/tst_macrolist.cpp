// The MACRO page's macro list: rows, their menu and renaming, and the macro files.
#include "macro/dmacrolistitem.h"
#include "macro/macromenutoolwidget.h"
#include "macrotestsupport.h"
#include "widgets/arrowwidget.h"
#include "widgets/userprompt.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace storetest;

namespace {

// A macro file holding the given macros (index -> name), each with one key
// press, and a page showing it.
struct listRig : macroPageRig
{
    // Creates the macro file and adds each macro with two key events whose mark is the index
    // padded with zeros to 16 digits. The && chain stops writing at the first failure, and ok
    // records whether every write succeeded before the page is opened on the file.
    explicit listRig(const QList<QPair<int, QString>> &macros)
    {
        bool written = store.createXmlFile(path.constData());
        for (const auto &macro : macros) {
            const QByteArray index = QByteArray::number(macro.first);
            const QByteArray mark = index.rightJustified(16, '0');
            written = written && store.addMacro(path.constData(), index.constData(), macro.second.toUtf8().constData())
                && store.addMacroEvents(path.constData(),
                    { makeEvent(mark.constData(), "3", "key", "4", "A", "down"),
                        makeEvent(mark.constData(), "4", "key", "4", "A", "up") },
                    index.constData());
        }
        ok = written;
        open();
    }

    bool ok = false;
    // The list rows in list order.
    QList<DMacroListItem *> items()
    {
        QList<DMacroListItem *> shown;
        // Rows are taken from the page's list layout. Layout entries that are not macro rows, such
        // as spacers with no widget, give null from qobject_cast and are skipped.
        QLayout *list = page.findChild<QLayout *>("verticalLayout_17");
        for (int i = 0; i < list->count(); ++i)
            if (auto *item = qobject_cast<DMacroListItem *>(list->itemAt(i)->widget()))
                shown << item;
        return shown;
    }
    // Formats each row as "index:name", the same form fileMacros uses, so rows and file can be
    // compared directly.
    QStringList names()
    {
        QStringList list;
        for (DMacroListItem *item : items())
            list << item->macroIndex() + ":" + item->macroName();
        return list;
    }
    // Reads the list straight from the file: the index as Latin-1 and the name as UTF-8, the
    // encoding listRig writes names in.
    QStringList fileMacros()
    {
        indexNameList macros;
        store.getMacroList(path.constData(), macros);
        QStringList list;
        for (const auto &macro : macros)
            list << QString::fromLatin1(macro.first) + ":" + QString::fromUtf8(macro.second);
        return list;
    }
    // Counts the event rows of the shown macro, not macro rows. listRig's two events per macro
    // give 2.
    int rowCount() { return rows().size(); }
    // The index and name the page carries for the shown macro, as its next
    // change signal reports them.
    QVariantList shownMacro()
    {
        // Clicking Clear makes the page report its current macro through the change signal. Clear
        // also empties that macro's events in the file, so tests call this only at their end. If
        // nothing is reported, an empty list is returned.
        QSignalSpy changed(&page, &DMacroPage::sigMacroListHaveChanged);
        page.findChild<QPushButton *>("pushButton_ClearMacroLst")->click();
        return changed.isEmpty() ? QVariantList() : changed.first();
    }
    void press(DMacroListItem *item) { QTest::mousePress(item, Qt::LeftButton, {}, QPoint(5, 5)); }
    // Reports which page the event area shows by its object name. page_isEmpty is the one checked
    // after a clear or a final delete.
    QString shownPage() { return page.findChild<QStackedWidget *>("stackedWidget_2")->currentWidget()->objectName(); }
    // Opens the row's pop-up and releases the mouse on the entry's label. Entries act on the
    // release, not the press, as menuClosesBeforeItsEntry checks. The label is looked up under the
    // row, where the pop-up lives.
    void menuEntry(DMacroListItem *item, const char *label)
    {
        item->findChild<QPushButton *>("pushButton_MacroOperate")->click();
        QTest::mouseRelease(item->findChild<QLabel *>(label), Qt::LeftButton);
    }
};

// Gives each index the name "Macro" plus its number, the same form as macrosWith in the file-level
// tests.
QList<QPair<int, QString>> numbered(const QList<int> &indexes)
{
    QList<QPair<int, QString>> macros;
    for (int index : indexes)
        macros.append({ index, QString("Macro%1").arg(index) });
    return macros;
}

} // namespace

class tst_macrolist : public QObject
{
    Q_OBJECT
private slots:
    void add_data();
    void add();
    void addNoticeLeavesTheEmptyListReadable();
    void exportThenImport();
    void importNames_data();
    void importNames();
    void importRefusesBadFiles_data();
    void importRefusesBadFiles();
    void exportStaysInTheFolder();
    void exportWithoutFolder();
    void deleteMacro_data();
    void deleteMacro();
    void deleteLastForgetsTheMacro();
    void clear();
    void corruptFileIsNeverWritten_data();
    void corruptFileIsNeverWritten();
    void rename_data();
    void rename();
    void renameLimitSaidWhileTyping_data();
    void renameLimitSaidWhileTyping();
    void renameCancel();
    void pressEmitsOnce();
    void menuClosesBeforeItsEntry_data();
    void menuClosesBeforeItsEntry();
    void onePopupPerRow();
    void failedWritesShowTheFile_data();
    void failedWritesShowTheFile();
    void listWaitsForTheRecording();
};

// Each row lists the existing indexes and the "index:name" the new macro must get.
void tst_macrolist::add_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QString>("added");
    QTest::newRow("gap") << QList<int> { 1, 2, 4 } << "3:Macro3";
    QTest::newRow("no 1") << QList<int> { 2, 3 } << "1:Macro1";
    QTest::newRow("none") << QList<int> {} << "1:Macro1";
}

// Add takes the first free number; the page then shows the first macro.
void tst_macrolist::add()
{
    QFETCH(QList<int>, indexes);
    QFETCH(QString, added);
    listRig rig(numbered(indexes));
    QVERIFY(rig.ok);
    rig.page.findChild<QPushButton *>("pushButton_Add")->click();
    QCOMPARE(rig.notice(), QString("Add macro successful"));
    QVERIFY(rig.fileMacros().contains(added));
    QCOMPARE(rig.names(), rig.fileMacros());
    // The index of the shown macro must equal the first, lowest, macro in the file. After an add
    // the page moves to the first macro, not to the new one.
    QCOMPARE(rig.shownMacro().value(0).toString(), rig.fileMacros().first().section(':', 0, 0));
}

// The notice of a new macro stands off the "Record is empty" text and the
// page's controls: it never hides what the user reads or needs next.
void tst_macrolist::addNoticeLeavesTheEmptyListReadable()
{
    listRig rig({});
    QVERIFY(rig.ok);
    rig.click("pushButton_Add");
    QCOMPARE(rig.notice(), QString("Add macro successful"));
    auto *empty = rig.page.findChild<QLabel *>("label_14");
    QVERIFY(empty && empty->isVisibleTo(&rig.page));
    const CbNotice *notice = rig.page.findChild<CbNotice *>();
    // The notice must not cover the "Record is empty" label. Both rectangles are taken in page
    // coordinates.
    QVERIFY(!notice->geometry().intersects(QRect(empty->mapTo(&rig.page, QPoint(0, 0)), empty->size())));
    for (const QAbstractButton *button : rig.page.findChildren<QAbstractButton *>()) {
        // Only buttons shown inside the page itself are checked, so buttons in separate top-level
        // pop-ups are left out.
        if (button->isVisibleTo(&rig.page) && button->window() == &rig.page)
            QVERIFY2(!notice->geometry().intersects(QRect(button->mapTo(&rig.page, QPoint(0, 0)), button->size())),
                qPrintable(button->objectName()));
    }
}

void tst_macrolist::exportThenImport()
{
    // The rows are indexes 1 and 3, so items().at(1) is "Fire". Export names the file after the
    // macro, and the only prompt is for a folder.
    listRig rig({ { 1, "One" }, { 3, "Fire" } });
    QVERIFY(rig.ok);
    QTemporaryDir folder;
    userPromptScript prompts;
    prompts.answerPath(folder.path());
    rig.menuEntry(rig.items().at(1), "label_Export");
    QCOMPARE(rig.notice(), QString("Export macro successful"));
    QCOMPARE(prompts.askedKinds(), QList<userPrompt::Kind>({ userPrompt::Kind::ExistingDirectory }));
    const QString exported = folder.filePath("Fire.xml");
    QList<macroEventInfo> written;
    rig.store.getMacroEvents(QFile::encodeName(exported).constData(), "3", written);
    QList<macroEventInfo> source;
    rig.store.getMacroEvents(rig.path.constData(), "3", source);
    QCOMPARE(marksOf(written), marksOf(source));
    indexNameList inFile;
    rig.store.getMacroList(QFile::encodeName(exported).constData(), inFile);
    // The exported file keeps index 3 but stores the name "Macro3", not "Fire". The name travels
    // in the file name instead.
    QCOMPARE(inFile, indexNameList({ { "3", "Macro3" } }));

    // Importing the file just written: the name "Fire" comes from the file name, and the index 4
    // is one above the page's highest, 3. The events keep their marks.
    prompts.answerPath(exported);
    rig.page.findChild<QPushButton *>("pushButton_Import")->click();
    QCOMPARE(rig.notice(), QString("Import macro successful"));
    QCOMPARE(prompts.asked().last().kind, userPrompt::Kind::OpenFile);
    QCOMPARE(rig.names(), QStringList({ "1:One", "3:Fire", "4:Fire" }));
    QList<macroEventInfo> imported;
    rig.store.getMacroEvents(rig.path.constData(), "4", imported);
    QCOMPARE(marksOf(imported), marksOf(source));
}

void tst_macrolist::importNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::newRow("two dots") << "holiday.combo.xml"
                              << "holiday";
    // A file name that is only an extension gives no name, so the import falls back to "Macro"
    // plus its new index, which is 3 here.
    QTest::newRow("only an extension") << ".xml"
                                       << "Macro3";
}

// The name comes from the file name, the index is one above the highest,
// and of a file with macros 2 and 7 only macro 7 is copied.
void tst_macrolist::importNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    listRig rig({ { 2, "Two" } });
    QVERIFY(rig.ok);
    QTemporaryDir folder;
    const QByteArray source = QFile::encodeName(folder.filePath(fileName));
    QVERIFY(rig.store.createXmlFile(source.constData()));
    QVERIFY(rig.store.addMacro(source.constData(), "7", "Seven"));
    // Macro 7 is written before macro 2, and only macro 7's two right-button events are expected
    // in the copy. The highest index is chosen, not the first in the file.
    QVERIFY(rig.store.addMacroEvents(source.constData(),
        { makeEvent("7777777777777777", "1", "mouse", "516", "Right Click Down", "down"),
            makeEvent("7777777777777777", "2", "mouse", "517", "Right Click Up", "up") },
        "7"));
    QVERIFY(rig.store.addMacro(source.constData(), "2", "Two"));
    QVERIFY(rig.store.addMacroEvents(
        source.constData(), { makeEvent("2222222222222222", "1", "key", "5", "B", "down") }, "2"));
    userPromptScript prompts;
    prompts.answerPath(QFile::decodeName(source));
    rig.page.findChild<QPushButton *>("pushButton_Import")->click();
    QCOMPARE(rig.notice(), QString("Import macro successful"));
    QCOMPARE(rig.fileMacros(), QStringList({ "2:Two", "3:" + name }));
    QList<macroEventInfo> imported;
    rig.store.getMacroEvents(rig.path.constData(), "3", imported);
    QCOMPARE(marksOf(imported), QStringList({ "7777777777777777/down", "7777777777777777/up" }));
}

void tst_macrolist::importRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    const QByteArray open = "<macro index=\"1\" name=\"x\">\n";
    const QByteArray close = "</macro>\n</Parameters>\n";
    const auto item = [](const QByteArray &mark, const char *op, const QByteArray &name = "A") {
        return "<item mark=\"" + mark + "\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"" + name
            + "\" operateExplain=\"" + op + "\" />\n";
    };
    const QByteArray up = item("m", "up");
    const QString failed = "Import macro failed";
    const QString notUtf8 = "Import macro failed: the file is not UTF-8 text";
    // PNG bytes are reported as not UTF-8, so the encoding check runs before the file is parsed as
    // XML.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n") << notUtf8;
    QTest::newRow("not XML") << QByteArray("Fire!\n") << failed;
    QTest::newRow("no macro") << head + "</Parameters>\n" << failed;
    QTest::newRow("key code 260") << head + open
            + "<item mark=\"m\" delay=\"0\" type=\"key\" keyCode=\"260\" codeName=\"A\" operateExplain=\"down\" />\n"
            + up + close << failed;
    QTest::newRow("delay 70000") << head + open
            + "<item mark=\"m\" delay=\"70000\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
            + up + close << failed;
    QTest::newRow("code x") << head + open
            + "<item mark=\"m\" delay=\"0\" type=\"key\" keyCode=\"x\" codeName=\"A\" operateExplain=\"down\" />\n" + up
            + close << failed;
    QTest::newRow("mouse message 600") << head + open
            + "<item mark=\"m\" delay=\"0\" type=\"mouse\" keyCode=\"600\" codeName=\"A\" operateExplain=\"down\" />\n"
            + "<item mark=\"m\" delay=\"0\" type=\"mouse\" keyCode=\"601\" codeName=\"A\" operateExplain=\"up\" />\n"
            + close << failed;
    QTest::newRow("foreign root") << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<svg>\n" + open + item("m", "down")
            + up
            + "</macro>\n</svg>\n" << failed;
    QTest::newRow("declared ISO-8859-1")
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<Parameters profileIndex=\"1\">\n" + open
            + item("m", "down", QByteArray(40, '\xC4')) + item("m", "up", QByteArray(40, '\xC4')) + close
        << notUtf8;
    // The caption mixes a two-byte lead with bytes that cannot follow it, and ends with one byte
    // that never appears in UTF-8.
    QTest::newRow("invalid bytes") << head + open + item("m", "down", "\xC4\xC4\xFF") + up + close << notUtf8;
    // A file of 100,000 events, made here: far more than the page and the devices hold.
    QByteArray events;
    // Reserves about 110 bytes per item so that 100,000 appends do not reallocate over and over.
    events.reserve(100000 * 110);
    for (int i = 0; i < 50000; ++i) {
        const QByteArray mark = QByteArray::number(i).rightJustified(16, '0');
        events += item(mark, "down") + item(mark, "up");
    }
    // The message names the limit of 64 events, far below the 100,000 written.
    QTest::newRow("100,000 events") << head + open + events + close
                                    << "Import macro failed: the macro has more than 64 events";
}

// A file the page cannot play, or that would carry other than UTF-8 text into the macro file, adds nothing:
// the macro file stays as it was, and the message says why.
void tst_macrolist::importRefusesBadFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    listRig rig({ { 1, "One" } });
    QVERIFY(rig.ok);
    QTemporaryDir folder;
    QVERIFY(writeBytes(folder.filePath("bad.xml"), content));
    // The macro file is compared byte for byte, so even a rewrite with the same content would be
    // caught.
    const QByteArray before = rig.bytes();
    userPromptScript prompts;
    prompts.answerPath(folder.filePath("bad.xml"));
    rig.page.findChild<QPushButton *>("pushButton_Import")->click();
    QCOMPARE(rig.notice(), message);
    QCOMPARE(rig.bytes(), before);
    QCOMPARE(rig.names(), QStringList({ "1:One" }));
}

void tst_macrolist::exportStaysInTheFolder()
{
    // The macro's name holds a parent step. The export must land as a___b.xml inside "inside", and
    // the outer folder must get no file.
    listRig rig({ { 1, "a/../b" } });
    QVERIFY(rig.ok);
    QTemporaryDir outer;
    QVERIFY(QDir(outer.path()).mkdir("inside"));
    userPromptScript prompts;
    prompts.answerPath(outer.filePath("inside"));
    rig.menuEntry(rig.items().first(), "label_Export");
    QCOMPARE(rig.notice(), QString("Export macro successful"));
    QCOMPARE(QDir(outer.filePath("inside")).entryList(QDir::Files), QStringList({ "a___b.xml" }));
    QCOMPARE(QDir(outer.path()).entryList(QDir::Files), QStringList());
}

void tst_macrolist::exportWithoutFolder()
{
    listRig rig({ { 1, "One" } });
    QVERIFY(rig.ok);
    // The prompt script is given no path, so the folder dialog returns as cancelled.
    userPromptScript prompts; // cancelled
    rig.menuEntry(rig.items().first(), "label_Export");
    QCOMPARE(rig.notice(), QString("Please select save directory first"));
}

// shown and deleted are places in the list 2, 5, 9, and shownAfter is the index expected after the
// delete. Deleting place 1 (index 5) while it is shown moves to 2, the lowest left. Deleting 9
// while it is shown also moves to 2. Deleting 2 while 9 is shown leaves 9.
void tst_macrolist::deleteMacro_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("the shown one") << 1 << 1 << "2";
    QTest::newRow("the shown one, last") << 2 << 2 << "2";
    QTest::newRow("another one") << 2 << 0 << "9";
}

// Deleting the shown macro shows the lowest remaining one; deleting another
// leaves the shown one. shown and deleted are places in the list 2, 5, 9.
void tst_macrolist::deleteMacro()
{
    QFETCH(int, shown);
    QFETCH(int, deleted);
    QFETCH(QString, shownAfter);
    listRig rig({ { 2, "Two" }, { 5, "Five" }, { 9, "Nine" } });
    QVERIFY(rig.ok);
    rig.press(rig.items().at(shown));
    // The expected rows are taken from the list before the delete, with the deleted place removed.
    QStringList remaining = rig.names();
    remaining.removeAt(deleted);
    rig.menuEntry(rig.items().at(deleted), "label_Delete");
    QCOMPARE(rig.notice(), QString("Delete macro successful"));
    QCOMPARE(rig.names(), remaining);
    QCOMPARE(rig.fileMacros(), remaining);
    QCOMPARE(rig.shownMacro().value(0).toString(), shownAfter);
}

// With no macro left nothing is shown, and nothing can write it back.
void tst_macrolist::deleteLastForgetsTheMacro()
{
    listRig rig({ { 1, "One" } });
    QVERIFY(rig.ok);
    // The two rows are the two events listRig writes for macro 1.
    QCOMPARE(rig.rowCount(), 2);
    DCatchKeyAndMouseItem *row = rig.page.findChildren<DCatchKeyAndMouseItem *>().first();
    // Selects an event row, so a later Insert would have a row to act on if a macro were still
    // chosen.
    QTest::mousePress(row, Qt::LeftButton);
    rig.menuEntry(rig.items().first(), "label_Delete");
    QCOMPARE(rig.fileMacros(), QStringList());
    QCOMPARE(rig.rowCount(), 0);
    QCOMPARE(rig.shownPage(), QString("page_isEmpty"));
    const QByteArray before = rig.bytes();
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    // With no macro left, both Insert and Clear must refuse. They give the same message, leave the
    // file untouched and emit no change signal.
    rig.page.findChild<QPushButton *>("pushButton_InsertMacro")->click();
    rig.page.findChild<QPushButton *>("pushButton_ClearMacroLst")->click();
    QCOMPARE(rig.notice(), QString("Please select a macro first"));
    QCOMPARE(rig.bytes(), before);
    QCOMPARE(changed.size(), 0);
}

// The macro stays in its place in the list and the file, empty.
void tst_macrolist::clear()
{
    listRig rig({ { 1, "One" }, { 2, "Two" } });
    QVERIFY(rig.ok);
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    rig.page.findChild<QPushButton *>("pushButton_ClearMacroLst")->click();
    QCOMPARE(rig.notice(), QString("Clear record macro successful"));
    QCOMPARE(changed.size(), 1);
    // The signal carries the cleared macro's index and name, both as text.
    QCOMPARE(changed.first(), QVariantList({ "1", "One" }));
    QCOMPARE(rig.fileMacros(), QStringList({ "1:One", "2:Two" }));
    // The cleared macro keeps its place before macro 2 in the file's bytes, not only in the list
    // read back.
    QVERIFY(rig.bytes().indexOf("index=\"1\"") < rig.bytes().indexOf("index=\"2\""));
    QList<macroEventInfo> events;
    rig.store.getMacroEvents(rig.path.constData(), "1", events);
    QVERIFY(events.isEmpty());
    QCOMPARE(rig.rowCount(), 0);
    QCOMPARE(rig.page.findChild<QLabel *>("label_TotalTime")->text(), QString("0 MS"));
    QCOMPARE(rig.shownPage(), QString("page_isEmpty"));
}

void tst_macrolist::corruptFileIsNeverWritten_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Add") << "pushButton_Add";
    QTest::newRow("Clear") << "pushButton_ClearMacroLst";
    QTest::newRow("Insert") << "pushButton_InsertMacro";
}

// The file breaks while it is shown: the page says so and writes nothing.
void tst_macrolist::corruptFileIsNeverWritten()
{
    QFETCH(QString, button);
    listRig rig({ { 1, "One" } });
    QVERIFY(rig.ok);
    // An event row and the Mouse option are chosen first, so Insert has something to write.
    QTest::mousePress(rig.page.findChildren<DCatchKeyAndMouseItem *>().first(), Qt::LeftButton);
    rig.page.findChild<QAbstractButton *>("radioButton_Mouse")->click();
    // Keeps the first half of the file's bytes, which leaves the XML cut off in the middle.
    const QByteArray corrupt = rig.bytes().left(rig.bytes().size() / 2);
    QVERIFY(writeBytes(QFile::decodeName(rig.path), corrupt));
    rig.page.findChild<QPushButton *>(button)->click();
    QCOMPARE(rig.notice(), QString("Operate failed"));
    // The file must still hold exactly the cut bytes. The page must not repair or overwrite it.
    QCOMPARE(rig.bytes(), corrupt);
}

// The limit is in UTF-8 bytes, not characters: 21 characters of three bytes (63 bytes) pass, while
// 64 ASCII letters fail. A blank name is accepted here, though export turns one into "Macro.xml".
// Only an empty name is refused as empty.
void tst_macrolist::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("plain") << "Combo"
                           << "Modify macro name successful" << true;
    QTest::newRow("non-Latin") << QString::fromUtf8("连招 ✓")
                               << "Modify macro name successful" << true;
    QTest::newRow("blank") << "   "
                           << "Modify macro name successful" << true;
    QTest::newRow("63 bytes") << QString(21, QChar(0x6F22)) << "Modify macro name successful" << true;
    QTest::newRow("empty") << ""
                           << "Macro name can't be empty" << false;
    QTest::newRow("64 bytes") << QString(64, 'x') << "Macro name is too long" << false;
}

// A new name goes into the file, the row and the shown macro's name;
// a refused one leaves the rename field open and the file alone.
void tst_macrolist::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, notice);
    QFETCH(bool, renamed);
    listRig rig({ { 1, "One" }, { 2, "Two" } });
    QVERIFY(rig.ok);
    DMacroListItem *item = rig.items().first();
    // Opens the rename field from the row's menu. The field starts with the current name.
    rig.menuEntry(item, "label_ModifyNanme");
    auto *stack = item->findChild<QStackedWidget *>("stackedWidget");
    auto *edit = item->findChild<QLineEdit *>("lineEdit_MacroName");
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
    QCOMPARE(edit->text(), QString("One"));
    const QByteArray before = rig.bytes();
    edit->setText(typed);
    item->findChild<QPushButton *>("pushButton_Save")->click();
    QCOMPARE(rig.notice(), notice);
    const QString name = renamed ? typed : QString("One");
    QCOMPARE(item->findChild<QLabel *>("label_MacroName")->text(), name);
    QCOMPARE(rig.fileMacros(), QStringList({ "1:" + name, "2:Two" }));
    // On a refusal the field stays open, so the user can correct the name.
    QCOMPARE(stack->currentWidget()->objectName(), renamed ? QString("page_Default") : QString("page_ModifyName"));
    if (!renamed)
        QCOMPARE(rig.bytes(), before);
    // Called last because it clears the shown macro. It checks that the page's own copy of the
    // name follows the rename.
    QCOMPARE(rig.shownMacro(), QVariantList({ "1", name }));
}

void tst_macrolist::renameLimitSaidWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("said");
    // 22 characters of three bytes make 66 bytes, past the limit, while 21 make 63 and fit.
    QTest::newRow("63 Latin letters") << QString(63, 'x') << false;
    QTest::newRow("64 Latin letters") << QString(64, 'x') << true;
    QTest::newRow("21 Chinese characters") << QString(21, QChar(0x6F22)) << false;
    QTest::newRow("22 Chinese characters") << QString(22, QChar(0x6F22)) << true;
}

// The rename field says a name is too long as soon as the typing passes the
// limit, before Save refuses it.
void tst_macrolist::renameLimitSaidWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(bool, said);
    listRig rig({ { 1, "One" } });
    QVERIFY(rig.ok);
    DMacroListItem *item = rig.items().first();
    rig.menuEntry(item, "label_ModifyNanme");
    auto *edit = item->findChild<QLineEdit *>("lineEdit_MacroName");
    // The field opens holding "One", so it is emptied first and holds only the typed letters.
    edit->clear();
    // Letter by letter, as a keyboard or an input method gives them.
    for (const QChar letter : typed) {
        // Key code 0 with the letter as text, as an input method delivers it. The field inserts
        // the text either way.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(edit, &press);
    }
    // The field keeps the full text past the limit, so it warns instead of cutting the input.
    QCOMPARE(edit->text(), typed);
    QCOMPARE(rig.notice() == "Macro name is too long", said);
}

void tst_macrolist::renameCancel()
{
    listRig rig({ { 1, "One" } });
    QVERIFY(rig.ok);
    DMacroListItem *item = rig.items().first();
    const QByteArray before = rig.bytes();
    // A double-click on the row also opens the rename field.
    QTest::mouseDClick(item, Qt::LeftButton, {}, QPoint(5, 5));
    auto *edit = item->findChild<QLineEdit *>("lineEdit_MacroName");
    edit->setText("Other");
    item->findChild<QPushButton *>("pushButton_Cancel")->click();
    QCOMPARE(item->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), QString("page_Default"));
    QCOMPARE(item->findChild<QLabel *>("label_MacroName")->text(), QString("One"));
    QCOMPARE(rig.bytes(), before);
    rig.menuEntry(item, "label_ModifyNanme");
    // Reopening the field shows the stored name, not the cancelled "Other", so the field is reset
    // from the macro each time it opens.
    QCOMPARE(edit->text(), QString("One"));
}

// A press on the row chooses the macro once; its buttons and line edit keep
// their presses.
void tst_macrolist::pressEmitsOnce()
{
    ScopedDataHome home;
    DMacroListItem item;
    // Before setMacroInfo a row reports "-1" as its index.
    QCOMPARE(item.macroIndex(), QString("-1"));
    item.setMacroInfo("4", "Four");
    item.resize(300, 45);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QSignalSpy clicked(&item, &DMacroListItem::sigMacroItemMouseClicked);
    // A right-button press also chooses the macro, and emits once with its index and name.
    QTest::mousePress(&item, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first(), QVariantList({ "4", "Four" }));
    QTest::mousePress(item.findChild<QPushButton *>("pushButton_MacroOperate"), Qt::LeftButton);
    // The double-click opens the rename page, which shows Save, Cancel and the line edit. The spy
    // is then emptied, so any emissions from the click itself do not count.
    QTest::mouseDClick(&item, Qt::LeftButton, {}, QPoint(5, 5));
    clicked.clear();
    for (const char *name : { "pushButton_Save", "pushButton_Cancel" })
        QTest::mousePress(item.findChild<QPushButton *>(name), Qt::LeftButton);
    QTest::mousePress(item.findChild<QLineEdit *>("lineEdit_MacroName"), Qt::LeftButton);
    QCOMPARE(clicked.size(), 0);
}

void tst_macrolist::menuClosesBeforeItsEntry_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Export") << "label_Export"
                            << "export";
    QTest::newRow("Delete") << "label_Delete"
                            << "delete";
    QTest::newRow("Modify Name") << "label_ModifyNanme"
                                 << "rename";
}

void tst_macrolist::menuClosesBeforeItsEntry()
{
    QFETCH(QString, label);
    QFETCH(QString, entry);
    ScopedDataHome home;
    macroMenuToolWidget menu;
    QStringList order;
    connect(&menu, &macroMenuToolWidget::sigCloseMenuWidow, [&order] { order << "close"; });
    connect(&menu, &macroMenuToolWidget::sigMacroExport, [&order] { order << "export"; });
    connect(&menu, &macroMenuToolWidget::sigMacroDelete, [&order] { order << "delete"; });
    connect(&menu, &macroMenuToolWidget::sigMacroModifyNanme, [&order] { order << "rename"; });
    // The press alone emits nothing. On release the menu first asks to close and only then emits
    // the chosen entry.
    QTest::mousePress(menu.findChild<QLabel *>(label), Qt::LeftButton);
    QVERIFY(order.isEmpty());
    QTest::mouseRelease(menu.findChild<QLabel *>(label), Qt::LeftButton);
    QCOMPARE(order, QStringList({ "close", entry }));
}

// Pressing the operate button again shows the same pop-up, not a new one.
void tst_macrolist::onePopupPerRow()
{
    ScopedDataHome home;
    DMacroListItem item;
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    auto *operate = item.findChild<QPushButton *>("pushButton_MacroOperate");
    // Three clicks on the operate button must still leave a single pop-up and a single menu under
    // the row.
    for (int i = 0; i < 3; ++i)
        operate->click();
    QCOMPARE(item.findChildren<ArrowWidget *>().size(), 1);
    QCOMPARE(item.findChildren<macroMenuToolWidget *>().size(), 1);
    // QTRY_VERIFY processes events until the pop-up is visible or the timeout passes, so a show
    // that happens after the click is still seen.
    QTRY_VERIFY(item.findChild<ArrowWidget *>()->isVisible());
}

void tst_macrolist::failedWritesShowTheFile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("Add") << "add";
    QTest::newRow("Import") << "import";
    QTest::newRow("Export") << "export";
    QTest::newRow("Delete") << "delete";
    QTest::newRow("Clear") << "clear";
    QTest::newRow("Rename") << "rename";
}

// A write the disk refuses is never reported as done, and the list and rows
// show what the file still holds.
void tst_macrolist::failedWritesShowTheFile()
{
    QFETCH(QString, operation);
    listRig rig({ { 1, "One" }, { 2, "Two" } });
    QVERIFY(rig.ok);
    QTemporaryDir folder;
    const QString source = folder.filePath("In.xml");
    QVERIFY(rig.store.createMacroFile(QFile::encodeName(source).constData(), "1", "Macro1",
        { makeEvent("5555555555555555", "1", "key", "5", "B", "down"),
            makeEvent("5555555555555555", "1", "key", "5", "B", "up") }));
    // A file with macro 2's export name already exists, so a failed export must leave its old
    // content in place.
    QVERIFY(writeBytes(folder.filePath("Two.xml"), "an older export"));
    userPromptScript prompts;
    // Import reads In.xml. Every other operation that asks for a path gets the folder.
    prompts.answerPath(operation == "import" ? source : folder.path());
    const QByteArray before = rig.bytes();
    const QStringList names = rig.names();
    SaveWatch failing(true);
    // The second row is macro 2, the one that export, delete and rename act on.
    DMacroListItem *second = rig.items().at(1);
    if (operation == "add") {
        rig.click("pushButton_Add");
    } else if (operation == "import") {
        rig.click("pushButton_Import");
    } else if (operation == "export") {
        rig.menuEntry(second, "label_Export");
    } else if (operation == "delete") {
        rig.menuEntry(second, "label_Delete");
    } else if (operation == "clear") {
        rig.click("pushButton_ClearMacroLst");
    } else {
        rig.menuEntry(second, "label_ModifyNanme");
        second->findChild<QLineEdit *>("lineEdit_MacroName")->setText("Renamed");
        second->findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(second->findChild<QLabel *>("label_MacroName")->text(), QString("Two"));
    }
    // The notice must report a failure. The file, the list, the older export and the event rows of
    // the shown macro must all stay as they were.
    QVERIFY2(rig.notice().contains("failed"), qPrintable(rig.notice()));
    QCOMPARE(rig.bytes(), before);
    QCOMPARE(rig.names(), names);
    QCOMPARE(readBytes(folder.filePath("Two.xml")), QByteArray("an older export"));
    QCOMPARE(rig.rowCount(), 2);
}

// While a recording runs the list keeps its macros: the recording goes to
// the macro it started on.
void tst_macrolist::listWaitsForTheRecording()
{
    listRig rig({ { 1, "One" }, { 2, "Two" } });
    QVERIFY(rig.ok);
    // Recording starts on the shown macro, which is macro 1 after open.
    rig.page.startOrStopRecordMacro();
    QVERIFY(rig.page.m_isRecordMacro);
    const QByteArray before = rig.bytes();
    // While recording, Add and Delete must leave the file byte for byte as it was.
    rig.click("pushButton_Add");
    rig.menuEntry(rig.items().at(1), "label_Delete");
    QCOMPARE(rig.bytes(), before);
    // Two keyboard reports are fed to the page directly.
    rig.page.onKeyboardRecviveStream(66, 0, 1, 1);
    rig.page.onKeyboardRecviveStream(66, 0, 0, 0);
    rig.page.startOrStopRecordMacro();
    QList<macroEventInfo> events;
    rig.store.getMacroEvents(rig.path.constData(), "1", events);
    // Macro 1 had two events, and the four expected show the two recorded ones went to it, the
    // macro the recording started on.
    QCOMPARE(events.size(), 4);
    QCOMPARE(rig.names(), QStringList({ "1:One", "2:Two" }));
}

QTEST_MAIN(tst_macrolist)
#include "tst_macrolist.moc"
