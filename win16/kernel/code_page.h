// Windows ANSI, code page 1252: the character set of the program's texts
// (resources, window captions, dialog texts). GDI draws it, USER hands
// captions to the host as UTF-8, and the resources are encoded in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kernel {

// Where code page 1252 differs from Latin-1: bytes 0x80 to 0x9F. The five
// bytes it leaves undefined keep their own value, as Windows maps them.
inline constexpr char32_t kAnsiHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Unicode character of an ANSI byte.
constexpr char32_t AnsiToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kAnsiHighControls[byte - 0x80] : char32_t(byte);
}

// The ANSI byte of a Unicode character; -1 when the code page lacks it.
constexpr int UnicodeToAnsi(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return int(character);
    }
    for (int i = 0; i < 32; ++i) {
        if (kAnsiHighControls[i] == character) {
            return 0x80 + i;
        }
    }
    return -1;
}

// ANSI text as UTF-8, for the world outside the platform.
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace kernel
