// Tests of the mouse button function report 0x47, byte for byte, and of the key-combination split it shares.
#include <QtTest>

#include "keys/mousekeyreport.h"
#include "store/fixedtext.h"
#include "store/macrorecords.h"
#include "store/profilerecords.h"

namespace {
// "operateType|Value|mode|repeatNum"; "" for a key without item.
customKeyInfo itemOf(const QString &text)
{
    // Builds a key item from "operateType|Value|mode|repeatNum"; empty text gives keyCode and
    // operateType "-1", which the tests use to mean no item, while mode and repeatNum default to
    // "1", so "0|4" becomes mode 1, repeat 1.
    customKeyInfo item;
    const QStringList f = text.split(QLatin1Char('|'));
    copyFixedText(item.keyCode, text.isEmpty() ? "-1" : "2");
    copyFixedText(item.operateType, text.isEmpty() ? "-1" : f.value(0).toLatin1().constData());
    copyFixedText(item.Value, f.value(1).toLatin1().constData());
    copyFixedText(item.mode, f.value(2, "1").toLatin1().constData());
    copyFixedText(item.repeatNum, f.value(3, "1").toLatin1().constData());
    return item;
}

// count events "type keyCode down|up delay".
QList<macroEventInfo> eventsOf(const QString &text, int count = 1)
{
    QList<macroEventInfo> events;
    const QStringList f = text.split(QLatin1Char(' '));
    // Appends count identical copies of one event; empty text gives an empty list whatever count
    // is.
    for (int i = 0; i < count && !text.isEmpty(); ++i) {
        macroEventInfo event;
        copyFixedText(event.type, f.value(0).toLatin1().constData());
        copyFixedText(event.keyCode, f.value(1).toLatin1().constData());
        copyFixedText(event.operateExplain, f.value(2).toLatin1().constData());
        copyFixedText(event.delay, f.value(3).toLatin1().constData());
        events.append(event);
    }
    return events;
}

QString hexOf(const QByteArray &report)
{
    // Space-separated lowercase hex, the same form as the expected strings, so the lists compare
    // directly.
    return QString::fromLatin1(report.toHex(' '));
}

// "01 47 ..." padded with zeros to a whole report.
QString reportHex(const QString &bytes)
{
    QByteArray report = QByteArray::fromHex(bytes.toLatin1());
    // Expected strings list only the leading bytes; appending zeros up to kReportSize lets the
    // comparison cover the whole report, trailing zeros included.
    report.append(QByteArray(mouseKeyReport::kReportSize - report.size(), '\0'));
    return QString::fromLatin1(report.toHex(' '));
}

// Joins copies with spaces, e.g. repeated("04 10 01 2c", 2) gives "04 10 01 2c 04 10 01 2c".
QString repeated(const QString &bytes, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << bytes;
    return parts.join(QLatin1Char(' '));
}

// The last two bytes are the delay, high byte first: 0x012c is 300.
const QString kKeyDown300 = "04 10 01 2c"; // key 4 down after 300 ms
// The end packet closing every macro upload; its bytes 4 and 5 are ff 3a.
const QString kMacroEnd = "01 47 01 ff ff 3a 05";
} // namespace

class tst_MouseKeyReport : public QObject
{
    Q_OBJECT
private slots:
    void reports_data();
    void reports();
    void combinationKeys_data();
    void combinationKeys();
};

void tst_MouseKeyReport::reports_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("event"); // each event of the macro
    QTest::addColumn<int>("eventCount");
    QTest::addColumn<int>("buttonIndex");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("paced");
    QTest::addColumn<QStringList>("reports");

    // The enum values go into an int column, and reports() casts the result's outcome to int to
    // match.
    const int send = mouseKeyReport::upload::Send;
    const int none = mouseKeyReport::upload::NotCarried;
    const int refused = mouseKeyReport::upload::MacroTooLong;
    // Single reports: function type, parameter bytes.
    QTest::newRow("remap, right button") << "0|4"
                                         << "" << 0 << 4 << send << false
                                         << QStringList { "01 47 01 00 00 3a 03 02 00 00 00 00 00 00 04" };
    // Modifier bits 0 and 2 of 5 become e0 and e2; byte 7 equals the number of codes that follow:
    // 03 here, 02 in the next row.
    QTest::newRow("combination of two modifiers")
        << "2|5,4"
        << "" << 0 << 4 << send << false << QStringList { "01 47 01 00 00 3a 04 03 00 00 00 00 00 00 e0 e2 04" };
    QTest::newRow("combination of one modifier")
        << "2|2,4"
        << "" << 0 << 4 << send << false << QStringList { "01 47 01 00 00 3a 04 02 00 00 00 00 00 00 e1 04" };
    QTest::newRow("wheel down") << "4|4"
                                << "" << 0 << 4 << send << false
                                << QStringList { "01 47 01 00 00 3a 03 01 00 00 00 00 00 00 ff" };
    // Button index 7 sets byte 2 to 03 where index 4 gives 01.
    QTest::newRow("backward") << "4|6"
                              << "" << 0 << 7 << send << false
                              << QStringList { "01 47 03 00 00 3a 01 00 00 00 00 00 00 00 10" };
    QTest::newRow("sniper") << "4|7"
                            << "" << 0 << 4 << send << false
                            << QStringList { "01 47 01 00 00 3a 01 00 00 00 00 00 00 00 00" };
    QTest::newRow("multimedia 7") << "3|7"
                                  << "" << 0 << 4 << send << false
                                  << QStringList { "01 47 01 00 00 3a 03 03 00 00 00 00 00 00 17" };
    // Value 16 encodes as 00, while 7 encodes as 17.
    QTest::newRow("multimedia 16") << "3|16"
                                   << "" << 0 << 4 << send << false
                                   << QStringList { "01 47 01 00 00 3a 03 03 00 00 00 00 00 00 00" };
    // Disabling carries no parameter bytes after 3a 00, and button index 0 gives ff in byte 2.
    QTest::newRow("disable, left button") << "5|-1"
                                          << "" << 0 << 0 << send << false << QStringList { "01 47 ff 00 00 3a 00" };
    // Index 8 gives the same ff in byte 2 as index 0.
    QTest::newRow("button outside the picture")
        << "5|-1"
        << "" << 0 << 8 << send << false << QStringList { "01 47 ff 00 00 3a 00" };
    // Functions the program carries out itself, and no item: nothing goes to the mouse.
    QTest::newRow("no item") << ""
                             << "" << 0 << 4 << none << false << QStringList();
    QTest::newRow("text") << "6|hello"
                          << "" << 0 << 4 << none << false << QStringList();
    QTest::newRow("shortcut") << "9|2"
                              << "" << 0 << 4 << none << false << QStringList();
    QTest::newRow("key-config function") << "19|0"
                                         << "" << 0 << 4 << none << false << QStringList();

    // Macros, played twice (mode 2, repeat 3 here): table 05, mode - 1, 0, n, 0, repeat, 0, 0, then events.
    QTest::newRow("macro of 12 events, one packet")
        << "1|1|2|3"
        << "key 4 down 300" << 12 << 4 << send << true
        << QStringList { "01 47 01 00 00 38 05 01 00 30 00 03 00 00 " + repeated(kKeyDown300, 12), kMacroEnd };
    // The first packet still holds 12 events, but the table length is 0x34 = 52 for all 13; the
    // second packet starts at offset 0x38 = 56, where the first ended, with 04 bytes.
    QTest::newRow("macro of 13 events, two packets")
        << "1|1|2|3"
        << "key 4 down 300" << 13 << 4 << send << true
        << QStringList { "01 47 01 00 00 38 05 01 00 34 00 03 00 00 " + repeated(kKeyDown300, 12),
               "01 47 01 00 38 04 " + kKeyDown300, kMacroEnd };
    // Offsets 0x38, 0x68 and 0x98 (56, 104, 152) with lengths 48, 48 and 0x38 = 56 (14 events) add
    // up to 208 = 8 + c8 (200).
    QTest::newRow("macro of 50 events, four packets")
        << "1|1|2|3"
        << "key 4 down 300" << 50 << 4 << send << true
        << QStringList { "01 47 01 00 00 38 05 01 00 c8 00 03 00 00 " + repeated(kKeyDown300, 12),
               "01 47 01 00 38 30 " + repeated(kKeyDown300, 12), "01 47 01 00 68 30 " + repeated(kKeyDown300, 12),
               "01 47 01 00 98 38 " + repeated(kKeyDown300, 14), kMacroEnd };
    // One event past the 50 that fit is refused outright: no reports and not paced.
    QTest::newRow("macro of 51 events") << "1|1|2|3"
                                        << "key 4 down 300" << 51 << 4 << refused << false << QStringList();
    // An empty macro still sends a header whose table length is 08 and no events, then the end
    // packet.
    QTest::newRow("macro missing from the file")
        << "1|9|1|1"
        << "" << 0 << 4 << send << true << QStringList { "01 47 01 00 00 08 05 00 00 00 00 01 00 00", kMacroEnd };
    // The event keeps its 4-byte slot (table length 04, byte 5 0x0c = 12), but all four bytes are
    // zero.
    QTest::newRow("delay beyond 16 bits, left out as the player leaves it out")
        << "1|1|1|1"
        << "key 5 up 70000" << 1 << 4 << send << true
        << QStringList { "01 47 01 00 00 0c 05 00 00 04 00 01 00 00 00 00 00 00", kMacroEnd };
    // Byte 17, 0x14, is the 20 ms delay.
    QTest::newRow("left mouse button down")
        << "1|1|1|1"
        << "mouse 513 down 20" << 1 << 4 << send << true
        << QStringList { "01 47 01 00 00 0c 05 00 00 04 00 01 00 00 01 11 00 14", kMacroEnd };
    // Mode 4 gives 03 in the header, and this event's four bytes are all zero.
    QTest::newRow("mouse event without button")
        << "1|1|4|1"
        << "mouse 522 up 5" << 1 << 4 << send << true
        << QStringList { "01 47 01 00 00 0c 05 03 00 04 00 01 00 00 00 00 00 00", kMacroEnd };
}

void tst_MouseKeyReport::reports()
{
    QFETCH(QString, item);
    QFETCH(QString, event);
    QFETCH(int, eventCount);
    QFETCH(int, buttonIndex);
    QFETCH(int, outcome);
    QFETCH(bool, paced);
    QFETCH(QStringList, reports);

    const mouseKeyReport::upload upload
        = mouseKeyReport::buildUpload(itemOf(item), eventsOf(event, eventCount), buttonIndex);
    QCOMPARE(static_cast<int>(upload.outcome), outcome);
    QCOMPARE(upload.paced, paced);
    QStringList built;
    for (const QByteArray &report : upload.reports)
        built << hexOf(report);
    QStringList expected;
    for (const QString &report : reports)
        expected << reportHex(report);
    // Comparing whole lists checks the number and order of reports as well as their bytes.
    QCOMPARE(built, expected);
}

void tst_MouseKeyReport::combinationKeys_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("key");
    // Bit n of the first number gives modifier 224 + n; 5 sets bits 0 and 2.
    QTest::newRow("bits 0 and 2") << "5,4" << 224 << 226 << 4;
    QTest::newRow("bit 1") << "2,4" << 225 << 0 << 4;
    // Only two modifier slots exist: with every bit set, the first takes bit 0 (224) and the
    // second bit 7 (231).
    QTest::newRow("all eight: lowest and highest") << "255,30" << 224 << 231 << 30;
    QTest::newRow("none") << "0,4" << 0 << 0 << 4;
    QTest::newRow("negative") << "-3,4" << 0 << 0 << 4;
    // 260 is 256 + 4, so only bit 2 counts, giving 226.
    QTest::newRow("bits above 7 ignored") << "260,4" << 226 << 0 << 4;
    // Without a comma the modifiers still come from 5, and the key is 0.
    QTest::newRow("no comma") << "5" << 224 << 226 << 0;
}

void tst_MouseKeyReport::combinationKeys()
{
    QFETCH(QString, value);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, key);
    // The "2|" prefix makes the item a combination, as in the report rows above.
    const combinationKeyDec keys = getCombinationKeyDec(itemOf("2|" + value));
    QCOMPARE(keys.firstModifier, first);
    QCOMPARE(keys.secondModifier, second);
    QCOMPARE(keys.key, key);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_MouseKeyReport)
#include "tst_mousekeyreport.moc"
