// The journal that lets the next start undo an operation on several files that a crash cut short.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

// A fileTransaction (filetransaction.h) keeps the old version of every file it
// replaces as a hard link beside the file, and puts them back when it fails.
// A kill in the middle leaves those links and a half-made operation behind;
// the journal says what to put back.
//
// Every run that journals holds a lock of its own: the file
// ".zevrin-run.<run>" in the journal folder, locked (flock) for as long as
// the run lives. It is created under another fresh name
// (".zevrin-run-starting.<run>") and gets its own only once locked, so no
// start ever finds a run lock nobody holds of a run that lives. The lock dies with
// the process, so "is the owner of this journal still running?" is answered
// by whether that lock is still held, never by a process number (which a
// later run, or any other program, may have again) or by a clock.
//
// Before the first file of a transaction changes, the transaction creates
// ".zevrin-transaction.<run>.<n>" in the journal folder (exclusively: a name
// that exists is never taken over) and writes into it, whole and synced
// through a temporary copy and a rename, every replaced file with its undo
// link and every file that did not exist; it is rewritten before each
// further change, and removed once a rollback has put the files back. A
// commit first renames it to "<journal>.committed", then removes the old
// versions, then the journal. A journal found at the next start therefore
// belongs to an operation that never finished, or, marked committed, to one
// whose new files all stand but whose old versions may still lie beside
// them.
//
// Every path a journal names is canonical: the file's folder with every link
// resolved, and the file's name. The journal folder too is made canonical
// once, when it is set.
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

// Sets the folder journals go to for the rest of the process (made
// canonical here, once), and takes this run's lock in it; empty: none. Only
// the instance that holds the single-instance guard sets it, after recover()
// ran on the same folder. Where the lock cannot be made, every journal write
// fails with the reason, so no operation runs unjournalled.
void setFolder(const QString &folder);

// The name of this run in the names of its journals and undo links: random,
// made anew by each setFolder() (and once for a process that sets none).
QString runName();

// The file a save of path replaces, as a journal names it: a link at path is
// followed, and the folder is taken with every link on its way resolved;
// where the file does not exist, its folder's canonical path (or the nearest
// folder above that exists) and the rest of the path as written.
QString canonicalPath(const QString &path);

// Creates a new journal of this run, exclusively and empty, and returns its
// path. Empty without reason when no folder is set; empty with the reason
// when it cannot be made (the change it was to announce must then not
// happen).
QString newJournalPath(QString *reason);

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

// Finishes what runs that are gone (their lock is free) left half done in
// folder: for each of their journals every replaced file gets its old
// version back, every created file is removed, then the journal goes; of a
// journal marked committed only the old versions it names are removed,
// nothing is put back or removed else, then the journal goes. A hard link an
// interrupted save left beside a file it never replaced goes too.
//
// A journal is input: an entry that names a place the data folder does not
// reach (its own folders and those its links lead to, and the files its own
// file links lead to), a path with a link
// in it, or an old version that is not that file's own undo link (named
// after the file and the run, and either its only link or a link to the very
// file it backs up) is refused, never followed. A journal goes only once
// every entry is done; one with an entry refused or failed stays for a later
// start, is listed in unfinished, and until a later recover() finishes it no
// save replaces a file it names (see mayReplace). At most a bounded number of
// journals, and of entries in each, is read per call: the journals of runs
// that left their lock behind (as a killed run does) first, then the
// smaller first. A journal refused whole (a file that is not one, or not
// this user's own regular file, or one whose every entry is refused) costs
// none of that number, so no junk keeps a crash's journal from being read;
// all such files are told in one line. A journal left for a later start
// holds the files it names all the same (within a larger bound). Only the instance that holds the
// single-instance guard may call it, before it saves anything. Returns the
// number of operations undone.
int recover(const QString &folder, QStringList *unfinished = nullptr);

// False, with the reason, when path is named by an interrupted operation
// that the last recover() could not undo: saving over it would mix what the
// operation left with what is saved now.
bool mayReplace(const QString &path, QString *reason);

// Tests stand in for a start that is slow between making its run lock and
// locking it: hook runs there, with the journal folder. Null: none.
void setRunLockHookForTests(void (*hook)(const QString &folder));

// Holds path (canonical) from now on as mayReplace does: a rollback of this
// run could not put it back, and its journal is left for the next start.
void hold(const QString &path);

} // namespace transactionJournal
