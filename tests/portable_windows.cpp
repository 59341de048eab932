// The POSIX calls of portable.h on Windows's C runtime. Texts are UTF-8, as
// the program's own paths are, so a value goes in through the wide calls.
#include "tests/portable.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace {

std::wstring Wide(const char* utf8) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8))).wstring();
}

// True when this process writes through a file's read-only mark, as root
// does on POSIX: so it is under Wine run by root, whose files are POSIX's.
bool PassesThroughReadOnlyFiles() {
    std::error_code error;
    const std::filesystem::path probe =
        std::filesystem::temp_directory_path(error) / ("tindo-probe-" + std::to_string(std::random_device()()));
    if (error || !std::filesystem::create_directory(probe, error)) return false;
    const std::filesystem::path file = probe / "read-only";
    bool written = false;
    if (std::FILE* made = _wfopen(file.c_str(), L"wb")) {
        std::fclose(made);
        std::filesystem::permissions(file, std::filesystem::perms::owner_read, error);
        if (std::FILE* again = _wfopen(file.c_str(), L"r+b")) {
            written = true;
            std::fclose(again);
        }
        std::filesystem::permissions(file, std::filesystem::perms::owner_all, error);
    }
    std::filesystem::remove_all(probe, error);
    return written;
}

}  // namespace

int setenv(const char* name, const char* value, int overwrite) {
    if (!overwrite && getenv(name) != nullptr) {
        return 0;
    }
    // The runtime cannot hold an empty value: it removes the variable, which
    // the program reads the same way.
    return _wputenv_s(Wide(name).c_str(), Wide(value).c_str()) == 0 ? 0 : -1;
}

int unsetenv(const char* name) { return _wputenv_s(Wide(name).c_str(), L"") == 0 ? 0 : -1; }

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
        if (std::filesystem::create_directory(Wide(pattern), error)) {
            return pattern;
        }
        if (error) {
            return nullptr;
        }
    }
    return nullptr;
}

unsigned geteuid() {
    static const bool root = PassesThroughReadOnlyFiles();
    return root ? 0 : 1;
}
