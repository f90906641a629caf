// Tests of the device link: reports in, commands out, lighting calls.
#include <memory>

#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QtTest>

#include "app/ddatamanager.h"
#include "app/logcollectclass.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/linkreports.h"
#include "hid/mainhidinterface.h"
#include "hid/playmacrothread.h"
#include "hidtestsupport.h"
#include "linktestsupport.h"
#include "testsupport.h"

using namespace linktest;

namespace {
// The day log of one test, in a folder of its own.
class DayLogCapture
{
public:
    // Opens a day log in a private temporary folder and hooks it into the data manager, so
    // whatever the link logs during one test lands in that folder and can be read back with
    // text().
    DayLogCapture()
    {
        // m_ok is true only when the temporary folder exists and openLogFile returns 0; tests
        // check isOpen() first, because a log that never opened would make every later search of
        // its text fail for an unrelated reason.
        m_ok = m_folder.isValid() && m_log.openLogFile(QFile::encodeName(m_folder.path()).constData(), 1) == 0;
        // The data manager is a singleton, so this hook is shared by every link in the process
        // until the destructor clears it.
        DDataManager::instance()->m_logCollect = &m_log;
    }
    // Clears the hook while m_log is still alive, so the data manager never keeps a pointer to a
    // destroyed log.
    ~DayLogCapture() { DDataManager::instance()->m_logCollect = nullptr; }
    // Copying is deleted because each copy would clear the same shared hook, and one copy could
    // leave it pointing at the other's log.
    DayLogCapture(const DayLogCapture &) = delete;
    DayLogCapture &operator=(const DayLogCapture &) = delete;
    bool isOpen() const { return m_ok; }
    // Flushes first so buffered lines reach the files, then joins the contents of every file in
    // the folder in listing order; a file that fails to open is skipped rather than failing the
    // read.
    QString text()
    {
        m_log.flush();
        QString text;
        for (const QFileInfo &file : QDir(m_folder.path()).entryInfoList(QDir::Files)) {
            QFile in(file.filePath());
            if (in.open(QIODevice::ReadOnly))
                text += QString::fromLocal8Bit(in.readAll());
        }
        return text;
    }

private:
    // QTemporaryDir removes the folder and its files when the capture is destroyed.
    QTemporaryDir m_folder;
    LogCollectClass m_log;
    bool m_ok = false;
};

// The warnings logged while it lives.
class WarningCatcher
{
public:
    // Becomes the current catcher before installing the handler, so the very first message already
    // has a list to go to; the handler it replaces is kept for the destructor.
    WarningCatcher()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&WarningCatcher::handle);
    }
    // Puts the earlier handler back before clearing s_current, so no message reaches this handler
    // after its catcher is gone.
    ~WarningCatcher()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    WarningCatcher(const WarningCatcher &) = delete;
    WarningCatcher &operator=(const WarningCatcher &) = delete;
    // Texts of the caught messages in arrival order; tests compare the list whole, so a single
    // extra message fails them.
    QStringList warnings;

private:
    // A Qt message handler is a plain function with no context argument, hence the static pointer
    // to the live catcher. In QtMsgType's order every type but debug compares at or above
    // QtWarningMsg. Messages are only recorded, not passed on to the earlier handler.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type >= QtWarningMsg && s_current)
            s_current->warnings << text;
    }
    // Only one catcher can be current at a time; constructing a second one overwrites this
    // pointer.
    static inline WarningCatcher *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};
} // namespace

// Qt Test cases for the device link: most build a LinkRig around an emulated device and compare
// the commands it received, others feed hand-made reports to a bare link through onHidDataArrived
// and compare the calls a recording device page saw.
class tst_DeviceLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void signalNamesMatchTheDevicePage();
    void greeting_data();
    void greeting();
    void serialCountsOnceReportedBack_data();
    void serialCountsOnceReportedBack();
    void unusableSerialReplaced_data();
    void unusableSerialReplaced();
    void unaskedSerialReportChangesNothing_data();
    void unaskedSerialReportChangesNothing();
    void missedFirstChanceIsRetried_data();
    void missedFirstChanceIsRetried();
    void dateTimeReport_data();
    void dateTimeReport();
    void lightModeList_data();
    void lightModeList();
    void mouseLightModeLists();
    void dispatch_data();
    void dispatch();
    void buildDateReplyWarnsOfNothing();
    void lcdSettingsAndProduct();
    void queriesOfTheDevicePage();
    void savedLightConfiguration();
    void lightSavedOnlyOnceReported();
    void answersThroughTheChannel_data();
    void answersThroughTheChannel();
    void onboardModeAnswersNothing();
    void winLockFollowsStatusReports();
    void textKeyPastes();
    void launchApplicationStartsTheProgram();
    void destructorStopsPlayersAndClosesChannel();

private:
    // Lives as long as the test object, so it spans every test function.
    ScopedDataHome m_home;
};

// The names are set and the HID log quieted before DDataManager::instance() first creates the
// singleton, so that creation and every later test see them.
void tst_DeviceLink::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    DDataManager::instance();
}

// Passes only when the recording page can be connected to a bare link that was never opened.
void tst_DeviceLink::signalNamesMatchTheDevicePage()
{
    DDeviceKeyboardLink link(1, nullptr);
    RecordingDevicePage page;
    QVERIFY(page.connectLink(&link));
}

void tst_DeviceLink::greeting_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("serialLength");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QList<int>>("wire");

    // The keyboard greeting as it appears on the wire: serial query 0x15, date and time 0x25, the
    // light configuration queries 0x07 and 0x08, the light mode list 0x0A, and the side list query
    // 0x02.
    const QList<int> keyboard { 0x15, 0x25, 0x07, 0x08, 0x0A, 0x02 };
    // A written serial is asked for again at once.
    const QList<int> keyboardWithWrite { 0x15, 0x25, 0x16, 0x15, 0x07, 0x08, 0x0A, 0x02 };
    // Rows differ mainly in serial length: a 32-character serial is kept, while 31 or 0 characters
    // lead to a 0x16 write followed at once by another 0x15.
    QTest::newRow("keyboard, 32 characters: kept") << "BX427" << 32 << "" << keyboard;
    QTest::newRow("keyboard with side light") << "BX345" << 32 << "" << keyboard;
    QTest::newRow("keyboard, 31 characters: the preset is written")
        << "BX427" << 31 << "0123456789abcdef0123456789abcdef" << keyboardWithWrite;
    QTest::newRow("keyboard, 31 characters: a fresh serial is written") << "BX427" << 31 << "" << keyboardWithWrite;
    QTest::newRow("keyboard, empty serial") << "BX427" << 0 << "" << keyboardWithWrite;
    // The receiver row sends neither 0x07 nor 0x08 and never writes a serial, even at 31
    // characters, so its ledType stays 0.
    QTest::newRow("receiver, 31 characters: never written")
        << "Dongle" << 31 << "" << QList<int> { 0x15, 0x25, 0x0A, 0x02 };
    // The mouse greeting ends with 0x43, the mouse light mode lists, instead of the keyboard light
    // queries.
    QTest::newRow("mouse, 32 characters") << "BX410" << 32 << "" << QList<int> { 0x15, 0x25, 0x43 };
    QTest::newRow("mouse, 31 characters") << "BX410" << 31 << "" << QList<int> { 0x15, 0x25, 0x16, 0x15, 0x43 };
}

void tst_DeviceLink::greeting()
{
    QFETCH(QString, model);
    QFETCH(int, serialLength);
    QFETCH(QString, preset);
    QFETCH(QList<int>, wire);
    // Cuts one fixed 32-character string to serialLength, so the rows get a full serial, one a
    // character short, or an empty one.
    const QByteArray serial = QByteArray("fedcba9876543210fedcba9876543210").left(serialLength);
    LinkRig rig(model, serial);
    rig.link->m_presetSN = preset;
    // Taken a second before opening, so a clock set during the greeting always falls at or after
    // it.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(rig.open());
    QVERIFY(rig.flush());
    QList<int> sent = commandsSent(*rig.device);
    // 0x7F is dropped from the recorded commands before the comparison, and the expected rows
    // leave it out.
    sent.removeAll(0x7F);
    QCOMPARE(sent, wire);

    // Date and time as the device's clock took them.
    QVERIFY(rig.device->dateTime() >= before.addMSecs(-before.time().msec()));
    QVERIFY(rig.device->dateTime() <= QDateTime::currentDateTime());
    // Byte 5 of the first 0x25 report the device received must be 0x10, the same leading byte the
    // dateTimeReport rows expect.
    QCOMPARE(int(static_cast<unsigned char>(rig.device->receivedReports(0x25).value(0).at(5))), 0x10);

    // A 0x16 in the expected wire means a serial was written; the link then holds the preset when
    // one is given, otherwise a fresh 32-digit lowercase hex string, and the device must report
    // that same serial back.
    const bool written = wire.contains(0x16);
    if (!written)
        QCOMPARE(rig.link->m_strCurrentSN, QString::fromLatin1(serial));
    else if (!preset.isEmpty())
        QCOMPARE(rig.link->m_strCurrentSN, preset);
    else
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(rig.link->m_strCurrentSN).hasMatch());
    if (written)
        QCOMPARE(QString::fromLatin1(rig.device->serial()), rig.link->m_strCurrentSN);
    // The HID interface's copy of the serial must match the link's in every row, written or not.
    QCOMPARE(rig.link->m_hidInterFace->m_strSN, rig.link->m_strCurrentSN);

    QVERIFY(rig.link->m_keyPressLightEnabled);
    if (model == "BX410") {
        // The mouse row expects 9 around modes, 4 logo modes and a logo brightness maximum of 3
        // from the emulated device's 0x43 reply.
        QCOMPARE(rig.link->m_aroundLightTypeList.modes.size(), 9);
        QCOMPARE(rig.link->m_logoLightTypeList.modes.size(), 4);
        QCOMPARE(rig.link->m_logoLightTypeList.brightnessMax, 3);
    } else {
        // Every keyboard and receiver row expects 17 modes in the main list.
        QCOMPARE(rig.link->m_lightTypeList.modes.size(), 17);
        // BX427, and the receiver serving one, have no side light: an empty
        // list still completes the greeting.
        const bool sideLight = model == "BX345";
        QCOMPARE(rig.link->m_sideLightTypeList.modes.size(), sideLight ? 6 : 0);
        QCOMPARE(rig.link->m_sideLightTypeList.speedMax, sideLight ? 4 : 0);
    }
    // The configurations were reported but the profile is not touched
    // before the device page's first save.
    QCOMPARE(rig.link->m_keyboardColorInfo.ledType, wire.contains(0x07) ? 1 : 0);
    QVERIFY(!rig.link->m_lightConfigSaved);
    QVERIFY(rig.page.calls.isEmpty());
}

void tst_DeviceLink::serialCountsOnceReportedBack_data()
{
    QTest::addColumn<QString>("deviceAnswer"); // to the serial write
    QTest::addColumn<bool>("adopted");
    QTest::newRow("device takes the serial") << "takes" << true;
    QTest::newRow("device ignores the write") << "ignores" << false;
    QTest::newRow("device acknowledges but keeps its serial") << "acknowledges" << false;
}

// A device that does not take the written serial must not look as if it
// had one: the link keeps what the device reports and writes only once.
void tst_DeviceLink::serialCountsOnceReportedBack()
{
    QFETCH(QString, deviceAnswer);
    QFETCH(bool, adopted);
    // One character short of a full serial, so the greeting writes a serial exactly once.
    const QByteArray shortSerial("0123456789abcdef0123456789abcde");
    LinkRig rig("BX427", shortSerial);
    if (deviceAnswer == "ignores") {
        // An empty handler makes the emulated device swallow the write without any reply.
        rig.device->setCommandHandler(0x16, {});
    } else if (deviceAnswer == "acknowledges") {
        // Replies with a 0x16 report of empty payload while keeping its old serial.
        rig.device->setCommandHandler(0x16, [](EmulatedDevice &device, const hidReport &) {
            device.sendReport(device.makeReport(0x16, QByteArray()));
        });
    }
    QVERIFY(rig.open());
    QVERIFY(rig.flush());

    // In every row one write and two serial queries, the one before the write and the one after
    // it, whether or not the device took the serial.
    QCOMPARE(rig.device->receivedReports(0x16).size(), 1);
    QCOMPARE(rig.device->receivedReports(0x15).size(), 2);
    // reportText reads the written serial back out of the bytes of the first 0x16 report.
    const QByteArray written
        = reportText(reinterpret_cast<const unsigned char *>(rig.device->receivedReports(0x16)[0].constData()));
    QCOMPARE(written.size(), 32);
    // The written serial is adopted only when the follow-up query returns it; otherwise the link
    // keeps the short serial the device still reports.
    QCOMPARE(rig.link->m_strCurrentSN, QString::fromLatin1(adopted ? written : shortSerial));
    QCOMPARE(rig.link->m_hidInterFace->m_strSN, rig.link->m_strCurrentSN);
    // The second serial reply does not start the light queries again.
    QCOMPARE(rig.device->receivedReports(0x0A).size(), 1);
}

void tst_DeviceLink::unusableSerialReplaced_data()
{
    QTest::addColumn<QByteArray>("serial"); // the device's reply
    const QByteArray full("0123456789abcdef0123456789abcdef");
    // None of these replies can be used as a serial: 32 bytes of 0xFF, a line break inside, and 33
    // or 58 characters.
    QTest::newRow("32 bytes 0xFF") << QByteArray(32, char(0xFF));
    QTest::newRow("32 with a line break") << full.left(20) + "\nforged line";
    // The long rows begin with a valid 32-character serial, which the link must not take on its
    // own.
    QTest::newRow("33 characters") << full + "7";
    QTest::newRow("58 characters") << full + QByteArray(26, 'x');
}

// A reply that cannot name a profile folder is no serial: a fresh one is
// written once and counts when the device reports it back. A long reply is
// judged whole, not by its first 32 characters, which another device's may
// share.
void tst_DeviceLink::unusableSerialReplaced()
{
    QFETCH(QByteArray, serial);
    LinkRig rig("BX427", serial);
    QVERIFY(rig.open());
    QVERIFY(rig.flush());
    QCOMPARE(rig.device->receivedReports(0x16).size(), 1);
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(rig.link->m_strCurrentSN).hasMatch());
    QCOMPARE(QString::fromLatin1(rig.device->serial()), rig.link->m_strCurrentSN);
    // The fresh serial must not be a prefix of the reply, which rules out the link having cut the
    // long rows down to 32 characters.
    QVERIFY(!serial.startsWith(rig.link->m_strCurrentSN.toLatin1()));
    QCOMPARE(rig.link->m_hidInterFace->m_strSN, rig.link->m_strCurrentSN);
}

void tst_DeviceLink::unaskedSerialReportChangesNothing_data()
{
    QTest::addColumn<QByteArray>("serial"); // the device's own
    QTest::addColumn<QByteArray>("unasked"); // what it then reports unasked
    const QByteArray full("fedcba9876543210fedcba9876543210");
    QTest::newRow("five characters") << full << QByteArray("ABCDE");
    QTest::newRow("empty") << full << QByteArray("");
    QTest::newRow("another full serial") << full << QByteArray("00112233445566778899aabbccddeeff");
    // With 31 characters the greeting itself writes once, so in this row writes is 1 and must
    // still be 1 at the end.
    QTest::newRow("after a written serial, five characters") << full.left(31) << QByteArray("ABCDE");
}

// A serial report counts only as the answer to the link's own question: one
// that comes at any other time, short or not, must neither re-serial the
// device nor change the serial its profiles are filed under.
void tst_DeviceLink::unaskedSerialReportChangesNothing()
{
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, unasked);
    LinkRig rig("BX427", serial);
    QVERIFY(rig.open());
    QVERIFY(rig.flush());
    // The state after the greeting is captured here and compared after the unasked report.
    const int writes = rig.device->receivedReports(0x16).size();
    const QByteArray deviceSerial = rig.device->serial();
    const QString linkSerial = rig.link->m_strCurrentSN;
    // No write for the full serial, one for the short one.
    QCOMPARE(writes, serial.size() == 32 ? 0 : 1);

    // A 0x15 report built by hand: bytes 01 15 00 00 00, then a length byte and the text,
    // zero-padded to 64 bytes; for ABCDE the length byte is 5, for the empty row 0.
    QByteArray report = QByteArray::fromHex("0115000000") + char(unasked.size()) + unasked;
    report.append(QByteArray(64 - report.size(), '\0'));
    rig.device->sendReport(report);
    QVERIFY(rig.inject({}));

    QCOMPARE(rig.device->receivedReports(0x16).size(), writes);
    QCOMPARE(rig.device->serial(), deviceSerial);
    QCOMPARE(rig.link->m_strCurrentSN, linkSerial);
    QCOMPARE(rig.link->m_hidInterFace->m_strSN, linkSerial);
    // Still a single 0x0A: the unasked report did not start the light queries again.
    QCOMPARE(rig.device->receivedReports(0x0A).size(), 1);
}

void tst_DeviceLink::missedFirstChanceIsRetried_data()
{
    QTest::addColumn<int>("lostSerialReplies");
    QTest::addColumn<int>("refusedOpens"); // the device busy
    QTest::addColumn<bool>("reached");
    QTest::addColumn<QString>("logged"); // in the day log
    // The first try plus kReachRetries retries; the failing rows expect this count in the log
    // line.
    const int tries = DDeviceKeyboardLink::kReachRetries + 1;
    // A reply slower than the (shortened) pause is taken at a later try.
    QTest::newRow("first serial reply lost") << 1 << 0 << true << "answered its serial query at try ";
    QTest::newRow("three serial replies lost") << 3 << 0 << true << "answered its serial query at try ";
    QTest::newRow("first open refused") << 0 << 1 << true << "opened at try 2";
    QTest::newRow("open refused twice, then a serial reply lost")
        << 1 << 2 << true << "answered its serial query at try ";
    // 1000 lost replies, or 1000 refused opens below, outlast any retry budget, so the link must
    // give up and say how many tries it made.
    QTest::newRow("never answers") << 1000 << 0 << false
                                   << QString("did not answer its serial query in %1 tries").arg(tries);
    QTest::newRow("always busy") << 0 << 1000 << false << QString("could not be opened in %1 tries").arg(tries);
}

// A device whose first serial reply is lost, or that is busy when the link
// first opens it, gets more chances, after pauses that double, for a
// bounded time; the day log says so. Reached, it gets its light queries as
// any device does; given up, it is asked no more.
void tst_DeviceLink::missedFirstChanceIsRetried()
{
    QFETCH(int, lostSerialReplies);
    QFETCH(int, refusedOpens);
    QFETCH(bool, reached);
    QFETCH(QString, logged);
    // Made before the link is opened, so every try lands in the captured log.
    DayLogCapture dayLog;
    QVERIFY(dayLog.isOpen());
    LinkRig rig("BX427");
    HidTimings timings = hidTimings();
    // A 20 ms first pause keeps the doubling pauses short enough for the 10 s wait below.
    timings.linkRetryMs = 20;
    setHidTimings(timings); // the rig's emulator scope puts the timings back
    rig.device->setLostReplies(0x15, lostSerialReplies);
    rig.device->setOpenFailures(refusedOpens);
    QSignalSpy arrived(rig.link.get(), &DDeviceKeyboardLink::sigSerialArrived);
    // Opened directly with no wait; the test then polls the day log for up to 10 seconds.
    rig.link->openHid(recordOf(rig.device->vendorPath(), "BX427", 0));
    QTRY_VERIFY_WITH_TIMEOUT(dayLog.text().contains(logged), 10000);
    if (reached) {
        // A reached device still gets its light mode list, as after a first-try success.
        QTRY_VERIFY(rig.link->m_lightModeListReceived);
        QCOMPARE(rig.link->m_strCurrentSN, QString::fromLatin1(rig.device->serial()));
        // Exactly one serial arrival signal, however many queries went out.
        QCOMPARE(arrived.count(), 1);
        QVERIFY(rig.flush());
        // At least one query per lost reply plus the answered one, and never more than the tries
        // allowed; e.g. three lost replies need at least four queries.
        QVERIFY(rig.device->receivedReports(0x15).size() >= lostSerialReplies + 1);
        QVERIFY(rig.device->receivedReports(0x15).size() <= DDeviceKeyboardLink::kReachRetries + 1);
        // The light queries go out once, not once per try.
        QCOMPARE(rig.device->receivedReports(0x07).size(), 1);
        QCOMPARE(rig.device->receivedReports(0x0A).size(), 1);
    } else {
        QVERIFY(!rig.link->isReached());
        QCOMPARE(arrived.count(), 0);
        // Bounded: the first try and kReachRetries more, then nothing.
        const int tries = DDeviceKeyboardLink::kReachRetries + 1;
        // Only rows whose opens succeeded have queries to flush; when every open is refused, no
        // 0x15 reaches the device at all.
        if (refusedOpens == 0)
            QVERIFY(rig.flush());
        QCOMPARE(rig.device->receivedReports(0x15).size(), refusedOpens == 0 ? tries : 0);
        // With opens always refused, the channel must not be left running.
        QVERIFY(!rig.link->m_hidInterFace->isRunning() || refusedOpens == 0);
    }
    // One line per try at most, and each names the device.
    const QStringList lines = dayLog.text().split('\n').filter("Device BX427 at " + rig.device->vendorPath());
    QVERIFY2(!lines.isEmpty() && lines.size() <= DDeviceKeyboardLink::kReachRetries + 2, qPrintable(lines.join('\n')));
}

void tst_DeviceLink::dateTimeReport_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QByteArray>("bytes"); // from byte 5
    // Both rows expect 0x10 as the first byte from byte 5, as greeting checks on the live report,
    // followed by the bytes of the row's date and time.
    QTest::newRow("2026") << QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)) << QByteArray::fromHex("1007ea030405060700");
    QTest::newRow("new year's eve 1999") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))
                                         << QByteArray::fromHex("1007cf0c1f173b3b00");
}

void tst_DeviceLink::dateTimeReport()
{
    QFETCH(QDateTime, time);
    QFETCH(QByteArray, bytes);
    // Calls the free function with ::, since this test slot has the same name.
    const hidReport report = ::dateTimeReport(time);
    // Report id 0x01 and command 0x25 lead the report.
    QCOMPARE(int(report[0]), 0x01);
    QCOMPARE(int(report[1]), 0x25);
    QCOMPARE(bytesOf(report).mid(5, bytes.size()), bytes);
}

void tst_DeviceLink::lightModeList_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("brightnessMax");

    // Modes are read up to the 0xA5 marker; the two bytes after it give speed maximum 10 (0x0A)
    // and brightness maximum 5.
    QTest::newRow("the documented example")
        << QByteArray::fromHex("00010203a50a05") << QList<int> { 0, 1, 2, 3 } << 10 << 5;
    // 0x5A counts as a marker too: the A5 5A pair is skipped and the next two bytes give the
    // maxima.
    QTest::newRow("markers of both kinds are skipped")
        << QByteArray::fromHex("0001a55a0a05") << QList<int> { 0, 1 } << 10 << 5;
    // With the marker first there are no modes, only the maxima 4 and 3.
    QTest::newRow("empty list") << QByteArray::fromHex("a50403") << QList<int>() << 4 << 3;
    // Without a marker the parser takes 58 bytes as modes, the two payload bytes and the zero
    // padding after them, and both maxima stay 0.
    QList<int> whole { 7, 8 };
    while (whole.size() < 58)
        whole << 0;
    QTest::newRow("no marker: the whole range, no maxima") << QByteArray::fromHex("0708") << whole << 0 << 0;
}

// Parsed as written, stored by the link, and the keyboard list asks for the
// side list.
void tst_DeviceLink::lightModeList()
{
    QFETCH(QByteArray, payload);
    QFETCH(QList<int>, modes);
    QFETCH(int, speedMax);
    QFETCH(int, brightnessMax);
    LinkRig rig("BX427");
    QVERIFY(rig.open());
    // Greeting commands are cleared, so only what the list report triggers is counted.
    rig.device->clearReceived();
    rig.link->onHidDataArrived(textReport(0x0A, 0, payload), 64, 1);
    QCOMPARE(rig.link->m_lightTypeList.modes, modes);
    QCOMPARE(rig.link->m_lightTypeList.speedMax, speedMax);
    QCOMPARE(rig.link->m_lightTypeList.brightnessMax, brightnessMax);
    QVERIFY(rig.flush());
    // A keyboard's main list triggers the side list query 0x02, which 0x7F follows.
    QCOMPARE(commandsSent(*rig.device), (QList<int> { 0x02, 0x7F }));
}

void tst_DeviceLink::mouseLightModeLists()
{
    DDeviceKeyboardLink link(1, nullptr);
    // Type 1 makes the bare link treat reports as a mouse's, as the 0x47 rows of dispatch show.
    link.m_hidStructInfo.type = 1;
    // Three lists back to back: around, modes 0 and 1 with maxima 3 and 2; scroll, mode 5 with
    // maxima 1 and 1; logo, modes 6, 7 and 8, then the 5A 5A markers and 09 and 08.
    link.onHidDataArrived(textReport(0x43, 0,
                              QByteArray::fromHex("0001a50302"
                                                  "05a50101"
                                                  "0607085a5a0908")),
        64, 1);
    QCOMPARE(link.m_aroundLightTypeList.modes, (QList<int> { 0, 1 }));
    QCOMPARE(link.m_aroundLightTypeList.speedMax, 3);
    QCOMPARE(link.m_scrollLightTypeList.modes, (QList<int> { 5 }));
    QCOMPARE(link.m_logoLightTypeList.modes, (QList<int> { 6, 7, 8 }));
    QCOMPARE(link.m_logoLightTypeList.brightnessMax, 8);
    QVERIFY(link.m_lightModeListReceived && link.m_keyPressLightEnabled);

    // The third list lacks its marker: the first two are kept, the third
    // has no maxima, and the lists still count as received.
    DDeviceKeyboardLink other(1, nullptr);
    other.m_hidStructInfo.type = 1;
    QTest::ignoreMessage(QtWarningMsg, "Mouse light-mode lists: a list without its marker has no maxima");
    // The length of 18 ends the report right after 06 07 08, so the logo list arrives without its
    // marker.
    other.onHidDataArrived(textReport(0x43, 0,
                               QByteArray::fromHex("0001a50302"
                                                   "05a50101"
                                                   "060708")),
        18, 1);
    QCOMPARE(other.m_aroundLightTypeList.modes, (QList<int> { 0, 1 }));
    // The first two lists keep their maxima although the third has none, e.g. around brightness 2.
    QCOMPARE(other.m_aroundLightTypeList.brightnessMax, 2);
    QCOMPARE(other.m_scrollLightTypeList.modes, (QList<int> { 5 }));
    QCOMPARE(other.m_logoLightTypeList.modes, (QList<int> { 6, 7, 8 }));
    QCOMPARE(other.m_logoLightTypeList.speedMax, 0);
    QCOMPARE(other.m_logoLightTypeList.brightnessMax, 0);
    QVERIFY(other.m_lightModeListReceived && other.m_keyPressLightEnabled);
}

void tst_DeviceLink::dispatch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("onboard");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QStringList>("expected");

    const QString charging = "onSendChargingStatusAndElectricity(%1,SN-1)";
    // Byte 5 is 0x0c; bytes 9 and 10, 01 and 0x50, become the arguments 1 and 80, and the status
    // also acknowledges the sleep time.
    QTest::newRow("status") << 0 << false << hexReport("01 01 00 00 00 0c 01 00 00 01 50 00 00 00 00 00 00 01")
                            << QStringList { charging.arg("1,80,0,0"), "onSleepTimeSetSuccessful()" };
    // The same report with byte 5 at zero leads to no call.
    QTest::newRow("status with byte 5 = 0 is skipped")
        << 0 << false << hexReport("01 01 00 00 00 00 01 00 00 01 50 00 00 00 00 00 00 01") << QStringList();
    // Through the receiver, byte 6 is 00 and bytes 11 and 12, 01 01, become the last two
    // arguments; the page also gets the receiver's status with its path and model.
    QTest::newRow("status through the receiver")
        << 0 << false << hexReport("01 01 00 00 00 0c 00 00 00 00 50 01 01")
        << QStringList { charging.arg("0,80,1,1"), "onDongleStatus(1,/dev/hidraw7,BX427)" };
    // In on-board mode byte 13, 02, goes to the download status call and no sleep acknowledgement
    // is made.
    QTest::newRow("status in on-board mode: download status, no sleep acknowledgement")
        << 0 << true << hexReport("01 01 00 00 00 0c 01 00 00 02 40 00 00 02 00 00 00 01")
        << QStringList { charging.arg("2,64,0,0"), "onRuningOnboardDownloadStatus(2)" };
    QTest::newRow("custom light list") << 0 << false << hexReport("01 09 03")
                                       << QStringList { "onCustomLight_ConfigHaveChanged_HidSend0x09(0,10,3)" };
    QTest::newRow("0x0B") << 0 << true << hexReport("01 0b 05") << QStringList { "onQN9080Recv0x0bCmd(5)" };
    // The fifth comma field is the model handed to the page together with the path.
    QTest::newRow("identification") << 0 << false << textReport(0x0D, 0, "NUC121,01,KB,KS,BX430,V1.0.3")
                                    << QStringList { "onWaitForDataReturn_0x0d(/dev/hidraw7,BX430)" };
    // The model's UTF-8 bytes must come out as the same characters.
    QTest::newRow("identification with a UTF-8 model")
        << 0 << false << textReport(0x0D, 0, "NUC121,01,KB,KS,Mod\xc3\xa8l,V1.0.3")
        << QStringList { QString::fromUtf8("onWaitForDataReturn_0x0d(/dev/hidraw7,Mod\xc3\xa8l)") };
    // Fewer than five fields: no call, only a warning ending in "ignored".
    QTest::newRow("identification with four fields is ignored")
        << 0 << false << textReport(0x0D, 0, "NUC121,01,KB,KS") << QStringList();
    QTest::newRow("identification in on-board mode is dropped")
        << 0 << true << textReport(0x0D, 0, "NUC121,01,KB,KS,BX430,V1.0.3") << QStringList();
    QTest::newRow("0x18 in on-board mode")
        << 0 << true << hexReport("01 18") << QStringList { "onRuningOnboard0x18Cmd()" };
    QTest::newRow("0x19") << 0 << false << hexReport("01 19") << QStringList { "onRuningOnboard0x19Cmd()" };
    // LCD replies pass the command number, 0x20 as 32, 0x24 as 36, 0x22 as 34, with a status;
    // 0x22's byte 05 still gives status 0.
    QTest::newRow("LCD 0x20") << 0 << false << hexReport("01 20 01")
                              << QStringList { "onRecvedLcdScreenBack_Response01(32,1)" };
    QTest::newRow("LCD 0x24 in on-board mode")
        << 0 << true << hexReport("01 24 02") << QStringList { "onRecvedLcdScreenBack_Response01(36,2)" };
    QTest::newRow("LCD 0x22") << 0 << false << hexReport("01 22 05")
                              << QStringList { "onRecvedLcdScreenBack_Response01(34,0)" };
    QTest::newRow("LCD settings") << 0 << false << hexReport("01 21 00 00 00 0b 05 10 20 30 02 01 05 00 87 0b 06")
                                  << QStringList { "onRecvedLcdScreenBack_Response01(33,0)" };
    // A range byte of 00 still produces the answer, with a warning matched through the "still
    // answer" tag.
    QTest::newRow("LCD settings without a range still answer")
        << 0 << false << hexReport("01 21 00 00 00 0b 05 10 20 30 02 01 05 00 87 00 06")
        << QStringList { "onRecvedLcdScreenBack_Response01(33,0)" };
    QTest::newRow("LCD product") << 0 << false << textReport(0x26, 0, "a,b,c,d,e,V2")
                                 << QStringList { "onRecvedLcdScreenBack_Response01(38,0)" };
    QTest::newRow("LCD product with five fields still answers")
        << 0 << false << textReport(0x26, 0, "a,b,c,d,e") << QStringList { "onRecvedLcdScreenBack_Response01(38,0)" };
    // A report shorter than its command needs is refused before it is read.
    QTest::newRow("status of 17 bytes is refused")
        << 0 << false << hexReport("01 01 00 00 00 0c 01 00 00 01 50 00 00 00 00 00 00 01").left(17) << QStringList();
    QTest::newRow("LCD 0x20 of 2 bytes is refused") << 0 << false << hexReport("01 20 01").left(2) << QStringList();
    // 0x18 is handled at two bytes, so this row is dispatched.
    QTest::newRow("0x18 of 2 bytes") << 0 << false << hexReport("01 18").left(2)
                                     << QStringList { "onRuningOnboard0x18Cmd()" };
    // The short 0x26 report 01 26 01 passes status 1 instead of a parsed product.
    QTest::newRow("LCD product error status")
        << 0 << false << hexReport("01 26 01") << QStringList { "onRecvedLcdScreenBack_Response01(38,1)" };
    // 0x47 is answered only for a mouse; a keyboard report from a mouse and any report from type 2
    // give no call.
    QTest::newRow("0x47 from a mouse") << 1 << false << hexReport("01 47") << QStringList { "onRuningMouse0x47Cmd()" };
    QTest::newRow("0x47 from a keyboard") << 0 << false << hexReport("01 47") << QStringList();
    QTest::newRow("keyboard report from a mouse") << 1 << false << hexReport("01 09 03") << QStringList();
    QTest::newRow("device type 2 is not dispatched") << 2 << false << hexReport("01 09 03") << QStringList();
}

void tst_DeviceLink::dispatch()
{
    QFETCH(int, type);
    QFETCH(bool, onboard);
    QFETCH(QByteArray, report);
    QFETCH(QStringList, expected);
    DDeviceKeyboardLink link(1, nullptr);
    RecordingDevicePage page;
    QVERIFY(page.connectLink(&link));
    // recordOf supplies the path, model and device type; the type chooses which reports are
    // dispatched.
    link.m_hidStructInfo = recordOf("/dev/hidraw7", "BX427", type);
    link.m_strCurrentSN = "SN-1";
    link.m_isOnboardMode = onboard ? 1 : 0;
    // Row tags choose the warning a row expects: "ignored", "refused" and "still answer" each
    // announce one, and QTest fails the row if an announced warning never appears.
    const QByteArray tag = QTest::currentDataTag();
    if (tag.contains("ignored"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored$"));
    if (tag.contains("refused"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: it needs \\d+$"));
    if (tag.contains("still answer"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stays?$"));
    // The length passed is the report's own size, so the shortened rows really arrive short.
    link.onHidDataArrived(report, report.size(), 1);
    QCOMPARE(page.calls, expected);
}

// The device follows its identification with a second report, its
// firmware's build date: an ordinary reply, no warning on the terminal.
// A reply that is neither still warns, a bounded number of times.
void tst_DeviceLink::buildDateReplyWarnsOfNothing()
{
    DDeviceKeyboardLink link(1, nullptr);
    RecordingDevicePage page;
    QVERIFY(page.connectLink(&link));
    link.m_hidStructInfo = recordOf("/dev/hidraw7", "Dongle", 0);
    WarningCatcher caught;
    // An identification followed by a firmware build date string; neither may warn.
    link.onHidDataArrived(textReport(0x0D, 0, "NUC121,01,KB,KS,BX430,V1.0.3"), 64, 1);
    link.onHidDataArrived(textReport(0x0D, 0, "Jul  5 2022,10:20:30"), 64, 1);
    QCOMPARE(caught.warnings, QStringList());
    QCOMPARE(page.calls, QStringList { "onWaitForDataReturn_0x0d(/dev/hidraw7,BX430)" });
    link.onHidDataArrived(textReport(0x0D, 0, "NUC121,01,KB"), 64, 1);
    QCOMPARE(caught.warnings, QStringList { "Identification reply with fewer than five fields, ignored" });

    // A device that repeats faulty replies fills neither the terminal nor
    // the day log: a bounded number of warnings, then one line says so.
    for (int reply = 0; reply < 500; ++reply) {
        link.onHidDataArrived(textReport(0x0D, 0, "NUC121,01,KB"), 64, 1);
        link.onHidDataArrived(hexReport("01 20 01").left(2), 2, 1); // too short
    }
    // The warning from before the loop counts toward kReplyWarnings; the extra one is the closing
    // notice.
    QCOMPARE(caught.warnings.size(), DDeviceKeyboardLink::kReplyWarnings + 1);
    QCOMPARE(caught.warnings.last(), QString("Further faulty replies of Dongle are not logged"));
}

void tst_DeviceLink::lcdSettingsAndProduct()
{
    DDataManager *data = DDataManager::instance();
    DDeviceKeyboardLink link(1, nullptr);
    // Bytes 05 10 20 30 02 become 5, 16, 32, 48, 2; the pairs 01 05 and 00 87 become 261 and 135
    // as big-endian 16-bit values; the range bytes 0b and 06 are stored one lower, as 10 and 5.
    link.onHidDataArrived(hexReport("01 21 00 00 00 0b 05 10 20 30 02 01 05 00 87 0b 06"), 64, 1);
    const QList<int> config(data->m_lcdConfig, data->m_lcdConfig + 9);
    QCOMPARE(config, (QList<int> { 5, 16, 32, 48, 2, 261, 135, 10, 5 }));
    // Ranges of 0 keep the old maxima; the rest is taken.
    QTest::ignoreMessage(QtWarningMsg, "LCD settings reply without its ranges: the old ranges stay");
    // Nine bytes of 09: the pairs 09 09 read as 2313, while the zero range bytes leave 10 and 5 in
    // place.
    link.onHidDataArrived(hexReport("01 21 00 00 00 0b 09 09 09 09 09 09 09 09 09 00 00"), 64, 1);
    const QList<int> kept(data->m_lcdConfig, data->m_lcdConfig + 9);
    QCOMPARE(kept, (QList<int> { 9, 9, 9, 9, 9, 2313, 2313, 10, 5 }));

    // Six comma fields: the fifth fills field5 and the sixth firmwareVersion.
    link.onHidDataArrived(textReport(0x26, 0, "LCD,Kaltrosen,240,135,Screen 1.9 inch,V2.1.0"), 64, 1);
    QCOMPARE(QByteArray(data->m_lcdProductInfo.field5), QByteArray("Screen 1.9 inch"));
    QCOMPARE(QByteArray(data->m_lcdProductInfo.firmwareVersion), QByteArray("V2.1.0"));
    QTest::ignoreMessage(QtWarningMsg, "LCD product reply with fewer than six fields: the product record stays");
    // Two fields: the reply warns and field1 keeps its earlier value.
    link.onHidDataArrived(textReport(0x26, 0, "x,y"), 64, 1);
    QCOMPARE(QByteArray(data->m_lcdProductInfo.field1), QByteArray("LCD"));
}

void tst_DeviceLink::queriesOfTheDevicePage()
{
    LinkRig rig("BX427");
    QVERIFY(rig.open());
    rig.device->clearReceived();
    rig.link->inquireLightConfig();
    rig.link->inquireLcdConfig();
    // Only the LCD query reaches the page, since nothing about the light has been saved yet.
    QTRY_COMPARE(rig.page.calls, QStringList { "onRecvedLcdScreenBack_Response01(33,0)" });
    // 0x07 and 0x08 for the light, then 0x21 for the LCD, in call order.
    QCOMPARE(commandsSent(*rig.device), (QList<int> { 0x07, 0x08, 0x21 }));
    // Values from the emulated device's 0x21 reply, read back from the shared data manager.
    QCOMPARE(DDataManager::instance()->m_lcdConfig[5], 240);
    QCOMPARE(DDataManager::instance()->m_lcdConfig[7], 6);
}

// Before the device page's first save a reported configuration is only
// kept; the first save makes the profile match the keyboard; later reports
// are saved and announced once they settle, the last of each light.
void tst_DeviceLink::savedLightConfiguration()
{
    ProfileFile profile;
    QVERIFY(profile.ok);
    DDeviceKeyboardLink link(1, nullptr);
    RecordingDevicePage page;
    QVERIFY(page.connectLink(&link));
    link.setXmlPath(&profile.store, profile.path.constData());
    xmlInterface &store = profile.store;
    // Returns -1 when the profile holds no record for the zone and effect, so "never stored"
    // differs from a stored brightness of 0.
    const auto brightnessOf = [&](int zone, int effect) {
        colorInfoData info;
        return store.getLightInfo(profile.path, "1", zone, effect, info) ? info.ledBrightness : -1;
    };

    // A zone 0 report: byte 6 is effect 5, byte 7 brightness 4, and byte 9, 0xFF, the red value;
    // it is kept but not stored.
    link.onHidDataArrived(hexReport("01 07 01 00 00 0c 05 04 03 ff 00 00 00 00 00 00 00 01"), 64, 1);
    QCOMPARE(link.m_keyboardColorInfo.ledType, 5);
    QCOMPARE(link.m_keyboardColorInfo.ledModeR, 255);
    QVERIFY(!store.hasLightInfo(profile.path, "1", 0, 5));
    QVERIFY(page.calls.isEmpty());

    // The first save writes the kept report: brightness 4 under effect 5, effect 5 as zone 0's
    // light in use, and still no page call.
    link.saveLightConfig(0);
    QCOMPARE(brightnessOf(0, 5), 4);
    QCOMPARE(store.getLightUsingIndex(profile.path, "1", 0), 5);
    QVERIFY(page.calls.isEmpty());

    // Three reports in a row: zone 0 effect 6, zone 0 effect 5 at brightness 1, then a 0x08 report
    // for zone 1 with effect 3 at brightness 2.
    link.onHidDataArrived(hexReport("01 07 01 00 00 0c 06 02 03 00 ff 00 00 00 00 00 00 01"), 64, 1);
    link.onHidDataArrived(hexReport("01 07 01 00 00 0c 05 01 03 ff 00 00 00 00 00 00 00 01"), 64, 1);
    link.onHidDataArrived(hexReport("01 08 01 00 00 0c 03 02 01 00 00 ff 00 00 00 00 00 01"), 64, 1);
    QVERIFY(link.hasPendingSaves());
    QCOMPARE(brightnessOf(0, 5), 4); // not yet
    // Saves wait to settle; QTRY polls until none is pending.
    QTRY_VERIFY(!link.hasPendingSaves());
    // Effect 6 was replaced by the later zone 0 report before it settled, so it is never stored.
    QCOMPARE(brightnessOf(0, 6), -1); // passed by
    QCOMPARE(brightnessOf(0, 5), 1); // overwritten, not added twice
    QCOMPARE(brightnessOf(1, 3), 2);
    QCOMPARE(store.getLightUsingIndex(profile.path, "1", 0), 5);
    QCOMPARE(store.getLightUsingIndex(profile.path, "1", 1), 3);
    // Sorted, because the order of the two announcements is not part of the rule.
    QStringList calls = page.calls;
    calls.sort();
    QCOMPARE(calls,
        (QStringList { "onLightConfigHaveChanged_HidSend(0,5)", "onLightConfigHaveChanged_HidSend(1,3)" }));

    // The light stored already is neither saved again nor announced.
    link.onHidDataArrived(hexReport("01 07 01 00 00 0c 05 01 03 ff 00 00 00 00 00 00 00 01"), 64, 1);
    link.flushPendingSaves();
    QCOMPARE(page.calls.size(), 2);

    // A switch of profile first saves the waiting light where it came from;
    // a save that fails is not announced as a change.
    link.onHidDataArrived(hexReport("01 07 01 00 00 0c 05 03 03 ff 00 00 00 00 00 00 00 01"), 64, 1);
    link.setProfileIndex(9);
    QCOMPARE(brightnessOf(0, 5), 3);
    QCOMPARE(page.calls.size(), 3);
    // Effect 7 is saved after the switch to profile 9; that save warns with "Save Led" and no call
    // follows it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Save Led"));
    link.onHidDataArrived(hexReport("01 07 01 00 00 0c 07 02 03 00 ff 00 00 00 00 00 00 01"), 64, 1);
    link.flushPendingSaves();
    QCOMPARE(page.calls.size(), 3);
}

// The page asks for the device's light before the device reported it: the
// zeroed record is not stored over the user's light; the report, when it
// comes, is.
void tst_DeviceLink::lightSavedOnlyOnceReported()
{
    ProfileFile profile;
    QVERIFY(profile.ok);
    DDeviceKeyboardLink link(1, nullptr);
    link.setXmlPath(&profile.store, profile.path.constData());
    xmlInterface &store = profile.store;
    const int usingBefore = store.getLightUsingIndex(profile.path, "1", 0);

    // Both zones are asked for before any report arrived: nothing is stored and the light in use
    // is unchanged.
    link.saveLightConfig(0);
    link.saveLightConfig(1);
    QVERIFY(!store.hasLightInfo(profile.path, "1", 0, 0));
    QCOMPARE(store.getLightUsingIndex(profile.path, "1", 0), usingBefore);

    // A zone 1 report; once flushed it is stored with blue 255 and index 3, while zone 0 stays
    // empty.
    link.onHidDataArrived(hexReport("01 08 01 00 00 0c 03 02 01 00 00 ff 00 00 00 00 00 01"), 64, 1);
    link.flushPendingSaves();
    colorInfoData side;
    QVERIFY(store.getLightInfo(profile.path, "1", 1, 3, side));
    QCOMPARE(side.ledModeB, 255);
    QCOMPARE(store.getLightUsingIndex(profile.path, "1", 1), 3);
    QVERIFY(!store.hasLightInfo(profile.path, "1", 0, 0));
}

void tst_DeviceLink::answersThroughTheChannel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("expected");

    // Item 30 matches key usage 0x1e; each row gives profile items, reports injected and answers
    // expected in the emulator's short form.
    QTest::newRow("remapped key") << "BX427" << QStringList { "30|0|4" } << QStringList { "K 00 1e", "K 00" }
                                  << QStringList { "K 00 04", "K 00" };
    // One consumer press comes out as a keyboard chord and a consumer report, then both released.
    QTest::newRow("media key with a combination")
        << "BX427" << QStringList { "127|2|1,6" } << QStringList { "C 05 00 00 00", "C 00 00 00 00" }
        << QStringList { "K 01 06", "C 01 00 00 00", "K 00", "C 00 00 00 00" };
    // "F" stands for a full key report injected instead of short reports.
    QTest::newRow("full key report echoed")
        << "BX427" << QStringList() << QStringList { "F" } << QStringList { "0x05" };
    QTest::newRow("mouse button remapped") << "BX410" << QStringList { "4|4|3" } << QStringList { "M 05 00", "M 00 00" }
                                           << QStringList { "M 01 01", "M 00 00" };
}

void tst_DeviceLink::answersThroughTheChannel()
{
    QFETCH(QString, model);
    QFETCH(QStringList, items);
    QFETCH(QStringList, reports);
    QFETCH(QStringList, expected);
    LinkRig rig(model);
    QVERIFY(rig.profile.addItems(items));
    QVERIFY(rig.open());
    rig.device->clearReceived();
    if (reports == QStringList { "F" }) {
        rig.device->injectFullKeyReport(QByteArray::fromHex("01020304"));
        reports.clear();
    }
    QVERIFY(rig.inject(reports));
    QCOMPARE(answersSent(*rig.device), expected);
    if (expected == QStringList { "0x05" })
        QCOMPARE(rig.device->receivedReports(0x05).value(0).mid(5, 6), QByteArray::fromHex("150102030400"));
}

void tst_DeviceLink::onboardModeAnswersNothing()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|0|4" }));
    QVERIFY(rig.open());
    RecordingLight light;
    // The link's light handler, led type, key cells and on-board mode are replaced by hand, then
    // engineSettingsChanged is called after all of them.
    rig.link->m_lightDealMain = &light;
    rig.link->m_keyboardLedType = 6;
    rig.link->m_keyButtonMap.insert(30, keyButtonCell { 1, 4 });
    rig.link->m_keyButtonMap.insert(128, keyButtonCell { 2, 5 }); // Volume Up: consumer reports are dropped
    rig.link->m_isOnboardMode = 1;
    rig.link->engineSettingsChanged();
    rig.device->clearReceived();
    rig.device->injectFullKeyReport(QByteArray::fromHex("0102"));
    QVERIFY(rig.inject({ "K 00 1e", "C 01 00 00 00", "K 00", "C 00 00 00 00" }));
    // On-board mode sends no answers at all.
    QCOMPARE(answersSent(*rig.device), QStringList());
    // Key 30 lights its cell, 1 and 4, once; the release adds nothing.
    QCOMPARE(light.presses, QStringList { "light 1 4" });
    QVERIFY(rig.page.calls.first().startsWith("onSendChargingStatusAndElectricity"));
}

void tst_DeviceLink::winLockFollowsStatusReports()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.setFeatures("1,0,0,0"));
    QVERIFY(rig.open());
    EmulatedStatus status = rig.device->status();
    status.winLock = 1;
    rig.device->setStatus(status);
    rig.device->injectStatusReport();
    // Polled until the link has taken in the status report.
    QTRY_VERIFY(rig.link->m_isWinLock);
    rig.device->clearReceived();
    // With Win Lock on, key 2b under modifier 04 is dropped and only the modifier passes.
    QVERIFY(rig.inject({ "K 04 2b", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 04", "K 00" }));

    status.winLock = 0;
    rig.device->setStatus(status);
    rig.device->clearReceived();
    // Win Lock goes off with the status report that follows these keys.
    QVERIFY(rig.inject({ "K 04 2b", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 04", "K 00" }));
    QVERIFY(!rig.link->m_isWinLock);
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 04 2b", "K 00" }));
    // Now the key passes along with its modifier.
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 04 2b", "K 00" }));
}

void tst_DeviceLink::textKeyPastes()
{
    LinkRig rig("BX427");
    // A text item with non-ASCII characters; it must reach the clipboard unchanged.
    QVERIFY(rig.profile.addItems({ "30|6|Grüße, Zevrin" }));
    QVERIFY(rig.open());
    QGuiApplication::clipboard()->clear();
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Grüße, Zevrin"));
    // The paste chord: modifier byte 01 when the host paste modifier is usage 224, otherwise 08,
    // with key 19, then a release.
    const QString chord
        = QStringLiteral("K %1 19").arg(keyFunctionEngine::hostPasteModifierUsage() == 224 ? "01" : "08");
    QCOMPARE(answersSent(*rig.device), (QStringList { chord, "K 00" }));
}

void tst_DeviceLink::launchApplicationStartsTheProgram()
{
    QTemporaryDir dir;
    const QString marker = dir.filePath("started");
    // A space in the file name checks that the path is passed whole.
    const QString program = dir.filePath("tool with space.sh");
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script only writes the marker file, whose path sits in single quotes.
    script.write("#!/bin/sh\necho started > '" + marker.toUtf8() + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    LinkRig rig("BX427");
    // Key 30 (0x1e) runs the script, key 31 (0x1f) a path that does not exist.
    QVERIFY(rig.profile.addItems({ "30|8|" + program, "31|8|" + dir.filePath("missing") }));
    QVERIFY(rig.open());
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    // Polled, since the program runs apart from the test and may finish later.
    QTRY_VERIFY(QFile::exists(marker));
    // The missing program yields a warning ending in its path.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Launch application failed: .*missing$"));
    QVERIFY(rig.inject({ "K 00 1f", "K 00" }));
}

void tst_DeviceLink::destructorStopsPlayersAndClosesChannel()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|1|1|3|1" }));
    // A 5000 ms delay before the key is released keeps the player running when the link is
    // destroyed.
    QVERIFY(rig.profile.bindMacro("1", { "5000 key 4 down", "0 key 4 up" }));
    QVERIFY(rig.open());
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(rig.link->runningPlayerCount(), 1);
    // A QPointer becomes null once its object is deleted, which is how the test sees both are
    // gone.
    QPointer<playMacroThread> player = rig.link->m_macroThreadMap.value(30);
    QPointer<MainHidInterFace> channel = rig.link->m_hidInterFace;
    QVERIFY(player && channel && channel->isRunning());

    QElapsedTimer timer;
    timer.start();
    rig.link.reset();
    // Under 2.5 s: the destructor must stop the player rather than wait out its 5 s delay.
    QVERIFY2(timer.elapsed() < 2500, "the player's 5 s delay was waited out");
    QVERIFY(player.isNull());
    QVERIFY(channel.isNull());
}

QTEST_MAIN(tst_DeviceLink)
#include "tst_devicelink.moc"
