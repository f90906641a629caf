// The one way the program replaces a file: whole, or not at all.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

// Replaces files so that a failure never costs the old file, and says why a
// replacement failed. Every file the program writes as a whole (profiles,
// the macro file, on-board layers, exports, the settings file, the login
// item, LCD frames) goes through here.
//
// Qt 5's QSaveFile does not do this: a small document waits in its buffer,
// the write to a full disk fails only inside commit(), and commit() still
// renames the empty temporary file over the target and returns true. Nor
// can the next start tell its temporary copy ("<file>.<6 letters>") from a
// file of the user's. So the bytes are written into a temporary copy of a
// name only this program makes (see isTemporaryName), synced, its size
// checked, and only then is it renamed.
//
// Any thread; the reason of a failure also reaches every saveFailureWatch
// alive on the calling thread.
namespace safeFile {

// True when path now holds bytes. False when it does not: the old file (or
// no file) stays exactly as it was, no temporary file stays behind, and
// reason (when given) says why in the system's words, such as "No space left
// on device" or "Permission denied". beforeRename runs right before the new
// file replaces the old one, once everything else has succeeded. Something
// that is not a regular file at path (a FIFO, a device, a folder, or a link
// to one) is never replaced: the save fails. While a fileTransaction
// (filetransaction.h) lives on the calling thread, the old version is kept
// for it before the new file replaces it.
bool write(const QString &path, const char *data, qint64 size, QString *reason = nullptr,
    const std::function<void()> &beforeRename = {});
inline bool write(const QString &path, const QByteArray &bytes, QString *reason = nullptr)
{
    return write(path, bytes.constData(), bytes.size(), reason);
}

// Whether fileName is that of a temporary copy a save writes beside its
// file before renaming it over it: ".<file>.<16 hex digits>.zevrin-save". A
// save creates it under a fresh name of this form (never opening one that
// is there) and holds an flock on it until the rename; nothing else makes
// such a name.
bool isTemporaryName(const QString &fileName);
// Removes the temporary copy at path when no save is writing it (nobody
// holds its lock): a kill cut that save short. Anything else at path, a
// link, a folder or a file of another name, is left alone. True when it was
// removed.
bool removeAbandonedTemporary(const QString &path);

// Creates the folder and the folders above it that are missing. False, with
// the system's reason, when one cannot be made.
bool makeFolder(const QString &path, QString *reason = nullptr);

// Tests stand in for a disk that fails once the new content is written and
// before it replaces the target: a hook that returns false (and may set the
// reason) stops the save there, as a full disk or a crash would. Null
// restores normal saving.
using commitHook = bool (*)(const QString &targetPath, QString *reason);
void setCommitHookForTests(commitHook hook);

} // namespace safeFile

// Collects the failed saves of the calling thread while it lives, for a
// caller that makes several saves (or calls code that does) and must tell
// the user whether all of them reached the disk, and if not, why. Watches
// nest; each sees every failure on its thread during its life.
class saveFailureWatch
{
public:
    saveFailureWatch();
    ~saveFailureWatch();
    saveFailureWatch(const saveFailureWatch &) = delete;
    saveFailureWatch &operator=(const saveFailureWatch &) = delete;

    bool failed() const { return m_failures > 0; }
    // The reason of the first failure, or empty.
    QString reason() const { return m_reason; }

    // Called by safeFile for every failure on this thread.
    static void report(const QString &reason);

private:
    saveFailureWatch *m_outer = nullptr;
    int m_failures = 0;
    QString m_reason;
};

// Runs save (which may make several saves); when one of them failed, hands
// tell the system's reason and returns false.
template <typename Save, typename Tell> bool savedOrTold(Save save, Tell tell)
{
    const saveFailureWatch watch;
    save();
    if (!watch.failed())
        return true;
    tell(watch.reason());
    return false;
}
