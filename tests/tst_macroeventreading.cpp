// One reading of a macro event: what the macro and profile imports say of a spelling, and what the player and
// the mouse's and keyboard's encoders then read of it.
#include "hid/playmacrothread.h"
#include "keys/keyassignment.h"
#include "keys/mousekeyreport.h"
#include "macro/macrofiles.h"
#include "onboard/onboarddownload.h"
#include "store/importsource.h"
#include "store/macroevent.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

#include <QtTest>

namespace {

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";

// Builds one attribute with a leading space, so attribute("delay", "20") gives ` delay="20"`. The
// value goes in unescaped, which lets rows pass character references such as "&#9;" that the XML
// reader then turns into a tab.
QByteArray attribute(const char *name, const QByteArray &value)
{
    return QByteArray(" ") + name + "=\"" + value + "\"";
}

// One self-closing event item, with codeName always "E" so that only the five fields the rows vary
// can decide a reading. The attribute order is mark, delay, type, keyCode, codeName,
// operateExplain.
QByteArray eventItem(const QByteArray &mark, const QByteArray &delay, const QByteArray &type, const QByteArray &keyCode,
    const QByteArray &operate)
{
    return "<item" + attribute("mark", mark) + attribute("delay", delay) + attribute("type", type)
        + attribute("keyCode", keyCode) + attribute("codeName", "E") + attribute("operateExplain", operate) + " />\n";
}

// Wraps the items in a single macro with index 1, named "Shared", under the shared head, in the
// form the macro import reads.
QByteArray macroFile(const QByteArray &items)
{
    return kHead + "<macro index=\"1\" name=\"Shared\">\n" + items + "</macro>\n</Parameters>\n";
}

// A profile whose key 30 plays bound macro 1 in the given mode and repeat count.
QByteArray profileFile(const QByteArray &items, const QByteArray &mode = "1", const QByteArray &repeat = "1")
{
    // mode and repeat are spliced in unescaped, so rows can hand in spellings such as "+3" or "2
    // times" exactly as written. The bindMacro section holds macro index 1, which the tests read
    // back with profile "1" and macro "1".
    return kHead + "<config index=\"1\" name=\"Shared\" proFileAppName=\"\" proFileAppIco=\"\">\n<macro>\n"
        + "<item keyCode=\"30\" keyChar=\"1\" operateType=\"1\"" + attribute("repeatNum", repeat)
        + attribute("mode", mode) + " Value=\"1\" />\n</macro>\n<bindMacro>\n<macro index=\"1\" name=\"Shared\">\n"
        + items + "</macro>\n</bindMacro>\n</config>\n</Parameters>\n";
}

// Space-separated lowercase hex, e.g. the bytes 4, 0x11, 0, 20 give "04 11 00 14", so a failed
// QCOMPARE shows which byte differs.
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// What the profile import says of the macros of profile 1 of the file: read
// once, as the import reads it.
QString profileMacroFault(const char *path)
{
    // A fresh source for each call, so no earlier load can colour the answer.
    importSource source;
    // A load fault becomes "unreadable". That text is non-empty, so it satisfies a refused row's
    // check and fails a taken row's check.
    if (source.load(QFile::decodeName(path)) != importSource::Fault::None)
        return QStringLiteral("unreadable");
    // Empty means the macros of profile 1 were taken; any other text is the reason given for
    // refusing them.
    return source.macroFault("1");
}
} // namespace

// Each *_data slot fills a table, and QtTest runs the slot of the same name once per row, fetching
// the columns with QFETCH.
class tst_MacroEventReading : public QObject
{
    Q_OBJECT
private slots:
    void spellings_data();
    void spellings();
    void playSettings_data();
    void playSettings();
    void importTakesWhatThePageWrites_data();
    void importTakesWhatThePageWrites();
};

void tst_MacroEventReading::spellings_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QByteArray>("delay");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("keyCode");
    QTest::addColumn<QByteArray>("operate");
    // "refused", or what every reader takes: kind, device code (key usage, mouse button bit), side, delay.
    QTest::addColumn<QString>("reading");

    // mark is the only defaulted argument, a 16-byte mark, so only the mark rows at the end pass
    // their own.
    const auto row = [&](const char *name, const QByteArray &delay, const QByteArray &type, const QByteArray &code,
                         const QByteArray &operate, const char *reading, const QByteArray &mark = "0123456789abcdef") {
        QTest::newRow(name) << mark << delay << type << code << operate << QString::fromLatin1(reading);
    };
    // Keys.
    row("key 4", "20", "key", "4", "down", "key 4 down 20");
    row("key 0", "20", "key", "0", "up", "key 0 up 20");
    row("key 255", "20", "key", "255", "down", "key 255 down 20");
    row("key 256", "20", "key", "256", "down", "refused");
    row("key/260", "20", "key", "260", "down", "refused");
    // 4294967301 is 2^32 + 5. Cut to 32 bits it would read as key 5, a valid key, so the row
    // checks that the overflowing text is refused rather than wrapped.
    row("key/4294967301 (atoi overflow)", "20", "key", "4294967301", "down", "refused");
    // The one negative code taken. It reads as key 0 and is "silent": the player keeps the step
    // and its delay but sends nothing, while the encoders still write code 0.
    row("key -1, a key the tables lacked", "20", "key", "-1", "down", "key 0 down 20 silent");
    row("key -2", "20", "key", "-2", "down", "refused");
    row("key -0", "20", "key", "-0", "down", "refused");
    row("key leading zero", "20", "key", "04", "down", "refused");
    row("key plus sign", "20", "key", "+4", "down", "refused");
    row("key leading space", "20", "key", " 4", "down", "refused");
    row("key leading tab", "20", "key", "&#9;4", "down", "refused");
    row("key trailing space", "20", "key", "4 ", "down", "refused");
    row("key trailing text", "20", "key", "4x", "down", "refused");
    row("key hexadecimal", "20", "key", "0x10", "down", "refused");
    row("key decimal point", "20", "key", "4.0", "down", "refused");
    row("key empty code", "20", "key", "", "down", "refused");
    // Mouse buttons: each press message on a down, each release message on an up.
    row("left press", "20", "mouse", "513", "down", "mouse 1 down 20");
    row("left release", "20", "mouse", "514", "up", "mouse 1 up 20");
    row("right press", "20", "mouse", "516", "down", "mouse 2 down 20");
    row("right release", "20", "mouse", "517", "up", "mouse 2 up 20");
    row("middle press", "20", "mouse", "519", "down", "mouse 4 down 20");
    row("middle release", "20", "mouse", "520", "up", "mouse 4 up 20");
    // 513 under type "key" is past the 255 key limit, so the same number is refused as a key.
    row("mouse key/513 (a key event)", "20", "key", "513", "down", "refused");
    row("release message on a down", "20", "mouse", "514", "down", "refused");
    row("press message on an up", "20", "mouse", "513", "up", "refused");
    row("wheel message 522", "20", "mouse", "522", "down", "refused");
    row("mouse code 1", "20", "mouse", "1", "down", "refused");
    row("mouse leading zero", "20", "mouse", "0513", "down", "refused");
    // Types and sides.
    row("monkey", "20", "monkey", "4", "down", "refused");
    row("Key", "20", "Key", "4", "down", "refused");
    row("keyboard", "20", "keyboard", "4", "down", "refused");
    row("key with a trailing space", "20", "key ", "4", "down", "refused");
    row("no type", "20", "", "4", "down", "refused");
    row("Down", "20", "key", "4", "Down", "refused");
    row("press", "20", "key", "4", "press", "refused");
    row("no side", "20", "key", "4", "", "refused");
    // Delays.
    row("empty delay, as the event page writes it", "", "key", "4", "down", "key 4 down 0");
    row("delay 0", "0", "key", "4", "down", "key 4 down 0");
    row("delay 5", "5", "key", "4", "down", "key 4 down 5");
    row("delay 6", "6", "key", "4", "down", "key 4 down 6");
    // 65535 is the largest delay, the most two bytes hold; from 65536 on it is refused, as are
    // signs, leading zeros, whitespace and trailing text.
    row("delay 65535", "65535", "key", "4", "down", "key 4 down 65535");
    row("delay 65536", "65536", "key", "4", "down", "refused");
    row("delay 70000", "70000", "key", "4", "down", "refused");
    row("delay 99999999999", "99999999999", "key", "4", "down", "refused");
    row("negative delay", "-5", "key", "4", "down", "refused");
    row("delay leading zeros", "007", "key", "4", "down", "refused");
    row("delay plus sign", "+7", "key", "4", "down", "refused");
    row("delay leading space", " 7", "key", "4", "down", "refused");
    row("delay trailing text", "7ms", "key", "4", "down", "refused");
    // Six tab character references before "89"; the whitespace comes from the XML reader, not from
    // the raw bytes.
    row("delay of tabs then digits", "&#9;&#9;&#9;&#9;&#9;&#9;89", "key", "4", "down", "refused");
    // Marks: the player and the encoders ignore them, the page pairs by them whole.
    row("empty mark, as the page's recorder may write", "20", "mouse", "514", "up", "mouse 1 up 20", "");
    // The mark limit lies between these two rows: 62 bytes are taken, 63 are refused.
    row("mark of 62 bytes", "20", "key", "4", "down", "key 4 down 20", QByteArray(62, 'a'));
    row("mark of 63 bytes", "20", "key", "4", "down", "refused", QByteArray(63, 'a'));
    row("mark of 100 bytes, cut by the record", "20", "key", "4", "down", "refused", QByteArray(100, 'a'));
}

// Each spelling goes through the files as the program reads them: the macro import reads the macro file, the
// profile import's check the profile, and the player and both encoders the profile's bound macro. The check
// refuses it, and then the player leaves it out and the encoders send nothing of it; or all read the same.
void tst_MacroEventReading::spellings()
{
    QFETCH(QByteArray, mark);
    QFETCH(QByteArray, delay);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, keyCode);
    QFETCH(QByteArray, operate);
    QFETCH(QString, reading);
    ScopedDataHome home;
    QTemporaryDir dir;
    // The same item bytes go into both files, so the macro import and the profile readers see one
    // identical spelling.
    const QByteArray item = eventItem(mark, delay, type, keyCode, operate);
    const QString macroPath = dir.filePath("shared.xml");
    const QString profilePath = dir.filePath("profile.xml");
    QVERIFY(storetest::writeBytes(macroPath, macroFile(item)));
    QVERIFY(storetest::writeBytes(profilePath, profileFile(item)));
    const QByteArray profile = QFile::encodeName(profilePath);
    xmlInterface store;

    QList<macroEventInfo> imported;
    const macroFiles::importFault fault = macroFiles::readImport(store, macroPath, imported);
    const QString profileFault = profileMacroFault(profile.constData());
    QList<macroEventInfo> bound;
    // Reads bound macro 1 of profile 1 without the profile import's check. Refused spellings
    // therefore still reach the player and both encoders, and each of them must reject the event
    // on its own; the list must still hold exactly one entry.
    store.getBindMacroEvents(profile.constData(), "1", "1", bound);
    QCOMPARE(bound.size(), 1);
    const macroStep step = macroStepOf(bound.first());
    const QByteArray mouseBytes = mouseKeyReport::macroEventBytes(bound);
    QStringList onboardFaults;
    // onboardFaults collects one message per event the keyboard encoder turns away.
    const QByteArray keyboardBytes = onboardDownload::slotEventBytes(bound, &onboardFaults);

    // On refusal all readers must agree: the import says NotAMacro, the profile check gives a
    // reason, the player skips the step, both encoders write four zero bytes, one onboard fault is
    // logged and the event code is -1.
    if (reading == QLatin1String("refused")) {
        QCOMPARE(int(fault), int(macroFiles::importFault::NotAMacro));
        QVERIFY(!profileFault.isEmpty());
        QVERIFY(step.skip);
        QCOMPARE(hex(mouseBytes), QStringLiteral("00 00 00 00"));
        QCOMPARE(hex(keyboardBytes), QStringLiteral("00 00 00 00"));
        QCOMPARE(onboardFaults.size(), 1);
        QCOMPARE(mouseKeyReport::macroEventCode(bound.first()), -1);
        return;
    }
    QCOMPARE(int(fault), int(macroFiles::importFault::None));
    QCOMPARE(imported.size(), 1);
    QCOMPARE(profileFault, QString());
    // Splits the reading, e.g. "mouse 1 up 20" gives mouse, code 1, an up and 20 ms; an optional
    // fifth word "silent" marks a step that sends nothing.
    const QStringList words = reading.split(' ');
    const bool mouse = words.at(0) == QLatin1String("mouse");
    const int code = words.at(1).toInt();
    const bool down = words.at(2) == QLatin1String("down");
    const int ms = words.at(3).toInt();
    const bool silent = words.value(4) == QLatin1String("silent");
    QVERIFY(!step.skip);
    // The player does not go below its floor: a delay of 5 or less plays as 10 ms, so 0 and 5
    // become 10 while 6 stays 6.
    QCOMPARE(step.delayMs, ms > 5 ? ms : 10);
    QCOMPARE(step.send, !silent);
    // A silent step is kept but sends nothing, so its type, code and flags are left unchecked.
    if (step.send) {
        QCOMPARE(step.sendType, mouse ? 1 : 0);
        QCOMPARE(step.keyDec, code);
        QCOMPARE(step.keyFlags, down ? 1 : 0);
    }
    // Four bytes per event: the code, flags (0x01 for mouse plus 0x10 for down), then the raw
    // delay high byte first. "mouse 1 down 20" gives 01 11 00 14, and "key 4 down 65535" gives 04
    // 10 ff ff; the encoders carry the raw delay, without the player's floor.
    const QByteArray expected
        = QByteArray(1, char(code)) + char((mouse ? 0x01 : 0) + (down ? 0x10 : 0)) + char(ms >> 8) + char(ms & 0xFF);
    // Both encoders must produce the same bytes for the same event.
    QCOMPARE(hex(mouseBytes), hex(expected));
    QCOMPARE(hex(keyboardBytes), hex(expected));
    QCOMPARE(onboardFaults, QStringList());
}

void tst_MacroEventReading::playSettings_data()
{
    // The rows take modes 1, 2 and 4 and refuse 0, 5 and respellings; repeat counts from 0 to 255
    // in plain decimal are taken, and everything else is refused.
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("repeat");
    QTest::addColumn<bool>("taken");
    QTest::newRow("once") << QByteArray("1") << QByteArray("1") << true;
    QTest::newRow("255 times") << QByteArray("2") << QByteArray("255") << true;
    // The stored value is "0" and is taken; a repeatNum that is truly empty (a later row) is
    // refused.
    QTest::newRow("empty count field, 0 times") << QByteArray("2") << QByteArray("0") << true;
    QTest::newRow("while held") << QByteArray("4") << QByteArray("1") << true;
    QTest::newRow("repeatNum 9999999") << QByteArray("2") << QByteArray("9999999") << false;
    QTest::newRow("repeatNum 256") << QByteArray("2") << QByteArray("256") << false;
    QTest::newRow("repeatNum -1") << QByteArray("2") << QByteArray("-1") << false;
    QTest::newRow("repeatNum leading zero") << QByteArray("2") << QByteArray("03") << false;
    QTest::newRow("repeatNum plus sign") << QByteArray("2") << QByteArray("+3") << false;
    QTest::newRow("repeatNum leading space") << QByteArray("2") << QByteArray(" 3") << false;
    QTest::newRow("repeatNum trailing text") << QByteArray("2") << QByteArray("3x") << false;
    QTest::newRow("repeatNum empty") << QByteArray("2") << QByteArray("") << false;
    QTest::newRow("mode 0") << QByteArray("0") << QByteArray("1") << false;
    QTest::newRow("mode 5") << QByteArray("5") << QByteArray("1") << false;
    QTest::newRow("mode leading zero") << QByteArray("02") << QByteArray("1") << false;
    QTest::newRow("mode trailing text") << QByteArray("2 times") << QByteArray("1") << false;
}

// A macro key's play mode and repeat count: refused, or read alike by the key engine (which hands them to the
// player) and by the mouse's macro table.
void tst_MacroEventReading::playSettings()
{
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, repeat);
    QFETCH(bool, taken);
    ScopedDataHome home;
    QTemporaryDir dir;
    const QString path = dir.filePath("profile.xml");
    // The event is a plain valid key press, so only the mode and repeat count can make the profile
    // check refuse it.
    QVERIFY(storetest::writeBytes(path, profileFile(eventItem("m", "20", "key", "4", "down"), mode, repeat)));
    const QByteArray profile = QFile::encodeName(path);
    xmlInterface store;
    const QString fault = profileMacroFault(profile.constData());
    QCOMPARE(fault.isEmpty(), taken);
    if (!taken)
        return;
    customKeyInfo item;
    // Starts from the no-assignment preset, then reads the stored key 30 over it.
    keyAssignment::presetNoAssignment(item);
    store.getCustomKeyInfo(profile.constData(), "1", "30", item);
    QList<macroEventInfo> events;
    store.getBindMacroEvents(profile.constData(), "1", "1", events);
    const mouseKeyReport::upload upload = mouseKeyReport::buildUpload(item, events, 4);
    QCOMPARE(int(upload.outcome), int(mouseKeyReport::upload::Send));
    QCOMPARE(keyAssignment::modeNumber(item), mode.toInt());
    QCOMPARE(keyAssignment::decimalNumber(item.repeatNum), repeat.toInt());
    // In the first report, byte 7 holds the mode minus one (mode 4 gives 3) and byte 11 holds the
    // repeat count (255 gives 0xff), so both must fit one byte.
    QCOMPARE(int(quint8(upload.reports.first().at(7))), mode.toInt() - 1);
    QCOMPARE(int(quint8(upload.reports.first().at(11))), repeat.toInt());
}

void tst_MacroEventReading::importTakesWhatThePageWrites_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<int>("events");
    // One press is a down and then an up of the same code under one mark, each 10 ms, so every
    // call adds two events.
    const auto press = [](const QByteArray &mark, const QByteArray &code = "4") {
        return eventItem(mark, "10", "key", code, "down") + eventItem(mark, "10", "key", code, "up");
    };
    // 19 presses give 38 events, the lone key-5 down makes 39, and the key-6 press brings the
    // total to 41.
    QByteArray rows41;
    for (int i = 0; i < 19; ++i)
        rows41 += press(QByteArray::number(i).rightJustified(16, '0'));
    rows41 += eventItem("aaaaaaaaaaaaaaaa", "10", "key", "5", "down"); // its release fell past the row limit
    rows41 += press("bbbbbbbbbbbbbbbb", "6"); // inserted at 39 rows
    QTest::newRow("41 events: an insert at 39 rows") << rows41 << 41;
    // Three events share one mark, with a mouse release between the key press and the key release;
    // the import must still take all three.
    QTest::newRow("a mouse release taking a key press's mark") << eventItem("cccccccccccccccc", "0", "key", "4", "down")
            + eventItem("cccccccccccccccc", "3", "mouse", "514", "up")
            + eventItem("cccccccccccccccc", "3", "key", "4", "up")
                                                               << 3;
    QTest::newRow("a release first, without a mark") << eventItem("", "0", "mouse", "514", "up") << 1;
    QTest::newRow("a press without its release") << eventItem("dddddddddddddddd", "0", "key", "4", "down") << 1;
    QTest::newRow("a release before its press")
        << eventItem("eeeeeeeeeeeeeeee", "0", "key", "4", "up") + eventItem("eeeeeeeeeeeeeeee", "0", "key", "4", "down")
        << 2;
    QTest::newRow("an empty delay from the property panel")
        << eventItem("ffffffffffffffff", "", "key", "4", "down") << 1;
    QByteArray most;
    // Each press adds two events, so half of kMaxEvents presses fills the list up to the limit.
    for (int i = 0; i < macroEvents::kMaxEvents / 2; ++i)
        most += press(QByteArray::number(i).rightJustified(16, '0'));
    QTest::newRow("the most events") << most << macroEvents::kMaxEvents;
}

// What the macro page itself can write (as its text has it) comes back in through both imports.
void tst_MacroEventReading::importTakesWhatThePageWrites()
{
    QFETCH(QByteArray, items);
    QFETCH(int, events);
    ScopedDataHome home;
    QTemporaryDir dir;
    QVERIFY(storetest::writeBytes(dir.filePath("m.xml"), macroFile(items)));
    QVERIFY(storetest::writeBytes(dir.filePath("p.xml"), profileFile(items)));
    xmlInterface store;
    QList<macroEventInfo> read;
    QString why;
    // why receives the import's reason text, which only the returned fault is checked against
    // here.
    QCOMPARE(int(macroFiles::readImport(store, dir.filePath("m.xml"), read, &why)), int(macroFiles::importFault::None));
    QCOMPARE(read.size(), events);
    QCOMPARE(profileMacroFault(QFile::encodeName(dir.filePath("p.xml")).constData()), QString());
    // One more is refused by both.
    const QByteArray more = items + eventItem("9999999999999999", "1", "key", "4", "down");
    QVERIFY(storetest::writeBytes(dir.filePath("m2.xml"), macroFile(more)));
    QVERIFY(storetest::writeBytes(dir.filePath("p2.xml"), profileFile(more)));
    const bool full = events == macroEvents::kMaxEvents;
    QCOMPARE(macroFiles::readImport(store, dir.filePath("m2.xml"), read, &why) == macroFiles::importFault::None, !full);
    QCOMPARE(profileMacroFault(QFile::encodeName(dir.filePath("p2.xml")).constData()).isEmpty(), !full);
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_MacroEventReading)
#include "tst_macroeventreading.moc"
