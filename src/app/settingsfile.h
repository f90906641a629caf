// Writes and checks the user's settings file so that a failed write never costs it.
#pragma once

#include <optional>

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The user's settings file (ZevrinConfig.ini) is written here, never through
// a QSettings object on the file itself: Qt 5's QSettings saves through a
// QSaveFile that, on a full disk, renames an empty file over the settings and
// reports no error, so the next start would fall back to every default.
// And it is read here, as plain text (plainini.h): QSettings would turn a
// value written as "@Variant(…)" into the object it serializes, a picture
// of any size included. A change is made on the file's text, checked by
// reading the new text back, and only a text that holds every value
// replaces the settings file, through safeFile.
//
// GUI thread (the settings are the GUI's).
namespace settingsFile {

using valueList = QList<QPair<QString, QVariant>>;

// Sets each "Group/key" to its value (a number, a flag or a text) in the INI
// file at path (created, with its folder, when missing). True when the file now holds them all; false, with the old file
// byte for byte as it was and the reason ("No space left on device",
// "Permission denied", ...) in reason, when it does not.
bool write(const QString &path, const valueList &values, QString *reason = nullptr);
bool write(const QString &path, const QString &key, const QVariant &value, QString *reason = nullptr);

// The largest settings file the program reads for a change (it holds a few
// short values).
constexpr qint64 kMaxBytes = 1024 * 1024;

// Moves something that is not a regular file (a FIFO, a device, a socket, a
// folder) away from path, to path + ".not-a-file" (or a free name after
// it), so that the settings' readers, which would wait on a FIFO for ever,
// find no file and take the defaults. Called at start, before anything
// reads the settings. Returns what was done for the log, or an empty string
// when path is a regular file or missing.
QString setAsideIfNotAFile(const QString &path);

// The values of the INI file at path as text ("Group/key" to a QString, as
// plainIni::parse reads them; a serialized object reads as a missing key).
// Read without waiting: a file that is missing reads as no
// values, and so does anything that is not a regular file of at most
// kMaxBytes (a FIFO put in its place while the program runs, a device),
// with the reason logged and in why. Every reader of the settings goes
// through here: a QSettings object on the file itself would wait on a FIFO
// for ever.
QVariantMap read(const QString &path, QString *why = nullptr);

// The int stored under key when it is a whole number within low to high;
// nothing when the key is missing or holds anything else. Every reader of a
// ranged setting goes through here, so a value the program cannot use is
// never taken for one it can; the caller stores its default in its place.
std::optional<int> readRangedInt(const QString &path, const QString &key, int low, int high);

// The ranged settings of the file.
inline const QString kThemeIndexKey = QStringLiteral("Theme/selectThemeIndex");
constexpr int kThemeIndexLow = 0;
constexpr int kThemeIndexHigh = 4;
constexpr int kThemeIndexDefault = 0;
inline const QString kLanguageIndexKey = QStringLiteral("Language/selectLanguageIndex");
constexpr int kLanguageIndexLow = 1;
constexpr int kLanguageIndexHigh = 15;

// The stored theme index, or nothing when it is missing or out of range.
std::optional<int> storedThemeIndex(const QString &path);
// The stored language index, or nothing when it is missing or out of range.
std::optional<int> storedLanguageIndex(const QString &path);

} // namespace settingsFile
