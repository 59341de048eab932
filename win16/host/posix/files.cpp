// Files on a POSIX system: the calls of unistd.h and fcntl.h on whole
// paths, each failure turned into the door's terms.
#include "win16/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "win16/host/places.h"

namespace host::files {

namespace {

Error FromErrno(int error, const std::string& path) {
    switch (error) {
    case 0:
        return Error::None;
    case ENOENT:
        return KindOf(places::Parent(path)) == Kind::Directory ? Error::FileNotFound : Error::PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return Error::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case ENXIO:
    case EEXIST:
        return Error::AccessDenied;
    case EMFILE:
    case ENFILE:
        return Error::TooManyOpen;
    case ENOSPC:
    case EDQUOT:
        return Error::DiskFull;
    default:
        return Error::Other;
    }
}

int OpenFlags(Access access) {
    switch (access) {
    case Access::Write:
        return O_WRONLY;
    case Access::ReadWrite:
        return O_RDWR;
    case Access::Read:
        break;
    }
    return O_RDONLY;
}

// Only regular files are taken; the descriptor then blocks as files do.
Error KeepRegular(int fd, Handle* file) {
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return Error::AccessDenied;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *file = fd;
    return Error::None;
}

int Descriptor(Handle file) { return static_cast<int>(file); }

}  // namespace

Error OpenExisting(const std::string& path, Access access, Handle* file) {
    // Non-blocking for the open itself, so a FIFO under a file's name cannot hang us.
    const bool writes = access != Access::Read;
    int fd = open(path.c_str(), OpenFlags(access) | O_CLOEXEC | O_NONBLOCK | (writes ? O_NOFOLLOW : 0));
    if (fd < 0) return writes && errno == ELOOP ? Error::AccessDenied : FromErrno(errno, path);
    return KeepRegular(fd, file);
}

Error MakeFresh(const std::string& path, Handle* file) {
    struct stat status;
    if (lstat(path.c_str(), &status) == 0) {
        // A file the user may not write is kept from being replaced, as
        // DOS keeps a read-only one; a link is only a name, and goes.
        if (S_ISDIR(status.st_mode)) return Error::AccessDenied;
        if (S_ISREG(status.st_mode) && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
            return Error::AccessDenied;
        }
        if (unlink(path.c_str()) != 0 && errno != ENOENT) return FromErrno(errno, path);
    }
    // Whatever appears under the name after the unlink makes this fail
    // instead of being opened.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return FromErrno(errno, path);
    return KeepRegular(fd, file);
}

int64_t Read(Handle file, void* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t got = read(Descriptor(file), static_cast<char*>(buffer) + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
}

bool Write(Handle file, const void* buffer, size_t count, Error* why) {
    size_t done = 0;
    while (done < count) {
        ssize_t put = write(Descriptor(file), static_cast<const char*>(buffer) + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            *why = put < 0 ? FromErrno(errno, std::string()) : Error::DiskFull;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

int64_t Seek(Handle file, int64_t offset, Origin origin) {
    static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    off_t position = lseek(Descriptor(file), static_cast<off_t>(offset), whence[static_cast<int>(origin)]);
    return position < 0 ? -1 : static_cast<int64_t>(position);
}

bool Flush(Handle file) { return fsync(Descriptor(file)) == 0; }

bool Close(Handle file) { return close(Descriptor(file)) == 0; }

Error Remove(const std::string& path) { return unlink(path.c_str()) == 0 ? Error::None : FromErrno(errno, path); }

Error ReplaceByRename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return FromErrno(errno, to);
    // The rename itself must reach the disk too, or a crash could bring back the old file.
    int dir = open(places::Parent(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return Error::None;
}

Error MakeDirectory(const std::string& path) {
    if (mkdir(path.c_str(), 0700) == 0) return Error::None;
    if (errno == EEXIST && KindOf(path) == Kind::Directory) return Error::None;
    return FromErrno(errno, path);
}

Kind KindOf(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return Kind::Missing;
    if (S_ISDIR(info.st_mode)) return Kind::Directory;
    return S_ISREG(info.st_mode) ? Kind::RegularFile : Kind::Other;
}

bool OwnerMay(const std::string& path, bool* read, bool* write) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    *read = (info.st_mode & S_IRUSR) != 0;
    *write = (info.st_mode & S_IWUSR) != 0;
    return true;
}

}  // namespace host::files
