// DOS path names as POSIX paths.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "win16/kernel/host_paths.h"

namespace {

bool HasDrive(const char* path) {
    return std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

bool IsBareName(const char* name) {
    for (const char* p = name; *p; ++p) {
        if (*p == '/' || *p == '\\') return false;
    }
    return !HasDrive(name);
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

namespace kernel {

std::string HostPath(LPCSTR dosPath) {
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

std::string ProfilePath(LPCSTR fileName) {
    if (fileName == nullptr || *fileName == '\0') return std::string();
    if (!IsBareName(fileName)) return HostPath(fileName);
    std::string dir;
    if (!WindowsDirectoryPath(&dir)) return std::string();
    if (dir.back() != '/') dir += '/';
    return dir + fileName;
}

}  // namespace kernel
