// Reads and edits INI files as plain text values, never turning a stored value into an object.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The program's INI files (the user's settings, the built-in defaults, the
// themes) hold numbers, flags and short texts. QSettings, reading such a
// file, turns a value written as "@Variant(…)" into the object it
// serializes: a picture declaring 40000 × 40000 pixels in a settings file is
// decoded at every read of it. These functions read the layout QSettings
// writes (groups, escaped keys, quoted and escaped values) as text only:
// such a value is left out, as if the key were missing, and never decoded.
// "@ByteArray(…)" and "@String(…)" read as the text they hold.
namespace plainIni {

enum class rawBytes {
    Latin1, // as QSettings reads a file without a codec (the user's settings)
    Utf8, // as QSettings reads with setIniCodec("UTF-8") (themes, defaults)
};

// The plain values of an INI text: "Group/key" (a key of [General] without
// its group) to the value's text as a QString. A list ("a, b") reads as its
// items joined by ", ". A key given twice reads as its last value.
QVariantMap parse(const QByteArray &text, rawBytes raw);

// The largest INI file read (they hold a few short values).
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// parse of the file at path: a resource (":/…"), or a regular file of at
// most kMaxFileBytes read without waiting on it; anything else (missing, a
// FIFO, too large) reads as no values, with why.
QVariantMap readFile(const QString &path, rawBytes raw, QString *why = nullptr);

using valueList = QList<QPair<QString, QVariant>>;

// text with each "Group/key" set to its value, written as QSettings writes
// a string, a number or a flag: a key already there gets its line replaced,
// a new one is added at the end of its group (the group at the end of the
// text when it has none); every other byte stays as it was, values left out
// by parse included. False, with why, for a value that is no number, flag
// or text (a QByteArray, a list, a picture).
bool withValues(const QByteArray &text, const valueList &values, QByteArray *result, QString *why = nullptr);

} // namespace plainIni
