// Makes the saves of one operation on several files all or nothing.
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "safefile.h"

// While it lives, every file the calling thread replaces through safeFile
// (and so every save of the XML store) first has its old version kept aside:
// a hard link beside it, which costs no room on the disk, or its bytes in
// memory where the file system has no links. A file that did not exist is
// noted as such. commit() keeps the new versions and drops the old ones;
// rollback() (or the end of the transaction without commit) puts every old
// version back in its place by a rename and removes the files that were not
// there before, so each file is byte for byte what it was.
//
// An operation that writes several files (or one file several times) opens a
// transaction, checks what each step returns, and commits only when all
// of them succeeded; a failure is told with reason(), the system's words of
// the first save that failed. Transactions nest: an inner one that commits
// hands its old versions to the outer one, which decides in the end.
//
// One thread; the old versions lie beside the files only while the
// operation runs (as ".<name>.<run>.<n>.undo", under a name the run makes
// afresh, never one that exists). Where a journal folder is set
// (transactionjournal.h), the outermost transaction notes every kept version
// and every new file in its journal before the file changes, so that the
// next start can undo an operation that a crash cut short, and remove the
// old versions of one that had committed.
class fileTransaction
{
public:
    fileTransaction();
    ~fileTransaction();
    fileTransaction(const fileTransaction &) = delete;
    fileTransaction &operator=(const fileTransaction &) = delete;

    // True when no save failed: the new versions stay. False when one did:
    // every file is then put back as rollback() does.
    bool commit();
    // Puts every file back as it was when the transaction began.
    void rollback();

    // A save failed since the transaction began.
    bool failed() const { return m_watch.failed(); }
    // The reason of the first failed save, or empty.
    QString reason() const { return m_watch.reason(); }

    // Called by safeFile before it replaces path: keeps the old version in
    // the innermost transaction of the thread (once per path). False, with
    // the reason, when it cannot be kept; the save must then not happen.
    static bool keepOldVersion(const QString &path, QString *reason);

    // Tests stand in for a kill at the steps where the files, the old
    // versions beside them and the journal disagree: the hook runs there and
    // may end the process. Null: no hook.
    enum class Step {
        OldVersionKept, // an old version lies beside its file; the journal does not name it yet
        JournalCommitted, // the journal is marked committed; the old versions are still there
        FilesPutBack, // a rollback put every file back; the journal still names them
    };
    using stepHook = void (*)(Step step);
    static void setStepHookForTests(stepHook hook);

private:
    struct Original
    {
        QString path; // the file itself
        QString target; // as the save named it (maybe through a link)
        bool existed = false;
        QString link; // the hard link to the old version, or empty
        QByteArray bytes; // the old version where no link could be made
    };

    bool holds(const QString &path) const;
    void discard(Original &original);
    void finish();
    // The transaction whose commit or rollback ends the operation: the
    // outermost one still running.
    fileTransaction *outermost();
    // Writes the journal of the operation this transaction is part of.
    bool noteInJournal(QString *reason);
    // Journals the last kept version, or drops it when that fails.
    bool keepNoted(QString *reason);

    fileTransaction *m_outer = nullptr;
    std::vector<Original> m_originals;
    saveFailureWatch m_watch;
    bool m_finished = false;
    QString m_journal; // the outermost transaction's journal, once written
};
