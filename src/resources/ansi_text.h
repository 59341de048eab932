// Inside the resources: texts written in UTF-8 in the source and held in
// the program as Windows ANSI (code page 1252) bytes, as a resource compiler
// stores them. "Paramètres"_ansi is the ANSI text, converted while
// compiling; a character the code page lacks stops the build.
#pragma once

#include <cstddef>

#include "win16/kernel/code_page.h"

namespace resources {

template <size_t N>
struct Utf8Literal {
    char bytes[N];
    consteval Utf8Literal(const char (&text)[N]) {
        for (size_t i = 0; i < N; ++i) {
            bytes[i] = text[i];
        }
    }
};

template <size_t N>
struct AnsiText {
    char bytes[N] = {};  // never longer than its UTF-8 source
};

// Called only for a character code page 1252 cannot hold: not being
// constexpr, it makes the conversion fail to compile.
inline void CharacterMissingFromCodePage1252() {}

template <size_t N>
consteval AnsiText<N> ToAnsi(const Utf8Literal<N>& source) {
    AnsiText<N> out;
    size_t to = 0;
    for (size_t from = 0; from + 1 < N;) {
        const auto lead = static_cast<unsigned char>(source.bytes[from++]);
        const int trailing = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t character = trailing == 0 ? lead : lead & (0x3F >> trailing);
        for (int i = 0; i < trailing; ++i) {
            character = (character << 6) | (static_cast<unsigned char>(source.bytes[from++]) & 0x3F);
        }
        const int ansi = kernel::UnicodeToAnsi(character);
        if (ansi < 0) {
            CharacterMissingFromCodePage1252();
        }
        out.bytes[to++] = static_cast<char>(ansi);
    }
    return out;
}

template <Utf8Literal Source>
inline constexpr AnsiText<sizeof Source.bytes> kAnsi = ToAnsi(Source);

}  // namespace resources

template <resources::Utf8Literal Source>
constexpr const char* operator""_ansi() {
    return resources::kAnsi<Source>.bytes;
}
