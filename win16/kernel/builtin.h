// What the program and its tests register with KERNEL: the embedded resources
// and the built-in modules. Not for the saver's own code.
#pragma once

#include "win16/types.h"

// One embedded resource. Type and name are texts or MAKEINTRESOURCE numbers;
// both match without regard to case.
struct ResourceEntry {
    LPCSTR type;
    LPCSTR name;
    const void* data;
    DWORD size;
};

// For tests: the table empty again and every loaded resource freed, as in a
// new process.
void ForgetResources();

// Adds resources to the program's table; later entries of the same type and
// name take precedence. The table is the instance's resources for any HINSTANCE.
// Registering an entry that is already there (the same type, name and data)
// is a mistake in the program: it ends with a message on standard error.
void RegisterResources(const ResourceEntry* entries, size_t count);
// Takes every resource of the type and name away, as if the program lacked
// it; tests use this. Resource handles found before are void afterwards.
void UnregisterResources(LPCSTR type, LPCSTR name);

struct ModuleExport {
    LPCSTR name;
    FARPROC address;
};

// A built-in library. canLoad, when set, is asked on every LoadLibrary; a
// false answer makes the load fail as a missing DLL would.
struct BuiltinModule {
    LPCSTR name;
    const ModuleExport* exports;
    size_t exportCount;
    bool (*canLoad)();
};

// Registering a name that is already there replaces it; tests use this to
// install a module that lacks an entry point.
void RegisterModule(const BuiltinModule& module);
void UnregisterModule(LPCSTR name);

// The largest single global memory block; GlobalAlloc above it fails with 0.
void SetGlobalAllocCeiling(DWORD bytes);
DWORD GlobalAllocCeiling();
