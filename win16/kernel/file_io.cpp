// Reading, writing, seeking and closing HFILE handles.
#include <algorithm>
#include <cstring>

#include "win16/kernel/file_table.h"
#include "win16/kernel/kernel.h"

namespace {

namespace files = host::files;

// Reads until count bytes or the end of the file; -1 on error.
long ReadAll(kernel::OpenFileEntry& entry, void* buffer, size_t count) {
    // Without a host handle the entry is a window onto embedded data. The position may lie past
    // the end, because _llseek allows it; the comparison then gives 0 bytes left instead of an
    // unsigned wrap. With size 100, position 90 and count 20, 10 bytes are copied and the position
    // becomes 100.
    if (entry.file == files::NoHandle) {
        size_t left = entry.position < entry.size ? entry.size - entry.position : 0;
        size_t n = std::min(count, left);
        if (n > 0) std::memcpy(buffer, entry.data + entry.position, n);
        entry.position += static_cast<DWORD>(n);
        return static_cast<long>(n);
    }
    return static_cast<long>(files::Read(entry.file, buffer, count));
}

long WriteAll(kernel::OpenFileEntry& entry, const void* buffer, size_t count) {
    // Embedded data and files opened for reading alone are refused before any byte moves.
    if (entry.file == files::NoHandle || !entry.written) return -1;
    size_t done = 0;
    while (done < count) {
        // The room may be smaller than what is left. For 100 bytes with 40 allowed, the first pass
        // writes 40 and InjectedWriteDone uses up the allowance; the second pass gets 0 and the
        // call returns -1, with those 40 bytes already written.
        size_t room = kernel::InjectedWriteRoom(count - done);
        files::Error why = files::Error::None;
        if (room == 0 || !files::Write(entry.file, static_cast<const char*>(buffer) + done, room, &why)) return -1;
        kernel::InjectedWriteDone(room);
        done += room;
    }
    return static_cast<long>(done);
}

}  // namespace

UINT _lread(HFILE file, void* buffer, UINT count) {
    kernel::OpenFileEntry* entry = kernel::FindFileEntry(file);
    if (entry == nullptr || (buffer == nullptr && count > 0)) return static_cast<UINT>(HFILE_ERROR);
    long got = ReadAll(*entry, buffer, count);
    return got < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(got);
}

LONG _hread(HFILE file, void* buffer, LONG count) {
    kernel::OpenFileEntry* entry = kernel::FindFileEntry(file);
    // The count is signed here, and a negative one would turn into a huge size_t in the cast
    // below.
    if (entry == nullptr || count < 0 || (buffer == nullptr && count > 0)) return -1;
    return static_cast<LONG>(ReadAll(*entry, buffer, static_cast<size_t>(count)));
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
    kernel::OpenFileEntry* entry = kernel::FindFileEntry(file);
    if (entry == nullptr || (buffer == nullptr && count > 0)) return static_cast<UINT>(HFILE_ERROR);
    long put = WriteAll(*entry, buffer, count);
    return put < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(put);
}

LONG _llseek(HFILE file, LONG offset, int16_t origin) {
    kernel::OpenFileEntry* entry = kernel::FindFileEntry(file);
    if (entry == nullptr || origin < 0 || origin > 2) return -1;
    if (entry->file != files::NoHandle) {
        // The origin is passed on by number, so files::Origin has to keep the order used below:
        // start, current position, end.
        int64_t position = files::Seek(entry->file, offset, static_cast<files::Origin>(origin));
        return (position < 0 || position > 0x7FFFFFFF) ? -1 : static_cast<LONG>(position);
    }
    // The sum is made in 64 bits, so it cannot overflow before the range check. Origin 2 with
    // offset -10 in a 100-byte resource gives 90. A refused seek leaves the position as it was.
    int64_t base = origin == 0 ? 0 : origin == 1 ? entry->position : entry->size;
    int64_t position = base + offset;
    if (position < 0 || position > 0x7FFFFFFF) return -1;
    entry->position = static_cast<DWORD>(position);
    return static_cast<LONG>(position);
}

HFILE _lclose(HFILE file) {
    kernel::OpenFileEntry* entry = kernel::FindFileEntry(file);
    if (entry == nullptr) return HFILE_ERROR;
    bool durable = true;
    if (entry->file != files::NoHandle) {
        if (entry->written) durable = files::Flush(entry->file);
        // Close stands first in the expression so that it runs even when Flush failed; the other
        // way round, && would skip it and leak the host handle.
        durable = files::Close(entry->file) && durable;
    }
    // The entry goes even when the result is HFILE_ERROR, so a failed close cannot be tried again
    // with the same handle.
    kernel::RemoveFileEntry(file);
    return durable ? 0 : HFILE_ERROR;
}
