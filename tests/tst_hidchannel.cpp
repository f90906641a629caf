// Tests of a device's HID channel: queues, reads, close.
#include <algorithm>
#include <memory>

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "relayedspy.h"
#include "testsupport.h"

Q_DECLARE_METATYPE(EmulatedPathStyle)

class tst_HidChannel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void closedChannelRefusesReports();
    void wireOrderAfterOpen_data();
    void wireOrderAfterOpen();
    void collectionPathChangesCallerArray();
    void lightFrameGating_data();
    void lightFrameGating();
    void openFrameIsNeverWritten();
    void commandsGoBeforeLightData();
    void lightDropRequest_data();
    void lightDropRequest();
    void lightFrameWhole();
    void answerWaitsForOnePacketOfAFrame();
    void keyBeingLookedUpHoldsBackTheNextPacket();
    void lightWriteErrorReported();
    void receivedReports_data();
    void receivedReports();
    void closeStopsThreadAndHandshake();
    void shownClosedKeepsThreadsRunning();
    void idleReaderWaitsForReportOrClose();
    void libraryInitialisedOnceForAllUsers();

private:
    ScopedDataHome m_home;
};

void tst_HidChannel::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
}

void tst_HidChannel::closedChannelRefusesReports()
{
    EmulatorScope emulator;
    MainHidInterFace channel(1, "BX427");
    unsigned char report[64] = { 0x01, 0x04 };
    QCOMPARE(channel.sendCmd(report, 64), -1);
    QCOMPARE(channel.sendLightData(report, 64), -1);
    QCOMPARE(channel.pendingCommands(), 0);
    QCOMPARE(channel.closeHid(), 0);
    QVERIFY(!channel.m_isOpen);

    // A path that does not exist: no open, no signal.
    QSignalSpy opened(&channel, &MainHidInterFace::sigOpenHidSuccessful);
    QCOMPARE(channel.openHid("/dev/hidraw99"), -1);
    QVERIFY(!channel.m_isOpen);
    QCOMPARE(opened.count(), 0);
}

void tst_HidChannel::wireOrderAfterOpen_data()
{
    QTest::addColumn<EmulatedPathStyle>("style");
    QTest::addColumn<bool>("appMode");
    QTest::addColumn<int>("reportId");
    QTest::newRow("hidraw, normal mode") << EmulatedPathStyle::Hidraw << true << 0x01;
    QTest::newRow("hidraw, on-board mode") << EmulatedPathStyle::Hidraw << false << 0x01;
    QTest::newRow("COL06, normal mode") << EmulatedPathStyle::CollectionUpper << true << 0x06;
    QTest::newRow("@2, on-board mode") << EmulatedPathStyle::InterfaceMarker << false << 0x01;
}

void tst_HidChannel::wireOrderAfterOpen()
{
    QFETCH(EmulatedPathStyle, style);
    QFETCH(bool, appMode);
    QFETCH(int, reportId);
    QSemaphore arrived; // one per report the device receives; outlives the device
    HidTimings timings = EmulatorScope::fastTimings();
    timings.handshakeMs = 40;
    EmulatorScope emulator(timings);
    const auto device = emulator.layer.addModel("BX427", style);
    device->setReportObserver([&arrived](const hidReport &) { arrived.release(); });

    MainHidInterFace channel(1, "BX427");
    channel.m_isAppMode = appMode;
    QSignalSpy opened(&channel, &MainHidInterFace::sigOpenHidSuccessful);
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    QCOMPARE(opened.count(), 1);
    channel.start();

    // The channel keeps the beat itself: this thread runs no events while
    // it waits for the handshakes.
    QVERIFY(arrived.tryAcquire(4, 5000));
    const QList<QByteArray> written = device->receivedReports();
    QCOMPARE(written[0], report64({ reportId, 0x15 }));
    const QByteArray handshake = report64({ reportId, 0x01, 0, 0, 0, 0x01, appMode ? 0 : 1 });
    for (int i = 1; i < 4; ++i)
        QCOMPARE(written[i], handshake);
}

void tst_HidChannel::collectionPathChangesCallerArray()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427", EmulatedPathStyle::CollectionUpper);
    MainHidInterFace channel(1, "BX427");
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.m_isLightDataOutput = true;
    unsigned char command[64] = { 0x01, 0x0A };
    unsigned char light[64] = { 0x01, 0x0F };
    QCOMPARE(channel.sendCmd(command, 64), 0);
    QCOMPARE(channel.sendLightData(light, 64), 0);
    QCOMPARE(int(command[0]), 6);
    QCOMPARE(int(light[0]), 6);
}

void tst_HidChannel::lightFrameGating_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("frameSize");
    QTest::newRow("unlisted keyboard") << "BX427" << 0 << 10;
    QTest::newRow("BX349") << "BX349" << 0 << 11;
    QTest::newRow("BX307") << "BX307" << 0 << 11;
    QTest::newRow("mouse") << "BX410" << 1 << 2;
}

// A whole frame is admitted, the packet after it is dropped while the frame
// is written out, and the frame reaches the device in order.
void tst_HidChannel::lightFrameGating()
{
    QFETCH(QString, model);
    QFETCH(int, deviceType);
    QFETCH(int, frameSize);
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel(model);
    MainHidInterFace channel(1, model);
    channel.m_lightingMode = deviceType;
    QCOMPARE(channel.openHid(device->vendorPath()), 0);

    unsigned char packet[64] = { 0x01, 0x0F };
    QCOMPARE(channel.sendLightData(packet, 64), 0); // output off: dropped, nothing pending
    channel.m_isLightDataOutput = true;
    for (int i = 0; i < frameSize; ++i) {
        packet[2] = static_cast<unsigned char>(i);
        QCOMPARE(channel.sendLightData(packet, 64), 0);
    }
    packet[2] = 0x77;
    QCOMPARE(channel.sendLightData(packet, 64), frameSize); // frame complete: dropped
    QCOMPARE(channel.pendingLightData(), frameSize);

    channel.start();
    QTRY_COMPARE(device->receivedReports(0x0F).size(), frameSize);
    const QList<QByteArray> written = device->receivedReports(0x0F);
    for (int i = 0; i < frameSize; ++i)
        QCOMPARE(int(static_cast<unsigned char>(written[i][2])), i);
    QTRY_COMPARE(channel.pendingLightData(), 0);
    QCOMPARE(channel.sendLightData(packet, 64), 0); // the next frame opens
}

void tst_HidChannel::openFrameIsNeverWritten()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    MainHidInterFace channel(1, "BX427");
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.m_isLightDataOutput = true;
    channel.start();

    unsigned char packet[64] = { 0x01, 0x0F };
    for (int i = 0; i < 9; ++i)
        QCOMPARE(channel.sendLightData(packet, 64), 0);
    // After each marker the writer looks at the light queue again.
    for (int marker = 0; marker < 3; ++marker) {
        unsigned char command[64] = { 0x01, 0x30, static_cast<unsigned char>(marker) };
        QCOMPARE(channel.sendCmd(command, 64), 0);
        QTRY_COMPARE(device->receivedReports(0x30).size(), marker + 1);
    }
    QCOMPARE(device->receivedReports(0x0F).size(), 0);
    QCOMPARE(channel.sendLightData(packet, 64), 0); // the tenth closes the frame
    QTRY_COMPARE(device->receivedReports(0x0F).size(), 10);
}

void tst_HidChannel::commandsGoBeforeLightData()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX410");
    MainHidInterFace channel(1, "BX410");
    channel.m_lightingMode = 1;
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.m_isLightDataOutput = true;
    unsigned char light[64] = { 0x01, 0x48 };
    QCOMPARE(channel.sendLightData(light, 64), 0);
    QCOMPARE(channel.sendLightData(light, 64), 0);
    unsigned char command[64] = { 0x01, 0x43 };
    QCOMPARE(channel.sendCmd(command, 64), 0);
    channel.start();

    QTRY_COMPARE(device->receivedCount(), 4);
    QList<int> order;
    for (const QByteArray &r : device->receivedReports())
        order.append(static_cast<unsigned char>(r[1]));
    QCOMPARE(order, (QList<int> { 0x15, 0x43, 0x48, 0x48 }));
}

// A whole frame of the given packet count, packets indexed from 0.
static std::vector<hidReport> colourFrame(int packets)
{
    std::vector<hidReport> frame(static_cast<std::size_t>(packets));
    for (int i = 0; i < packets; ++i) {
        frame[static_cast<std::size_t>(i)][0] = 0x01;
        frame[static_cast<std::size_t>(i)][1] = 0x0F;
        frame[static_cast<std::size_t>(i)][4] = static_cast<unsigned char>(i);
    }
    return frame;
}

void tst_HidChannel::lightDropRequest_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("received");
    QTest::newRow("before the frame starts: dropped whole") << "queued" << 0;
    QTest::newRow("after its first packet: finished") << "firstWritten" << 10;
    QTest::newRow("left while output was off: spares the next frame") << "outputOff" << 10;
}

// The drop request is carried out at the next write turn and never cuts a
// frame in flight, nor a frame queued after it.
void tst_HidChannel::lightDropRequest()
{
    QFETCH(QString, when);
    QFETCH(int, received);
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    MainHidInterFace channel(1, "BX427");
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    if (when == "outputOff") {
        channel.m_isClearLightData = true;
        channel.start();
        QTRY_VERIFY(device->receivedReports(0x15).size() == 1); // a write turn has passed
    }
    channel.m_isLightDataOutput = true;
    if (when == "firstWritten") {
        device->setReportObserver([&channel](const hidReport &r) {
            if (r[1] == 0x0F && r[4] == 0)
                channel.m_isClearLightData = true;
        });
    }
    QCOMPARE(channel.sendLightFrame(colourFrame(10)), 0);
    if (when == "queued")
        channel.m_isClearLightData = true;
    if (!channel.isRunning())
        channel.start();

    QTRY_VERIFY(!channel.m_isClearLightData);
    QTRY_COMPARE(channel.pendingLightData(), 0);
    QTRY_COMPARE(device->receivedReports(0x0F).size(), received);
    QCOMPARE(device->lightFrames().tornFrames, 0);
}

// A frame goes in one call: only into an empty queue and only with output
// on, else it is dropped whole.
void tst_HidChannel::lightFrameWhole()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427", EmulatedPathStyle::CollectionUpper);
    MainHidInterFace channel(1, "BX427");
    QCOMPARE(channel.sendLightFrame(colourFrame(10)), -1); // not open
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    QCOMPARE(channel.sendLightFrame(colourFrame(10)), 10); // output off
    QCOMPARE(channel.pendingLightData(), 0);
    channel.m_isLightDataOutput = true;
    QCOMPARE(channel.sendLightFrame(colourFrame(10)), 0);
    QCOMPARE(channel.sendLightFrame(colourFrame(10)), 10); // the first is still pending
    QCOMPARE(channel.pendingLightData(), 10);

    channel.start();
    QTRY_COMPARE(device->receivedReports(0x0F).size(), 10);
    for (const QByteArray &packet : device->receivedReports(0x0F))
        QCOMPARE(int(packet[0]), 6); // the collection's report id
    QTRY_COMPARE(channel.pendingLightData(), 0);
    QCOMPARE(channel.sendLightFrame(colourFrame(10)), 0);
}

// The reader answers a report while the writer streams a light frame to a
// device whose writes take a while: the answer goes out right after the
// packet on the wire, not behind the rest of the frame.
void tst_HidChannel::answerWaitsForOnePacketOfAFrame()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    MainHidInterFace channel(1, "BX427");
    channel.setReportHook([&channel](const hidReport &report, int) {
        if (report[1] != 0x04)
            return false;
        unsigned char answer[64] = { 0x01, 0x04 };
        channel.sendCmd(answer, 64);
        return true;
    });
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.start();
    QTRY_COMPARE(device->receivedCount(), 1); // the serial query
    // Once the first packet has arrived, the key comes while the second is
    // on the wire: the writer is inside its blocking write.
    device->setWriteLatency(50000);
    EmulatedDevice *keyboard = device.get();
    device->setReportObserver([keyboard](const hidReport &report) {
        if (report[1] == 0x0F && report[4] == 0)
            keyboard->sendReport(keyboard->makeReport(0x04, QByteArray(8, '\0')));
    });
    channel.m_isLightDataOutput = true;
    QCOMPARE(channel.sendLightFrame(colourFrame(10)), 0);

    QTRY_VERIFY_WITH_TIMEOUT(
        device->receivedReports(0x0F).size() == 10 && device->receivedReports(0x04).size() == 1, 20000);
    device->setReportObserver(nullptr);
    QList<int> order;
    for (const QByteArray &r : device->receivedReports()) {
        if (r[1] == 0x0F || r[1] == 0x04)
            order.append(static_cast<unsigned char>(r[1]));
    }
    const int packetsBeforeAnswer = int(order.indexOf(0x04));
    QVERIFY2(packetsBeforeAnswer >= 1 && packetsBeforeAnswer <= 3,
        qPrintable(QStringLiteral("the answer came after %1 packets").arg(packetsBeforeAnswer)));
    device->setWriteLatency(0);
}

// A key whose lookup outlasts the packet on the wire still waits for that
// packet only: while the reader has the report in hand, the writer puts no
// further light packet on the wire. The lookup here waits until two more
// light packets have arrived (at most two seconds): before, the writer
// wrote on meanwhile and the answer came behind them.
void tst_HidChannel::keyBeingLookedUpHoldsBackTheNextPacket()
{
    QSemaphore lightAfterKey; // outlives the device and the channel
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    MainHidInterFace channel(1, "BX427");
    channel.setReportHook([&channel, &lightAfterKey](const hidReport &report, int) {
        if (report[1] != 0x04)
            return false;
        lightAfterKey.tryAcquire(2, 2000);
        unsigned char answer[64] = { 0x01, 0x04 };
        channel.sendCmd(answer, 64);
        return true;
    });
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.start();
    QTRY_COMPARE(device->receivedCount(), 1); // the serial query
    device->setWriteLatency(5000);
    EmulatedDevice *keyboard = device.get();
    device->setReportObserver([keyboard, &lightAfterKey](const hidReport &report) {
        if (report[1] != 0x0F)
            return;
        if (report[4] == 0)
            keyboard->sendReport(keyboard->makeReport(0x04, QByteArray(8, '\0')));
        else
            lightAfterKey.release();
    });
    channel.m_isLightDataOutput = true;
    QCOMPARE(channel.sendLightFrame(colourFrame(10)), 0);

    QTRY_VERIFY_WITH_TIMEOUT(
        device->receivedReports(0x0F).size() == 10 && device->receivedReports(0x04).size() == 1, 20000);
    device->setReportObserver(nullptr);
    QList<int> order;
    for (const QByteArray &r : device->receivedReports()) {
        if (r[1] == 0x0F || r[1] == 0x04)
            order.append(static_cast<unsigned char>(r[1]));
    }
    // Packet 0 was ending as the key came; packet 1 may have been taken
    // before the reader had the report.
    const int packetsBeforeAnswer = int(order.indexOf(0x04));
    QVERIFY2(packetsBeforeAnswer >= 1 && packetsBeforeAnswer <= 2,
        qPrintable(QStringLiteral("the answer came after %1 packets").arg(packetsBeforeAnswer)));
    device->setWriteLatency(0);
}

void tst_HidChannel::lightWriteErrorReported()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX410");
    MainHidInterFace channel(1, "BX410");
    channel.m_lightingMode = 1;
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.m_isLightDataOutput = true;
    unsigned char packet[64] = { 0x01, 0x48 };
    channel.sendLightData(packet, 64);
    channel.sendLightData(packet, 64);
    emulator.layer.unplug(device);

    RelayedSpy errors(&channel, &MainHidInterFace::sigHidWriteErrorInfo);
    channel.start();
    QTRY_COMPARE(errors.count(), 2); // one per light packet; the failed command is not reported
    QCOMPARE(errors[0][0].toString(), QString("hid_write lightData ERROR:[-1] Device disconnected"));
}

void tst_HidChannel::receivedReports_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("serialReport");
    QTest::addColumn<int>("length");
    QTest::newRow("serial reply") << report64({ 0x01, 0x15, 0, 0, 0, 3, 'a', 'b', 'c' }) << true << 64;
    QTest::newRow("status report") << report64({ 0x01, 0x01, 0, 0, 0, 12, 1 }) << false << 64;
    QTest::newRow("short key report") << bytes({ 0x01, 0x04, 0, 0, 0, 8, 2, 0, 4 }) << false << 9;
    QTest::newRow("one byte") << bytes({ 0x01 }) << false << 1;
    QTest::newRow("short serial reply") << bytes({ 0x01, 0x15, 0, 0, 0, 2, 'x' }) << true << 7;
}

// Every report is handed out as a zero-filled 64-byte copy with the count
// read; a serial report is announced first.
void tst_HidChannel::receivedReports()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, serialReport);
    QFETCH(int, length);
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    device->setCommandHandler(0x15, {}); // no answer of its own to the open's query
    MainHidInterFace channel(7, "BX427");
    QCOMPARE(channel.openHid(device->vendorPath()), 0);

    QStringList order;
    QByteArray arrived;
    int arrivedLength = 0;
    int arrivedIndex = 0;
    connect(&channel, &MainHidInterFace::sigHidSnGetOver, this,
        [&](void *handle, const QByteArray &data, const QString &name) {
            order << "sn";
            QCOMPARE(handle, static_cast<void *>(&channel));
            QCOMPARE(data.size(), 64);
            QCOMPARE(name, QString("BX427"));
        });
    connect(
        &channel, &MainHidInterFace::sigHidDataArrived, this, [&](const QByteArray &data, int count, int threadIndex) {
            order << "data";
            arrived = data;
            arrivedLength = count;
            arrivedIndex = threadIndex;
        });
    channel.start();
    device->sendReport(sent);

    QTRY_VERIFY(order.contains("data"));
    QCOMPARE(order, serialReport ? QStringList({ "sn", "data" }) : QStringList({ "data" }));
    QCOMPARE(channel.m_isSnReceived.load(), serialReport);
    QCOMPARE(arrivedLength, length);
    QCOMPARE(arrivedIndex, 7);
    QCOMPARE(arrived, sent + QByteArray(64 - sent.size(), '\0'));
}

void tst_HidChannel::closeStopsThreadAndHandshake()
{
    HidTimings timings = EmulatorScope::fastTimings();
    timings.handshakeMs = 20;
    EmulatorScope emulator(timings);
    const auto device = emulator.layer.addModel("BX427");
    MainHidInterFace channel(1, "BX427");
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.start();
    QTRY_VERIFY(device->receivedReports(0x01).size() >= 2);
    QTRY_VERIFY(channel.m_isSnReceived);

    QCOMPARE(channel.closeHid(), 0);
    QVERIFY(channel.isFinished());
    QVERIFY(!channel.m_isOpen);
    QVERIFY(!channel.m_isSnReceived);
    unsigned char report[64] = { 0x01, 0x04 };
    QCOMPARE(channel.sendCmd(report, 64), -1);
    QCOMPARE(channel.closeHid(), 0);
}

// The device page shows a channel as closed for a while by storing into
// m_isOpen (an on-board entry refused): reports are refused meanwhile, but
// the channel's threads go on, and write again once it is shown open.
void tst_HidChannel::shownClosedKeepsThreadsRunning()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    MainHidInterFace channel(1, "BX427");
    RelayedSpy serial(&channel, &MainHidInterFace::sigHidSnGetOver);
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.start();
    QVERIFY(serial.wait(5000));

    channel.m_isOpen = false;
    unsigned char refused[64] = { 0x01, 0x7E };
    QCOMPARE(channel.sendCmd(refused, 64), -1);
    // The reader goes round once while the channel is shown closed.
    RelayedSpy arrived(&channel, &MainHidInterFace::sigHidDataArrived);
    device->injectStatusReport();
    QVERIFY(arrived.wait(5000));
    channel.m_isOpen = true;

    unsigned char marker[64] = { 0x01, 0x7F };
    QCOMPARE(channel.sendCmd(marker, 64), 0);
    QTRY_VERIFY(!device->receivedReports(0x7F).isEmpty());
    QVERIFY(device->receivedReports(0x7E).isEmpty());
    QVERIFY(channel.isRunning());
}

// Closing one channel must not shut the library down under the others; the
// library goes down once, when its last user is gone.
// An idle device must not wake its reader: while a reply is on its way
// (the device holds it back 400 ms) the reader waits in one read, and the
// close ends that read instead of a timeout.
void tst_HidChannel::idleReaderWaitsForReportOrClose()
{
    HidTimings timings = EmulatorScope::fastTimings();
    timings.readSliceMs = 10;
    EmulatorScope emulator(timings);
    const auto device = emulator.layer.addModel("BX427");
    MainHidInterFace channel(1, "BX427");
    RelayedSpy serial(&channel, &MainHidInterFace::sigHidSnGetOver);
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.start();
    QVERIFY(serial.wait(5000));

    device->setReplyDelay(400);
    RelayedSpy arrived(&channel, &MainHidInterFace::sigHidDataArrived);
    const int readsBefore = device->readCount();
    unsigned char query[64] = { 0x01, 0x0A };
    QCOMPARE(channel.sendCmd(query, 64), 0);
    const auto replyArrived = [&arrived] {
        return std::any_of(arrived.cbegin(), arrived.cend(), [](const QList<QVariant> &args) {
            const QByteArray report = args.value(0).toByteArray();
            return report.size() > 1 && report.at(1) == 0x0A;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(replyArrived(), 5000);
    QVERIFY2(device->readCount() - readsBefore <= 3, qPrintable(QString::number(device->readCount() - readsBefore)));

    QVERIFY(channel.isRunning());
    QCOMPARE(channel.closeHid(), 0);
    QVERIFY(channel.isFinished());
}

void tst_HidChannel::libraryInitialisedOnceForAllUsers()
{
    HidTimings timings = EmulatorScope::fastTimings();
    timings.handshakeMs = 20;
    EmulatorScope emulator(timings);
    const auto first = emulator.layer.addModel("BX427");
    const auto second = emulator.layer.addModel("BX410");
    {
        MainHidInterFace listing(0, "mainThread");
        auto a = std::make_unique<MainHidInterFace>(1, "BX427");
        MainHidInterFace b(2, "BX410");
        QCOMPARE(a->openHid(first->vendorPath()), 0);
        QCOMPARE(b.openHid(second->vendorPath()), 0);
        a->start();
        b.start();
        QCOMPARE(emulator.layer.initCount(), 1);

        a->closeHid();
        a.reset();
        QCOMPARE(emulator.layer.exitCount(), 0);
        const int before = second->receivedReports(0x01).size();
        QTRY_VERIFY(second->receivedReports(0x01).size() > before + 1);
        // Destroyed while open and running: the destructor closes and waits.
    }
    QCOMPARE(emulator.layer.initCount(), 1);
    QCOMPARE(emulator.layer.exitCount(), 1);
    QCOMPARE(emulator.layer.userCount(), 0);
}

QTEST_GUILESS_MAIN(tst_HidChannel)
#include "tst_hidchannel.moc"
