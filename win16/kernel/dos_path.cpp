// DOS path names as paths of this system.
#include <cctype>
#include <string>

#include "win16/host/places.h"
#include "win16/kernel/host_paths.h"

namespace {

// A drive prefix counts as a path even without a separator: "win.ini" is bare, "C:win.ini" is not.
// An empty name would count as bare, so ProfilePath turns it away first.
bool IsBareName(const char* name) {
    for (const char* p = name; *p; ++p) {
        if (*p == '/' || *p == '\\') return false;
    }
    // The cast keeps isalpha defined for bytes above 0x7F.
    return !(std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':');
}

}  // namespace

namespace kernel {

std::string HostPath(LPCSTR dosPath) { return host::places::NativePath(dosPath); }

std::string ProfilePath(LPCSTR fileName) {
    if (fileName == nullptr || *fileName == '\0') return std::string();
    if (!IsBareName(fileName)) return HostPath(fileName);
    std::string dir;
    if (!WindowsDirectoryPath(&dir)) return std::string();
    return host::places::Join(dir, fileName);
}

}  // namespace kernel
