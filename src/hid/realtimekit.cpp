// A client of the desktop's real-time broker (RealtimeKit) on the system bus.
#include "realtimekit.h"

#include <algorithm>
#include <mutex>

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

#include <sys/resource.h>

#include "hid/hidlog.h"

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
// it; a limit already lower is kept. The soft limit stays below the hard one
// so that the kernel warns (SIGXCPU, see realtimeGuard) before it kills.
// previous gets the limit as it was, to be put back when the broker says no.
bool limitRealTime(qlonglong maximumUs, rlimit *previous)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return false;
    *previous = limit;
    const rlim_t wanted = rlim_t(maximumUs);
    limit.rlim_max = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(limit.rlim_max, wanted);
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= limit.rlim_max)
        limit.rlim_cur = limit.rlim_max / 2;
    if (limit.rlim_cur == previous->rlim_cur && limit.rlim_max == previous->rlim_max)
        return true;
    return ::setrlimit(RLIMIT_RTTIME, &limit) == 0;
}

// After a refusal the process gets back the limit it had: a limit lowered
// for nothing would only end the process sooner when something else of it
// runs at real-time priority. Raising a hard limit again takes a privilege;
// without it the hard limit stays lowered and the soft one goes back as far
// as the hard one lets it.
void restoreRealTimeLimit(const rlimit &previous)
{
    if (::setrlimit(RLIMIT_RTTIME, &previous) == 0)
        return;
    rlimit limit {};
    if (::getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return;
    limit.rlim_cur = previous.rlim_cur == RLIM_INFINITY ? limit.rlim_max : std::min(previous.rlim_cur, limit.rlim_max);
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
    if (!limitRealTime(maximumRealTimeUs, &previous)) {
        qCDebug(lcHid) << "Cannot limit the real-time slice as the broker requires";
        return false;
    }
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
