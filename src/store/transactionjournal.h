// The journal that lets the next start undo an operation on several files that a crash cut short.
#pragma once

#include <vector>

#include <QString>

// A fileTransaction (filetransaction.h) keeps the old version of every file it
// replaces as a hard link beside the file, and puts them back when it fails.
// A kill in the middle leaves those links and a half-made operation behind;
// the journal says what to put back. Before the first file of a transaction
// changes, the transaction writes ".zevrin-transaction.<pid>.<n>" into the
// journal folder (whole and synced, through a temporary copy and a rename),
// listing every replaced file with its link, and every file that did not
// exist; it is rewritten before each further change and removed when the
// transaction commits or has rolled back. A journal found at the next start
// therefore belongs to an operation that never finished.
//
// Without a journal folder (tools and tests that set none) nothing is
// written: transactions work as before, only a crash is not undone.
namespace transactionJournal {

struct Entry
{
    enum class Kind {
        Replaced, // path existed; its old version is the hard link `link`
        Created, // path did not exist
        InMemory, // path existed; its old version was only in memory
    };
    Kind kind = Kind::Created;
    QString path;
    QString link;
};

// Sets the folder journals go to for the rest of the process; empty: none.
// Only the instance that holds the single-instance guard sets it, after
// recover() ran on the same folder.
void setFolder(const QString &folder);

// A new journal's path for a transaction of this process, or empty when no
// folder is set.
QString newJournalPath();

// Writes the journal at journalPath listing entries, whole and synced. False,
// with the system's reason, when it cannot; the change it announces must then
// not happen.
bool write(const QString &journalPath, const std::vector<Entry> &entries, QString *reason);
// Removes the journal: from now on a crash undoes nothing of it.
void remove(const QString &journalPath);

// Finishes what processes that are gone left half done in folder: for each of
// their journals every replaced file gets its old version back, every created
// file is removed, then the journal goes; a hard link an interrupted save left
// beside a file it never replaced goes too. A journal of a live process, or of
// this one, is left alone. A journal is input: an entry that names a place
// outside folder, reached through a link, or a link that is not the undo link
// of that file and process is refused and logged, never followed. Only the
// instance that holds the single-instance guard may call it, before it saves
// anything. Returns the number of operations undone.
int recover(const QString &folder);

} // namespace transactionJournal
