// The door to the machine's files. KERNEL's HFILE calls keep their DOS
// meaning above it; below it each system opens, makes and renames files its
// own way. Paths are this system's own (see places.h), in UTF-8. Every file
// is bytes: nothing is translated on reading or writing, on any system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace host::files {

// Why a call failed, in the terms DOS error numbers need.
enum class Error : uint8_t {
    None,
    FileNotFound,  // the directory is there, the name is not
    PathNotFound,  // a directory on the way is missing or is no directory
    AccessDenied,  // refused, or the name holds no regular file
    TooManyOpen,
    DiskFull,
    Other,
};

// An open file: the system's own handle, kept as a number.
using Handle = std::intptr_t;
inline constexpr Handle NoHandle = -1;

enum class Access : uint8_t { Read, Write, ReadWrite };
enum class Origin : uint8_t { Start, Current, End };
enum class Kind : uint8_t { Missing, Directory, RegularFile, Other };

// Opens an existing regular file. Anything else under the name (a
// directory, a FIFO, a device) is AccessDenied, and opening never waits on
// it. Opened for writing, a link under the name is not followed but
// AccessDenied too, so nothing is ever written through a planted link.
Error OpenExisting(const std::string& path, Access access, Handle* file);

// Makes path a new, empty regular file that only its owner may read and
// write, open for reading and writing. A file or link already under the name
// is removed first, and the file is then created only where nothing is, so
// that nothing another user left there is ever opened, truncated or followed.
// A directory, or a file the user may not write (as DOS keeps a read-only
// one), stays under the name, and is AccessDenied.
Error MakeFresh(const std::string& path, Handle* file);

// Reads up to count bytes, fewer only at the end of the file; -1 on error.
int64_t Read(Handle file, void* buffer, size_t count);
// Writes all count bytes; false on error, with why.
bool Write(Handle file, const void* buffer, size_t count, Error* why);
// Moves the file position; the new position, or -1.
int64_t Seek(Handle file, int64_t offset, Origin origin);
// True once what was written has reached the disk.
bool Flush(Handle file);
// False when the system reports a failure on closing.
bool Close(Handle file);

// Removes a file (or a link, never what it points to).
Error Remove(const std::string& path);
// Renames from to to, replacing whatever file or link to names in one step
// without following it; the rename itself has reached the disk on success.
Error ReplaceByRename(const std::string& from, const std::string& to);
// Makes one directory that only its owner may enter; None when a directory
// is already there.
Error MakeDirectory(const std::string& path);

// What the name holds, links followed.
Kind KindOf(const std::string& path);
// The owner's permission to read and write what the name holds, links
// followed; false when nothing is there. Tests use it to refuse what root
// would otherwise be let do.
bool OwnerMay(const std::string& path, bool* read, bool* write);

}  // namespace host::files
