// The macro file: macros and their events, found by index and exact mark.
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <functional>

#include <tinyxml.h>

#include <QtTest>

using namespace storetest;

using macroFileOp = std::function<bool(xmlInterface &, const QByteArray &path)>;
// Registers the operation type with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before a std::function can be used as a column of test data.
Q_DECLARE_METATYPE(macroFileOp)

namespace {
// Each mark is sixteen characters long and is shared by the down and up items of one press. A's
// mark also appears as the caption of C's item in init(), so matching must look at the mark
// attribute alone.
const char *const kMarkA = "aaaa000000000001";
const char *const kMarkB = "bbbb000000000002";
const char *const kMarkC = "cccc000000000003";
} // namespace

// Every test function works on a file of its own inside one temporary folder that lives for the
// whole run; init() writes that file before each test and each data row.
class tst_XmlStoreMacro : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void newMacroFileLayout();
    void deleteRemovesExactlyOnePress_data();
    void deleteRemovesExactlyOnePress();
    void modifyEvent_data();
    void modifyEvent();
    void moveEvent_data();
    void moveEvent();
    void insertEvent_data();
    void insertEvent();
    void emptyMarkChangesNothing_data();
    void emptyMarkChangesNothing();
    void macroInfo();
    void macroNamedLikeAnIndexIsLeftAlone();
    void replaceEventsInPlace_data();
    void replaceEventsInPlace();
    void wholeMacroWrites();

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    xmlInterface m_store;

    // Lists a macro's events as "mark/direction" strings, the form the expected lists below use,
    // so order and direction are compared in one step.
    QStringList events(const char *macroIndex = "1");
    // A refusal logged by mistake lands here, never in the home folder.
    ScopedDataHome m_home;
};

// Sets the organization and application names on the application object once, before init() runs
// for the first test; they hold for every test after it.
void tst_XmlStoreMacro::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
}

// Macro 1 holds a press of A, a press of B, and the down item of C, whose
// caption happens to hold A's mark.
void tst_XmlStoreMacro::init()
{
    // All data rows of one test function get the same file name, because the name comes from the
    // function and not from the row.
    m_path = pathIn(m_dir, QStringLiteral("%1.xml").arg(QTest::currentTestFunction()));
    QVERIFY(m_store.createXmlFile(m_path));
    QVERIFY(m_store.addMacro(m_path, "1", "Macro1"));
    // The five items stand in this order, so positions 0 to 4 are A down, A up, B down, B up and C
    // down. The rows below count positions from here.
    QVERIFY(m_store.addMacroEvents(m_path,
        { makeEvent(kMarkA, "0", "key", "4", "A", "down"), makeEvent(kMarkA, "60", "key", "4", "A", "up"),
            makeEvent(kMarkB, "30", "key", "5", "B", "down"), makeEvent(kMarkB, "70", "key", "5", "B", "up"),
            makeEvent(kMarkC, "20", "mouse", "513", kMarkA, "down") },
        "1"));
}

QStringList tst_XmlStoreMacro::events(const char *macroIndex)
{
    QList<macroEventInfo> list;
    m_store.getMacroEvents(m_path, macroIndex, list);
    return marksOf(list);
}

// Checks the exact bytes of a new file: the declaration, a root with profileIndex 1, four spaces
// per level, and the attributes of an item in a fixed order.
void tst_XmlStoreMacro::newMacroFileLayout()
{
    const QByteArray path = pathIn(m_dir, "zevrinMacro.xml");
    QVERIFY(m_store.createXmlFile(path));
    QVERIFY(m_store.addMacro(path, "1", "Macro1"));
    QVERIFY(m_store.addMacroEvents(path, { makeEvent(kMarkA, "0", "key", "4", "A", "down") }, "1"));
    // Macro 2 was never added, so adding events to it is refused and the bytes below hold macro 1
    // alone.
    QVERIFY(!m_store.addMacroEvents(path, { makeEvent(kMarkA, "0", "key", "4", "A", "down") }, "2"));
    QCOMPARE(readBytes(QFile::decodeName(path)),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                   "<Parameters profileIndex=\"1\">\n"
                   "    <macro index=\"1\" name=\"Macro1\">\n"
                   "        <item mark=\"aaaa000000000001\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                   "operateExplain=\"down\" />\n"
                   "    </macro>\n"
                   "</Parameters>\n"));
}

void tst_XmlStoreMacro::deleteRemovesExactlyOnePress_data()
{
    QTest::addColumn<QByteArray>("macroIndex");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QStringList>("remaining");
    const QString a = kMarkA, b = kMarkB, c = kMarkC;
    // A press is every item of one mark, both down and up. C's caption equals A's mark and still
    // survives, so only the mark attribute is matched.
    QTest::newRow("both items of A, not C's caption")
        << QByteArray("1") << QByteArray(kMarkA) << QStringList { b + "/down", b + "/up", c + "/down" };
    QTest::newRow("a single item") << QByteArray("1") << QByteArray(kMarkC)
                                   << QStringList { a + "/down", a + "/up", b + "/down", b + "/up" };
    // A prefix of a mark finds nothing, because marks match only as a whole.
    QTest::newRow("part of a mark matches nothing") << QByteArray(
        "1") << QByteArray("aaaa") << QStringList { a + "/down", a + "/up", b + "/down", b + "/up", c + "/down" };
    QTest::newRow("missing macro") << QByteArray("2") << QByteArray(kMarkA)
                                   << QStringList { a + "/down", a + "/up", b + "/down", b + "/up", c + "/down" };
}

void tst_XmlStoreMacro::deleteRemovesExactlyOnePress()
{
    QFETCH(QByteArray, macroIndex);
    QFETCH(QByteArray, mark);
    QFETCH(QStringList, remaining);
    // The file starts with five items, so fewer expected items means a delete happened. "a single
    // item" leaves four and expects true; "missing macro" leaves five and expects false.
    const bool changes = remaining.size() < 5;
    QCOMPARE(m_store.deleteMacroEvent(m_path, macroIndex, mark), changes);
    QCOMPARE(events(), remaining);
}

void tst_XmlStoreMacro::modifyEvent_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("changedPosition"); // -1: nothing changes
    QTest::newRow("first item of A") << QByteArray(kMarkA) << 0 << 0;
    QTest::newRow("second item of A") << QByteArray(kMarkA) << 1 << 1;
    // With which set to 5, the B row expects B's first item, at position 2, to change. The rows
    // expect 1 to pick the second item of a mark and any other value to pick the first.
    QTest::newRow("any other which is the first") << QByteArray(kMarkB) << 5 << 2;
    // C has one item, so asking for its second item changes nothing and the call returns false.
    QTest::newRow("second item of a single-item mark") << QByteArray(kMarkC) << 1 << -1;
    QTest::newRow("unknown mark") << QByteArray("dddd000000000004") << 0 << -1;
}

void tst_XmlStoreMacro::modifyEvent()
{
    QFETCH(QByteArray, mark);
    QFETCH(int, which);
    QFETCH(int, changedPosition);
    QList<macroEventInfo> before;
    m_store.getMacroEvents(m_path, "1", before);

    // The replacement's mark and direction must never reach the file. The loop below checks that
    // only delay, type, key code and caption are taken from it.
    const macroEventInfo replacement = makeEvent("ignored", "99", "mouse", "516", "Right Click Down", "ignored");
    // The call returns true exactly when the row names a position to change.
    QCOMPARE(m_store.modifyMacroEvent(m_path, "1", mark, which, replacement), changedPosition >= 0);

    QList<macroEventInfo> after;
    m_store.getMacroEvents(m_path, "1", after);
    QCOMPARE(after.size(), before.size());
    // Each position is compared with its own earlier record, so a change that lands on the wrong
    // item fails even though the count stays at five.
    for (int i = 0; i < after.size(); ++i) {
        const bool changed = i == changedPosition;
        QCOMPARE(QByteArray(after[i].delay), QByteArray(changed ? "99" : before[i].delay));
        QCOMPARE(QByteArray(after[i].type), QByteArray(changed ? "mouse" : before[i].type));
        QCOMPARE(QByteArray(after[i].keyCode), QByteArray(changed ? "516" : before[i].keyCode));
        QCOMPARE(QByteArray(after[i].codeName), QByteArray(changed ? "Right Click Down" : before[i].codeName));
        // The mark and the direction stay whatever the record holds.
        QCOMPARE(QByteArray(after[i].mark), QByteArray(before[i].mark));
        QCOMPARE(QByteArray(after[i].operateExplain), QByteArray(before[i].operateExplain));
    }
}

void tst_XmlStoreMacro::moveEvent_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("expected"); // empty: unchanged
    const QString a = kMarkA, b = kMarkB, c = kMarkC;
    // direction 1 moves an item up and 0 moves it down; second 1 picks the mark's second item and
    // 0 its first. Here A's up item moves up and swaps with A's down item.
    QTest::newRow("A's up item moves up")
        << QByteArray(kMarkA) << 1 << 1 << QStringList { a + "/up", a + "/down", b + "/down", b + "/up", c + "/down" };
    QTest::newRow("B's down item moves down")
        << QByteArray(kMarkB) << 0 << 0 << QStringList { a + "/down", a + "/up", b + "/up", b + "/down", c + "/down" };
    // B's up item is fourth; moving it down swaps it with C's down item, which is last.
    QTest::newRow("second to last moves last")
        << QByteArray(kMarkB) << 0 << 1 << QStringList { a + "/down", a + "/up", b + "/down", c + "/down", b + "/up" };
    QTest::newRow("last moves up") << QByteArray(kMarkC) << 1 << 0
                                   << QStringList { a + "/down", a + "/up", b + "/down", c + "/down", b + "/up" };
    // The last item cannot move down and the first cannot move up; both calls return false and
    // leave the order as it was.
    QTest::newRow("last down stays") << QByteArray(kMarkC) << 0 << 0 << QStringList();
    QTest::newRow("first up stays") << QByteArray(kMarkA) << 1 << 0 << QStringList();
    // C has only one item, so second 1 finds nothing to move.
    QTest::newRow("no second item") << QByteArray(kMarkC) << 1 << 1 << QStringList();
}

void tst_XmlStoreMacro::moveEvent()
{
    QFETCH(QByteArray, mark);
    QFETCH(int, direction);
    QFETCH(int, second);
    QFETCH(QStringList, expected);
    const QStringList before = events();
    QCOMPARE(m_store.moveMacroEvent(m_path, "1", mark, direction, second), !expected.isEmpty());
    // An empty expected list means the order read before the call must come back unchanged.
    QCOMPARE(events(), expected.isEmpty() ? before : expected);
}

void tst_XmlStoreMacro::insertEvent_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("position");
    // after 0 puts the new item in front of B's first item, at position 2; after 1 puts it behind
    // that item, at position 3. Either way the list grows to six.
    QTest::newRow("before the first item of B") << 0 << 2;
    QTest::newRow("after the first item of B") << 1 << 3;
}

void tst_XmlStoreMacro::insertEvent()
{
    QFETCH(int, after);
    QFETCH(int, position);
    QVERIFY(m_store.insertMacroEvent(
        m_path, "1", kMarkB, after, makeEvent("eeee000000000005", "5", "key", "6", "C", "down")));
    const QStringList list = events();
    QCOMPARE(list.size(), 6);
    QCOMPARE(list[position], QStringLiteral("eeee000000000005/down"));
}

void tst_XmlStoreMacro::emptyMarkChangesNothing_data()
{
    QTest::addColumn<macroFileOp>("op");
    const macroEventInfo e = makeEvent("", "1", "key", "4", "A", "down");
    // Each operation names the empty mark on macro 1, and the test expects all four to be refused.
    QTest::newRow("delete") << macroFileOp(
        [](xmlInterface &s, const QByteArray &p) { return s.deleteMacroEvent(p, "1", ""); });
    QTest::newRow("modify") << macroFileOp(
        [e](xmlInterface &s, const QByteArray &p) { return s.modifyMacroEvent(p, "1", "", 0, e); });
    QTest::newRow("insert") << macroFileOp(
        [e](xmlInterface &s, const QByteArray &p) { return s.insertMacroEvent(p, "1", "", 1, e); });
    QTest::newRow("move") << macroFileOp(
        [](xmlInterface &s, const QByteArray &p) { return s.moveMacroEvent(p, "1", "", 0, 0); });
}

// An item without a mark attribute is there too: an empty mark must not be
// taken for "the item without a mark".
void tst_XmlStoreMacro::emptyMarkChangesNothing()
{
    QFETCH(macroFileOp, op);
    QVERIFY(m_store.addMacroEvents(m_path, { makeEvent("", "1", "key", "7", "D", "down") }, "1"));
    // These are the bytes after the unmarked item was added; a refused operation must leave them
    // exactly as they are.
    const QByteArray before = readBytes(QFile::decodeName(m_path));
    QVERIFY(!op(m_store, m_path));
    QCOMPARE(readBytes(QFile::decodeName(m_path)), before);
}

void tst_XmlStoreMacro::macroInfo()
{
    QVERIFY(m_store.addMacro(m_path, "2", "Fire"));
    ::macroInfo info;
    m_store.getMacroInfo(m_path, "2", info);
    // The index attribute is read back as a number.
    QCOMPARE(info.index, 2);
    QCOMPARE(QByteArray(info.name), QByteArray("Fire"));

    ::macroInfo untouched;
    untouched.index = 42;
    copyFixedText(untouched.name, "preset");
    // Lookup goes by index, so the name "Fire" finds nothing and the record keeps the values it
    // was given.
    m_store.getMacroInfo(m_path, "Fire", untouched);
    QCOMPARE(untouched.index, 42);
    QCOMPARE(QByteArray(untouched.name), QByteArray("preset"));
}

// Macro 7 is named "3" and stands first; every event operation for macro 3
// must reach the macro whose index is 3.
void tst_XmlStoreMacro::macroNamedLikeAnIndexIsLeftAlone()
{
    const QByteArray path = copyFixture(m_dir, "macro_index_vs_name.xml");
    // Serialises the element that findElement returns for an index, so a whole macro can be
    // compared before and after. It dereferences the result, so the macro must exist.
    auto printed = [&](const char *index) {
        TiXmlPrinter printer;
        m_store.findElement(path, index)->Accept(&printer);
        return QByteArray(printer.CStr());
    };
    // Macro 7, named "3", stands first in the file; its text must survive every call below byte
    // for byte.
    const QByteArray decoy = printed("7");
    const QByteArray target = printed("3");
    const macroEventInfo e = makeEvent("x", "5", "key", "6", "C", "down");
    // These calls need macro 3 of the fixture to hold items with both marks used here, and each
    // call must succeed.
    QVERIFY(m_store.modifyMacroEvent(path, "3", "aaaaaaaaaaaaaaaa", 1, e));
    QVERIFY(m_store.moveMacroEvent(path, "3", "bbbbbbbbbbbbbbbb", 1, 0));
    QVERIFY(m_store.insertMacroEvent(path, "3", "bbbbbbbbbbbbbbbb", 1, e));
    QVERIFY(m_store.addMacroEvents(path, { e }, "3"));
    QVERIFY(m_store.deleteMacroEvent(path, "3", "aaaaaaaaaaaaaaaa"));
    // The decoy is unchanged while macro 3 did change, so every operation reached the element
    // through its index attribute.
    QCOMPARE(printed("7"), decoy);
    QVERIFY(printed("3") != target);

    ::macroInfo info;
    m_store.getMacroInfo(path, "3", info);
    // The name read for index 3 belongs to the real macro, not to the decoy.
    QCOMPARE(QByteArray(info.name), QByteArray("Three"));
    QVERIFY(m_store.renameElement(path, "3", "Renamed"));
    QVERIFY(m_store.deleteElement(path, "3"));
    QCOMPARE(printed("7"), decoy);
    // After the delete no macro with index 3 is found, while the decoy still prints the same.
    QVERIFY(!m_store.findElement(path, "3"));
}

void tst_XmlStoreMacro::replaceEventsInPlace_data()
{
    QTest::addColumn<QByteArray>("macroIndex");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<bool>("written");
    QTest::newRow("first macro") << QByteArray("1") << false << true;
    QTest::newRow("middle macro") << QByteArray("2") << false << true;
    QTest::newRow("missing macro") << QByteArray("9") << false << false;
    // The failing row builds the watch so that saves fail, and the file must keep its old bytes.
    // Missing macro 9 is refused without a write.
    QTest::newRow("failed save") << QByteArray("2") << true << false;
}

// The events are swapped inside the element: the macro keeps its place among
// the others, its index and its name, and a failure leaves the old bytes.
void tst_XmlStoreMacro::replaceEventsInPlace()
{
    QFETCH(QByteArray, macroIndex);
    QFETCH(bool, failing);
    QFETCH(bool, written);
    // The middle macro's name holds non-ASCII UTF-8 bytes, so the list comparison below also
    // checks that the rewrite keeps them.
    QVERIFY(m_store.addMacro(m_path, "2", "Zwei \xc3\xa4"));
    QVERIFY(m_store.addMacroEvents(m_path, { makeEvent(kMarkC, "5", "key", "6", "C", "down") }, "2"));
    QVERIFY(m_store.addMacro(m_path, "3", "Macro3"));
    const QByteArray before = readBytes(QFile::decodeName(m_path));
    indexNameList listBefore;
    m_store.getMacroList(m_path, listBefore);
    const QList<macroEventInfo> replacement
        = { makeEvent(kMarkB, "9", "mouse", "519", "Center Click Down", "down"),
              makeEvent(kMarkB, "0", "mouse", "520", "Center Click Up", "up") };
    // The watch counts the saves made while it exists; when built with true, the store's saves
    // fail.
    SaveWatch watch(failing);
    QCOMPARE(m_store.replaceMacroEvents(m_path, macroIndex, replacement), written);
    if (!written) {
        QCOMPARE(readBytes(QFile::decodeName(m_path)), before);
        return;
    }
    // A successful replace takes exactly one save.
    QCOMPARE(watch.saves(), 1);
    QCOMPARE(events(macroIndex), marksOf(replacement));
    indexNameList listAfter;
    m_store.getMacroList(m_path, listAfter);
    // The index and name of every macro, the non-ASCII one included, read back as before.
    QCOMPARE(listAfter, listBefore);
    // Reads the file directly with TinyXML instead of through the store, so the order checked is
    // the one on disk.
    TiXmlDocument doc(m_path.constData());
    QVERIFY(doc.LoadFile());
    QStringList order;
    for (TiXmlElement *macro = doc.RootElement()->FirstChildElement(); macro; macro = macro->NextSiblingElement())
        order << macro->Attribute("index");
    QCOMPARE(order, QStringList({ "1", "2", "3" }));
    // An empty list is accepted too: the macro element stays, with no events in it.
    QVERIFY(m_store.replaceMacroEvents(m_path, macroIndex, {}));
    QVERIFY(events(macroIndex).isEmpty());
    QVERIFY(m_store.findElement(m_path, macroIndex));
}

// A new macro with its events and a new export file are each one save; a
// failed save leaves the file that was there.
void tst_XmlStoreMacro::wholeMacroWrites()
{
    const QList<macroEventInfo> press
        = { makeEvent(kMarkA, "0", "key", "4", "A", "down"), makeEvent(kMarkA, "7", "key", "4", "A", "up") };
    {
        // The braces end this watch before the next one starts, so each watch counts only the
        // calls inside it.
        SaveWatch watch;
        QVERIFY(m_store.addMacroWithEvents(m_path, "4", "Fire", press));
        QCOMPARE(watch.saves(), 1);
    }
    QCOMPARE(events("4"), marksOf(press));
    ::macroInfo info;
    m_store.getMacroInfo(m_path, "4", info);
    QCOMPARE(QByteArray(info.name), QByteArray("Fire"));

    const QByteArray target = pathIn(m_dir, "Fire.xml");
    QVERIFY(writeBytes(QFile::decodeName(target), "old export"));
    {
        SaveWatch watch(true);
        // Both calls run while saves fail, and both must return false.
        QVERIFY(!m_store.createMacroFile(target, "4", "Macro4", press));
        QVERIFY(!m_store.addMacroWithEvents(m_path, "5", "Lost", press));
    }
    // A failed export leaves the old file's bytes, and the failed add leaves no macro 5 behind.
    QCOMPARE(readBytes(QFile::decodeName(target)), QByteArray("old export"));
    QVERIFY(!m_store.findElement(m_path, "5"));
    QVERIFY(m_store.createMacroFile(target, "4", "Macro4", press));
    // The export file gets the index and name passed to it, Macro4, not the name Fire that macro 4
    // has in the profile file.
    QCOMPARE(readBytes(QFile::decodeName(target)),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                   "<Parameters profileIndex=\"1\">\n"
                   "    <macro index=\"4\" name=\"Macro4\">\n"
                   "        <item mark=\"aaaa000000000001\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                   "operateExplain=\"down\" />\n"
                   "        <item mark=\"aaaa000000000001\" delay=\"7\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                   "operateExplain=\"up\" />\n"
                   "    </macro>\n"
                   "</Parameters>\n"));
}

// Creates a QCoreApplication rather than a GUI application and runs every slot of the class.
QTEST_GUILESS_MAIN(tst_XmlStoreMacro)
#include "tst_xmlstore_macro.moc"
