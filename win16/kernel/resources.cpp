// The program's embedded resources: found by type and name, loaded, locked,
// read through a file handle, and string resources copied out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "win16/kernel/builtin.h"
#include "win16/kernel/file_table.h"
#include "win16/kernel/kernel.h"

namespace {

struct Registered {
    ResourceEntry entry;
    HGLOBAL loaded;  // the block LoadResource copied the data into, while loaded
    UINT loads = 0;
};

std::vector<Registered> table;  // HRSRC n is table[n - 1]

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameId(LPCSTR a, LPCSTR b) {
    if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return a == b;
    for (; *a && *b; ++a, ++b) {
        if (Lower(*a) != Lower(*b)) return false;
    }
    return *a == *b;
}

Registered* Entry(HRSRC resource) {
    if (resource.value == 0 || resource.value > table.size()) return nullptr;
    return &table[resource.value - 1];
}

Registered* Loaded(HGLOBAL handle) {
    if (!handle) return nullptr;
    for (Registered& r : table) {
        if (r.loads > 0 && r.loaded == handle) return &r;
    }
    return nullptr;
}

void Release(Registered& r) {
    // The last user frees the block, whatever locks it forgot.
    while (GlobalUnlock(r.loaded)) {
    }
    GlobalFree(r.loaded);
    r.loaded = HGLOBAL();
    r.loads = 0;
}

// A mistake in how the program is put together, not in anything it reads:
// it ends at once, saying what went wrong.
[[noreturn]] void Misbuilt(const char* what, const ResourceEntry& entry) {
    char type[16], name[16];
    std::snprintf(type, sizeof type, "#%u", static_cast<unsigned>(reinterpret_cast<uintptr_t>(entry.type)));
    std::snprintf(name, sizeof name, "#%u", static_cast<unsigned>(reinterpret_cast<uintptr_t>(entry.name)));
    std::fprintf(stderr, "KERNEL: %s: resource %s of type %s\n", what, IS_INTRESOURCE(entry.name) ? name : entry.name,
                 IS_INTRESOURCE(entry.type) ? type : entry.type);
    std::abort();
}

}  // namespace

void RegisterResources(const ResourceEntry* entries, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const ResourceEntry& e = entries[i];
        for (const Registered& r : table) {
            if (SameId(r.entry.type, e.type) && SameId(r.entry.name, e.name) && r.entry.data == e.data &&
                r.entry.size == e.size) {
                Misbuilt("registered twice", e);
            }
        }
        // HRSRC is a 16-bit handle.
        if (table.size() >= 0xFFFF) Misbuilt("no room left in the resource table", e);
        table.push_back(Registered{e, HGLOBAL(), 0});
    }
}

void ForgetResources() {
    for (Registered& r : table) {
        if (r.loads > 0) Release(r);
    }
    table.clear();
}

HRSRC FindResource(HINSTANCE, LPCSTR name, LPCSTR type) {
    if (name == nullptr || type == nullptr) return HRSRC();
    // Searched from the end: a later registration takes precedence.
    for (size_t i = table.size(); i > 0; --i) {
        if (SameId(table[i - 1].entry.type, type) && SameId(table[i - 1].entry.name, name)) {
            return HRSRC(static_cast<WORD>(i));
        }
    }
    return HRSRC();
}

// As on Windows the data come in a global block of their own, loaded once
// however often they are asked for, so GlobalHandle and GlobalSize bound
// whatever is read from them.
HGLOBAL LoadResource(HINSTANCE, HRSRC resource) {
    Registered* r = Entry(resource);
    if (r == nullptr) return HGLOBAL();
    if (r->loads == 0) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, r->entry.size);
        void* at = GlobalLock(block);
        if (at == nullptr) return HGLOBAL();
        if (r->entry.data && r->entry.size) std::memcpy(at, r->entry.data, r->entry.size);
        GlobalUnlock(block);
        r->loaded = block;
    }
    ++r->loads;
    return r->loaded;
}

void* LockResource(HGLOBAL handle) { return Loaded(handle) ? GlobalLock(handle) : nullptr; }

// The block goes with the last FreeResource of it; as on Windows, 0 means done.
BOOL FreeResource(HGLOBAL handle) {
    Registered* r = Loaded(handle);
    if (r == nullptr) return TRUE;
    if (--r->loads == 0) Release(*r);
    return FALSE;
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
    const Registered* r = Entry(resource);
    return r ? r->entry.size : 0;
}

HFILE AccessResource(HINSTANCE, HRSRC resource) {
    const Registered* r = Entry(resource);
    if (r == nullptr) return HFILE_ERROR;
    kernel::OpenFileEntry window;
    window.data = static_cast<const BYTE*>(r->entry.data);
    window.size = r->entry.size;
    return kernel::AddFileEntry(window);
}

int16_t LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int16_t size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = '\0';
    const Registered* found = Entry(FindResource(instance, MAKEINTRESOURCE(id), RT_STRING));
    if (found == nullptr || found->entry.data == nullptr) return 0;
    const ResourceEntry* entry = &found->entry;
    const char* text = static_cast<const char*>(entry->data);
    const void* end = std::memchr(text, '\0', entry->size);
    size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - text) : entry->size;
    if (length > static_cast<size_t>(size - 1)) length = static_cast<size_t>(size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int16_t>(length);
}
