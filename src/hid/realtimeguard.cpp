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
        if (threadId == 0)
            continue;
        const long policy = ::syscall(SYS_sched_getscheduler, threadId);
        if (policy < 0 || (policy & ~long(SCHED_RESET_ON_FORK)) == SCHED_OTHER)
            continue;
        // The broker hands out real-time with SCHED_RESET_ON_FORK, and only
        // a privileged caller may clear that flag (EPERM otherwise): it is
        // kept, so that an ordinary user's thread is put back too.
        sched_param normal {};
        const long normalPolicy = SCHED_OTHER | (policy & long(SCHED_RESET_ON_FORK));
        if (::syscall(SYS_sched_setscheduler, threadId, normalPolicy, &normal) == 0)
            demoted = true;
    }
    if (demoted) {
        g_demotions.fetch_add(1);
        // The kernel raised the soft limit by a second as it sent the
        // signal, past the hard one: a thread that goes real-time again
        // would meet SIGKILL without a warning.
        rlimit limit {};
        if (::syscall(SYS_prlimit64, 0, RLIMIT_RTTIME, nullptr, &limit) == 0 && limit.rlim_max != RLIM_INFINITY
            && limit.rlim_cur >= limit.rlim_max) {
            limit.rlim_cur = limit.rlim_max / 2;
            ::syscall(SYS_prlimit64, 0, RLIMIT_RTTIME, &limit, nullptr);
        }
    } else {
        // Not ours (a processor-time limit set by the user): what SIGXCPU
        // does without this handler.
        ::signal(SIGXCPU, SIG_DFL);
        ::raise(SIGXCPU);
    }
    errno = savedErrno;
}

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

// A soft limit equal to the hard one means SIGKILL without a warning.
// true when there is a soft limit, so SIGXCPU may come.
bool keepSoftLimitBelowHard()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return false;
    if (limit.rlim_max != RLIM_INFINITY && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= limit.rlim_max)) {
        limit.rlim_cur = limit.rlim_max / 2;
        if (::setrlimit(RLIMIT_RTTIME, &limit) != 0)
            return false;
    }
    return limit.rlim_cur != RLIM_INFINITY;
}
#endif
} // namespace

bool realtimeGuard::guardThread(qint64 threadId)
{
#ifdef Q_OS_LINUX
    if (keepSoftLimitBelowHard())
        installHandler();
    for (std::atomic<long> &slot : g_guarded) {
        long empty = 0;
        if (slot.compare_exchange_strong(empty, long(threadId)))
            return true;
    }
#else
    Q_UNUSED(threadId);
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
