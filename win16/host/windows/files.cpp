// Files on Windows: the wide calls of the system, on UTF-8 paths, each
// failure turned into the door's terms.
#include "win16/host/files.h"

#include <windows.h>

#include "win16/host/windows/owner_only.h"
#include "win16/host/windows/wide_text.h"

namespace host::files {

namespace {

// Other openers of the same file are let in as on POSIX: reading, writing
// and renaming or removing it while it is open.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE AsSystemHandle(Handle file) { return reinterpret_cast<HANDLE>(file); }

Error FromError(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
        return Error::None;
    case ERROR_FILE_NOT_FOUND:
        return Error::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_CANT_RESOLVE_FILENAME:
        return Error::PathNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_CANNOT_MAKE:
        return Error::AccessDenied;
    case ERROR_TOO_MANY_OPEN_FILES:
        return Error::TooManyOpen;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Error::DiskFull;
    default:
        return Error::Other;
    }
}

Error LastError() { return FromError(GetLastError()); }

DWORD DesiredAccess(Access access) {
    switch (access) {
    case Access::Write:
        return GENERIC_WRITE;
    case Access::ReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    case Access::Read:
        break;
    }
    return GENERIC_READ;
}

// Only files on a disk are taken: a console, a pipe or a device under a
// file's name (CON, NUL, COM1) is refused, and so is a link opened as itself.
Error KeepDiskFile(HANDLE handle, Handle* file) {
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        CloseHandle(handle);
        return Error::AccessDenied;
    }
    *file = reinterpret_cast<Handle>(handle);
    return Error::None;
}

}  // namespace

Error OpenExisting(const std::string& path, Access access, Handle* file) {
    // Opened for writing, a link is opened as itself, and so refused.
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (access == Access::Read ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    HANDLE handle =
        CreateFileW(wide::FromUtf8(path).c_str(), DesiredAccess(access), ShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastError();
    return KeepDiskFile(handle, file);
}

Error MakeFresh(const std::string& path, Handle* file) {
    const std::wstring name = wide::FromUtf8(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // A link (a reparse point) is only a name, and goes, whatever it
        // points at; a real directory or a read-only file stays.
        const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        if (!link && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) return Error::AccessDenied;
        const BOOL removed =
            (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(name.c_str()) : DeleteFileW(name.c_str());
        if (!removed && GetLastError() != ERROR_FILE_NOT_FOUND) return LastError();
    }
    // CREATE_NEW fails on whatever appears under the name after the removal.
    owner_only::Security security;
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, security.Attributes(), CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastError();
    return KeepDiskFile(handle, file);
}

int64_t Read(Handle file, void* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        const DWORD asked = static_cast<DWORD>(count - done > 0x40000000 ? 0x40000000 : count - done);
        DWORD got = 0;
        if (!ReadFile(AsSystemHandle(file), static_cast<char*>(buffer) + done, asked, &got, nullptr)) return -1;
        if (got == 0) break;
        done += got;
    }
    return static_cast<int64_t>(done);
}

bool Write(Handle file, const void* buffer, size_t count, Error* why) {
    size_t done = 0;
    while (done < count) {
        const DWORD asked = static_cast<DWORD>(count - done > 0x40000000 ? 0x40000000 : count - done);
        DWORD put = 0;
        if (!WriteFile(AsSystemHandle(file), static_cast<const char*>(buffer) + done, asked, &put, nullptr)) {
            *why = LastError();
            return false;
        }
        if (put == 0) {
            *why = Error::DiskFull;
            return false;
        }
        done += put;
    }
    return true;
}

int64_t Seek(Handle file, int64_t offset, Origin origin) {
    static const DWORD method[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    if (!SetFilePointerEx(AsSystemHandle(file), distance, &position, method[static_cast<int>(origin)])) return -1;
    return static_cast<int64_t>(position.QuadPart);
}

bool Flush(Handle file) { return FlushFileBuffers(AsSystemHandle(file)) != 0; }

bool Close(Handle file) { return CloseHandle(AsSystemHandle(file)) != 0; }

Error Remove(const std::string& path) {
    return DeleteFileW(wide::FromUtf8(path).c_str()) ? Error::None : LastError();
}

Error ReplaceByRename(const std::string& from, const std::string& to) {
    // Replaces an existing file or link in one step, and returns only once
    // the rename is on the disk.
    const BOOL moved = MoveFileExW(wide::FromUtf8(from).c_str(), wide::FromUtf8(to).c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? Error::None : LastError();
}

Error MakeDirectory(const std::string& path) {
    owner_only::Security security;
    if (CreateDirectoryW(wide::FromUtf8(path).c_str(), security.Attributes())) return Error::None;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS && KindOf(path) == Kind::Directory) return Error::None;
    return FromError(error);
}

Kind KindOf(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide::FromUtf8(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return Kind::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Kind::Directory;
    return (attributes & FILE_ATTRIBUTE_DEVICE) ? Kind::Other : Kind::RegularFile;
}

bool OwnerMay(const std::string& path, bool* read, bool* write) {
    const DWORD attributes = GetFileAttributesW(wide::FromUtf8(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    *read = true;
    *write = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
    return true;
}

}  // namespace host::files
