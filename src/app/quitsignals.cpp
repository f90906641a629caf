// Signal handlers that hand SIGTERM, SIGINT and SIGHUP to the event loop.
#include "quitsignals.h"

#include "logcategories.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {
// Catches SIGTERM, SIGINT and SIGHUP with a handler that only writes the signal number into a
// non-blocking pipe; a notifier on the pipe's read end calls readPipe in the event loop, which
// emits quitRequested once per byte. The pipe and the saved previous handlers are file-level
// state, and the destructor restores the handlers before it closes the pipe.
constexpr int kQuitSignals[] = { SIGTERM, SIGINT, SIGHUP };
int g_pipe[2] = { -1, -1 };
struct sigaction g_previous[sizeof(kQuitSignals) / sizeof(kQuitSignals[0])];

void onQuitSignal(int signalNumber)
{
    // write may change errno under the interrupted code, so errno is restored afterwards.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    // Full pipe: a quit is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

bool makePipe()
{
    if (::pipe(g_pipe) != 0)
        return false;
    for (const int fd : g_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
}
} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    // An already open pipe means another object owns the handlers, so this one stays uninstalled
    // with a null notifier.
    if (g_pipe[0] >= 0 || !makePipe()) {
        qWarning() << "Quit signals not handled: no pipe (or a second handler object)";
        return;
    }
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
        ::sigaction(kQuitSignals[i], &action, &g_previous[i]);
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
        ::sigaction(kQuitSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    for (int &fd : g_pipe) {
        ::close(fd);
        fd = -1;
    }
}

void QuitSignals::readPipe()
{
    char byte = 0;
    // The read end is non-blocking, so this loop drains every queued byte and stops once the pipe
    // is empty.
    while (::read(g_pipe[0], &byte, 1) == 1) {
        qCDebug(lcApp) << "------------------ quit signal" << int(byte) << "received: quitting in order";
        emit quitRequested(byte);
    }
}
