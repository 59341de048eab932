/*
 * Registers tables of named functions as built-in modules, loads them like DLLs and looks up their
 * entry points. Loads are counted, and lookups work until the last one is freed. Registrations
 * outlive a test, so each test uses module names of its own.
 */
#include <gtest/gtest.h>

#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

void First() {}
void Second() {}

// The load check is a plain function without arguments, so the test steers it through this
// variable.
bool allowLoad = true;
bool AllowLoad() { return allowLoad; }

const ModuleExport Exports[] = {{"First", First}, {"Second", Second}};
const ModuleExport Fewer[] = {{"First", First}};

TEST(ModulesTest, LoadFindsEntryPointsByName) {
    RegisterModule({"TEST.DLL", Exports, 2, nullptr});
    HINSTANCE module = LoadLibrary("test.dll");
    // A value below 32 is an error code and no module; 2 means file not found.
    ASSERT_GE(module.value, 32);
    EXPECT_EQ(GetProcAddress(module, "First"), First);
    EXPECT_EQ(GetProcAddress(module, "Second"), Second);
    EXPECT_EQ(GetProcAddress(module, "Third"), nullptr);
    FreeLibrary(module);
    EXPECT_EQ(GetProcAddress(module, "First"), nullptr) << "freed";
}

TEST(ModulesTest, LoadCountKeepsTheModuleUntilTheLastFree) {
    RegisterModule({"COUNTED.DLL", Exports, 2, nullptr});
    HINSTANCE a = LoadLibrary("COUNTED.DLL");
    // Names match in any case, so this is a second load of the same module and needs a second
    // free.
    HINSTANCE b = LoadLibrary("Counted.Dll");
    EXPECT_EQ(a, b);
    FreeLibrary(a);
    EXPECT_EQ(GetProcAddress(b, "First"), First);
    FreeLibrary(b);
    EXPECT_EQ(GetProcAddress(b, "First"), nullptr);
}

TEST(ModulesTest, MissingOrRefusedFailsAsFileNotFound) {
    EXPECT_EQ(LoadLibrary("NOSUCH.DLL").value, 2);
    RegisterModule({"REFUSING.DLL", Exports, 2, AllowLoad});
    allowLoad = false;
    EXPECT_EQ(LoadLibrary("REFUSING.DLL").value, 2);
    allowLoad = true;
    HINSTANCE module = LoadLibrary("REFUSING.DLL");
    EXPECT_GE(module.value, 32) << "asked again on every load";
    FreeLibrary(module);
    // Once unregistered, the name fails just as an unknown one does.
    UnregisterModule("refusing.dll");
    EXPECT_EQ(LoadLibrary("REFUSING.DLL").value, 2);
    EXPECT_EQ(GetProcAddress(HINSTANCE(5), "First"), nullptr);
}

TEST(ModulesTest, ReRegisteringReplacesTheModule) {
    RegisterModule({"SWAP.DLL", Exports, 2, nullptr});
    // The new table replaces the old one whole, so "Second" is gone and not inherited.
    RegisterModule({"swap.dll", Fewer, 1, nullptr});
    HINSTANCE module = LoadLibrary("SWAP.DLL");
    EXPECT_EQ(GetProcAddress(module, "First"), First);
    EXPECT_EQ(GetProcAddress(module, "Second"), nullptr);
    FreeLibrary(module);
}

}  // namespace
