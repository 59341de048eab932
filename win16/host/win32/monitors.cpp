/*
 * Lists the desktop's monitors by having Windows call back once per monitor, each call adding its
 * rectangle to the vector passed through the LPARAM.
 */
#include "win16/host/win32/win32_host_class.h"

namespace win32_host {

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM into) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        auto* monitors = reinterpret_cast<std::vector<RECT>*>(into);
        // Inserting at the front puts the primary first, whatever order Windows enumerates in.
        if (info.dwFlags & MONITORINFOF_PRIMARY) {
            monitors->insert(monitors->begin(), info.rcMonitor);
        } else {
            monitors->push_back(info.rcMonitor);
        }
    }
    return TRUE;
}

}  // namespace

std::vector<RECT> Monitors() {
    std::vector<RECT> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    // With nothing listed, the primary screen's size stands in, so the result always has a first
    // element.
    if (monitors.empty()) {
        monitors.push_back(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    }
    return monitors;
}

}  // namespace win32_host
