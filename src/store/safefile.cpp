// Replaces files whole or not at all, and says why when it cannot.
#include "safefile.h"
#include "transactionjournal.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "filetransaction.h"
#include "storelog.h"

namespace {
std::atomic<safeFile::commitHook> g_safeFileCommitHook { nullptr };
thread_local saveFailureWatch *t_innermostWatch = nullptr;

QString systemError(int error)
{
    return qt_error_string(error);
}

bool fail(const QString &path, const QString &why, QString *reason)
{
    storeLog(QStringLiteral("Saving %1 failed (%2); the old file is kept").arg(path, why));
    saveFailureWatch::report(why);
    if (reason)
        *reason = why;
    return false;
}

bool failAndCancel(QSaveFile &file, const QString &why, QString *reason)
{
    file.cancelWriting();
    return fail(file.fileName(), why, reason);
}

// QSettings and other readers that compare a file's size and time to see
// whether it changed read times to the millisecond: a new version of the same
// size written in the same millisecond as the old one would go unseen.
void keepTimeDistinct(int fd, const QString &target)
{
    struct stat old {};
    struct stat now {};
    if (::stat(QFile::encodeName(target).constData(), &old) != 0 || ::fstat(fd, &now) != 0)
        return;
    const qint64 oldMs = qint64(old.st_mtim.tv_sec) * 1000 + old.st_mtim.tv_nsec / 1000000;
    const qint64 nowMs = qint64(now.st_mtim.tv_sec) * 1000 + now.st_mtim.tv_nsec / 1000000;
    if (nowMs > oldMs)
        return;
    const qint64 laterMs = oldMs + 1;
    const struct timespec times[2] = { { 0, UTIME_OMIT },
        { static_cast<time_t>(laterMs / 1000), static_cast<long>(laterMs % 1000) * 1000000 } };
    ::futimens(fd, times);
}

// The rename itself is durable only once the folder is synced; the file is
// already whole either way, so a failure here changes nothing for the caller.
void syncFolderOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

bool safeFile::write(
    const QString &path, const char *data, qint64 size, QString *reason, const std::function<void()> &beforeRename)
{
    if (path.isEmpty())
        return fail(path, QStringLiteral("no file name"), reason);
    // A file an interrupted operation left half done stays as it is until
    // that operation is undone.
    QString heldReason;
    if (!transactionJournal::mayReplace(path, &heldReason))
        return fail(path, heldReason, reason);
    // The new file would be renamed over a FIFO, a device or a socket put in
    // the file's place (and a folder cannot be replaced at all): such a
    // thing is left as it is, and the save fails.
    struct stat existing {};
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return fail(path,
            S_ISDIR(existing.st_mode) ? QStringLiteral("it is a folder")
                                      : QStringLiteral("it is not a regular file (a pipe, a socket or a device)"),
            reason);
    QSaveFile file(path);
    // Never fall back to writing the target in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(path, file.errorString(), reason);
    // Written by the system's own calls: a disk that fills up mid-way takes
    // part of a write without an error, which Qt's buffer then reports as
    // "Unknown error". Going on until the system refuses gives its reason.
    const int fd = file.handle();
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failAndCancel(file, written < 0 ? systemError(errno) : systemError(ENOSPC), reason);
        done += written;
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        // A file system that cannot sync still holds what was written.
        if (error != EINVAL && error != ENOTSUP)
            return failAndCancel(file, systemError(error), reason);
    }
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return failAndCancel(file, systemError(errno), reason);
    if (written.st_size != size)
        return failAndCancel(file,
            QStringLiteral("only %1 of %2 bytes were written").arg(qint64(written.st_size)).arg(size), reason);
    // An operation on several files keeps the old version to put back.
    QString keepReason;
    if (!fileTransaction::keepOldVersion(path, &keepReason))
        return failAndCancel(file, keepReason, reason);
    QString hookReason;
    const commitHook hook = g_safeFileCommitHook.load();
    if (hook && !hook(path, &hookReason))
        return failAndCancel(
            file, hookReason.isEmpty() ? QStringLiteral("interrupted before the rename") : hookReason, reason);
    keepTimeDistinct(fd, path);
    if (beforeRename)
        beforeRename();
    if (!file.commit())
        return fail(path, file.errorString(), reason);
    syncFolderOf(path);
    return true;
}

bool safeFile::makeFolder(const QString &path, QString *reason)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Walked from the top down, so the reason names the folder that could not be made.
    const QStringList parts = clean.split(QLatin1Char('/'));
    QString current;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        current += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(current);
        if (::mkdir(name.constData(), 0777) == 0)
            continue;
        const int error = errno;
        struct stat info {};
        if (error == EEXIST && ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        const QString why = QStringLiteral("%1: %2").arg(current, systemError(error == EEXIST ? ENOTDIR : error));
        storeLog(QStringLiteral("Folder %1 could not be made (%2)").arg(clean, why));
        saveFailureWatch::report(why);
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

void safeFile::setCommitHookForTests(commitHook hook)
{
    g_safeFileCommitHook.store(hook);
}

saveFailureWatch::saveFailureWatch()
    : m_outer(t_innermostWatch)
{
    t_innermostWatch = this;
}

saveFailureWatch::~saveFailureWatch()
{
    t_innermostWatch = m_outer;
}

void saveFailureWatch::report(const QString &reason)
{
    for (saveFailureWatch *watch = t_innermostWatch; watch; watch = watch->m_outer) {
        if (watch->m_failures++ == 0)
            watch->m_reason = reason;
    }
}
