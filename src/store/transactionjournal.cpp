// Writes the journal of an operation on several files, and undoes at the next start what a crash cut short.
#include "transactionjournal.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include "regularfile.h"
#include "storelog.h"

namespace {
const QByteArray kHeader = QByteArrayLiteral("zevrin-transaction 1");
const char kReplaced[] = "replaced";
const char kCreated[] = "created";
const char kInMemory[] = "memory";
// Ends the name of the journal of an operation that committed.
const char kCommittedSuffix[] = ".committed";
const char kRunLockPrefix[] = ".zevrin-run.";
// A journal lists the files of one operation: far below these. One start
// reads at most so many journals, and so many entries of each; the rest
// waits for a later start, so hostile or runaway journals cannot hold up the
// window.
constexpr qint64 kMaxJournalBytes = 2 * 1024 * 1024;
constexpr int kMaxEntries = 4096;
constexpr int kMaxJournals = 32;
// Journals refused whole (not one, or every entry refused) cost none of
// those 32, so junk cannot keep a crash's journal from being read; all
// journals read per start, and their bytes and entries, are bounded all the
// same. Names beyond kMaxCandidates wait for a later start unread.
constexpr int kMaxJournalsLooked = 4096;
constexpr qint64 kMaxStartBytes = 64 * 1024 * 1024;
constexpr int kMaxStartEntries = kMaxJournals * kMaxEntries;
constexpr std::size_t kMaxCandidates = 65536;
// The folders the data folder reaches (device folders, two levels down, may
// be links to another disk): bounded in count and depth.
constexpr int kMaxFolders = 4096;
constexpr int kMaxDepth = 4;
// Journals left for a later start are still read, up to so many and so many
// bytes, only to hold the files they name. (Real journals are small; only
// hostile ones reach these, and those must not keep every save from
// happening for good.)
constexpr int kMaxWaitingHeld = 4096;
constexpr qint64 kMaxWaitingBytes = 32 * 1024 * 1024;
// Undo links looked at per start.
constexpr int kMaxUndoLinks = 4096;
// Lines of detail per journal before its summary.
constexpr int kDetailLines = 4;

// The run: its journal folder, its name and the lock that says it lives.
struct Run
{
    QString folder;
    QString name;
    QString lockPath;
    int lockFd = -1;
    pid_t maker = 0; // the process that took the lock (a forked child does not own it)
    QString failure; // why no lock could be taken
};
QMutex g_runLock;
Run g_run;
std::atomic<unsigned> g_journalCounter { 0 };

// Files that interrupted operations name and that could not be put back.
QMutex g_heldLock;
QSet<QString> g_held;

QString freshRunName()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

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

bool lstatOf(const QString &path, struct stat *info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

void releaseRun()
{
    if (g_run.lockFd >= 0) {
        // A forked child shares the lock of its parent's run: only the
        // process that made it removes it.
        if (g_run.maker == ::getpid())
            ::unlink(QFile::encodeName(g_run.lockPath).constData());
        ::close(g_run.lockFd);
    }
    g_run = Run();
}

// A run lock while it is made: created and locked under this name, and
// given its run's name only once locked. A start's recovery never reads a
// run lock that is not held as a run that ended.
const char kStartingRunPrefix[] = ".zevrin-run-starting.";

// Tests stand in for a start that is slow between making its run lock and
// locking it.
std::atomic<void (*)(const QString &)> g_runLockHook { nullptr };

// Gives the locked file at from the name to, which must not be taken: no
// file another run made is replaced. 0, or errno.
int publish(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that kind of rename: a second link, then the
    // first goes.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST || errno == ENOENT)
        return errno;
    // Nor links (a FAT disk): the new name is random, and free a moment ago.
    struct stat info {};
    if (::lstat(to.constData(), &info) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Takes a new run lock in folder under a fresh name; false with the reason.
bool takeRun(const QString &folder, Run *run, QString *reason)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = freshRunName();
        const QByteArray starting = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kStartingRunPrefix) + name);
        const QString path = folder + QLatin1Char('/') + QLatin1String(kRunLockPrefix) + name;
        const int fd = ::open(starting.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            *reason = qt_error_string(errno);
            return false;
        }
        if (const auto hook = g_runLockHook.load())
            hook(folder);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            // Another start's recovery holds it for a moment, taking it for
            // one a killed start left; it goes, and another name is made.
            if (error == EWOULDBLOCK)
                continue;
            ::unlink(starting.constData());
            *reason = qt_error_string(error);
            return false;
        }
        // Removed meanwhile by such a recovery (its lock was free then): the
        // name is gone and publish() fails; another name is made.
        const int error = publish(starting, QFile::encodeName(path));
        if (error == EEXIST || error == ENOENT) {
            ::unlink(starting.constData());
            ::close(fd);
            continue;
        }
        if (error != 0) {
            ::unlink(starting.constData());
            ::close(fd);
            *reason = qt_error_string(error);
            return false;
        }
        run->name = name;
        run->lockPath = path;
        run->lockFd = fd;
        run->maker = ::getpid();
        return true;
    }
    *reason = qt_error_string(EEXIST);
    return false;
}

// Whether the run called name still lives: its lock file is there and held.
// A lock that is gone, or that can be taken, belongs to a run that ended.
class RunsAlive
{
public:
    explicit RunsAlive(const QString &root)
        : m_root(root)
    {
    }
    bool alive(const QString &name)
    {
        const auto known = m_known.find(name);
        if (known != m_known.end())
            return known->second;
        const QString path = m_root + QLatin1Char('/') + QLatin1String(kRunLockPrefix) + name;
        bool alive = false;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            struct stat info {};
            alive = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) != 0
                && errno == EWOULDBLOCK;
            ::close(fd);
        }
        m_known[name] = alive;
        return alive;
    }

private:
    QString m_root;
    std::map<QString, bool> m_known;
};

// Every folder the data folder reaches, by its canonical path: its own
// folders and those its links lead to (a device folder on another disk),
// where they belong to this user.
QSet<QString> reachableFolders(const QString &root)
{
    const uid_t self = ::geteuid();
    QSet<QString> folders { root };
    QStringList level { root };
    for (int depth = 0; depth < kMaxDepth && !level.isEmpty() && folders.size() < kMaxFolders; ++depth) {
        QStringList next;
        for (const QString &folder : qAsConst(level)) {
            const QFileInfoList children
                = QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo &child : children) {
                const QString canonical = child.canonicalFilePath();
                struct stat info {};
                if (canonical.isEmpty() || canonical == QLatin1String("/") || folders.contains(canonical)
                    || !lstatOf(canonical, &info) || !S_ISDIR(info.st_mode) || info.st_uid != self)
                    continue;
                if (folders.size() >= kMaxFolders)
                    break;
                folders.insert(canonical);
                next.append(canonical);
            }
        }
        level = next;
    }
    return folders;
}

// Where a journal may act: the folders the data folder reaches, and the
// files its own file links lead to (a profile linked from elsewhere is saved
// there, and its undo link lies beside it), where they belong to this user.
struct Reach
{
    QSet<QString> folders;
    QSet<QString> linkedFiles;
};

Reach reachOf(const QString &root)
{
    const uid_t self = ::geteuid();
    Reach reach;
    reach.folders = reachableFolders(root);
    for (const QString &folder : qAsConst(reach.folders)) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &file : files) {
            if (reach.linkedFiles.size() >= kMaxFolders)
                return reach;
            if (!file.isSymLink())
                continue;
            const QString canonical = file.canonicalFilePath();
            struct stat info {};
            if (!canonical.isEmpty() && lstatOf(canonical, &info) && S_ISREG(info.st_mode) && info.st_uid == self)
                reach.linkedFiles.insert(canonical);
        }
    }
    return reach;
}

// The journal names files by canonical absolute paths; one is used only when
// its folder is one the data folder reaches, named without a link, and it is
// itself no link or folder.
bool isAllowed(const Reach &reach, const QString &path, QString *why)
{
    if (path.contains(QChar(0)) || !QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path) {
        *why = QStringLiteral("not a plain absolute path");
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty()) {
        *why = QStringLiteral("its folder is missing");
        return false;
    }
    if (canonical != folder) {
        *why = QStringLiteral("its folder is named through a link");
        return false;
    }
    if (!reach.folders.contains(folder) && !reach.linkedFiles.contains(path)) {
        *why = QStringLiteral("outside the data folder");
        return false;
    }
    struct stat info {};
    if (lstatOf(path, &info) && !S_ISREG(info.st_mode)) {
        *why = QStringLiteral("not a regular file");
        return false;
    }
    return true;
}

// The hard link a transaction of run kept for path: beside it, named after
// it and that run, and either the old version's only link or a link to the
// very file it backs up (the file was not replaced yet). A link to any other
// file could be a file anywhere else.
bool isUndoLinkOf(const QString &link, const QString &path, const QString &run, QString *why)
{
    const QFileInfo linkInfo(link);
    const QFileInfo pathInfo(path);
    const QRegularExpression name(QStringLiteral("^\\.%1\\.%2\\.[0-9]{1,10}\\.undo$")
                                      .arg(QRegularExpression::escape(pathInfo.fileName()), run));
    struct stat info {};
    if (linkInfo.absolutePath() != pathInfo.absolutePath() || !name.match(linkInfo.fileName()).hasMatch()
        || !lstatOf(link, &info) || !S_ISREG(info.st_mode)) {
        *why = QStringLiteral("%1 is not its undo link").arg(link);
        return false;
    }
    struct stat fileInfo {};
    if (info.st_nlink != 1
        && !(lstatOf(path, &fileInfo) && fileInfo.st_dev == info.st_dev && fileInfo.st_ino == info.st_ino)) {
        *why = QStringLiteral("%1 is also a link to another file").arg(link);
        return false;
    }
    return true;
}

QString decodedField(const QByteArray &field, bool *ok)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(field);
    if (field.isEmpty() || bytes.contains('\0'))
        *ok = false;
    return QFile::decodeName(bytes);
}

// The entries of a journal, or false when it is not one this program wrote.
bool parse(const QByteArray &text, std::vector<transactionJournal::Entry> *entries, QString *why)
{
    using Kind = transactionJournal::Entry::Kind;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 2 || lines.first() != kHeader || !lines.last().isEmpty()) {
        *why = QStringLiteral("unknown content");
        return false;
    }
    if (lines.size() - 2 > kMaxEntries) {
        *why = QStringLiteral("more than %1 entries").arg(kMaxEntries);
        return false;
    }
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
            ok = false;
        }
        entry.path = decodedField(fields.value(1), &ok);
        if (!ok) {
            *why = QStringLiteral("unknown content");
            return false;
        }
        entries->push_back(entry);
    }
    return true;
}

// What became of the entries of one journal: counted, with the first
// reasons, for one summary line.
struct Tally
{
    int done = 0;
    int refused = 0;
    int failed = 0;
    QStringList details;
    void note(const QString &line)
    {
        if (details.size() < kDetailLines)
            details.append(line);
    }
    void refuse(const QString &path, const QString &why)
    {
        ++refused;
        note(QStringLiteral("%1 refused: %2").arg(path, why));
    }
    void fail(const QString &path, const QString &why)
    {
        ++failed;
        note(QStringLiteral("%1 failed: %2").arg(path, why));
    }
};

// Puts one file back.
void undo(const Reach &reach, const transactionJournal::Entry &entry, const QString &run, Tally *tally)
{
    using Kind = transactionJournal::Entry::Kind;
    QString why;
    if (!isAllowed(reach, entry.path, &why)) {
        tally->refuse(entry.path, why);
        return;
    }
    const QByteArray path = QFile::encodeName(entry.path);
    switch (entry.kind) {
    case Kind::Created:
        if (::unlink(path.constData()) == 0 || errno == ENOENT) {
            ++tally->done;
            tally->note(QStringLiteral("removed %1, which it made").arg(entry.path));
        } else {
            tally->fail(entry.path, QStringLiteral("could not be removed (%1)").arg(qt_error_string(errno)));
        }
        return;
    case Kind::InMemory:
        // Kept only where the file system has no hard links: no start can
        // ever put it back, so a journal kept for it would hold the file for
        // good. The day log names it.
        ++tally->done;
        tally->note(QStringLiteral("%1 may hold what it wrote: its old version was not kept on the disk").arg(entry.path));
        return;
    case Kind::Replaced:
        break;
    }
    struct stat info {};
    if (!lstatOf(entry.link, &info) && errno == ENOENT) {
        ++tally->done; // put back already, by the rollback the crash cut short
        return;
    }
    if (!isUndoLinkOf(entry.link, entry.path, run, &why)) {
        tally->refuse(entry.path, why);
        return;
    }
    const QByteArray link = QFile::encodeName(entry.link);
    if (::rename(link.constData(), path.constData()) != 0) {
        tally->fail(entry.path,
            QStringLiteral("could not be put back (%1); its old version is kept as %2")
                .arg(qt_error_string(errno), entry.link));
        return;
    }
    // A file the operation had not replaced yet is the link itself, and
    // rename() leaves two links to one file as they are.
    ::unlink(link.constData());
    ++tally->done;
    tally->note(QStringLiteral("put %1 back").arg(entry.path));
}

// Removes the old version an operation that committed kept of one file;
// the file itself stays as the operation left it.
void dropOldVersion(
    const Reach &reach, const transactionJournal::Entry &entry, const QString &run, Tally *tally)
{
    if (entry.kind != transactionJournal::Entry::Kind::Replaced) {
        ++tally->done;
        return;
    }
    QString why;
    if (!isAllowed(reach, entry.path, &why)) {
        tally->refuse(entry.path, why);
        return;
    }
    struct stat info {};
    if (!lstatOf(entry.link, &info) && errno == ENOENT) {
        ++tally->done; // removed already, before the commit was cut short
        return;
    }
    if (!isUndoLinkOf(entry.link, entry.path, run, &why)) {
        tally->refuse(entry.path, why);
        return;
    }
    if (::unlink(QFile::encodeName(entry.link).constData()) == 0 || errno == ENOENT) {
        ++tally->done;
        tally->note(QStringLiteral("removed %1, the old version of %2").arg(entry.link, entry.path));
    } else {
        tally->fail(entry.path, QStringLiteral("its old version %1 could not be removed (%2)")
                                    .arg(entry.link, qt_error_string(errno)));
    }
}

enum class Finished { Done, Unfinished, NotAJournal };

// What became of one journal.
struct Outcome
{
    Finished finished = Finished::Done;
    int entries = 0;
    // Not a journal, or one whose every entry was refused: it costs no
    // journal of the start's number, and is told in one line for all.
    bool refused = false;
    QString why;
};

// Finishes one journal of a run that is gone: a committed operation only
// loses the old versions it kept, any other is undone. It goes only once
// every entry is done; otherwise it stays, and the files an uncommitted one
// names are held. One log line says what became of it, unless it was
// refused whole.
Outcome finishJournal(const Reach &reach, const QString &journal, const QString &run, bool committed,
    QSet<QString> *held)
{
    Outcome outcome;
    QByteArray text;
    std::vector<transactionJournal::Entry> entries;
    if (!regularFile::read(journal, kMaxJournalBytes, &text, nullptr, &outcome.why)
        || !parse(text, &entries, &outcome.why)) {
        outcome.finished = Finished::NotAJournal;
        outcome.refused = true;
        return outcome;
    }
    outcome.entries = int(entries.size());
    Tally tally;
    if (committed) {
        for (const transactionJournal::Entry &entry : entries)
            dropOldVersion(reach, entry, run, &tally);
    } else {
        // The last change first, as a rollback does.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            undo(reach, *it, run, &tally);
    }
    const bool complete = tally.done == int(entries.size());
    outcome.refused = !entries.empty() && tally.refused == int(entries.size());
    if (outcome.refused) {
        outcome.why = QStringLiteral("every one of its %1 file(s) refused, as %2")
                          .arg(QString::number(entries.size()), tally.details.value(0));
    } else if (!entries.empty()) {
        const QString what = committed ? QStringLiteral("A finished operation (%1)")
                                       : QStringLiteral("An interrupted operation (%1)");
        QString line = complete
            ? QStringLiteral("%1: %2 file(s) done").arg(what.arg(journal), QString::number(tally.done))
            : QStringLiteral("%1 is kept for a later start: %2 of %3 file(s) done, %4 refused, %5 failed")
                  .arg(what.arg(journal), QString::number(tally.done), QString::number(entries.size()),
                      QString::number(tally.refused), QString::number(tally.failed));
        if (!tally.details.isEmpty())
            line += QStringLiteral("; ") + tally.details.join(QStringLiteral("; "));
        if (int(entries.size()) > tally.details.size() && !tally.details.isEmpty())
            line += QStringLiteral("; …");
        storeLog(line);
    }
    if (!complete) {
        if (!committed) {
            for (const transactionJournal::Entry &entry : entries)
                held->insert(entry.path);
        }
        outcome.finished = Finished::Unfinished;
        return outcome;
    }
    transactionJournal::remove(journal);
    return outcome;
}

// A journal left for a later start: until that start undoes it, no save may
// replace a file it names, or the undo would then land over that save. Read
// only for its names, within a budget; false where the budget is spent.
bool holdWaiting(const QString &journal, qint64 *budget, QSet<QString> *held)
{
    struct stat info {};
    if (!lstatOf(journal, &info) || info.st_size > *budget)
        return false;
    QByteArray text;
    QString why;
    std::vector<transactionJournal::Entry> entries;
    if (!regularFile::read(journal, kMaxJournalBytes, &text, nullptr, &why))
        return false;
    *budget -= text.size();
    if (!parse(text, &entries, &why))
        return true; // not a journal: no start acts on it
    for (const transactionJournal::Entry &entry : entries)
        held->insert(entry.path);
    return true;
}

// A save a kill cut short between keeping the old version and writing the
// journal leaves a hard link to the very file beside it: nothing to put back.
void removeRedundantLinks(const QSet<QString> &folders, RunsAlive *runs, const QSet<QString> &runsWithJournal)
{
    static const QRegularExpression undoName(
        QStringLiteral("^\\.(.+)\\.([0-9a-f]{1,16})\\.[0-9]{1,10}\\.undo$"));
    int looked = 0;
    for (const QString &folder : folders) {
        const QStringList names = QDir(folder).entryList(
            { QStringLiteral(".*.undo") }, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QString &name : names) {
            if (++looked > kMaxUndoLinks)
                return;
            const QRegularExpressionMatch match = undoName.match(name);
            if (!match.hasMatch())
                continue;
            const QString run = match.captured(2);
            if (runsWithJournal.contains(run) || runs->alive(run))
                continue;
            const QString link = folder + QLatin1Char('/') + name;
            const QString path = folder + QLatin1Char('/') + match.captured(1);
            struct stat linkInfo {};
            struct stat fileInfo {};
            if (lstatOf(link, &linkInfo) && lstatOf(path, &fileInfo) && S_ISREG(linkInfo.st_mode)
                && S_ISREG(fileInfo.st_mode) && linkInfo.st_dev == fileInfo.st_dev
                && linkInfo.st_ino == fileInfo.st_ino && QFile::remove(link))
                storeLog(
                    QStringLiteral("Removed %1, a spare link to %2 left by an interrupted save").arg(link, path));
        }
    }
}

// The run locks of runs that ended go, and so do those a start killed
// while it made its own left (nobody holds them). The lock of an ended run
// whose journal is left for a later start stays: that start reads the
// journals of runs that left their lock first.
void removeEndedRunLocks(const QString &root, const QStringList &names, const QSet<QString> &runsLeft)
{
    for (const QString &name : names) {
        const bool ended = name.startsWith(QLatin1String(kRunLockPrefix));
        if (!ended && !name.startsWith(QLatin1String(kStartingRunPrefix)))
            continue;
        if (ended && runsLeft.contains(name.mid(int(sizeof(kRunLockPrefix) - 1))))
            continue;
        const QByteArray path = QFile::encodeName(root + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlink(path.constData());
        ::close(fd);
    }
}
} // namespace

void transactionJournal::setFolder(const QString &folder)
{
    const QMutexLocker lock(&g_runLock);
    releaseRun();
    if (folder.isEmpty())
        return;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    g_run.folder = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
    Run taken;
    QString reason;
    if (!takeRun(g_run.folder, &taken, &reason)) {
        g_run.failure = reason;
        g_run.name = freshRunName();
        storeLog(QStringLiteral("No operation on several files can be journalled in %1 (%2)").arg(folder, reason));
        return;
    }
    taken.folder = g_run.folder;
    g_run = taken;
}

QString transactionJournal::runName()
{
    const QMutexLocker lock(&g_runLock);
    if (g_run.name.isEmpty())
        g_run.name = freshRunName();
    return g_run.name;
}

QString transactionJournal::canonicalPath(const QString &path)
{
    QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A link whose file is not there (yet): a save creates that file, as
    // safeFile follows the link, so that file is the one named.
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    // Not there (yet): the nearest folder above that is, made canonical,
    // and the rest as written.
    QString rest = info.fileName();
    QString folder = QDir::cleanPath(info.absolutePath());
    for (;;) {
        const QString folderCanonical = QFileInfo(folder).canonicalFilePath();
        if (!folderCanonical.isEmpty())
            return QDir::cleanPath(folderCanonical + QLatin1Char('/') + rest);
        const QFileInfo folderInfo(folder);
        if (folderInfo.isRoot() || folder.isEmpty())
            return QDir::cleanPath(info.absoluteFilePath());
        rest = folderInfo.fileName() + QLatin1Char('/') + rest;
        folder = QDir::cleanPath(folderInfo.absolutePath());
    }
}

QString transactionJournal::newJournalPath(QString *reason)
{
    const QMutexLocker lock(&g_runLock);
    if (g_run.folder.isEmpty())
        return QString();
    if (g_run.lockFd < 0) {
        *reason = g_run.failure;
        return QString();
    }
    // Created here and never taken over: a name that exists belongs to
    // someone else, whatever it looks like.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString path = g_run.folder
            + QStringLiteral("/.zevrin-transaction.%1.%2").arg(g_run.name).arg(g_journalCounter.fetch_add(1));
        const QByteArray native = QFile::encodeName(path);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            *reason = qt_error_string(errno);
            return QString();
        }
        const bool written = writeAll(fd, kHeader + '\n');
        const int error = errno;
        ::close(fd);
        if (!written) {
            ::unlink(native.constData());
            *reason = qt_error_string(error);
            return QString();
        }
        return path;
    }
    *reason = qt_error_string(EEXIST);
    return QString();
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
    // the journal before or after this change, never a part of it. The
    // temporary copy's name belongs to this journal; one left by a failed
    // write goes first, and the copy itself is created, never opened.
    const QByteArray temporary = QFile::encodeName(journalPath + QStringLiteral(".new"));
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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

int transactionJournal::recover(const QString &folder, QStringList *unfinished)
{
    QSet<QString> held;
    const auto hold = [&held] {
        const QMutexLocker lock(&g_heldLock);
        g_held = held;
    };
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || root == QLatin1String("/") || !QFileInfo(root).isDir()) {
        hold();
        return 0;
    }
    static const QRegularExpression journalName(
        QStringLiteral("^\\.zevrin-transaction\\.([0-9a-f]{1,16})\\.[0-9]{1,10}(\\.new|\\.committed)?$"));
    const QStringList names = QDir(root).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    const QSet<QString> nameSet(names.cbegin(), names.cend());
    const Reach reach = reachOf(root);
    RunsAlive runs(root);
    QSet<QString> runsWithJournal;
    // Ended runs with a journal left for a later start, other than junk.
    QSet<QString> runsLeft;
    // The journals of runs that ended, in the order they are read: those
    // whose run left its lock behind (as a killed run does) first, then the
    // smaller first. Only the order is decided so: junk that names no such
    // run, or that is large, comes after the journals a crash left.
    struct Candidate
    {
        bool noRunLock = false; // its run left no lock behind
        qint64 size = 0;
        QString name;
        QString run;
        bool committed = false;
    };
    std::vector<Candidate> candidates;
    int waiting = 0;
    int notHeld = 0;
    const uid_t self = ::geteuid();
    int refused = 0;
    QStringList refusedDetails;
    const auto refuse = [&](const QString &journal, const QString &why) {
        ++refused;
        if (refusedDetails.size() < kDetailLines)
            refusedDetails.append(QStringLiteral("%1 (%2)").arg(journal, why));
    };
    for (const QString &name : names) {
        const QRegularExpressionMatch match = journalName.match(name);
        if (!match.hasMatch())
            continue;
        const QString run = match.captured(1);
        const QString journal = root + QLatin1Char('/') + name;
        if (runs.alive(run)) {
            runsWithJournal.insert(run);
            continue;
        }
        // A temporary copy of a journal that never replaced it.
        if (match.capturedRef(2) == QLatin1String(".new")) {
            QFile::remove(journal);
            continue;
        }
        // What this program writes is a regular file of this user with one
        // name; anything else is refused before it costs a read.
        struct stat info {};
        if (!lstatOf(journal, &info))
            continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != self || info.st_nlink != 1) {
            refuse(journal, QStringLiteral("not a file of this user's own"));
            runsWithJournal.insert(run);
            continue;
        }
        if (info.st_size > kMaxJournalBytes) {
            refuse(journal, QStringLiteral("larger than %1 bytes").arg(kMaxJournalBytes));
            runsWithJournal.insert(run);
            continue;
        }
        if (info.st_size == 0) {
            // Killed between making its journal and writing the first line:
            // it changed nothing yet.
            transactionJournal::remove(journal);
            continue;
        }
        if (candidates.size() < kMaxCandidates) {
            candidates.push_back({ !nameSet.contains(QLatin1String(kRunLockPrefix) + run), qint64(info.st_size), name,
                run, match.capturedRef(2) == QLatin1String(kCommittedSuffix) });
        } else {
            ++waiting;
            runsWithJournal.insert(run);
            runsLeft.insert(run);
            if (match.capturedRef(2) != QLatin1String(kCommittedSuffix))
                ++notHeld;
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return std::tie(a.noRunLock, a.size, a.name) < std::tie(b.noRunLock, b.size, b.name);
    });
    int undone = 0;
    int acted = 0;
    int looked = 0;
    qint64 bytes = 0;
    int entries = 0;
    int waitingHeld = 0;
    qint64 waitingBudget = kMaxWaitingBytes;
    for (const Candidate &candidate : candidates) {
        const QString journal = root + QLatin1Char('/') + candidate.name;
        if (acted == kMaxJournals || looked == kMaxJournalsLooked || bytes + candidate.size > kMaxStartBytes
            || entries >= kMaxStartEntries) {
            ++waiting;
            runsWithJournal.insert(candidate.run);
            runsLeft.insert(candidate.run);
            // A committed one puts nothing back: its files stand as they
            // are. Any other holds what it names.
            if (!candidate.committed
                && (waitingHeld++ >= kMaxWaitingHeld || !holdWaiting(journal, &waitingBudget, &held)))
                ++notHeld;
            continue;
        }
        ++looked;
        bytes += candidate.size;
        const Outcome outcome = finishJournal(reach, journal, candidate.run, candidate.committed, &held);
        entries += outcome.entries;
        if (outcome.refused)
            refuse(journal, outcome.why);
        else if (outcome.entries > 0)
            ++acted;
        switch (outcome.finished) {
        case Finished::Done:
            if (!candidate.committed && outcome.entries > 0)
                ++undone;
            break;
        case Finished::Unfinished:
            if (unfinished)
                unfinished->append(journal);
            runsWithJournal.insert(candidate.run);
            if (!outcome.refused)
                runsLeft.insert(candidate.run);
            break;
        case Finished::NotAJournal:
            runsWithJournal.insert(candidate.run);
            break;
        }
    }
    if (refused)
        storeLog(QStringLiteral("%1 file(s) named as journals of ended runs were refused and left alone: %2%3")
                     .arg(QString::number(refused), refusedDetails.join(QStringLiteral("; ")),
                         refused > refusedDetails.size() ? QStringLiteral("; …") : QString()));
    if (waiting)
        storeLog(QStringLiteral("%1 more journal(s) of interrupted operations are left for a later start%2")
                     .arg(waiting)
                     .arg(notHeld ? QStringLiteral("; the files of %1 of them are not held").arg(notHeld) : QString()));
    removeRedundantLinks(reach.folders, &runs, runsWithJournal);
    removeEndedRunLocks(root, names, runsLeft);
    hold();
    return undone;
}

bool transactionJournal::mayReplace(const QString &path, QString *reason)
{
    {
        const QMutexLocker lock(&g_heldLock);
        if (g_held.isEmpty())
            return true;
    }
    const QString canonical = canonicalPath(path);
    const QMutexLocker lock(&g_heldLock);
    if (!g_held.contains(canonical))
        return true;
    *reason = QCoreApplication::translate("transactionJournal",
        "an interrupted operation on this file could not be undone; it is not saved over until that is done");
    return false;
}

void transactionJournal::setRunLockHookForTests(void (*hook)(const QString &folder))
{
    g_runLockHook.store(hook);
}

void transactionJournal::hold(const QString &path)
{
    const QMutexLocker lock(&g_heldLock);
    g_held.insert(path);
}
