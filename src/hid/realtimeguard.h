// Keeps a real-time thread that runs too long from getting the whole program killed.
#pragma once

#include <QtGlobal>

// Where the process has a limit on the processor time a real-time thread may
// take without sleeping (RLIMIT_RTTIME; the desktop's real-time broker
// demands one), the kernel ends the process with SIGKILL when a thread
// reaches the hard limit; at the soft limit it first sends SIGXCPU. A thread
// that runs at real-time priority is guarded here: the soft limit is kept
// below the hard one, and on SIGXCPU every guarded thread is put back to
// normal priority, where the limit no longer counts, so the program lives on.
namespace realtimeGuard {

// For a thread that runs at real-time priority from now on (threadId the
// kernel's id, gettid). Lowers the soft limit to half the hard one when
// they are equal, and installs the SIGXCPU handler once. At most a few
// threads are guarded at a time; false when none is free.
bool guardThread(qint64 threadId);
// The thread ends (or no longer runs at real-time priority).
void releaseThread(qint64 threadId);
// How many times guarded threads were put back to normal priority in this
// process; a thread that sees it change says so in the log.
int demotions();

} // namespace realtimeGuard
