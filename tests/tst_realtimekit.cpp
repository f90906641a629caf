// Tests of the real-time broker client, against a stand-in broker on a private bus, and of the real-time guard.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

#include <grp.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "hid/mainhidinterface.h"
#include "hid/realtimeguard.h"
#include "hid/realtimekit.h"
#include "hidtestsupport.h"

namespace {
// Answers as the desktop's broker does: two properties and the request.
class StandInBroker : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.RealtimeKit1")
    Q_PROPERTY(int MaxRealtimePriority READ maxRealtimePriority)
    Q_PROPERTY(qlonglong RTTimeUSecMax READ rtTimeUSecMax)
public:
    int maxPriority = 20;
    bool grants = true;
    bool slow = false; // answers after the client gave up, as on a busy bus at login
    qlonglong maxRealTimeUs = 200000;
    QList<QPair<qulonglong, uint>> requests;

    int maxRealtimePriority() const { return maxPriority; }
    qlonglong rtTimeUSecMax() const { return maxRealTimeUs; }

public slots:
    void MakeThreadRealtime(qulonglong thread, uint priority)
    {
        requests.append({ thread, priority });
        if (slow) {
            setDelayedReply(true);
            QTimer::singleShot(500, this, [reply = message().createReply(), bus = connection()]() mutable {
                bus.send(reply);
            });
        } else if (!grants) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not allowed"));
        }
    }
};

bool mayRaiseHardLimits()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapEff:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> 24) & 1; // CAP_SYS_RESOURCE
    }
    return false;
}

// The policy without the flag that a broker's grant carries.
int basePolicy(int policy)
{
    return policy < 0 ? policy : policy & ~SCHED_RESET_ON_FORK;
}

// Set in the copy of this test that runs as an ordinary user: the user, and
// when it becomes that user ("start", or "grant": once a thread was made
// real-time).
const char *const kUnprivilegedUid = "ZEVRIN_TEST_AS_UID";
const char *const kDropPoint = "ZEVRIN_TEST_DROP_AT";

// Whether a thread of this process may take the round-robin priority that
// the tests give their runaway thread.
bool mayTakeRealtime()
{
    bool allowed = false;
    std::thread probe([&allowed] {
        sched_param priority {};
        priority.sched_priority = 2;
        allowed = ::pthread_setschedparam(::pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &priority) == 0;
    });
    probe.join();
    return allowed;
}

// The processor time the calling thread has taken.
qint64 threadProcessorUs()
{
    timespec used {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000000 + used.tv_nsec / 1000;
}

// The lines logged while it lives, from any thread.
class LoggedLines
{
public:
    LoggedLines()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LoggedLines::handle);
    }
    ~LoggedLines()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LoggedLines(const LoggedLines &) = delete;
    LoggedLines &operator=(const LoggedLines &) = delete;
    bool contains(const QString &text) const
    {
        QMutexLocker lock(&m_mutex);
        return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) { return line.contains(text); });
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (LoggedLines *lines = s_current) {
            QMutexLocker lock(&lines->m_mutex);
            lines->m_lines.append(text);
        }
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s: %s\n", context.category, qPrintable(text));
    }
    static inline std::atomic<LoggedLines *> s_current { nullptr };
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
} // namespace

static int becomeOrdinaryUser(const char *uidText);

class tst_RealtimeKit : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void request_data();
    void request();
    void runawayThreadIsPutBackNotKilled();
    void asOrdinaryUser_data();
    void asOrdinaryUser();
    // Last: without CAP_SYS_RESOURCE (a container's root) the hard limits it
    // lowers stay lowered for the rest of the process and its children.
    void readerUnderHardLimit_data();
    void readerUnderHardLimit();

private:
    bool startBus();

    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_bus;
    QString m_address;
};

// The bus is started by the first test that needs it: the copy of this
// program that becomes an ordinary user halfway could not end it.
bool tst_RealtimeKit::startBus()
{
    if (!m_address.isEmpty())
        return true;
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) {
        qWarning("dbus-daemon not found: install the Debian package 'dbus-daemon'");
        return false;
    }
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
        return false;
    m_bus.start(daemon,
        { "--session", "--nofork", "--nopidfile", "--print-address",
            "--address=unix:path=" + m_folder->filePath("bus") });
    if (!m_bus.waitForStarted() || !QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 20000))
        return false;
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    return !m_address.isEmpty();
}

void tst_RealtimeKit::cleanupTestCase()
{
    if (m_bus.state() == QProcess::NotRunning)
        return;
    m_bus.kill();
    m_bus.waitForFinished();
}

enum class Broker { Grants, Refuses, TimesOut, AllowsLess, AllowsTenMs, Absent };
Q_DECLARE_METATYPE(Broker)

void tst_RealtimeKit::request_data()
{
    QTest::addColumn<Broker>("broker");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<int>("requests");
    // Refusals first: the process starts without a limit, and a hard limit
    // lowered by a grant cannot be raised again without a privilege.
    QTest::newRow("refused") << Broker::Refuses << false << 1;
    QTest::newRow("timed out") << Broker::TimesOut << false << 1;
    QTest::newRow("granted") << Broker::Grants << true << 1;
    QTest::newRow("allows a lower priority only") << Broker::AllowsLess << false << 0;
    // Too small a limit for a warning before the kill: not even asked.
    QTest::newRow("allows 10 ms only") << Broker::AllowsTenMs << false << 0;
    QTest::newRow("no broker") << Broker::Absent << false << 0;
}

// The request comes from another thread, as the reader asks from its own;
// this thread answers as the broker meanwhile.
void tst_RealtimeKit::request()
{
    QFETCH(Broker, broker);
    QVERIFY(startBus());
    const QString tag = QTest::currentDataTag();
    QDBusConnection service = QDBusConnection::connectToBus(m_address, "service " + tag);
    QDBusConnection client = QDBusConnection::connectToBus(m_address, "client " + tag);
    QVERIFY(service.isConnected() && client.isConnected());
    StandInBroker standIn;
    standIn.grants = broker != Broker::Refuses;
    standIn.slow = broker == Broker::TimesOut;
    // Without a limit to begin with, as a desktop session starts, where the
    // process may raise its hard limit again (CAP_SYS_RESOURCE).
    const bool privileged = mayRaiseHardLimits();
    if (privileged) {
        const rlimit unlimited { RLIM_INFINITY, RLIM_INFINITY };
        QCOMPARE(::setrlimit(RLIMIT_RTTIME, &unlimited), 0);
    }
    rlimit before {};
    QCOMPARE(::getrlimit(RLIMIT_RTTIME, &before), 0);
    standIn.maxPriority = broker == Broker::AllowsLess ? 1 : 20;
    if (broker == Broker::AllowsTenMs)
        standIn.maxRealTimeUs = 10000;
    if (broker != Broker::Absent) {
        QVERIFY(service.registerService("org.freedesktop.RealtimeKit1"));
        QVERIFY(service.registerObject("/org/freedesktop/RealtimeKit1", &standIn,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    }

    std::atomic<bool> done { false };
    bool granted = false;
    qint64 threadId = 0;
    std::thread asker([&] {
        threadId = ::syscall(SYS_gettid);
        granted = realtimeKit::makeThreadRealtime(threadId, 2, client);
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 20000);
    asker.join();

    QTEST(granted, "granted");
    QTEST(int(standIn.requests.size()), "requests");
    if (!standIn.requests.isEmpty()) {
        QCOMPARE(standIn.requests.first().first, qulonglong(threadId));
        QCOMPARE(standIn.requests.first().second, 2u);
    }
    rlimit after {};
    QCOMPARE(::getrlimit(RLIMIT_RTTIME, &after), 0);
    if (granted) {
        // The broker's condition, met before asking; the soft limit two
        // slow ticks below the hard one, so the kernel warns before it kills.
        QVERIFY(after.rlim_max != RLIM_INFINITY && after.rlim_max <= 200000);
        QVERIFY(after.rlim_cur + realtimeGuard::kTickMarginUs <= after.rlim_max);
    } else if (privileged || standIn.requests.isEmpty()) {
        // Lowered only for a request that could be granted, and put back
        // after a refusal or a time-out.
        QCOMPARE(after.rlim_max, before.rlim_max);
        QCOMPARE(after.rlim_cur, before.rlim_cur);
    } else {
        // Without the privilege to raise a hard limit again, the soft one
        // goes back only as far as still leaves the warning: a late grant
        // made the thread real-time all the same.
        QVERIFY(after.rlim_max <= 200000);
        QVERIFY(after.rlim_cur + realtimeGuard::kTickMarginUs <= after.rlim_max);
        if (before.rlim_cur != RLIM_INFINITY)
            QVERIFY(after.rlim_cur <= before.rlim_cur);
    }
    service.unregisterObject("/org/freedesktop/RealtimeKit1");
    service.unregisterService("org.freedesktop.RealtimeKit1");
    QDBusConnection::disconnectFromBus("service " + tag);
    QDBusConnection::disconnectFromBus("client " + tag);
}

// A real-time thread that runs without sleeping, under the limit a broker
// demands (as `prlimit --rttime=200000:200000` sets it): the kernel would
// kill the whole process at the hard limit. The guard keeps the soft limit
// below it and puts the thread back to normal priority at SIGXCPU.
void tst_RealtimeKit::runawayThreadIsPutBackNotKilled()
{
    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_RTTIME, &saved), 0);
    const rlimit tight { 200000, 200000 };
    QCOMPARE(::setrlimit(RLIMIT_RTTIME, &tight), 0);
    const int demotionsBefore = realtimeGuard::demotions();

    std::mutex stageMutex;
    std::condition_variable stageChanged;
    int stage = 0; // 1: the thread asked for real-time, 2: it may run
    std::atomic<bool> realtime { false };
    std::atomic<int> policyAfter { -1 };
    rlimit guarded {};
    rlimit afterwards {};
    std::thread runaway([&] {
        sched_param priority {};
        priority.sched_priority = 2;
        // As the broker grants it: a child would start at normal priority.
        realtime = ::pthread_setschedparam(::pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &priority) == 0;
        {
            std::unique_lock<std::mutex> lock(stageMutex);
            stage = 1;
            stageChanged.notify_all();
            stageChanged.wait(lock, [&] { return stage == 2; });
        }
        if (!realtime)
            return;
        const qint64 threadId = ::syscall(SYS_gettid);
        realtimeGuard::guardThread(threadId);
        ::getrlimit(RLIMIT_RTTIME, &guarded);
        // Runs until put back; two seconds is ten times the hard limit.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (basePolicy(::sched_getscheduler(0)) != SCHED_OTHER && std::chrono::steady_clock::now() < giveUp) { }
        policyAfter = basePolicy(::sched_getscheduler(0));
        ::getrlimit(RLIMIT_RTTIME, &afterwards);
        realtimeGuard::releaseThread(threadId);
    });
    bool ordinary = true;
    {
        std::unique_lock<std::mutex> lock(stageMutex);
        stageChanged.wait(lock, [&] { return stage == 1; });
        // In the copy that runs as an ordinary user: the grant came from a
        // privileged broker, the rest runs without privilege.
        if (const char *uid = std::getenv(kUnprivilegedUid); uid && qgetenv(kDropPoint) == "grant")
            ordinary = becomeOrdinaryUser(uid) == 0;
        stage = 2;
        stageChanged.notify_all();
    }
    runaway.join();
    ::setrlimit(RLIMIT_RTTIME, &saved); // an ordinary user cannot raise the hard limit again: no matter
    QVERIFY(ordinary);
    if (!realtime)
        QSKIP("This process may not take a real-time priority");
    QCOMPARE(guarded.rlim_max, rlim_t(200000));
    QVERIFY(guarded.rlim_cur < guarded.rlim_max);
    QCOMPARE(policyAfter.load(), SCHED_OTHER);
    QCOMPARE(realtimeGuard::demotions(), demotionsBefore + 1);
    // Still a warning before the kill for the next thread that runs away.
    QCOMPARE(afterwards.rlim_max, rlim_t(200000));
    QVERIFY(afterwards.rlim_cur < afterwards.rlim_max);
}

void tst_RealtimeKit::readerUnderHardLimit_data()
{
    QTest::addColumn<int>("hardUs"); // soft limit the same, as `prlimit --rttime=N:N` sets it
    QTest::addColumn<bool>("realTime"); // the reader may run at real-time priority
    // Falling: an ordinary user may lower a hard limit, never raise it.
    QTest::newRow("hard limit 200 ms") << 200000 << true;
    QTest::newRow("hard limit 30 ms") << 30000 << true; // the least that leaves room
    QTest::newRow("hard limit 12 ms") << 12000 << false;
    QTest::newRow("hard limit 4 ms") << 4000 << false;
}

// A device's reader that runs on without sleeping (here its report hook),
// under a small hard limit on real-time processor time: the kernel checks it
// per scheduler tick, the hard limit first. The reader is put back to
// normal priority and says so, or, where the hard limit leaves no room for
// the warning, never takes real-time priority and says why. The process is
// never killed (a kill ends this test program).
void tst_RealtimeKit::readerUnderHardLimit()
{
    QFETCH(int, hardUs);
    QFETCH(bool, realTime);
    if (realTime && !mayTakeRealtime())
        QSKIP("This process may not take a real-time priority");
    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_RTTIME, &saved), 0);
    const rlimit tight { rlim_t(hardUs), rlim_t(hardUs) };
    QCOMPARE(::setrlimit(RLIMIT_RTTIME, &tight), 0);
    const int demotionsBefore = realtimeGuard::demotions();
    LoggedLines logged;

    EmulatorScope emulator;
    const auto device = emulator.layer.addModel("BX427");
    MainHidInterFace channel(1, "BX427");
    std::atomic<int> policyBefore { -1 };
    std::atomic<int> policyAfter { -1 };
    std::atomic<qint64> ranUs { 0 };
    std::atomic<bool> started { false };
    std::atomic<bool> done { false };
    channel.setReportHook([&](const hidReport &report, int) {
        if (report[1] != 0x7E) {
            started = true; // the answer to the open's serial query
            return false;
        }
        policyBefore = basePolicy(::sched_getscheduler(0));
        // Runs until put back, or for ten times the hard limit of
        // processor time at most.
        const qint64 start = threadProcessorUs();
        const qint64 budget = 10 * qint64(hardUs) + 100000;
        while (basePolicy(::sched_getscheduler(0)) != SCHED_OTHER || policyBefore == SCHED_OTHER) {
            if (threadProcessorUs() - start > budget)
                break;
        }
        ranUs = threadProcessorUs() - start;
        policyAfter = basePolicy(::sched_getscheduler(0));
        done = true;
        return true;
    });
    QCOMPARE(channel.openHid(device->vendorPath()), 0);
    channel.start();
    QTRY_VERIFY(started.load());
    // In the copy that runs as an ordinary user: the reader took its
    // priority, the rest runs without privilege.
    if (const char *uid = std::getenv(kUnprivilegedUid); uid && qgetenv(kDropPoint) == "reader")
        QCOMPARE(becomeOrdinaryUser(uid), 0);
    device->sendReport(device->makeReport(0x7E, QByteArray()));
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 30000);
    if (realTime) {
        QCOMPARE(policyBefore.load(), int(SCHED_RR));
        QCOMPARE(policyAfter.load(), int(SCHED_OTHER));
        QCOMPARE(realtimeGuard::demotions(), demotionsBefore + 1);
        QTRY_VERIFY(logged.contains("runs at normal priority from now on"));
        // Warned well before the kill, for the next reader too.
        rlimit afterwards {};
        QCOMPARE(::getrlimit(RLIMIT_RTTIME, &afterwards), 0);
        QCOMPARE(afterwards.rlim_max, rlim_t(hardUs));
        QVERIFY(afterwards.rlim_cur + realtimeGuard::kTickMarginUs <= afterwards.rlim_max);
    } else {
        QCOMPARE(policyBefore.load(), int(SCHED_OTHER));
        QVERIFY(ranUs.load() > 10 * qint64(hardUs)); // far past the limit, had it counted
        QCOMPARE(realtimeGuard::demotions(), demotionsBefore);
        QVERIFY(logged.contains("stays at normal priority"));
    }
    channel.closeHid();
    ::setrlimit(RLIMIT_RTTIME, &saved); // an ordinary user cannot raise the hard limit again: no matter
}

void tst_RealtimeKit::asOrdinaryUser_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QByteArray>("dropPoint");
    QTest::addColumn<QByteArray>("passed");
    // The broker, privileged, makes a thread of the user's process
    // real-time; everything after runs as the user.
    QTest::newRow("a thread the broker made real-time")
        << "runawayThreadIsPutBackNotKilled" << QByteArray("grant")
        << QByteArray("PASS   : tst_RealtimeKit::runawayThreadIsPutBackNotKilled()");
    // The limits a user's process sets and puts back for a request.
    QTest::newRow("asking the broker") << "request" << QByteArray("start")
                                       << QByteArray("PASS   : tst_RealtimeKit::request(granted)");
    // The reader under limits a broker or the user set, each in a process
    // of its own: it takes what priority it may (as the broker would grant
    // it), then runs on without sleeping as the user.
    for (const char *row : { "hard limit 200 ms", "hard limit 12 ms", "hard limit 4 ms" }) {
        QTest::newRow(qPrintable(QString("the reader, %1").arg(row)))
            << QString("readerUnderHardLimit:%1").arg(row) << QByteArray("reader")
            << QByteArray("PASS   : tst_RealtimeKit::readerUnderHardLimit(") + row + ")";
    }
}

// The guard and the broker's client as an ordinary user meets them: a
// thread made real-time carries SCHED_RESET_ON_FORK, which only a privilege
// may clear, and a hard limit lowered stays lowered. CI runs as root, so
// these tests run again in a copy of this program that becomes the user
// nobody, as a desktop session's user is.
void tst_RealtimeKit::asOrdinaryUser()
{
    QFETCH(QString, test);
    QFETCH(QByteArray, dropPoint);
    QFETCH(QByteArray, passed);
    if (::geteuid() != 0)
        QSKIP("The other tests ran as an ordinary user already");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kUnprivilegedUid, QStringLiteral("65534"));
    environment.insert(kDropPoint, QString::fromLatin1(dropPoint));
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp")); // writable for that user
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), { test });
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    // Killed by SIGXCPU (exit 152 in a shell) when the guard fails.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains(passed) || (dropPoint == "grant" && !mayTakeRealtime()), output.constData());
}

// Becomes the user uidText names, for the whole process. The leak checker
// at exit then still inspects the process as a debugger would, and a
// SIGXCPU that ends it leaves no core behind.
static int becomeOrdinaryUser(const char *uidText)
{
    const uid_t uid = uid_t(std::strtoul(uidText, nullptr, 10));
    const rlimit noCore { 0, 0 };
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid_t(uid)) != 0
        || ::setuid(uid) != 0 || ::getuid() != uid) {
        std::perror("becoming an ordinary user");
        return -1;
    }
    ::prctl(PR_SET_DUMPABLE, 1);
    return 0;
}

int main(int argc, char *argv[])
{
    if (const char *uid = std::getenv(kUnprivilegedUid); uid && qgetenv(kDropPoint) == "start") {
        if (becomeOrdinaryUser(uid) != 0)
            return 2;
    }
    QCoreApplication app(argc, argv);
    tst_RealtimeKit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realtimekit.moc"
