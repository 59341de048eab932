// The user's places on a POSIX system: the Windows directory under the XDG
// configuration directory, and DOS drives mapped onto directories.
#include "win16/host/places.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace host::places {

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

bool HasDrive(const char* path) {
    return std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// The part of a path after its drive letter, relative to the drive's root:
// "." names go and ".." climbs one name but never above the root, as on DOS,
// so a path on a drive stays inside the directory the drive maps to.
std::string InsideDrive(const char* rest) {
    std::vector<std::string> names;
    std::string name;
    for (const char* p = rest;; ++p) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            if (name == "..") {
                if (!names.empty()) names.pop_back();
            } else if (!name.empty() && name != ".") {
                names.push_back(name);
            }
            name.clear();
            if (*p == '\0') break;
        } else {
            name += *p;
        }
    }
    std::string joined;
    for (const std::string& n : names) joined += (joined.empty() ? "" : "/") + n;
    return joined;
}

}  // namespace

std::string WindowsDirectory() {
    std::string dir = ChosenDirectory();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// Backslashes become slashes; a leading drive letter X: becomes the
// directory in $TINDO_DRIVE_X, "/" when that is unset.
std::string NativePath(const char* dosPath) {
    if (dosPath == nullptr) return std::string();
    std::string path;
    if (HasDrive(dosPath)) {
        char variable[] = "TINDO_DRIVE_X";
        variable[sizeof variable - 2] = static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
        const char* root = std::getenv(variable);
        path = (root && *root) ? root : "/";
        if (path.back() != '/') path += '/';
        return path + InsideDrive(dosPath + 2);
    }
    for (const char* p = dosPath; *p; ++p) path += (*p == '\\') ? '/' : *p;
    return path;
}

std::string Parent(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Join(const std::string& directory, const std::string& name) {
    if (directory.empty() || directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

}  // namespace host::places
