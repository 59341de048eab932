// DOS path names as POSIX paths.
#include <cctype>
#include <cstdlib>
#include <string>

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

}  // namespace

namespace kernel {

std::string HostPath(LPCSTR dosPath) {
    if (dosPath == nullptr) return std::string();
    std::string path;
    const char* rest = dosPath;
    if (HasDrive(dosPath)) {
        char variable[] = "TINDO_DRIVE_X";
        variable[sizeof variable - 2] = static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
        const char* root = std::getenv(variable);
        path = (root && *root) ? root : "/";
        if (path.back() != '/') path += '/';
        rest = dosPath + 2;
        while (*rest == '\\' || *rest == '/') ++rest;
    }
    for (; *rest; ++rest) path += (*rest == '\\') ? '/' : *rest;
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
