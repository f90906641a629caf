// A minimal QR Code encoder for the built-in QR pictures.
#pragma once

#include <QByteArray>
#include <QVector>

// A minimal QR Code encoder for the built-in QR pictures: byte mode, error
// correction level M, versions 1 to 3 (up to 42 bytes), the mask with the
// lowest penalty. Modules are true for dark.
namespace qrencoder {
using Matrix = QVector<QVector<bool>>;

// An empty matrix when the text does not fit version 3.
Matrix encode(const QByteArray &text);

// Exposed for the generator's self-check.
QByteArray reedSolomonRemainder(const QByteArray &data, int degree);
int formatBits(int mask); // level M
} // namespace qrencoder
