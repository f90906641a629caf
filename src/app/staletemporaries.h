// Removes what a save cut short left beside the program's own files.
#pragma once

#include <QString>
#include <QStringList>

// A save writes a temporary copy beside its file ("zevrinProFile.xml.Ab3xYz"
// for the store, "ZevrinConfig.ini.Ab3xYz" for the settings) and renames it
// over the file; a kill between the two leaves the copy for good. Removes,
// in folder and the folders below it, the temporary copies of the program's
// own files, and only those: another file of such a name with another
// suffix, a folder or a link is left alone. Only the instance that holds the
// single-instance guard may call it, before it saves anything: no other
// instance is writing then, so every copy found is stale. Returns the paths
// removed.
QStringList removeStaleTemporaries(const QString &folder);
