// The seam between the platform stand-in and the machine: this door for the
// display, input, sound and the clock, whose hosts (sdl/, headless/) know
// what lies below it. Beside it, the doors of the system itself: files.h,
// places.h, language.h, civil_time.h and user_notice.h, each with one side
// per system (posix/, windows/). win16/ calls nothing else of the machine.
//
// When the desktop changes under a full-screen surface (the screen resized,
// a monitor added, removed or moved, the framework's window resized), the
// host first re-lays what it owns: the black windows of the other monitors,
// its window over the primary one, the surface and its scale. The
// framebuffer it handed out then has its new size and is all black, and
// ScreenSize answers that size; only then does WaitEvent report one Resized
// event. USER answers it as Windows answers a new screen size: it resizes
// the full-screen window with SetWindowPos, which sends WM_SIZE and
// repaints, so the program's own WM_SIZE rebuilds whatever depends on the
// size. There is no second way for a size to reach the program. A change
// that keeps the framebuffer's size (only the scale changed) is reported
// too: the framebuffer then keeps its picture, and the window hears WM_SIZE
// all the same, since the pointer's place in it may have jumped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

namespace host {

// A 32-bit 0x00RRGGBB framebuffer; pitch counts pixels, not bytes.
struct Framebuffer {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

struct Rect {
    int x, y, width, height;
};

enum class EventType : uint8_t {
    MouseMove,
    ButtonDown,   // button: 1 left, 2 right, 3 middle
    ButtonUp,
    KeyDown,      // vk: the Windows virtual-key code; ch: the character typed, 0 if none
    KeyUp,
    FocusGained,
    FocusLost,
    Exposed,      // the host lost what was on screen; everything needs repainting
    Quit,         // a termination signal
    CloseAsked,   // the desktop's close button or the window manager's close request
    Resized,      // a full-screen surface has a new size (width x height), as told at the top
};

enum Modifier : uint8_t { ModShift = 1, ModCtrl = 2, ModAlt = 4 };

struct Event {
    EventType type;
    int x = 0, y = 0;       // pointer position in framebuffer coordinates
    uint8_t button = 0;
    uint16_t vk = 0;
    char ch = 0;
    uint8_t modifiers = 0;  // Modifier bits held when the event happened
    bool repeat = false;    // a key held down, auto-repeating
    int width = 0, height = 0;  // Resized: the surface's new size in framebuffer pixels
};

struct PcmFormat {
    int rate;      // samples per second
    int channels;  // 1 or 2
    int bits;      // 8 (unsigned) or 16 (signed little-endian)
};

enum class SurfaceKind : uint8_t {
    FullScreen,  // borderless, top-most, covering the primary display
    Desktop,     // an ordinary window with a caption
};

class Host {
public:
    virtual ~Host() = default;

    // Connects to the display; false when there is none. Everything below but
    // Now and LocalTime needs a connection.
    virtual bool Connect() = 0;
    // The size of the primary display in pixels.
    virtual void ScreenSize(int* width, int* height) = 0;
    // True when a window manager gives a Desktop surface its frame and title
    // bar, so that the window inside should draw neither.
    virtual bool WindowManagerFrames() = 0;
    // Opens the one surface every window is composed into; null on failure.
    // The caption is UTF-8.
    virtual Framebuffer* OpenSurface(SurfaceKind kind, int width, int height, const char* caption) = 0;
    // The icon a task bar or window switcher shows for the surface's window:
    // side x side pixels, 0xAARRGGBB, rows top-down. Asked after OpenSurface;
    // a window the host does not own (hack mode) keeps its own.
    virtual void SetSurfaceIcon(int side, const uint32_t* argb) = 0;
    // Shows the given rectangles of the surface on the display.
    virtual void Flush(const Rect* rects, size_t count) = 0;
    // Waits for the next input event until deadlineMs on Now's clock; false on
    // timeout. A deadline in the past only polls.
    virtual bool WaitEvent(Event* event, uint32_t deadlineMs) = 0;
    // Milliseconds since an arbitrary start, never going back.
    virtual uint32_t Now() = 0;
    // The local time of day, daylight saving included.
    virtual void LocalTime(std::tm* out) = 0;
    // Pointer position in surface coordinates, read from the display itself.
    virtual void PointerPosition(int* x, int* y) = 0;
    virtual void WarpPointer(int x, int y) = 0;
    virtual void ShowPointer(bool visible) = 0;
    // Keyboard and pointer grab plus inhibiting the desktop's own blanking.
    // True when the asked-for state holds: on, both grabs are had (another
    // client may hold one for a while); off, both are released.
    virtual bool GrabInput(bool on) = 0;
    // Number of sound output devices that can be opened.
    virtual int AudioDevices() = 0;
    // Plays the PCM samples once or, with loop, until StopSound; the data must
    // stay alive until the sound ends or is stopped. Replaces any sound playing.
    virtual bool Play(const PcmFormat& format, const void* samples, size_t bytes, bool loop) = 0;
    virtual void StopSound() = 0;
    // True once the output device of the sound playing now has failed (its
    // sound server went away, its file filled the disk): the sound is heard
    // no more. False while it plays, and after StopSound.
    virtual bool SoundFailed() = 0;
    // Waits until a sound played without loop has been heard to its end,
    // then lets go of its samples as StopSound does; a looping sound is
    // stopped at once.
    virtual void FinishSound() = 0;
    // Told of every message box as it opens: the SDL host also writes it to
    // standard error, the headless host records it for tests.
    virtual void MessageShown(const char* caption, const char* text) = 0;
    // How many physical pixels across each framebuffer pixel is shown as, on
    // large screens: 0 lets the host choose from the display's size, a
    // positive number forces it. The sizes and positions above are in
    // framebuffer pixels. Asked before the first ScreenSize.
    virtual void SetPixelScale(int asked) = 0;
};

// The host in use; main installs the SDL one, tests the headless one.
// Current before any Install ends the program with a message.
void Install(Host* h);
Host& Current();

}  // namespace host
