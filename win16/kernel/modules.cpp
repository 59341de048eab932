// Built-in libraries: LoadLibrary finds them by name in a module table.
#include <cstring>
#include <string>
#include <vector>

#include "win16/kernel/builtin.h"
#include "win16/kernel/kernel.h"

namespace {

// What LoadLibrary returns when the library cannot be found.
constexpr WORD ErrorFileNotFound = 2;
// Library handles stay clear of the small numbers that mean errors.
constexpr WORD FirstModuleHandle = 0x1000;

// A slot is reused once its count falls to 0 but not erased, because a handle is its index and
// erasing one would shift the handles behind it. The name is kept instead of a pointer, since
// modules may move or drop its entries.
struct Loaded {
    std::string name;
    int count = 0;  // 0: the slot is free
};

std::vector<BuiltinModule> modules;
std::vector<Loaded> loaded;  // handle FirstModuleHandle + i is loaded[i]

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, LPCSTR b) {
    if (b == nullptr || a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// The pointer aims into modules, so it holds only until the next RegisterModule or
// UnregisterModule.
const BuiltinModule* Registered(LPCSTR name) {
    for (const BuiltinModule& module : modules) {
        if (SameName(module.name, name)) return &module;
    }
    return nullptr;
}

// Handle 0x1002 means loaded[2]. An error number, a handle past the end and a slot already freed
// all give null.
Loaded* Find(HINSTANCE handle) {
    if (handle.value < FirstModuleHandle || static_cast<size_t>(handle.value - FirstModuleHandle) >= loaded.size()) return nullptr;
    Loaded* entry = &loaded[handle.value - FirstModuleHandle];
    return entry->count > 0 ? entry : nullptr;
}

}  // namespace

// A module of the same name is replaced in place, and handles already given out then reach the new
// exports, as they are resolved by name.
void RegisterModule(const BuiltinModule& module) {
    for (BuiltinModule& known : modules) {
        if (SameName(known.name, module.name)) {
            known = module;
            return;
        }
    }
    modules.push_back(module);
}

// Handles to the module stay counted, but GetProcAddress finds nothing through them until the name
// is registered again.
void UnregisterModule(LPCSTR name) {
    for (size_t i = 0; i < modules.size(); ++i) {
        if (SameName(modules[i].name, name)) {
            modules.erase(modules.begin() + static_cast<long>(i));
            return;
        }
    }
}

HINSTANCE LoadLibrary(LPCSTR name) {
    const BuiltinModule* module = Registered(name);
    // canLoad is asked on every call, even when the library is already loaded.
    if (module == nullptr || (module->canLoad && !module->canLoad())) return HINSTANCE(ErrorFileNotFound);
    size_t freeSlot = loaded.size();
    for (size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i].count > 0 && SameName(loaded[i].name, name)) {
            ++loaded[i].count;
            return HINSTANCE(static_cast<WORD>(FirstModuleHandle + i));
        }
        // The search goes on past a free slot, because a later slot may already hold this library.
        if (loaded[i].count == 0 && freeSlot == loaded.size()) freeSlot = i;
    }
    if (freeSlot == loaded.size()) {
        // The last handle is 0xFFFF, so 0xF000 slots fit; one more would wrap the WORD.
        if (FirstModuleHandle + loaded.size() > 0xFFFF) return HINSTANCE(ErrorFileNotFound);
        loaded.emplace_back();
    }
    loaded[freeSlot] = Loaded{module->name, 1};
    return HINSTANCE(static_cast<WORD>(FirstModuleHandle + freeSlot));
}

FARPROC GetProcAddress(HINSTANCE handle, LPCSTR name) {
    Loaded* entry = Find(handle);
    if (entry == nullptr || name == nullptr) return nullptr;
    const BuiltinModule* module = Registered(entry->name.c_str());
    if (module == nullptr) return nullptr;
    for (size_t i = 0; i < module->exportCount; ++i) {
        // Export names must match in letter case, unlike module names.
        if (std::strcmp(module->exports[i].name, name) == 0) return module->exports[i].address;
    }
    return nullptr;
}

void FreeLibrary(HINSTANCE handle) {
    Loaded* entry = Find(handle);
    if (entry != nullptr) --entry->count;
}
