// Keeps the old versions of the files an operation replaces, and puts them back when it fails.
#include "filetransaction.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "storelog.h"
#include "transactionjournal.h"
#include "xmldocumentcache.h"

namespace {
thread_local fileTransaction *t_innermost = nullptr;
std::atomic<unsigned> g_linkCounter { 0 };
std::atomic<fileTransaction::stepHook> g_stepHook { nullptr };

void reached(fileTransaction::Step step)
{
    if (const fileTransaction::stepHook hook = g_stepHook.load())
        hook(step);
}

// How a file an operation changes is put back: removed when the operation
// made it, from its undo link when one was made, else from memory.
transactionJournal::Entry journalEntry(const QString &path, const QString &link, bool existed)
{
    transactionJournal::Entry entry;
    entry.path = path;
    entry.link = link;
    entry.kind = !existed ? transactionJournal::Entry::Kind::Created
        : link.isEmpty()  ? transactionJournal::Entry::Kind::InMemory
                          : transactionJournal::Entry::Kind::Replaced;
    return entry;
}

QString linkNameFor(const QString &path)
{
    const QFileInfo info(path);
    // In one pass: a file name holding "%1" or the like is not taken for a
    // place of the next argument (a start would not know the link).
    return info.absolutePath()
        + QStringLiteral("/.%1.%2.%3.undo")
              .arg(info.fileName(), transactionJournal::runName(), QString::number(g_linkCounter.fetch_add(1)));
}

// Where link() fails so, the file system has no hard links (or no more for
// this file): the old bytes are kept in memory instead.
bool hasNoLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK || error == ENOSYS;
}
// Writes a copy of the file at from, made at to (which must not exist),
// synced. False with *error set.
bool copyOldVersion(const QByteArray &from, const QByteArray &to, mode_t mode, int *error)
{
    QFile file(QFile::decodeName(from));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = EACCES;
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = EIO;
        return false;
    }
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode | 0600);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    bool written = true;
    for (qint64 done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        *error = n < 0 ? errno : ENOSPC;
        done += n > 0 ? n : 0;
    }
    written = written && ::fsync(fd) == 0;
    if (!written && *error == 0)
        *error = errno;
    ::close(fd);
    if (!written)
        ::unlink(to.constData());
    return written;
}
} // namespace

fileTransaction::fileTransaction()
    : m_outer(t_innermost)
{
    t_innermost = this;
}

fileTransaction::~fileTransaction()
{
    if (!m_finished)
        rollback();
}

bool fileTransaction::holds(const QString &path) const
{
    for (const Original &original : m_originals)
        if (original.path == path)
            return true;
    return false;
}

void fileTransaction::discard(Original &original)
{
    if (!original.link.isEmpty())
        ::unlink(QFile::encodeName(original.link).constData());
    original.link.clear();
    original.bytes.clear();
}

fileTransaction *fileTransaction::outermost()
{
    fileTransaction *transaction = this;
    while (transaction->m_outer && !transaction->m_outer->m_finished)
        transaction = transaction->m_outer;
    return transaction;
}

// The journal lists what every transaction of the operation holds, the
// outermost one's first; with nothing left to undo it goes.
bool fileTransaction::noteInJournal(QString *reason)
{
    fileTransaction *const owner = outermost();
    std::vector<transactionJournal::Entry> entries;
    std::vector<const fileTransaction *> chain;
    for (const fileTransaction *transaction = this; transaction; transaction = transaction->m_outer) {
        chain.push_back(transaction);
        if (transaction == owner)
            break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const Original &original : (*it)->m_originals) {
            entries.push_back(journalEntry(original.path, original.link, original.existed));
        }
    }
    if (entries.empty()) {
        transactionJournal::remove(owner->m_journal);
        owner->m_journal.clear();
        return true;
    }
    if (owner->m_journal.isEmpty()) {
        QString why;
        owner->m_journal = transactionJournal::newJournalPath(&why);
        if (owner->m_journal.isEmpty() && !why.isEmpty()) {
            *reason = why;
            return false;
        }
    }
    return owner->m_journal.isEmpty() || transactionJournal::write(owner->m_journal, entries, reason);
}

// The version just kept counts only once the journal names it: without that
// a crash could not undo the change, so it must not happen.
bool fileTransaction::keepNoted(QString *reason)
{
    if (noteInJournal(reason))
        return true;
    discard(m_originals.back());
    m_originals.pop_back();
    return false;
}

// The thread's saves go to the outer transaction from now on.
void fileTransaction::finish()
{
    m_finished = true;
    if (t_innermost == this)
        t_innermost = m_outer;
}

bool fileTransaction::commit()
{
    if (m_finished)
        return !failed();
    if (failed()) {
        rollback();
        return false;
    }
    fileTransaction *const outer = m_outer && !m_outer->m_finished ? m_outer : nullptr;
    // The commit of the whole operation: once the journal is marked
    // committed a crash undoes nothing, so that comes before the old versions
    // go; a crash while they go leaves them to the next start, and the
    // journal goes last.
    if (!outer) {
        m_journal = transactionJournal::markCommitted(m_journal);
        reached(Step::JournalCommitted);
    }
    for (Original &original : m_originals) {
        if (outer && !outer->holds(original.path))
            outer->m_originals.push_back(std::move(original));
        else
            discard(original);
    }
    m_originals.clear();
    finish();
    if (!outer) {
        transactionJournal::remove(m_journal);
        m_journal.clear();
    }
    QString reason;
    if (outer && !outer->noteInJournal(&reason))
        storeLog(QStringLiteral("The journal of an operation could not be updated (%1)").arg(reason));
    return true;
}

void fileTransaction::rollback()
{
    if (m_finished)
        return;
    fileTransaction *const liveOuter = m_outer && !m_outer->m_finished ? m_outer : nullptr;
    // Restoring is no save of this transaction: an outer one keeps the
    // versions it holds already, and a failure here is only logged.
    finish();
    fileTransaction *const outer = t_innermost;
    t_innermost = nullptr;
    // What could not be put back: still to undo, by the outer transaction
    // or, for the whole operation, by the next start.
    std::vector<Original> unrestored;
    for (auto it = m_originals.rbegin(); it != m_originals.rend(); ++it) {
        Original &original = *it;
        const QByteArray path = QFile::encodeName(original.path);
        bool restored = true;
        if (!original.existed)
            restored = ::unlink(path.constData()) == 0 || errno == ENOENT;
        else if (!original.link.isEmpty())
            restored = ::rename(QFile::encodeName(original.link).constData(), path.constData()) == 0;
        else
            restored = safeFile::write(original.path, original.bytes);
        if (restored) {
            // A file whose save failed is still the old one: rename() leaves
            // two links to one file as they are, so the spare one goes here.
            discard(original);
        } else {
            // The old version stays beside the file for the user to find.
            storeLog(QStringLiteral("%1 could not be put back as it was before the failed operation (%2)%3")
                         .arg(original.path, qt_error_string(errno),
                             original.link.isEmpty() ? QString() : QStringLiteral("; it is kept as ") + original.link));
            unrestored.insert(unrestored.begin(), original);
        }
        xmlDocumentCache::instance().invalidate(path.constData());
        xmlDocumentCache::instance().invalidate(QFile::encodeName(original.target).constData());
    }
    m_originals.clear();
    t_innermost = outer;
    reached(Step::FilesPutBack);
    // What this transaction held is back; an outer one goes on with its own.
    if (liveOuter) {
        for (Original &original : unrestored)
            liveOuter->m_originals.push_back(std::move(original));
        QString reason;
        if (!liveOuter->noteInJournal(&reason))
            storeLog(QStringLiteral("The journal of an operation could not be updated (%1)").arg(reason));
    } else if (!unrestored.empty()) {
        // The journal names only what is still to undo (a file put back
        // here and saved again later must not be undone), and this run
        // saves none of them over: the next start puts them back.
        std::vector<transactionJournal::Entry> entries;
        for (const Original &original : unrestored) {
            entries.push_back(journalEntry(original.path, original.link, original.existed));
            transactionJournal::hold(original.path);
        }
        QString reason;
        if (!m_journal.isEmpty() && !transactionJournal::write(m_journal, entries, &reason))
            storeLog(QStringLiteral("The journal of an operation could not be updated (%1)").arg(reason));
        m_journal.clear();
    } else {
        transactionJournal::remove(m_journal);
        m_journal.clear();
    }
}

bool fileTransaction::keepOldVersion(const QString &target, QString *reason)
{
    fileTransaction *const transaction = t_innermost;
    if (!transaction)
        return true;
    const QString path = transactionJournal::canonicalPath(target);
    if (transaction->holds(path))
        return true;
    Original original;
    original.path = path;
    original.target = target;
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT) {
            *reason = qt_error_string(errno);
            return false;
        }
        transaction->m_originals.push_back(std::move(original));
        return transaction->keepNoted(reason);
    }
    original.existed = true;
    // The undo link is made under a fresh name of this run: a name that
    // exists is someone else's, never taken over, and never a reason to
    // keep the old version only in memory (where a crash cannot undo it).
    // A file with other hard links (a backup made with links, a user's own)
    // gets a copy instead: a start puts back only a link that is the old
    // version's only one, which a link to such a file would not be once the
    // file is replaced.
    const bool copied = info.st_nlink > 1;
    int linkError = EEXIST;
    for (int attempt = 0; attempt < 64 && linkError == EEXIST; ++attempt) {
        const QString link = linkNameFor(path);
        if (copied ? copyOldVersion(name, QFile::encodeName(link), info.st_mode & 0777, &linkError)
                   : ::link(name.constData(), QFile::encodeName(link).constData()) == 0) {
            original.link = link;
            linkError = 0;
        } else if (!copied) {
            linkError = errno;
        }
    }
    if (linkError != 0 && !hasNoLinks(linkError)) {
        *reason = qt_error_string(linkError);
        return false;
    }
    if (linkError != 0) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *reason = file.errorString();
            return false;
        }
        original.bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            *reason = file.errorString();
            return false;
        }
    }
    if (!original.link.isEmpty())
        reached(Step::OldVersionKept);
    transaction->m_originals.push_back(std::move(original));
    return transaction->keepNoted(reason);
}

void fileTransaction::setStepHookForTests(stepHook hook)
{
    g_stepHook.store(hook);
}
