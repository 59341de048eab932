// Inside KERNEL: names compared as DOS compares them, without regard to the
// case of the ASCII letters.
#pragma once

#include <string_view>

namespace kernel {

inline bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char la = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char lb = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (la != lb) return false;
    }
    return true;
}

}  // namespace kernel
