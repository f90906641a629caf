// Reads and writes a record's fixed-size text fields as UTF-8 text.
#pragma once

#include <cstddef>
#include <string>

#include <QByteArray>
#include <QString>

#include "store/fixedtext.h"

// Every text field of a record (device records, firmware lines, what the
// store reads from files) holds UTF-8: device strings are written and read
// in that one encoding, whatever the system's locale.

// A record's text field, read up to its NUL or its end, whichever comes
// first: a field filled to the brim is not overrun.
template <std::size_t N> QString recordText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

// The UTF-8 of text cut to fit size bytes with the NUL, between characters.
inline QByteArray utf8Fitting(const QString &text, std::size_t size)
{
    QByteArray bytes = text.toUtf8();
    if (size == 0)
        return QByteArray();
    if (bytes.size() >= int(size))
        bytes.truncate(int(utf8CutLength(bytes.constData(), size - 1)));
    return bytes;
}

template <std::size_t N> void setRecordText(char (&field)[N], const QString &text)
{
    copyFixedText(field, utf8Fitting(text, N).constData());
}

// A name as one line: each run of line breaks becomes one space, and breaks
// at either end go. Names are edited on one line, but a file written by
// hand or by an older version may hold a break, which a one-line label or
// list row would cut or overflow with.
inline QString singleLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    bool broken = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\v') || c == QLatin1Char('\f')
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            broken = true;
            continue;
        }
        if (broken && !line.isEmpty())
            line += QLatin1Char(' ');
        broken = false;
        line += c;
    }
    return line;
}

// A device's, a file's or a user's text as it may stand in a log line, the one escaping the program
// uses for them (the day log applies it to every line it writes): a line feed, a carriage return and a
// tab become \n, \r and \t, every other control character of C0 and DEL becomes \xNN, those of C1 and
// the Unicode line and paragraph separators \uNNNN, and a byte that is not part of UTF-8 \xNN; the rest,
// letters of every language included, stays. So no text can end its line and forge one of its own. The
// result holds no character that it would escape again: a line escaped twice (by its writer, then by
// the day log) reads as escaped once.
std::string printableUtf8(const char *text, std::size_t size);
// The same for a NUL-terminated text; null gives an empty text.
std::string printableUtf8(const char *text);
QString printableText(const QString &text);
