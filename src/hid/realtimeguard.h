// Keeps a real-time thread that runs too long from getting the whole program killed.
#pragma once

#include <QString>
#include <QtGlobal>

// Where the process has a limit on the processor time a real-time thread may
// take without sleeping (RLIMIT_RTTIME; the desktop's real-time broker
// demands one), the kernel ends the process with SIGKILL when a thread
// reaches the hard limit; at the soft limit it first sends SIGXCPU. A thread
// that runs at real-time priority is guarded here: the soft limit is kept
// far enough below the hard one, and on SIGXCPU every guarded thread is put
// back to normal priority, where the limit no longer counts, so the program
// lives on.
//
// The kernel counts that time in scheduler ticks (10 ms at 100 Hz, the
// slowest rate in common use; 4 ms at 250 Hz), notices a limit only at the
// tick after it was passed, and looks at the hard limit first. A soft limit
// less than two such ticks below the hard one can therefore be overtaken by
// the hard one within a single tick: SIGKILL without a warning. Under a hard
// limit too small to leave that room, a thread stays at normal priority.
namespace realtimeGuard {

// Limits in microseconds, as RLIMIT_RTTIME counts them.
constexpr qint64 kUnlimited = -1;
constexpr qint64 kNoRoom = -2;
// Two ticks at 100 Hz.
constexpr qint64 kTickMarginUs = 20000;
// The least soft limit worth a real-time thread: one tick at 100 Hz. A
// reader that merely spans a tick boundary must not be taken for a runaway.
constexpr qint64 kLeastSoftUs = 10000;

// The soft limit to keep under a hard one: half the hard one, or the hard
// one less kTickMarginUs where that is lower; a soft limit already lower
// (softUs) is kept. kNoRoom when that would leave less than kLeastSoftUs;
// softUs when there is no hard limit. Plain arithmetic: the signal handler
// uses it too.
qint64 softLimitFor(qint64 hardUs, qint64 softUs);

// Before a thread takes real-time priority, and for a thread that has it
// (threadId the kernel's id, gettid). Installs the SIGXCPU handler once,
// lowers the soft limit as softLimitFor says and takes one of a few guard
// places for the thread. false, with the reason in why, when the hard limit
// leaves no room for the warning or no place is free: the thread must stay
// at normal priority, and is put back to it here should it run at a
// real-time one already (a broker's grant).
bool guardThread(qint64 threadId, QString *why = nullptr);
// The thread ends (or no longer runs at real-time priority).
void releaseThread(qint64 threadId);
// How many times guarded threads were put back to normal priority in this
// process; a thread that sees it change says so in the log.
int demotions();

} // namespace realtimeGuard
