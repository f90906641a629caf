// Reads and writes a record's fixed-size text fields as UTF-8 text.
#pragma once

#include <cstddef>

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

// A device's or a file's text as it may stand in a log line: each control character (C0, DEL, C1 and the
// Unicode line and paragraph separators) becomes \xNN or \uNNNN, and a backslash is doubled, so a text
// holding a line break cannot end the line and forge one of its own.
inline QString printableText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\')
            out += QLatin1String("\\\\");
        else if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}
