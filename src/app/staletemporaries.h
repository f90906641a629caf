// Removes what a save cut short left beside the program's own files.
#pragma once

#include <QString>
#include <QStringList>

// A save writes a temporary copy beside its file (".zevrinProFile.xml.<16 hex
// digits>.zevrin-save", see safeFile::isTemporaryName) and renames it over
// the file; a kill between the two leaves the copy for good. Removes, in
// folder and the folders below it (not through links), the copies no save
// holds a lock on any more, and only those: a file of another name (a
// user's "zevrinProFile.xml.backup", or what older versions named
// "zevrinProFile.xml.Ab3xYz", which a user's file may be called as well), a
// folder or a link is left alone. Neither journals nor the old versions
// they keep for an undo have such names. Returns the paths removed.
// Bounded: at most maxEntries entries of any kind (folders and links count)
// are looked at; the rest waits for a later start.
QStringList removeStaleTemporaries(const QString &folder, int maxEntries = 65536);
