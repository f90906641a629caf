// Reads a Linux hidraw node with a wait that another thread can end.
#include "hidrawreader.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

hidrawReader::hidrawReader(const QByteArray &nativePath)
{
    m_fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd >= 0)
        m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

hidrawReader::~hidrawReader()
{
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    if (m_fd >= 0)
        ::close(m_fd);
}

int hidrawReader::read(unsigned char *data, std::size_t length, int timeoutMs)
{
    if (!isOpen())
        return -1;
    pollfd fds[2] = { { m_fd, POLLIN, 0 }, { m_wakeFd, POLLIN, 0 } };
    const int ready = ::poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    // The wake-up counter is never read back: an interrupted reader stays
    // interrupted, as its channel is closing.
    if (ready == 0 || (fds[1].revents & POLLIN))
        return 0;
    if (fds[0].revents & POLLIN) {
        const ssize_t count = ::read(m_fd, data, length);
        if (count >= 0)
            return static_cast<int>(count);
        return errno == EAGAIN || errno == EINTR ? 0 : -1;
    }
    return (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) ? -1 : 0;
}

void hidrawReader::interrupt()
{
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    // A full counter (never, at one write per close) would still wake it.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

#else

hidrawReader::hidrawReader(const QByteArray &) { }
hidrawReader::~hidrawReader() = default;
int hidrawReader::read(unsigned char *, std::size_t, int)
{
    return -1;
}
void hidrawReader::interrupt() { }

#endif
