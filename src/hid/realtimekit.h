// Asks the desktop's real-time broker for a real-time priority, where the program may not take one itself.
#pragma once

#include <QDBusConnection>

// On a Linux desktop an ordinary user's program may not raise a thread to a
// real-time priority itself; the system's broker (RealtimeKit, on the system
// bus, which audio servers use for the same need) grants one to a thread of
// the caller's own process on request, within limits it advertises. One of
// those limits is that the process has a limit on the processor time a
// real-time thread may take without sleeping; it is set here, to the
// broker's maximum (the soft limit half of it), only once the broker's
// properties say the request can be granted, and put back as it was when
// the broker refuses or does not answer.
namespace realtimeKit {

// Blocks at most about a quarter second in all. threadId is the kernel's id
// of the thread (gettid). true when the broker granted round-robin at
// `priority`; false, with a line in the log, when there is no broker, it
// refused, or it allows less than that priority. Asking again later is
// fine: a broker that was slow or said no may grant the next request.
bool makeThreadRealtime(qint64 threadId, int priority, QDBusConnection bus = QDBusConnection::systemBus());

} // namespace realtimeKit
