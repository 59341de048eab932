#include "win16/host/win32/win32_host.h"

#include <cstdio>

#include "win16/host/civil_time.h"
#include "win16/host/win32/win32_host_class.h"
#include "win16/host/windows/standard_error.h"

namespace win32_host {

namespace {

// Never destroyed: the end of the process takes the windows and the sound
// device with it.
Win32HostObject& TheHost() {
    static Win32HostObject* host = new Win32HostObject;
    return *host;
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return TheHost().Message(window, message, wParam, lParam);
}

}  // namespace

bool Win32HostObject::RegisterClasses() {
    instance_ = GetModuleHandleW(nullptr);
    WNDCLASSEXW surface{};
    surface.cbSize = sizeof surface;
    surface.style = CS_DBLCLKS;
    surface.lpfnWndProc = HostWindowProc;
    surface.hInstance = instance_;
    surface.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    surface.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(1));
    surface.lpszClassName = SurfaceClass;
    WNDCLASSEXW blank = surface;
    blank.style = 0;
    blank.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    blank.lpszClassName = BlankClass;
    return RegisterClassExW(&surface) != 0 && RegisterClassExW(&blank) != 0;
}

bool Win32HostObject::Connect() {
    if (!connected_) {
        connected_ = RegisterClasses();
    }
    return connected_;
}

uint32_t Win32HostObject::Now() { return static_cast<uint32_t>(GetTickCount64()); }

void Win32HostObject::LocalTime(std::tm* out, int* millisecond) { host::civil_time::LocalNow(out, millisecond); }

void Win32HostObject::MessageShown(const char* caption, const char* text) {
    // The box itself is drawn in the program's own window; a saver started
    // from a console also says it there, as on Linux.
    if (host::StandardError()) {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
        std::fflush(stderr);
    }
}

void Win32HostObject::SetSurfaceIcon(int side, const uint32_t* argb) {
    if (!window_ || side <= 0 || !argb) {
        return;
    }
    // A 32-bit DIB section of the icon's colours, rows top-down, its alpha
    // the mask.
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = side;
    header.bV5Height = -side;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                      nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour) {
        return;
    }
    std::copy(argb, argb + static_cast<size_t>(side) * side, static_cast<uint32_t*>(bits));
    HBITMAP mask = CreateBitmap(side, side, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    if (!icon) {
        return;
    }
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    if (icon_) {
        DestroyIcon(icon_);
    }
    icon_ = icon;
}

// Windows has no grab for a program to take: the saver's window is top-most
// and covers the screen, and input goes to it. The display's own power
// settings are left alone, so the monitor still turns off when they say.
bool Win32HostObject::GrabInput(bool) { return true; }

void Win32HostObject::SetPixelScale(int asked) {
    scale_.Ask(asked);
}

}  // namespace win32_host

host::Host* Win32Host() { return &win32_host::TheHost(); }

void Win32HostDrawInto(uint64_t parent) {
    win32_host::TheHost().DrawInto(reinterpret_cast<HWND>(static_cast<uintptr_t>(parent)));
}

void Win32HostOwnedBy(uint64_t owner) {
    win32_host::TheHost().OwnedBy(reinterpret_cast<HWND>(static_cast<uintptr_t>(owner)));
}

const char* Win32HostSurfaceError() { return win32_host::TheHost().SurfaceError().c_str(); }
