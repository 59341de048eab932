// For tests only: what KERNEL holds, so that a long run can show it leaks
// nothing, and the disk faults a test cannot make for real (a full disk;
// permissions, which root passes through).
#pragma once

#include <cstddef>
#include <cstdint>

namespace kernel {

size_t LiveGlobalBlocks();
size_t OpenFileHandles();

// On: the file layer itself refuses, as the system refuses an ordinary user,
// what the owner's permission bits forbid: reading or writing a file without
// its read or write bit, and creating, deleting or renaming in a directory
// without its write bit. Off (the default): only the system decides.
void CheckOwnerPermissions(bool on);

// The disk takes this many more bytes; writes past them fail as on a full
// disk (ENOSPC). Negative (the default): no limit but the disk's own.
void SetDiskRoom(int64_t bytes);

}  // namespace kernel
