// Writes the journal of an operation on several files, and undoes at the next start what a crash cut short.
#include "transactionjournal.h"

#include <atomic>
#include <cerrno>
#include <limits>
#include <set>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include "regularfile.h"
#include "storelog.h"

namespace {
const QByteArray kHeader = QByteArrayLiteral("zevrin-transaction 1");
const char kReplaced[] = "replaced";
const char kCreated[] = "created";
const char kInMemory[] = "memory";
// Ends the name of the journal of an operation that committed.
const char kCommittedSuffix[] = ".committed";
// A journal lists the files of one operation: far below this.
constexpr qint64 kMaxJournalBytes = 4 * 1024 * 1024;

QMutex g_folderLock;
QString g_folder;
std::atomic<unsigned> g_journalCounter { 0 };
// When this process loaded the store, before it could save anything, on the
// clock the file system stamps files with.
const timespec g_loaded = [] {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}();

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path).toPercentEncoding();
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// Whether the process that left file (a journal or an old version named
// with pid) is gone. Gone means no such process; one of another user (EPERM)
// still runs. A file bearing this process's own number but older than this
// process was left by an earlier one that had the same number (a start after
// a reboot often gets the number the crashed run had): it is not ours.
bool processIsGone(qint64 pid, const QString &file)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (pid == ::getpid()) {
        struct stat info {};
        if (::lstat(QFile::encodeName(file).constData(), &info) != 0)
            return false;
        return info.st_ctim.tv_sec < g_loaded.tv_sec
            || (info.st_ctim.tv_sec == g_loaded.tv_sec && info.st_ctim.tv_nsec < g_loaded.tv_nsec);
    }
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool lstatOf(const QString &path, struct stat *info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

// The journal names files by absolute paths; one is used only when it lies
// in root or a folder below it, reached without a link, and is itself no
// link or folder.
bool isInside(const QString &root, const QString &path, QString *why)
{
    if (path.contains(QChar(0)) || !QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path) {
        *why = QStringLiteral("not a plain absolute path");
        return false;
    }
    if (!path.startsWith(root + QLatin1Char('/'))) {
        *why = QStringLiteral("outside the data folder");
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).canonicalFilePath() != folder) {
        *why = QStringLiteral("its folder is missing or reached through a link");
        return false;
    }
    struct stat info {};
    if (lstatOf(path, &info) && !S_ISREG(info.st_mode)) {
        *why = QStringLiteral("not a regular file");
        return false;
    }
    return true;
}

// The hard link a transaction of pid kept for path: beside it, named after
// it and that process.
bool isUndoLinkOf(const QString &link, const QString &path, qint64 pid)
{
    const QFileInfo linkInfo(link);
    const QFileInfo pathInfo(path);
    if (linkInfo.absolutePath() != pathInfo.absolutePath())
        return false;
    const QRegularExpression name(QStringLiteral("^\\.%1\\.%2\\.[0-9]{1,10}\\.undo$")
                                      .arg(QRegularExpression::escape(pathInfo.fileName()))
                                      .arg(pid));
    struct stat info {};
    return name.match(linkInfo.fileName()).hasMatch() && lstatOf(link, &info) && S_ISREG(info.st_mode);
}

QString decodedField(const QByteArray &field, bool *ok)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(field);
    if (field.isEmpty() || bytes.contains('\0'))
        *ok = false;
    return QFile::decodeName(bytes);
}

// The entries of a journal, or false when it is not one this program wrote.
bool parse(const QByteArray &text, std::vector<transactionJournal::Entry> *entries)
{
    using Kind = transactionJournal::Entry::Kind;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 2 || lines.first() != kHeader || !lines.last().isEmpty())
        return false;
    for (int i = 1; i < lines.size() - 1; ++i) {
        const QList<QByteArray> fields = lines.at(i).split(' ');
        transactionJournal::Entry entry;
        bool ok = true;
        if (fields.size() == 3 && fields.at(0) == kReplaced) {
            entry.kind = Kind::Replaced;
            entry.link = decodedField(fields.at(2), &ok);
        } else if (fields.size() == 2 && fields.at(0) == kCreated) {
            entry.kind = Kind::Created;
        } else if (fields.size() == 2 && fields.at(0) == kInMemory) {
            entry.kind = Kind::InMemory;
        } else {
            return false;
        }
        entry.path = decodedField(fields.at(1), &ok);
        if (!ok)
            return false;
        entries->push_back(entry);
    }
    return true;
}

// Puts one file back; a refusal or failure is logged and the rest goes on.
void undo(const QString &root, const transactionJournal::Entry &entry, qint64 pid)
{
    using Kind = transactionJournal::Entry::Kind;
    QString why;
    if (!isInside(root, entry.path, &why)) {
        storeLog(QStringLiteral("An interrupted operation names %1, which is left alone: %2").arg(entry.path, why));
        return;
    }
    const QByteArray path = QFile::encodeName(entry.path);
    switch (entry.kind) {
    case Kind::Created:
        if (::unlink(path.constData()) == 0)
            storeLog(QStringLiteral("Removed %1, made by an interrupted operation").arg(entry.path));
        else if (errno != ENOENT)
            storeLog(QStringLiteral("%1, made by an interrupted operation, could not be removed (%2)")
                         .arg(entry.path, qt_error_string(errno)));
        return;
    case Kind::InMemory:
        storeLog(QStringLiteral("%1 may hold what an interrupted operation wrote: its old version was not kept on "
                                "the disk")
                     .arg(entry.path));
        return;
    case Kind::Replaced:
        break;
    }
    struct stat info {};
    if (!lstatOf(entry.link, &info) && errno == ENOENT)
        return; // put back already, by the rollback the crash cut short
    if (!isUndoLinkOf(entry.link, entry.path, pid)) {
        storeLog(QStringLiteral("An interrupted operation names %1 as the old version of %2; it is left alone")
                     .arg(entry.link, entry.path));
        return;
    }
    const QByteArray link = QFile::encodeName(entry.link);
    if (::rename(link.constData(), path.constData()) != 0) {
        storeLog(QStringLiteral("%1 could not be put back as it was before an interrupted operation (%2); it is "
                                "kept as %3")
                     .arg(entry.path, qt_error_string(errno), entry.link));
        return;
    }
    // A file the operation had not replaced yet is the link itself, and
    // rename() leaves two links to one file as they are.
    ::unlink(link.constData());
    storeLog(QStringLiteral("Put %1 back as it was before an interrupted operation").arg(entry.path));
}

// Removes the old version an operation that committed kept of one file;
// the file itself stays as the operation left it.
void dropOldVersion(const QString &root, const transactionJournal::Entry &entry, qint64 pid)
{
    if (entry.kind != transactionJournal::Entry::Kind::Replaced)
        return;
    QString why;
    if (!isInside(root, entry.path, &why)) {
        storeLog(QStringLiteral("A finished operation names %1, which is left alone: %2").arg(entry.path, why));
        return;
    }
    struct stat info {};
    if (!lstatOf(entry.link, &info) && errno == ENOENT)
        return; // removed already, before the commit was cut short
    if (!isUndoLinkOf(entry.link, entry.path, pid)) {
        storeLog(QStringLiteral("A finished operation names %1 as the old version of %2; it is left alone")
                     .arg(entry.link, entry.path));
        return;
    }
    if (::unlink(QFile::encodeName(entry.link).constData()) == 0)
        storeLog(QStringLiteral("Removed %1, the old version of %2 left by a finished operation")
                     .arg(entry.link, entry.path));
    else
        storeLog(QStringLiteral("%1, the old version of %2 left by a finished operation, could not be removed (%3)")
                     .arg(entry.link, entry.path, qt_error_string(errno)));
}

// Finishes one journal of a process that is gone: a committed operation only
// loses the old versions it kept, any other is undone. False when the
// journal cannot be read; it is then left alone.
bool finishJournal(const QString &root, const QString &journal, qint64 pid, bool committed)
{
    QByteArray text;
    QString why;
    std::vector<transactionJournal::Entry> entries;
    if (!regularFile::read(journal, kMaxJournalBytes, &text, nullptr, &why) || !parse(text, &entries)) {
        storeLog(QStringLiteral("%1 is not the journal of an operation (%2); it is left alone")
                     .arg(journal, why.isEmpty() ? QStringLiteral("unknown content") : why));
        return false;
    }
    if (committed) {
        for (const transactionJournal::Entry &entry : entries)
            dropOldVersion(root, entry, pid);
    } else {
        // The last change first, as a rollback does.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            undo(root, *it, pid);
    }
    transactionJournal::remove(journal);
    return true;
}

// A save a kill cut short between keeping the old version and writing the
// journal leaves a hard link to the very file beside it: nothing to put back.
void removeRedundantLinks(const QString &root, const std::set<qint64> &pidsWithJournal)
{
    static const QRegularExpression undoName(QStringLiteral("^\\.(.+)\\.([0-9]{1,10})\\.[0-9]{1,10}\\.undo$"));
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString link = it.next();
        const QRegularExpressionMatch match = undoName.match(it.fileName());
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(2).toLongLong();
        if (pidsWithJournal.count(pid) || !processIsGone(pid, link))
            continue;
        const QString path = it.fileInfo().absolutePath() + QLatin1Char('/') + match.captured(1);
        struct stat linkInfo {};
        struct stat fileInfo {};
        if (lstatOf(link, &linkInfo) && lstatOf(path, &fileInfo) && S_ISREG(linkInfo.st_mode)
            && S_ISREG(fileInfo.st_mode) && linkInfo.st_dev == fileInfo.st_dev && linkInfo.st_ino == fileInfo.st_ino
            && QFile::remove(link))
            storeLog(QStringLiteral("Removed %1, a spare link to %2 left by an interrupted save").arg(link, path));
    }
}
} // namespace

void transactionJournal::setFolder(const QString &folder)
{
    const QMutexLocker lock(&g_folderLock);
    g_folder = folder;
}

QString transactionJournal::newJournalPath()
{
    const QMutexLocker lock(&g_folderLock);
    if (g_folder.isEmpty())
        return QString();
    return g_folder
        + QStringLiteral("/.zevrin-transaction.%1.%2").arg(::getpid()).arg(g_journalCounter.fetch_add(1));
}

bool transactionJournal::write(const QString &journalPath, const std::vector<Entry> &entries, QString *reason)
{
    QByteArray text = kHeader + '\n';
    for (const Entry &entry : entries) {
        switch (entry.kind) {
        case Entry::Kind::Replaced:
            text += kReplaced + (' ' + encoded(entry.path)) + ' ' + encoded(entry.link) + '\n';
            break;
        case Entry::Kind::Created:
            text += kCreated + (' ' + encoded(entry.path)) + '\n';
            break;
        case Entry::Kind::InMemory:
            text += kInMemory + (' ' + encoded(entry.path)) + '\n';
            break;
        }
    }
    // Written whole beside the journal and renamed over it: a crash leaves
    // the journal before or after this change, never a part of it.
    const QByteArray temporary = QFile::encodeName(journalPath + QStringLiteral(".new"));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    const bool written = writeAll(fd, text) && (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP);
    const int error = errno;
    ::close(fd);
    if (!written || ::rename(temporary.constData(), QFile::encodeName(journalPath).constData()) != 0) {
        *reason = qt_error_string(written ? errno : error);
        ::unlink(temporary.constData());
        return false;
    }
    syncFolder(QFileInfo(journalPath).absolutePath());
    return true;
}

QString transactionJournal::markCommitted(const QString &journalPath)
{
    if (journalPath.isEmpty())
        return QString();
    const QString committed = journalPath + QLatin1String(kCommittedSuffix);
    if (::rename(QFile::encodeName(journalPath).constData(), QFile::encodeName(committed).constData()) == 0) {
        // Synced before any old version goes: a journal that came back
        // unmarked after a power cut would undo the operation.
        syncFolder(QFileInfo(journalPath).absolutePath());
        return committed;
    }
    storeLog(QStringLiteral("The journal %1 could not be marked committed (%2); it is removed instead")
                 .arg(journalPath, qt_error_string(errno)));
    remove(journalPath);
    return QString();
}

void transactionJournal::remove(const QString &journalPath)
{
    if (journalPath.isEmpty())
        return;
    if (::unlink(QFile::encodeName(journalPath).constData()) != 0 && errno != ENOENT)
        storeLog(QStringLiteral("The journal %1 could not be removed (%2)").arg(journalPath, qt_error_string(errno)));
    syncFolder(QFileInfo(journalPath).absolutePath());
}

int transactionJournal::recover(const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || root == QLatin1String("/") || !QFileInfo(root).isDir())
        return 0;
    static const QRegularExpression journalName(
        QStringLiteral("^\\.zevrin-transaction\\.([0-9]{1,10})\\.[0-9]{1,10}(\\.new|\\.committed)?$"));
    const QStringList names = QDir(root).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    std::set<qint64> pidsWithJournal;
    int undone = 0;
    // A temporary copy first: the journal it was to replace (if any) says
    // what was changed.
    for (const bool temporaries : { true, false }) {
        for (const QString &name : names) {
            const QRegularExpressionMatch match = journalName.match(name);
            if (!match.hasMatch() || (match.capturedRef(2) == QLatin1String(".new")) != temporaries)
                continue;
            const qint64 pid = match.captured(1).toLongLong();
            const QString journal = root + QLatin1Char('/') + name;
            const bool committed = match.capturedRef(2) == QLatin1String(kCommittedSuffix);
            if (!processIsGone(pid, journal)) {
                pidsWithJournal.insert(pid);
            } else if (temporaries) {
                QFile::remove(journal);
            } else if (!finishJournal(root, journal, pid, committed)) {
                pidsWithJournal.insert(pid);
            } else if (!committed) {
                ++undone;
            }
        }
    }
    removeRedundantLinks(root, pidsWithJournal);
    return undone;
}
