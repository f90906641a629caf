// Removes what a save cut short left beside the program's own files.
#include "staletemporaries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The files the program saves through a temporary copy in its per-user
// folders: the settings, the macro file, and each device's profile, on-board
// list and layer files.
const char *const kOwnFiles[] = { "ZevrinConfig.ini", "zevrinMacro.xml", "zevrinProFile.xml",
    "zevrinOnboardProFile.xml", "OnboardDefaultProFile.xml", "OnboardFN1ProFile.xml", "OnboardNewFNProFile.xml" };

// Qt names a temporary copy after its file, a dot and six letters or digits.
bool isOwnTemporary(const QString &name)
{
    static const QRegularExpression suffix(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = suffix.match(name);
    if (!match.hasMatch())
        return false;
    const QString base = match.captured(1);
    for (const char *own : kOwnFiles) {
        if (base == QLatin1String(own))
            return true;
    }
    return false;
}
} // namespace

QStringList removeStaleTemporaries(const QString &folder)
{
    QStringList removed;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return removed;
    // Device folders are two levels down (model, serial); links are not
    // followed, so nothing outside the program's folders is touched.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (isOwnTemporary(it.fileName()) && QFile::remove(path))
            removed.append(path);
    }
    return removed;
}
