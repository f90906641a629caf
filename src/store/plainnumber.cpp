// The one reading of a number stored as text.
#include "plainnumber.h"

#include <climits>

namespace plainNumber {

bool read(const QByteArray &text, int *number)
{
    const bool negative = text.startsWith('-');
    const QByteArray digits = negative ? text.mid(1) : text;
    // Refuses an empty text, a lone "-", more than ten digits, and any leading zero except "0"
    // itself: "007" and "-0" fail, "0" passes.
    if (digits.isEmpty() || digits.size() > 10 || (digits.startsWith('0') && (digits.size() > 1 || negative)))
        return false;
    // Ten digits fit in long long, so the range check below sees the true value: "2147483648" is
    // refused, "-2147483648" is taken.
    long long magnitude = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return false;
        magnitude = magnitude * 10 + (digit - '0');
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT_MIN || value > INT_MAX)
        return false;
    *number = static_cast<int>(value);
    return true;
}

bool readIn(const QByteArray &text, int min, int max, int *number)
{
    int value = 0;
    if (!read(text, &value) || value < min || value > max)
        return false;
    *number = value;
    return true;
}

} // namespace plainNumber
