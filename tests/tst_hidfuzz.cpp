// Short, long and hostile reports through the HID readers.
#include <cstring>
#include <memory>

#include <QRandomGenerator>
#include <QtTest>

#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "testsupport.h"

namespace {
QByteArray randomBytes(QRandomGenerator &random, int size)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>(random.bounded(256));
    return out;
}

// Text made mostly of the characters an identification reply is built of,
// so the parser's comma, colon and date paths are reached.
QByteArray replyLikeText(QRandomGenerator &random)
{
    static const char alphabet[] = "BX427,,,::  Jul2022NUC01KBZV.\x01\xff";
    QByteArray text;
    const int size = random.bounded(70);
    for (int i = 0; i < size; ++i)
        text.append(alphabet[random.bounded(int(sizeof alphabet) - 1)]);
    return text;
}

bool terminated(const char *field, std::size_t size)
{
    return std::memchr(field, '\0', size) != nullptr;
}
} // namespace

class tst_HidFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomReportsThroughTheChannel();
    void randomRepliesToTheListing();

private:
    ScopedDataHome m_home;
};

void tst_HidFuzz::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    useBuiltInSupportList();
}

// Reports of every length from 0 to 64 bytes, random content: each one that
// carries data comes out as a zero-filled 64-byte copy of itself.
void tst_HidFuzz::randomReportsThroughTheChannel()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    device->setCommandHandler(0x15, {});
    MainHidInterFace channel(3, "BX427");
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    QList<QByteArray> arrived;
    QList<int> lengths;
    connect(&channel, &MainHidInterFace::sigHidDataArrived, this, [&](const QByteArray &data, int length, int) {
        arrived.append(data);
        lengths.append(length);
    });
    channel.start();

    QRandomGenerator random(20240601);
    QList<QByteArray> sent;
    for (int i = 0; i < 2000; ++i) {
        QByteArray report = randomBytes(random, random.bounded(65));
        if (i % 7 == 0 && report.size() > 1)
            report[1] = 0x15; // serial reports take the second signal path
        device->sendReport(report);
        if (!report.isEmpty())
            sent.append(report);
    }
    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), sent.size(), 30000);
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(lengths[i], sent[i].size());
        QCOMPARE(arrived[i], sent[i] + QByteArray(64 - sent[i].size(), '\0'));
    }
}

// Whatever a device answers to 0x0D, the listing neither crashes nor stores
// a record that is not a known model with terminated texts.
void tst_HidFuzz::randomRepliesToTheListing()
{
    HidTimings timings = EmulatorScope::fastTimings();
    timings.identificationWaitMs = 0;
    EmulatorScope emulator(timings);
    const auto device = emulator.layer.addModel("BX427");
    auto random = std::make_shared<QRandomGenerator>(777);
    device->setCommandHandler(0x0D, [random](EmulatedDevice &d, const hidReport &) {
        if (random->bounded(4) == 0) { // now and then a proper answer among the noise
            d.sendIdentification();
            return;
        }
        const int reports = random->bounded(4);
        QList<QByteArray> out;
        for (int i = 0; i < reports; ++i) {
            QByteArray report = random->bounded(3) == 0
                ? randomBytes(*random, random->bounded(65))
                : QByteArray(reinterpret_cast<const char *>(d.makeReport(0x0D, replyLikeText(*random)).data()), 64)
                      .left(random->bounded(6, 65));
            out.append(report);
        }
        d.sendReports(out);
    });
    const QStringList models { "BX427", "BX", "", "::" };
    MainHidInterFace listing(0, "mainThread");
    listing.m_hidNameList = models;

    int listedRounds = 0;
    for (int round = 0; round < 1500; ++round) {
        listing.getHidList(round % 3 == 0 ? MainHidInterFace::FullList : MainHidInterFace::InsertList);
        if (round % 5 == 0)
            listing.getHidList(MainHidInterFace::RemoveList);
        for (const hidStructInfo &record : qAsConst(listing.m_hidStructInfoList)) {
            QVERIFY(terminated(record.hidName, sizeof record.hidName));
            QVERIFY(terminated(record.idCode, sizeof record.idCode));
            QVERIFY(models.contains(QString::fromLatin1(record.hidName)));
        }
        for (const hidFirmwareInfo &info : qAsConst(listing.m_hidFirmwareInfoList)) {
            for (const char *field : { info.section0, info.section1, info.section2, info.section3, info.version })
                QVERIFY(terminated(field, 64));
        }
        QVERIFY(listing.m_hidStructInfoList.size() <= 1);
        listedRounds += listing.m_hidStructInfoList.size();
    }
    QVERIFY(listedRounds > 0); // the valid path was reached too
}

QTEST_GUILESS_MAIN(tst_HidFuzz)
#include "tst_hidfuzz.moc"
