// OpenFile and MoveFileReplace: DOS paths opened, created, deleted, renamed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "win16/kernel/file_table.h"
#include "win16/kernel/host_paths.h"
#include "win16/kernel/kernel.h"

namespace {

constexpr UINT ErrorFileNotFound = 2;
constexpr UINT ErrorPathNotFound = 3;
constexpr UINT ErrorTooManyOpenFiles = 4;
constexpr UINT ErrorAccessDenied = 5;
constexpr UINT ErrorGeneralFailure = 31;
constexpr UINT ErrorDiskFull = 39;

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".", so the result can always be passed
// to stat or open.
std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

UINT DosError(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
        // ENOENT does not say which part is missing, so the parent is looked at: with /a present,
        // a missing /a/b is error 2; without /a it is error 3.
        return IsDirectory(ParentOf(path)) ? ErrorFileNotFound : ErrorPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    // Opening a FIFO for writing without blocking gives ENXIO when nobody reads it. It gets the
    // same answer as other files that are not regular.
    case ENXIO:
        return ErrorAccessDenied;
    case EMFILE:
    case ENFILE:
        return ErrorTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
        return ErrorDiskFull;
    default:
        return ErrorGeneralFailure;
    }
}

// The path stored is the host's, not the DOS name passed in, and is cut to 127 characters to leave
// room for the zero.
void Describe(OFSTRUCT* info, const std::string& path, UINT error) {
    if (info == nullptr) return;
    std::memset(info, 0, sizeof *info);
    info->cBytes = sizeof *info;
    info->fFixedDisk = 1;
    info->nErrCode = error;
    std::snprintf(info->szPathName, sizeof info->szPathName, "%s", path.c_str());
}

HFILE Fail(OFSTRUCT* info, const std::string& path, UINT error) {
    Describe(info, path, error);
    return HFILE_ERROR;
}

// OF_CREATE outranks the access bits: the file is emptied and opened for both reading and writing.
// The access value 3 falls through to reading only.
int OpenFlags(UINT style) {
    int access = style & 3;
    if (style & OF_CREATE) return O_RDWR | O_CREAT | O_TRUNC;
    if (access == OF_WRITE) return O_WRONLY;
    if (access == OF_READWRITE) return O_RDWR;
    return O_RDONLY;
}

}  // namespace

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* info, UINT style) {
    std::string path = kernel::HostPath(fileName);
    if (path.empty()) return Fail(info, path, ErrorFileNotFound);
    if (style & OF_DELETE) {
        int injected = kernel::InjectedDirectoryError(ParentOf(path));
        if (injected) return Fail(info, path, DosError(injected, path));
        if (unlink(path.c_str()) != 0) return Fail(info, path, DosError(errno, path));
        Describe(info, path, 0);
        // This 1 only says that the delete worked; no file is open behind it. OF_DELETE is tested
        // first, so the other style bits have no effect beside it.
        return 1;
    }
    int flags = OpenFlags(style);
    // Asked before open, since O_CREAT and O_TRUNC would already have changed the disk by the time
    // a later check refused.
    int injected = kernel::InjectedOpenError(path, ParentOf(path), flags);
    if (injected) return Fail(info, path, DosError(injected, path));
    // Non-blocking only for the open itself, so a FIFO under a file's name
    // cannot hang us; only regular files are taken.
    // New files are readable by their owner only: the settings hold the password.
    int fd = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return Fail(info, path, DosError(errno, path));
    struct stat status;
    // The descriptor is checked rather than the path, so the answer is about the very file that
    // was opened, even if the name has since been given to another.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return Fail(info, path, ErrorAccessDenied);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    kernel::OpenFileEntry entry;
    entry.fd = fd;
    // Set by the access asked for, not by whether any bytes are written later.
    entry.written = (flags & O_ACCMODE) != O_RDONLY;
    HFILE file = kernel::AddFileEntry(entry);
    // Without a table entry nobody else would close the descriptor. A file that OF_CREATE made or
    // emptied stays that way.
    if (file == HFILE_ERROR) {
        close(fd);
        return Fail(info, path, ErrorTooManyOpenFiles);
    }
    Describe(info, path, 0);
    return file;
}

BOOL MoveFileReplace(LPCSTR from, LPCSTR to) {
    std::string source = kernel::HostPath(from);
    std::string target = kernel::HostPath(to);
    if (source.empty() || target.empty()) return FALSE;
    if (kernel::InjectedDirectoryError(ParentOf(source)) || kernel::InjectedDirectoryError(ParentOf(target))) {
        return FALSE;
    }
    // The rename replaces the target in one step, but only within one file system; across two it
    // fails and leaves both files alone.
    if (rename(source.c_str(), target.c_str()) != 0) return FALSE;
    // The rename itself must reach the disk too, or a crash could bring back the old file.
    int dir = open(ParentOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure from here on does not change the result: FALSE promises that the target is
    // unchanged, and it has already been replaced.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return TRUE;
}
