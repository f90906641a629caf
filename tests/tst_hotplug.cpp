// Tests of the hot-plug poller.
#include <poll.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "hid/gethidlistthread.h"
#include "hid/hidchangewatch.h"
#include "hidtestsupport.h"
#include "relayedspy.h"

Q_DECLARE_METATYPE(EmulatedPathStyle)

namespace {
// The poller's signals, recorded in the test's thread (direct when a test
// runs a pass itself, queued from the poller's thread): a count is never
// read while the poller is still adding to it.
struct PassSignals
{
    explicit PassSignals(getHidListThread &poller)
        : inserted(&poller, &getHidListThread::sigInsetOneDevice)
        , removed(&poller, &getHidListThread::sigRemoveOneDevice)
        , counted(&poller, &getHidListThread::sigHidConnectNum)
    {
    }
    RelayedSpy inserted;
    RelayedSpy removed;
    RelayedSpy counted;
};

// The emulated devices, but woken by a watch of a stand-in node folder.
class FolderWatchedLayer : public EmulatedHidLayer
{
public:
    explicit FolderWatchedLayer(const QString &folder)
        : m_folder(QFile::encodeName(folder))
    {
    }
    std::unique_ptr<HidChangeWatch> watchChanges() override { return HidNodeWatch::create(m_folder, "hidraw"); }

private:
    QByteArray m_folder;
};

EmulatedDeviceConfig deviceWithIds(int vendorId, int productId)
{
    EmulatedDeviceConfig config = EmulatedDeviceConfig::forModel("BX427");
    config.vendorId = vendorId;
    config.productId = productId;
    return config;
}
} // namespace

class tst_HotPlug : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { quietHidLog(); }
    void firstPassIsSilent();
    void passes_data();
    void passes();
    void threadReportsPlugAndUnplug_data();
    void threadReportsPlugAndUnplug();
    void nodeWatch_data();
    void nodeWatch();
    void stoppingWakesTheSleepingPoller_data();
    void stoppingWakesTheSleepingPoller();
    void deviceCountsOnceItMayBeOpened_data();
    void deviceCountsOnceItMayBeOpened();
    void accessOfACountedDeviceChangesNothing();
    void lostFolderFallsBackToPeriodicListing();
};

void tst_HotPlug::firstPassIsSilent()
{
    EmulatorScope emulator;
    emulator.layer.addModel("BX427");
    emulator.layer.addModel("BX410", EmulatedPathStyle::CollectionUpper);
    getHidListThread poller;
    PassSignals pass(poller);
    poller.pollOnce();
    QCOMPARE(pass.inserted.count(), 0);
    QCOMPARE(pass.removed.count(), 0);
    QCOMPARE(pass.counted.count(), 1);
    QCOMPARE(pass.counted[0][0].toInt(), 2);
}

enum class Change { PlugOne, PlugTwo, UnplugOne, UnplugTwo, Swap, None, PlugForeign, PlugUnlisted, PlugMarkerless };
Q_DECLARE_METATYPE(Change)

void tst_HotPlug::passes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("inserts");
    QTest::addColumn<int>("removes");
    QTest::addColumn<int>("count");
    QTest::newRow("plug one") << Change::PlugOne << 1 << 0 << 3;
    QTest::newRow("two arrive between passes") << Change::PlugTwo << 1 << 0 << 4;
    QTest::newRow("unplug one") << Change::UnplugOne << 0 << 1 << 1;
    QTest::newRow("two leave between passes") << Change::UnplugTwo << 0 << 1 << 0;
    QTest::newRow("one swapped for another") << Change::Swap << 1 << 1 << 2;
    QTest::newRow("nothing changes") << Change::None << 0 << 0 << 2;
    QTest::newRow("ids not in the table") << Change::PlugForeign << 0 << 0 << 2;
    QTest::newRow("0C45/7011: counted, not listed") << Change::PlugUnlisted << 1 << 0 << 3;
    QTest::newRow("vendor interface 1, no marker") << Change::PlugMarkerless << 0 << 0 << 2;
}

// One pass after two devices were seen: what changed gives one signal of
// each kind at most, whatever the number of devices.
void tst_HotPlug::passes()
{
    QFETCH(Change, change);
    EmulatorScope emulator;
    const auto a = emulator.layer.addModel("BX427");
    const auto b = emulator.layer.addModel("BX410", EmulatedPathStyle::InterfaceMarker);
    getHidListThread poller;
    poller.pollOnce();
    PassSignals pass(poller);

    switch (change) {
    case Change::PlugOne:
        emulator.layer.addModel("BX390", EmulatedPathStyle::Collection);
        break;
    case Change::PlugTwo:
        emulator.layer.addModel("BX390");
        emulator.layer.addModel("Dongle");
        break;
    case Change::UnplugOne:
        emulator.layer.unplug(a);
        break;
    case Change::UnplugTwo:
        emulator.layer.unplug({ a, b });
        break;
    case Change::Swap:
        emulator.layer.unplug(a);
        emulator.layer.addModel("BX390");
        break;
    case Change::None:
        break;
    case Change::PlugForeign:
        emulator.layer.addDevice(deviceWithIds(0x046D, 0xC52B));
        break;
    case Change::PlugUnlisted:
        emulator.layer.addDevice(deviceWithIds(0x0C45, 0x7011));
        break;
    case Change::PlugMarkerless: {
        EmulatedDeviceConfig config = EmulatedDeviceConfig::forModel("BX390");
        config.protocolInterface = 1;
        emulator.layer.addDevice(config);
        break;
    }
    }
    QStringList order;
    connect(&poller, &getHidListThread::sigRemoveOneDevice, this, [&] { order << "remove"; });
    connect(&poller, &getHidListThread::sigInsetOneDevice, this, [&] { order << "insert"; });
    poller.pollOnce();

    QTEST(pass.inserted.count(), "inserts");
    QTEST(pass.removed.count(), "removes");
    QCOMPARE(pass.counted.count(), 1);
    QTEST(pass.counted[0][0].toInt(), "count");
    if (change == Change::Swap)
        QCOMPARE(order, QStringList({ "remove", "insert" }));
}

void tst_HotPlug::threadReportsPlugAndUnplug_data()
{
    QTest::addColumn<bool>("watchable");
    QTest::newRow("devices watched") << true;
    QTest::newRow("listed once a period") << false;
}

// Where the layer can be watched the poller lists only when something
// changed: with a period of ten minutes, every pass after the first is one
// a change asked for.
void tst_HotPlug::threadReportsPlugAndUnplug()
{
    QFETCH(bool, watchable);
    HidTimings timings = EmulatorScope::fastTimings();
    if (watchable)
        timings.pollMs = 600000;
    EmulatorScope emulator(timings);
    emulator.layer.setWatchable(watchable);
    emulator.layer.addModel("BX427");
    getHidListThread poller;
    PassSignals pass(poller);
    poller.start();
    QVERIFY(pass.counted.wait());
    QCOMPARE(pass.inserted.count(), 0);

    const auto plugged = emulator.layer.addModel("BX390");
    QVERIFY(pass.inserted.wait());
    if (watchable)
        QCOMPARE(emulator.layer.enumerationCount(), 2);
    emulator.layer.unplug(plugged);
    QVERIFY(pass.removed.wait());
    QCOMPARE(pass.inserted.count(), 1);
    QCOMPARE(pass.removed.count(), 1);
    if (watchable)
        QCOMPARE(emulator.layer.enumerationCount(), 3);
}

enum class NodeChange { MakeHidraw, MakeOther, RemoveHidraw, ChangeMode, RenameToHidraw, RemoveFolder, Nothing };
Q_DECLARE_METATYPE(NodeChange)

void tst_HotPlug::nodeWatch_data()
{
    QTest::addColumn<NodeChange>("change");
    QTest::addColumn<bool>("concerned");
    QTest::newRow("a hidraw node made") << NodeChange::MakeHidraw << true;
    QTest::newRow("another node made") << NodeChange::MakeOther << false;
    QTest::newRow("a hidraw node removed") << NodeChange::RemoveHidraw << true;
    QTest::newRow("access granted") << NodeChange::ChangeMode << true;
    QTest::newRow("renamed into place") << NodeChange::RenameToHidraw << true;
    QTest::newRow("the folder removed") << NodeChange::RemoveFolder << true;
    QTest::newRow("nothing") << NodeChange::Nothing << false;
}

// The system's layer watches the node folder; a stand-in folder shows what
// wakes the poller. The kernel queues the event before the call returns.
void tst_HotPlug::nodeWatch()
{
    QFETCH(NodeChange, change);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QDir(base.path()).mkdir("dev"));
    const QDir folder(base.filePath("dev"));
    const QString existing = folder.filePath("hidraw1");
    const QString other = folder.filePath("tmp-node");
    for (const QString &path : { existing, other }) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const std::unique_ptr<HidNodeWatch> watch = HidNodeWatch::create(QFile::encodeName(folder.path()), "hidraw");
    QVERIFY(watch);

    switch (change) {
    case NodeChange::MakeHidraw: {
        QFile file(folder.filePath("hidraw4"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case NodeChange::MakeOther: {
        QFile file(folder.filePath("ttyS3"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case NodeChange::RemoveHidraw:
        QVERIFY(QFile::remove(existing));
        break;
    case NodeChange::ChangeMode:
        QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser));
        break;
    case NodeChange::RenameToHidraw:
        QVERIFY(QFile::rename(other, folder.filePath("hidraw2")));
        break;
    case NodeChange::RemoveFolder:
        QVERIFY(QDir(folder).removeRecursively());
        break;
    case NodeChange::Nothing:
        break;
    }
    pollfd readable = { watch->fd(), POLLIN, 0 };
    QCOMPARE(::poll(&readable, 1, 0) == 1, change != NodeChange::Nothing);
    QTEST(watch->takeChanges(), "concerned");
    QVERIFY(!watch->takeChanges()); // taken
    QCOMPARE(watch->isLost(), change == NodeChange::RemoveFolder);
    QVERIFY(!HidNodeWatch::create(QFile::encodeName(folder.filePath("missing")), "hidraw"));
}

void tst_HotPlug::stoppingWakesTheSleepingPoller_data()
{
    threadReportsPlugAndUnplug_data();
}

void tst_HotPlug::stoppingWakesTheSleepingPoller()
{
    QFETCH(bool, watchable);
    HidTimings timings = EmulatorScope::fastTimings();
    timings.pollMs = 600000;
    EmulatorScope emulator(timings);
    emulator.layer.setWatchable(watchable);
    getHidListThread poller;
    PassSignals pass(poller);
    poller.start();
    // The first pass is done however long it took: asleep for ten minutes now.
    QTRY_VERIFY_WITH_TIMEOUT(!pass.counted.isEmpty(), 300000);
    poller.setRunning(false);
    QVERIFY(poller.wait(120000));
}

enum class Grant { Announced, Silent };
Q_DECLARE_METATYPE(Grant)

void tst_HotPlug::deviceCountsOnceItMayBeOpened_data()
{
    QTest::addColumn<bool>("watchable");
    QTest::addColumn<Grant>("grant");
    QTest::newRow("watched: the grant wakes the poller") << true << Grant::Announced;
    QTest::newRow("watched: a grant nobody announces, seen after a pause") << true << Grant::Silent;
    QTest::newRow("listed once a period") << false << Grant::Silent;
}

// The node of a new device appears before the system's device manager
// grants the user access: reported at once, the listing would fail to open
// it and forget it. The poller reports it once it may be opened, when its
// access changes or after a short pause.
void tst_HotPlug::deviceCountsOnceItMayBeOpened()
{
    QFETCH(bool, watchable);
    QFETCH(Grant, grant);
    HidTimings timings = EmulatorScope::fastTimings();
    if (watchable)
        timings.pollMs = 600000;
    timings.openRetryMs = 20;
    EmulatorScope emulator(timings);
    emulator.layer.setWatchable(watchable);
    emulator.layer.addModel("BX427");
    const auto late = emulator.layer.addModel("BX390");
    emulator.layer.unplug(late);
    emulator.layer.setAccessGranted(late, false);
    getHidListThread poller;
    PassSignals pass(poller);
    poller.start();
    QVERIFY(pass.counted.wait());

    // Plugged without access: a pass sees it, and says nothing.
    const int passes = pass.counted.count();
    emulator.layer.plug(late);
    QTRY_VERIFY(pass.counted.count() > passes + 1); // the second surely listed it
    QCOMPARE(pass.inserted.count(), 0);
    QCOMPARE(pass.counted.last().at(0).toInt(), 1);

    emulator.layer.setAccessGranted(late, true, grant == Grant::Announced);
    QVERIFY(pass.inserted.wait());
    QTRY_COMPARE(pass.counted.last().at(0).toInt(), 2); // the pass's count comes after its arrival
    QCOMPARE(pass.removed.count(), 0);
}

// A device the program talks to stays counted when its access goes (the
// open channel keeps working): no removal, and no second arrival after.
void tst_HotPlug::accessOfACountedDeviceChangesNothing()
{
    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    getHidListThread poller;
    poller.pollOnce();
    PassSignals pass(poller);
    emulator.layer.setAccessGranted(device, false);
    poller.pollOnce();
    emulator.layer.setAccessGranted(device, true);
    poller.pollOnce();
    QCOMPARE(pass.inserted.count(), 0);
    QCOMPARE(pass.removed.count(), 0);
    QCOMPARE(pass.counted.last().at(0).toInt(), 1);
}

// A watch whose folder went can never wake the poller again: it lists once
// a period from then on.
void tst_HotPlug::lostFolderFallsBackToPeriodicListing()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath("dev");
    QVERIFY(QDir().mkdir(folder));
    FolderWatchedLayer layer(folder);
    const HidTimings saved = hidTimings();
    setHidTimings(EmulatorScope::fastTimings());
    HidLayer::setInstance(&layer);
    {
        layer.addModel("BX427");
        getHidListThread poller;
        PassSignals pass(poller);
        poller.start();
        QVERIFY(pass.counted.wait());

        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(pass.counted.wait()); // woken by the loss
        layer.addModel("BX390"); // no node of the folder tells of it
        QVERIFY(pass.inserted.wait());
        QTRY_COMPARE(pass.counted.last().at(0).toInt(), 2);
        poller.setRunning(false);
        QVERIFY(poller.wait(120000));
    }
    HidLayer::setInstance(nullptr);
    setHidTimings(saved);
}

QTEST_GUILESS_MAIN(tst_HotPlug)
#include "tst_hotplug.moc"
