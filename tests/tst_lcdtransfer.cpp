// The LCD screen's pixel stream, its 0x24 packets and the acknowledged
// sender, against an emulated keyboard's screen.
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "hid/hidcommands.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "lcd/lcdacksender.h"
#include "lcd/lcdpackets.h"

namespace {
// Copies the report's kHidReportSize bytes into a QByteArray, so a built packet can be sliced and
// compared in the same form as the reports the emulated device records.
QByteArray wire(const hidReport &packet)
{
    return QByteArray(reinterpret_cast<const char *>(packet.data()), kHidReportSize);
}

// Packet number, big-endian in bytes 3 and 4: bytes 03 BF give 3 * 256 + 191 = 959, the last of
// the 960 packets of a 160 x 96 stream; the end packet's FF FF reads as 65535.
int packetIndex(const QByteArray &packet)
{
    return quint8(packet[3]) * 256 + quint8(packet[4]);
}

// A fixed pattern whose three channels vary with x and y in different ways, so a byte moved,
// dropped or swapped between channels changes the stream; the same size always yields the same
// image.
QImage noiseImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y) & 0xFF, (y * 91 + x * 3) & 0xFF, (x * y) & 0xFF));
    return image;
}

// An open channel to an emulated BX326 whose 0x24 replies reach the sender,
// as the LCD dialog relays them.
struct ScreenFixture
{
    // The reply handler is connected before the channel is opened and started, so no early 0x24
    // reply is missed. The wait for the first received report and the clear after it leave the
    // device's log empty, so each test counts only the reports it causes.
    ScreenFixture()
        : device(emulator.layer.addModel("BX326"))
        , channel(new MainHidInterFace(1, "BX326"))
    {
        QObject::connect(
            channel, &MainHidInterFace::sigHidDataArrived, &sender, [this](const QByteArray &data, int, int) {
                // Only 0x24 replies reach the sender, and byte 2 is handed over as the status,
                // where 1 withdraws the acknowledgement.
                if (quint8(data[1]) == kCmdLcdScreen24)
                    sender.onReply(quint8(data[2]));
            });
        // openHid reports success with 0; every test checks opened before relying on the channel.
        opened = channel->openHid(device->vendorPath()) == 0;
        channel->start();
        sender.setChannel(channel);
        QTRY_VERIFY(device->receivedCount() > 0); // the serial query
        device->clearReceived();
    }
    // channelGoneSendsNothing deletes the channel itself and sets the pointer to nullptr, so this
    // delete then does nothing.
    ~ScreenFixture() { delete channel; }

    // Sends the stream as one frame of one picture and its end packet.
    bool sendStream(const QByteArray &stream, int target = 0)
    {
        // Packets go out in index order with frame count 1 and frame index 0, and the first
        // refused or unacknowledged packet ends the stream at once; through &&, finish runs only
        // when the end packet was acknowledged. A 100 x 10 image gives 3000 bytes, 63 data packets
        // and then the end packet.
        sender.start();
        for (int k = 0; k < lcdPacketCount(stream.size()); ++k)
            if (!sender.sendPacketWithAck(lcdImagePacket(stream, k, target, 1, 0)))
                return false;
        return sender.sendPacketWithAck(lcdEndPacket(kCmdLcdScreen24, target, kLcdImageLengthFull)) && sender.finish();
    }

    EmulatorScope emulator;
    std::shared_ptr<EmulatedDevice> device;
    MainHidInterFace *channel;
    LcdAckSender sender;
    bool opened = false;
};
} // namespace

class tst_LcdTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { quietHidLog(); }
    void pixelBytes_data();
    void pixelBytes();
    void packetsOfAStream_data();
    void packetsOfAStream();
    void packetBytes();
    void screenSizes_data();
    void screenSizes();
    void screenRebuildsTheStream();
    void unacknowledgedPacketIsResentThreeTimes();
    void silenceAfterTheEndPacketFails();
    void refusedSendFailsTheTransfer();
    void stopEndsTheWaitAtOnce();
    void channelGoneSendsNothing();
};

void tst_LcdTransfer::pixelBytes_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QByteArray>("bytes");
    // Each colour becomes two bytes of RGB 565, red in the high bits, then a byte that is ff in
    // every row here; full green is 0x3f << 5 = 0x07e0.
    QTest::newRow("red") << qRgb(255, 0, 0) << QByteArray::fromHex("f800ff");
    QTest::newRow("green") << qRgb(0, 255, 0) << QByteArray::fromHex("07e0ff");
    QTest::newRow("blue") << qRgb(0, 0, 255) << QByteArray::fromHex("001fff");
    QTest::newRow("white") << qRgb(255, 255, 255) << QByteArray::fromHex("ffffff");
    // Only the top 5, 6 and 5 bits survive: 0x07 >> 3, 0x03 >> 2 and 0x07 >> 3 are all 0.
    QTest::newRow("low bits dropped") << qRgb(0x07, 0x03, 0x07) << QByteArray::fromHex("0000ff");
}

void tst_LcdTransfer::pixelBytes()
{
    QFETCH(QRgb, colour);
    QFETCH(QByteArray, bytes);
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(colour);
    QCOMPARE(lcdPixelStream(image), bytes);
}

void tst_LcdTransfer::packetsOfAStream_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("lastLength");
    QTest::addColumn<int>("lastIndexHigh");
    QTest::addColumn<int>("lastIndexLow");
    // A full packet carries 48 data bytes: 160 x 96 x 3 = 46080 = 960 x 48, so the last packet is
    // full (0x34) and numbered 959 = 0x03BF; 100 x 10 gives 3000 bytes, 62 full packets and 24
    // bytes left, length 24 + 2 = 26; one pixel gives 3 bytes, length 5.
    QTest::newRow("160 x 96") << 160 << 96 << 960 << 0x34 << 0x03 << 0xBF;
    QTest::newRow("100 x 10") << 100 << 10 << 63 << 26 << 0 << 62;
    QTest::newRow("one pixel") << 1 << 1 << 1 << 5 << 0 << 0;
}

// Every data byte goes out inverted; a last packet shorter than 48 bytes
// says so in byte 5 and carries no random bytes.
void tst_LcdTransfer::packetsOfAStream()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, packets);
    QFETCH(int, lastLength);
    QFETCH(int, lastIndexHigh);
    QFETCH(int, lastIndexLow);
    const QByteArray stream = lcdPixelStream(noiseImage(width, height));
    // Three bytes for every pixel.
    QCOMPARE(stream.size(), width * height * 3);
    QCOMPARE(lcdPacketCount(stream.size()), packets);

    QByteArray carried;
    for (int k = 0; k < packets; ++k) {
        const hidReport p = lcdImagePacket(stream, k, 1, 3, 2);
        QCOMPARE(packetIndex(wire(p)), k);
        // Byte 5 is either the full-length marker or the data count plus two, and data starts at
        // byte 6; each byte is inverted back before the stream is rebuilt.
        const int count = p[5] == kLcdImageLengthFull ? kLcdPacketDataBytes : p[5] - 2;
        for (int i = 0; i < count; ++i)
            carried.append(char(~p[6 + i]));
    }
    QCOMPARE(carried, stream);
    const hidReport last = lcdImagePacket(stream, packets - 1, 1, 3, 2);
    QCOMPARE(int(last[5]), lastLength);
    QCOMPARE(int(last[3]), lastIndexHigh);
    QCOMPARE(int(last[4]), lastIndexLow);
    // Both bytes are non-negative, so a zero sum means both are zero.
    if (lastLength < 0x34)
        QCOMPARE(int(last[54]) + int(last[55]), 0);
}

void tst_LcdTransfer::packetBytes()
{
    QImage red(16, 1, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const QByteArray stream = lcdPixelStream(red);
    // Bytes 54 and 55 change from call to call, so the packet is built 200 times to catch any
    // value outside 1 to 200.
    for (int round = 0; round < 200; ++round) {
        const hidReport p = lcdImagePacket(stream, 0, 2, 3, 1);
        // Header 01 24, target 02, index 0000, full length 34, then the red pixel f8 00 ff
        // inverted.
        QCOMPARE(wire(p).left(9), QByteArray::fromHex("01240200003407ff00") /* 07 ff 00 on the wire */);
        QVERIFY(p[54] >= 1 && p[54] <= 200);
        QVERIFY(p[55] >= 1 && p[55] <= 200);
        QCOMPARE(int(p[56]), 3); // frame count
        QCOMPARE(int(p[57]), 1); // frame index
        QCOMPARE(wire(p).mid(58), QByteArray(6, '\0'));
    }
    // The end packet has index FF FF and the full-length marker, and the rest of the report is
    // zero.
    QCOMPARE(
        wire(lcdEndPacket(kCmdLcdScreen24, 2, kLcdImageLengthFull)), report64({ 0x01, 0x24, 0x02, 0xFF, 0xFF, 0x34 }));
}

void tst_LcdTransfer::screenSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("fits");
    // 240 x 135 = 32400 pixels fit; the limit lies between 53333 pixels (159999 stream bytes) and
    // 53334 (160002), so 400 x 400 = 160000 pixels is over it, and 65535 x 65535, beyond the int
    // range, must still be refused.
    QTest::newRow("240 x 135") << 240 << 135 << true;
    QTest::newRow("largest") << 53333 << 1 << true;
    QTest::newRow("one pixel too many") << 53334 << 1 << false;
    QTest::newRow("400 x 400") << 400 << 400 << false;
    QTest::newRow("height 0") << 160 << 0 << false;
    QTest::newRow("width 0") << 0 << 96 << false;
    QTest::newRow("overflowing product") << 65535 << 65535 << false;
}

void tst_LcdTransfer::screenSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, fits);
    QCOMPARE(lcdScreenSizeFits(width, height), fits);
    // Of the rows that do not fit, only 400 x 400 builds an image; the width guard keeps the huge
    // sizes from being allocated. A size that does not fit yields an empty stream.
    if (!fits && width > 0 && height > 0 && width < 1000)
        QVERIFY(lcdPixelStream(noiseImage(width, height)).isEmpty());
}

void tst_LcdTransfer::screenRebuildsTheStream()
{
    ScreenFixture f;
    QVERIFY(f.opened);
    const QByteArray stream = lcdPixelStream(noiseImage(100, 10));
    // Target 1 must reach the screen as the stream's target.
    QVERIFY(f.sendStream(stream, 1));
    const EmulatedLcd::Summary screen = f.device->lcdScreen();
    QCOMPARE(screen.faults, QStringList());
    QCOMPARE(screen.streams.size(), 1);
    QCOMPARE(screen.streams[0].target, 1);
    QCOMPARE(screen.streams[0].pixels, stream);
    QCOMPARE(screen.imagePackets, 64); // 63 data packets and the end packet, none resent
}

// Status 1 withdraws the acknowledgement: the packet before is resent three
// times, one per window, then the transfer is given up unsent.
void tst_LcdTransfer::unacknowledgedPacketIsResentThreeTimes()
{
    ScreenFixture f;
    QVERIFY(f.opened);
    f.device->setLcdImageReply(1);
    const QByteArray stream = lcdPixelStream(noiseImage(100, 10));
    // Packet 0 goes out without waiting; sending packet 1 first waits for packet 0's reply, which
    // here is status 1, so packet 0 goes out three more times: four reports, all numbered 0, and
    // packet 1 never leaves.
    f.sender.start();
    QVERIFY(f.sender.sendPacketWithAck(lcdImagePacket(stream, 0, 0, 1, 0)));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!f.sender.sendPacketWithAck(lcdImagePacket(stream, 1, 0, 1, 0)));
    // Each resend waits out a full window, so the failure takes at least three windows.
    QVERIFY(clock.elapsed() >= 3 * LcdAckSender::kAckWindowMs);
    QVERIFY(!f.sender.isRunning());
    QTRY_COMPARE(f.device->receivedReports(kCmdLcdScreen24).size(), 4);
    for (const QByteArray &sent : f.device->receivedReports(kCmdLcdScreen24))
        QCOMPARE(packetIndex(sent), 0);
    // Once the sender has stopped, a send fails without reaching the device, as the unchanged
    // count shows.
    QVERIFY(!f.sender.sendPacketWithAck(lcdImagePacket(stream, 1, 0, 1, 0)));
    QCOMPARE(f.device->receivedReports(kCmdLcdScreen24).size(), 4);
}

void tst_LcdTransfer::silenceAfterTheEndPacketFails()
{
    ScreenFixture f;
    QVERIFY(f.opened);
    const QByteArray stream = lcdPixelStream(noiseImage(100, 10));
    // Silence is set to begin after the stream's packet count, leaving the end packet unanswered,
    // so sendStream fails although the data packets were acknowledged.
    f.device->setLcdImageReply(EmulatedLcd::kSilent, lcdPacketCount(stream.size()));
    QVERIFY(!f.sendStream(stream));
    QVERIFY(!f.sender.isRunning());
    QCOMPARE(f.device->lcdScreen().streams.size(), 1); // the screen has it, the host cannot know
}

void tst_LcdTransfer::refusedSendFailsTheTransfer()
{
    ScreenFixture f;
    QVERIFY(f.opened);
    // With the channel closed the write is refused, so the send fails at once; the sender stops
    // and finish also reports failure.
    f.channel->closeHid();
    f.sender.start();
    QVERIFY(!f.sender.sendPacketWithAck(lcdEndPacket(kCmdLcdScreen24, 0, kLcdImageLengthFull)));
    QVERIFY(!f.sender.isRunning());
    QVERIFY(!f.sender.finish());
}

// A stop while the sender waits (the device went away) ends the wait at its
// next event, not after the windows run out.
void tst_LcdTransfer::stopEndsTheWaitAtOnce()
{
    ScreenFixture f;
    QVERIFY(f.opened);
    f.device->setLcdImageReply(EmulatedLcd::kSilent);
    const QByteArray stream = lcdPixelStream(noiseImage(100, 10));
    f.sender.start();
    QVERIFY(f.sender.sendPacketWithAck(lcdImagePacket(stream, 0, 0, 1, 0)));
    // The zero-delay timer fires in the event loop the sender runs while it waits for packet 0's
    // reply, so the checks inside see it waiting.
    QTimer::singleShot(0, &f.sender, [&f] {
        QVERIFY(f.sender.isWaiting());
        QVERIFY(!f.sender.sendPacketWithAck(lcdImagePacket(QByteArray(), 5, 0, 1, 0))); // no nesting
        f.sender.stop();
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!f.sender.sendPacketWithAck(lcdImagePacket(stream, 1, 0, 1, 0)));
    // The silent device would otherwise keep the sender waiting through all its windows; staying
    // under two windows shows the stop ended the wait.
    QVERIFY(clock.elapsed() < 2 * LcdAckSender::kAckWindowMs);
    // Packet 1 was never sent, since its send was still waiting on packet 0.
    QTRY_COMPARE(f.device->receivedReports(kCmdLcdScreen24).size(), 1);
}

void tst_LcdTransfer::channelGoneSendsNothing()
{
    ScreenFixture f;
    QVERIFY(f.opened);
    f.device->setLcdImageReply(EmulatedLcd::kSilent);
    const QByteArray stream = lcdPixelStream(noiseImage(100, 10));
    f.sender.start();
    QVERIFY(f.sender.sendPacketWithAck(lcdImagePacket(stream, 0, 0, 1, 0)));
    QTRY_COMPARE(f.device->receivedReports(kCmdLcdScreen24).size(), 1);
    // The channel is deleted while the sender waits; the sender must then report no channel, stop,
    // and send nothing more.
    QTimer::singleShot(0, &f.sender, [&f] {
        delete f.channel;
        f.channel = nullptr;
    });
    QVERIFY(!f.sender.sendPacketWithAck(lcdImagePacket(stream, 1, 0, 1, 0)));
    QVERIFY(!f.sender.isRunning());
    QCOMPARE(f.sender.channel(), nullptr);
    QCOMPARE(f.device->receivedReports(kCmdLcdScreen24).size(), 1);
}

QTEST_GUILESS_MAIN(tst_LcdTransfer)
#include "tst_lcdtransfer.moc"
