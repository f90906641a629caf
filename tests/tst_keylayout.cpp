// Reading key-layout files: the lenient text rules, captions, rows and where
// a model's file is found.
#include "keys/keylayout.h"

#include <QTemporaryDir>
#include <QtTest>

// parse builds layout texts in memory and checks the keys they yield. load reads from a temporary
// resource folder.
class tst_KeyLayout : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void headerlessTextKeepsTheDeviceType();
    void load_data();
    void load();
};

namespace {

// The numbers are substituted first and the character last, so text in a caption is never touched
// by a later replacement. The character is inserted raw, so callers can pass a bare number or
// escapes.
QByteArray entry(int x, int y, int w, int h, int dec, const QByteArray &character = "\"k\"")
{
    return QByteArray("{\"PosX\": %1, \"PosY\": %2, \"Width\": %3, \"Height\": %4, \"Dec\": %5, \"qtDec\": -1, "
                      "\"Character\": %6}")
        .replace("%1", QByteArray::number(x))
        .replace("%2", QByteArray::number(y))
        .replace("%3", QByteArray::number(w))
        .replace("%4", QByteArray::number(h))
        .replace("%5", QByteArray::number(dec))
        .replace("%6", character);
}

// The prefix ends in "Row0", so row(7) names "EveryKeyInfo_Row07". Only single-digit numbers give
// the two-digit names.
QByteArray row(int number, const QList<QByteArray> &entries)
{
    QByteArray text = "\"EveryKeyInfo_Row0" + QByteArray::number(number) + "\": [";
    for (int i = 0; i < entries.size(); ++i)
        text += (i ? ", " : "") + entries[i];
    return text + "]";
}

// Only sideLightHave and hidDeviceType vary between tests. supportOnboard is always 1, which
// headerlessTextKeepsTheDeviceType relies on.
QByteArray header(int sideLight, int hidDeviceType = 1)
{
    return "\"Keyboard\": {\"KeyboardIntroduction\": \"2Key\", \"sideLightHave\": " + QByteArray::number(sideLight)
        + ", \"supportOnboard\": 1, \"specialEnterKey\": 0, \"showOnboardSelect\": 0, \"specialEnterKeyShape\": 0, "
          "\"sideLightNum\": 0, \"hidDeviceType\": "
        + QByteArray::number(hidDeviceType) + ", \"flag\": \"true\"}";
}

// Members are joined with ",\n" inside a single pair of braces.
QByteArray object(const QList<QByteArray> &members)
{
    QByteArray text = "{";
    for (int i = 0; i < members.size(); ++i)
        text += (i ? ",\n" : "") + members[i];
    return text + "}";
}

// A side-light cell, as read from row 00.
QByteArray sideCell(int index)
{
    return "{\"PosX\": 1, \"PosY\": 2, \"Width\": 6, \"Height\": 8, \"Index\": " + QByteArray::number(index)
        + ", \"validStatus\": 1, \"SidePosition\": 0, \"Mark\": \"0x01\"}";
}

// "row/column code x,y wxh caption" of every key, then "special ..." and
// "side N" so one list shows all a text gave.
QStringList describe(const keyLayoutInfo &layout)
{
    QStringList lines;
    // A key's row is its file row number minus one, so Row01 prints as "0/…" and Row07 as "6/0".
    auto line = [](const keyLayoutKey &k) {
        return QStringLiteral("%1/%2 %3 %4,%5 %6x%7 %8")
            .arg(k.row)
            .arg(k.column)
            .arg(k.dec)
            .arg(k.posX)
            .arg(k.posY)
            .arg(k.width)
            .arg(k.height)
            .arg(k.caption);
    };
    for (const keyLayoutKey &key : layout.keys)
        lines << line(key);
    if (layout.hasSpecialKey)
        lines << "special " + line(layout.specialKey);
    if (!layout.sideCells.isEmpty())
        lines << QStringLiteral("side %1").arg(layout.sideCells.size());
    return lines;
}

} // namespace

void tst_KeyLayout::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("languageNum");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QStringList>("keys");

    const QByteArray a = entry(10, 20, 30, 40, 4, "\"A\"");
    // Leading zeros and "-0" are invalid in strict JSON, yet here they read as 0, 12 and 0. The
    // qtDec value does not appear in the result.
    QTest::newRow("leading zeros and minus zero") << object({ header(0),
        row(1,
            { "{\"PosX\": 00, \"PosY\": -0, \"Width\": 012, \"Height\": 00, \"Dec\": 4, "
              "\"qtDec\": 65, \"Character\": \"A\"}" }) })
                                                  << "BX427" << 31 << true << QStringList { "0/0 4 0,0 12x0 A" };
    const QByteArray special = row(7, { entry(5, 6, 32, 32, 8889, "\"Special\"") });
    const QByteArray otherSpecial = row(7, { entry(1, 1, 9, 9, 8888, "\"Other\"") });
    // For this model the first Row07 becomes the special key and the second is ignored.
    QTest::newRow("BX432 takes the first row 07")
        << object({ header(0), row(1, { a }), special, otherSpecial }) << "BX432" << 31 << true
        << QStringList { "0/0 4 10,20 30x40 A", "special 6/0 8889 5,6 32x32 Special" };
    QTest::newRow("other models ignore row 07") << object({ header(0), row(1, { a }), special }) << "BX427" << 31
                                                << true << QStringList { "0/0 4 10,20 30x40 A" };
    // Member names match in any letter case. Row 00 yields side cells when sideLightHave is 1.
    QTest::newRow("member names in any case")
        << object({ "\"KEYBOARD\": {\"SideLightHave\": 1}", "\"everykeyinfo_row00\": [" + sideCell(1) + "]",
               "\"EVERYKEYINFO_ROW02\": [{\"posx\": 3, \"POSY\": 4, \"width\": 5, \"HEIGHT\": 6, \"dec\": 5, "
               "\"character\": \"B\"}]" })
        << "BX427" << 31 << true << QStringList { "1/0 5 3,4 5x6 B", "side 1" };
    QTest::newRow("the first of two equal names counts")
        << object({ header(0), row(1, { a }), row(1, { entry(1, 1, 1, 1, 9, "\"F\"") }) }) << "BX427" << 31 << true
        << QStringList { "0/0 4 10,20 30x40 A" };
    QTest::newRow("text after the closing brace") << object({ header(0), row(1, { a }) }) + "\n\x01trailing } { garbage"
                                                  << "BX427" << 31 << true << QStringList { "0/0 4 10,20 30x40 A" };
    // Each failing text returns false, and parse checks that the layout was left untouched.
    QTest::newRow("not JSON") << QByteArray("{\"Keyboard\": {\"sideLightHave\": 1},, ]") << "BX427" << 31 << false
                              << QStringList();
    QTest::newRow("empty text") << QByteArray() << "BX427" << 31 << false << QStringList();
    QTest::newRow("JSON but no object") << QByteArray("[1, 2, 3]") << "BX427" << 31 << false << QStringList();

    // 23 entries are built, but only the first 22 are expected back.
    QList<QByteArray> long_row;
    QStringList first22;
    for (int column = 0; column < 23; ++column) {
        long_row << entry(column, 0, 1, 1, 100 + column, "\"k\"");
        if (column < 22)
            first22 << QStringLiteral("2/%1 %2 %1,0 1x1 k").arg(column).arg(100 + column);
    }
    QTest::newRow("entries past the 22nd are dropped")
        << object({ header(0), row(3, long_row) }) << "BX427" << 31 << true << first22;
    // Side cells need both sideLightHave and a row 00; with either one missing, no "side" line
    // appears.
    QTest::newRow("side light without row 00")
        << object({ header(1), row(1, { a }) }) << "BX427" << 31 << true << QStringList { "0/0 4 10,20 30x40 A" };
    QTest::newRow("row 00 only with side light")
        << object({ header(0), "\"EveryKeyInfo_Row00\": [" + sideCell(1) + "]", row(1, { a }) }) << "BX427" << 31
        << true << QStringList { "0/0 4 10,20 30x40 A" };
    // Rows that are not arrays are skipped. Row02 still reads as row 1.
    QTest::newRow("a row that is no array is skipped")
        << object({ header(0), "\"EveryKeyInfo_Row01\": {\"PosX\": 1}", row(2, { a }), "\"EveryKeyInfo_Row03\": 7" })
        << "BX427" << 31 << true << QStringList { "1/0 4 10,20 30x40 A" };
    // An entry that is not an object still takes a column, and its fields read as zero and empty.
    QTest::newRow("missing members read as zero and empty")
        << object({ header(0), row(1, { "{\"Dec\": 30}", "17", "\"x\"" }) }) << "BX427" << 31 << true
        << QStringList { "0/0 30 0,0 0x0 ", "0/1 0 0,0 0x0 ", "0/2 0 0,0 0x0 " };
    // The bare number 7 becomes the caption "7", and "\\\\" and "\\n" are kept as written rather
    // than decoded.
    QTest::newRow("captions keep their escapes") << object({ header(0),
        row(1,
            { entry(0, 0, 1, 1, 49, "\"\\\"|\""), entry(0, 0, 1, 1, 50, "\"\\\\\""), entry(0, 0, 1, 1, 30, "\"1\\n\""),
                entry(0, 0, 1, 1, 31, "7"), entry(0, 0, 1, 1, 32, "\"Ü\"") }) })
                                                 << "BX427" << 31 << true
                                                 << QStringList { "0/0 49 0,0 1x1 \\|", "0/1 50 0,0 1x1 \\\\",
                                                        "0/2 30 0,0 1x1 1\\n", "0/3 31 0,0 1x1 7", "0/4 32 0,0 1x1 Ü" };
    // For these codes the caption in the text is replaced by a fixed one. Layout 91 gives codes
    // 52, 51 and 47 different fixed captions.
    const QList<QByteArray> overridden { entry(0, 0, 1, 1, 52, "\"\\\"\""), entry(0, 0, 1, 1, 51, "\";\""),
        entry(0, 0, 1, 1, 47, "\"[\""), entry(0, 0, 1, 1, 135, "\"x\""), entry(0, 0, 1, 1, 137, "\"x\"") };
    QTest::newRow("fixed captions") << object({ header(0), row(1, overridden) }) << "BX427" << 31 << true
                                    << QStringList { "0/0 52 0,0 1x1 ' \"", "0/1 51 0,0 1x1 ;", "0/2 47 0,0 1x1 [",
                                           "0/3 135 0,0 1x1 \\-", "0/4 137 0,0 1x1 ￥|-" };
    QTest::newRow("captions of layout 91") << object({ header(0), row(1, overridden) }) << "BX427" << 91 << true
                                           << QStringList { "0/0 52 0,0 1x1 ~^", "0/1 51 0,0 1x1 Ç",
                                                  "0/2 47 0,0 1x1 ´ `", "0/3 135 0,0 1x1 \\-", "0/4 137 0,0 1x1 ￥|-" };
    QTest::newRow("row 07 keeps its base caption")
        << object({ header(0), row(7, { entry(1, 2, 3, 4, 52, "\"\\\"\"") }) }) << "BX432" << 91 << true
        << QStringList { "special 6/0 52 1,2 3x4 \\" };
}

void tst_KeyLayout::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, model);
    QFETCH(int, languageNum);
    QFETCH(bool, parses);
    QFETCH(QStringList, keys);

    keyLayoutInfo layout;
    layout.keys.append(keyLayoutKey {}); // a failed parse must leave this alone
    QCOMPARE(keylayout::parseKeyboardInfo(text, model, languageNum, &layout), parses);
    if (!parses) {
        QCOMPARE(layout.keys.size(), 1);
        return;
    }
    QCOMPARE(describe(layout), keys);
}

// Parsing a second text into the same layout resets the header flags but keeps hidDeviceType 3
// from the first parse.
void tst_KeyLayout::headerlessTextKeepsTheDeviceType()
{
    keyLayoutInfo layout;
    QVERIFY(keylayout::parseKeyboardInfo(object({ header(1, 3) }), "BX413", 31, &layout));
    QVERIFY(layout.header.present);
    QVERIFY(layout.header.sideLightHave);
    QVERIFY(layout.header.supportOnboard);
    QCOMPARE(layout.header.hidDeviceType, 3);

    QVERIFY(keylayout::parseKeyboardInfo(object({ row(1, { entry(1, 1, 1, 1, 4) }) }), "BX413", 31, &layout));
    QVERIFY(!layout.header.present);
    QVERIFY(!layout.header.sideLightHave);
    QVERIFY(!layout.header.supportOnboard);
    QCOMPARE(layout.header.hidDeviceType, 3);
}

void tst_KeyLayout::load_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("userConfig");
    // "built in" stands for the bundled text; only its opening is checked.
    QTest::addColumn<QString>("expected"); // the text read, "" for none

    QTest::newRow("built in") << "BX427" << false << "built in";
    QTest::newRow("no such model") << "BX999" << false << "";
    QTest::newRow("override folder") << "BX427" << true << "{\"override\": 1}";
    QTest::newRow("not in the override folder") << "BX349" << true << "";
    // Taken as a path, this name would reach the override file.
    QTest::newRow("a path in the model name") << "x/../../configDir/KeyInfo_BX427" << true << "";
    // A dot, a space or an empty name is rejected outright.
    QTest::newRow("a dot in the model name") << "BX427.config" << false << "";
    QTest::newRow("a space in the model name") << "BX 427" << false << "";
    QTest::newRow("an empty model name") << "" << false << "";
}

void tst_KeyLayout::load()
{
    QFETCH(QString, model);
    QFETCH(bool, userConfig);
    QFETCH(QString, expected);

    QTemporaryDir resources;
    // The KeyInfo_x folder exists on disk so that a name starting with "x/.." would resolve if it
    // were joined as a path.
    QVERIFY(QDir(resources.path()).mkpath("configDir/KeyInfo_x"));
    QFile override(resources.path() + "/configDir/KeyInfo_BX427.config");
    QVERIFY(override.open(QIODevice::WriteOnly));
    override.write("{\"override\": 1}");
    override.close();

    QByteArray text;
    const bool found = keylayout::loadKeyboardInfo(model, userConfig, resources.path(), &text);
    // Found must be true exactly when some text is expected.
    QCOMPARE(found, !expected.isEmpty());
    if (expected == "built in")
        QVERIFY(text.startsWith("{\n\t\"Keyboard\": {\"KeyboardIntroduction\": \"104Key\""));
    else if (found)
        QCOMPARE(QString::fromUtf8(text), expected);
}

// The tests need no GUI, so the runner is built on a QCoreApplication.
QTEST_GUILESS_MAIN(tst_KeyLayout)
#include "tst_keylayout.moc"
