// Tests of the key path off the GUI thread: keys answered while the GUI thread is busy.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QSaveFile>
#include <QtTest>

#include "hid/ddevicekeyboardlink.h"
#include "hid/hidtimings.h"
#include "hid/keyfunctionengine.h"
#include "hid/mainhidinterface.h"
#include "hid/playmacrothread.h"
#include "hidtestsupport.h"
#include "store/xmldocumentcache.h"
#include "store/xmlinterface.h"
#include "linktestsupport.h"
#include "testsupport.h"

using namespace linktest;

namespace {
// Waits, without running the GUI thread's events, until the channel's reader
// has handed out a 0x0B report with byte 2 = 9 (sent behind the keys, so the
// reader has dealt with them) and the device has received `answers` answers.
// The GUI thread stays blocked the whole time, as it is behind a long layout
// or a save.
class BlockedGuiWatch
{
public:
    explicit BlockedGuiWatch(LinkRig &rig)
        : m_rig(rig)
        , m_counts(std::make_shared<Counts>())
    {
        // The callbacks share the counts: a report the reader or the writer
        // is handling while the watch goes still finds them alive (the
        // device calls a copy of its observer outside its lock, and a direct
        // connection may be running while it is cut).
        // Direct: runs on the reader thread, right after the report's hook.
        QObject::connect(
            rig.link->m_hidInterFace, &MainHidInterFace::sigHidDataArrived, &m_context,
            [counts = m_counts](const QByteArray &data, int, int) {
                if (data.size() > 2 && data[1] == 0x0B && data[2] == 9)
                    counts->bump(&Counts::handedOut);
            },
            Qt::DirectConnection);
        rig.device->setReportObserver([counts = m_counts](const hidReport &report) {
            const int command = report[1];
            if (command == 0x04 || command == 0x06 || command == 0x13 || command == 0x40)
                counts->bump(&Counts::answers);
        });
    }
    ~BlockedGuiWatch() { m_rig.device->setReportObserver(nullptr); }

    bool waitFor(int answers)
    {
        Counts &counts = *m_counts;
        std::unique_lock<std::mutex> lock(counts.mutex);
        return counts.changed.wait_for(lock, std::chrono::seconds(10),
            [&] { return counts.handedOut > 0 && counts.answers >= answers; });
    }

private:
    struct Counts
    {
        void bump(int Counts::*counter)
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++(this->*counter);
            }
            changed.notify_all();
        }

        std::mutex mutex;
        std::condition_variable changed;
        int handedOut = 0;
        int answers = 0;
    };

    LinkRig &m_rig;
    std::shared_ptr<Counts> m_counts;
    QObject m_context;
};

// "S n": a status report with Win Lock n; "B n": a 0x0B report with byte 2
// n; anything else a report in the notation of reportOf.
void sendFromDevice(LinkRig &rig, const QString &text)
{
    if (text.startsWith("S ")) {
        EmulatedStatus status = rig.device->status();
        status.winLock = text.mid(2).toInt();
        rig.device->setStatus(status);
        rig.device->injectStatusReport();
    } else if (text.startsWith("B ")) {
        rig.device->sendReport(rig.device->makeReport(0x0B, QByteArray(), quint8(text.mid(2).toInt())));
    } else {
        rig.device->sendReport(reportOf(text));
    }
}

// Opens the rig's device as the device page does before it has found the
// profile file, which remaps a key: the first keys are held
// for holdMs.
bool openBeforeProfile(LinkRig &rig, int holdMs)
{
    HidTimings timings = hidTimings();
    timings.firstKeysHoldMs = holdMs;
    setHidTimings(timings);
    if (!rig.profile.addItems({ "30|0|4" }))
        return false;
    rig.link->openHid(recordOf(rig.device->vendorPath(), rig.device->model(), rig.device->type()));
    if (!QTest::qWaitFor([&] { return rig.link->m_lightModeListReceived; }, 5000) || !rig.flush())
        return false;
    rig.device->clearReceived();
    return true;
}

QStringList withoutStatusCalls(const QStringList &calls)
{
    QStringList kept;
    for (const QString &call : calls) {
        if (!call.startsWith("onSendChargingStatusAndElectricity"))
            kept << call;
    }
    return kept;
}
} // namespace

class tst_LinkKeyThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysAnsweredWhileGuiThreadBusy_data();
    void keysAnsweredWhileGuiThreadBusy();
    void settingsReachTheReaderThread();
    void profileRewrittenOutsideIsIndexedOffTheReader();
    void profileRewrittenInPlaceKeepsItsKeysMeanwhile();
    void firstKeysFollowTheProfile_data();
    void firstKeysFollowTheProfile();
    void firstKeysNeedNoFreeGuiThread_data();
    void firstKeysNeedNoFreeGuiThread();
    void droppedIndexStillAnswers();
    void teardownWhileKeysStream();
    void statusRepliesReachTheGuiWhereUsed_data();
    void statusRepliesReachTheGuiWhereUsed();

private:
    ScopedDataHome m_dataHome;
};

void tst_LinkKeyThread::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    quietHidLog();
}

void tst_LinkKeyThread::keysAnsweredWhileGuiThreadBusy_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("features");
    QTest::addColumn<int>("winLockBefore");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("answeredWhileBusy");
    QTest::addColumn<QStringList>("answeredInAll");
    QTest::addColumn<QStringList>("guiCalls");

    const QStringList none;
    QTest::newRow("remapped key") << QStringList { "30|0|4" } << "0,0,0,0" << 0 << QStringList { "K 00 1e", "K 00" }
                                  << QStringList { "K 00 04", "K 00" } << QStringList { "K 00 04", "K 00" } << none;
    // The status report ahead of the keys decides their answer, although the
    // GUI thread has not seen it yet.
    QTest::newRow("Win Lock switched on just before")
        << none << "1,0,0,0" << 0 << QStringList { "S 1", "K 04 2b", "K 00" } << QStringList { "K 04", "K 00" }
        << QStringList { "K 04", "K 00" } << none;
    QTest::newRow("Win Lock switched off just before")
        << none << "1,0,0,0" << 1 << QStringList { "S 0", "K 04 2b", "K 00" } << QStringList { "K 04 2b", "K 00" }
        << QStringList { "K 04 2b", "K 00" } << none;
    // What keys ask of the GUI thread comes in report order, between the
    // other reports' signals.
    QTest::newRow("profile switches around a device report")
        << QStringList { "30|7|2", "31|7|1" } << "0,0,0,0" << 0
        << QStringList { "K 00 1e", "K 00", "B 5", "K 00 1f", "K 00" } << QStringList { "K 00", "K 00", "K 00", "K 00" }
        << QStringList { "K 00", "K 00", "K 00", "K 00" }
        << QStringList { "onCustomEventChangProfile(2)", "onQN9080Recv0x0bCmd(5)", "onCustomEventChangProfile(1)" };
    // The paste chord must not reach the host before the text is on the
    // clipboard, which only the GUI thread can put there; the key after it
    // keeps its place behind it.
    QTest::newRow("text key waits for the clipboard")
        << QStringList { "30|6|Zevrin" } << "0,0,0,0" << 0 << QStringList { "K 00 1e", "K 00", "K 00 05", "K 00" }
        << none << QStringList { "PASTE", "K 00", "K 00 05", "K 00" } << none;
}

void tst_LinkKeyThread::keysAnsweredWhileGuiThreadBusy()
{
    QFETCH(QStringList, items);
    QFETCH(QString, features);
    QFETCH(int, winLockBefore);
    QFETCH(QStringList, reports);
    QFETCH(QStringList, answeredWhileBusy);
    QFETCH(QStringList, answeredInAll);
    QFETCH(QStringList, guiCalls);
    const QString paste
        = QStringLiteral("K %1 19").arg(keyFunctionEngine::hostPasteModifierUsage() == 224 ? "01" : "08");
    answeredInAll.replaceInStrings("PASTE", paste);

    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems(items));
    QVERIFY(rig.profile.setFeatures(features));
    QVERIFY(rig.open());
    if (winLockBefore) {
        sendFromDevice(rig, "S 1");
        QTRY_VERIFY(rig.link->m_isWinLock);
    }
    QGuiApplication::clipboard()->clear();
    QVERIFY(rig.flush());
    rig.device->clearReceived();
    rig.page.calls.clear();

    {
        BlockedGuiWatch watch(rig);
        for (const QString &report : reports + QStringList { "B 9" })
            sendFromDevice(rig, report);
        QVERIFY(watch.waitFor(answeredWhileBusy.size()));
        QCOMPARE(answersSent(*rig.device), answeredWhileBusy);
        QCOMPARE(withoutStatusCalls(rig.page.calls), QStringList());
    }

    QVERIFY(rig.inject({}));
    QCOMPARE(answersSent(*rig.device), answeredInAll);
    QCOMPARE(withoutStatusCalls(rig.page.calls), guiCalls + QStringList { "onQN9080Recv0x0bCmd(9)" });
    if (items.value(0).contains("|6|"))
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Zevrin"));
}

// What the device page writes into the link reaches the keys once it says
// so: on-board mode stops the answers, normal mode brings them back.
void tst_LinkKeyThread::settingsReachTheReaderThread()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|0|4" }));
    QVERIFY(rig.open());
    rig.link->m_isOnboardMode = 1;
    rig.link->engineSettingsChanged();
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(answersSent(*rig.device), QStringList());

    rig.link->m_isOnboardMode = 0;
    rig.link->engineSettingsChanged();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 00 04", "K 00" }));
}

// Another program rewrites the profile: the reader must not parse it (a
// profile of megabytes takes seconds, and a real-time reader that runs that
// long gets the process killed). Keys go on with the items the user last
// saw, while the GUI thread is blocked too; the GUI thread indexes the new
// file, and keys answered after that follow it.
void tst_LinkKeyThread::profileRewrittenOutsideIsIndexedOffTheReader()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|0|4" }));
    QVERIFY(rig.open());
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    rig.device->clearReceived();

    // As an editor saves: a new file renamed over the old one.
    QFile file(QFile::decodeName(rig.profile.path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.contains("Value=\"4\""));
    text.replace("Value=\"4\"", "Value=\"5\"");
    QSaveFile rewrite(file.fileName());
    QVERIFY(rewrite.open(QIODevice::WriteOnly));
    QCOMPARE(rewrite.write(text), qint64(text.size()));
    QVERIFY(rewrite.commit());

    const uint64_t builds = xmlDocumentCache::keyIndexBuildCount();
    {
        BlockedGuiWatch watch(rig);
        for (const QString &report : QStringList { "K 00 1e", "K 00", "B 9" })
            sendFromDevice(rig, report);
        QVERIFY(watch.waitFor(2));
        QCOMPARE(answersSent(*rig.device), (QStringList { "K 00 04", "K 00" }));
        QCOMPARE(xmlDocumentCache::keyIndexBuildCount(), builds);
    }
    QTRY_VERIFY(xmlDocumentCache::keyIndexBuildCount() > builds);
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 00 05", "K 00" }));
}

// Another program rewrites the profile in place (truncates, then writes):
// what is read in between, cut short, never becomes the keys' index. Keys
// follow the old assignment until the new file is whole, then the new one.
void tst_LinkKeyThread::profileRewrittenInPlaceKeepsItsKeysMeanwhile()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|0|4" }));
    QVERIFY(rig.open());
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QFile file(QFile::decodeName(rig.profile.path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.contains("Value=\"4\""));
    text.replace("Value=\"4\"", "Value=\"5\"");
    const auto writeInPlace = [&](const QByteArray &bytes) {
        QFile inPlace(file.fileName());
        return inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate) && inPlace.write(bytes) == bytes.size();
    };

    QVERIFY(writeInPlace(text.left(text.size() / 2)));
    const uint64_t parses = xmlDocumentCache::parseCount();
    // The first key after the change has the half file read on the GUI thread.
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QTRY_VERIFY(xmlDocumentCache::parseCount() > parses);
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 00 04", "K 00" }));

    QVERIFY(writeInPlace(text));
    const uint64_t builds = xmlDocumentCache::keyIndexBuildCount();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QTRY_VERIFY(xmlDocumentCache::keyIndexBuildCount() > builds);
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 00 05", "K 00" }));
}

void tst_LinkKeyThread::firstKeysFollowTheProfile_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("profileInTime");
    QTest::newRow("profile set while the keys wait") << 10000 << 1 << true;
    QTest::newRow("profile set while many keys wait") << 10000 << 16 << true;
    QTest::newRow("profile too late") << 100 << 1 << false;
    QTest::newRow("more keys than are held") << 10000 << 17 << false;
}

// Keys pressed as the device opens, before the device page has found its
// profile file, follow that profile once it is set; they wait within
// bounds, and keys the profile is too late for go as they are, in order.
void tst_LinkKeyThread::firstKeysFollowTheProfile()
{
    QFETCH(int, holdMs);
    QFETCH(int, presses);
    QFETCH(bool, profileInTime);
    LinkRig rig("BX427");
    QVERIFY(openBeforeProfile(rig, holdMs));

    QStringList typed;
    for (int i = 0; i < presses; ++i)
        typed << "K 00 1e" << "K 00";
    for (const QString &report : typed + QStringList { "B 9" })
        sendFromDevice(rig, report);
    QTRY_VERIFY(rig.page.calls.contains("onQN9080Recv0x0bCmd(9)"));
    QStringList asTyped;
    for (int i = 0; i < presses; ++i)
        asTyped << "K 00 1e" << "K 00";
    if (!profileInTime) {
        QTRY_COMPARE(answersSent(*rig.device), asTyped);
    } else {
        QVERIFY(rig.flush());
        QCOMPARE(answersSent(*rig.device), QStringList());
    }

    rig.link->setXmlPath(&rig.profile.store, rig.profile.path.constData());
    rig.link->setProfileIndex(1);
    QStringList mapped;
    for (int i = 0; i < presses; ++i)
        mapped << "K 00 04" << "K 00";
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (profileInTime ? mapped : asTyped) + QStringList({ "K 00 04", "K 00" }));
}

void tst_LinkKeyThread::firstKeysNeedNoFreeGuiThread_data()
{
    QTest::addColumn<bool>("profileSet");
    QTest::newRow("profile set, then the GUI thread busy") << true;
    QTest::newRow("no profile, the GUI thread busy past the hold") << false;
}

// The held first keys go when the profile is set, or when their time is up,
// also while the GUI thread is busy right after (a large profile loading):
// neither waits for the GUI thread's queue or its timers.
void tst_LinkKeyThread::firstKeysNeedNoFreeGuiThread()
{
    QFETCH(bool, profileSet);
    LinkRig rig("BX427");
    QVERIFY(openBeforeProfile(rig, profileSet ? 10000 : 50));

    QStringList expected;
    if (profileSet) {
        for (const QString &report : QStringList { "K 00 1e", "K 00", "B 9" })
            sendFromDevice(rig, report);
        QTRY_VERIFY(rig.page.calls.contains("onQN9080Recv0x0bCmd(9)"));
        QCOMPARE(answersSent(*rig.device), QStringList());
        // The GUI thread goes on with other work at once.
        rig.link->setXmlPath(&rig.profile.store, rig.profile.path.constData());
        rig.link->setProfileIndex(1);
        expected << "K 00 04" << "K 00";
    }
    BlockedGuiWatch watch(rig);
    for (const QString &report : QStringList { "K 00 1e", "K 00" })
        sendFromDevice(rig, report);
    expected << (profileSet ? QStringList { "K 00 04", "K 00" } : QStringList { "K 00 1e", "K 00" });
    // Without a profile the keys wait for their time: reports keep coming
    // (as a device's replies do) until the reader lets them go.
    for (int i = 0; i < 20000 && answersSent(*rig.device).size() < expected.size(); ++i) {
        BlockedGuiWatch next(rig);
        sendFromDevice(rig, "B 9");
        QVERIFY(next.waitFor(0));
    }
    QCOMPARE(answersSent(*rig.device), expected);
}

// The store keeps the key indexes of a few files only: reading the keys of
// many other files (the on-board layers, other devices) drops the profile's.
// Its keys are still answered by the profile while the index is rebuilt,
// never as if it had no items, also while the GUI thread is busy.
void tst_LinkKeyThread::droppedIndexStillAnswers()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|0|4" }));
    QVERIFY(rig.open());
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 00 04", "K 00" }));

    QTemporaryDir others;
    xmlInterface store;
    for (int i = 0; i < 20; ++i) {
        const QByteArray path = QFile::encodeName(others.filePath(QString("layer%1.xml").arg(i)));
        QVERIFY(store.createXmlFile(path) && store.createProfile(path, "1", "P", "", "", 0));
        store.prepareKeyItems(path);
    }
    rig.device->clearReceived();
    const uint64_t builds = xmlDocumentCache::keyIndexBuildCount();
    {
        BlockedGuiWatch watch(rig);
        for (const QString &report : QStringList { "K 00 1e", "K 00", "B 9" })
            sendFromDevice(rig, report);
        QVERIFY(watch.waitFor(2));
        QCOMPARE(answersSent(*rig.device), (QStringList { "K 00 04", "K 00" }));
    }
    QTRY_VERIFY(xmlDocumentCache::keyIndexBuildCount() > builds);
    rig.device->clearReceived();
    QVERIFY(rig.inject({ "K 00 1e", "K 00" }));
    QCOMPARE(answersSent(*rig.device), (QStringList { "K 00 04", "K 00" }));
}

// The link goes while the device keeps sending keys that start macros and
// switch profiles: nothing of the link may be used after it is gone (the
// sanitizers watch), and the device stays usable.
void tst_LinkKeyThread::teardownWhileKeysStream()
{
    LinkRig rig("BX427");
    QVERIFY(rig.profile.addItems({ "30|1|1|3|1", "31|7|2", "32|0|5" }));
    QVERIFY(rig.profile.bindMacro("1", { "1 key 4 down", "1 key 4 up" }));
    QVERIFY(rig.open());

    std::atomic<bool> linkGone { false };
    std::atomic<int> answered { 0 };
    std::atomic<int> sent { 0 };
    const std::shared_ptr<EmulatedDevice> device = rig.device;
    device->setReportObserver([&](const hidReport &report) {
        if (report[1] == 0x04)
            answered.fetch_add(1);
    });
    // A marker queued to the GUI thread behind each cycle: the GUI thread
    // has done the work the reader posted before it once the marker ran.
    std::atomic<int> cyclesQueued { 0 };
    std::atomic<int> cyclesSeen { 0 };
    QObject guiContext;
    std::thread sender([&] {
        const QStringList cycle { "K 00 1e", "K 00", "K 00 1f", "K 00", "K 00 20", "K 00" };
        int afterClose = 0;
        while (afterClose < 120) {
            // One cycle in flight while the link answers: the stream keeps
            // the reader busy without burying the GUI thread in work (its
            // queue, run in one go, would never let it look up again).
            if (!linkGone
                && (answered.load() < sent.load() - int(cycle.size()) || cyclesSeen.load() < cyclesQueued.load() - 1)) {
                std::this_thread::yield();
                continue;
            }
            for (const QString &text : cycle)
                device->sendReport(reportOf(text));
            sent.fetch_add(int(cycle.size()));
            if (linkGone) {
                afterClose += int(cycle.size());
            } else {
                cyclesQueued.fetch_add(1);
                QMetaObject::invokeMethod(
                    &guiContext, [&] { cyclesSeen.fetch_add(1); }, Qt::QueuedConnection);
            }
        }
    });
    // Let the GUI thread take part too (players, profile switches), then
    // pull the link out from under the stream.
    QTRY_VERIFY(rig.link->runningPlayerCount() > 0 && sent.load() > 600);
    QPointer<MainHidInterFace> channel = rig.link->m_hidInterFace;
    rig.link.reset();
    linkGone = true;
    QVERIFY(channel.isNull());
    sender.join(); // the device went on sending past the close
    device->setReportObserver(nullptr);
    QCoreApplication::processEvents(); // work posted by the reader went with the link
}

void tst_LinkKeyThread::statusRepliesReachTheGuiWhereUsed_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("handedOut");
    QTest::newRow("keyboard: battery, mode, Win Lock") << "BX427" << true;
    QTest::newRow("mouse: nothing uses them") << "BX410" << false;
}

// A status reply answers every handshake; one that nothing on the GUI
// thread uses stays on the reader thread, so an idle device does not wake
// the GUI thread for it.
void tst_LinkKeyThread::statusRepliesReachTheGuiWhereUsed()
{
    QFETCH(QString, model);
    LinkRig rig(model);
    QVERIFY(rig.open());
    std::mutex mutex;
    QList<int> handedOut;
    QObject context;
    connect(
        rig.link->m_hidInterFace, &MainHidInterFace::sigHidDataArrived, &context,
        [&](const QByteArray &data, int, int) {
            std::lock_guard<std::mutex> lock(mutex);
            handedOut << quint8(data.at(1));
        },
        Qt::DirectConnection);
    BlockedGuiWatch watch(rig);
    rig.device->injectStatusReport();
    sendFromDevice(rig, "B 9"); // behind it: the reader is done with the status reply
    QVERIFY(watch.waitFor(0));
    std::lock_guard<std::mutex> lock(mutex);
    QTEST(handedOut.contains(0x01), "handedOut");
}

QTEST_MAIN(tst_LinkKeyThread)
#include "tst_linkkeythread.moc"
