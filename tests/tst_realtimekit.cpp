// Tests of the real-time broker client, against a stand-in broker on a private bus, and of the real-time guard.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <pthread.h>
#include <sched.h>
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

#include "hid/realtimeguard.h"
#include "hid/realtimekit.h"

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
    QList<QPair<qulonglong, uint>> requests;

    int maxRealtimePriority() const { return maxPriority; }
    qlonglong rtTimeUSecMax() const { return 200000; }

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
} // namespace

class tst_RealtimeKit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void request_data();
    void request();
    void runawayThreadIsPutBackNotKilled();

private:
    QTemporaryDir m_folder;
    QProcess m_bus;
    QString m_address;
};

void tst_RealtimeKit::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    QVERIFY2(!daemon.isEmpty(), "dbus-daemon not found: install the Debian package 'dbus-daemon'");
    QVERIFY(m_folder.isValid());
    m_bus.start(daemon,
        { "--session", "--nofork", "--nopidfile", "--print-address",
            "--address=unix:path=" + m_folder.filePath("bus") });
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 20000);
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void tst_RealtimeKit::cleanupTestCase()
{
    m_bus.kill();
    m_bus.waitForFinished();
}

enum class Broker { Grants, Refuses, TimesOut, AllowsLess, Absent };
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
    QTest::newRow("no broker") << Broker::Absent << false << 0;
}

// The request comes from another thread, as the reader asks from its own;
// this thread answers as the broker meanwhile.
void tst_RealtimeKit::request()
{
    QFETCH(Broker, broker);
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
        // The broker's condition, met before asking; the soft limit below
        // the hard one, so the kernel warns before it kills.
        QVERIFY(after.rlim_max != RLIM_INFINITY && after.rlim_max <= 200000);
        QVERIFY(after.rlim_cur < after.rlim_max);
    } else {
        // Lowered only for a request that could be granted, and put back
        // after a refusal or a time-out; without the privilege to raise a
        // hard limit, the soft one as far as the hard one lets it.
        if (privileged || standIn.requests.isEmpty())
            QCOMPARE(after.rlim_max, before.rlim_max);
        QCOMPARE(after.rlim_cur, std::min(before.rlim_cur, after.rlim_max));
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

    std::atomic<bool> done { false };
    std::atomic<bool> realtime { false };
    std::atomic<int> policyAfter { -1 };
    rlimit guarded {};
    rlimit afterwards {};
    std::thread runaway([&] {
        sched_param priority {};
        priority.sched_priority = 2;
        if (::pthread_setschedparam(::pthread_self(), SCHED_RR, &priority) == 0) {
            realtime = true;
            const qint64 threadId = ::syscall(SYS_gettid);
            realtimeGuard::guardThread(threadId);
            ::getrlimit(RLIMIT_RTTIME, &guarded);
            // Runs until put back; two seconds is ten times the hard limit.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (::sched_getscheduler(0) != SCHED_OTHER && std::chrono::steady_clock::now() < giveUp) { }
            policyAfter = ::sched_getscheduler(0);
            ::getrlimit(RLIMIT_RTTIME, &afterwards);
            realtimeGuard::releaseThread(threadId);
        }
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 20000);
    runaway.join();
    ::setrlimit(RLIMIT_RTTIME, &saved);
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

QTEST_GUILESS_MAIN(tst_RealtimeKit)
#include "tst_realtimekit.moc"
