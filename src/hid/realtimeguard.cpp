// Puts real-time threads back to normal priority before the kernel's real-time limit kills the process.
#include "realtimeguard.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {
// Only lock-free atomics here: the handler reads them.
std::array<std::atomic<long>, 8> g_guarded {};
std::atomic<int> g_demotions { 0 };

#ifdef Q_OS_LINUX
qint64 limitValue(rlim_t value)
{
    return value == RLIM_INFINITY ? realtimeGuard::kUnlimited : qint64(value);
}

// Async-signal-safe. true when the thread ran at a real-time priority and
// runs at normal priority now. The broker hands out real-time with
// SCHED_RESET_ON_FORK, and only a privileged caller may clear that flag
// (EPERM otherwise): it is kept, so that an ordinary user's thread is put
// back too.
bool demoteThread(long threadId)
{
    const long policy = ::syscall(SYS_sched_getscheduler, threadId);
    if (policy < 0 || (policy & ~long(SCHED_RESET_ON_FORK)) == SCHED_OTHER)
        return false;
    sched_param normal {};
    const long normalPolicy = SCHED_OTHER | (policy & long(SCHED_RESET_ON_FORK));
    return ::syscall(SYS_sched_setscheduler, threadId, normalPolicy, &normal) == 0;
}

// Async-signal-safe: plain system calls and lock-free atomics. The signal
// goes to the process, not to the thread that ran too long, so every
// guarded thread at real-time priority is put back; a reader asks for it
// again only when it starts anew.
void onProcessorLimit(int)
{
    const int savedErrno = errno;
    bool demoted = false;
    for (std::atomic<long> &slot : g_guarded) {
        const long threadId = slot.load();
        if (threadId != 0 && demoteThread(threadId))
            demoted = true;
    }
    if (demoted) {
        g_demotions.fetch_add(1);
        // The kernel raised the soft limit by a second as it sent the
        // signal, past the hard one: a thread that goes real-time again
        // would meet SIGKILL without a warning.
        rlimit limit {};
        if (::syscall(SYS_prlimit64, 0, RLIMIT_RTTIME, nullptr, &limit) == 0 && limit.rlim_max != RLIM_INFINITY) {
            const qint64 soft = realtimeGuard::softLimitFor(limitValue(limit.rlim_max), realtimeGuard::kUnlimited);
            const qint64 current = limitValue(limit.rlim_cur);
            if (soft >= 0 && (current < 0 || current > soft)) {
                limit.rlim_cur = rlim_t(soft);
                ::syscall(SYS_prlimit64, 0, RLIMIT_RTTIME, &limit, nullptr);
            }
        }
    } else {
        // Not ours (a processor-time limit set by the user): what SIGXCPU
        // does without this handler.
        ::signal(SIGXCPU, SIG_DFL);
        ::raise(SIGXCPU);
    }
    errno = savedErrno;
}

// Installed before any guarded thread is real-time: the broker sets the
// limit only as it grants, and SIGXCPU without a handler ends the process.
void installHandler()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_handler = onProcessorLimit;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGXCPU, &action, nullptr);
    });
}

// false, with the reason, when the hard limit leaves no room for the
// warning before the kill.
bool keepSoftLimitBelowHard(QString *why)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return true; // no such limit on this kernel
    const qint64 hard = limitValue(limit.rlim_max);
    const qint64 soft = realtimeGuard::softLimitFor(hard, limitValue(limit.rlim_cur));
    if (soft == realtimeGuard::kNoRoom) {
        if (why)
            *why = QStringLiteral("the real-time limit of %1 ms leaves no room for a warning before the kernel "
                                  "ends the program")
                       .arg(double(hard) / 1000.0);
        return false;
    }
    if (soft == limitValue(limit.rlim_cur))
        return true;
    limit.rlim_cur = rlim_t(soft);
    if (::setrlimit(RLIMIT_RTTIME, &limit) == 0)
        return true;
    if (why)
        *why = QStringLiteral("the real-time limit's soft part cannot be lowered (%1)").arg(errno);
    return false;
}
#endif
} // namespace

qint64 realtimeGuard::softLimitFor(qint64 hardUs, qint64 softUs)
{
    if (hardUs < 0)
        return softUs;
    const qint64 most = std::min(hardUs / 2, hardUs - kTickMarginUs);
    if (most < kLeastSoftUs)
        return kNoRoom;
    return softUs >= 0 && softUs <= most ? softUs : most;
}

bool realtimeGuard::guardThread(qint64 threadId, QString *why)
{
#ifdef Q_OS_LINUX
    installHandler();
    if (keepSoftLimitBelowHard(why)) {
        for (std::atomic<long> &slot : g_guarded) {
            long empty = 0;
            if (slot.compare_exchange_strong(empty, long(threadId)))
                return true;
        }
        if (why)
            *why = QStringLiteral("no guard is free for it");
    }
    // Unguarded, a real-time thread could take the program with it.
    demoteThread(long(threadId));
#else
    Q_UNUSED(threadId);
    if (why)
        *why = QStringLiteral("real-time priority is not used on this system");
#endif
    return false;
}

void realtimeGuard::releaseThread(qint64 threadId)
{
    for (std::atomic<long> &slot : g_guarded) {
        long guarded = long(threadId);
        slot.compare_exchange_strong(guarded, 0);
    }
}

int realtimeGuard::demotions()
{
    return g_demotions.load();
}
