// Opening a file for reading only when it is a regular file of bounded size.
#include "regularfile.h"

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace regularFile {

namespace {
void refuseRead(Refusal *refusal, Refusal what, QString *why, const QString &reason)
{
    if (refusal)
        *refusal = what;
    if (why)
        *why = reason;
}

// Whether info is a regular file within maxBytes; sets the refusal when not.
bool acceptable(const struct stat &info, qint64 maxBytes, Refusal *refusal, QString *why)
{
    if (S_ISDIR(info.st_mode)) {
        refuseRead(refusal, Refusal::NotRegular, why, QStringLiteral("it is a folder"));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        refuseRead(refusal, Refusal::NotRegular, why,
            QStringLiteral("it is not a regular file (a pipe, a socket or a device)"));
        return false;
    }
    if (qint64(info.st_size) > maxBytes) {
        refuseRead(refusal, Refusal::TooLarge, why,
            QStringLiteral("it is larger than %1 bytes (%2)").arg(maxBytes).arg(qint64(info.st_size)));
        return false;
    }
    return true;
}

void refuseErrno(int code, Refusal *refusal, QString *why)
{
    refuseRead(
        refusal, code == ENOENT || code == ENOTDIR ? Refusal::Missing : Refusal::Failed, why, qt_error_string(code));
}
} // namespace

int open(const char *path, qint64 maxBytes, Refusal *refusal, QString *why)
{
    Refusal unasked = Refusal::None;
    if (!refusal)
        refusal = &unasked;
    *refusal = Refusal::None;
    if (!path || !*path) {
        refuseRead(refusal, Refusal::Missing, why, QStringLiteral("no path"));
        return -1;
    }
    // Looked at before it is opened: opening a device can start something
    // (a watchdog, a tape), and opening a FIFO without O_NONBLOCK waits.
    struct stat info;
    if (::stat(path, &info) != 0) {
        refuseErrno(errno, refusal, why);
        return -1;
    }
    if (!acceptable(info, maxBytes, refusal, why))
        return -1;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        refuseErrno(errno, refusal, why);
        return -1;
    }
    // What was opened may not be what was looked at a moment ago.
    if (::fstat(fd, &info) != 0 || !acceptable(info, maxBytes, refusal, why)) {
        if (*refusal == Refusal::None)
            refuseErrno(errno, refusal, why);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool open(QFile &file, const QString &path, qint64 maxBytes, Refusal *refusal, QString *why)
{
    const int fd = open(QFile::encodeName(path).constData(), maxBytes, refusal, why);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        refuseRead(refusal, Refusal::Failed, why, file.errorString());
        return false;
    }
    return true;
}

bool read(const QString &path, qint64 maxBytes, QByteArray *bytes, Refusal *refusal, QString *why)
{
    maxBytes = qMin<qint64>(maxBytes, std::numeric_limits<int>::max() - 1); // what a QByteArray holds
    const int fd = open(QFile::encodeName(path).constData(), maxBytes, refusal, why);
    if (fd < 0)
        return false;
    struct stat info;
    const qint64 expected = ::fstat(fd, &info) == 0 ? qint64(info.st_size) : 0;
    // One byte more than the limit, so that a file grown past it is seen.
    QByteArray text(int(qMin(maxBytes, expected) + 1), Qt::Uninitialized);
    qint64 done = 0;
    bool failed = false;
    while (done <= maxBytes) {
        if (done == text.size())
            text.resize(int(qMin(maxBytes + 1, qint64(text.size()) * 2)));
        const ssize_t got = ::read(fd, text.data() + done, size_t(text.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            refuseErrno(errno, refusal, why);
            failed = true;
            break;
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    if (failed)
        return false;
    if (done > maxBytes) {
        refuseRead(refusal, Refusal::TooLarge, why, QStringLiteral("it grew larger than %1 bytes").arg(maxBytes));
        return false;
    }
    text.truncate(int(done));
    *bytes = text;
    return true;
}

} // namespace regularFile
