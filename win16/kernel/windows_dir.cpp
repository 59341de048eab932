// The Windows directory: where WIN.INI and the saver's own settings live.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "win16/kernel/host_paths.h"
#include "win16/kernel/kernel.h"

namespace {

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string ChosenDirectory() {
    std::string dir = FromEnvironment("TINDO_WINDIR");
    if (!dir.empty()) return dir;
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    dir = FromEnvironment("XDG_CONFIG_HOME");
    if (!dir.empty() && dir[0] == '/') return dir + "/tindo";
    dir = FromEnvironment("HOME");
    if (!dir.empty()) return dir + "/.config/tindo";
    return std::string();
}

bool IsDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Like mkdir -p with mode 0700 for every directory it makes.
bool MakeDirectories(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    return IsDirectory(path);
}

}  // namespace

namespace kernel {

bool WindowsDirectoryPath(std::string* path) {
    std::string dir = ChosenDirectory();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir.empty()) return false;
    if (!IsDirectory(dir) && !MakeDirectories(dir)) return false;
    *path = dir;
    return true;
}

}  // namespace kernel

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    std::string dir;
    if (!kernel::WindowsDirectoryPath(&dir) || dir.size() >= 0xFFFF) return 0;
    // As on Windows, a buffer too small gets nothing and the size it needs.
    if (buffer == nullptr || dir.size() + 1 > size) return static_cast<UINT>(dir.size() + 1);
    std::memcpy(buffer, dir.c_str(), dir.size() + 1);
    return static_cast<UINT>(dir.size());
}
