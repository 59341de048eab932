// The program's embedded resources: found by type and name, loaded, locked,
// read through a file handle, and string resources copied out.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "win16/kernel/builtin.h"
#include "win16/kernel/file_table.h"
#include "win16/kernel/first_resource.h"
#include "win16/kernel/kernel.h"

namespace {

std::vector<ResourceEntry> table;  // HRSRC n is table[n - 1]

// As on Windows a loaded resource is a global block of its own, loaded once
// however often it is asked for, so GlobalHandle and GlobalSize bound
// whatever is read from it.
struct LoadedResource {
    const void* data;  // the registered bytes it holds a copy of
    DWORD size;
    HGLOBAL block;
    UINT loads;
};
std::vector<LoadedResource> loaded;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameId(LPCSTR a, LPCSTR b) {
    if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return a == b;
    for (; *a && *b; ++a, ++b) {
        if (Lower(*a) != Lower(*b)) return false;
    }
    return *a == *b;
}

const ResourceEntry* Entry(HRSRC resource) {
    if (resource.value == 0 || resource.value > table.size()) return nullptr;
    return &table[resource.value - 1];
}

std::vector<LoadedResource>::iterator Loaded(HGLOBAL handle) {
    return std::find_if(loaded.begin(), loaded.end(), [&](const LoadedResource& r) { return handle && r.block == handle; });
}

void Release(const LoadedResource& r) {
    // The last user frees the block, whatever locks it forgot.
    while (GlobalUnlock(r.block)) {
    }
    GlobalFree(r.block);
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
        for (const ResourceEntry& r : table) {
            if (SameId(r.type, e.type) && SameId(r.name, e.name) && r.data == e.data && r.size == e.size) {
                Misbuilt("registered twice", e);
            }
        }
        // HRSRC is a 16-bit handle.
        if (table.size() >= 0xFFFF) Misbuilt("no room left in the resource table", e);
        table.push_back(e);
    }
}

void UnregisterResources(LPCSTR type, LPCSTR name) {
    std::erase_if(table, [&](const ResourceEntry& e) { return SameId(e.type, type) && SameId(e.name, name); });
}

HRSRC FindResource(HINSTANCE, LPCSTR name, LPCSTR type) {
    if (name == nullptr || type == nullptr) return HRSRC();
    // Searched from the end: a later registration takes precedence.
    for (size_t i = table.size(); i > 0; --i) {
        if (SameId(table[i - 1].type, type) && SameId(table[i - 1].name, name)) {
            return HRSRC(static_cast<WORD>(i));
        }
    }
    return HRSRC();
}

HRSRC kernel::FirstResource(LPCSTR type) {
    if (type == nullptr) return HRSRC();
    for (const ResourceEntry& e : table) {
        if (SameId(e.type, type)) return FindResource(HINSTANCE(), e.name, e.type);
    }
    return HRSRC();
}

HGLOBAL LoadResource(HINSTANCE, HRSRC resource) {
    const ResourceEntry* entry = Entry(resource);
    if (entry == nullptr) return HGLOBAL();
    for (LoadedResource& r : loaded) {
        if (r.data == entry->data && r.size == entry->size) {
            ++r.loads;
            return r.block;
        }
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, entry->size);
    void* at = GlobalLock(block);
    if (at == nullptr) return HGLOBAL();
    if (entry->data && entry->size) std::memcpy(at, entry->data, entry->size);
    GlobalUnlock(block);
    loaded.push_back(LoadedResource{entry->data, entry->size, block, 1});
    return block;
}

void* LockResource(HGLOBAL handle) { return Loaded(handle) != loaded.end() ? GlobalLock(handle) : nullptr; }

// The block goes with the last FreeResource of it; as on Windows, 0 means done.
BOOL FreeResource(HGLOBAL handle) {
    auto r = Loaded(handle);
    if (r == loaded.end()) return TRUE;
    if (--r->loads == 0) {
        Release(*r);
        loaded.erase(r);
    }
    return FALSE;
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
    const ResourceEntry* entry = Entry(resource);
    return entry ? entry->size : 0;
}

HFILE AccessResource(HINSTANCE, HRSRC resource) {
    const ResourceEntry* entry = Entry(resource);
    if (entry == nullptr) return HFILE_ERROR;
    kernel::OpenFileEntry window;
    window.data = static_cast<const BYTE*>(entry->data);
    window.size = entry->size;
    return kernel::AddFileEntry(window);
}

int16_t LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int16_t size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = '\0';
    const ResourceEntry* entry = Entry(FindResource(instance, MAKEINTRESOURCE(id), RT_STRING));
    if (entry == nullptr || entry->data == nullptr) return 0;
    const char* text = static_cast<const char*>(entry->data);
    const void* end = std::memchr(text, '\0', entry->size);
    size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - text) : entry->size;
    if (length > static_cast<size_t>(size - 1)) length = static_cast<size_t>(size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int16_t>(length);
}

void ForgetResources() {
    for (const LoadedResource& r : loaded) Release(r);
    loaded.clear();
    table.clear();
}
