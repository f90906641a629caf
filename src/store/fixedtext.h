// Copies text into fixed-size record fields without overrunning them.
#pragma once

#include <cstddef>
#include <cstring>

// Bytes 0x80 to 0xBF continue a UTF-8 character; every other byte starts one.
inline bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many of the first `length` bytes of text to keep so that a cut there
// ends between two UTF-8 characters: a character that does not fit whole is
// left out whole, never split into a lone lead byte.
inline std::size_t utf8CutLength(const char *text, std::size_t length)
{
    while (length > 0 && isUtf8Continuation(text[length]))
        --length;
    return length;
}

// True when size bytes of text are UTF-8 as the standard defines it: no
// stray or missing continuation byte, no overlong form, no surrogate and
// nothing beyond U+10FFFF. What the store writes must pass, or it could not
// read it back.
inline bool isValidUtf8(const char *text, std::size_t size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            return false;
        }
        if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (!isUtf8Continuation(text[i + k]))
                return false;
        }
        i += length;
    }
    return true;
}

// Copies text into a fixed-size record field: cut to fit, between characters,
// always NUL-terminated. Every text that reaches a record from a file or a
// device goes through here, so no field can be overrun by a long attribute,
// and a cut field written back to a file is still valid UTF-8.
inline void copyFixedText(char *dest, std::size_t size, const char *src)
{
    if (!dest || size == 0)
        return;
    if (!src) {
        dest[0] = '\0';
        return;
    }
    std::size_t n = 0;
    while (n + 1 < size && src[n] != '\0')
        ++n;
    if (src[n] != '\0')
        n = utf8CutLength(src, n);
    std::memmove(dest, src, n);
    dest[n] = '\0';
}

template <std::size_t N>
inline void copyFixedText(char (&dest)[N], const char *src)
{
    copyFixedText(dest, N, src);
}

// As copyFixedText; false when src did not fit whole, so that a reader of a
// record can tell the record from the text it was cut from.
template <std::size_t N> inline bool copyWholeText(char (&dest)[N], const char *src)
{
    copyFixedText(dest, N, src);
    return !src || std::strlen(src) < N;
}
