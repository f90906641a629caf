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
// exist; it is rewritten before each further change, and removed once a
// rollback has put the files back. A commit first renames it to
// "<journal>.committed", then removes the old versions, then the journal. A
// journal found at the next start therefore belongs to an operation that
// never finished, or, marked committed, to one whose new files all stand but
// whose old versions may still lie beside them.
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
// Marks the operation of the journal committed, in one synced rename: from
// now on a crash keeps its new files, and the next start only removes the
// old versions it names. Returns the journal's new path. Where the rename
// fails the journal is removed instead and the result is empty (as it is for
// an empty journalPath): a crash then undoes nothing either, only the old
// versions stay beside the files if it comes before they go.
QString markCommitted(const QString &journalPath);
// Removes the journal: from now on a crash undoes nothing of it.
void remove(const QString &journalPath);

// Finishes what processes that are gone left half done in folder: for each of
// their journals every replaced file gets its old version back, every created
// file is removed, then the journal goes; of a journal marked committed only
// the old versions it names are removed, nothing is put back or removed
// else, then the journal goes. A hard link an interrupted save left beside a
// file it never replaced goes too. A journal of a live process, or of this
// one since it started, is left alone (one older than this process that bears
// its number was left by an earlier run that had the same number). A journal is input: an entry that names a place
// outside folder, reached through a link, or a link that is not the undo link
// of that file and process is refused and logged, never followed. Only the
// instance that holds the single-instance guard may call it, before it saves
// anything. Returns the number of operations undone.
int recover(const QString &folder);

} // namespace transactionJournal
