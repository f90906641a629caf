// Tests of what the device page sends after a save: a mouse button's function in 0x47 reports, paced by the
// emulated mouse's replies, and the notice that follows.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "app/ddatamanager.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepagetestsupport.h"
#include "devicepage/mousekeyuploader.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "linktestsupport.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "widgets/cbnotice.h"

using namespace linktest;

namespace {
constexpr int kRightButton = 2; // its key code; its place on the picture is 4, button number 1
constexpr int kRightPlace = 4;
constexpr int kLeftButton = 1; // place 0, button number 0xFF

QString profileFileOf(const std::shared_ptr<EmulatedDevice> &device)
{
    return DDataManager::instance()->m_userConfigDir + "/" + device->model() + "/"
        + QString::fromLatin1(device->serial()) + "/zevrinProFile.xml";
}

// Event i of a test macro: key 4 + i, down on even i, after i * 50 ms.
macroEventInfo eventOf(int i)
{
    macroEventInfo event;
    copyFixedText(event.mark, QByteArray::number(i / 2 + 1, 16).rightJustified(16, '0').constData());
    copyFixedText(event.delay, QByteArray::number(i * 50).constData());
    copyFixedText(event.type, "key");
    copyFixedText(event.keyCode, QByteArray::number(4 + i).constData());
    copyFixedText(event.codeName, "K");
    copyFixedText(event.operateExplain, i % 2 ? "up" : "down");
    return event;
}

// The mouse's table for the first events of the test macro, played three times (mode 2, repeat 3).
QByteArray tableOf(int events)
{
    QByteArray table = bytes({ 5, 1, 0, events * 4, 0, 3, 0, 0 });
    for (int i = 0; i < events; ++i)
        table += bytes({ 4 + i, i % 2 ? 0 : 0x10, (i * 50) >> 8, (i * 50) & 0xFF });
    return table;
}

// (byte 2, byte 4, byte 5) of each 0x47 report the device received.
QStringList packetHeads(const std::shared_ptr<EmulatedDevice> &device)
{
    QStringList heads;
    for (const QByteArray &report : device->receivedReports(0x47))
        heads << QByteArray(report.mid(2, 1) + report.mid(4, 2)).toHex(' ');
    return heads;
}
} // namespace

class tst_MouseKeyUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void macroUpload_data();
    void macroUpload();
    void saveDuringUploadIsSentAfter();
    void closedChannelEndsUpload_data();
    void closedChannelEndsUpload();
    void noticeWithoutUpload_data();
    void noticeWithoutUpload();

private:
    // Shows the device on a fresh page whose macro file holds macro 3 (13 events) and macro 4 (51 events).
    bool open(const std::shared_ptr<EmulatedDevice> &device,
        const std::shared_ptr<EmulatedDevice> &before = std::shared_ptr<EmulatedDevice>());
    // The device's item for key code keyDec, and the page's selection of it.
    bool select(int keyDec, int place, const QString &item);
    // Everything queued so far has reached the device.
    bool flush();

    ScopedDataHome m_home;
    xmlInterface m_store;
    QByteArray m_macroPath;
    std::unique_ptr<EmulatorScope> m_emulator;
    std::shared_ptr<EmulatedDevice> m_device;
    std::unique_ptr<DDevicePage> m_page;
};

void tst_MouseKeyUpload::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
    DDataManager *data = DDataManager::instance();
    QVERIFY(data->m_userConfigDir.startsWith(m_home.path()));
    listTestModel("BX427", 104);
    listTestModel("BX410", 0);
    DDevicePage::setLinkWaitMs(5000);
}

void tst_MouseKeyUpload::init()
{
    QDir(DDataManager::instance()->m_userConfigDir).removeRecursively();
    QDir().mkpath(DDataManager::instance()->m_userConfigDir);
    m_macroPath = QFile::encodeName(DDataManager::instance()->m_userConfigDir + "/zevrinMacro.xml");
    QList<macroEventInfo> events;
    for (int i = 0; i < 51; ++i)
        events << eventOf(i);
    QVERIFY(m_store.createXmlFile(m_macroPath) && m_store.addMacro(m_macroPath, "3", "Thirteen")
        && m_store.addMacroEvents(m_macroPath, events.mid(0, 13), "3") && m_store.addMacro(m_macroPath, "4", "Long")
        && m_store.addMacroEvents(m_macroPath, events, "4"));
    m_emulator = std::make_unique<EmulatorScope>();
}

void tst_MouseKeyUpload::cleanup()
{
    if (m_page)
        m_page->closeAllLinks();
    m_page.reset();
    m_device.reset();
    m_emulator.reset();
}

// The last device of the list is shown.
bool tst_MouseKeyUpload::open(
    const std::shared_ptr<EmulatedDevice> &device, const std::shared_ptr<EmulatedDevice> &before)
{
    m_device = device;
    m_page = std::make_unique<DDevicePage>();
    m_page->setXmlPath(m_macroPath.constData(), &m_store);
    QList<hidStructInfo> records;
    for (const auto &shown : { before, device })
        if (shown)
            records << recordOf(shown->vendorPath(), shown->model(), shown->type());
    return m_page->updateHidDeviceList(records) && m_page->m_mainHidInterFace && flush();
}

bool tst_MouseKeyUpload::select(int keyDec, int place, const QString &item)
{
    const QStringList f = item.split('|'); // "type|Value|mode|repeat"
    m_page->m_curKeyDec = keyDec;
    m_page->m_curMouseKeyIndex = place;
    return m_store.replaceCustomKeyInfo(QFile::encodeName(profileFileOf(m_device)), "1", QByteArray::number(keyDec),
        "K", f.value(0).toLatin1(), f.value(3, "1").toLatin1(), f.value(2, "1").toLatin1(), f.value(1).toLatin1());
}

bool tst_MouseKeyUpload::flush()
{
    unsigned char marker[64] = { 0x01, 0x7E };
    const int before = m_device->receivedReports(0x7E).size();
    return m_page->m_mainHidInterFace->sendCmd(marker, 64) == 0
        && QTest::qWaitFor([&] { return m_device->receivedReports(0x7E).size() > before; }, 5000);
}

void tst_MouseKeyUpload::macroUpload_data()
{
    QTest::addColumn<QString>("mouse"); // "answering", "silent" or "late" (answers 150 ms after each report)
    QTest::addColumn<int>("leastMs");
    QTest::addColumn<bool>("tableRebuilt");
    // With no reply pending, each of the three waits (before each data packet and the end packet) lasts until
    // the reply, at most 100 ms.
    QTest::newRow("answering") << "answering" << 0 << true;
    QTest::newRow("silent") << "silent" << 3 * mouseKeyUploader::kReplyWaitMs << false;
    QTest::newRow("late") << "late" << 2 * mouseKeyUploader::kReplyWaitMs << true;
}

// A macro of 13 events: two data packets and the end packet, in order, the mouse's table whole.
void tst_MouseKeyUpload::macroUpload()
{
    QFETCH(QString, mouse);
    QFETCH(int, leastMs);
    QFETCH(bool, tableRebuilt);
    QVERIFY(open(m_emulator->layer.addModel("BX410")));
    if (mouse == "silent")
        m_device->setCommandHandler(0x47, {});
    if (mouse == "late")
        m_device->setReplyDelay(150);
    QVERIFY(select(kRightButton, kRightPlace, "1|3|2|3"));
    m_page->m_isMouse0x47Acked = false;
    QSignalSpy finished(m_page->m_mouseKeyUploader, &mouseKeyUploader::uploadFinished);

    QElapsedTimer clock;
    clock.start();
    m_page->onCustomKeyInfoSaveSuccessful();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QVERIFY(clock.elapsed() >= leastMs);
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(m_page->m_notice->text(), QString("Operate successful"));

    QVERIFY(flush());
    QCOMPARE(packetHeads(m_device), (QStringList { "01 00 38", "01 38 04", "01 ff 3a" }));
    if (tableRebuilt) {
        QTRY_COMPARE(m_device->mouseKeys().tables.value(1), tableOf(13));
        QCOMPARE(m_device->mouseKeys().faults, QStringList());
    }
}

// A second save while a macro goes out waits for it: its report follows the end packet.
void tst_MouseKeyUpload::saveDuringUploadIsSentAfter()
{
    QVERIFY(open(m_emulator->layer.addModel("BX410")));
    m_device->setReplyDelay(20);
    QSignalSpy finished(m_page->m_mouseKeyUploader, &mouseKeyUploader::uploadFinished);
    QVERIFY(select(kRightButton, kRightPlace, "1|3|2|3"));
    m_page->onCustomKeyInfoSaveSuccessful();
    QVERIFY(select(kLeftButton, 0, "0|5"));
    m_page->onCustomKeyInfoSaveSuccessful();
    QCOMPARE(finished.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 5000);
    QVERIFY(flush());
    QCOMPARE(packetHeads(m_device), (QStringList { "01 00 38", "01 38 04", "01 ff 3a", "ff 00 3a" }));
    QTRY_COMPARE(m_device->mouseKeys().tables.value(0xFF).left(9), bytes({ 3, 2, 0, 0, 0, 0, 0, 0, 5 }));
    QCOMPARE(m_device->mouseKeys().tables.value(1), tableOf(13));
    QCOMPARE(m_device->mouseKeys().faults, QStringList());
}

void tst_MouseKeyUpload::closedChannelEndsUpload_data()
{
    QTest::addColumn<bool>("switchDevice");
    QTest::newRow("channel closed") << false;
    QTest::newRow("keyboard shown instead") << true;
}

// The channel closes, or another device is shown, while the upload waits for the silent mouse: the rest is
// dropped and the notice says so.
void tst_MouseKeyUpload::closedChannelEndsUpload()
{
    QFETCH(bool, switchDevice);
    const auto keyboard = m_emulator->layer.addModel("BX427");
    QVERIFY(open(m_emulator->layer.addModel("BX410"), keyboard));
    m_device->setCommandHandler(0x47, {});
    QSignalSpy finished(m_page->m_mouseKeyUploader, &mouseKeyUploader::uploadFinished);
    QVERIFY(select(kRightButton, kRightPlace, "1|3|2|3"));
    // A reply is still pending from the start: the first packet is queued now, the rest waits for the mouse.
    m_page->onCustomKeyInfoSaveSuccessful();
    QVERIFY(finished.isEmpty());
    if (switchDevice)
        emit m_page->m_deviceItemMap.value(keyboard->vendorPath())->sigDeviceItemPressed();
    else
        m_page->m_mainHidInterFace->closeHid();

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(m_page->m_notice->text(), QString("Operate failed"));
    // The first packet may or may not have left the closed channel; nothing after it did.
    QVERIFY(m_device->receivedReports(0x47).size() <= 1);
    QVERIFY(keyboard->receivedReports(0x47).isEmpty());
}

void tst_MouseKeyUpload::noticeWithoutUpload_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("notice");
    QTest::newRow("keyboard") << "BX427"
                              << "1|3|1|1"
                              << "Operate successful";
    QTest::newRow("function the program carries out") << "BX410"
                                                      << "6|hello"
                                                      << "Operate successful";
    QTest::newRow("macro of 51 events") << "BX410"
                                        << "1|4|1|1"
                                        << "The macro is too long for the mouse";
}

// The notice comes at once and nothing goes to the device.
void tst_MouseKeyUpload::noticeWithoutUpload()
{
    QFETCH(QString, model);
    QFETCH(QString, item);
    QFETCH(QString, notice);
    QVERIFY(open(m_emulator->layer.addModel(model)));
    QVERIFY(select(kRightButton, kRightPlace, item));
    m_page->onCustomKeyInfoSaveSuccessful();
    QCOMPARE(m_page->m_notice->text(), notice);
    QVERIFY(m_page->m_mouseKeyUploader->isIdle());
    QVERIFY(flush());
    QVERIFY(m_device->receivedReports(0x47).isEmpty());
}

QTEST_MAIN(tst_MouseKeyUpload)
#include "tst_mousekeyupload.moc"
