// A client of the desktop's real-time broker (RealtimeKit) on the system bus.
#include "realtimekit.h"

#include <algorithm>
#include <mutex>

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

#include <sys/resource.h>

#include "hid/hidlog.h"
#include "hid/realtimeguard.h"

namespace {
const char *const kService = "org.freedesktop.RealtimeKit1";
const char *const kPath = "/org/freedesktop/RealtimeKit1";
const char *const kInterface = "org.freedesktop.RealtimeKit1";
// The broker answers within milliseconds; a broker that does not must not
// hold up the reader that asks.
constexpr int kCallTimeoutMs = 80;

bool readProperty(QDBusConnection &bus, const char *name, qlonglong *value)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString::fromLatin1(kInterface) << QString::fromLatin1(name);
    const QDBusMessage reply = bus.call(get, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcHid).noquote() << "No real-time broker:" << reply.errorMessage();
        return false;
    }
    bool ok = false;
    *value = reply.arguments().constFirst().value<QDBusVariant>().variant().toLongLong(&ok);
    return ok;
}

// The broker grants only to a process whose real-time threads are limited
// in the time they may run without sleeping: the hard limit must be at most
// its maximum. The reader sleeps between reports, so the limit never bites
// it; a limit already lower is kept. The soft limit stays far enough below
// the hard one that the kernel warns (SIGXCPU, see realtimeGuard) before it
// kills. false, with nothing changed, when the broker's maximum leaves no
// room for that warning: the thread then stays at normal priority.
// previous gets the limit as it was, to be put back when the broker says no.
bool limitRealTime(qlonglong maximumUs, rlimit *previous)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return false;
    *previous = limit;
    const rlim_t wanted = rlim_t(maximumUs);
    limit.rlim_max = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(limit.rlim_max, wanted);
    const qint64 soft = realtimeGuard::softLimitFor(
        qint64(limit.rlim_max), limit.rlim_cur == RLIM_INFINITY ? realtimeGuard::kUnlimited : qint64(limit.rlim_cur));
    if (soft == realtimeGuard::kNoRoom) {
        qCInfo(lcHid).noquote() << QStringLiteral("The real-time broker's limit of %1 ms leaves no room for a "
                                                  "warning before the kernel ends the program: not asked")
                                       .arg(double(limit.rlim_max) / 1000.0);
        return false;
    }
    limit.rlim_cur = rlim_t(soft);
    if (limit.rlim_cur == previous->rlim_cur && limit.rlim_max == previous->rlim_max)
        return true;
    if (::setrlimit(RLIMIT_RTTIME, &limit) == 0)
        return true;
    qCDebug(lcHid) << "Cannot limit the real-time slice as the broker requires";
    return false;
}

// After a refusal the process gets back the limit it had: a limit lowered
// for nothing would only end the process sooner when something else of it
// runs at real-time priority. Raising a hard limit again takes a privilege;
// without it the hard limit stays lowered, and the soft one goes back only
// as far as still leaves the warning before the kill (a grant that came
// after the time-out made the thread real-time all the same).
void restoreRealTimeLimit(const rlimit &previous)
{
    if (::setrlimit(RLIMIT_RTTIME, &previous) == 0)
        return;
    rlimit limit {};
    if (::getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return;
    const qint64 soft = realtimeGuard::softLimitFor(qint64(limit.rlim_max),
        previous.rlim_cur == RLIM_INFINITY ? realtimeGuard::kUnlimited : qint64(previous.rlim_cur));
    if (soft >= 0)
        limit.rlim_cur = rlim_t(soft);
    ::setrlimit(RLIMIT_RTTIME, &limit);
    qCDebug(lcHid) << "The real-time slice's hard limit stays lowered";
}

// Readers of several devices may ask at once; the limit is the process's,
// so one asks at a time and a refusal restores what that request changed.
std::mutex g_requestMutex;
} // namespace

bool realtimeKit::makeThreadRealtime(qint64 threadId, int priority, QDBusConnection bus)
{
    if (!bus.isConnected()) {
        qCDebug(lcHid) << "No system bus to ask for real-time priority";
        return false;
    }
    qlonglong maximumPriority = 0;
    qlonglong maximumRealTimeUs = 0;
    if (!readProperty(bus, "MaxRealtimePriority", &maximumPriority)
        || !readProperty(bus, "RTTimeUSecMax", &maximumRealTimeUs))
        return false;
    if (priority > maximumPriority || maximumRealTimeUs <= 0) {
        qCDebug(lcHid) << "The real-time broker allows priority" << maximumPriority << "at most";
        return false;
    }
    std::lock_guard<std::mutex> serialised(g_requestMutex);
    rlimit previous {};
    if (!limitRealTime(maximumRealTimeUs, &previous))
        return false;
    QDBusMessage request = QDBusMessage::createMethodCall(
        kService, kPath, QString::fromLatin1(kInterface), QStringLiteral("MakeThreadRealtime"));
    request << quint64(threadId) << quint32(priority);
    const QDBusMessage reply = bus.call(request, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcHid).noquote() << "The real-time broker refused:" << reply.errorMessage();
        restoreRealTimeLimit(previous);
        return false;
    }
    return true;
}
