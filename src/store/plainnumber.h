// The one reading of a number stored as text, shared by every check and every user of stored numbers.
#pragma once

#include <QByteArray>

namespace plainNumber {

// The number of text when it is in the form the program writes numbers: "0", or an optional minus and
// digits without a leading zero, within int. Every lenient reading (atoi, strtol, QByteArray::toInt, a text
// compare against QByteArray::number) gives that same number for such a text and for no other text, so a
// check that takes only this form cannot be read one way by the check and another by the code that uses it.
bool read(const QByteArray &text, int *number);
// As read, and within [min, max].
bool readIn(const QByteArray &text, int min, int max, int *number);

} // namespace plainNumber
