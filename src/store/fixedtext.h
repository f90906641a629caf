// Copies text into fixed-size record fields without overrunning them.
#pragma once

#include <cstddef>
#include <cstring>

// Copies text into a fixed-size record field: cut to fit, always
// NUL-terminated. Every text that reaches a record from a file or a device
// goes through here, so no field can be overrun by a long attribute.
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
    std::memcpy(dest, src, n);
    dest[n] = '\0';
}

template <std::size_t N>
inline void copyFixedText(char (&dest)[N], const char *src)
{
    copyFixedText(dest, N, src);
}
