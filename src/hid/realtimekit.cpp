// A client of the desktop's real-time broker (RealtimeKit) on the system bus.
#include "realtimekit.h"

#include <algorithm>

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
// in the time they may run without sleeping. The reader sleeps between
// reports, so the limit never bites it; a limit already lower is kept.
bool limitRealTime(qlonglong maximumUs)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return false;
    const rlim_t wanted = rlim_t(maximumUs);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= wanted && limit.rlim_cur == limit.rlim_max)
        return true;
    limit.rlim_max = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(limit.rlim_max, wanted);
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_RTTIME, &limit) == 0;
}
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
    if (!limitRealTime(maximumRealTimeUs)) {
        qCDebug(lcHid) << "Cannot limit the real-time slice as the broker requires";
        return false;
    }
    QDBusMessage request = QDBusMessage::createMethodCall(
        kService, kPath, QString::fromLatin1(kInterface), QStringLiteral("MakeThreadRealtime"));
    request << quint64(threadId) << quint32(priority);
    const QDBusMessage reply = bus.call(request, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcHid).noquote() << "The real-time broker refused:" << reply.errorMessage();
        return false;
    }
    return true;
}
