// A host for tests: virtual time, a scripted input stream, a framebuffer that
// can be read back, and a record of everything the platform asked of it.
// Nothing here ever sleeps: waiting moves the virtual clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "win16/host/host.h"

namespace host {

class HeadlessHost : public Host {
public:
    struct SoundCall {
        bool play;  // false for StopSound
        PcmFormat format;
        size_t bytes;
        bool loop;
    };
    struct MessageRecord {
        std::string caption;
        std::string text;
    };
    struct SurfaceRecord {
        SurfaceKind kind;
        int width, height;
        std::string caption;
        int iconSide = 0;            // 0: the platform gave the surface no icon
        std::vector<uint32_t> icon;  // 0xAARRGGBB, rows top-down
    };

    HeadlessHost();

    // Configuration, before or during a test.
    void SetScreenSize(int width, int height);
    void SetConnectFails(bool fails) { connectFails_ = fails; }
    // The display answers but gives no surface, as a Wayland compositor
    // does when SDL finds no renderer to draw the window with.
    void SetSurfaceFails(bool fails) { surfaceFails_ = fails; }
    // The local time now; it advances with the virtual clock from here on.
    void SetLocalTime(const std::tm& time);
    void SetPointer(int x, int y);
    // With clamping, a warp stops at the screen's edges (the bottom-right
    // pixel cannot move further), as a real pointer does.
    void SetClampWarps(bool clamp) { clampWarps_ = clamp; }
    // By default every message box is answered with Enter as soon as it opens.
    void SetAutoCloseMessageBoxes(bool autoClose) { autoCloseBoxes_ = autoClose; }
    void SetAudioDevices(int count) { audioDevices_ = count; }
    void SetPlayFails(bool fails) { playFails_ = fails; }
    // The device of the sound playing now fails, as a sound server that goes
    // away; the next Play starts on a sound device again.
    void FailSound() { soundFailed_ = soundPlaying_; }
    // As if a window manager ran, which frames desktop surfaces.
    void SetWindowManager(bool running) { windowManager_ = running; }
    // The next `count` requests for the grab are refused, as when another
    // client holds the keyboard or the pointer for a moment.
    void SetGrabRefusals(int count) { grabRefusals_ = count; }

    // The input script. Times are absolute virtual milliseconds; events at
    // the same time come in the order they were added.
    void Push(uint32_t atMs, const Event& event);
    void MoveMouse(uint32_t atMs, int x, int y);
    void Press(uint32_t atMs, int x, int y, uint8_t button = 1);
    void Release(uint32_t atMs, int x, int y, uint8_t button = 1);
    void Click(uint32_t atMs, int x, int y, uint8_t button = 1);  // press and release
    void KeyDown(uint32_t atMs, uint16_t vk, char ch = 0, uint8_t modifiers = 0);
    void KeyUp(uint32_t atMs, uint16_t vk, uint8_t modifiers = 0);
    void Key(uint32_t atMs, uint16_t vk, char ch = 0, uint8_t modifiers = 0);  // down and up
    void Type(uint32_t atMs, const char* text);  // one key per character
    void LoseFocus(uint32_t atMs);
    void GainFocus(uint32_t atMs);
    void Expose(uint32_t atMs);
    void QuitAt(uint32_t atMs);
    // The close button of the desktop surface clicked.
    void AskToCloseAt(uint32_t atMs);
    // The screen takes a new size, as after xrandr: when the time comes the
    // screen and an open full-screen surface change size, the surface all
    // black, and a Resized event follows.
    void ResizeScreenAt(uint32_t atMs, int width, int height);

    // Reading back.
    uint32_t Pixel(int x, int y) const;  // 0xRRGGBB; 0 outside the surface
    bool SurfaceOpen() const { return !surfaces_.empty(); }
    const std::vector<SurfaceRecord>& Surfaces() const { return surfaces_; }
    std::vector<Rect>& Flushed() { return flushed_; }
    std::vector<SoundCall>& Sounds() { return sounds_; }
    std::vector<MessageRecord>& Messages() { return messages_; }
    std::vector<bool>& Grabs() { return grabs_; }  // every GrabInput, in order, refused ones too
    bool Grabbed() const { return grabbed_; }
    bool PointerVisible() const { return pointerVisible_; }
    std::vector<std::pair<int, int>>& Warps() { return warps_; }
    int ConnectCalls() const { return connectCalls_; }
    // Every SetPixelScale, in order.
    const std::vector<int>& PixelScalesAsked() const { return pixelScalesAsked_; }
    // Waits that slept: asked for a deadline later than the clock.
    uint32_t SleepingWaits() const { return sleepingWaits_; }
    // Scripted events not yet delivered.
    size_t ScriptedEvents() const { return script_.size(); }

    // Host.
    bool Connect() override;
    void ScreenSize(int* width, int* height) override;
    bool WindowManagerFrames() override { return windowManager_; }
    Framebuffer* OpenSurface(SurfaceKind kind, int width, int height, const char* caption) override;
    // Records the icon with the surface last opened.
    void SetSurfaceIcon(int side, const uint32_t* argb) override;
    void Flush(const Rect* rects, size_t count) override;
    bool WaitEvent(Event* event, uint32_t deadlineMs) override;
    uint32_t Now() override { return now_; }
    void LocalTime(std::tm* out, int* millisecond) override;
    void PointerPosition(int* x, int* y) override;
    void WarpPointer(int x, int y) override;
    void ShowPointer(bool visible) override;
    bool GrabInput(bool on) override;
    int AudioDevices() override { return audioDevices_; }
    bool Play(const PcmFormat& format, const void* samples, size_t bytes, bool loop) override;
    void StopSound() override;
    bool SoundFailed() override { return soundFailed_; }
    // Moves the virtual clock to the end of a sound played once.
    void FinishSound() override;
    void MessageShown(const char* caption, const char* text) override;
    void SetPixelScale(int asked) override { pixelScalesAsked_.push_back(asked); }

private:
    void PushButtonEvent(uint32_t atMs, EventType type, int x, int y, uint8_t button);
    // A Resized event taken from the script: the screen and the surface first.
    void TakeResize(Event* event);
    struct Scheduled {
        uint32_t at;
        Event event;
    };

    uint32_t now_ = 0;
    int screenWidth_ = 640, screenHeight_ = 480;
    bool connectFails_ = false;
    bool surfaceFails_ = false;
    bool clampWarps_ = false;
    bool autoCloseBoxes_ = true;
    bool playFails_ = false;
    bool windowManager_ = false;
    int audioDevices_ = 1;
    int connectCalls_ = 0;
    bool soundOnce_ = false;  // a sound played without loop, until it is stopped
    bool soundPlaying_ = false;  // Play succeeded and no StopSound since
    bool soundFailed_ = false;
    uint32_t soundEndsAt_ = 0;
    uint32_t sleepingWaits_ = 0;
    std::vector<int> pixelScalesAsked_;
    static constexpr uint32_t kSpinLimit = 100000;
    uint32_t emptyPolls_ = 0;  // polls in a row that found nothing, the clock standing still
    std::time_t timeBase_;    // local time (as if UTC) at timeBaseMs_
    uint32_t timeBaseMs_ = 0;
    int pointerX_ = 0, pointerY_ = 0;
    std::deque<Scheduled> script_;
    std::vector<uint32_t> pixels_;
    Framebuffer framebuffer_;
    std::vector<SurfaceRecord> surfaces_;
    bool fullScreen_ = false;  // the surface last opened covers the screen
    std::vector<Rect> flushed_;
    std::vector<SoundCall> sounds_;
    std::vector<MessageRecord> messages_;
    std::vector<bool> grabs_;
    bool grabbed_ = false;
    int grabRefusals_ = 0;
    bool pointerVisible_ = true;
    std::vector<std::pair<int, int>> warps_;
};

}  // namespace host
