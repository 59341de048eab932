#include "win16/host/sdl/display_ready.h"
#include "win16/host/sdl/foreign_watch.h"
#include "win16/host/sdl/keys.h"
#include "win16/host/sdl/sdl_host_class.h"
#include "win16/host/sdl/signals.h"

namespace sdl_host {

namespace {

// A deadline this far ahead means no deadline at all.
constexpr uint32_t Forever = UINT32_MAX;

uint8_t Modifiers(SDL_Keymod mod) {
    uint8_t bits = 0;
    if (mod & KMOD_SHIFT) {
        bits |= host::ModShift;
    }
    if (mod & KMOD_CTRL) {
        bits |= host::ModCtrl;
    }
    if (mod & KMOD_ALT) {
        bits |= host::ModAlt;
    }
    return bits;
}

// Windows numbers the buttons left, right, middle.
uint8_t Button(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
    }
}

}  // namespace

bool SdlHostObject::Translate(const SDL_Event& from, host::Event* to) {
    *to = host::Event{};
    switch (from.type) {
    case SDL_QUIT:
        to->type = host::EventType::Quit;
        return true;
    case SDL_WINDOWEVENT:
        return TranslateWindowEvent(from.window, to);
    case SDL_SYSWMEVENT:
        return TakeSystemEvent(from.syswm.msg, to);
    default:
        break;
    }
    // In hack mode the framework that gave us the window owns input.
    if (foreign_) {
        return false;
    }
    switch (from.type) {
    case SDL_MOUSEMOTION:
        to->type = host::EventType::MouseMove;
        ToFramebuffer(from.motion.windowID, from.motion.x, from.motion.y, &to->x, &to->y);
        to->modifiers = Modifiers(SDL_GetModState());
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        to->button = Button(from.button.button);
        if (to->button == 0) {
            return false;
        }
        to->type = from.type == SDL_MOUSEBUTTONDOWN ? host::EventType::ButtonDown : host::EventType::ButtonUp;
        ToFramebuffer(from.button.windowID, from.button.x, from.button.y, &to->x, &to->y);
        to->modifiers = Modifiers(SDL_GetModState());
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        to->vk = VirtualKey(from.key.keysym);
        if (to->vk == 0) {
            return false;
        }
        to->type = from.type == SDL_KEYDOWN ? host::EventType::KeyDown : host::EventType::KeyUp;
        to->ch = from.type == SDL_KEYDOWN ? TypedCharacter(from.key.keysym, to->vk) : 0;
        to->modifiers = Modifiers(static_cast<SDL_Keymod>(from.key.keysym.mod));
        to->repeat = from.key.repeat != 0;
        PointerPosition(&to->x, &to->y);
        return true;
    default:
        return false;
    }
}

bool SdlHostObject::TranslateWindowEvent(const SDL_WindowEvent& from, host::Event* to) {
    if (!GrabAgainAfter(from)) {
        to->type = host::EventType::FocusLost;
        return true;
    }
    // The black windows over the other monitors only need repainting, also
    // at a new size (a compositor's new mode of their output waits for a
    // picture of that size); their focus is not the program's.
    if (window_ && from.windowID != SDL_GetWindowID(window_)) {
        if (from.event == SDL_WINDOWEVENT_EXPOSED || from.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            RepaintBlank(from.windowID);
        }
        return false;
    }
    switch (from.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        to->type = host::EventType::FocusGained;
        return !foreign_;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        to->type = host::EventType::FocusLost;
        return !foreign_;
    case SDL_WINDOWEVENT_CLOSE:
        to->type = host::EventType::CloseAsked;
        return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window_ && fullScreen_) {
            return SurfaceResized(to);
        }
        if (window_) {
            AttachSurface();
        }
        to->type = host::EventType::Exposed;
        return true;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: {
        // The framebuffer still holds what was shown: show it again at once,
        // whatever the program repaints. A window that is not ours (hack
        // mode) is uncovered whenever its owner's dialogs close.
        host::Rect all{0, 0, framebuffer_.width, framebuffer_.height};
        Flush(&all, 1);
        to->type = host::EventType::Exposed;
        return true;
    }
    default:
        return false;
    }
}

// Milliseconds from now to the deadline, 0 once it has come. The clock wraps
// after 49 days, so a deadline is compared by its distance, never by size.
static uint32_t TimeLeft(uint32_t deadlineMs, uint32_t now) {
    int32_t left = static_cast<int32_t>(deadlineMs - now);
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

enum class Waited { Event, TimedOut, CutShort };

// One SDL event, waiting no later than the deadline.
static Waited NextSdlEvent(SDL_Window* window, SDL_Event* event, uint32_t deadlineMs, uint32_t now) {
    if (deadlineMs == Forever) {
        return SDL_WaitEvent(event) != 0 ? Waited::Event : Waited::CutShort;
    }
    uint32_t wait = TimeLeft(deadlineMs, now);
    if (wait == 0) {
        return EventsMayWait(window) && SDL_PollEvent(event) != 0 ? Waited::Event : Waited::TimedOut;
    }
    if (!EventsMayWait(window)) {
        switch (WaitOnDisplay(window, static_cast<int>(wait))) {
        case DisplayWait::TimedOut:
            return Waited::TimedOut;
        case DisplayWait::Woken:
            return EventsMayWait(window) && SDL_PollEvent(event) != 0 ? Waited::Event : Waited::CutShort;
        case DisplayWait::Cannot:
            break;
        }
    }
    return SDL_WaitEventTimeout(event, static_cast<int>(wait)) != 0 ? Waited::Event : Waited::TimedOut;
}

static bool QuitEvent(host::Event* event) {
    *event = host::Event{};
    event->type = host::EventType::Quit;
    return true;
}

bool SdlHostObject::WaitEvent(host::Event* event, uint32_t deadlineMs) {
    if (!SDL_WasInit(SDL_INIT_EVENTS) && SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
        SdlEventsUp();
    }
    for (;;) {
        // A framework that took its window back ends the run as a signal does.
        if (TakeQuitRequest() || (foreign_ && TakeForeignWindowGone())) {
            return QuitEvent(event);
        }
        SDL_Event sdlEvent;
        // A deadline Now has already answered past only polls: no need to
        // read the clock for it.
        uint32_t now = static_cast<int32_t>(lastNow_ - deadlineMs) >= 0 ? lastNow_ : Now();
        Waited waited = NextSdlEvent(window_, &sdlEvent, deadlineMs, now);
        if (waited == Waited::Event) {
            if (sdlEvent.type != WakeEventType() && Translate(sdlEvent, event)) {
                return true;
            }
            continue;
        }
        // A wait that ran its time has reached the deadline, even where SDL
        // counted it on a clock of its own: Now says so too, and no second
        // wait follows for the last millisecond. One cut short (a signal, or
        // bytes that were no event of ours) waits on.
        if (waited == Waited::TimedOut) {
            if (static_cast<int32_t>(lastNow_ - deadlineMs) < 0) {
                lastNow_ = deadlineMs;
            }
            return TakeQuitRequest() ? QuitEvent(event) : false;
        }
        if (deadlineMs != Forever && TimeLeft(deadlineMs, Now()) == 0) {
            return TakeQuitRequest() ? QuitEvent(event) : false;
        }
    }
}

}  // namespace sdl_host
