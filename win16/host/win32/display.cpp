/*
 * Opens, resizes, paints and closes the saver's window, which is a preview child, a window over
 * the primary monitor or a captioned dialog. The program draws into a framebuffer held here, and
 * Flush copies rectangles of it to the window, reduced, enlarged in whole steps or unchanged.
 * Display and parent size changes meet in SurfaceResized, which forgets the cached scale, resizes
 * the framebuffer and queues an event. The stored display size and the full-screen flag steer both
 * scaling and painting, so they must be set before either is asked.
 */
#include <algorithm>
#include <string>

#include "win16/host/win32/win32_host_class.h"
#include "win16/host/windows/wide_text.h"

namespace win32_host {

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// Where a dialog of this outer size stands: centred on its owner, else on
// the primary monitor's work area, and never off the monitor it is on.
POINT DialogPlace(HWND owner, int width, int height) {
    RECT around{};
    if (!owner || !GetWindowRect(owner, &around)) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &around, 0);
    }
    POINT place{around.left + (Width(around) - width) / 2, around.top + (Height(around) - height) / 2};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromRect(&around, MONITOR_DEFAULTTOPRIMARY), &info)) {
        // The inner min pulls the right edge in and the outer max then wins, so a dialog wider
        // than the work area keeps its left edge visible. With a work area of 0 to 1920, a 400
        // wide dialog centred at 1700 moves to 1520.
        place.x = std::max(info.rcWork.left, std::min(place.x, info.rcWork.right - width));
        place.y = std::max(info.rcWork.top, std::min(place.y, info.rcWork.bottom - height));
    }
    return place;
}

}  // namespace

// Measures in display pixels, before any scaling: first the covering window, then the preview's
// parent, else the primary monitor. An open dialog falls through to the monitor, so its scale
// follows the screen and not its own size.
void Win32HostObject::PhysicalScreenSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    if (window_ && fullScreen_) {
        *width = displayWidth_;
        *height = displayHeight_;
        return;
    }
    RECT client{};
    if (parent_ && GetClientRect(parent_, &client)) {
        *width = Width(client);
        *height = Height(client);
        return;
    }
    RECT primary = Monitors().front();
    *width = Width(primary);
    *height = Height(primary);
}

const PixelScale& Win32HostObject::Scale() {
    return scale_.Get([this](int* width, int* height) { PhysicalScreenSize(width, height); });
}

int Win32HostObject::Up() { return Scale().Up(); }

// A dialog is never reduced. With no window yet the answer is as for a full screen, so ScreenSize
// can be asked before OpenSurface.
bool Win32HostObject::Reducing() { return (fullScreen_ || !window_) && Scale().Reduced(); }

scaling::DisplayMapping Win32HostObject::Mapping() { return {Scale(), Reducing(), displayWidth_, displayHeight_}; }

// The physical size goes in and Mapping turns it, in place, into the size the program draws at.
void Win32HostObject::ScreenSize(int* width, int* height) {
    PhysicalScreenSize(width, height);
    Mapping().ScreenSize(width, height);
}
// Windows draws the frame and caption of the dialog's window.
bool Win32HostObject::WindowManagerFrames() { return true; }

// Starts all black and may move the pixels, so a pixel pointer taken earlier is no longer valid.
// The pitch counts pixels, not bytes.
void Win32HostObject::SizeFramebuffer(int width, int height) {
    pixels_.assign(static_cast<size_t>(width) * height, 0);
    framebuffer_.pixels = pixels_.data();
    framebuffer_.width = width;
    framebuffer_.height = height;
    framebuffer_.pitch = width;
}

// Returns a pointer to a member, which stays the same through resizes while its pixels and sizes
// change. Bad arguments return before CloseSurface, leaving an open surface as it was.
host::Framebuffer* Win32HostObject::OpenSurface(host::SurfaceKind kind, int width, int height, const char* caption) {
    if (!connected_ || width <= 0 || height <= 0) {
        return nullptr;
    }
    CloseSurface();
    const std::wstring title = host::wide::FromUtf8(caption ? caption : "");
    if (parent_) {
        RECT client{};
        if (!GetClientRect(parent_, &client)) {
            surfaceError_ = "cannot show the preview: its window is gone";
            return nullptr;
        }
        // Being disabled, the child gets no mouse or keyboard input.
        window_ = CreateWindowExW(0, SurfaceClass, title.c_str(), WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 0,
                                  Width(client), Height(client), parent_, nullptr, instance_, nullptr);
        displayWidth_ = Width(client);
        displayHeight_ = Height(client);
        // A preview counts as full screen: its client area is the whole display for scaling.
        fullScreen_ = true;
    } else if (kind == host::SurfaceKind::FullScreen) {
        std::vector<RECT> monitors = Monitors();
        const RECT& primary = monitors.front();
        // The other monitors go black first, so that the saver's own window
        // opens last, on top, with the focus.
        LayBlankWindows(monitors);
        window_ = CreateWindowExW(WS_EX_TOPMOST, SurfaceClass, title.c_str(), WS_POPUP | WS_VISIBLE, primary.left,
                                  primary.top, Width(primary), Height(primary), nullptr, nullptr, instance_, nullptr);
        displayWidth_ = Width(primary);
        displayHeight_ = Height(primary);
        fullScreen_ = true;
    } else {
        const int up = Up();
        const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        // The wanted client area grows outwards by frame and caption, so only the width and height
        // of the result are used. A 300 x 200 picture at a scale of 2 asks for a 600 x 400 client
        // area.
        RECT outer{0, 0, width * up, height * up};
        AdjustWindowRectEx(&outer, style, FALSE, 0);
        POINT place = DialogPlace(owner_, Width(outer), Height(outer));
        window_ = CreateWindowExW(0, SurfaceClass, title.c_str(), style, place.x, place.y, Width(outer),
                                  Height(outer), owner_, nullptr, instance_, nullptr);
        displayWidth_ = width * up;
        displayHeight_ = height * up;
        fullScreen_ = false;
    }
    if (!window_) {
        surfaceError_ = "cannot show the saver: no window could be opened (error " + std::to_string(GetLastError()) +
                        ")";
        // Also removes black windows already laid and resets the full-screen flag set above. The
        // error number is read first, since these calls may replace it.
        CloseSurface();
        return nullptr;
    }
    SizeFramebuffer(width, height);
    // The dialog was created hidden and appears only now, when its framebuffer exists to be
    // painted.
    if (!fullScreen_) {
        ShowWindow(window_, SW_SHOWNORMAL);
    }
    if (!parent_) {
        SetForegroundWindow(window_);
        SetFocus(window_);
    }
    // Paints at once instead of waiting for the message loop.
    UpdateWindow(window_);
    surfaceError_.clear();
    return &framebuffer_;
}

void Win32HostObject::LayBlankWindows(const std::vector<RECT>& monitors) {
    CloseBlankWindows();
    // Index 0 is the primary monitor, which the saver's own window covers. A window that fails to
    // open is left out, and its monitor stays as it is.
    for (size_t i = 1; i < monitors.size(); ++i) {
        const RECT& m = monitors[i];
        HWND blank = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, BlankClass, L"",
                                     WS_POPUP | WS_VISIBLE, m.left, m.top, Width(m), Height(m), nullptr, nullptr,
                                     instance_, nullptr);
        if (blank) {
            blanks_.push_back(blank);
        }
    }
}

void Win32HostObject::CloseBlankWindows() {
    for (HWND blank : blanks_) {
        DestroyWindow(blank);
    }
    blanks_.clear();
}

void Win32HostObject::FollowDisplayChange() {
    if (!window_ || !fullScreen_ || parent_) {
        return;
    }
    std::vector<RECT> monitors = Monitors();
    const RECT& primary = monitors.front();
    LayBlankWindows(monitors);
    // SetWindowPos delivers WM_SIZE before it returns. The flag makes Message ignore it, so the
    // change is handled once, by the call below.
    following_ = true;
    SetWindowPos(window_, HWND_TOPMOST, primary.left, primary.top, Width(primary), Height(primary),
                 SWP_NOACTIVATE);
    following_ = false;
    SurfaceResized(Width(primary), Height(primary));
}

// A preview's dialog resized its window: ours takes the new client area.
void Win32HostObject::FollowParentSize() {
    // An empty client area is ignored, and so is an unchanged one, since WaitEvent calls this
    // again and again.
    RECT client{};
    if (!window_ || !GetClientRect(parent_, &client) || Width(client) <= 0 || Height(client) <= 0 ||
        (Width(client) == displayWidth_ && Height(client) == displayHeight_)) {
        return;
    }
    // No repaint is asked for here because SurfaceResized invalidates the whole window.
    MoveWindow(window_, 0, 0, Width(client), Height(client), FALSE);
    SurfaceResized(Width(client), Height(client));
}

void Win32HostObject::SurfaceResized(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    displayWidth_ = width;
    displayHeight_ = height;
    // Must follow the new display size, which PhysicalScreenSize reads when the scale is measured
    // again.
    scale_.Forget();
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    ScreenSize(&framebufferWidth, &framebufferHeight);
    if (framebufferWidth <= 0 || framebufferHeight <= 0) {
        return;
    }
    // An unchanged framebuffer size keeps the picture; the window is still repainted and the event
    // still queued.
    if (framebufferWidth != framebuffer_.width || framebufferHeight != framebuffer_.height) {
        SizeFramebuffer(framebufferWidth, framebufferHeight);
    }
    InvalidateRect(window_, nullptr, FALSE);
    host::Event resized{};
    resized.type = host::EventType::Resized;
    resized.width = framebufferWidth;
    resized.height = framebufferHeight;
    Queue(resized);
}

void Win32HostObject::CloseSurface() {
    if (window_) {
        // DestroyWindow sends WM_DESTROY before it returns; without the flag Message would take it
        // for a lost window and queue Quit.
        closing_ = true;
        DestroyWindow(window_);
        closing_ = false;
    }
    CloseBlankWindows();
    window_ = nullptr;
    fullScreen_ = false;
    pixels_.clear();
    framebuffer_ = host::Framebuffer{};
}

void Win32HostObject::Show(HDC dc, const uint32_t* pixels, int pitch, int x, int y, int width, int height) {
    // The rows handed over are exactly the rectangle's, so the source needs
    // no origin, which Windows counts differently for top-down pictures.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pitch;
    // A negative height marks the rows as running from the top down, as the framebuffer's do.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(dc, x, y, width, height, 0, 0, width, height, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
}

void Win32HostObject::ShowRect(HDC dc, const host::Rect& r) {
    // Clips to the framebuffer, so a rectangle partly outside reads no foreign pixels and one
    // wholly outside draws nothing.
    int left = std::max(r.x, 0);
    int top = std::max(r.y, 0);
    int right = std::min(r.x + r.width, framebuffer_.width);
    int bottom = std::min(r.y + r.height, framebuffer_.height);
    if (right <= left || bottom <= top) {
        return;
    }
    if (Reducing()) {
        Reduction reduction{Scale().reducedWidth, Scale().reducedHeight, displayWidth_, displayHeight_};
        host::Rect d = scaling::ReducedRect(reduction, host::Rect{left, top, right - left, bottom - top});
        // The reduced rectangle is cut at the display's right and bottom edges before the scratch
        // buffer is sized from it.
        d.width = std::min(d.width, displayWidth_ - d.x);
        d.height = std::min(d.height, displayHeight_ - d.y);
        if (d.width <= 0 || d.height <= 0) {
            return;
        }
        shown_.resize(static_cast<size_t>(d.width) * d.height);
        scaling::ReduceBox(pixels_.data(), framebuffer_.pitch, reduction, d, shown_.data(), d.width);
        Show(dc, shown_.data(), d.width, d.x, d.y, d.width, d.height);
        return;
    }
    const int up = Up();
    const int width = right - left;
    const int height = bottom - top;
    const uint32_t* first = pixels_.data() + static_cast<size_t>(top) * framebuffer_.pitch + left;
    if (up == 1) {
        Show(dc, first, framebuffer_.pitch, left, top, width, height);
        return;
    }
    // Each pixel as an up x up block, made here rather than left to the
    // system's stretching, so every system shows the same blocks.
    shown_.resize(static_cast<size_t>(width) * up * height * up);
    // The origin is zero because the source pointer already stands at the rectangle's corner. At a
    // scale of 3, a 10 x 4 rectangle at (5, 2) becomes 30 x 12 pixels at (15, 6).
    host::Rect whole{0, 0, width, height};
    scaling::ScaleUp(first, framebuffer_.pitch, whole, up, shown_.data(), width * up);
    Show(dc, shown_.data(), width * up, left * up, top * up, width * up, height * up);
}

// Rectangles are in framebuffer pixels, and one device context serves them all. Without a window
// or pixels nothing happens.
void Win32HostObject::Flush(const host::Rect* rects, size_t count) {
    if (!window_ || pixels_.empty()) {
        return;
    }
    HDC dc = GetDC(window_);
    for (size_t i = 0; i < count; ++i) {
        ShowRect(dc, rects[i]);
    }
    ReleaseDC(window_, dc);
}

}  // namespace win32_host
