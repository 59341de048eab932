// The injected disk faults of testing.h, asked by the file layer before each
// call that they concern.
#include "win16/kernel/file_table.h"
#include "win16/kernel/testing.h"

namespace {

using host::files::Error;

bool checkPermissions = false;
// Bytes the disk still takes; negative means no limit.
int64_t diskRoom = -1;

bool LacksWrite(const std::string& path) {
    bool read = false;
    bool write = false;
    return host::files::OwnerMay(path, &read, &write) && !write;
}

}  // namespace

namespace kernel {

void CheckOwnerPermissions(bool on) { checkPermissions = on; }

void SetDiskRoom(int64_t bytes) { diskRoom = bytes; }

Error InjectedOpenError(const std::string& path, const std::string& directory, OpenIntent intent) {
    if (!checkPermissions) return Error::None;
    bool read = false;
    bool write = false;
    if (!host::files::OwnerMay(path, &read, &write)) {
        return intent == OpenIntent::Create && LacksWrite(directory) ? Error::AccessDenied : Error::None;
    }
    // A file made afresh replaces the one there, which its owner may still
    // keep from being replaced by taking away its write bit, as on DOS.
    if (intent == OpenIntent::Create) return !write || LacksWrite(directory) ? Error::AccessDenied : Error::None;
    bool reads = intent != OpenIntent::Write;
    bool writes = intent != OpenIntent::Read;
    return (reads && !read) || (writes && !write) ? Error::AccessDenied : Error::None;
}

Error InjectedDirectoryError(const std::string& directory) {
    return checkPermissions && LacksWrite(directory) ? Error::AccessDenied : Error::None;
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
