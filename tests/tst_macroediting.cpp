// Editing the events of the shown macro: insert, modify, delete and move.
#include "macro/macrofiles.h"
#include "macrotestsupport.h"
#include "store/macroevent.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace storetest;

// Lets QList<macroEventInfo> serve as a QTest data column, as readOnlyMacro_data needs.
Q_DECLARE_METATYPE(QList<macroEventInfo>)

namespace {

// Macro 1 of the fixture: A down, B down, B up, A up, left down, left up,
// delays 10 to 60 (total 210); macro 2 comes after it.
struct editRig : macroPageRig
{
    // Each rig works on its own copy of the fixture, so a test's edits never reach the next one.
    editRig()
    {
        path = copyFixture(dir, "../macro/editing.xml", "zevrinMacro.xml");
        open();
    }

    // A mouse press on the row widget chooses it as the place for the next edit.
    void choose(int row) { QTest::mousePress(rows().at(row), Qt::LeftButton); }
    // The list starts empty, so a failed read yields no events. The index defaults to macro 1.
    QList<macroEventInfo> fileEvents(const char *index = "1")
    {
        QList<macroEventInfo> events;
        store.getMacroEvents(path.constData(), index, events);
        return events;
    }
    // "mark letter" + "+" for down, "-" for up; new marks read "n".
    static QString shape(const QString &mark, const QString &operate)
    {
        // Only a mark of 16 copies of a, b or c, as in the fixture, keeps its letter; every other
        // mark reads "n". For example, "bbbbbbbbbbbbbbbb" with "up" gives "b-", and any side but
        // "down" gives "-".
        const QString letter = QString("abc").contains(mark.left(1)) && mark.count(mark.at(0)) == 16 ? mark.left(1) : "n";
        return letter + (operate == "down" ? "+" : "-");
    }
    QStringList fileShape()
    {
        QStringList words;
        for (const macroEventInfo &e : fileEvents())
            words << shape(e.mark, e.operateExplain);
        return words;
    }
    QStringList rowShape()
    {
        QStringList words;
        for (DCatchKeyAndMouseItem *row : rows())
            words << shape(row->mark(), row->operateExplain());
        return words;
    }
    // Row texts as the file would hold them: mark, delay, type, code, caption, side.
    QStringList rowTexts()
    {
        QStringList texts;
        for (DCatchKeyAndMouseItem *row : rows())
            texts << QStringList({ row->mark(), row->delay(), row->type(), row->keyCode(), row->codeName(),
                row->operateExplain() })
                         .join(' ');
        return texts;
    }
    QStringList fileTexts()
    {
        QStringList texts;
        for (const macroEventInfo &e : fileEvents())
            texts << QStringList({ e.mark, e.delay, e.type, e.keyCode, QString::fromUtf8(e.codeName),
                e.operateExplain })
                         .join(' ');
        return texts;
    }
    // Takes the first space-separated word of the label: "210 MS" gives 210.
    int total() { return page.findChild<QLabel *>("label_TotalTime")->text().section(' ', 0, 0).toInt(); }
};

// Every mark has its down before its up and nothing else.
bool pairsIntact(const QList<macroEventInfo> &events)
{
    // Joins each mark's sides in file order. A mark passes only if it reads exactly "down,up,", so
    // a missing side, a doubled side, or up before down fails.
    QMap<QByteArray, QString> seen;
    for (const macroEventInfo &e : events) {
        seen[e.mark] += QString::fromLatin1(e.operateExplain) + ",";
    }
    for (const QString &sides : seen) {
        if (sides != "down,up,")
            return false;
    }
    return true;
}

} // namespace

class tst_macroediting : public QObject
{
    Q_OBJECT
private slots:
    void insert_data();
    void insert();
    void insertKeyNeedsACapturedKey();
    void insertLimit_data();
    void insertLimit();
    void modifyButton_data();
    void modifyButton();
    void modifyKeyAndDelay_data();
    void modifyKeyAndDelay();
    void modifyWithoutKey();
    void deletePress_data();
    void deletePress();
    void move_data();
    void move();
    void editsNeedAChosenRow_data();
    void editsNeedAChosenRow();
    void failedWritesShowTheFile_data();
    void failedWritesShowTheFile();
    void handEditedMacroWithinBounds_data();
    void handEditedMacroWithinBounds();
    void editMacroOfMoreThan40Events_data();
    void editMacroOfMoreThan40Events();
    void readOnlyMacro_data();
    void readOnlyMacro();
};

void tst_macroediting::insert_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("after");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("shape");
    // The new press lands right after the chosen row, even when that row is a down inside another
    // press.
    QTest::newRow("after a down row") << 0 << true << 1
                                      << QStringList { "a+", "n+", "n-", "b+", "b-", "a-", "c+", "c-" };
    QTest::newRow("after an up row") << 3 << true << 1
                                     << QStringList { "a+", "b+", "b-", "a-", "n+", "n-", "c+", "c-" };
    QTest::newRow("before the first") << 0 << false << 1
                                      << QStringList { "n+", "n-", "a+", "b+", "b-", "a-", "c+", "c-" };
    QTest::newRow("after the last") << 5 << true << 1
                                    << QStringList { "a+", "b+", "b-", "a-", "c+", "c-", "n+", "n-" };
    // Row 2 is B's up; both new presses sit between it and A's up.
    QTest::newRow("twice after") << 2 << true << 2
                                 << QStringList { "a+", "b+", "b-", "n+", "n-", "n+", "n-", "a-", "c+", "c-" };
    // Both new presses sit before row 2, between B's down and B's up.
    QTest::newRow("twice before") << 2 << false << 2
                                  << QStringList { "a+", "b+", "n+", "n-", "n+", "n-", "b-", "a-", "c+", "c-" };
}

// New presses land next to the chosen row; the file holds the rows in
// their order, every press whole, and the total stays.
void tst_macroediting::insert()
{
    QFETCH(int, chosen);
    QFETCH(bool, after);
    QFETCH(int, times);
    QFETCH(QStringList, shape);
    editRig rig;
    // The fixture's macro 1 shows its six events as six rows.
    QCOMPARE(rig.rows().size(), 6);
    rig.choose(chosen);
    rig.click(after ? "radioButton_InsertAfter" : "radioButton_InsertBefore");
    rig.click("radioButton_Mouse");
    // A mouse right-click press, which the file later holds as codes 516 (down) and 517 (up).
    rig.click("radioButton_MouseRight");
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    for (int i = 0; i < times; ++i)
        rig.click("pushButton_InsertMacro");
    QCOMPARE(rig.notice(), QString("Insert successful"));
    QCOMPARE(changed.size(), times);
    // Each insert emits the signal once; its arguments are the macro index "1" and "Edit".
    QCOMPARE(changed.first(), QVariantList({ "1", "Edit" }));
    QCOMPARE(rig.rowShape(), shape);
    QCOMPARE(rig.rowTexts(), rig.fileTexts());
    QVERIFY(pairsIntact(rig.fileEvents()));
    // The new events have delay 0, so the total stays 210.
    QCOMPARE(rig.total(), 210);
    QVERIFY(rig.fileTexts().join('\n').contains(" 0 mouse 516 Right Click Down down"));
    QVERIFY(rig.fileTexts().join('\n').contains(" 0 mouse 517 Right Click Up up"));
    // Macro 2 keeps its two events and stays after macro 1 in the file.
    QCOMPARE(rig.fileEvents("2").size(), 2);
    QVERIFY(rig.bytes().indexOf("index=\"1\"") < rig.bytes().indexOf("index=\"2\""));
}

// The insert panel takes its own captured key; a key typed into the
// property panel does not count for it.
void tst_macroediting::insertKeyNeedsACapturedKey()
{
    editRig rig;
    // Shown and exposed so that the line edits can really take focus.
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.choose(3);
    auto *pressKey = rig.page.findChild<QLineEdit *>("lineEdit_PressKey");
    pressKey->setFocus();
    QTRY_VERIFY(pressKey->hasFocus());
    rig.page.onKeyboardRecviveStream(66, 0, 1, 1); // B into "Press Key"
    const QByteArray before = rig.bytes();
    rig.click("pushButton_InsertMacro");
    QCOMPARE(rig.notice(), QString("Please enter a key"));
    // A key typed while "Press Key" has focus leaves the insert panel without a key, so nothing is
    // written.
    QCOMPARE(rig.bytes(), before);

    auto *enterKey = rig.page.findChild<QLineEdit *>("lineEdit_EnterKey");
    enterKey->setFocus();
    QTRY_VERIFY(enterKey->hasFocus());
    rig.page.onKeyboardRecviveStream(68, 0, 1, 1); // D
    // Key down and then key up into "Enter Key" set it to "D".
    rig.page.onKeyboardRecviveStream(68, 0, 0, 0);
    QCOMPARE(enterKey->text(), QString("D"));
    rig.click("pushButton_InsertMacro");
    QCOMPARE(rig.notice(), QString("Insert successful"));
    QCOMPARE(rig.fileShape(), QStringList({ "a+", "b+", "b-", "a-", "n+", "n-", "c+", "c-" }));
    // Inserted after row 3, A's up, as rows 4 and 5 with delay 0 and code 7.
    QVERIFY(rig.fileTexts().at(4).endsWith(" 0 key 7 D down"));
    QVERIFY(rig.fileTexts().at(5).endsWith(" 0 key 7 D up"));
}

void tst_macroediting::insertLimit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("accepted");
    // At 39 rows the two new events make 41; at 40 rows the insert is refused.
    QTest::newRow("39 rows") << 39 << true;
    QTest::newRow("40 rows") << 40 << false;
}

void tst_macroediting::insertLimit()
{
    QFETCH(int, rows);
    QFETCH(bool, accepted);
    editRig rig;
    QList<macroEventInfo> events;
    for (int i = 0; i < rows; ++i) {
        // Pairs of events share a mark, i / 2 left-padded with 'f' to 16 characters: events 0 and
        // 1 get "fffffffffffffff0".
        const QByteArray mark = QByteArray::number(i / 2).rightJustified(16, 'f');
        events << makeEvent(mark, "1", "key", "4", "A", i % 2 ? "up" : "down");
    }
    // Replaces macro 1's events in the file and reloads, so the page shows exactly rows events.
    QVERIFY(rig.store.replaceMacroEvents(rig.path.constData(), "1", events));
    rig.page.loadMacroList();
    QCOMPARE(rig.rows().size(), rows);
    rig.choose(0);
    rig.click("radioButton_Mouse");
    // A mouse press is chosen to be inserted. The bytes are kept to prove that a refused insert
    // writes nothing.
    const QByteArray before = rig.bytes();
    rig.click("pushButton_InsertMacro");
    QCOMPARE(rig.rows().size(), accepted ? rows + 2 : rows);
    QCOMPARE(rig.fileEvents().size(), accepted ? rows + 2 : rows);
    if (!accepted) {
        QCOMPARE(rig.notice(), QString("The record of events has reached the limit"));
        QCOMPARE(rig.bytes(), before);
        return;
    }
    // What the page wrote comes back in through its own import, exported as Export writes it.
    const QString exported = rig.dir.filePath("Export.xml");
    // The result is exported as a one-macro file and read back through the program's import, which
    // must accept it whole.
    QVERIFY(rig.store.createMacroFile(QFile::encodeName(exported).constData(), "1", "Macro1", rig.fileEvents()));
    QList<macroEventInfo> imported;
    QCOMPARE(int(macroFiles::readImport(rig.store, exported, imported)), int(macroFiles::importFault::None));
    QCOMPARE(imported.size(), rows + 2);
}

void tst_macroediting::modifyButton_data()
{
    QTest::addColumn<int>("chosen");
    // Rows 1 and 2 are B's down and up, with delays 20 and 30.
    QTest::newRow("down row chosen") << 1;
    QTest::newRow("up row chosen") << 2;
}

// A key press switched to the centre button: both rows change, each on its
// own side, whichever was chosen; only the chosen row's delay changes.
void tst_macroediting::modifyButton()
{
    QFETCH(int, chosen);
    editRig rig;
    rig.choose(chosen);
    rig.click("radioButton_MouseEvent");
    rig.click("radioButton_2center");
    rig.page.findChild<QLineEdit *>("lineEdit_DelayNum")->setText("500");
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    rig.click("pushButton_ModifyMacro");
    QCOMPARE(rig.notice(), QString("Modify successful"));
    QCOMPARE(changed.size(), 1);
    // Only the chosen side takes 500; the partner keeps its fixture delay.
    const QString delayDown = chosen == 1 ? "500" : "20";
    const QString delayUp = chosen == 2 ? "500" : "30";
    QCOMPARE(rig.fileTexts().mid(1, 2),
        QStringList({ "bbbbbbbbbbbbbbbb " + delayDown + " mouse 519 Center Click Down down",
            "bbbbbbbbbbbbbbbb " + delayUp + " mouse 520 Center Click Up up" }));
    QCOMPARE(rig.rowTexts(), rig.fileTexts());
    // The old delay of the chosen row is swapped for 500. With row 1 chosen that is 210 - 20 + 500
    // = 690.
    QCOMPARE(rig.total(), 210 - (chosen == 1 ? 20 : 30) + 500);
}

void tst_macroediting::modifyKeyAndDelay_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("texts");
    // Row 5 is the left up with delay 60. Both sides of the press become key E, code 8; the down
    // keeps its 50 and the emptied delay field stores 0 on the chosen up.
    QTest::newRow("mouse up to key E, empty delay")
        << 5 << "" << 69
        << QStringList { "cccccccccccccccc 50 key 8 E down", "cccccccccccccccc 0 key 8 E up" };
    // Key 0 means no key is captured, so only row 4's delay changes, from 50 to 7, and both rows
    // stay a left click.
    QTest::newRow("delay only") << 4 << "7" << 0
                                << QStringList { "cccccccccccccccc 7 mouse 513 Left Click Down down",
                                       "cccccccccccccccc 60 mouse 514 Left Click Up up" };
}

void tst_macroediting::modifyKeyAndDelay()
{
    QFETCH(int, chosen);
    QFETCH(QString, delay);
    QFETCH(int, key);
    QFETCH(QStringList, texts);
    editRig rig;
    rig.choose(chosen);
    // A key is captured only after the keyboard event type is chosen.
    if (key) {
        rig.click("radioButton_KeyboardEvent");
        rig.page.onKeyboardRecviveStream(key, 0, 1, 1);
    }
    rig.page.findChild<QLineEdit *>("lineEdit_DelayNum")->setText(delay);
    rig.click("pushButton_ModifyMacro");
    QCOMPARE(rig.notice(), QString("Modify successful"));
    QCOMPARE(rig.fileTexts().mid(4), texts);
    QCOMPARE(rig.rowTexts(), rig.fileTexts());
}

// A key row whose key field was emptied, or filled with nothing the tables
// know, is not changed.
void tst_macroediting::modifyWithoutKey()
{
    editRig rig;
    rig.choose(0);
    rig.click("radioButton_KeyboardEvent");
    // The bytes taken before both attempts must survive both refusals.
    const QByteArray before = rig.bytes();
    rig.click("pushButton_ModifyMacro");
    QCOMPARE(rig.notice(), QString("Please enter a key"));
    rig.page.onKeyboardRecviveStream(12345, 0, 1, 1); // a key without a device code
    rig.click("pushButton_ModifyMacro");
    QCOMPARE(rig.notice(), QString("Please enter a key"));
    QCOMPARE(rig.bytes(), before);
}

void tst_macroediting::deletePress_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("shape");
    QTest::addColumn<int>("total");
    // Deleting either of B's rows removes both, which takes 20 and 30 from 210 and leaves 160.
    QTest::newRow("down row") << 1 << QStringList { "a+", "a-", "c+", "c-" } << 160;
    QTest::newRow("up row") << 2 << QStringList { "a+", "a-", "c+", "c-" } << 160;
    // Row 3 is A's up; deleting it removes A's down too, 10 and 40, which leaves 160.
    QTest::newRow("outer press") << 3 << QStringList { "b+", "b-", "c+", "c-" } << 160;
    // The mouse press has delays 50 and 60, so 100 remains.
    QTest::newRow("mouse press") << 4 << QStringList { "a+", "b+", "b-", "a-" } << 100;
}

void tst_macroediting::deletePress()
{
    QFETCH(int, row);
    QFETCH(QStringList, shape);
    QFETCH(int, total);
    editRig rig;
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    // The spy is attached before the click, since the click removes the row's press.
    QSignalSpy removed(rig.rows().at(row), &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
    rig.rows().at(row)->findChild<QPushButton *>("pushButton_Delete")->click();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(rig.rowShape(), shape);
    QCOMPARE(rig.fileShape(), shape);
    QCOMPARE(rig.total(), total);
}

void tst_macroediting::move_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("shape");
    const QStringList same { "a+", "b+", "b-", "a-", "c+", "c-" };
    QTest::newRow("first up") << 0 << true << same;
    QTest::newRow("last down") << 5 << false << same;
    // Row 2 is B's up; moving it above B's down would split the press, so nothing moves.
    QTest::newRow("up onto its own down") << 2 << true << same;
    QTest::newRow("down onto its own up") << 1 << false << same;
    // A's up, row 3, swaps with the left down below it.
    QTest::newRow("down past another") << 3 << false << QStringList { "a+", "b+", "b-", "c+", "a-", "c-" };
    // A's up swaps with B's up above it; the presses then overlap, but each down still comes
    // before its up.
    QTest::newRow("up past another") << 3 << true << QStringList { "a+", "b+", "a-", "b-", "c+", "c-" };
}

// Moves never carry a row past its own partner; the file follows the rows,
// and the chosen row travels with its place.
void tst_macroediting::move()
{
    QFETCH(int, chosen);
    QFETCH(bool, up);
    QFETCH(QStringList, shape);
    editRig rig;
    // Kept to prove that a refused move writes nothing.
    const QByteArray before = rig.bytes();
    rig.choose(chosen);
    DCatchKeyAndMouseItem *moving = rig.rows().at(chosen);
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    rig.click(up ? "pushButton_MoveUp" : "pushButton_MoveDown");
    QCOMPARE(rig.rowShape(), shape);
    QCOMPARE(rig.fileShape(), shape);
    // A move counts as made when the shape differs from the fixture's; a refused move emits no
    // signal and writes nothing.
    const bool moved = shape != QStringList({ "a+", "b+", "b-", "a-", "c+", "c-" });
    QCOMPARE(changed.size(), moved ? 1 : 0);
    if (!moved) {
        QCOMPARE(rig.bytes(), before);
        return;
    }
    // Again the same way: the row moves on from its new place.
    rig.click(up ? "pushButton_MoveUp" : "pushButton_MoveDown");
    // Two moves the same way leave the chosen row two places from where it started: row 3 moved
    // down twice ends at row 5.
    QCOMPARE(rig.rows().indexOf(moving), up ? chosen - 2 : chosen + 2);
    QCOMPARE(rig.rowTexts(), rig.fileTexts());
}

void tst_macroediting::editsNeedAChosenRow_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Insert") << "pushButton_InsertMacro";
    QTest::newRow("Modify") << "pushButton_ModifyMacro";
    QTest::newRow("Up") << "pushButton_MoveUp";
    QTest::newRow("Down") << "pushButton_MoveDown";
}

void tst_macroediting::editsNeedAChosenRow()
{
    QFETCH(QString, button);
    editRig rig;
    // No row is chosen; only the mouse type is set, so each button fails only for want of a row.
    rig.click("radioButton_Mouse");
    const QByteArray before = rig.bytes();
    rig.page.findChild<QPushButton *>(button)->click();
    QCOMPARE(rig.notice(), QString("Please select a specific location first"));
    QCOMPARE(rig.bytes(), before);
}

void tst_macroediting::failedWritesShowTheFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Insert") << "pushButton_InsertMacro";
    QTest::newRow("Modify") << "pushButton_ModifyMacro";
    QTest::newRow("Up") << "pushButton_MoveUp";
    QTest::newRow("Down") << "pushButton_MoveDown";
    QTest::newRow("Delete") << "pushButton_Delete";
}

// An edit the disk refuses is not reported as done; the rows show the file.
void tst_macroediting::failedWritesShowTheFile()
{
    QFETCH(QString, button);
    editRig rig;
    // Row 3, mouse, mouse event and delay 999 are chosen so that every button would otherwise
    // change the file.
    rig.choose(3);
    rig.click("radioButton_Mouse");
    rig.click("radioButton_MouseEvent");
    rig.page.findChild<QLineEdit *>("lineEdit_DelayNum")->setText("999");
    const QByteArray before = rig.bytes();
    const QStringList texts = rig.fileTexts();
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    // While this watch lives, the store's writes fail, as the test's comment says the disk refuses
    // them.
    storetest::SaveWatch failing(true);
    if (button == "pushButton_Delete")
        rig.rows().at(3)->findChild<QPushButton *>(button)->click();
    else
        rig.click(qPrintable(button));
    QCOMPARE(rig.notice(), QString("Operate failed"));
    QCOMPARE(rig.bytes(), before);
    QCOMPARE(changed.size(), 0);
    // Waits until the rows show the file again, since the page may restore them after the failure.
    QTRY_COMPARE(rig.rowTexts(), texts);
    QCOMPARE(rig.total(), 210);
}

namespace {
// A macro file of one macro with the given presses of key A, each press's
// down delay given, its up delay 1.
QByteArray handEditedMacro(const QList<QByteArray> &downDelays)
{
    // Writes the XML by hand, so values the store would never write get into the file. Each press
    // gets a mark of its number padded with '0' to 16 characters: a down with the given delay
    // text, then an up with delay 1.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                      "<macro index=\"1\" name=\"Edited\">\n";
    // About 230 bytes per press, so the text is not reallocated as it grows.
    text.reserve(downDelays.size() * 230);
    for (int i = 0; i < downDelays.size(); ++i) {
        const QByteArray mark = QByteArray::number(i).rightJustified(16, '0');
        const QByteArray head = "<item mark=\"" + mark + "\" delay=\"";
        text += head + downDelays.at(i) + "\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n";
        text += head + "1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n";
    }
    return text + "</macro>\n</Parameters>\n";
}

QList<QByteArray> repeated(int count, const QByteArray &delay)
{
    QList<QByteArray> delays;
    for (int i = 0; i < count; ++i)
        delays << delay;
    return delays;
}
} // namespace

void tst_macroediting::handEditedMacroWithinBounds_data()
{
    QTest::addColumn<QList<QByteArray>>("downDelays");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstDelay");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("log");
    // 50,000 presses make 100,000 events. The page shows kMaxEvents rows of delay 1, so the total
    // reads kMaxEvents MS.
    QTest::newRow("100,000 events")
        << repeated(50000, "1") << macroEvents::kMaxEvents << "1" << QString("%1 MS").arg(macroEvents::kMaxEvents)
        << QString("holds 100000 events; the page shows the first %1").arg(macroEvents::kMaxEvents);
    // Past INT_MAX in sum, and each past the delay fields' range.
    QTest::newRow("delays of 2,000,000,000") << repeated(4, "2000000000") << 8 << "65535"
                                             << "262144 MS"
                                             << "has 4 delays outside 0 to 65535";
    // One down shown as 65535 plus its up of 1 gives 65536.
    QTest::newRow("delay past 64 bits") << QList<QByteArray>({ "99999999999999999999999" }) << 2 << "65535"
                                        << "65536 MS"
                                        << "has 1 delays outside";
    // "-7" and "soon" are both shown as 0, which leaves only the two ups: 2 MS.
    QTest::newRow("negative and text delays") << QList<QByteArray>({ "-7", "soon" }) << 4 << "0"
                                              << "2 MS"
                                              << "has 2 delays outside";
}

// A macro file edited by hand beyond what a recording or an import makes is
// shown within those bounds, with a log line, and its total delay is summed
// without overflow.
void tst_macroediting::handEditedMacroWithinBounds()
{
    QFETCH(QList<QByteArray>, downDelays);
    QFETCH(int, rows);
    QFETCH(QString, firstDelay);
    QFETCH(QString, total);
    QFETCH(QString, log);
    macroPageRig rig;
    QVERIFY(writeBytes(QFile::decodeName(rig.path), handEditedMacro(downDelays)));
    // The expected warning is matched as a literal substring of the logged line.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(log)));
    // Opened only after the file is written, so the load reads the hand-made macro.
    rig.open();
    QCOMPARE(rig.rows().size(), rows);
    QCOMPARE(rig.rows().first()->delay(), firstDelay);
    QCOMPARE(rig.page.findChild<QLabel *>("label_TotalTime")->text(), total);
}

namespace {
// 19 presses of A, then X down, Y down, Y up, X up: 42 events, X's release past row 40.
QList<macroEventInfo> pressesPast40()
{
    QList<macroEventInfo> events;
    // 19 presses of A make 38 events with decimal marks. X then wraps Y, so X's down is row 38 and
    // its up is row 41.
    for (int i = 0; i < 19; ++i) {
        const QByteArray mark = QByteArray::number(i).rightJustified(16, '0');
        events << makeEvent(mark, "3", "key", "4", "A", "down") << makeEvent(mark, "3", "key", "4", "A", "up");
    }
    events << makeEvent("xxxxxxxxxxxxxxxx", "5", "key", "27", "X", "down")
           << makeEvent("yyyyyyyyyyyyyyyy", "5", "key", "28", "Y", "down")
           << makeEvent("yyyyyyyyyyyyyyyy", "5", "key", "28", "Y", "up")
           << makeEvent("xxxxxxxxxxxxxxxx", "5", "key", "27", "X", "up");
    return events;
}
} // namespace

void tst_macroediting::editMacroOfMoreThan40Events_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("Modify the press whose release is row 42") << false;
    QTest::newRow("Delete it") << true;
}

// A macro longer than the page records (the page itself makes 41 events with an insert at 39 rows) is shown
// whole, so an edit reaches a press and its release together, a later edit writes back nothing stale, and the
// file comes back in through the program's own import.
void tst_macroediting::editMacroOfMoreThan40Events()
{
    QFETCH(bool, remove);
    macroPageRig rig;
    QVERIFY(rig.store.createXmlFile(rig.path.constData()));
    QVERIFY(rig.store.addMacroWithEvents(rig.path.constData(), "1", "Long", pressesPast40()));
    rig.open();
    QCOMPARE(rig.rows().size(), 42);
    // Row 38 is X's down, whose up is row 41.
    QTest::mousePress(rig.rows().at(38), Qt::LeftButton);
    if (remove) {
        rig.rows().at(38)->findChild<QPushButton *>("pushButton_Delete")->click();
    } else {
        rig.click("radioButton_MouseEvent");
        // The mouse event type with the default button turns both X rows into a left click, codes
        // 513 and 514.
        rig.click("pushButton_ModifyMacro");
        QCOMPARE(rig.notice(), QString("Modify successful"));
    }
    // A second edit, elsewhere.
    QTest::mousePress(rig.rows().at(0), Qt::LeftButton);
    rig.page.findChild<QLineEdit *>("lineEdit_DelayNum")->setText("9");
    rig.click("pushButton_ModifyMacro");
    QCOMPARE(rig.notice(), QString("Modify successful"));

    QList<macroEventInfo> events;
    rig.store.getMacroEvents(rig.path.constData(), "1", events);
    // Deleting X removes both its rows, which leaves 40 events.
    QCOMPARE(events.size(), remove ? 40 : 42);
    QVERIFY(pairsIntact(events));
    QCOMPARE(QByteArray(events.first().delay), QByteArray("9"));
    if (!remove) {
        QCOMPARE(QByteArray(events.at(38).keyCode), QByteArray("513"));
        QCOMPARE(QByteArray(events.at(41).keyCode), QByteArray("514"));
        QCOMPARE(QByteArray(events.at(41).operateExplain), QByteArray("up"));
    }
    QList<macroEventInfo> imported;
    QString why;
    // The file after both edits must pass the program's import with no fault.
    QCOMPARE(int(macroFiles::readImport(rig.store, QFile::decodeName(rig.path), imported, &why)),
        int(macroFiles::importFault::None));
    QCOMPARE(imported.size(), events.size());
}

void tst_macroediting::readOnlyMacro_data()
{
    QTest::addColumn<QList<macroEventInfo>>("events");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("rows");
    QList<macroEventInfo> many;
    // kMaxEvents / 2 + 1 presses always make more than kMaxEvents events, while the page shows
    // only kMaxEvents rows.
    for (int i = 0; i < macroEvents::kMaxEvents / 2 + 1; ++i) {
        const QByteArray mark = QByteArray::number(i).rightJustified(16, '0');
        many << makeEvent(mark, "1", "key", "4", "A", "down") << makeEvent(mark, "1", "key", "4", "A", "up");
    }
    // Four events: two presses of A. The second event's type becomes "monkey", which the program
    // does not play.
    QList<macroEventInfo> unplayable = pressesPast40().mid(0, 4);
    copyFixedText(unplayable[1].type, "monkey");
    // Every button, and "Record" for startOrStopRecordMacro, gets one row for each kind of
    // read-only macro.
    for (const char *button : { "pushButton_InsertMacro", "pushButton_ModifyMacro", "pushButton_MoveUp",
             "pushButton_MoveDown", "pushButton_Delete", "Record" }) {
        QTest::newRow(qPrintable(QString("more events than shown: %1").arg(button)))
            << many << QString(button) << macroEvents::kMaxEvents;
        QTest::newRow(qPrintable(QString("an event not played: %1").arg(button))) << unplayable << QString(button) << 4;
    }
}

// A macro file edited by hand into a macro no import takes is shown, in part, with a notice, and no edit or
// recording touches it; Clear still empties it.
void tst_macroediting::readOnlyMacro()
{
    QFETCH(QList<macroEventInfo>, events);
    QFETCH(QString, button);
    QFETCH(int, rows);
    const QString readOnly = QString("This macro cannot be edited here: it holds more than %1 events, or events the "
                                     "program does not play")
                                 .arg(macroEvents::kMaxEvents);
    macroPageRig rig;
    QVERIFY(rig.store.createXmlFile(rig.path.constData()));
    QVERIFY(rig.store.addMacroWithEvents(rig.path.constData(), "1", "Edited", events));
    // The load must log that the macro is shown read-only.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is shown read-only"));
    rig.open();
    QCOMPARE(rig.rows().size(), rows);
    QCOMPARE(rig.notice(), readOnly);
    QTest::mousePress(rig.rows().at(1), Qt::LeftButton);
    rig.click("radioButton_Mouse");
    rig.click("radioButton_MouseEvent");
    // The notice is set to "-" after the setup clicks, so the check below proves the button itself
    // brought the read-only notice back.
    rig.page.findChild<CbNotice *>()->showNotice("-");
    const QByteArray before = rig.bytes();
    QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
    if (button == "pushButton_Delete")
        rig.rows().at(1)->findChild<QPushButton *>(button)->click();
    else if (button == "Record")
        rig.page.startOrStopRecordMacro();
    else
        rig.click(qPrintable(button));
    QCOMPARE(rig.notice(), readOnly);
    // Recording does not start on a read-only macro.
    QVERIFY(!rig.page.m_isRecordMacro);
    QCOMPARE(rig.bytes(), before);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(rig.rows().size(), rows);

    // Clear still works on a read-only macro and leaves it with no events in the file.
    rig.click("pushButton_ClearMacroLst");
    QCOMPARE(rig.notice(), QString("Clear record macro successful"));
    QList<macroEventInfo> left;
    rig.store.getMacroEvents(rig.path.constData(), "1", left);
    QCOMPARE(left.size(), 0);
}

QTEST_MAIN(tst_macroediting)
#include "tst_macroediting.moc"
