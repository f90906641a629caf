// The one escaping of device and user texts for log lines.
#include "recordtext.h"

#include <cstdint>
#include <cstring>

namespace {
std::string hexEscape(const char *prefix, uint32_t value, int digits)
{
    // Writes the hexadecimal digits from the most significant one down: value 0x1B with 2 digits
    // gives prefix then "1b".
    static const char kDigits[] = "0123456789abcdef";
    std::string text(prefix);
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xF];
    return text;
}

// The length of the UTF-8 sequence at text[i] and its code point; 0 when
// the bytes there are not one (cut, overlong, a surrogate, past U+10FFFF).
int utf8Sequence(const unsigned char *text, std::size_t size, std::size_t i, uint32_t *codePoint)
{
    const unsigned char lead = text[i];
    // C0, C1 (which could only start overlong two-byte forms), bytes from F5 up and continuation
    // bytes 80 to BF get length 0.
    const int length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // A sequence cut off by the end of the text is refused.
    if (length == 0 || i + std::size_t(length) > size)
        return 0;
    uint32_t value = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (int k = 1; k < length; ++k) {
        if ((text[i + std::size_t(k)] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (text[i + std::size_t(k)] & 0x3F);
    }
    // Refuses overlong three- and four-byte forms, surrogates D800 to DFFF and code points past
    // 10FFFF.
    if ((length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF)))
        || (length == 4 && (value < 0x10000 || value > 0x10FFFF)))
        return 0;
    *codePoint = value;
    return length;
}
} // namespace

std::string printableUtf8(const char *text, std::size_t size)
{
    std::string escaped;
    if (!text)
        return escaped;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    // The escaped text is at least as long as the input, so size is a lower bound.
    escaped.reserve(size);
    for (std::size_t i = 0; i < size;) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            if (c == '\n')
                escaped += "\\n";
            else if (c == '\r')
                escaped += "\\r";
            else if (c == '\t')
                escaped += "\\t";
            else if (c < 0x20 || c == 0x7F)
                escaped += hexEscape("\\x", c, 2);
            else
                escaped += char(c);
            ++i;
            continue;
        }
        uint32_t codePoint = 0;
        const int length = utf8Sequence(bytes, size, i, &codePoint);
        if (length == 0) {
            // Only the bad lead byte is escaped and scanning resumes at the next byte, so a valid
            // sequence right after it is still kept.
            escaped += hexEscape("\\x", c, 2);
            ++i;
        } else {
            if ((codePoint >= 0x80 && codePoint <= 0x9F) || codePoint == 0x2028 || codePoint == 0x2029)
                escaped += hexEscape("\\u", codePoint, 4);
            else
                escaped.append(text + i, std::size_t(length));
            i += std::size_t(length);
        }
    }
    return escaped;
}

std::string printableUtf8(const char *text)
{
    // Null gives an empty text.
    return text ? printableUtf8(text, std::strlen(text)) : std::string();
}

QString printableText(const QString &text)
{
    // The text is escaped through its UTF-8 bytes, so a QString and a raw field get the same
    // escaping.
    const QByteArray bytes = text.toUtf8();
    return QString::fromStdString(printableUtf8(bytes.constData(), std::size_t(bytes.size())));
}
