// Inside the SDL host only: the host object, whose operations are defined in
// this folder's files by job (display, window icon, events, pointer, grab,
// audio).
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "win16/host/host.h"
#include "win16/host/sdl/monitors.h"
#include "win16/host/scaling/scaling.h"
#include "win16/host/sdl/shm_staging.h"

// Xlib's Display and XEvent, without Xlib's header.
struct _XDisplay;
union _XEvent;

namespace sdl_host {

using scaling::PixelScale;
using scaling::Reduction;

// The SDL event type that only wakes a waiting WaitEvent (a signal arrived).
uint32_t WakeEventType();

// Keeps the sound libraries SDL loads from writing to standard error; call
// before SDL first looks for a sound device.
void QuietSoundLibraries();

// Where the desktop runs no session bus, keeps SDL's use of it from starting
// one (a daemon that outlives the program); call before SDL starts.
void LaunchNoSessionBus();

// What the audio callback reads; it lives as long as the device is open.
struct PlayingSound {
    const uint8_t* data = nullptr;
    size_t bytes = 0;
    size_t position = 0;
    bool loop = false;
    uint8_t silence = 0;
    bool drained = false;  // a fill found nothing left: the device holds the last samples
};

class SdlHostObject final : public host::Host {
public:
    SdlHostObject();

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

    const std::string& ConnectError() const { return connectError_; }
    const std::string& SurfaceError() const { return surfaceError_; }
    // Hack mode: draw into this X window (0: the root) instead of our own.
    void DrawInto(unsigned long windowId);
    // Hack mode: the window given has gone, at start-up or since.
    bool FrameworkWindowGone();

private:
    // A black window over a monitor the saver's own window does not cover.
    struct BlankWindow {
        SDL_Window* window;
        int x, y;  // on the X screen
        int width, height;
    };

    // The size of the display the surface covers, in the display's pixels.
    void PhysicalScreenSize(int* width, int* height);
    const PixelScale& Scale();
    // The whole factor each framebuffer pixel is shown by: 1 when reducing.
    int Up();
    // The full-screen surface (or the one about to open) is shown reduced.
    bool Reducing();
    // How points map between the framebuffer and the display now.
    scaling::DisplayMapping Mapping();
    Reduction CurrentReduction();
    bool ConnectForeignWindow();
    SDL_Window* OpenForeignWindow();
    // A black window on every monitor outside the primary bounds, keeping
    // those that already stand on a monitor still there.
    void LayBlankWindows(const SDL_Rect& primary);
    void CloseBlankWindows();
    // Asks the X server to report changes of the screen's size and monitors
    // (for the saver's own window, or the display of the root window drawn
    // into); false when it has no RandR.
    bool WatchScreenSize(_XDisplay* display);
    void WatchScreenChanges();
    // Hack mode in the root window itself: a new size of the screen makes
    // the surface anew, and the Resized event.
    bool FollowRootSize(host::Event* to);
    // After such a change: the primary monitor as it is now, the saver's
    // window moved over it where no window manager does that, the black
    // windows laid again.
    void FollowScreenChange();
    // The saver's window has a new size: the scale, the framebuffer and the
    // surface follow it, and the Resized event is made.
    bool SurfaceResized(host::Event* to);
    // The blank window with this SDL id, or null.
    BlankWindow* FindBlank(uint32_t windowId);
    void RepaintBlank(uint32_t windowId);
    // A pointer position reported relative to SDL window windowId, in
    // framebuffer coordinates.
    void ToFramebuffer(uint32_t windowId, int x, int y, int* outX, int* outY);
    // A position on the surface's window from the display's pixels to the
    // framebuffer's (rounding towards minus infinity), and back to the
    // middle of the display pixels that show a framebuffer pixel.
    void FromDisplay(int* x, int* y);
    void ToDisplay(int* x, int* y);
    void CloseSurface();
    // Re-reads the window surface after SDL replaced it (resize): the
    // framebuffer keeps its size, its pixels may move; with keepOwnPixels a
    // framebuffer of our own that moves into the surface takes its picture.
    void AttachSurface(bool keepOwnPixels = false);
    bool ApplyGrab();  // true when the grab is as asked
    bool GrabAgainAfter(const SDL_WindowEvent& event);
    bool Translate(const SDL_Event& from, host::Event* to);
    bool TranslateWindowEvent(const SDL_WindowEvent& from, host::Event* to);
    // An X event SDL passed on: a change of the screen is followed; true
    // with the event to report.
    bool TakeSystemEvent(const SDL_SysWMmsg* message, host::Event* to);
    // X11, the saver's own screen: the window (the saver's or a black one)
    // reports being unmapped or restacked, and the saver's takes the focus.
    void HoldWindow(SDL_Window* window);
    // Undoes what another client did to one of those windows; true with the
    // event to report (the grab lost to another program).
    bool HoldScreen(const _XEvent& event, host::Event* to);
    void RaiseHeldWindows();
    // The X window is the saver's own or a black one.
    bool Held(unsigned long xwindow);
    SDL_Rect FlushScaled(const SDL_Rect& r);
    void SayNoSound(const std::string& why);
    SDL_Rect FlushReduced(const SDL_Rect& r);

    // Now's start, and its last answer: it never goes back, and never
    // answers short of a deadline a wait has reached.
    std::chrono::steady_clock::time_point clockStart_ = std::chrono::steady_clock::now();
    uint32_t lastNow_ = 0;

    bool connectTried_ = false;
    bool connected_ = false;
    std::string connectError_;
    std::string surfaceError_;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    host::Framebuffer framebuffer_;
    // Our own pixels when the window surface is not 0x00RRGGBB or not our size.
    std::vector<uint32_t> ownPixels_;
    std::vector<SDL_Rect> flushRects_;

    bool grabWanted_ = false;

    bool foreign_ = false;
    ForeignWindow foreignWindow_;
    std::vector<BlankWindow> blanks_;
    int mainX_ = 0;
    int mainY_ = 0;

    scaling::ScaleChoice scale_;
    std::vector<uint32_t> scaled_;
    // Where scaled rectangles go to an X server when it shares memory.
    ShmStaging staging_;
    // The surface covers the screen (or the framework's window), and
    // follows its size; displayWidth_ x displayHeight_ is its size in the
    // display's pixels.
    bool fullScreen_ = false;
    int displayWidth_ = 0;
    int displayHeight_ = 0;
    int randrEventBase_ = -1;  // the X server's RandR events, once watched

    SDL_AudioDeviceID audioDevice_ = 0;
    SDL_AudioSpec audioSpec_{};  // what the open device plays
    uint32_t soundStartedAt_ = 0;
    PlayingSound sound_;
    bool noSoundSaid_ = false;
};

}  // namespace sdl_host
