// Takes and gives up the single-instance lock (an flock on the lock file).
#include "instancelock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

instanceLock::instanceLock(const QString &path)
    : m_path(path)
{
}

instanceLock::~instanceLock()
{
    unlock();
}

instanceLock::Result instanceLock::tryLock()
{
    if (m_fd >= 0)
        return Result::Taken;
    m_reason.clear();
    const QByteArray native = QFile::encodeName(m_path);
    // A holder may remove the file while this start waits for it; then the
    // lock taken is on a file nobody else finds, and this start tries again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            m_reason = qt_error_string(errno);
            return Result::Unusable;
        }
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            m_reason = qt_error_string(errno);
            ::close(fd);
            return Result::Unusable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Result::Held;
            m_reason = qt_error_string(error);
            return Result::Unusable;
        }
        struct stat named {};
        if (::stat(native.constData(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
            ::close(fd);
            continue;
        }
        // For a person who looks: who holds it. Nothing decides by it.
        const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n'
            + QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\n';
        if (::ftruncate(fd, 0) == 0 && ::write(fd, holder.constData(), size_t(holder.size())) < 0) {
            // Only the flock counts; a file that takes no text is held all the same.
        }
        m_fd = fd;
        return Result::Taken;
    }
    m_reason = qt_error_string(EAGAIN);
    return Result::Unusable;
}

void instanceLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a start that opened the file meanwhile finds
    // that its lock is on a removed file and opens the name again.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}
