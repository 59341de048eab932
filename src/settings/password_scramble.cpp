#include <cstring>

#include "src/diag/diag.h"
#include "src/settings/password.h"

namespace {

// No password is longer than this; longer texts are cut when typed.
constexpr size_t MaxPasswordLength = 15;

}  // namespace

void ScramblePassword(LPSTR password) {
    char plain[MaxPasswordLength + 1] = {};
    std::strncpy(plain, password, MaxPasswordLength);
    // Zero-filled, so a short or missing key leaves the characters unchanged
    // rather than reading past it. The key built into the program can be
    // replaced in WIN.INI, so that a site need not share it with every copy.
    char builtIn[128] = {};
    LoadString(Instance, 2029, builtIn, sizeof builtIn);
    char key[128] = {};
    GetProfileString("Tindo", "ScrambleKey", builtIn, key, sizeof key);
    size_t i = 0;
    for (; plain[i] != 0; ++i) {
        BYTE x = BYTE(BYTE(plain[i]) ^ BYTE(key[i]));
        password[2 * i] = char((x & 15) + 100);
        password[2 * i + 1] = char((int8_t(x) >> 4) + 104);
    }
    password[2 * i] = 0;
}
