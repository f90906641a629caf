// Opening a file the program keeps or the user chose, for reading, only when it is a regular file of bounded size.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Every file the program reads from its own folders or from a file dialog
// may have been replaced by something that is not a file: a FIFO makes an
// ordinary open wait for a writer for ever, and a link to /dev/zero or
// /dev/urandom reads without end. These calls look at the path without
// opening it first (opening some devices has effects of its own), then open
// it without waiting and look again at what was opened, so a swap between
// the two looks is caught too. Only a regular file of at most maxBytes is
// opened; anything else is refused at once. Any thread may call them.
namespace regularFile {

enum class Refusal {
    None, // opened
    Missing, // no file at the path (or a folder on the way is missing)
    NotRegular, // a folder, a FIFO, a socket or a device
    TooLarge, // more than maxBytes
    Failed, // any other error of the system (no permission, ...)
};

// The descriptor of path opened for reading (close-on-exec, blocking reads),
// or -1 with the refusal and, when why is given, the reason in a log line's
// words.
int open(const char *path, qint64 maxBytes, Refusal *refusal = nullptr, QString *why = nullptr);
// The same into file, which then owns the descriptor; false when refused.
bool open(QFile &file, const QString &path, qint64 maxBytes, Refusal *refusal = nullptr, QString *why = nullptr);
// The whole file, read through one descriptor; at most maxBytes are read,
// and a file that grew beyond them meanwhile is refused as TooLarge.
bool read(const QString &path, qint64 maxBytes, QByteArray *bytes, Refusal *refusal = nullptr, QString *why = nullptr);

} // namespace regularFile
