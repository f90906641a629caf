// Reads a record's fixed-size text field as text.
#pragma once

#include <cstddef>

#include <QByteArray>
#include <QString>

// A device record's text field, read up to its NUL or its end, whichever
// comes first: a field filled to the brim is not overrun.
template <std::size_t N> QString recordText(const char (&field)[N])
{
    return QString::fromLocal8Bit(field, int(qstrnlen(field, N)));
}
