// Removes what a save cut short left beside the program's own files.
#include "staletemporaries.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "store/safefile.h"

QStringList removeStaleTemporaries(const QString &folder, int maxEntries)
{
    QStringList removed;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return removed;
    // The data folder holds the settings and macro files, a folder per model
    // and one per device below it: far fewer entries than the bound. Every
    // entry counts, whatever else was put in the folder (a tree of folders,
    // thousands of links), so the walk stops there.
    // Links are neither followed nor removed: nothing outside the program's
    // folders is touched, and a link is never a save's temporary copy.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    for (int looked = 0; it.hasNext() && looked < maxEntries; ++looked) {
        const QString path = it.next();
        if (!safeFile::isTemporaryName(it.fileName()))
            continue;
        const QFileInfo info = it.fileInfo();
        if (info.isFile() && !info.isSymLink() && safeFile::removeAbandonedTemporary(path))
            removed.append(path);
    }
    return removed;
}
