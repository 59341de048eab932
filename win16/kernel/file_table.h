// Inside KERNEL: the table behind HFILE values.
#pragma once

#include <cstddef>
#include <string>

#include "win16/host/files.h"
#include "win16/types.h"

namespace kernel {

// An open file: a real one (file is a handle) or a read-only window onto
// embedded data.
struct OpenFileEntry {
    host::files::Handle file = host::files::NoHandle;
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

// What opening a file is to do, for the faults below.
enum class OpenIntent : uint8_t { Read, Write, ReadWrite, Create };

// The faults a test injected (testing.h): the error that opening the path
// (in directory), or changing an entry of the directory, is to meet, None
// for none; and how many of count bytes the disk still takes.
host::files::Error InjectedOpenError(const std::string& path, const std::string& directory, OpenIntent intent);
host::files::Error InjectedDirectoryError(const std::string& directory);
size_t InjectedWriteRoom(size_t count);
void InjectedWriteDone(size_t count);

}  // namespace kernel
