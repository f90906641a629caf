// A download to an on-board keyboard without widgets: key entries, reports, slot images, the plan and its run.
#include "onboard/onboarddownload.h"
#include "onboard/onboarddownloader.h"
#include "store/keyitemreader.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using namespace onboardDownload;

namespace {

// Spaces are stripped before decoding so expected bytes can be grouped for reading: "00 29 00 00"
// and "00290000" give the same four bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// An entry for key code "4"; the {} start zeroes every field, and copying at most size - 1 bytes
// of the value leaves the last byte zero, so a long value is cut but still terminated.
customKeyInfo item(int type, int mode, const QByteArray &value, int repeat = 1)
{
    customKeyInfo info {};
    std::strcpy(info.keyCode, "4");
    std::strcpy(info.operateType, QByteArray::number(type).constData());
    std::strcpy(info.mode, QByteArray::number(mode).constData());
    std::strcpy(info.repeatNum, QByteArray::number(repeat).constData());
    std::strncpy(info.Value, value.constData(), sizeof info.Value - 1);
    return info;
}

macroEventInfo macroEvent(const char *type, const char *code, const char *explain, const char *delay)
{
    macroEventInfo info {};
    std::strcpy(info.type, type);
    std::strcpy(info.keyCode, code);
    std::strcpy(info.operateExplain, explain);
    std::strcpy(info.delay, delay);
    return info;
}

// Alternates down and up, starting with down, each with delay 10; 62 events give 31 presses.
QList<macroEventInfo> keyPresses(int count)
{
    QList<macroEventInfo> events;
    for (int i = 0; i < count; ++i)
        events.append(macroEvent("key", "4", i % 2 ? "up" : "down", "10"));
    return events;
}

// Layer files as maps: an item per (path, key code), bound macros per (path, macro index).
class fakeLayers : public KeyItemReader
{
public:
    // Items keyed by layer file path and numeric key code.
    QMap<QPair<QByteArray, int>, customKeyInfo> items;
    // Macro events keyed by layer file path and macro index as text, the same text a macro item
    // carries as its value.
    QMap<QPair<QByteArray, QByteArray>, QList<macroEventInfo>> macros;
    // Only requests for this configuration index get data; any other index is answered as if the
    // file held nothing.
    QByteArray config = "1";

    // When no item matches, info is left as the caller passed it.
    void getCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode, customKeyInfo &info) override
    {
        const auto it = items.constFind({ QByteArray(path), QByteArray(keyCode).toInt() });
        if (QByteArray(profileIndex) == config && it != items.constEnd())
            info = *it;
    }
    void getSettingFeatures(
        const char *, const char *, char (&)[8], char (&)[8], char (&)[8], char (&)[8]) override
    {
    }
    // Events are appended, so the caller's list must start empty to hold only this macro.
    void getBindMacroEvents(
        const char *path, const char *profileIndex, const char *macroIndex, QList<macroEventInfo> &events) override
    {
        if (QByteArray(profileIndex) == config)
            events += macros.value({ QByteArray(path), QByteArray(macroIndex) });
    }
};

// Layer paths are in the order default, FN1, FN; key codes are 4 + i except every fifth slot,
// which is 0, so six keys give 4, 5, 6, 7, 0, 9.
source sourceOf(int kind, int keys)
{
    source from;
    from.deviceKind = kind;
    from.layerPaths = { "default.xml", "fn1.xml", "fn.xml" };
    from.configIndex = "1";
    for (int i = 0; i < keys; ++i)
        from.keyCodes.append(i % 5 == 4 ? 0 : 4 + i); // every fifth slot a filler
    return from;
}
} // namespace

// Lets QList<macroEventInfo> serve as a QTest data column in eventBytes.
Q_DECLARE_METATYPE(macroEventInfo)

class tst_OnboardDownload : public QObject
{
    Q_OBJECT
private slots:
    void keyEntries_data();
    void keyEntries();
    void eventBytes_data();
    void eventBytes();
    void keyDataReports_data();
    void keyDataReports();
    void slotImageAndReports();
    void planOfOneMacroKey();
    void planOfTwoLayersAndSharedMacro();
    void macroKeyReadAsImportsCheckIt_data();
    void macroKeyReadAsImportsCheckIt();
    void planRefusals_data();
    void planRefusals();
    void downloaderRuns_data();
    void downloaderRuns();
    void downloaderRefusedSend();
};

void tst_OnboardDownload::keyEntries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("fault");

    // A remap to 41 puts 0x29 in the second byte; a value outside 0 to 255, such as 300 or -3,
    // gives an all-zero entry and a reason.
    QTest::newRow("empty") << -1 << 1 << QByteArray("0") << hex("00000000") << false;
    QTest::newRow("remap") << 0 << 1 << QByteArray("41") << hex("00290000") << false;
    QTest::newRow("Fn key") << 0 << 1 << QByteArray("-10") << hex("01000000") << false;
    QTest::newRow("FN1 key") << 0 << 1 << QByteArray("-20") << hex("14000000") << false;
    QTest::newRow("remap beyond a byte") << 0 << 1 << QByteArray("300") << hex("00000000") << true;
    QTest::newRow("remap negative") << 0 << 1 << QByteArray("-3") << hex("00000000") << true;
    QTest::newRow("macro") << 1 << 2 << QByteArray("7") << hex("10 04 03 00") << false;
    QTest::newRow("ctrl+alt+4") << 2 << 1 << QByteArray("5,4") << hex("13 e0 e2 04") << false;
    QTest::newRow("shift+4") << 2 << 1 << QByteArray("2,4") << hex("13 e1 04 00") << false;
    QTest::newRow("no modifier") << 2 << 1 << QByteArray("0,9") << hex("13 00 09 00") << false;
    QTest::newRow("media volume up") << 3 << 1 << QByteArray("0") << hex("07 10 00 00") << false;
    QTest::newRow("media browser") << 3 << 1 << QByteArray("11") << hex("07 23 00 00") << false;
    QTest::newRow("media search") << 3 << 1 << QByteArray("15") << hex("07 21 00 00") << false;
    QTest::newRow("media unknown") << 3 << 1 << QByteArray("16") << hex("07 00 00 00") << false;
    QTest::newRow("mouse left") << 4 << 1 << QByteArray("0") << hex("12 00 01 00") << false;
    QTest::newRow("scroll down") << 4 << 1 << QByteArray("4") << hex("12 01 ff 00") << false;
    QTest::newRow("mouse backward") << 4 << 1 << QByteArray("6") << hex("12 00 10 00") << false;
    QTest::newRow("sniper key") << 4 << 1 << QByteArray("7") << hex("12 00 00 00") << false;
    QTest::newRow("disable") << 5 << 1 << QByteArray("0") << hex("00000000") << false;
    QTest::newRow("text") << 6 << 1 << QByteArray("hello") << hex("00000000") << false;
    QTest::newRow("lock keyboard") << 19 << 0 << QByteArray("0") << hex("11 00 00 00") << false;
    QTest::newRow("switch loop") << 19 << 1 << QByteArray("2") << hex("11 01 02 00") << false;
    // A pressing time is written big-endian in the last two bytes: 1000 is 0x03e8, 70000 is
    // clamped to 0xffff and -5 to 0.
    QTest::newRow("pressing time 1000") << 19 << 3 << QByteArray("1000") << hex("11 03 03 e8") << false;
    QTest::newRow("pressing time 255") << 19 << 3 << QByteArray("255") << hex("11 03 00 ff") << false;
    QTest::newRow("pressing time clamped") << 19 << 3 << QByteArray("70000") << hex("11 03 ff ff") << false;
    QTest::newRow("pressing time negative") << 19 << 3 << QByteArray("-5") << hex("11 03 00 00") << false;
    QTest::newRow("connect mode") << 19 << 11 << QByteArray("2,3") << hex("11 0b 02 03") << false;
    QTest::newRow("lcd home") << 19 << 13 << QByteArray("1") << hex("11 0d 08 65") << false;
    QTest::newRow("lcd open") << 19 << 13 << QByteArray("0") << hex("11 0d 06 01") << false;
    // An unknown LCD value gives zeros and a reason, while type 28 or config 15 gives zeros
    // without one.
    QTest::newRow("lcd unknown") << 19 << 13 << QByteArray("2") << hex("00000000") << true;
    QTest::newRow("logo all light") << 19 << 14 << QByteArray("0") << hex("19 02 00 00") << false;
    QTest::newRow("config above 14") << 19 << 15 << QByteArray("1") << hex("00000000") << false;
    QTest::newRow("light mode") << 20 << 1 << QByteArray("6") << hex("02 06 00 00") << false;
    QTest::newRow("custom light") << 25 << 1 << QByteArray("2") << hex("08 02 00 00") << false;
    QTest::newRow("light close keys") << 26 << 0 << QByteArray("1") << hex("11 04 01 00") << false;
    QTest::newRow("light close own") << 26 << 1 << QByteArray("1") << hex("11 05 01 00") << false;
    QTest::newRow("light close other") << 26 << 2 << QByteArray("1") << hex("00000000") << false;
    QTest::newRow("light recording") << 27 << 1 << QByteArray("0") << hex("09 00 00 00") << false;
    QTest::newRow("side colour") << 33 << 1 << QByteArray("3") << hex("0d 03 00 00") << false;
    QTest::newRow("side close own") << 34 << 1 << QByteArray("0") << hex("11 06 00 00") << false;
    QTest::newRow("type 28") << 28 << 1 << QByteArray("1") << hex("00000000") << false;
    // Only the low byte of the value is kept: 260 is 0x104, so 0x04.
    QTest::newRow("light value low byte") << 21 << 1 << QByteArray("260") << hex("03 04 00 00") << false;
}

void tst_OnboardDownload::keyEntries()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    QFETCH(bool, fault);

    QString why;
    // Both sides are compared as spaced hex so a mismatch prints readable bytes; a reason must be
    // set exactly in fault rows.
    QCOMPARE(keyEntry(item(type, mode, value), 4, 3, &why).toHex(' '), expected.toHex(' '));
    QCOMPARE(!why.isEmpty(), fault);
}

void tst_OnboardDownload::eventBytes_data()
{
    QTest::addColumn<QList<macroEventInfo>>("events");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("faults");

    // Each event becomes four bytes with the delay big-endian in the last two: 300 is 01 2c, 255
    // is 00 ff.
    QTest::newRow("key down and up")
        << QList<macroEventInfo> { macroEvent("key", "4", "down", "300"), macroEvent("key", "4", "up", "255") }
        << hex("04 10 01 2c  04 00 00 ff") << 0;
    QTest::newRow("mouse buttons")
        << QList<macroEventInfo> { macroEvent("mouse", "513", "down", "0"), macroEvent("mouse", "514", "up", "1"),
               macroEvent("mouse", "516", "down", "2"), macroEvent("mouse", "520", "up", "3") }
        << hex("01 11 00 00  01 01 00 01  02 11 00 02  04 01 00 03") << 0;
    // 99999 does not fit 16 bits, so the event's four bytes stay zero and one reason is logged.
    QTest::newRow("delay beyond 16 bits left out")
        << QList<macroEventInfo> { macroEvent("key", "5", "down", "99999") } << hex("00 00 00 00") << 1;
    // Unknown events keep four zero bytes in place, so the key event after them still starts at
    // byte 8; each unknown adds one reason.
    QTest::newRow("unknown kept in place")
        << QList<macroEventInfo> { macroEvent("pen", "1", "down", "5"), macroEvent("mouse", "523", "down", "5"),
               macroEvent("key", "6", "up", "7") }
        << hex("00 00 00 00  00 00 00 00  06 00 00 07") << 2;
}

void tst_OnboardDownload::eventBytes()
{
    QFETCH(QList<macroEventInfo>, events);
    QFETCH(QByteArray, expected);
    QFETCH(int, faults);

    QStringList why;
    QCOMPARE(slotEventBytes(events, &why).toHex(' '), expected.toHex(' '));
    QCOMPARE(why.size(), faults);
}

void tst_OnboardDownload::keyDataReports_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QList<int>>("lengths");

    // A report carries at most 14 four-byte entries, 56 bytes: 132 keys are 528 bytes, nine full
    // reports and 24 left over; 87 keys are 348, six full and 12.
    QTest::newRow("132 slots") << 132 << QList<int> { 56, 56, 56, 56, 56, 56, 56, 56, 56, 24 };
    QTest::newRow("87 keys") << 87 << QList<int> { 56, 56, 56, 56, 56, 56, 12 };
    QTest::newRow("28 keys") << 28 << QList<int> { 56, 56 };
    QTest::newRow("one key") << 1 << QList<int> { 4 };
}

void tst_OnboardDownload::keyDataReports()
{
    QFETCH(int, keys);
    QFETCH(QList<int>, lengths);

    // Each entry is four copies of its key's index, so a lost, doubled or reordered entry shows in
    // the reassembled bytes.
    QByteArray entries;
    for (int key = 0; key < keys; ++key)
        entries += QByteArray(4, char(key));
    const QList<QByteArray> reports = onboardDownload::keyDataReports(3, entries);
    QCOMPARE(reports.size(), lengths.size());
    QByteArray carried;
    for (int i = 0; i < reports.size(); ++i) {
        const QByteArray &report = reports.at(i);
        // Every report is 64 bytes: bytes 0x01 and 0x18, the layer code, a zero, the sequence
        // number and the payload length, then the payload zero-padded to 58 bytes.
        QCOMPARE(report.size(), 64);
        QCOMPARE(int(report[0]), 0x01);
        QCOMPARE(int(report[1]), 0x18);
        QCOMPARE(int(report[2]), 3);
        QCOMPARE(int(report[3]), 0);
        QCOMPARE(int(report[4]), i);
        QCOMPARE(int(report[5]), lengths.at(i));
        carried += report.mid(6, lengths.at(i));
        QCOMPARE(report.mid(6 + lengths.at(i)), QByteArray(58 - lengths.at(i), '\0'));
    }
    // Payloads taken in sequence order rebuild the entries exactly.
    QCOMPARE(carried, entries);
}

void tst_OnboardDownload::slotImageAndReports()
{
    // 62 events, the most a slot takes as planRefusals shows; the first two are replaced to check
    // the bytes of a key event and a mouse event.
    QList<macroEventInfo> events = keyPresses(62);
    events[0] = macroEvent("key", "4", "down", "300");
    events[1] = macroEvent("mouse", "513", "down", "0");
    const QByteArray image = slotImage(2, 5, slotEventBytes(events));
    // 62 events of four bytes are 248 (0xf8), which with the 8-byte header fill the 256-byte
    // image; the 5 passed appears as 00 05.
    QCOMPARE(image.size(), 256);
    QCOMPARE(image.left(8).toHex(' '), QByteArray("00 01 00 f8 00 05 00 00"));
    QCOMPARE(image.mid(8, 8).toHex(' '), QByteArray("04 10 01 2c 01 11 00 00"));

    // 256 bytes split into four 58-byte payloads and one of 24, each report carrying the slot
    // number and its sub-packet index.
    const QList<QByteArray> reports = macroDataReports(7, image);
    QCOMPARE(reports.size(), 5);
    QByteArray carried;
    for (int sub = 0; sub < 5; ++sub) {
        const QByteArray &report = reports.at(sub);
        const int length = sub < 4 ? 58 : 24;
        QCOMPARE(report.size(), 64);
        QCOMPARE(int(report[1]), 0x19);
        QCOMPARE(int(report[2]), 7);
        QCOMPARE(int(report[4]), sub);
        QCOMPARE(int(report[5]), length);
        carried += report.mid(6, length);
        QCOMPARE(report.mid(6 + length), QByteArray(58 - length, '\0'));
    }
    QCOMPARE(carried, image);

    // A slot no key uses: the header too is zero.
    for (const QByteArray &report : macroDataReports(9, QByteArray()))
        QCOMPARE(report.mid(6), QByteArray(58, '\0'));
}

void tst_OnboardDownload::planOfOneMacroKey()
{
    fakeLayers layers;
    // Kind 3 with 132 key slots; index 20 is not a filler, so its key code is 24.
    source from = sourceOf(3, 132);
    const int macroKey = from.keyCodes.at(20);
    layers.items[{ "default.xml", macroKey }] = item(1, 1, "3");
    layers.macros[{ "default.xml", "3" }] = { macroEvent("key", "4", "down", "300"), macroEvent("key", "4", "up", "20") };

    const plan p = buildPlan(from, layers);
    QCOMPARE(p.refusal, plan::NotRefused);
    QCOMPARE(p.macroKeys, 1);
    QList<int> layerCodes;
    int macroBeforeKeyData = -1;
    int zeroFill = 0;
    bool paused = false;
    // Steps before the pause are key data and the bound macro's reports; after it come the
    // zero-filled slots.
    for (int i = 0; i < p.steps.size(); ++i) {
        const plan::step &step = p.steps.at(i);
        if (step.kind == plan::Pause) {
            paused = true;
            continue;
        }
        if (step.kind == plan::KeyData) {
            QVERIFY(!paused);
            if (!layerCodes.contains(step.report[2]))
                layerCodes.append(step.report[2]);
            continue;
        }
        if (paused) {
            QVERIFY(step.report[2] >= 1);
            ++zeroFill;
            continue;
        }
        // The macro's five reports, right before the key data holding its key.
        QCOMPARE(int(step.report[2]), 0);
        macroBeforeKeyData = i;
    }
    // Kind 3 writes three layers, with codes 0, 1 and 3.
    QCOMPARE(layerCodes, (QList<int> { 0, 1, 3 }));
    // The zero fill covers 31 slots of five reports, so with the used slot all 32 slots kind 3
    // allows are written.
    QCOMPARE(zeroFill, 155);
    // Three layers of ten key-data reports each, plus 5 + 155 macro reports.
    QCOMPARE(p.reportCount, 30 + 5 + 155);
    QCOMPARE(macroBeforeKeyData, 1 + 4); // the key-data report of keys 0 to 13, then sub-packets 0 to 4
    const QByteArray keyData = p.steps.at(macroBeforeKeyData + 1).report;
    // Key 20 falls in the second key-data report (keys 14 to 27), at entry 6 after the 6-byte
    // header; the entry starts 0x10, then the key's code.
    QCOMPARE(int(keyData[4]), 1);
    QCOMPARE(keyData.mid(6 + (20 - 14) * 4, 4).toHex(' '),
        (QByteArray(1, 16) + char(macroKey) + QByteArray(2, '\0')).toHex(' '));
    // The used slot's image starts with its 8-byte header, 08 being two events of four bytes, then
    // the first event with its delay of 300.
    QCOMPARE(p.steps.at(1).report.mid(6, 12).toHex(' '), QByteArray("00 00 00 08 00 01 00 00 04 10 01 2c"));
}

void tst_OnboardDownload::macroKeyReadAsImportsCheckIt_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QByteArray>("header"); // bytes 0 to 5 of the slot
    // With repeat 5 the header ends 00 05; every other row is a mode or count the imports refuse
    // and gives an all-zero header.
    QTest::newRow("repeated 5 times") << 2 << 5 << QByteArray("00 01 00 08 00 05");
    QTest::newRow("mode 9") << 9 << 1 << QByteArray("00 00 00 00 00 00");
    QTest::newRow("mode 0") << 0 << 1 << QByteArray("00 00 00 00 00 00");
    QTest::newRow("repeated 9999999 times") << 2 << 9999999 << QByteArray("00 00 00 00 00 00");
    QTest::newRow("repeated 256 times") << 2 << 256 << QByteArray("00 00 00 00 00 00");
}

// A play mode or repeat count the imports refuse is not cut to a byte the
// keyboard takes for another mode or count: the slot goes empty, and the log
// hears why.
void tst_OnboardDownload::macroKeyReadAsImportsCheckIt()
{
    QFETCH(int, mode);
    QFETCH(int, repeat);
    QFETCH(QByteArray, header);
    fakeLayers layers;
    source from = sourceOf(3, 132);
    // The same key and macro as planOfOneMacroKey; only mode and repeat change between rows.
    layers.items[{ "default.xml", from.keyCodes.at(20) }] = item(1, mode, "3", repeat);
    layers.macros[{ "default.xml", "3" }] = { macroEvent("key", "4", "down", "300"), macroEvent("key", "4", "up", "20") };
    const plan p = buildPlan(from, layers);
    QCOMPARE(p.macroKeys, 1);
    QCOMPARE(p.steps.at(1).report.mid(6, 6).toHex(' '), header);
    // A fault is logged exactly when the slot went empty.
    QCOMPARE(p.faults.isEmpty(), header != QByteArray("00 00 00 00 00 00"));
}

void tst_OnboardDownload::planOfTwoLayersAndSharedMacro()
{
    fakeLayers layers;
    // Kind 1 writes the default and FN1 layers only, so the FN file's item is never read.
    source from = sourceOf(1, 132);
    layers.items[{ "default.xml", from.keyCodes.at(1) }] = item(1, 2, "4", 3);
    layers.items[{ "fn1.xml", from.keyCodes.at(2) }] = item(1, 2, "4", 3);
    layers.items[{ "fn.xml", from.keyCodes.at(3) }] = item(1, 2, "4", 3); // no FN layer on this kind
    // Both layers bind macro "4" with four events.
    for (const QByteArray path : { "default.xml", "fn1.xml" })
        layers.macros[{ path, "4" }] = keyPresses(4);

    const plan p = buildPlan(from, layers);
    QCOMPARE(p.macroKeys, 2);
    QMap<int, QByteArray> images;
    QSet<int> layerCodes;
    for (const plan::step &step : p.steps) {
        if (step.kind == plan::KeyData)
            layerCodes.insert(step.report[2]);
        // Payload bytes are gathered per slot number, dropping each report's header and padding.
        if (step.kind == plan::MacroData)
            images[step.report[2]] += step.report.mid(6, step.report[5]);
    }
    // Only layer codes 0 and 1 are written for kind 1.
    QCOMPARE(layerCodes, (QSet<int> { 0, 1 }));
    // Kind 1 writes ten slots, its limit in planRefusals.
    QCOMPARE(images.keys(), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    // The two keys get separate slots with the same image; 0x10 there is four events of four
    // bytes, and 03 the repeat count.
    QCOMPARE(images.value(0), images.value(1));
    QCOMPARE(images.value(0).left(8).toHex(' '), QByteArray("00 01 00 10 00 03 00 00"));
    // Unused slots are written all zero.
    QCOMPARE(images.value(2), QByteArray(256, '\0'));
}

void tst_OnboardDownload::planRefusals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("macroKeys");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("refusal");

    // Kind 1 takes ten macro keys and kind 3 thirty-two; 62 events fill a slot exactly (8 + 62 x 4
    // = 256) and 63 are refused.
    QTest::newRow("ten keys fit") << 1 << 10 << 4 << int(plan::NotRefused);
    QTest::newRow("eleven keys") << 1 << 11 << 4 << int(plan::TooManyMacroKeys);
    QTest::newRow("32 keys fit kind 3") << 3 << 32 << 4 << int(plan::NotRefused);
    QTest::newRow("33 keys") << 3 << 33 << 4 << int(plan::TooManyMacroKeys);
    QTest::newRow("62 events fit") << 3 << 1 << 62 << int(plan::NotRefused);
    QTest::newRow("63 events") << 3 << 1 << 63 << int(plan::MacroTooLong);
}

void tst_OnboardDownload::planRefusals()
{
    QFETCH(int, kind);
    QFETCH(int, macroKeys);
    QFETCH(int, events);
    QFETCH(int, refusal);

    fakeLayers layers;
    const source from = sourceOf(kind, 132);
    int placed = 0;
    // Macro items go on successive non-filler keys until the count is reached.
    for (int i = 0; placed < macroKeys; ++i) {
        if (from.keyCodes.at(i) == 0)
            continue;
        layers.items[{ "default.xml", from.keyCodes.at(i) }] = item(1, 1, "9");
        ++placed;
    }
    // All keys share macro "9", so only the key count or the macro's length can cause a refusal.
    layers.macros[{ "default.xml", "9" }] = keyPresses(events);
    const plan p = buildPlan(from, layers);
    QCOMPARE(int(p.refusal), refusal);
    // A too-long macro is named by its index.
    if (refusal == plan::MacroTooLong)
        QCOMPARE(p.refusedMacro, QByteArray("9"));
}

void tst_OnboardDownload::downloaderRuns_data()
{
    QTest::addColumn<bool>("awaitStatus");
    QTest::addColumn<QList<int>>("statuses"); // what the keyboard says after each attempt's last report
    QTest::addColumn<int>("silentAfter"); // macro-data reports acknowledged before it falls silent; -1 never
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("macroSends"); // macro-data reports handed over, resends included

    QTest::newRow("kind 3 stored") << true << QList<int> { 1 } << -1 << true << 1 << 10;
    // Status 2 starts a second attempt that sends all ten macro reports again; a second 2, or no
    // status at all, ends the run failed after two attempts.
    QTest::newRow("status 2 once") << true << QList<int> { 2, 1 } << -1 << true << 2 << 20;
    QTest::newRow("status 2 twice") << true << QList<int> { 2, 2 } << -1 << false << 2 << 20;
    QTest::newRow("no status") << true << QList<int> {} << -1 << false << 2 << 20;
    // A run that does not await a status succeeds in one attempt once every macro report is
    // acknowledged.
    QTest::newRow("other kind") << false << QList<int> {} << -1 << true << 1 << 10;
    QTest::newRow("silent keyboard") << false << QList<int> {} << 0 << false << 1 << 4;
    // Nine macro reports are acknowledged and the last is not; the sends column counts resends
    // too, which is why it exceeds ten here.
    QTest::newRow("last unacknowledged") << false << QList<int> {} << 9 << false << 1 << 13;
    QTest::newRow("silent kind 3") << true << QList<int> { 1 } << 0 << false << 2 << 8;
}

// A keyboard made of a lambda: it acknowledges macro data through the event loop, as a channel would.
void tst_OnboardDownload::downloaderRuns()
{
    QFETCH(bool, awaitStatus);
    QFETCH(QList<int>, statuses);
    QFETCH(int, silentAfter);
    QFETCH(bool, ok);
    QFETCH(int, attempts);
    QFETCH(int, macroSends);

    plan p;
    // One key-data report of two entries of 0x01 bytes, then slot 0's five macro reports, a pause,
    // and slot 1's five.
    p.steps.append({ plan::KeyData, onboardDownload::keyDataReports(0, QByteArray(8, '\1')).first() });
    for (int slot = 0; slot < 2; ++slot) {
        if (slot == 1)
            p.steps.append({ plan::Pause, QByteArray() });
        for (const QByteArray &report : macroDataReports(slot, QByteArray()))
            p.steps.append({ plan::MacroData, report });
    }
    // The reports sent, the pause not included: 1 + 5 + 5.
    p.reportCount = 11;

    onboardDownloader downloader;
    downloader.setTimings({ 30, 4, 40, 300 });
    QSignalSpy finished(&downloader, &onboardDownloader::finished);
    QSignalSpy started(&downloader, &onboardDownloader::attemptStarted);
    QSignalSpy progress(&downloader, &onboardDownloader::progress);
    int macroSent = 0;
    int acked = 0;
    // The send function accepts every report by returning 0; only macro-data reports are
    // acknowledged, key data never is.
    downloader.start(p, awaitStatus, [&](const QByteArray &report) {
        if (report[1] != kCmdMacroData)
            return 0;
        ++macroSent;
        // A negative silentAfter acknowledges every macro report; otherwise only the first
        // silentAfter of them.
        if (silentAfter < 0 || acked < silentAfter) {
            ++acked;
            // Slot 1, sub-packet 4 is the last report of a pass, so a status can only follow it.
            const bool last = report[2] == 1 && report[4] == 4;
            // A zero-delay timer delivers the acknowledgement from the event loop after send
            // returns, never inside it.
            QTimer::singleShot(0, &downloader, [&, last] {
                downloader.onMacroDataAcked();
                // takeFirst hands out one status per pass while any are left.
                if (last && !statuses.isEmpty())
                    downloader.onStatus(statuses.takeFirst());
            });
        }
        return 0;
    });
    // start returns while the run goes on; it ends only through the event loop that finished.wait
    // spins.
    QVERIFY(downloader.isRunning());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), ok);
    QCOMPARE(started.size(), attempts);
    QCOMPARE(macroSent, macroSends);
    QVERIFY(!downloader.isRunning());
    // A successful run ends with progress at 100.
    if (ok)
        QCOMPARE(progress.last().first().toInt(), 100);
}

void tst_OnboardDownload::downloaderRefusedSend()
{
    plan p;
    for (int slot = 0; slot < 3; ++slot)
        for (const QByteArray &report : macroDataReports(slot, QByteArray()))
            p.steps.append({ plan::MacroData, report });
    // Three slots of five macro reports.
    p.reportCount = 15;
    onboardDownloader downloader;
    QSignalSpy finished(&downloader, &onboardDownloader::finished);
    int sends = 0;
    downloader.start(p, true, [&](const QByteArray &) {
        ++sends;
        // The second send is refused with -1.
        return sends == 2 ? -1 : 0;
    });
    QVERIFY(finished.wait(5000));
    // finished is emitted once, with false.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(sends, 2); // no retry once the channel refused
}

QTEST_GUILESS_MAIN(tst_OnboardDownload)
#include "tst_onboarddownload.moc"
