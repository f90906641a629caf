// Tests of the device listing and identification.
#include <atomic>
#include <memory>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTextCodec>
#include <QThread>
#include <QtTest>

#include "hid/hidreport.h"
#include "hid/hidtimings.h"
#include "hid/identificationreply.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "store/recordtext.h"
#include "testsupport.h"

// Lets the path-style enum be used as a QTest data column, as interfaceQualification_data does
// with addColumn.
Q_DECLARE_METATYPE(EmulatedPathStyle)

namespace {
// Model names a listing accepts. makeListing copies them into m_hidNameList, and a device whose
// identification names some other model is left out, as in the UnknownModel fault.
const QStringList kModels { "BX427", "BX390", "BX410", "Dongle" };

// Joins the contents of every file in the log folder, so a test can look for one logged line
// without knowing which file it went to. Files that fail to open are skipped, and an empty or
// missing folder gives an empty string.
QString dayLog()
{
    const QString folder = DDataManager::instance()->logDir();
    QString text;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + "/" + name);
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromLocal8Bit(file.readAll());
    }
    return text;
}

// Model names of the listed records in list order. They are read as Latin-1, which suits the ASCII
// names most tests use; deviceStringsAreUtf8 reads its record with recordText instead.
QStringList listedNames(const MainHidInterFace &listing)
{
    QStringList names;
    for (const hidStructInfo &record : listing.m_hidStructInfoList)
        names << QString::fromLatin1(record.hidName);
    return names;
}

// A fresh listing for each test, seeded with the known models. Tests that need more names append
// to m_hidNameList afterwards, as deviceStringsAreUtf8 and devicesAskedSideBySide do.
std::unique_ptr<MainHidInterFace> makeListing()
{
    auto listing = std::make_unique<MainHidInterFace>(0, "mainThread");
    listing->m_hidNameList = kModels;
    return listing;
}
} // namespace

class tst_HidListing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void identificationText_data();
    void identificationText();
    void buildDateText_data();
    void buildDateText();
    void hexIds_data();
    void hexIds();
    void twoKeyboardsListedInPathOrder();
    void deviceStringsAreUtf8();
    void interfaceQualification_data();
    void interfaceQualification();
    void identificationFaults_data();
    void identificationFaults();
    void missingBuildDate();
    void colonReplyRetried_data();
    void colonReplyRetried();
    void insertListingIdentifiesEveryNewDevice();
    void removalListingRemovesEveryMissingDevice();
    void swapSeenByBothListings_data();
    void swapSeenByBothListings();
    void replugKeepsTheOrderOfArrival_data();
    void replugKeepsTheOrderOfArrival();
    void receiverRenamed();
    void listingRunsOnAWorker();
    void devicesAskedSideBySide_data();
    void devicesAskedSideBySide();
    void retriesKeepEachDevicesSpacing();
    void missedDeviceAskedAgain_data();
    void missedDeviceAskedAgain();
    void silentDeviceNamedOnceAfterTheRetries();

private:
    ScopedDataHome m_home;
};

// Runs once before the first test function and sets the application identity and the HID test
// setup that the tests below share.
void tst_HidListing::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    useBuiltInSupportList();
}

void tst_HidListing::identificationText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("version");
    QTest::newRow("six fields") << QByteArray("NUC,01,KB,ZV,BX427,V1.0.0") << true << "BX427"
                                << "3-NUC01KBZV,BX427"
                                << "V1.0.0";
    // With seven fields the extra fifth field X joins the key as NUC01KBZVX, so the key takes
    // every field before the model, not a fixed four.
    QTest::newRow("seven fields: model second-last") << QByteArray("NUC,01,KB,ZV,X,BX427,V1") << true << "BX427"
                                                     << "3-NUC01KBZVX,BX427"
                                                     << "V1";
    // Six empty fields still parse. Model and version come out empty, and the key shrinks to the
    // number, a dash and a lone comma.
    QTest::newRow("empty fields") << QByteArray(",,,,,") << true << ""
                                  << "3-,"
                                  << "";
    // A text that parses needs at least six fields. Five fields, no comma or no text at all is
    // refused, and the expected strings of these rows are never read.
    QTest::newRow("five fields") << QByteArray("NUC,01,KB,BX427,V1.0.0") << false << ""
                                 << ""
                                 << "";
    QTest::newRow("no comma") << QByteArray("garbage") << false << ""
                              << ""
                              << "";
    QTest::newRow("empty") << QByteArray() << false << ""
                           << ""
                           << "";
}

void tst_HidListing::identificationText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    identificationReply reply;
    // The result must match the row. For refused rows the reply's fields are not compared, so
    // nothing is required of them.
    QCOMPARE(identificationReply::parse(text, 3, &reply), valid);
    if (!valid)
        return;
    QTEST(reply.model, "model");
    QTEST(reply.keyText, "key");
    QTEST(reply.version, "version");
}

// Rows for buildDateFromText: a date part of month name, day and year, then a comma and a time.
// The month name becomes its number and the padding before the day is dropped, so Jul  5
// 2022,10:20:30 becomes 2022/7/5 10:20:30. The time keeps its digits as given, as 01:02:03 shows.
void tst_HidListing::buildDateText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("date");
    QTest::newRow("single-digit day") << QByteArray("Jul  5 2022,10:20:30") << true << "2022/7/5 10:20:30";
    QTest::newRow("two-digit day") << QByteArray("Mar 26 2020,20:50:50") << true << "2020/3/26 20:50:50";
    QTest::newRow("December") << QByteArray("Dec 31 1999,23:59:59") << true << "1999/12/31 23:59:59";
    // A month name that is not recognised does not fail the parse; it counts as month 1.
    QTest::newRow("unknown month is 1") << QByteArray("Xyz 12 2021,01:02:03") << true << "2021/1/12 01:02:03";
    // An identification reply, a text with no comma, or a date part missing its day is refused.
    QTest::newRow("identification text") << QByteArray("NUC,01,KB,ZV,BX427,V1.0.0") << false << "";
    QTest::newRow("no comma") << QByteArray("Jul  5 2022 10:20:30") << false << "";
    QTest::newRow("short date part") << QByteArray("Jul 2022,10:20") << false << "";
    QTest::newRow("empty") << QByteArray() << false << "";
}

void tst_HidListing::buildDateText()
{
    QFETCH(QByteArray, text);
    QString date;
    // Both the result and the out string are checked, so on a refused row the date must stay
    // empty.
    QTEST(buildDateFromText(text, &date), "valid");
    QTEST(date, "date");
}

// parseHexId reads hexadecimal text in either letter case. Text that is not hexadecimal, and empty
// text, both give 0, the same value as an id of zero.
void tst_HidListing::hexIds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("upper case") << QByteArray("0C45") << 0x0C45;
    QTest::newRow("lower case") << QByteArray("0c45") << 0x0C45;
    QTest::newRow("not hexadecimal") << QByteArray("zz12") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void tst_HidListing::hexIds()
{
    QFETCH(QByteArray, text);
    QTEST(parseHexId(text.constData()), "value");
}

// Full listing of two devices with distinct identifications. It checks the records, the firmware
// tables and the query counter, and that the success signal fires once while the busy flag is
// still set.
void tst_HidListing::twoKeyboardsListedInPathOrder()
{
    EmulatorScope emulator;
    const auto first = emulator.layer.addModel("BX427");
    const auto second = emulator.layer.addModel("BX390");
    first->setIdentification("NUC,01,KB,ZV,BX427,V1.0.0");
    second->setIdentification("M252,02,KB,ZV,BX390,V2.1.0");
    second->setBuildDate("Mar 26 2020,20:50:50");
    auto listing = makeListing();
    // The counter starts at 2. Each identified device takes the next number before its key is
    // built, so the keys begin with 3- and 4- and the counter ends at 4.
    listing->m_inquireNum = 2;
    int signalCount = 0;
    bool flagDuringSignal = false;
    // The handler records m_isGetHidList at the moment of the signal. It must still be true there
    // and must be cleared once getHidList returns.
    connect(listing.get(), &MainHidInterFace::sigGetHidListSuccessful, this, [&] {
        ++signalCount;
        flagDuringSignal = listing->m_isGetHidList;
    });

    listing->getHidList(MainHidInterFace::FullList);

    QCOMPARE(signalCount, 1);
    QVERIFY(flagDuringSignal);
    QVERIFY(!listing->m_isGetHidList);
    // One path entry per device, in the order of their paths.
    QCOMPARE(listing->m_hidPathList, QStringList({ first->vendorPath(), second->vendorPath() }));
    QCOMPARE(listing->m_hidStructInfoList.size(), 2);
    const hidStructInfo &keyboard = listing->m_hidStructInfoList[0];
    QCOMPARE(QString(keyboard.hidPath), first->vendorPath());
    // Ids, manufacturer and product come from the emulator's configuration for the model, since
    // the test sets none of them. This model's type is 0, unlike the third record in
    // insertListingIdentifiesEveryNewDevice, whose type is 1.
    QCOMPARE(keyboard.vid, 0x0416);
    QCOMPARE(keyboard.pid, 0xB23C);
    QCOMPARE(QString(keyboard.manufacturer), QString("Kaltrosen"));
    QCOMPARE(QString(keyboard.product), QString("Gaming Keyboard"));
    QCOMPARE(QString(keyboard.hidName), QString("BX427"));
    QCOMPARE(QString(keyboard.idCode), QString("NUC01KBZV"));
    QCOMPARE(keyboard.type, 0);
    QCOMPARE(QString(listing->m_hidStructInfoList[1].hidName), QString("BX390"));
    QCOMPARE(QString(listing->m_hidStructInfoList[1].idCode), QString("M25202KBZV"));

    QCOMPARE(listing->m_hidFirmwareInfoList.size(), 2);
    const hidFirmwareInfo &firmware = listing->m_hidFirmwareInfoList[0];
    // The firmware record keeps the four leading fields apart, beside the model, version and path;
    // the struct record's idCode joins them.
    QCOMPARE(QStringList({ firmware.section0, firmware.section1, firmware.section2, firmware.section3, firmware.hidName,
                 firmware.version, firmware.hidPath }),
        QStringList({ "NUC", "01", "KB", "ZV", "BX427", "V1.0.0", first->vendorPath() }));
    // Each map value is the version, three dashes and the formatted build date. The first device
    // keeps the emulator's default build date, which formats to 2022/7/5 10:20:30; the second had
    // its own set above.
    const firmwareInfoMap expected { { "3-NUC01KBZV,BX427", "V1.0.0---2022/7/5 10:20:30" },
        { "4-M25202KBZV,BX390", "V2.1.0---2020/3/26 20:50:50" } };
    QCOMPARE(listing->m_firmwareInfoMap, expected);
    QCOMPARE(listing->m_inquireNum, 4);
    // hidraw lists the vendor node twice; each device is still asked once.
    QCOMPARE(first->receivedReports(0x0D), QList<QByteArray> { report64({ 0x01, 0x0D }) });
    QCOMPARE(second->receivedReports(0x0D).size(), 1);
}

// Device strings are UTF-8 in the records whatever the locale says, and
// a string too long for its field is cut between characters.
void tst_HidListing::deviceStringsAreUtf8()
{
    // Switches the locale codec to Latin-1 for the length of this test. The destructor puts the
    // earlier codec back on scope exit, even when a failed QCOMPARE returns early.
    struct LatinLocale
    {
        LatinLocale() { QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1")); }
        ~LatinLocale() { QTextCodec::setCodecForLocale(saved); }
        // Member initialisers run before the constructor body, so saved holds the codec that was
        // in force before the switch.
        QTextCodec *const saved = QTextCodec::codecForLocale();
    } latinLocale;
    // Non-ASCII strings given as UTF-8 bytes. The records must hold these same bytes whatever the
    // Latin-1 locale would make of them.
    const QString model = QString::fromUtf8("Mod\xc3\xa8l");
    const QString maker = QString::fromUtf8("K\xc3\xa4ltrosen \xe6\xa0\xaa\xe5\xbc\x8f\xe4\xbc\x9a\xe7\xa4\xbe");
    const QString key = QString::fromUtf8("\xe9\x94\xae"); // three bytes in UTF-8
    EmulatorScope emulator;
    EmulatedDeviceConfig config = EmulatedDeviceConfig::forModel("BX427");
    config.manufacturer = maker;
    // Thirty three-byte characters make 90 bytes. The product field holds 63 bytes and the
    // terminator, so 21 whole characters survive and none is split.
    config.product = key.repeated(30);
    config.identification = "NUC,01,KB,ZV," + model.toUtf8() + ",V1.0.0";
    emulator.layer.addDevice(config);
    auto listing = makeListing();
    // The model name holds a non-ASCII character and is not among the known models, so it is added
    // to the accepted names or the device would not be listed.
    listing->m_hidNameList << model;
    listing->getHidList(MainHidInterFace::FullList);

    QCOMPARE(listing->m_hidStructInfoList.size(), 1);
    const hidStructInfo &record = listing->m_hidStructInfoList[0];
    // The bytes are compared directly first, then recordText turns the field back into a QString
    // for the remaining checks.
    QCOMPARE(QByteArray(record.manufacturer), maker.toUtf8());
    QCOMPARE(recordText(record.manufacturer), maker);
    QCOMPARE(recordText(record.product), key.repeated(21)); // 63 bytes and the NUL
    QCOMPARE(recordText(record.hidName), model);
    QCOMPARE(recordText(listing->m_hidFirmwareInfoList.value(0).hidName), model);
}

// Only interface 2 is listed, whatever the path style. The report id of the query depends on the
// style: 0x01 for hidraw and @ paths, 0x06 for collection paths with the marker in either case.
void tst_HidListing::interfaceQualification_data()
{
    QTest::addColumn<EmulatedPathStyle>("style");
    QTest::addColumn<int>("vendorInterface");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("reportId");
    QTest::newRow("hidraw, interface 2") << EmulatedPathStyle::Hidraw << 2 << true << 0x01;
    QTest::newRow("hidraw, interface 1") << EmulatedPathStyle::Hidraw << 1 << false << 0;
    QTest::newRow("@2 path") << EmulatedPathStyle::InterfaceMarker << 2 << true << 0x01;
    QTest::newRow("@1 path, interface 1") << EmulatedPathStyle::InterfaceMarker << 1 << false << 0;
    QTest::newRow("col06 path") << EmulatedPathStyle::Collection << 2 << true << 0x06;
    QTest::newRow("COL06 path") << EmulatedPathStyle::CollectionUpper << 2 << true << 0x06;
}

// One device with the chosen path style and protocol interface. The listing must either list it
// and send it exactly one identification query, or leave it unlisted and unqueried.
void tst_HidListing::interfaceQualification()
{
    QFETCH(EmulatedPathStyle, style);
    QFETCH(int, vendorInterface);
    QFETCH(bool, listed);
    QFETCH(int, reportId);
    EmulatorScope emulator;
    EmulatedDeviceConfig config = EmulatedDeviceConfig::forModel("BX427");
    config.pathStyle = style;
    config.protocolInterface = vendorInterface;
    const auto device = emulator.layer.addDevice(config);
    auto listing = makeListing();

    listing->getHidList(MainHidInterFace::FullList);

    QCOMPARE(listedNames(*listing), listed ? QStringList { "BX427" } : QStringList());
    const QList<QByteArray> queries = device->receivedReports(0x0D);
    QCOMPARE(queries.size(), listed ? 1 : 0);
    if (listed)
        QCOMPARE(queries[0], report64({ reportId, 0x0D }));
}

// Ways an identification can fail or be delayed. Each row of identificationFaults_data picks one
// and gives what getHidDeviceInfo answers and whether the listing keeps the device.
enum class Fault {
    UnknownModel,
    FiveFields,
    Garbled,
    BadBuildDate,
    NoReply,
    OtherCommand,
    Unopenable,
    OpenedAtLastTry,
    StatusFirst
};
// Needed so Fault can be a QTest data column.
Q_DECLARE_METATYPE(Fault)

void tst_HidListing::identificationFaults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("listed");
    // getHidDeviceInfo returns the reply's model even when that model is not accepted. It gives
    // Keyboard Name when the identification is unusable and Open error when the path never opens.
    QTest::newRow("model not in the list") << Fault::UnknownModel << "BX999" << false;
    QTest::newRow("five fields") << Fault::FiveFields << "Keyboard Name" << false;
    QTest::newRow("garbled text") << Fault::Garbled << "Keyboard Name" << false;
    QTest::newRow("second report no build date") << Fault::BadBuildDate << "Keyboard Name" << false;
    QTest::newRow("no reply") << Fault::NoReply << "Keyboard Name" << false;
    QTest::newRow("reply of another command") << Fault::OtherCommand << "Keyboard Name" << false;
    QTest::newRow("cannot be opened") << Fault::Unopenable << "Open error" << false;
    // Three failed opens still end in success and four do not, so a path is tried at most four
    // times per identification.
    QTest::newRow("opened at the fourth try") << Fault::OpenedAtLastTry << "BX427" << true;
    QTest::newRow("status report before the reply") << Fault::StatusFirst << "BX427" << true;
}

// A device that gives no usable identification is left out of the listing
// and leaves nothing behind in the firmware tables.
void tst_HidListing::identificationFaults()
{
    QFETCH(Fault, fault);
    QFETCH(QString, answer);
    QFETCH(bool, listed);
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    int openFailures = 0;
    // Each fault changes only what the emulated device does. Left alone, the device answers with a
    // full identification and a build date.
    switch (fault) {
    case Fault::UnknownModel:
        device->setIdentification("NUC,01,KB,ZV,BX999,V1.0.0");
        break;
    case Fault::FiveFields:
        device->setIdentification("NUC,01,KB,BX427,V1.0.0");
        break;
    case Fault::Garbled:
        device->setIdentification("\x7f\x01\x02garbage");
        break;
    // An identification text stands where the build date belongs, and this device is dropped. In
    // missingBuildDate, by contrast, an empty build date still leaves the device listed.
    case Fault::BadBuildDate:
        device->setBuildDate("NUC,01,KB,ZV,BX427,V1.0.0");
        break;
    case Fault::NoReply:
        device->setCommandHandler(0x0D, {});
        break;
    // A well-formed identification sent under command 0x0A instead of 0x0D is not taken as the
    // answer.
    case Fault::OtherCommand:
        device->setCommandHandler(0x0D, [](EmulatedDevice &d, const hidReport &) {
            d.sendReport(d.makeReport(0x0A, QByteArray("NUC,01,KB,ZV,BX427,V1.0.0")));
        });
        break;
    case Fault::Unopenable:
        openFailures = 4;
        break;
    case Fault::OpenedAtLastTry:
        openFailures = 3;
        break;
    // An unrelated status report comes first; the listing must pass over it and still take the
    // identification that follows.
    case Fault::StatusFirst:
        device->setCommandHandler(0x0D, [](EmulatedDevice &d, const hidReport &) {
            d.injectStatusReport();
            d.sendIdentification();
        });
        break;
    }
    auto listing = makeListing();
    // The failure count is set before each of the two calls, so the direct call and the listing
    // meet the same number of failed opens.
    device->setOpenFailures(openFailures);
    QCOMPARE(listing->getHidDeviceInfo(device->vendorPath()), answer);

    device->setOpenFailures(openFailures);
    listing->getHidList(MainHidInterFace::FullList);
    QCOMPARE(listedNames(*listing), listed ? QStringList { "BX427" } : QStringList());
    QCOMPARE(listing->m_hidFirmwareInfoList.size(), listed ? 1 : 0);
    QCOMPARE(listing->m_firmwareInfoMap.size(), listed ? 1 : 0);
    QCOMPARE(listing->m_hidPathList.size(), listed ? 1 : 0);
    // QTRY_VERIFY polls, so a log line that reaches the file a little later still counts.
    if (fault == Fault::Unopenable)
        QTRY_VERIFY(dayLog().contains("Get hid device info start: [Open_path - Unable to open Hid]"));
}

// An empty build date loses only the key. idCode stays empty and no firmware map entry is made,
// but the firmware record with the version is kept.
void tst_HidListing::missingBuildDate()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    device->setBuildDate(QByteArray());
    auto listing = makeListing();

    listing->getHidList(MainHidInterFace::FullList);

    QCOMPARE(listedNames(*listing), QStringList { "BX427" });
    QCOMPARE(QString(listing->m_hidStructInfoList[0].idCode), QString());
    QVERIFY(listing->m_firmwareInfoMap.isEmpty());
    QCOMPARE(listing->m_hidFirmwareInfoList.size(), 1);
    // V1.0.3 is the version the emulator gives this model when no identification is set.
    QCOMPARE(QString(listing->m_hidFirmwareInfoList[0].version), QString("V1.0.3"));
}

// Each stale reply costs one more query, up to four queries in all. A device that is stale every
// time is given up after the fourth query.
void tst_HidListing::colonReplyRetried_data()
{
    QTest::addColumn<int>("staleReplies");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("queries");
    QTest::newRow("one stale reply") << 1 << true << 2;
    QTest::newRow("three stale replies") << 3 << true << 4;
    QTest::newRow("always stale: given up") << 100 << false << 4;
}

// A first reply holding ":" is a build date left over from an earlier
// query: the query is repeated, a bounded number of times.
void tst_HidListing::colonReplyRetried()
{
    QFETCH(int, staleReplies);
    QFETCH(bool, listed);
    QFETCH(int, queries);
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    // A shared counter, so the copy of the handler held by the device keeps counting across
    // queries.
    auto answered = std::make_shared<int>(0);
    device->setCommandHandler(0x0D, [answered, staleReplies](EmulatedDevice &d, const hidReport &) {
        // The first staleReplies queries get the build date text, which holds colons; later
        // queries get the real identification.
        if ((*answered)++ < staleReplies)
            d.sendReport(d.makeReport(0x0D, d.buildDate()));
        else
            d.sendIdentification();
    });
    auto listing = makeListing();

    listing->getHidList(MainHidInterFace::FullList);

    QCOMPARE(listedNames(*listing), listed ? QStringList { "BX427" } : QStringList());
    QCOMPARE(device->receivedReports(0x0D).size(), queries);
    // The counter ends at 1 in every row, listed or not, so repeated queries to one device do not
    // take new numbers.
    QCOMPARE(listing->m_inquireNum, 1);
    // The text logged when such a reply sends the query round again.
    QTRY_VERIFY(dayLog().contains("Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]"));
}

// An insert listing asks only the devices not yet listed, appends them in order and leaves the
// earlier record as it was.
void tst_HidListing::insertListingIdentifiesEveryNewDevice()
{
    EmulatorScope emulator;
    const auto first = emulator.layer.addModel("BX427");
    auto listing = makeListing();
    listing->getHidList(MainHidInterFace::FullList);
    QCOMPARE(listedNames(*listing), QStringList { "BX427" });

    const auto keyboard = emulator.layer.addModel("BX390");
    const auto mouse = emulator.layer.addModel("BX410");
    listing->getHidList(MainHidInterFace::InsertList);
    QCOMPARE(listedNames(*listing), QStringList({ "BX427", "BX390", "BX410" }));
    // The third record, the model this test calls a mouse, has type 1.
    QCOMPARE(listing->m_hidStructInfoList[2].type, 1);
    QCOMPARE(listing->m_firmwareInfoMap.size(), 3);
    QCOMPARE(listing->m_inquireNum, 3);
    QCOMPARE(first->receivedReports(0x0D).size(), 1);
    QCOMPARE(keyboard->receivedReports(0x0D).size(), 1);
    QCOMPARE(mouse->receivedReports(0x0D).size(), 1);

    // Nothing new: nothing is queried, nothing changes.
    listing->getHidList(MainHidInterFace::InsertList);
    QCOMPARE(listing->m_inquireNum, 3);
    QCOMPARE(first->receivedReports(0x0D).size() + keyboard->receivedReports(0x0D).size()
            + mouse->receivedReports(0x0D).size(),
        3);
    QCOMPARE(listedNames(*listing), QStringList({ "BX427", "BX390", "BX410" }));
}

// A removal listing drops each record whose device is gone, from the struct list, path list,
// firmware list and map alike. The counter stays at 3.
void tst_HidListing::removalListingRemovesEveryMissingDevice()
{
    EmulatorScope emulator;
    const auto kept = emulator.layer.addModel("BX427");
    const auto gone1 = emulator.layer.addModel("BX390");
    const auto gone2 = emulator.layer.addModel("BX410");
    auto listing = makeListing();
    listing->getHidList(MainHidInterFace::FullList);
    QCOMPARE(listing->m_hidStructInfoList.size(), 3);

    emulator.layer.unplug({ gone1, gone2 });
    listing->getHidList(MainHidInterFace::RemoveList);

    QCOMPARE(listedNames(*listing), QStringList { "BX427" });
    QCOMPARE(listing->m_hidPathList, QStringList { kept->vendorPath() });
    QCOMPARE(listing->m_hidFirmwareInfoList.size(), 1);
    QCOMPARE(listing->m_firmwareInfoMap.size(), 1);
    QCOMPARE(listing->m_inquireNum, 3);
}

void tst_HidListing::swapSeenByBothListings_data()
{
    QTest::addColumn<bool>("removalFirst");
    QTest::newRow("removal listing first") << true;
    QTest::newRow("insert listing first") << false;
}

// The old device is unplugged and the new one plugged before either listing runs. Whichever
// listing comes first, the pair must leave only the new device.
void tst_HidListing::swapSeenByBothListings()
{
    QFETCH(bool, removalFirst);
    EmulatorScope emulator;
    const auto old = emulator.layer.addModel("BX427");
    auto listing = makeListing();
    listing->getHidList(MainHidInterFace::FullList);

    emulator.layer.unplug(old);
    const auto replacement = emulator.layer.addModel("BX390");
    if (removalFirst) {
        listing->getHidList(MainHidInterFace::RemoveList);
        // The removal listing alone empties the list; the new device waits for the insert listing.
        QCOMPARE(listedNames(*listing), QStringList());
        listing->getHidList(MainHidInterFace::InsertList);
    } else {
        listing->getHidList(MainHidInterFace::InsertList);
        listing->getHidList(MainHidInterFace::RemoveList);
    }
    QCOMPARE(listedNames(*listing), QStringList { "BX390" });
    QCOMPARE(listing->m_hidPathList, QStringList { replacement->vendorPath() });
    QCOMPARE(listing->m_firmwareInfoMap.size(), 1);
}

// Each row gives the plug order and the index of the device that is unplugged and plugged again.
void tst_HidListing::replugKeepsTheOrderOfArrival_data()
{
    QTest::addColumn<QStringList>("models"); // plugged in this order
    QTest::addColumn<int>("replugged");
    QTest::newRow("keyboard before mouse") << QStringList { "BX427", "BX410" } << 0;
    QTest::newRow("mouse before keyboard") << QStringList { "BX410", "BX427" } << 0;
    QTest::newRow("middle of three") << QStringList { "BX427", "BX390", "BX410" } << 1;
}

// A device plugged again comes back on a new path, which sorts after the
// others; the list keeps it where it first arrived.
void tst_HidListing::replugKeepsTheOrderOfArrival()
{
    QFETCH(QStringList, models);
    QFETCH(int, replugged);
    EmulatorScope emulator;
    QList<std::shared_ptr<EmulatedDevice>> devices;
    for (const QString &model : models)
        devices << emulator.layer.addModel(model);
    auto listing = makeListing();
    listing->getHidList(MainHidInterFace::FullList);
    QCOMPARE(listedNames(*listing), models);

    emulator.layer.unplug(devices.at(replugged));
    listing->getHidList(MainHidInterFace::RemoveList);
    QStringList left = models;
    left.removeAt(replugged);
    QCOMPARE(listedNames(*listing), left);
    const auto back = emulator.layer.addModel(models.at(replugged));
    listing->getHidList(MainHidInterFace::InsertList);
    QCOMPARE(listedNames(*listing), models);
    // The record at the device's old index now carries its new path.
    QCOMPARE(QString(listing->m_hidStructInfoList.at(replugged).hidPath), back->vendorPath());
}

// updateInvalid24G_Hid renames the record stored for a path in the map and in the firmware list.
// m_hidStructInfoList keeps the old name until a listing rebuilds it, while hidName() already
// gives the new one.
void tst_HidListing::receiverRenamed()
{
    EmulatorScope emulator;
    const auto dongle = emulator.layer.addModel("Dongle");
    auto listing = makeListing();
    listing->getHidList(MainHidInterFace::FullList);
    QCOMPARE(listedNames(*listing), QStringList { "Dongle" });

    listing->updateInvalid24G_Hid(dongle->vendorPath(), "BX427");
    QCOMPARE(QString(listing->m_hidStructInfoMap.value(dongle->vendorPath()).hidName), QString("BX427"));
    QCOMPARE(QString(listing->m_hidFirmwareInfoList[0].hidName), QString("BX427"));
    QCOMPARE(listedNames(*listing), QStringList { "Dongle" }); // until the next listing
    QCOMPARE(listing->hidName(), QString("BX427"));

    // A path nobody listed gets no record of its own.
    listing->updateInvalid24G_Hid("/dev/hidraw77", "BX390");
    // Renaming a path that was never listed adds nothing, so both maps still hold a single entry.
    QCOMPARE(listing->m_hidStructInfoMap.size(), 1);
    QCOMPARE(listing->m_hidFirmwareInfoMap.size(), 1);

    // An insert listing with no new device still refreshes the list from the renamed map record.
    listing->getHidList(MainHidInterFace::InsertList);
    QCOMPARE(listedNames(*listing), QStringList { "BX427" });
}

// The listing the main window asks for: the queries go out from another
// thread with the same order on the wire, the calling thread keeps running,
// a second request meanwhile is refused, and a receiver renamed meanwhile
// keeps its name in the result.
void tst_HidListing::listingRunsOnAWorker()
{
    // A 100 ms identification wait keeps the worker busy long enough for the second start and the
    // rename below to happen while it runs.
    HidTimings timings = EmulatorScope::fastTimings();
    timings.identificationWaitMs = 100;
    EmulatorScope emulator(timings);
    const auto dongle = emulator.layer.addModel("Dongle");
    auto listing = makeListing();
    listing->getHidList(MainHidInterFace::FullList);
    const auto keyboard = emulator.layer.addModel("BX390");
    // Written on whichever thread sends the query and read here after the finish, hence atomic.
    std::atomic<QThread *> queryThread { nullptr };
    keyboard->setReportObserver([&](const hidReport &request) {
        if (request[1] == 0x0D)
            queryThread = QThread::currentThread();
    });
    QSignalSpy handedOn(listing.get(), &MainHidInterFace::sigGetHidListSuccessful);
    QSignalSpy finished(listing.get(), &MainHidInterFace::sigHidListFinished);

    // startHidList returns at once with the busy flag set. A second start while busy returns
    // false.
    QVERIFY(listing->startHidList(MainHidInterFace::InsertList));
    QVERIFY(listing->m_isGetHidList);
    QVERIFY(!listing->startHidList(MainHidInterFace::FullList));
    listing->updateInvalid24G_Hid(dongle->vendorPath(), "BX427");
    // Right after the start the success signal has not yet been delivered.
    QCOMPARE(handedOn.count(), 0);
    // wait() runs the event loop until the finish signal arrives or ten seconds pass.
    QVERIFY(finished.wait(10000));

    QCOMPARE(handedOn.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!listing->m_isGetHidList);
    QVERIFY(queryThread.load() != nullptr);
    QVERIFY(queryThread.load() != QThread::currentThread());
    // The new device was asked once, from the worker, with the same 64-byte query a listing on the
    // calling thread sends.
    QCOMPARE(keyboard->receivedReports(0x0D), QList<QByteArray> { report64({ 0x01, 0x0D }) });
    // The rename made during the listing survives in the result, beside the new device's own
    // record.
    QCOMPARE(QString(listing->m_hidStructInfoMap.value(dongle->vendorPath()).hidName), QString("BX427"));
    QCOMPARE(QString(listing->m_hidStructInfoMap.value(keyboard->vendorPath()).hidName), QString("BX390"));
    QCOMPARE(listing->m_hidPathList, QStringList({ dongle->vendorPath(), keyboard->vendorPath() }));
    // The observer captures queryThread by reference, so it is removed before that local goes out
    // of scope.
    keyboard->setReportObserver(nullptr);
}

// What the first device of a row does: answers like the others, never answers, or unplugs itself
// before answering.
enum class FirstDevice { Answers, NeverAnswers, Unplugged };
Q_DECLARE_METATYPE(FirstDevice)

void tst_HidListing::devicesAskedSideBySide_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<FirstDevice>("first");
    // Distinct models: devices of one model are listed together.
    const QStringList eight { "BX427", "BX390", "BX410", "BX424", "BX432", "BX434", "BX455", "BX459" };
    QTest::newRow("two devices") << QStringList { "BX427", "BX410" } << FirstDevice::Answers;
    QTest::newRow("eight devices") << eight << FirstDevice::Answers;
    QTest::newRow("first never answers") << QStringList(eight.mid(0, 4)) << FirstDevice::NeverAnswers;
    QTest::newRow("first unplugged while asked") << QStringList(eight.mid(0, 4)) << FirstDevice::Unplugged;
}

// Every device is asked before any answers, and the answers come back in
// the reverse order: the records, the firmware lines and their query
// numbers still follow the order of the devices, and a device that gives
// no answer or goes away costs the others nothing.
void tst_HidListing::devicesAskedSideBySide()
{
    QFETCH(QStringList, models);
    QFETCH(FirstDevice, first);
    EmulatorScope emulator;
    QList<std::shared_ptr<EmulatedDevice>> devices;
    // Shared by every device's handler and sized to the number of devices.
    auto meeting = std::make_shared<DeviceMeeting>(models.size());
    for (int i = 0; i < models.size(); ++i) {
        const auto device = emulator.layer.addModel(models.at(i));
        device->setIdentification(QString("NUC,0%1,KB,ZV,%2,V1.0.%1").arg(i).arg(models.at(i)).toLatin1());
        // Only the first device can fail to answer or unplug; every later device answers.
        const bool answers = i > 0 || first == FirstDevice::Answers;
        const bool unplugs = i == 0 && first == FirstDevice::Unplugged;
        EmulatedHidLayer *layer = &emulator.layer;
        // A weak pointer keeps the handler, which the device stores, from owning that same device.
        // It is locked only to unplug.
        const std::weak_ptr<EmulatedDevice> self = device;
        device->setCommandHandler(0x0D, [=](EmulatedDevice &d, const hidReport &) {
            // Each handler waits until every device has been asked, then for its own turn by
            // index. If either wait fails it returns without answering.
            if (!meeting->waitForAll() || !meeting->waitForTurn(i))
                return;
            if (unplugs)
                layer->unplug(self.lock());
            if (answers)
                d.sendIdentification();
            // Counted whether or not an answer was sent.
            meeting->answeredOne();
        });
        devices << device;
    }
    auto listing = makeListing();
    // Models already in the list are appended again; the test only needs every model to be
    // accepted.
    listing->m_hidNameList << models;
    // The counter starts at 10, so device i expects the key prefix 11 + i. For i = 2 the
    // identification is NUC,02,KB,ZV,<model>,V1.0.2 and the key is 13-NUC02KBZV,<model>. A first
    // device that gives no answer still uses number 11, and the others keep 11 + i.
    listing->m_inquireNum = 10;

    QVERIFY(listing->startHidList(MainHidInterFace::FullList));
    QSignalSpy finished(listing.get(), &MainHidInterFace::sigHidListFinished);
    QVERIFY(finished.wait(30000));

    QVERIFY2(!meeting->hasFailed(), "a device was asked only after another had answered");
    // One device is left out when the first does not answer or is unplugged.
    const int skipped = first == FirstDevice::Answers ? 0 : 1;
    QCOMPARE(listedNames(*listing), models.mid(skipped));
    QStringList paths;
    firmwareInfoMap lines;
    for (int i = skipped; i < models.size(); ++i) {
        paths << devices.at(i)->vendorPath();
        lines.insert(QString("%1-NUC0%2KBZV,%3").arg(11 + i).arg(i).arg(models.at(i)),
            QString("V1.0.%1---2022/7/5 10:20:30").arg(i));
    }
    QCOMPARE(listing->m_hidPathList, paths);
    QCOMPARE(listing->m_firmwareInfoMap, lines);
    QCOMPARE(listing->m_hidFirmwareInfoList.size(), models.size() - skipped);
    // Every device, listed or not, advanced the counter by one.
    QCOMPARE(listing->m_inquireNum, 10 + models.size());
    // Each device received exactly one query, the silent first device included.
    for (const auto &device : devices)
        QCOMPARE(device->receivedReports(0x0D).size(), 1);
}

// Two devices whose first answers are stale: each is asked again one
// identification wait after its first query, as alone, while the other's
// queries go out in between.
void tst_HidListing::retriesKeepEachDevicesSpacing()
{
    // Forty milliseconds between a device's first query and its retry; the check below compares
    // the log's nanosecond times against 40'000'000.
    HidTimings timings = EmulatorScope::fastTimings();
    timings.identificationWaitMs = 40;
    EmulatorScope emulator(timings);
    QList<std::shared_ptr<EmulatedDevice>> devices;
    // The queries in the order they reached the devices, by device.
    QMutex orderMutex;
    QList<int> order;
    for (const QString &model : QStringList { "BX427", "BX410" }) {
        const auto device = emulator.layer.addModel(model);
        // A counter for each device: the first query gets the colon-bearing build date, which
        // forces one retry, and the second gets the identification.
        auto answered = std::make_shared<int>(0);
        device->setCommandHandler(0x0D, [answered](EmulatedDevice &d, const hidReport &) {
            if ((*answered)++ == 0)
                d.sendReport(d.makeReport(0x0D, d.buildDate()));
            else
                d.sendIdentification();
        });
        const int index = devices.size();
        // Appends the device index of each report received. The mutex guards the shared list, as
        // the observer may run on another thread.
        device->setReportObserver([&orderMutex, &order, index](const hidReport &) {
            QMutexLocker lock(&orderMutex);
            order << index;
        });
        devices << device;
    }
    auto listing = makeListing();

    listing->getHidList(MainHidInterFace::FullList);

    QCOMPARE(listedNames(*listing), QStringList({ "BX427", "BX410" }));
    for (const auto &device : devices) {
        const QList<EmulatedDevice::Received> log = device->receivedLog();
        QCOMPARE(log.size(), 2);
        for (const EmulatedDevice::Received &received : log)
            QCOMPARE(received.report, report64({ 0x01, 0x0D }));
        // Each device's retry came at least one identification wait after its first query, timed
        // on the device side.
        QVERIFY2(log[1].timeNs - log[0].timeNs >= 40'000'000, "asked again before the identification wait");
        // The observers capture locals by reference, so they are cleared before those locals go
        // away.
        device->setReportObserver(nullptr);
    }
    QCOMPARE(order.size(), 4);
    // Both first queries came before either retry.
    QVERIFY2(order.mid(0, 2).contains(0) && order.mid(0, 2).contains(1), "one device was asked after the other");
}

void tst_HidListing::missedDeviceAskedAgain_data()
{
    QTest::addColumn<bool>("busy"); // else the first identification reply is lost
    QTest::newRow("busy at first") << true;
    QTest::newRow("first reply missed") << false;
}

// A device that is busy when the listing opens it, or misses its first
// identification reply, waits for another listing after a pause; that
// listing (an insert listing, as the main window runs it) lists it.
void tst_HidListing::missedDeviceAskedAgain()
{
    QFETCH(bool, busy);
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    const QString path = device->vendorPath();
    // Four failed opens fill every attempt of one listing, as the identificationFaults rows show,
    // so only the next listing can open the device.
    if (busy)
        device->setOpenFailures(4); // every open of one listing
    else
        device->setCommandHandler(0x0D, [](EmulatedDevice &d, const hidReport &) {
            // The first query only swaps in a handler that answers. The first reply is lost and
            // every later query is answered.
            d.setCommandHandler(0x0D, [](EmulatedDevice &again, const hidReport &) { again.sendIdentification(); });
        });
    auto listing = makeListing();
    // -1 means no retry is pending.
    QCOMPARE(listing->retryPauseMs(), -1);
    listing->getHidList(MainHidInterFace::FullList);
    QVERIFY(listedNames(*listing).isEmpty());
    // The path is counted as missed once, and a retry pause of listingRetryMs is now pending.
    QCOMPARE(listing->m_missedPaths.value(path), 1);
    QCOMPARE(listing->retryPauseMs(), hidTimings().listingRetryMs);

    // The insert listing lists the missed device although it is not new, then clears both the miss
    // record and the pause.
    listing->getHidList(MainHidInterFace::InsertList);
    QCOMPARE(listedNames(*listing), QStringList { "BX427" });
    QVERIFY(listing->m_missedPaths.isEmpty());
    QCOMPARE(listing->retryPauseMs(), -1);
}

namespace {
// Filled by the message handler below. It is a global because a Qt message handler is a free
// function with no context of its own.
QStringList g_silentWarnings;
void collectSilentWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Only the warning about the silent device is kept; every other message is dropped and not
    // passed to the earlier handler.
    if (type == QtWarningMsg && text.contains("did not answer its identification"))
        g_silentWarnings << text;
}
} // namespace

// A device that never answers is asked after pauses that double, then
// named once in the log, on one line, and asked no more.
void tst_HidListing::silentDeviceNamedOnceAfterTheRetries()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    // An empty handler, so the device never replies to an identification query.
    device->setCommandHandler(0x0D, {});
    g_silentWarnings.clear();
    // Installed before the first listing so the warning is caught whenever it is logged; the
    // earlier handler is put back once the listings are done.
    const QtMessageHandler previous = qInstallMessageHandler(collectSilentWarnings);
    auto listing = makeListing();
    listing->getHidList(MainHidInterFace::FullList);
    QList<int> pauses;
    // Each pause from retryPauseMs is recorded and followed by another insert listing until the
    // pause turns negative. The size check caps the loop at ten in case the retries never stop.
    for (int pause = listing->retryPauseMs(); pause >= 0 && pauses.size() < 10; pause = listing->retryPauseMs()) {
        pauses << pause;
        listing->getHidList(MainHidInterFace::InsertList);
    }
    listing->getHidList(MainHidInterFace::InsertList); // the devices changed: asked, but not named again
    qInstallMessageHandler(previous);
    const int first = hidTimings().listingRetryMs;
    // Six pauses, each double the one before, starting at listingRetryMs; after the sixth the
    // device is given up.
    QCOMPARE(pauses, (QList<int> { first, 2 * first, 4 * first, 8 * first, 16 * first, 32 * first }));
    QVERIFY(listedNames(*listing).isEmpty());
    // One warning in all, naming the device path on a single line.
    QCOMPARE(g_silentWarnings.size(), 1);
    QVERIFY(g_silentWarnings.first().contains(device->vendorPath()));
    QVERIFY(!g_silentWarnings.first().contains('\n'));
}

QTEST_GUILESS_MAIN(tst_HidListing)
#include "tst_hidlisting.moc"
