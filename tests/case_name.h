// Names for the cases of parameterised suites. GoogleTest and CTest list
// every case under its name, so a case says what it tries, in the same
// words on every build, instead of an index or the raw bytes of its value.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The words as a case name: letters and digits kept, a sign that is no
// hyphen spelt ("-5" is minus5, "- 3" minus_3, "16-bit" 16_bit), a byte
// past ASCII in hexadecimal ("\xE9" is xE9), every run of anything else one
// underscore, none at either end; "empty" for no words.
inline std::string CaseName(std::string_view words) {
    auto kept = [&](size_t i) {
        char c = i < words.size() ? words[i] : ' ';
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    std::string name;
    bool gap = false;
    for (size_t i = 0; i < words.size(); ++i) {
        char c = words[i];
        bool sign = (c == '-' || c == '+') && !(i > 0 && kept(i - 1) && kept(i + 1));
        if (auto byte = static_cast<unsigned char>(c); byte >= 0x80) {
            const char* digits = "0123456789ABCDEF";
            if (!name.empty()) name += '_';
            name += {'x', digits[byte >> 4], digits[byte & 15]};
            gap = true;
            continue;
        }
        if (!kept(i) && !sign) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        gap = false;
        if (!sign) {
            name += c;
            continue;
        }
        name += c == '-' ? "minus" : "plus";
        gap = !(i + 1 < words.size() && words[i + 1] >= '0' && words[i + 1] <= '9');
    }
    return name.empty() ? "empty" : name;
}

// A command-line word with its leading dashes and slashes spelt out, for
// CaseName: "-root", "--root" and "/root" name different cases.
inline std::string SpeltWord(std::string_view word) {
    std::string spelt;
    size_t start = 0;
    for (; start < word.size() && (word[start] == '-' || word[start] == '/'); ++start) {
        spelt += word[start] == '-' ? "dash " : "slash ";
    }
    spelt += word.substr(start);
    return spelt;
}

// The name generator of a suite whose cases print themselves (PrintTo).
struct PrintedCaseName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return CaseName(testing::PrintToString(info.param));
    }
};
