// For the suites that touch files: a fresh directory per
// test, removed afterwards, and whole-file reads and writes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/portable.h"
#include "win16/kernel/testing.h"

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tindo-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    // Joined as the system writes paths, so a name reads as the program shows it.
    std::string operator/(const std::string& name) const {
        return path_ + static_cast<char>(std::filesystem::path::preferred_separator) + name;
    }

private:
    std::string path_;
};

inline void WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline bool RunningAsRoot() { return geteuid() == 0; }

// Permissions hold for whoever runs the test: root passes through them, so
// for root the file layer checks the owner's bits itself while this lives.
class OwnerPermissions {
public:
    OwnerPermissions() { kernel::CheckOwnerPermissions(RunningAsRoot()); }
    ~OwnerPermissions() { kernel::CheckOwnerPermissions(false); }
    OwnerPermissions(const OwnerPermissions&) = delete;
    OwnerPermissions& operator=(const OwnerPermissions&) = delete;
};

// A disk that takes only so many more bytes while this lives.
class FullDisk {
public:
    explicit FullDisk(int64_t room) { kernel::SetDiskRoom(room); }
    ~FullDisk() { kernel::SetDiskRoom(-1); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// The C locale for the language of WIN.INI's [Intl] sLanguage, whatever the
// machine running the tests speaks.
inline void UseTheCLocale() {
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C", 1);
}
