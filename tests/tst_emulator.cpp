// Tests of the emulated devices and their HID layer.
#include <QtTest>

#include "emulator/emulatedcommands.h"
#include "emulator/emulatedhidlayer.h"
#include "hidtestsupport.h"

namespace {
// Reads one report of at most 64 bytes through the connection into a zeroed buffer and copies only
// the bytes the read returned; a count of zero or less gives an empty array, so the tests compare
// with QByteArray() to mean "no report waiting" or "handle dead".
QByteArray readReport(HidConnection &connection, int timeoutMs = 0)
{
    unsigned char buffer[64] = {};
    const int count = connection.read(buffer, sizeof buffer, timeoutMs);
    return count > 0 ? QByteArray(reinterpret_cast<const char *>(buffer), count) : QByteArray();
}

// Passes the whole report to the connection and returns its result unchanged: the tests expect 64
// for a full report and -1 once the device is unplugged.
int writeReport(HidConnection &connection, const QByteArray &report)
{
    return connection.write(reinterpret_cast<const unsigned char *>(report.constData()), report.size());
}
} // namespace

// Each slot checks one behaviour of the emulated devices through the same open/write/read calls a
// real program makes; the _data functions feed table rows to the slot named after them.
class tst_Emulator : public QObject
{
    Q_OBJECT
private slots:
    void environmentSelectsEmulatedDevices();
    void modelList();
    void repliesReachEveryVendorHandle();
    void replyDelay();
    void unplugKillsHandles();
    void commandTableIsExtensible();
    void statusAnswersHandshake();
    void sleepTimesAreAcknowledged();
    void specialKeyModeIsKept();
    void factoryRestoreIsRecorded();
    void customLightSlots_data();
    void customLightSlots();
    void reportsLightChanges();
    void onboardMemory_data();
    void onboardMemory();
    void onboardStatusAfterLastSlot();
    void programDevicesKeepABoundedLog();
};

// The program starts with these devices instead of the real ones; a name
// list of blanks and commas must not leave it with an empty emulated layer.
void tst_Emulator::environmentSelectsEmulatedDevices()
{
    // Names are trimmed around the commas and kept in order, so two devices come back and the
    // second is the dongle.
    qputenv("ZEVRIN_EMULATE", " BX427 , Dongle");
    const auto layer = EmulatedHidLayer::fromEnvironment();
    QVERIFY(layer);
    QCOMPARE(layer->devices().size(), 2);
    QCOMPARE(layer->devices()[1]->model(), QString("Dongle"));
    // A list of only blanks and commas yields no layer at all, just as an unset variable does.
    qputenv("ZEVRIN_EMULATE", " , ");
    QVERIFY(!EmulatedHidLayer::fromEnvironment());
    qunsetenv("ZEVRIN_EMULATE");
    QVERIFY(!EmulatedHidLayer::fromEnvironment());
    // The library itself never picks emulation.
    QVERIFY(!dynamic_cast<EmulatedHidLayer *>(HidLayer::instance()));
}

void tst_Emulator::modelList()
{
    // The empty field between the two commas is dropped, so four fields give three devices.
    const auto layer = EmulatedHidLayer::fromModelList(" BX427, BX410,,Dongle ");
    const auto devices = layer->devices();
    QCOMPARE(devices.size(), 3);
    QCOMPARE(devices[0]->model(), QString("BX427"));
    QCOMPARE(devices[0]->vendorPath(), QString("/dev/hidraw2"));
    // Pairs vendor and product id so that each comparison checks both at once.
    const auto ids = [](const std::shared_ptr<EmulatedDevice> &d) { return qMakePair(d->vendorId(), d->productId()); };
    QCOMPARE(ids(devices[0]), qMakePair(0x0416, 0xB23C));
    QCOMPARE(ids(devices[1]), qMakePair(0x0C45, 0xA21C));
    QCOMPARE(devices[1]->type(), 1);
    QCOMPARE(ids(devices[2]), qMakePair(0x1FC9, 0xE8D8));
    QCOMPARE(devices[2]->status().keyboardMode, quint8(1));
    // Every device gets a 32-byte serial; the serial reply below is built around that length.
    for (const auto &device : devices)
        QCOMPARE(device->serial().size(), 32);
}

// As with hidraw, every handle open on the vendor interface gets its own copy
// of each report, and only through reads.
void tst_Emulator::repliesReachEveryVendorHandle()
{
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX427");
    // Two handles on the vendor interface plus one on the first other interface, to show where
    // replies go.
    auto first = layer.open(device->vendorPath());
    auto second = layer.open(device->vendorPath());
    auto keyboardInterface = layer.open(device->interfaces()[0].path);
    QVERIFY(first && second && keyboardInterface);

    // A written report is taken whole, so the write reports the full 64 bytes.
    QCOMPARE(writeReport(*first, report64({ 0x01, 0x15 })), 64);
    // The reply echoes the command bytes, puts the length 32 in byte 5 and overwrites bytes 6 to
    // 37 with the serial.
    const QByteArray expected = report64({ 0x01, 0x15, 0, 0, 0, 32 }).replace(6, 32, device->serial());
    QCOMPARE(readReport(*first), expected);
    QCOMPARE(readReport(*second), expected);
    // Each handle gets one copy and the read uses it up, so a second read on the same handle finds
    // nothing.
    QCOMPARE(readReport(*first), QByteArray());
    QCOMPARE(readReport(*keyboardInterface), QByteArray());
    // The device logs the request once, even though two handles are open on it.
    QCOMPARE(device->receivedReports(), QList<QByteArray> { report64({ 0x01, 0x15 }) });
}

void tst_Emulator::replyDelay()
{
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX427");
    device->setReplyDelay(30);
    auto handle = layer.open(device->vendorPath());
    writeReport(*handle, report64({ 0x01, 0x0A }));
    // With the reply delayed, a read that does not wait finds nothing, while one allowed up to
    // 5000 gets the answer.
    QCOMPARE(readReport(*handle, 0), QByteArray());
    const QByteArray reply = readReport(*handle, 5000);
    QCOMPARE(reply.left(2), bytes({ 0x01, 0x0A }));
}

void tst_Emulator::unplugKillsHandles()
{
    EmulatedHidLayer layer;
    // In this path style the device lists two entries in the enumeration.
    const auto device = layer.addModel("BX410", EmulatedPathStyle::Collection);
    auto handle = layer.open(device->vendorPath());
    QCOMPARE(layer.enumerate().size(), 2);

    // Unplugging kills the open handle: both reading and writing return -1 with the disconnect
    // text, the device leaves the enumeration and its path can no longer be opened.
    layer.unplug(device);
    unsigned char buffer[64] = {};
    QCOMPARE(handle->read(buffer, 64, 0), -1);
    QCOMPARE(handle->write(buffer, 64), -1);
    QCOMPARE(handle->errorText(), QString("Device disconnected"));
    QVERIFY(layer.enumerate().isEmpty());
    QVERIFY(!layer.open(device->vendorPath()));

    layer.plug(device);
    // Plugging back in does not revive the old handle; only a fresh open works again.
    QCOMPARE(handle->read(buffer, 64, 0), -1); // a handle of the old connection stays dead
    auto again = layer.open(device->vendorPath());
    QVERIFY(again);
    QCOMPARE(again->write(buffer, 64), 64);
}

void tst_Emulator::commandTableIsExtensible()
{
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX427");
    // The handler answers 0x25 with a report carrying one data byte, copied from byte 6 of the
    // request; the expected reply shows that makeReport writes the length into byte 5 and the data
    // from byte 6 on.
    device->setCommandHandler(0x25, [](EmulatedDevice &d, const hidReport &request) {
        d.sendReport(d.makeReport(0x25, QByteArray(1, char(request[6]))));
    });
    // An empty handler silences 0x15, so the first read returns the 0x25 reply and nothing follows
    // it.
    device->setCommandHandler(0x15, {});
    auto handle = layer.open(device->vendorPath());
    writeReport(*handle, report64({ 0x01, 0x15 }));
    writeReport(*handle, report64({ 0x01, 0x25, 0, 0, 0, 0x10, 0x07 }));
    QCOMPARE(readReport(*handle), report64({ 0x01, 0x25, 0, 0, 0, 1, 0x07 }));
    QCOMPARE(readReport(*handle), QByteArray());
}

void tst_Emulator::statusAnswersHandshake()
{
    EmulatedHidLayer layer;
    // Starts from the model's default status and changes some fields before the device is created.
    EmulatedDeviceConfig config = EmulatedDeviceConfig::forModel("BX427");
    config.status.winLock = 1;
    config.status.chargingStatus = 2;
    config.status.electricity = 80;
    config.status.sleepAck = 1;
    const auto device = layer.addDevice(config);
    auto handle = layer.open(device->vendorPath());
    writeReport(*handle, report64({ 0x01, 0x01, 0, 0, 0, 1, 0 }));
    // The reply gives a length of 12 in byte 5, followed by the status: charging status at byte 9,
    // electricity at byte 10 and the sleep acknowledgement at byte 17.
    QCOMPARE(readReport(*handle), report64({ 0x01, 0x01, 0, 0, 0, 12, 1, 0, 0, 2, 80, 0, 0, 0, 0, 0, 0, 1 }));
}

// A 0x01 carrying sleep times (bytes 14-17) is answered with byte 17 set;
// the handshake is not, and a silent keyboard answers the times with
// nothing.
void tst_Emulator::sleepTimesAreAcknowledged()
{
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX427");
    auto handle = layer.open(device->vendorPath());
    // Bytes 14 to 17 carry nonzero sleep times; their values are only needed to differ from the
    // handshake's zeros.
    const QByteArray sleepTimes = report64({ 0x01, 0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x58, 0x07, 0x08 });
    writeReport(*handle, sleepTimes);
    const QByteArray ack = readReport(*handle);
    QCOMPARE(ack.at(1), char(0x01));
    // Byte 5 holds the reply length, which must not be zero.
    QVERIFY(ack.at(5) != 0);
    QCOMPARE(ack.at(17), char(1));

    writeReport(*handle, report64({ 0x01, 0x01, 0, 0, 0, 1, 0 }));
    QCOMPARE(readReport(*handle).at(17), char(0));

    // A silent keyboard sends no answer but still logs the request, so all three 0x01 writes are
    // counted.
    device->setSleepTimeSilent(true);
    writeReport(*handle, sleepTimes);
    QVERIFY(readReport(*handle).isEmpty());
    QCOMPARE(device->receivedReports(0x01).size(), 3);
}

// A 0x14 with byte 6 = 0 sets the special key's mode (byte 13); one with
// byte 6 = 1 resets the profile and sets no mode.
void tst_Emulator::specialKeyModeIsKept()
{
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX432");
    auto handle = layer.open(device->vendorPath());
    QCOMPARE(device->specialKeyMode(), 0);
    // Byte 6 = 0 takes byte 13 as the new mode, here 2.
    writeReport(*handle, report64({ 0x01, 0x14, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2 }));
    QCOMPARE(device->specialKeyMode(), 2);
    // Byte 6 = 1 is a profile reset: its byte 13 is ignored and the mode stays 2.
    writeReport(*handle, report64({ 0x01, 0x14, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1 }));
    QCOMPARE(device->specialKeyMode(), 2);
}

// The factory restore (byte 5 = 0, byte 6 = 1) is told apart from a profile
// reset (byte 5 = 1) and from the special key's mode (byte 6 = 0).
void tst_Emulator::factoryRestoreIsRecorded()
{
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX352");
    auto handle = layer.open(device->vendorPath());
    // A profile reset (byte 5 = 1) is not counted as a factory restore.
    writeReport(*handle, report64({ 0x01, 0x14, 0, 0, 0, 1, 1 }));
    // Byte 5 = 0 with byte 6 = 0 sets mode 3 and is not counted as a restore either.
    writeReport(*handle, report64({ 0x01, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 }));
    QCOMPARE(device->factoryRestoreCount(), 0);
    // Only byte 5 = 0 with byte 6 = 1 counts as a restore, and it leaves the mode at 3.
    writeReport(*handle, report64({ 0x01, 0x14, 0, 0, 0, 0, 1 }));
    QCOMPARE(device->factoryRestoreCount(), 1);
    QCOMPARE(device->specialKeyMode(), 3);
}

namespace {
// Builds a 0x09 packet: slot in byte 2, packet index in byte 4, length in byte 5, and that many
// fill bytes from byte 6, clipped at the end of the 64 bytes.
QByteArray customLightPacket(int slot, int index, int length, char fill)
{
    QByteArray packet(64, '\0');
    packet[0] = 0x01;
    packet[1] = 0x09;
    packet[2] = char(slot);
    packet[4] = char(index);
    packet[5] = char(length);
    for (int i = 0; i < length && 6 + i < 64; ++i)
        packet[6 + i] = fill;
    return packet;
}
} // namespace

void tst_Emulator::customLightSlots_data()
{
    QTest::addColumn<QList<int>>("indexes"); // packet order
    QTest::addColumn<int>("lastLength"); // byte 5 of packet 7
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("faults");
    QTest::addColumn<bool>("written");
    // Seven 54-byte packets plus 18 bytes make 7 * 54 + 18 = 396 = 132 * 3, exactly one slot of
    // colours.
    QTest::newRow("whole") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << 18 << 2 << 0 << true;
    QTest::newRow("a packet missing") << QList<int> { 0, 1, 2, 4, 5, 6, 7 } << 18 << 1 << 1 << false;
    // A last packet of 54 bytes gives 8 * 54 = 432, more than the slot holds, so it is one fault
    // and nothing is written.
    QTest::newRow("last packet too long") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << 54 << 0 << 1 << false;
    // Slot 3 does not exist, so each of the eight packets is a fault.
    QTest::newRow("no such slot") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << 18 << 3 << 8 << false;
}

// Eight 0x09 packets in order rebuild a slot's 132 colours; anything that
// does not add up is recorded and writes nothing.
void tst_Emulator::customLightSlots()
{
    QFETCH(QList<int>, indexes);
    QFETCH(int, lastLength);
    QFETCH(int, slot);
    QFETCH(int, faults);
    QFETCH(bool, written);
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX427");
    auto handle = layer.open(device->vendorPath());
    // Each packet is filled with 10 + its index, so a byte in the slot shows which packet wrote
    // it.
    for (int index : indexes)
        writeReport(*handle, customLightPacket(slot, index, index == 7 ? lastLength : 54, char(10 + index)));
    const EmulatedCustomLight::Summary summary = device->customLight();
    QCOMPARE(summary.faults.size(), faults);
    // The slot is clamped to 2 before indexing the write counters, so slot 3 reads the last
    // counter.
    QCOMPARE(summary.writes[qMin(slot, 2)], written ? 1 : 0);
    if (written) {
        QCOMPARE(summary.slotColours[slot].size(), 132 * 3);
        QCOMPARE(summary.slotColours[slot].at(18 * 3), char(11)); // key 18 opens packet 1
        // Key 126 starts at byte 126 * 3 = 378 = 7 * 54, the first byte of packet 7, which is
        // filled with 17.
        QCOMPARE(summary.slotColours[slot].at(126 * 3), char(17));
    }
}

// A light the keyboard changes itself is reported and answers later queries.
void tst_Emulator::reportsLightChanges()
{
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX427");
    auto handle = layer.open(device->vendorPath());
    const QByteArray values = QByteArray::fromHex("020304ff0000000000000100");
    // The keyboard sends this on its own, without a request: byte 5 gives the length 12 and bytes
    // 6 to 17 carry the values.
    reportLightChange(*device, 0x08, values);
    const QByteArray report = readReport(*handle, 1000);
    QCOMPARE(report.left(6), QByteArray::fromHex("01080000000c"));
    QCOMPARE(report.mid(6, 12), values);
    // A later 0x08 query with byte 2 = 1 answers with the values reported above.
    writeReport(*handle, report64({ 0x01, 0x08, 1 }));
    QCOMPARE(readReport(*handle, 1000).mid(6, 12), values);

    reportCustomLightSlot(*device, 1);
    const QByteArray slot = readReport(*handle, 1000);
    // The slot number travels in byte 2 of the 0x09 report.
    QCOMPARE(slot.left(3), QByteArray::fromHex("010901"));
}

namespace {
// Same layout as the light packets, but with the command and byte 2 given by the caller; the fill
// defaults to 7.
QByteArray onboardReport(int command, int byte2, int byte4, int length, char fill = 7)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = char(command);
    report[2] = char(byte2);
    report[4] = char(byte4);
    report[5] = char(length);
    for (int i = 0; i < length && 6 + i < 64; ++i)
        report[6 + i] = fill;
    return report;
}
} // namespace

void tst_Emulator::onboardMemory_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<QByteArray>>("reports");
    QTest::addColumn<int>("faults");
    QTest::addColumn<int>("layer0Bytes");
    QTest::addColumn<int>("storedSlots");

    const QByteArray full = onboardReport(0x18, 0, 0, 56);
    QTest::newRow("layer in two packets")
        << "BX404" << QList<QByteArray> { full, onboardReport(0x18, 0, 1, 12) } << 0 << 68 << 0;
    // Packet 2 is placed at 2 * 56 = 112 even though packet 1 is missing, so layer 0 ends at 168
    // with one fault.
    QTest::newRow("packet skipped") << "BX404" << QList<QByteArray> { full, onboardReport(0x18, 0, 2, 56) } << 1
                                    << 56 + 112 << 0;
    // After a short first packet, packet 1 still lands at 56 and ends at 64, and the short packet
    // is recorded as a fault.
    QTest::newRow("after a short packet")
        << "BX404" << QList<QByteArray> { onboardReport(0x18, 0, 0, 8), onboardReport(0x18, 0, 1, 8) } << 1 << 64 << 0;
    QTest::newRow("odd length") << "BX404" << QList<QByteArray> { onboardReport(0x18, 0, 0, 6) } << 1 << 0 << 0;
    QTest::newRow("layer code 2") << "BX415" << QList<QByteArray> { onboardReport(0x18, 2, 0, 56) } << 1 << 0 << 0;
    QList<QByteArray> slot;
    for (int sub = 0; sub < 5; ++sub)
        slot << onboardReport(0x19, 31, sub, sub < 4 ? 58 : 24);
    QTest::newRow("slot 31 of 32") << "BX415" << slot << 0 << 0 << 1;
    // A model with 10 slots has no slot 31, so each of the five sub-packets is a fault.
    QTest::newRow("slot 31 of 10") << "BX404" << slot << 5 << 0 << 0;
    QList<QByteArray> shuffled = slot;
    shuffled.swapItemsAt(1, 2);
    // Swapping two sub-packets records three faults, yet the slot is still stored.
    QTest::newRow("sub-packets out of order") << "BX415" << shuffled << 3 << 0 << 1;
    QList<QByteArray> cut = slot;
    cut[4] = onboardReport(0x19, 31, 4, 58);
    // An overlong last sub-packet is one fault, and the slot is still stored.
    QTest::newRow("last sub-packet too long") << "BX415" << cut << 1 << 0 << 1;
}

// The key-data and macro-data reports rebuild the keyboard's layers and slots; whatever does not add up is
// recorded. A factory restore (0x14, byte 6 = 1) forgets it all.
void tst_Emulator::onboardMemory()
{
    QFETCH(QString, model);
    QFETCH(QList<QByteArray>, reports);
    QFETCH(int, faults);
    QFETCH(int, layer0Bytes);
    QFETCH(int, storedSlots);
    EmulatedHidLayer layer;
    const auto device = layer.addModel(model);
    auto handle = layer.open(device->vendorPath());
    for (const QByteArray &report : reports)
        writeReport(*handle, report);
    EmulatedOnboardMemory::Summary memory = device->onboardMemory();
    QCOMPARE(memory.slotCount, model == "BX415" ? 32 : 10);
    QCOMPARE(memory.faults.size(), faults);
    QCOMPARE(memory.layers.value(0).size(), layer0Bytes);
    QCOMPARE(memory.macroSlots.size(), storedSlots);
    // Every report written is counted, whether or not it caused a fault.
    QCOMPARE(device->receivedCount(), reports.size());
    int echoed = 0;
    // Drains the queue: each report is echoed exactly once and no status report follows outside
    // on-board mode.
    while (!readReport(*handle).isEmpty())
        ++echoed;
    QCOMPARE(echoed, reports.size()); // each echoed; no status outside on-board mode

    // A factory restore clears the layers, the slots and the faults.
    writeReport(*handle, report64({ 0x01, 0x14, 0, 0, 0, 0, 1 }));
    memory = device->onboardMemory();
    QVERIFY(memory.layers.isEmpty() && memory.macroSlots.isEmpty() && memory.faults.isEmpty());
}

// After the last slot, in on-board mode, the keyboard reports its download status: as set, then 1.
void tst_Emulator::onboardStatusAfterLastSlot()
{
    EmulatedHidLayer layer;
    const auto device = layer.addModel("BX404");
    auto handle = layer.open(device->vendorPath());
    // Byte 6 = 1 in the handshake turns on on-board mode; its reply is read out of the way.
    writeReport(*handle, report64({ 0x01, 0x01, 0, 0, 0, 1, 1 })); // a handshake in on-board mode
    QVERIFY(!readReport(*handle).isEmpty());
    // The first download status comes from this list; once it is used up the status is 1, so the
    // loop expects 2, then 1.
    device->setOnboardStatusReplies({ 2 });
    for (int expected : { 2, 1 }) {
        for (int sub = 0; sub < 5; ++sub)
            writeReport(*handle, onboardReport(0x19, 9, sub, sub < 4 ? 58 : 24));
        QByteArray last;
        // Keeps only the last report; after the five echoes, that is the 0x01 status with the
        // download status in byte 13.
        for (QByteArray report = readReport(*handle); !report.isEmpty(); report = readReport(*handle))
            last = report;
        QCOMPARE(int(last.at(1)), 0x01);
        QVERIFY(last.at(5) != 0);
        QCOMPARE(int(last.at(13)), expected);
    }
}

// The program's emulated devices run as long as the program: each handshake
// and light frame it sends must not stay in memory for good.
void tst_Emulator::programDevicesKeepABoundedLog()
{
    qputenv("ZEVRIN_EMULATE", "BX427");
    const auto layer = EmulatedHidLayer::fromEnvironment();
    qunsetenv("ZEVRIN_EMULATE");
    QVERIFY(layer);
    const auto device = layer->devices().value(0);
    auto handle = layer->open(device->vendorPath());
    QVERIFY(handle);
    for (int i = 0; i < 1500; ++i)
        writeReport(*handle, report64({ 0x01, 0x7F, quint8(i), quint8(i >> 8) }));
    const QList<QByteArray> kept = device->receivedReports();
    // Only the newest 1024 reports are kept: 1500 - 1024 = 476 is the first one left and 1499 the
    // last.
    QCOMPARE(kept.size(), 1024);
    QCOMPARE(kept.last(), report64({ 0x01, 0x7F, quint8(1499), quint8(1499 >> 8) }));
    QCOMPARE(kept.first(), report64({ 0x01, 0x7F, quint8(476), quint8(476 >> 8) }));
    // The received count still counts every report, even those dropped from the log, until
    // clearReceived resets it.
    QCOMPARE(device->receivedCount(), 1500);
    device->clearReceived();
    QCOMPARE(device->receivedCount(), 0);
}

// Runs the tests without a GUI application, since no widget is used.
QTEST_GUILESS_MAIN(tst_Emulator)
#include "tst_emulator.moc"
