// Change notices for the hot-plug poller: a shared flag and a watch of the device-node folder.
#include "hidchangewatch.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "hid/hidlog.h"

// Wraps two kernel notices for the hot-plug poller: an eventfd counter that any thread raises and
// its owner lowers, and an inotify queue on a device folder whose events are filtered by a name
// prefix. Both descriptors are non-blocking, so raise, take and takeChanges never wait; the poller
// waits on fd() with poll and then empties them. A flag whose eventfd failed stays invalid, and
// its raise and take do nothing.
HidChangeFlag::HidChangeFlag()
    : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_fd < 0)
        qCWarning(lcHid).noquote() << "Hot-plug notice unavailable:" << QString::fromLocal8Bit(std::strerror(errno));
}

HidChangeFlag::~HidChangeFlag()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void HidChangeFlag::raise()
{
    const std::uint64_t one = 1;
    // EAGAIN means the counter is already at its maximum, so the flag stays raised and no notice
    // is lost.
    if (m_fd >= 0 && ::write(m_fd, &one, sizeof one) < 0 && errno != EAGAIN)
        qCWarning(lcHid).noquote() << "Hot-plug notice lost:" << QString::fromLocal8Bit(std::strerror(errno));
}

bool HidChangeFlag::take()
{
    std::uint64_t count = 0;
    // An eventfd read returns the whole count and resets it to zero, so several raises are lowered
    // by one take; on an empty counter the read fails with EAGAIN and take returns false.
    return m_fd >= 0 && ::read(m_fd, &count, sizeof count) == sizeof count && count > 0;
}

HidFlagWatch::HidFlagWatch(std::shared_ptr<HidChangeFlag> flag)
    : m_flag(std::move(flag))
{
}

std::unique_ptr<HidNodeWatch> HidNodeWatch::create(const QByteArray &folder, const QByteArray &prefix)
{
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) {
        qCInfo(lcHid).noquote() << "Cannot watch" << folder
                                << "for devices:" << QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    // IN_ATTRIB catches the permission change of an access grant; IN_ONLYDIR makes the watch fail
    // on anything that is not a folder.
    const std::uint32_t events
        = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(fd, folder.constData(), events) < 0) {
        qCInfo(lcHid).noquote() << "Cannot watch" << folder
                                << "for devices:" << QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<HidNodeWatch>(new HidNodeWatch(fd, prefix));
}

HidNodeWatch::HidNodeWatch(int fd, const QByteArray &prefix)
    : m_fd(fd)
    , m_prefix(prefix)
{
}

HidNodeWatch::~HidNodeWatch()
{
    ::close(m_fd);
}

bool HidNodeWatch::takeChanges()
{
    // Room for many events at once; the kernel never splits one.
    std::vector<char> buffer(64 * (sizeof(inotify_event) + 256));
    bool concerned = false;
    for (;;) {
        // Reading until the queue is empty leaves fd() unreadable, so the next poll sleeps.
        const ssize_t got = ::read(m_fd, buffer.data(), buffer.size());
        if (got <= 0)
            return concerned; // EAGAIN: all taken
        std::size_t at = 0;
        while (at + sizeof(inotify_event) <= std::size_t(got)) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char *name = buffer.data() + at + sizeof event;
            // The bound is both event.len and the bytes left, so a name is never read past the
            // buffer; an event with no name gets length 0 and only its mask counts.
            const std::size_t nameLength = ::strnlen(name, std::min<std::size_t>(event.len, got - at - sizeof event));
            // A folder that is gone (or moved away) tells nothing more.
            if (event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT))
                m_lost = true;
            // An overflowed queue or a lost folder may hide anything.
            if ((event.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT))
                || QByteArray::fromRawData(name, int(nameLength)).startsWith(m_prefix))
                concerned = true;
            // Each record is its header followed by event.len bytes of padded name.
            at += sizeof event + event.len;
        }
    }
}
