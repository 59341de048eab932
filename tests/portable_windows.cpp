// The POSIX calls of portable.h on Windows's C runtime.
#include "tests/portable.h"

#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

int setenv(const char* name, const char* value, int overwrite) {
    if (!overwrite && getenv(name) != nullptr) {
        return 0;
    }
    // The runtime cannot hold an empty value: it removes the variable, which
    // the program reads the same way.
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

int unsetenv(const char* name) { return _putenv_s(name, "") == 0 ? 0 : -1; }

char* mkdtemp(char* pattern) {
    constexpr std::string_view kMarker = "XXXXXX";
    const size_t length = std::strlen(pattern);
    if (length < kMarker.size() || std::string_view(pattern + length - kMarker.size()) != kMarker) {
        return nullptr;
    }
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = length - kMarker.size(); i < length; ++i) {
            pattern[i] = kLetters[pick(random)];
        }
        std::error_code error;
        if (std::filesystem::create_directory(pattern, error)) {
            return pattern;
        }
        if (error) {
            return nullptr;
        }
    }
    return nullptr;
}

unsigned geteuid() { return 1; }
