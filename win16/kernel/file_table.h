// Inside KERNEL: the table behind HFILE values.
#pragma once

#include <cstddef>
#include <string>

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

// The faults a test injected (testing.h): the errno that opening the path
// (in directory, with open's flags), or changing an entry of the directory,
// is to meet, 0 for none; and how many of count bytes the disk still takes.
int InjectedOpenError(const std::string& path, const std::string& directory, int flags);
int InjectedDirectoryError(const std::string& directory);
size_t InjectedWriteRoom(size_t count);
void InjectedWriteDone(size_t count);

}  // namespace kernel
