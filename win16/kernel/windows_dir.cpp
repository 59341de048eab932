// The Windows directory: where WIN.INI and the saver's own settings live.
// A saver that only runs, or a dialog closed without saving, leaves nothing
// in the user's home: the directory is made when a file is first written.
#include <cstring>
#include <string>

#include "win16/host/files.h"
#include "win16/host/places.h"
#include "win16/kernel/host_paths.h"
#include "win16/kernel/kernel.h"

namespace {

using host::files::Kind;

// Like mkdir -p, each directory made for the owner only.
bool MakeDirectories(const std::string& path) {
    if (host::files::KindOf(path) == Kind::Directory) return true;
    const std::string parent = host::places::Parent(path);
    if (parent != path && parent != "." && !MakeDirectories(parent)) return false;
    return host::files::MakeDirectory(path) == host::files::Error::None;
}

}  // namespace

namespace kernel {

bool WindowsDirectoryPath(std::string* path) {
    *path = host::places::WindowsDirectory();
    if (path->empty()) return false;
    // It can be had when it is a directory, or could be made as one: the
    // nearest of its parents that is there is a directory.
    std::string there = *path;
    Kind kind = host::files::KindOf(there);
    while (kind == Kind::Missing) {
        const std::string up = host::places::Parent(there);
        if (up == there || up == ".") break;
        there = up;
        kind = host::files::KindOf(there);
    }
    return kind == Kind::Directory || kind == Kind::Missing;
}

bool PrepareDirectoryFor(const std::string& path) {
    std::string dir;
    const std::string parent = host::places::Parent(path);
    if (!WindowsDirectoryPath(&dir) || parent != dir) return true;
    return MakeDirectories(dir);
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
