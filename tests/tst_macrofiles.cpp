// Rules of the macro list and macro files: numbering, names and import checks.
#include "macro/macrofiles.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <QtTest>

namespace {
// Builds the list the numbering functions read: each index becomes its decimal text, paired with
// the name "Macro" plus that number. Indexes are kept as given, repeats and order included, so the
// "repeated index" row passes 1, 1, 2 unchanged.
indexNameList macrosWith(const QList<int> &indexes)
{
    indexNameList list;
    for (int index : indexes)
        list.append({ QByteArray::number(index), "Macro" + QByteArray::number(index) });
    return list;
}
} // namespace

// Registers the fault enum with the meta-type system, which QTest::addColumn and QFETCH need to
// store it in the data table of importCheck.
Q_DECLARE_METATYPE(macroFiles::importFault)

class tst_macrofiles : public QObject
{
    Q_OBJECT
private slots:
    void numbering_data();
    void numbering();
    void nameFromFile_data();
    void nameFromFile();
    void exportName_data();
    void exportName();
    void importCheck_data();
    void importCheck();
};

// Each row gives the indexes in use and the two numbers expected: added is the lowest free
// positive index, imported is one above the highest index. For 1, 2, 4 the gap gives 3 for an add,
// but an import goes past the top to 5. With no macros both are 1. A run has no gap, so both are
// 4.
void tst_macrofiles::numbering_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("imported");
    QTest::newRow("gap") << QList<int> { 1, 2, 4 } << 3 << 5;
    QTest::newRow("no 1") << QList<int> { 2, 3 } << 1 << 4;
    QTest::newRow("none") << QList<int> {} << 1 << 1;
    QTest::newRow("run") << QList<int> { 1, 2, 3 } << 4 << 4;
    // A repeated index counts once. For 1, 1, 2 the lowest free number is 3, and one above the
    // highest is also 3.
    QTest::newRow("repeated index") << QList<int> { 1, 1, 2 } << 3 << 3;
}

void tst_macrofiles::numbering()
{
    QFETCH(QList<int>, indexes);
    QFETCH(int, added);
    QFETCH(int, imported);
    // The list is built twice so the two calls read separate copies, and neither result can depend
    // on the other call.
    QCOMPARE(macroFiles::nextFreeIndex(macrosWith(indexes)), added);
    QCOMPARE(macroFiles::nextImportIndex(macrosWith(indexes)), imported);
}

// The expected name is the file name without its folder, cut at its first dot. The third and
// fourth rows show a name without a dot is kept whole, and dots in a folder name are not counted.
void tst_macrofiles::nameFromFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "/home/u/Desktop/Fire.xml"
                           << "Fire";
    QTest::newRow("two dots") << "/tmp/holiday.combo.xml"
                              << "holiday";
    QTest::newRow("no dot") << "/tmp/Blast"
                            << "Blast";
    QTest::newRow("dotted folder") << "/tmp/v1.2/Run.xml"
                                   << "Run";
    // 21 three-byte characters are 63 bytes; the 22nd does not fit whole.
    QTest::newRow("cut between characters") << "/tmp/" + QString(22, QChar(0x6F22)) + ".xml" << QString(21, QChar(0x6F22));
    // 60 ASCII letters take 60 bytes and the emoji four more, 64 in all. The cut drops the whole
    // surrogate pair and leaves the 60 letters, never half a character.
    QTest::newRow("cut before a surrogate pair")
        << "/tmp/" + QString(60, 'x') + QString::fromUcs4(U"\U0001F525") + ".xml" << QString(60, 'x');
}

void tst_macrofiles::nameFromFile()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(macroFiles::nameFromFileName(path), name);
    // Every expected name must also pass the rename limit, so an imported macro never carries a
    // name the rename field would refuse.
    QVERIFY(macroFiles::nameFits(name));
}

// Each row pairs a macro name with the file name export must write. The expected names keep
// slashes, backslashes and control characters out of the name, and drop a leading dot. An empty or
// blank name falls back to "Macro.xml", while ".." becomes "_.xml".
void tst_macrofiles::exportName_data()
{
    QTest::addColumn<QString>("macroName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Fire"
                           << "Fire.xml";
    // The expected "a___b.xml" has no separator and no parent step, so the file cannot land
    // outside the chosen folder.
    QTest::newRow("climbing out") << "a/../b"
                                  << "a___b.xml";
    QTest::newRow("backslash") << "x\\y"
                               << "x_y.xml";
    QTest::newRow("hidden file") << ".profile"
                                 << "profile.xml";
    QTest::newRow("control characters") << QString("a\nb\tc")
                                        << "a_b_c.xml";
    QTest::newRow("empty") << ""
                           << "Macro.xml";
    QTest::newRow("only dots") << ".."
                               << "_.xml";
    QTest::newRow("blank") << "   "
                           << "Macro.xml";
    QTest::newRow("non-Latin") << QString::fromUtf8("连招")
                               << QString::fromUtf8("连招.xml");
}

void tst_macrofiles::exportName()
{
    QFETCH(QString, macroName);
    QFETCH(QString, fileName);
    QCOMPARE(macroFiles::exportFileName(macroName), fileName);
}

// Each row gives the raw bytes of a file, the fault readImport must report, and, on success, how
// many events it must hand back.
void tst_macrofiles::importCheck_data()
{
    using F = macroFiles::importFault;
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<macroFiles::importFault>("fault");
    QTest::addColumn<int>("events");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    const QByteArray tail = "</Parameters>\n";
    // Writes one item element with all six attributes. The optional name fills codeName, which the
    // encoding rows use to put chosen bytes into a caption.
    const auto item = [](const QByteArray &mark, const char *delay, const char *type, const char *code, const char *op,
                          const QByteArray &name = "A") {
        return "<item mark=\"" + mark + "\" delay=\"" + delay + "\" type=\"" + type + "\" keyCode=\"" + code
            + "\" codeName=\"" + name + "\" operateExplain=\"" + op + "\" />\n";
    };
    // Wraps the given items in a single macro with index 1, inside the same declaration and root
    // as a good file.
    const auto macroOf = [&](const QByteArray &items) {
        return head + "<macro index=\"1\" name=\"x\">\n" + items + "</macro>\n" + tail;
    };
    // One key press: down and up share the mark "m1". The up's delay of 65535 is accepted here,
    // while 70000 and -5 are refused further down, so the delay rule lies between those values.
    const QByteArray press = item("m1", "0", "key", "4", "down") + item("m1", "65535", "key", "4", "up");
    const QByteArray macro = "<macro index=\"1\" name=\"x\">\n" + press + "</macro>\n";
    QTest::newRow("good") << head + macro + tail << F::None << 2;
    QTest::newRow("empty macro") << head + "<macro index=\"1\" name=\"x\" />\n" + tail << F::None << 0;
    // The file holds macro 7 with two events and macro 2 with one. The expected count of 2 shows
    // that only the highest-index macro is read, not the first one in the file and not both.
    QTest::newRow("highest of two") << head + "<macro index=\"7\" name=\"y\">\n" + press + "</macro>\n"
            + "<macro index=\"2\" name=\"x\">\n" + item("m2", "0", "mouse", "513", "down") + "</macro>\n"
            + tail << F::None << 2;
    QTest::newRow("not XML") << QByteArray("Fire!\n") << F::NotAMacro << 0;
    QTest::newRow("no macro") << head + tail << F::NotAMacro << 0;
    // A macro element without an index counts as no macro at all, not as a macro with a default
    // number.
    QTest::newRow("element without index")
        << head + "<macro name=\"x\">\n" + press + "</macro>\n" + tail << F::NotAMacro << 0;
    // Presses need not be paired: the page's recorder writes releases without their press and presses whose
    // release fell past its row limit.
    QTest::newRow("unpaired mark") << macroOf(item("m1", "0", "key", "4", "down")) << F::None << 1;
    // An up before its down, under the same mark, is still accepted, so order within a mark is not
    // checked.
    QTest::newRow("up before down") << macroOf(item("m1", "0", "key", "4", "up") + item("m1", "0", "key", "4", "down"))
                                    << F::None << 2;
    QTest::newRow("delay 70000") << macroOf(item("m1", "70000", "key", "4", "down") + item("m1", "0", "key", "4", "up"))
                                 << F::NotAMacro << 0;
    QTest::newRow("negative delay") << macroOf(item("m1", "-5", "key", "4", "down") + item("m1", "0", "key", "4", "up"))
                                    << F::NotAMacro << 0;
    // A keyCode that is not a number is refused rather than read as 0.
    QTest::newRow("code x") << macroOf(item("m1", "0", "key", "x", "down") + item("m1", "0", "key", "x", "up"))
                            << F::NotAMacro << 0;
    QTest::newRow("other type") << macroOf(item("m1", "0", "delay", "4", "down") + item("m1", "0", "delay", "4", "up"))
                                << F::NotAMacro << 0;
    // Codes: a key is one byte; a mouse event one of the six button messages, a press's on its down.
    QTest::newRow("key code 255") << macroOf(
        item("m1", "0", "key", "255", "down") + item("m1", "0", "key", "255", "up"))
                                  << F::None << 2;
    QTest::newRow("key code 256") << macroOf(
        item("m1", "0", "key", "256", "down") + item("m1", "0", "key", "256", "up"))
                                  << F::NotAMacro << 0;
    // The page records a key its tables lack as -1, which presses nothing.
    QTest::newRow("key code -1") << macroOf(item("m1", "0", "key", "-1", "down") + item("m1", "0", "key", "-1", "up"))
                                 << F::None << 2;
    // Of the negative key codes only -1 is accepted.
    QTest::newRow("key code -2") << macroOf(item("m1", "0", "key", "-2", "down") + item("m1", "0", "key", "-2", "up"))
                                 << F::NotAMacro << 0;
    QTest::newRow("middle button") << macroOf(
        item("m1", "0", "mouse", "519", "down") + item("m1", "0", "mouse", "520", "up"))
                                   << F::None << 2;
    QTest::newRow("mouse message 522") << macroOf(
        item("m1", "0", "mouse", "522", "down") + item("m1", "0", "mouse", "523", "up"))
                                       << F::NotAMacro << 0;
    // The same code on the down and the up is refused here because the down carries a code the
    // mouse rule does not allow for a press.
    QTest::newRow("mouse up message on a down")
        << macroOf(item("m1", "0", "mouse", "514", "down") + item("m1", "0", "mouse", "514", "up")) << F::NotAMacro
        << 0;
    QTest::newRow("mouse code 4") << macroOf(
        item("m1", "0", "mouse", "4", "down") + item("m1", "0", "mouse", "4", "up"))
                                  << F::NotAMacro << 0;
    // Length: what the page shows and edits whole; it writes 41 itself (an insert at 39 rows).
    QByteArray presses;
    // Writes kMaxImportEvents / 2 pairs, each with its own mark, so the file holds exactly the
    // largest accepted count. The next row adds one more pair.
    for (int i = 0; i < macroFiles::kMaxImportEvents / 2; ++i)
        presses += item("m" + QByteArray::number(i), "1", "key", "4", "down")
            + item("m" + QByteArray::number(i), "1", "key", "4", "up");
    QTest::newRow("the most events") << macroOf(presses) << F::None << macroFiles::kMaxImportEvents;
    QTest::newRow("two more") << macroOf(
        presses + item("mx", "1", "key", "4", "down") + item("mx", "1", "key", "4", "up"))
                              << F::TooManyEvents << 0;
    // Root and element: a profile file, or any other XML, is no macro file.
    QTest::newRow("foreign root")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<html>\n<macro index=\"1\" name=\"x\">\n") + press
            + "</macro>\n</html>\n"
        << F::NotAMacro << 0;
    // The root is right, but the element is named config, not macro, so the file holds no macro.
    QTest::newRow("profile file") << head + "<config index=\"1\" name=\"x\">\n" + press + "</config>\n" + tail
                                  << F::NotAMacro << 0;
    // Text: only UTF-8 reaches the macro file.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<Parameters profileIndex=\"1\">\n"
                              "<macro index=\"1\" name=\"x\">\n"
        + item("m1", "0", "key", "4", "down", "\xC4") + item("m1", "0", "key", "4", "up", "\xC4") + "</macro>\n" + tail;
    QTest::newRow("declared ISO-8859-1") << latin1 << F::NotUtf8 << 0;
    QByteArray latin1Ascii = macroOf(press);
    // This rewrites only the declaration, since head holds the only "UTF-8" in the file. The body
    // stays pure ASCII, yet the row still expects NotUtf8, so a declaration naming any encoding
    // other than UTF-8 is refused on its own.
    latin1Ascii.replace("UTF-8", "latin1");
    QTest::newRow("declared latin1, ASCII only") << latin1Ascii << F::NotUtf8 << 0;
    QTest::newRow("invalid byte") << macroOf(
        item("m1", "0", "key", "4", "down", "A\xFF") + item("m1", "0", "key", "4", "up"))
                                  << F::NotUtf8 << 0;
    QTest::newRow("lone lead byte") << macroOf(
        item("m1", "0", "key", "4", "down", "\xC3") + item("m1", "0", "key", "4", "up"))
                                    << F::NotUtf8 << 0;
    QTest::newRow("overlong slash") << macroOf(
        item("m1", "0", "key", "4", "down", "\xC0\xAF") + item("m1", "0", "key", "4", "up"))
                                    << F::NotUtf8 << 0;
    QTest::newRow("surrogate") << macroOf(
        item("m1", "0", "key", "4", "down", "\xED\xA0\x80") + item("m1", "0", "key", "4", "up"))
                               << F::NotUtf8 << 0;
    // The bytes cut off a multibyte sequence after the closing tag, so the check covers the whole
    // file, not just the parsed elements.
    QTest::newRow("cut at the end") << macroOf(press) + "\xE2\x82" << F::NotUtf8 << 0;
    // The length is given explicitly because the content holds zero bytes, and a plain C string
    // would end at the first one.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0?\0x\0m\0l\0", 12) << F::NotUtf8 << 0;
    // A UTF-8 byte order mark and captions of two, three and four bytes per character are all
    // accepted.
    QTest::newRow("UTF-8 with BOM and captions") << "\xEF\xBB\xBF"
            + macroOf(item("m1", "0", "key", "4", "down", "\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80")
                + item("m1", "0", "key", "4", "up"))
                                                 << F::None << 2;
    // The expected result of None shows the declaration is optional: a file starting at its root
    // is read as UTF-8.
    QTest::newRow("no declaration") << macroOf(press).mid(head.indexOf("<Parameters")) << F::None << 2;
    // TinyXML ends "<?x >" at its first ">" and parses what follows.
    QTest::newRow("\"<?x >\" then 200,000 levels")
        << macroOf("<?x >" + QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000)) << F::NotAMacro
        << 0;
    // The bytes are plain ASCII, but the character reference names a code point no XML character
    // may have, so the fault is InvalidCharacter rather than NotUtf8.
    QTest::newRow("&#xD800; in a caption") << macroOf(
        item("m1", "0", "key", "4", "down", "&#xD800;") + item("m1", "0", "key", "4", "up"))
                                           << F::InvalidCharacter << 0;
    QTest::newRow("&#x110000; in a mark") << macroOf(
        item("&#x110000;", "0", "key", "4", "down") + item("m1", "0", "key", "4", "up"))
                                          << F::InvalidCharacter << 0;
    // A blank comes before the declaration, which is then rewritten to ISO-8859-1. The row expects
    // NotUtf8, so the encoding is still recognised when whitespace comes before the declaration.
    QByteArray latin1AfterBlank = " " + macroOf(
        item("m1", "0", "key", "4", "down", "&#xE4;") + item("m1", "0", "key", "4", "up"));
    latin1AfterBlank.replace("UTF-8", "ISO-8859-1");
    QTest::newRow("&#xE4; under ISO-8859-1 declared after a blank") << latin1AfterBlank << F::NotUtf8 << 0;
    // With a comment first, the declaration no longer yields NotUtf8. The row instead expects the
    // reference &#xE4; to be refused as InvalidCharacter.
    QByteArray latin1AfterComment = "<!-- shared -->" + macroOf(
        item("m1", "0", "key", "4", "down", "&#xE4;") + item("m1", "0", "key", "4", "up"));
    latin1AfterComment.replace("UTF-8", "ISO-8859-1");
    QTest::newRow("&#xE4; under ISO-8859-1 declared after a comment")
        << latin1AfterComment << F::InvalidCharacter << 0;
}

// Writes the row's bytes to a temporary file and imports it into a list that already holds one
// event.
void tst_macrofiles::importCheck()
{
    QFETCH(QByteArray, content);
    QFETCH(macroFiles::importFault, fault);
    QFETCH(int, events);
    ScopedDataHome home;
    QTemporaryDir dir;
    const QString path = dir.filePath("in.xml");
    QVERIFY(storetest::writeBytes(path, content));
    xmlInterface store;
    // The starting event lets the test see what readImport does to the output. On success the list
    // must hold exactly the row's count, so it is replaced, not added to: "good" gives 2, not 3.
    // On failure it must still hold just this one event.
    QList<macroEventInfo> read = { storetest::makeEvent("keep", "1", "key", "4", "A", "down") };
    QString why;
    // The two values are compared as ints, so a mismatch prints both numbers.
    QCOMPARE(int(macroFiles::readImport(store, path, read, &why)), int(fault));
    if (fault == macroFiles::importFault::None) {
        QCOMPARE(read.size(), events);
    } else {
        // Every refusal must come with a reason for the user.
        QVERIFY(!why.isEmpty());
        QCOMPARE(read.size(), 1);
    }
}

QTEST_GUILESS_MAIN(tst_macrofiles)
#include "tst_macrofiles.moc"
