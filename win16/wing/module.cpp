/*
 * Offers the WinG calls to programs that bind them by name, by registering a table of names and
 * addresses with a display check.
 */
#include "win16/gdi/device.h"
#include "win16/kernel/builtin.h"
#include "win16/wing/testing.h"
#include "win16/wing/wing_calls.h"

namespace {

// The casts drop each signature, so a caller must cast back to the matching type in wing.h.
const ModuleExport kExports[] = {
    {"WinGRecommendDIBFormat", reinterpret_cast<FARPROC>(&WinGRecommendDIBFormat)},
    {"WinGCreateDC", reinterpret_cast<FARPROC>(&WinGCreateDC)},
    {"WinGCreateBitmap", reinterpret_cast<FARPROC>(&WinGCreateBitmap)},
    {"WinGBitBlt", reinterpret_cast<FARPROC>(&WinGBitBlt)},
    {"WinGSetDIBColorTable", reinterpret_cast<FARPROC>(&WinGSetDIBColorTable)},
};

// WinG draws to the display, so without one the library does not load.
bool DisplayAvailable() { return gdi::ConnectHost(); }

}  // namespace

void RegisterWinGModule() {
    // The recommendation is a static that outlives a registration; an earlier test's choice would
    // otherwise carry over.
    SetWinGRecommendation(WinGRecommendation::TopDown);
    RegisterModule(BuiltinModule{"WING.DLL", kExports, sizeof kExports / sizeof kExports[0], &DisplayAvailable});
}
