// The check that a file offered for import holds UTF-8 text before the store reads it.
#pragma once

#include <QByteArray>
#include <QString>

// Every file the program writes is UTF-8, and the store copies the texts of
// an imported file byte for byte. A file in another encoding, or with bytes
// that are no UTF-8, would carry them into the user's own files, so imports
// look at the raw file first and refuse such files.
namespace importText {

enum class Fault {
    None, // UTF-8 (or too large, unreadable or no regular file: the store refuses those itself)
    OtherEncoding, // a UTF-16 or UTF-32 byte-order mark, or a declaration naming another encoding
    InvalidUtf8, // bytes that are no UTF-8: a stray byte, a cut or overlong sequence, a surrogate
};

// What is wrong with the file's text; why, when given, says it in a log line's words.
Fault check(const QString &path, QString *why = nullptr);
// The same for the bytes of a file already read.
Fault checkBytes(QByteArray text, QString *why = nullptr);

} // namespace importText
