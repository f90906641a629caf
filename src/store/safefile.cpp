// Replaces files whole or not at all, and says why when it cannot.
#include "safefile.h"
#include "transactionjournal.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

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

// Ends a temporary copy's name: no other program, and no older version of
// this one, makes such a name.
const char kTemporarySuffix[] = ".zevrin-save";
constexpr int kRandomDigits = 16;
// The longest file name the system takes; a long target's name is cut
// shorter in its temporary's name.
constexpr int kMaxNameBytes = 255;

// The new version of a file, written beside it and renamed over it once
// whole. Where the system can, it is made without a name (a kill then
// leaves nothing) and named only right before the rename; elsewhere it is
// made under its name. Either way its writer holds an flock on it from
// before it has a name until the rename: a copy nobody holds a lock on was
// left by a save that a kill cut short.
class TemporaryCopy
{
public:
    ~TemporaryCopy() { cancel(); }
    // Creates the copy beside target (a file, not a link). False, with errno.
    bool create(const QString &target, mode_t mode)
    {
        m_folder = QFileInfo(target).absolutePath();
        m_base = QFileInfo(target).fileName();
        const int room = kMaxNameBytes - 2 - kRandomDigits - int(sizeof(kTemporarySuffix) - 1);
        while (!m_base.isEmpty() && QFile::encodeName(m_base).size() > room)
            m_base.chop(1);
        // Named later through /proc, as Qt's own saves do.
        if (::access("/proc/self/fd", X_OK) == 0) {
            const int fd = ::open(QFile::encodeName(m_folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd >= 0) {
                ::flock(fd, LOCK_EX | LOCK_NB); // nobody else can reach it yet
                m_fd = fd;
                return true;
            }
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
                return false;
        }
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QByteArray path = freshName();
            // Created here, never opened: a name that is there is someone else's.
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0)
                return false;
            // A start's cleaner may have taken the lock between the two
            // calls, and removed the copy: then another name is taken. A
            // file system without locks keeps the copy unlocked.
            struct stat held {};
            struct stat named {};
            const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR);
            if (!locked || ::fstat(fd, &held) != 0 || ::lstat(path.constData(), &named) != 0
                || held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
                ::close(fd);
                continue;
            }
            m_fd = fd;
            m_path = path;
            return true;
        }
        errno = EEXIST;
        return false;
    }
    int handle() const { return m_fd; }
    // Renames the copy over target; the lock is given up only then. False, with errno.
    bool commit(const QString &target)
    {
        if (m_path.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
            for (int attempt = 0; attempt < 16 && m_path.isEmpty(); ++attempt) {
                const QByteArray path = freshName();
                if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0)
                    m_path = path;
                else if (errno != EEXIST)
                    return false;
            }
            if (m_path.isEmpty()) {
                errno = EEXIST;
                return false;
            }
        }
        if (::rename(m_path.constData(), QFile::encodeName(target).constData()) != 0)
            return false;
        m_path.clear();
        ::close(m_fd);
        m_fd = -1;
        return true;
    }
    void cancel()
    {
        if (m_fd < 0)
            return;
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
        m_path.clear();
        ::close(m_fd);
        m_fd = -1;
    }

private:
    QByteArray freshName() const
    {
        // In one pass: a file name holding "%1" or the like is not taken
        // for a place of the next argument.
        const QString digits
            = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), kRandomDigits, 16, QLatin1Char('0'));
        return QFile::encodeName(
            m_folder + QStringLiteral("/.%1.%2%3").arg(m_base, digits, QLatin1String(kTemporarySuffix)));
    }

    int m_fd = -1;
    QString m_folder;
    QString m_base;
    QByteArray m_path; // empty while it has no name
};

bool failAndCancel(TemporaryCopy &copy, const QString &path, const QString &why, QString *reason)
{
    copy.cancel();
    return fail(path, why, reason);
}

// The file a save of path replaces: a link is followed to its file, which
// need not exist yet.
QString fileBehind(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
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
    // The new version is written beside the file a link at path leads to,
    // and replaces that file: the link stays.
    const QString target = fileBehind(path);
    TemporaryCopy file;
    // Unreadable to others until it takes the old file's permissions; a new
    // file gets those of any new file of the user's.
    const bool existed = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    if (!file.create(target, existed ? 0600 : 0666))
        return fail(path, systemError(errno), reason);
    // Written by the system's own calls: a disk that fills up mid-way takes
    // part of a write without an error. Going on until the system refuses
    // gives its reason.
    const int fd = file.handle();
    // Saved by a process of another user (root's), the file stays its
    // owner's: taken over, a file of mode 0600 could no longer be read by
    // the user whose profile it is. Where the system refuses (a user cannot
    // give a file away), the save goes on as any replacement does.
    if (existed && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()))
        (void)!::fchown(fd, existing.st_uid, existing.st_gid);
    if (existed && ::fchmod(fd, existing.st_mode & 0777) != 0)
        return failAndCancel(file, path, systemError(errno), reason);
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failAndCancel(file, path, written < 0 ? systemError(errno) : systemError(ENOSPC), reason);
        done += written;
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        // A file system that cannot sync still holds what was written.
        if (error != EINVAL && error != ENOTSUP)
            return failAndCancel(file, path, systemError(error), reason);
    }
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return failAndCancel(file, path, systemError(errno), reason);
    if (written.st_size != size)
        return failAndCancel(file, path,
            QStringLiteral("only %1 of %2 bytes were written").arg(qint64(written.st_size)).arg(size), reason);
    // An operation on several files keeps the old version to put back.
    QString keepReason;
    if (!fileTransaction::keepOldVersion(path, &keepReason))
        return failAndCancel(file, path, keepReason, reason);
    QString hookReason;
    const commitHook hook = g_safeFileCommitHook.load();
    if (hook && !hook(path, &hookReason))
        return failAndCancel(file, path,
            hookReason.isEmpty() ? QStringLiteral("interrupted before the rename") : hookReason, reason);
    keepTimeDistinct(fd, path);
    if (beforeRename)
        beforeRename();
    if (!file.commit(target))
        return failAndCancel(file, path, systemError(errno), reason);
    syncFolderOf(target);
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

bool safeFile::isTemporaryName(const QString &fileName)
{
    const int suffix = int(sizeof(kTemporarySuffix) - 1);
    const int end = fileName.size() - suffix;
    if (!fileName.startsWith(QLatin1Char('.')) || !fileName.endsWith(QLatin1String(kTemporarySuffix))
        || end - kRandomDigits - 1 < 2 || fileName.at(end - kRandomDigits - 1) != QLatin1Char('.'))
        return false;
    for (int i = end - kRandomDigits; i < end; ++i) {
        const QChar c = fileName.at(i);
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

bool safeFile::removeAbandonedTemporary(const QString &path)
{
    if (!isTemporaryName(QFileInfo(path).fileName()))
        return false;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Removed only while this holds its lock, and only where the name still
    // leads to the file locked: a save that holds it is writing it now.
    struct stat held {};
    struct stat named {};
    const bool abandoned = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::lstat(native.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    const bool removed = abandoned && ::unlink(native.constData()) == 0;
    ::close(fd);
    return removed;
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
