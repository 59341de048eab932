/*
 * Plays the part of a display, input devices and sound for tests, with no real waiting. Scripting
 * calls such as Click or Type build events and hand them to Push, which keeps script_ sorted by
 * due time; WaitEvent takes them from its front. The virtual clock now_ moves only in WaitEvent
 * and FinishSound, so a test's timing depends on its script and the deadlines asked for. Drawing
 * goes into pixels_, which Pixel reads back, while surfaces, flushes, warps, grabs, sounds and
 * messages are appended to lists.
 */
#include "win16/host/headless/headless.h"

#include <algorithm>
#include <cstdio>

#include "win16/host/civil_time.h"

namespace host {

namespace {

// 2026-12-20 12:00:00, a plain default for tests that do not care.
constexpr std::time_t kDefaultTime = 1797768000;

// The virtual clock wraps like the real one after 49 days: times are
// compared by their distance, never by size. True when a is b or later.
bool NotBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) >= 0; }

Event MakeEvent(EventType type) {
    Event e{};
    e.type = type;
    return e;
}

}  // namespace

HeadlessHost::HeadlessHost() : timeBase_(kDefaultTime) {}

// Changes the size at once, without a Resized event and without touching an open surface;
// ResizeScreenAt does both.
void HeadlessHost::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

// The fields are counted as if they were UTC, so the time zone of the machine running the test
// cannot shift them. timeBaseMs_ ties that date to the clock's present reading.
void HeadlessHost::SetLocalTime(const std::tm& time) {
    timeBase_ = static_cast<std::time_t>(civil_time::UtcSeconds(time));
    timeBaseMs_ = now_;
}

void HeadlessHost::SetPointer(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
}

void HeadlessHost::Push(uint32_t atMs, const Event& event) {
    // Stable: after every event due at the same time or earlier.
    auto place = std::upper_bound(script_.begin(), script_.end(), atMs, [this](uint32_t t, const Scheduled& s) {
        // Both times are taken as signed distances from now_, so the order holds across the wrap.
        // With now_ at 0xFFFFFFF0, an event at 5 is 21 ms ahead and sorts after one at 0xFFFFFFF8,
        // 8 ms ahead. Overdue events have negative distances and come first.
        return static_cast<int32_t>(t - now_) < static_cast<int32_t>(s.at - now_);
    });
    script_.insert(place, Scheduled{atMs, event});
}

void HeadlessHost::MoveMouse(uint32_t atMs, int x, int y) {
    Event e = MakeEvent(EventType::MouseMove);
    e.x = x;
    e.y = y;
    Push(atMs, e);
}

void HeadlessHost::PushButtonEvent(uint32_t atMs, EventType type, int x, int y, uint8_t button) {
    Event e = MakeEvent(type);
    e.x = x;
    e.y = y;
    e.button = button;
    Push(atMs, e);
}

void HeadlessHost::Press(uint32_t atMs, int x, int y, uint8_t button) {
    PushButtonEvent(atMs, EventType::ButtonDown, x, y, button);
}

void HeadlessHost::Release(uint32_t atMs, int x, int y, uint8_t button) {
    PushButtonEvent(atMs, EventType::ButtonUp, x, y, button);
}

void HeadlessHost::Click(uint32_t atMs, int x, int y, uint8_t button) {
    Press(atMs, x, y, button);
    Release(atMs, x, y, button);
}

void HeadlessHost::KeyDown(uint32_t atMs, uint16_t vk, char ch, uint8_t modifiers) {
    Event e = MakeEvent(EventType::KeyDown);
    e.vk = vk;
    e.ch = ch;
    e.modifiers = modifiers;
    Push(atMs, e);
}

void HeadlessHost::KeyUp(uint32_t atMs, uint16_t vk, uint8_t modifiers) {
    Event e = MakeEvent(EventType::KeyUp);
    e.vk = vk;
    e.modifiers = modifiers;
    Push(atMs, e);
}

void HeadlessHost::Key(uint32_t atMs, uint16_t vk, char ch, uint8_t modifiers) {
    KeyDown(atMs, vk, ch, modifiers);
    KeyUp(atMs, vk, modifiers);
}

// All the keys share atMs and rely on Push keeping insertion order. 'a' gives key 0x41 without
// modifiers, 'A' the same key with ModShift; a digit passes every branch and keeps its own code,
// '7' being 0x37.
void HeadlessHost::Type(uint32_t atMs, const char* text) {
    for (const char* p = text; *p; ++p) {
        char c = *p;
        uint16_t vk = static_cast<uint8_t>(c);
        uint8_t modifiers = 0;
        if (c >= 'a' && c <= 'z') {
            vk = static_cast<uint16_t>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            modifiers = ModShift;
        } else if (c == ' ') {
            vk = 0x20;
        } else if (!(c >= '0' && c <= '9')) {
            vk = 0xBA;  // some punctuation key; the character is what counts
        }
        Key(atMs, vk, c, modifiers);
    }
}

void HeadlessHost::LoseFocus(uint32_t atMs) { Push(atMs, MakeEvent(EventType::FocusLost)); }
void HeadlessHost::GainFocus(uint32_t atMs) { Push(atMs, MakeEvent(EventType::FocusGained)); }
void HeadlessHost::Expose(uint32_t atMs) { Push(atMs, MakeEvent(EventType::Exposed)); }
void HeadlessHost::QuitAt(uint32_t atMs) { Push(atMs, MakeEvent(EventType::Quit)); }
void HeadlessHost::AskToCloseAt(uint32_t atMs) { Push(atMs, MakeEvent(EventType::CloseAsked)); }

void HeadlessHost::ResizeScreenAt(uint32_t atMs, int width, int height) {
    Event e = MakeEvent(EventType::Resized);
    e.width = width;
    e.height = height;
    Push(atMs, e);
}

void HeadlessHost::TakeResize(Event* event) {
    screenWidth_ = event->width;
    screenHeight_ = event->height;
    // A desktop surface keeps its size and picture when the screen changes, and before any surface
    // is opened there is nothing to resize.
    if (!fullScreen_ || pixels_.empty()) return;
    pixels_.assign(static_cast<size_t>(event->width) * event->height, 0);
    // The Framebuffer struct stays where OpenSurface's caller knows it, but assign may have moved
    // the pixels, so a copied pixels pointer must not be kept across a resize.
    framebuffer_.pixels = pixels_.data();
    framebuffer_.width = event->width;
    framebuffer_.height = event->height;
    framebuffer_.pitch = event->width;
}

uint32_t HeadlessHost::Pixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= framebuffer_.width || y >= framebuffer_.height) {
        return 0;
    }
    return pixels_[static_cast<size_t>(y) * framebuffer_.pitch + x] & 0xFFFFFF;
}

bool HeadlessHost::Connect() {
    ++connectCalls_;
    return !connectFails_;
}

void HeadlessHost::ScreenSize(int* width, int* height) {
    *width = screenWidth_;
    *height = screenHeight_;
}

// There is one framebuffer_: opening again blackens and resizes it, while the earlier
// SurfaceRecords stay in surfaces_.
Framebuffer* HeadlessHost::OpenSurface(SurfaceKind kind, int width, int height, const char* caption) {
    if (connectFails_ || surfaceFails_ || width <= 0 || height <= 0) {
        return nullptr;
    }
    surfaces_.push_back(SurfaceRecord{kind, width, height, caption ? caption : "", 0, {}});
    fullScreen_ = kind == SurfaceKind::FullScreen;
    pixels_.assign(static_cast<size_t>(width) * height, 0);
    framebuffer_.pixels = pixels_.data();
    framebuffer_.width = width;
    framebuffer_.height = height;
    framebuffer_.pitch = width;
    return &framebuffer_;
}

void HeadlessHost::SetSurfaceIcon(int side, const uint32_t* argb) {
    if (surfaces_.empty() || side <= 0 || !argb) {
        return;
    }
    surfaces_.back().iconSide = side;
    surfaces_.back().icon.assign(argb, argb + static_cast<size_t>(side) * side);
}

void HeadlessHost::Flush(const Rect* rects, size_t count) { flushed_.insert(flushed_.end(), rects, rects + count); }

// Delivers the first event due by the deadline, or moves the clock to the deadline and returns
// false. From 1000 with deadline 1500, an event at 1200 is returned with the clock at 1200; one at
// 1600 stays queued and the clock becomes 1500.
bool HeadlessHost::WaitEvent(Event* event, uint32_t deadlineMs) {
    bool forever = deadlineMs == UINT32_MAX;
    bool sleeps = forever || !NotBefore(now_, deadlineMs);
    if (sleeps) ++sleepingWaits_;
    // A deadline already reached makes this a poll: only events due by now_ count, and the clock
    // stays put.
    uint32_t limit = sleeps ? deadlineMs : now_;
    if (!script_.empty() && (forever || NotBefore(limit, script_.front().at))) {
        emptyPolls_ = 0;
        Scheduled next = script_.front();
        script_.pop_front();
        // An overdue event is delivered late, without turning the clock back.
        if (NotBefore(next.at, now_)) now_ = next.at;
        *event = next.event;
        if (event->type == EventType::Resized) TakeResize(event);
        if (event->type == EventType::MouseMove || event->type == EventType::ButtonDown ||
            event->type == EventType::ButtonUp) {
            pointerX_ = event->x;
            pointerY_ = event->y;
        } else {
            // Events other than mouse ones carry the last known pointer position, whatever the
            // script put in x and y.
            event->x = pointerX_;
            event->y = pointerY_;
        }
        return true;
    }
    if (forever) {
        std::fprintf(stderr, "headless host: waiting forever with no input scripted; quitting\n");
        *event = MakeEvent(EventType::Quit);
        return true;
    }
    // A loop that only polls while the clock stands still would spin for
    // ever on a real machine; here it would hang the test.
    emptyPolls_ = sleeps ? 0 : emptyPolls_ + 1;
    if (emptyPolls_ == kSpinLimit) {
        std::fprintf(stderr, "headless host: polled %u times with the clock standing still; quitting\n", kSpinLimit);
        emptyPolls_ = 0;
        *event = MakeEvent(EventType::Quit);
        return true;
    }
    now_ = limit;
    return false;
}

void HeadlessHost::LocalTime(std::tm* out) {
    std::time_t t = timeBase_ + static_cast<std::time_t>((now_ - timeBaseMs_) / 1000);
    civil_time::UtcDate(t, out);
}

void HeadlessHost::PointerPosition(int* x, int* y) {
    *x = pointerX_;
    *y = pointerY_;
}

void HeadlessHost::WarpPointer(int x, int y) {
    // The position asked for is recorded before clamping: on a 640 x 480 screen a clamped warp to
    // (700, 500) is listed as such but leaves the pointer at (639, 479).
    warps_.emplace_back(x, y);
    if (clampWarps_) {
        x = std::clamp(x, 0, screenWidth_ - 1);
        y = std::clamp(y, 0, screenHeight_ - 1);
    }
    pointerX_ = x;
    pointerY_ = y;
}

void HeadlessHost::ShowPointer(bool visible) { pointerVisible_ = visible; }

bool HeadlessHost::GrabInput(bool on) {
    grabs_.push_back(on);
    // A refusal uses up one of the count and leaves grabbed_ as it was; releasing is not refused.
    if (on && grabRefusals_ > 0) {
        --grabRefusals_;
        return false;
    }
    grabbed_ = on;
    return true;
}

bool HeadlessHost::Play(const PcmFormat& format, const void*, size_t bytes, bool loop) {
    sounds_.push_back(SoundCall{true, format, bytes, loop});
    uint64_t bytesPerSecond = static_cast<uint64_t>(format.rate) * format.channels * (format.bits / 8);
    // Only a sound that started, does not loop and has a nonzero byte rate gets an end time, which
    // also keeps the division below from dividing by zero. At 22050 Hz, mono, 8 bits, 11025 bytes
    // last 500 ms.
    soundOnce_ = !playFails_ && !loop && bytesPerSecond > 0;
    if (soundOnce_) soundEndsAt_ = now_ + static_cast<uint32_t>(bytes * 1000 / bytesPerSecond);
    soundPlaying_ = !playFails_;
    soundFailed_ = false;
    return !playFails_;
}

void HeadlessHost::StopSound() {
    sounds_.push_back(SoundCall{false, PcmFormat{0, 0, 0}, 0, false});
    soundOnce_ = false;
    soundPlaying_ = false;
    soundFailed_ = false;
}

void HeadlessHost::FinishSound() {
    // The clock jumps only if the end is still ahead. Events scripted for the skipped time stay
    // queued, and WaitEvent then hands them out late.
    if (soundOnce_ && !NotBefore(now_, soundEndsAt_)) now_ = soundEndsAt_;
    StopSound();
}

void HeadlessHost::MessageShown(const char* caption, const char* text) {
    messages_.push_back(MessageRecord{caption ? caption : "", text ? text : ""});
    if (autoCloseBoxes_) {
        // Queued at the present time, Enter comes after events already due but before later ones,
        // so the box's next waits find it.
        Key(now_, 0x0D, '\r');
    }
}

}  // namespace host
