// Inside KERNEL: names compared as DOS compares them, without regard to the
// case of the ASCII letters.
#pragma once

namespace kernel {

inline bool SameLetters(const char* a, const char* b) {
    for (; *a || *b; ++a, ++b) {
        const char la = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char lb = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (la != lb) return false;
    }
    return true;
}

}  // namespace kernel
