// Removes what a save cut short left beside the program's own files.
#include "staletemporaries.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "store/safefile.h"

namespace {
// The data folder holds the settings and macro files, a folder per model
// and one per device below it: far fewer files than this. The walk stops
// there, whatever else was put in the folder.
constexpr int kMaxEntries = 65536;
} // namespace

QStringList removeStaleTemporaries(const QString &folder)
{
    QStringList removed;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return removed;
    // Links are neither followed nor removed: nothing outside the program's
    // folders is touched, and a link is never a save's temporary copy.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    for (int looked = 0; it.hasNext() && looked < kMaxEntries; ++looked) {
        const QString path = it.next();
        if (safeFile::isTemporaryName(it.fileName()) && safeFile::removeAbandonedTemporary(path))
            removed.append(path);
    }
    return removed;
}
