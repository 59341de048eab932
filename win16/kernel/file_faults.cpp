// The injected disk faults of testing.h, asked by the file layer before each
// call that they concern.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "win16/kernel/file_table.h"
#include "win16/kernel/testing.h"

namespace {

bool checkPermissions = false;
// Bytes the disk still takes; negative means no limit.
int64_t diskRoom = -1;

// False for a missing path too: only something that exists can lack a permission bit.
bool Lacks(const std::string& path, mode_t bit) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && !(status.st_mode & bit);
}

}  // namespace

namespace kernel {

void CheckOwnerPermissions(bool on) { checkPermissions = on; }

void SetDiskRoom(int64_t bytes) { diskRoom = bytes; }

int InjectedOpenError(const std::string& path, const std::string& directory, int flags) {
    if (!checkPermissions) return 0;
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        // A missing file meets a fault only when it is to be created, which needs a writable
        // directory.
        return (flags & O_CREAT) && Lacks(directory, S_IWUSR) ? EACCES : 0;
    }
    bool reads = (flags & O_ACCMODE) != O_WRONLY;
    bool writes = (flags & O_ACCMODE) != O_RDONLY;
    if ((reads && !(status.st_mode & S_IRUSR)) || (writes && !(status.st_mode & S_IWUSR))) return EACCES;
    return 0;
}

int InjectedDirectoryError(const std::string& directory) {
    return checkPermissions && Lacks(directory, S_IWUSR) ? EACCES : 0;
}

size_t InjectedWriteRoom(size_t count) {
    // With 10 bytes of room a count of 25 gets 10, and once those are charged the next call gets
    // 0.
    if (diskRoom < 0 || static_cast<uint64_t>(diskRoom) >= count) return count;
    return static_cast<size_t>(diskRoom);
}

// Takes the bytes really written, so a short write uses up only that much room.
void InjectedWriteDone(size_t count) {
    if (diskRoom >= 0) diskRoom -= static_cast<int64_t>(count);
}

}  // namespace kernel
