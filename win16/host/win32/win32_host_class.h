// Inside the Win32 host only: the host object, whose operations are defined
// in this folder's files by job (display, monitors, events, keys, pointer,
// sound).
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "win16/host/host.h"
#include "win16/host/scaling/scaling.h"

namespace win32_host {

using scaling::PixelScale;
using scaling::Reduction;

inline constexpr wchar_t SurfaceClass[] = L"TindoSurface";
inline constexpr wchar_t BlankClass[] = L"TindoBlank";

// The monitors of the desktop in virtual-screen coordinates, the primary
// one first.
std::vector<RECT> Monitors();

// A key message as the program's event, with the character it types in the
// ANSI code page (0 for none).
host::Event KeyEvent(UINT message, WPARAM wParam, LPARAM lParam);
// The Shift, Ctrl and Alt bits held now.
uint8_t HeldModifiers();

class Win32HostObject final : public host::Host {
public:
    bool Connect() override;
    void ScreenSize(int* width, int* height) override;
    bool WindowManagerFrames() override;
    host::Framebuffer* OpenSurface(host::SurfaceKind kind, int width, int height, const char* caption) override;
    void SetSurfaceIcon(int side, const uint32_t* argb) override;
    void Flush(const host::Rect* rects, size_t count) override;
    bool WaitEvent(host::Event* event, uint32_t deadlineMs) override;
    uint32_t Now() override;
    void LocalTime(std::tm* out, int* millisecond) override;
    void PointerPosition(int* x, int* y) override;
    void WarpPointer(int x, int y) override;
    void ShowPointer(bool visible) override;
    bool GrabInput(bool on) override;
    int AudioDevices() override;
    bool Play(const host::PcmFormat& format, const void* samples, size_t bytes, bool loop) override;
    void StopSound() override;
    bool SoundFailed() override;
    void FinishSound() override;
    void MessageShown(const char* caption, const char* text) override;
    void SetPixelScale(int asked) override;

    void DrawInto(HWND parent) { parent_ = parent; }
    void OwnedBy(HWND owner) { owner_ = owner; }
    const std::string& SurfaceError() const { return surfaceError_; }

    // The window procedure of the saver's own window and of the black ones.
    LRESULT Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The size of what the surface covers, in the display's pixels.
    void PhysicalScreenSize(int* width, int* height);
    const PixelScale& Scale();
    int Up();
    bool Reducing();
    // How points map between the framebuffer and the display now.
    scaling::DisplayMapping Mapping();
    // A position on the surface's window from the display's pixels to the
    // framebuffer's, and back to the middle of the display pixels that
    // show a framebuffer pixel.
    void FromDisplay(int* x, int* y);
    void ToDisplay(int* x, int* y);
    // A pointer position of a message to one of our windows, in
    // framebuffer coordinates; the black monitors give the nearest point of
    // the saver's own window.
    void MessagePoint(HWND window, LPARAM lParam, int* x, int* y);
    bool RegisterClasses();
    // A black window on every monitor but the primary one.
    void LayBlankWindows(const std::vector<RECT>& monitors);
    void CloseBlankWindows();
    // The desktop changed: the saver's window covers the primary monitor
    // again, the black ones are laid anew, and the surface takes its size.
    void FollowDisplayChange();
    // A preview follows the size of its parent's client area.
    void FollowParentSize();
    // The full-screen window is width x height now: the scale and the
    // framebuffer follow it, and the Resized event is queued.
    void SurfaceResized(int width, int height);
    void SizeFramebuffer(int width, int height);
    // Shows display rectangle d of the window from `pixels` (pitch in
    // pixels, its first pixel d's).
    void Show(HDC dc, const uint32_t* pixels, int pitch, int x, int y, int width, int height);
    // Puts framebuffer rectangle r (clipped) on the window.
    void ShowRect(HDC dc, const host::Rect& r);
    void Queue(const host::Event& event) { events_.push_back(event); }
    void CloseSurface();

    bool connected_ = false;
    std::string surfaceError_;
    HINSTANCE instance_ = nullptr;
    HWND parent_ = nullptr;  // a preview's window, not ours
    HWND owner_ = nullptr;   // the dialog's owner, not ours
    HWND window_ = nullptr;
    std::vector<HWND> blanks_;
    bool closing_ = false;    // our own DestroyWindow, not the end of the run
    bool following_ = false;  // our own SetWindowPos after a change of the screen
    bool fullScreen_ = false;
    bool pointerShown_ = true;
    HICON icon_ = nullptr;

    host::Framebuffer framebuffer_;
    std::vector<uint32_t> pixels_;
    std::vector<uint32_t> shown_;  // a reduced or scaled rectangle on its way
    int displayWidth_ = 0;
    int displayHeight_ = 0;
    scaling::ScaleChoice scale_;

    std::deque<host::Event> events_;
    bool lastMoveKnown_ = false;
    int lastMoveX_ = 0;
    int lastMoveY_ = 0;

    HWAVEOUT waveOut_ = nullptr;
    WAVEHDR header_{};
    bool looping_ = false;
    DWORD playedBytes_ = 0;  // the device's position when last seen to move
    uint32_t playedAt_ = 0;
    uint32_t soundEndsAt_ = 0;
};

}  // namespace win32_host
