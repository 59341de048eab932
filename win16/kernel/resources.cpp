// The program's embedded resources: found by type and name, loaded, locked,
// read through a file handle, and string resources copied out.
#include <cstring>
#include <vector>

#include "win16/kernel/builtin.h"
#include "win16/kernel/file_table.h"
#include "win16/kernel/global_handles.h"
#include "win16/kernel/kernel.h"

namespace {

std::vector<ResourceEntry> table;  // HRSRC n is table[n - 1]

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

const ResourceEntry* Loaded(HGLOBAL handle) {
    if (handle.value < kernel::FirstResourceHandle) return nullptr;
    return Entry(HRSRC(static_cast<WORD>(handle.value - kernel::FirstResourceHandle)));
}

}  // namespace

void RegisterResources(const ResourceEntry* entries, size_t count) {
    size_t room = 0xFFFF - kernel::FirstResourceHandle;
    for (size_t i = 0; i < count && table.size() < room; ++i) table.push_back(entries[i]);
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

HGLOBAL LoadResource(HINSTANCE, HRSRC resource) {
    if (Entry(resource) == nullptr) return HGLOBAL();
    return HGLOBAL(static_cast<WORD>(kernel::FirstResourceHandle + resource.value));
}

void* LockResource(HGLOBAL handle) {
    const ResourceEntry* entry = Loaded(handle);
    // The data are the program's own and read-only; the pointer type is the platform's.
    return entry ? const_cast<void*>(entry->data) : nullptr;
}

// Embedded data need no releasing; as on Windows, 0 means freed.
BOOL FreeResource(HGLOBAL handle) { return Loaded(handle) ? FALSE : TRUE; }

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
