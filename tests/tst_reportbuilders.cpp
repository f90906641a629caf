// Tests of the report builders.
#include <functional>

#include <QRegularExpression>
#include <QLoggingCategory>
#include <QtTest>

#include "hid/ddevicehidcmdsend.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "testsupport.h"

using Builder = std::function<void(DDeviceHidCmdSend &)>;
Q_DECLARE_METATYPE(Builder)

namespace {
// Eight bytes given to writeSixKey; the golden row expects all of them from byte 6 on, so the five
// trailing zeros must arrive as zeros.
const unsigned char kSixKeys[8] = { 0x02, 0x00, 0x04, 0, 0, 0, 0, 0 };
// Four bytes given to sendMultimediaWebToolData; the golden row expects them unchanged at bytes 6
// to 9.
const unsigned char kMask[4] = { 0x01, 0x02, 0x03, 0x04 };
// Two bytes given to writeMouseKey: the golden row expects the first at byte 6 and the second at
// byte 11, with zeros between them.
const unsigned char kMouse[2] = { 0x01, 0xFF };

// A full-key report whose bytes 6 to 18 are 1..13 and whose other bytes are
// 0xEE, so a byte copied from outside the key bitmap shows.
const unsigned char *fullKeyReport()
{
    // Static, so the returned pointer stays valid after the call; every call rewrites all 64
    // bytes, so a builder that changed the buffer cannot affect a later row.
    static unsigned char report[64];
    // Index 6 gets 1 and index 18 gets 13 (i - 5); each other index gets 0xEE.
    for (int i = 0; i < 64; ++i)
        report[i] = (i >= 6 && i <= 18) ? static_cast<unsigned char>(i - 5) : 0xEE;
    return report;
}

// An open channel on an emulated keyboard whose thread runs, and the
// builder bound to it.
struct BuilderRig
{
    // Members are built in declaration order, device before channel, so the emulated keyboard
    // exists before the channel opens its path; they are destroyed in reverse, the builder first.
    explicit BuilderRig(EmulatedHidLayer &layer, EmulatedPathStyle style)
        : device(layer.addModel("BX427", style))
        , channel(1, "BX427")
    {
        // The channel is opened on the emulated device's vendor path before its thread starts.
        channel.openHid(device->vendorPath());
        channel.start();
        // Bound last, so every builder call goes to a channel that is already open and running.
        builder.setHidInterFace(&channel);
    }
    // Shared with the emulator layer that created it; the test reads the reports it received from
    // here.
    std::shared_ptr<EmulatedDevice> device;
    MainHidInterFace channel;
    DDeviceHidCmdSend builder;
};
} // namespace

// Each row runs one builder call and checks either the report bytes the emulated keyboard received
// or the trace line logged when no open channel exists.
class tst_ReportBuilders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void goldenReports_data();
    void goldenReports();
    void serials_data();
    void serials();
    void closedChannelLogsFailure_data();
    void closedChannelLogsFailure();

private:
    ScopedDataHome m_home;
};

void tst_ReportBuilders::initTestCase()
{
    // QSettings and QStandardPaths derive their locations from the organization and application
    // names, so these are set before any test runs.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
}

void tst_ReportBuilders::goldenReports_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QByteArray>("expected");
    // The 32-character serial fills bytes 6 to 37 unchanged; replace keeps the array at 64 bytes
    // because it swaps 32 bytes for 32.
    QTest::newRow("0x16 serial") << Builder([](DDeviceHidCmdSend &b) {
        b.writeSN("0123456789abcdef0123456789abcdef");
    }) << report64({ 0x01, 0x16, 0, 0, 0, 0x20 }).replace(6, 32, "0123456789abcdef0123456789abcdef");
    QTest::newRow("0x04 six keys") << Builder([](DDeviceHidCmdSend &b) { b.writeSixKey(kSixKeys); })
                                   << report64({ 0x01, 0x04, 0, 0, 0, 0x09, 0x02, 0x00, 0x04 });
    // Expects bytes 6 to 18 of the given report at the same offsets and no 0xEE byte anywhere,
    // since such a byte could only come from outside the key bitmap.
    QTest::newRow("0x05 full key") << Builder([](DDeviceHidCmdSend &b) {
        b.writeFullKey(fullKeyReport());
    }) << report64({ 0x01, 0x05, 0, 0, 0, 0x15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 });
    QTest::newRow("0x06 consumer") << Builder([](DDeviceHidCmdSend &b) { b.sendMultimediaWebToolData(kMask); })
                                   << report64({ 0x01, 0x06, 0, 0, 0, 0x04, 1, 2, 3, 4 });
    QTest::newRow("0x13 mouse") << Builder([](DDeviceHidCmdSend &b) { b.writeMouseKey(kMouse); })
                                << report64({ 0x01, 0x13, 0, 0, 0, 0x06, 0x01, 0, 0, 0, 0, 0xFF });
    // Inquiries carry only the report id and the command byte; the keyboard and side light
    // inquiries (0x07, 0x08) add 0x01 at byte 2.
    QTest::newRow("0x0A light modes") << Builder([](DDeviceHidCmdSend &b) { b.inquireLightMode(); })
                                      << report64({ 0x01, 0x0A });
    QTest::newRow("0x02 side light modes")
        << Builder([](DDeviceHidCmdSend &b) { b.inquireSideLightMode(); }) << report64({ 0x01, 0x02 });
    QTest::newRow("0x07 keyboard light") << Builder([](DDeviceHidCmdSend &b) { b.inquireKeyboardLightConfig(); })
                                         << report64({ 0x01, 0x07, 0x01 });
    QTest::newRow("0x08 side light") << Builder([](DDeviceHidCmdSend &b) { b.inquireSideLightConfig(); })
                                     << report64({ 0x01, 0x08, 0x01 });
    QTest::newRow("0x21 LCD") << Builder([](DDeviceHidCmdSend &b) { b.inquireLcdConfig(); })
                              << report64({ 0x01, 0x21 });
    QTest::newRow("0x43 mouse light modes")
        << Builder([](DDeviceHidCmdSend &b) { b.checkMouseLightModeList(); }) << report64({ 0x01, 0x43 });
}

// Each builder's report as the device receives it, on a plain path and on
// a "COL06" path (report id 6).
void tst_ReportBuilders::goldenReports()
{
    QFETCH(Builder, build);
    QFETCH(QByteArray, expected);
    // Each row gets its own emulator, and each path style its own rig, so a report from the first
    // pass cannot count in the second.
    EmulatorScope emulator;
    for (const EmulatedPathStyle style : { EmulatedPathStyle::Hidraw, EmulatedPathStyle::CollectionUpper }) {
        BuilderRig rig(emulator.layer, style);
        // The command byte picks which received reports to look at, e.g. 0x16 for the serial row.
        const quint8 command = static_cast<quint8>(expected[1]);
        build(rig.builder);
        // The channel sends from its own thread, so QTRY_COMPARE polls until exactly one report
        // with that command has arrived or the timeout runs out.
        QTRY_COMPARE(rig.device->receivedReports(command).size(), 1);
        QByteArray wanted = expected;
        // Only byte 0 depends on the path: 0x01 on a hidraw path, 0x06 on a collection path; the
        // other 63 bytes are expected the same on both.
        wanted[0] = style == EmulatedPathStyle::Hidraw ? 0x01 : 0x06;
        // Compared as spaced hex so a failure prints every byte of both reports side by side.
        QCOMPARE(rig.device->receivedReports(command)[0].toHex(' '), wanted.toHex(' '));
    }
}

void tst_ReportBuilders::serials_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QByteArray>("sentBytes"); // empty: a fresh serial
    QTest::newRow("32 characters") << QString("00112233445566778899aabbccddeeff")
                                   << QByteArray("00112233445566778899aabbccddeeff");
    // Text longer than 32 bytes is cut to its first 32; shorter text is sent as it is and
    // zero-padded to 32 in the report.
    QTest::newRow("40 characters: first 32 sent")
        << QString("0123456789012345678901234567890123456789") << QByteArray("01234567890123456789012345678901");
    QTest::newRow("31 characters") << QString("0123456789012345678901234567890")
                                   << QByteArray("0123456789012345678901234567890");
    QTest::newRow("empty: a fresh one") << QString() << QByteArray();
    // UTF-8, cut between characters: 16 two-byte letters fill the 32 bytes.
    QTest::newRow("20 two-byte letters: first 16 sent")
        << QString(20, QChar(0xE4)) << QString(16, QChar(0xE4)).toUtf8();
    // 31 ASCII bytes plus a two-byte letter make 33 bytes; the letter would straddle the 32-byte
    // limit, so only the 31 'a's are sent and returned.
    QTest::newRow("31 bytes then a two-byte letter: the letter is left out")
        << (QString(31, 'a') + QChar(0xE4)) << QByteArray(31, 'a');
}

void tst_ReportBuilders::serials()
{
    QFETCH(QString, given);
    QFETCH(QByteArray, sentBytes);
    EmulatorScope emulator;
    BuilderRig rig(emulator.layer, EmulatedPathStyle::Hidraw);

    QString returned;
    // writeSN reports success and stores in returned the serial it actually sent: a generated one
    // for empty input, the possibly cut one otherwise.
    QVERIFY(rig.builder.writeSN(given, &returned));
    QTRY_COMPARE(rig.device->receivedReports(0x16).size(), 1);
    // The serial occupies bytes 6 to 37 of the received report.
    const QByteArray payload = rig.device->receivedReports(0x16)[0].mid(6, 32);
    if (given.isEmpty()) {
        // A generated serial must be 32 lowercase hex digits; on failure the message prints it.
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(returned).hasMatch(), qPrintable(returned));
        QCOMPARE(payload, returned.toLatin1());
    } else {
        QCOMPARE(returned.toUtf8(), sentBytes);
        // E.g. 31 sent bytes leave one zero byte at the end of the 32-byte field.
        QCOMPARE(payload, sentBytes + QByteArray(32 - sentBytes.size(), '\0'));
    }
    // Byte 38, just past the 32-byte field, must stay zero even when the serial fills the whole
    // field.
    QCOMPARE(rig.device->receivedReports(0x16)[0].at(38), '\0');
    // The emulated keyboard keeps what was written.
    QTRY_COMPARE(rig.device->serial(), given.isEmpty() ? returned.toLatin1() : sentBytes);
}

void tst_ReportBuilders::closedChannelLogsFailure_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QString>("line");
    // This row also checks that writeSN reports failure when no open channel can take the report.
    QTest::newRow("serial") << Builder([](DDeviceHidCmdSend &b) { QVERIFY(!b.writeSN(QString())); })
                            << "USB serial port [Write SN] Failed ...";
    QTest::newRow("six keys") << Builder([](DDeviceHidCmdSend &b) { b.writeSixKey(kSixKeys); })
                              << "USB serial port [Write Key] Failed ...";
    QTest::newRow("full key") << Builder([](DDeviceHidCmdSend &b) { b.writeFullKey(fullKeyReport()); })
                              << "USB serial port [Write Key] Failed ...";
    QTest::newRow("consumer") << Builder([](DDeviceHidCmdSend &b) { b.sendMultimediaWebToolData(kMask); })
                              << "USB serial port [Write Multimedia] Failed ...";
    QTest::newRow("mouse") << Builder([](DDeviceHidCmdSend &b) { b.writeMouseKey(kMouse); })
                           << "USB serial port [Write MouseKey] Failed ...";
    // Inquiry failures log a different line format from write failures; each row gives the exact
    // text before the suffix the test appends.
    QTest::newRow("light modes") << Builder([](DDeviceHidCmdSend &b) { b.inquireLightMode(); })
                                 << "---------- *** Inquire [Light Mode] Failed *** ----------";
    QTest::newRow("side light modes") << Builder([](DDeviceHidCmdSend &b) { b.inquireSideLightMode(); })
                                      << "---------- *** Inquire [Side Light Mode] Failed *** ----------";
    QTest::newRow("keyboard light") << Builder([](DDeviceHidCmdSend &b) { b.inquireKeyboardLightConfig(); })
                                    << "---------- *** Inquire [Keyboard Light Config] Failed *** ----------";
    QTest::newRow("side light") << Builder([](DDeviceHidCmdSend &b) { b.inquireSideLightConfig(); })
                                << "---------- *** Inquire [Side Light Config] Failed *** ----------";
    QTest::newRow("LCD") << Builder([](DDeviceHidCmdSend &b) { b.inquireLcdConfig(); })
                         << "---------- *** Inquire [LCD Config] Failed *** ----------";
    QTest::newRow("mouse light modes") << Builder([](DDeviceHidCmdSend &b) { b.checkMouseLightModeList(); })
                                       << "USB serial port [Check Mouse Light mode list] Failed ...";
}

void tst_ReportBuilders::closedChannelLogsFailure()
{
    QFETCH(Builder, build);
    QFETCH(QString, line);
    EmulatorScope emulator;
    // A channel that is neither opened nor started.
    MainHidInterFace closed(1, "BX427");
    DDeviceHidCmdSend builder;
    // A device that is gone is no fault to warn a user about: the failure is
    // a trace line of the device communication.
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=true"));
    // Every failure line must end with this suffix; an ignoreMessage that is never matched fails
    // the test, and a matched one keeps the line out of the output.
    const QString gone = line + " (the device is gone)";
    QTest::ignoreMessage(QtDebugMsg, qPrintable(gone));
    build(builder); // no channel at all
    builder.setHidInterFace(&closed);
    // The same line is expected again once the builder is bound to the closed channel.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(gone));
    build(builder);
    // Empty rules drop the debug rule set above, so the category does not stay enabled after this
    // test.
    QLoggingCategory::setFilterRules(QString());
    // Neither call may leave a command queued on the closed channel.
    QCOMPARE(closed.pendingCommands(), 0);
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_ReportBuilders)
#include "tst_reportbuilders.moc"
