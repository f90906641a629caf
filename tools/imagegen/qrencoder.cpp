// A minimal QR Code encoder for the built-in QR pictures.
#include "qrencoder.h"

#include <algorithm>
#include <cstdlib>

namespace qrencoder {
namespace {
// Data and error-correction codewords of versions 1..3 at level M (one
// block each).
struct VersionInfo
{
    int dataCodewords;
    int eccCodewords;
};
// Data and error-correction codeword counts, indexed by version minus one: a version 1 symbol
// holds 16 + 10 = 26 codewords, version 2 holds 44 and version 3 holds 70.
const VersionInfo kVersions[] = { { 16, 10 }, { 28, 16 }, { 44, 26 } };

// Multiplies in GF(2^8) reduced by 0x11D, walking y's bits from the highest. Each step doubles z
// and adds x when y's bit is set.
uint8_t gfMultiply(uint8_t x, uint8_t y)
{
    int z = 0;
    for (int i = 7; i >= 0; --i) {
        // When bit 7 of z was set, the shift puts a bit at position 8 and XOR with 0x11D clears
        // it, so z always stays below 256.
        z = (z << 1) ^ ((z >> 7) * 0x11D);
        z ^= ((y >> i) & 1) * x;
    }
    return uint8_t(z);
}

// Builds the Reed-Solomon generator polynomial, the product of (x + 2^i) for i from 0 to degree -
// 1. The coefficients are stored highest first, and the leading 1 is left out.
QByteArray divisor(int degree)
{
    QByteArray result(degree, 0);
    // Starts from the constant polynomial 1. Each outer pass then multiplies it by (x + root), and
    // root doubles from 1 upward.
    result[degree - 1] = 1;
    uint8_t root = 1;
    for (int i = 0; i < degree; ++i) {
        for (int j = 0; j < degree; ++j) {
            result[j] = char(gfMultiply(uint8_t(result[j]), root));
            if (j + 1 < degree)
                result[j] = char(result[j] ^ result[j + 1]);
        }
        root = gfMultiply(root, 0x02);
    }
    return result;
}

class Builder
{
public:
    // The side length is 17 + 4 * version: 21, 25 or 29 modules. The constructor already draws the
    // fixed patterns, so a Builder is ready for drawCodewords right away.
    explicit Builder(int version)
        : m_version(version)
        , m_size(17 + 4 * version)
        , m_modules(m_size, QVector<bool>(m_size, false))
        , m_function(m_size, QVector<bool>(m_size, false))
    {
        drawFunctionPatterns();
    }

    // Places the bits, highest bit first, in two-column strips from the right edge leftward, going
    // up and down in turn. Function modules are skipped. Modules left over after the last bit stay
    // light.
    void drawCodewords(const QByteArray &codewords)
    {
        int bit = 0;
        const int total = codewords.size() * 8;
        for (int right = m_size - 1; right >= 1; right -= 2) {
            // Column 6 holds the vertical timing line, so the strip that would cover it shifts to
            // columns 5 and 4.
            if (right == 6)
                right = 5;
            for (int vert = 0; vert < m_size; ++vert) {
                for (int j = 0; j < 2; ++j) {
                    const int x = right - j;
                    // The first strip, whose right column is m_size - 1, runs upward. Example: for
                    // version 1, right is 20 and (21 & 2) is 0. The next strip, with right 18,
                    // runs downward.
                    const bool upward = ((right + 1) & 2) == 0;
                    const int y = upward ? m_size - 1 - vert : vert;
                    if (!m_function[y][x] && bit < total) {
                        m_modules[y][x] = (uint8_t(codewords[bit >> 3]) >> (7 - (bit & 7))) & 1;
                        ++bit;
                    }
                }
            }
        }
    }

    // Inverts only data modules, so it must run after drawCodewords and before drawFormat.
    void applyMask(int mask)
    {
        for (int y = 0; y < m_size; ++y)
            for (int x = 0; x < m_size; ++x)
                if (!m_function[y][x] && maskBit(mask, x, y))
                    m_modules[y][x] = !m_modules[y][x];
    }

    // Writes the 15 format bits twice, once around the top-left finder and once split between the
    // top-right and bottom-left finders. It also sets the one module that is always dark. Because
    // set is used, these modules count as function modules.
    void drawFormat(int mask)
    {
        const int bits = formatBits(mask);
        auto bitAt = [bits](int i) { return ((bits >> i) & 1) != 0; };
        for (int i = 0; i <= 5; ++i)
            set(8, i, bitAt(i));
        set(8, 7, bitAt(6));
        set(8, 8, bitAt(7));
        set(7, 8, bitAt(8));
        for (int i = 9; i < 15; ++i)
            set(14 - i, 8, bitAt(i));
        for (int i = 0; i < 8; ++i)
            set(m_size - 1 - i, 8, bitAt(i));
        for (int i = 8; i < 15; ++i)
            set(8, m_size - 15 + i, bitAt(i));
        set(8, m_size - 8, true);
    }

    // Adds the four mask penalties: runs of one colour, 2 x 2 blocks, finder-like patterns and the
    // dark/light balance. The lowest score wins in encode.
    int penalty() const
    {
        int score = 0;
        // Runs of five or more in rows and columns.
        for (int pass = 0; pass < 2; ++pass) {
            for (int a = 0; a < m_size; ++a) {
                int run = 1;
                for (int b = 1; b < m_size; ++b) {
                    const bool same
                        = pass == 0 ? m_modules[a][b] == m_modules[a][b - 1] : m_modules[b][a] == m_modules[b - 1][a];
                    if (same) {
                        ++run;
                        // A run of five scores 3, and each module beyond five adds 1. Example: a
                        // run of seven scores 3 + 1 + 1 = 5.
                        if (run == 5)
                            score += 3;
                        else if (run > 5)
                            ++score;
                    } else {
                        run = 1;
                    }
                }
            }
        }
        // 2 x 2 blocks of one colour.
        for (int y = 0; y + 1 < m_size; ++y)
            for (int x = 0; x + 1 < m_size; ++x) {
                const bool c = m_modules[y][x];
                if (c == m_modules[y][x + 1] && c == m_modules[y + 1][x] && c == m_modules[y + 1][x + 1])
                    score += 3;
            }
        // Finder-like patterns 1:1:3:1:1 with four light modules beside.
        const bool pattern[] = { true, false, true, true, true, false, true };
        for (int pass = 0; pass < 2; ++pass)
            for (int a = 0; a < m_size; ++a)
                for (int b = 0; b + 7 <= m_size; ++b) {
                    auto at = [&](int k) { return pass == 0 ? m_modules[a][k] : m_modules[k][a]; };
                    bool match = true;
                    for (int k = 0; k < 7 && match; ++k)
                        match = at(b + k) == pattern[k];
                    if (!match)
                        continue;
                    auto lightRun = [&](int from, int to) {
                        for (int k = from; k < to; ++k)
                            if (k >= 0 && k < m_size && at(k))
                                return false;
                        return true;
                    };
                    // Modules outside the symbol count as light, so a pattern next to the edge can
                    // match.
                    if (lightRun(b - 4, b) || lightRun(b + 7, b + 11))
                        score += 40;
                }
        // Balance of dark and light.
        int dark = 0;
        for (const auto &row : m_modules)
            dark += int(std::count(row.begin(), row.end(), true));
        const int total = m_size * m_size;
        // Measures how far the dark share is from 50 %, in steps of 5 %, rounded up, minus one.
        // Example: 300 dark of 441 gives |6000 - 4410| = 1590, then (1590 + 440) / 441 = 4, so k
        // is 3 and the penalty is 30.
        const int k = (std::abs(dark * 20 - total * 10) + total - 1) / total - 1;
        score += std::max(0, k) * 10;
        return score;
    }

    Matrix modules() const { return m_modules; }

private:
    // x is the column and y the row. Any mask above 6 takes the last pattern.
    static bool maskBit(int mask, int x, int y)
    {
        switch (mask) {
        case 0:
            return (x + y) % 2 == 0;
        case 1:
            return y % 2 == 0;
        case 2:
            return x % 3 == 0;
        case 3:
            return (x + y) % 3 == 0;
        case 4:
            return (x / 3 + y / 2) % 2 == 0;
        case 5:
            return x * y % 2 + x * y % 3 == 0;
        case 6:
            return (x * y % 2 + x * y % 3) % 2 == 0;
        default:
            return ((x + y) % 2 + x * y % 3) % 2 == 0;
        }
    }

    // Marking the module as a function module keeps drawCodewords and applyMask away from it.
    void set(int x, int y, bool dark)
    {
        m_modules[y][x] = dark;
        m_function[y][x] = true;
    }

    // Draws a 9 x 9 square centred on (cx, cy) and clipped to the symbol. The rings are picked by
    // Chebyshev distance: 0 and 1 dark, 2 light, 3 dark, and 4 light as the separator.
    void drawFinder(int cx, int cy)
    {
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (x < 0 || y < 0 || x >= m_size || y >= m_size)
                    continue;
                const int dist = std::max(std::abs(dx), std::abs(dy));
                set(x, y, dist != 2 && dist != 4);
            }
    }

    // The timing lines are drawn first so that the finders drawn after them overwrite the places
    // where they cross.
    void drawFunctionPatterns()
    {
        for (int i = 0; i < m_size; ++i) {
            set(6, i, i % 2 == 0);
            set(i, 6, i % 2 == 0);
        }
        drawFinder(3, 3);
        drawFinder(m_size - 4, 3);
        drawFinder(3, m_size - 4);
        // Only versions 2 and 3 get an alignment pattern, centred at (m_size - 7, m_size - 7): at
        // 18 for version 2 and 22 for version 3.
        if (m_version >= 2) {
            const int c = m_size - 7;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    set(c + dx, c + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
        }
        drawFormat(0); // reserves the format areas; redrawn with the real mask
    }

    int m_version;
    int m_size;
    // Indexed [y][x]; true is dark.
    Matrix m_modules;
    // True for modules that codewords and masks must not touch.
    Matrix m_function;
};

// Builds the byte-mode bit stream: mode 0100, an 8-bit length, the bytes, a terminator of up to
// four zeros, and zeros up to a whole byte. The rest is filled with 0xEC and 0x11 in turn.
// Example: "AB" in version 1 uses 4 + 8 + 16 + 4 = 32 bits, which is 4 bytes, followed by 12 pad
// bytes.
QByteArray dataCodewords(const QByteArray &text, int capacity)
{
    QVector<bool> bits;
    auto append = [&bits](int value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bits.append(((value >> i) & 1) != 0);
    };
    append(0x4, 4);
    append(text.size(), 8);
    for (char c : text)
        append(uint8_t(c), 8);
    append(0, std::min(4, capacity * 8 - bits.size()));
    append(0, (8 - bits.size() % 8) % 8);
    QByteArray codewords;
    for (int i = 0; i < bits.size(); i += 8) {
        int byte = 0;
        for (int j = 0; j < 8; ++j)
            byte = (byte << 1) | (bits[i + j] ? 1 : 0);
        codewords.append(char(byte));
    }
    for (bool flip = false; codewords.size() < capacity; flip = !flip)
        codewords.append(char(flip ? 0x11 : 0xEC));
    return codewords;
}
} // namespace

// Long division by the generator polynomial. The degree bytes left over are the error-correction
// codewords that are appended to the data.
QByteArray reedSolomonRemainder(const QByteArray &data, int degree)
{
    const QByteArray div = divisor(degree);
    QByteArray result(degree, 0);
    for (char byte : data) {
        const uint8_t factor = uint8_t(byte) ^ uint8_t(result[0]);
        result.remove(0, 1);
        result.append(char(0));
        for (int i = 0; i < degree; ++i)
            result[i] = char(uint8_t(result[i]) ^ gfMultiply(uint8_t(div[i]), factor));
    }
    return result;
}

// Builds the 5-bit level and mask value, followed by its 10-bit BCH remainder (generator 0x537),
// XORed with 0x5412. Example: mask 0 gives 0x5412.
int formatBits(int mask)
{
    const int data = (0 << 3) | mask; // level M is 00
    int rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    return ((data << 10) | rem) ^ 0x5412;
}

// Takes the smallest version whose capacity fits 4 + 8 + 8n bits: up to 14 bytes for version 1, 26
// for version 2 and 42 for version 3.
Matrix encode(const QByteArray &text)
{
    for (int version = 1; version <= 3; ++version) {
        const VersionInfo info = kVersions[version - 1];
        if (4 + 8 + 8 * text.size() > info.dataCodewords * 8)
            continue;
        const QByteArray data = dataCodewords(text, info.dataCodewords);
        const QByteArray all = data + reedSolomonRemainder(data, info.eccCodewords);
        Matrix best;
        int bestPenalty = -1;
        for (int mask = 0; mask < 8; ++mask) {
            // Each mask gets a fresh Builder, since applyMask changes the modules in place.
            Builder builder(version);
            builder.drawCodewords(all);
            builder.applyMask(mask);
            // Replaces the format bits that the constructor drew for mask 0, before the penalty is
            // scored.
            builder.drawFormat(mask);
            const int p = builder.penalty();
            // On equal penalties the lower mask is kept.
            if (bestPenalty < 0 || p < bestPenalty) {
                bestPenalty = p;
                best = builder.modules();
            }
        }
        return best;
    }
    return {};
}
} // namespace qrencoder
