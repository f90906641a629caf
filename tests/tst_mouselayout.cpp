// The mouse layout reader: the built-in BX410 file, and files that lack
// parts, spell keys in other cases, repeat a label slot, are malformed or
// carry an over-long caption.
#include <QtTest>

#include "mouse/mouselayout.h"

namespace {
// Builds one button object as JSON text, with its fields in a fixed order; posKey only renames the
// first key, so a row can spell it in another case. The caption goes in unescaped, so it must hold
// no quote or backslash. For example, button(1, "Dpi Loop") gives a Character of "Dpi Loop" and
// Index 1, which fills label slot 1.
QByteArray button(int index, const QByteArray &caption, const QByteArray &posKey = "PosX01")
{
    return "{\"" + posKey
        + "\": 1, \"PosY01\": 2, \"PosX02\": 3, \"PosY02\": 4, \"PosX03\": 5, \"PosY03\": 6, \"Index\": "
        + QByteArray::number(index) + ", \"Dec\": 32, \"qtDec\": 1, \"Character\": \"" + caption + "\"}";
}

// A single lit LED at PosX 294. The variants test checks exactly these two values on leds[0]
// whenever any LED was parsed.
const QByteArray kLed
    = "{\"PosX\": 294, \"PosY\": 149, \"Width\": 10, \"Height\": 10, \"Index\": 1, \"validStatus\": 1, "
      "\"SidePosition\": 0, \"Mark\": \"0x01\"}";
// The "Mouse" member without braces, so that file() can splice it in. Its 125, 22 and 0 differ
// from the 110, 20 and 1 that a file without this member yields, so each row shows whether the
// header was read.
const QByteArray kHeader
    = "\"Mouse\": {\"showInfoTextWidth\": 125, \"showInfoTextHeight\": 22, \"supportEnableXY\": 0}";

// Wraps the parts in one object. An empty header leaves out the "Mouse" member entirely. Empty
// buttons or leds still give both row keys, each with an empty array.
QByteArray file(const QByteArray &header, const QByteArray &buttons, const QByteArray &leds)
{
    QByteArray text = "{";
    if (!header.isEmpty())
        text += header + ",";
    return text + "\"EveryKeyInfo_Row00\": [" + buttons + "], \"EveryKeyInfo_MouseLight0\": [" + leds + "]}";
}
} // namespace

class tst_MouseLayout : public QObject
{
    Q_OBJECT
private slots:
    void builtInFile();
    void modelNamesWithoutFile_data();
    void modelNamesWithoutFile();
    void variants_data();
    void variants();
};

void tst_MouseLayout::builtInFile()
{
    QByteArray text;
    // The model name selects the built-in text. The next check shows that a successful load fills
    // the text in place.
    QVERIFY(mouselayout::loadMouseInfo("BX410", &text));
    mouseLayoutInfo layout;
    QVERIFY(mouselayout::parseMouseInfo(text, &layout));
    QCOMPARE(layout.showInfoTextWidth, 125);
    QCOMPARE(layout.showInfoTextHeight, 20);
    QCOMPARE(layout.supportEnableXY, 1);
    QCOMPARE(layout.buttons.size(), 8);
    // Each of the 8 buttons has its own Index, so the map by slot is as large as the list.
    QCOMPARE(layout.buttonsByIndex.size(), 8);
    const mouseButtonInfo dpi = layout.buttonsByIndex.value(1);
    QCOMPARE(dpi.Dec, 32);
    QCOMPARE(QByteArray(dpi.Character), QByteArray("Dpi Loop"));
    QCOMPARE(layout.buttons[7].PosX01, 392);
    QCOMPARE(layout.buttons[7].PosY03, 170);

    QCOMPARE(layout.leds.size(), 18);
    int valid = 0;
    // Summing validStatus only counts lit LEDs if every status is 0 or 1, which the expected 8 of
    // 18 relies on.
    for (const mouseLedInfo &led : qAsConst(layout.leds))
        valid += led.validStatus;
    QCOMPARE(valid, 8);
    // Position 5 is the logo LED, 7 the scroll wheel's; placeholders have
    // no size.
    QCOMPARE(layout.leds[5].SidePosition, 2);
    QCOMPARE(layout.leds[7].SidePosition, 1);
    QCOMPARE(layout.leds[7].PosX, 346);
    // In the last entry, Index is the list position plus one.
    QCOMPARE(layout.leds[17].Index, 18);
    QCOMPARE(layout.leds[17].Width, 0);
    QCOMPARE(layout.leds[17].PosX, -1);
}

void tst_MouseLayout::modelNamesWithoutFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("keyboard model") << "BX427";
    // A relative path must not reach a file outside the built-in set.
    QTest::newRow("path in the name") << "../BX410";
    QTest::newRow("empty") << "";
}

void tst_MouseLayout::modelNamesWithoutFile()
{
    QFETCH(QString, model);
    // This sentinel proves that a refused name leaves the caller's buffer unchanged.
    QByteArray text = "kept";
    QVERIFY(!mouselayout::loadMouseInfo(model, &text));
    QCOMPARE(text, QByteArray("kept"));
}

void tst_MouseLayout::variants_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("leds");
    QTest::addColumn<QSize>("labelSize");
    QTest::addColumn<int>("xy");
    QTest::addColumn<QByteArray>("caption"); // of label slot 1

    const QByteArray one = button(1, "Dpi Loop");
    QTest::newRow("whole") << file(kHeader, one, kLed) << true << 1 << 1 << QSize(125, 22) << 0
                           << QByteArray("Dpi Loop");
    // A file without the header still loads, with the defaults 110 by 20 and supportEnableXY 1.
    QTest::newRow("no Mouse: the pages' own label size")
        << file("", one, kLed) << true << 1 << 1 << QSize(110, 20) << 1 << QByteArray("Dpi Loop");
    QTest::newRow("empty rows") << file(kHeader, "", "") << true << 0 << 0 << QSize(125, 22) << 0 << QByteArray();
    // Even an object with no row keys counts as loaded, with empty lists.
    QTest::newRow("no rows at all") << QByteArray("{}") << true << 0 << 0 << QSize(110, 20) << 1 << QByteArray();
    QTest::newRow("keys in lower case") << file(
        kHeader.toLower(), button(1, "Dpi Loop", "posx01").replace("Index", "index"), kLed.toLower())
                                        << true << 1 << 1 << QSize(125, 22) << 0 << QByteArray("Dpi Loop");
    // The list keeps both entries (2 buttons), while the map by slot keeps only the later caption.
    QTest::newRow("slot given twice: the later counts") << file(kHeader, button(1, "First") + "," + button(1, "Later"),
        kLed) << true << 2 << 1 << QSize(125, 22) << 0 << QByteArray("Later");
    // The caption is cut to 63 bytes, not refused.
    QTest::newRow("200-byte caption cut to 63") << file(kHeader, button(1, QByteArray(200, 'x')), kLed) << true << 1
                                                << 1 << QSize(125, 22) << 0 << QByteArray(63, 'x');

    // Failing rows expect the 7 by 7 size and xy 5 that variants() presets, so they prove that
    // nothing was overwritten.
    const QSize untouched(7, 7);
    // The first 80 bytes end partway through the first button, so the JSON does not parse.
    QTest::newRow("malformed") << file(kHeader, one, kLed).left(80) << false << 0 << 0 << untouched << 5
                               << QByteArray();
    QTest::newRow("not an object") << QByteArray("[1, 2]") << false << 0 << 0 << untouched << 5 << QByteArray();
    // Renaming one required key is enough to refuse the whole file.
    QTest::newRow("button without Dec") << file(kHeader, QByteArray(one).replace("\"Dec\"", "\"Dex\""), kLed) << false
                                        << 0 << 0 << untouched << 5 << QByteArray();
    QTest::newRow("LED without validStatus") << file(kHeader, one, QByteArray(kLed).replace("validStatus", "valid"))
                                             << false << 0 << 0 << untouched << 5 << QByteArray();
    QTest::newRow("header width as text") << file(QByteArray(kHeader).replace("125", "\"125\""), one, kLed) << false
                                          << 0 << 0 << untouched << 5 << QByteArray();
    QTest::newRow("caption as a number") << file(kHeader, QByteArray(one).replace("\"Dpi Loop\"", "7"), kLed) << false
                                         << 0 << 0 << untouched << 5 << QByteArray();
    // The LED row exists but is a number, not an array.
    QTest::newRow("row that is not an array")
        << QByteArray("{\"EveryKeyInfo_MouseLight0\": 3}") << false << 0 << 0 << untouched << 5 << QByteArray();
}

// A refused file leaves the caller's layout as it was.
void tst_MouseLayout::variants()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, loaded);
    QFETCH(int, buttons);
    QFETCH(int, leds);
    QFETCH(QSize, labelSize);
    QFETCH(int, xy);
    QFETCH(QByteArray, caption);

    mouseLayoutInfo layout;
    if (!loaded) {
        // Only failing rows are preset; rows that load start from a default layout, so their
        // expected header values come from the parse itself.
        layout.showInfoTextWidth = layout.showInfoTextHeight = 7;
        layout.supportEnableXY = 5;
    }
    QCOMPARE(mouselayout::parseMouseInfo(text, &layout), loaded);
    QCOMPARE(layout.buttons.size(), buttons);
    QCOMPARE(layout.leds.size(), leds);
    QCOMPARE(QSize(layout.showInfoTextWidth, layout.showInfoTextHeight), labelSize);
    QCOMPARE(layout.supportEnableXY, xy);
    // For a slot that is missing, value() gives a default button, whose caption compares equal to
    // the empty QByteArray in the rows without buttons.
    QCOMPARE(QByteArray(layout.buttonsByIndex.value(1).Character), caption);
    // leds[0] is only read when the row expects at least one LED.
    if (leds > 0) {
        QCOMPARE(layout.leds[0].PosX, 294);
        QCOMPARE(layout.leds[0].validStatus, 1);
    }
}

QTEST_GUILESS_MAIN(tst_MouseLayout)
#include "tst_mouselayout.moc"
