// Inside KERNEL: the table behind HFILE values.
#pragma once

#include "win16/types.h"

namespace kernel {

// An open file: a real one (fd >= 0) or a read-only window onto embedded data.
struct OpenFileEntry {
    int fd = -1;
    bool written = false;  // opened for writing: closing must make the data durable
    const BYTE* data = nullptr;
    DWORD size = 0;
    DWORD position = 0;
};

// A new handle for the entry, or HFILE_ERROR when the table is full.
HFILE AddFileEntry(const OpenFileEntry& entry);
// The entry of an open handle, null for any other value.
OpenFileEntry* FindFileEntry(HFILE file);
void RemoveFileEntry(HFILE file);

}  // namespace kernel
