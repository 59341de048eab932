// A running saver on the headless host with pictures of its own, so that a
// case can set the clock, step frames and see what the alarm does.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "win16/host/headless/headless.h"
#include "win16/windows.h"

// The test pictures' colours: those the alarm relies on, a grey face and a
// pale yellow alarm face.
constexpr BYTE kFaceIndex = 128;
constexpr BYTE kAlarmFaceIndex = 129;
constexpr uint32_t kYellowRgb = 0xFFD91B;

// Keeps what it was last given to play, as the sound player would read it.
class SaverHost : public host::HeadlessHost {
public:
    bool Play(const host::PcmFormat& format, const void* samples, size_t bytes, bool loop) override {
        playing = static_cast<const uint8_t*>(samples);
        playingBytes = bytes;
        return HeadlessHost::Play(format, samples, bytes, loop);
    }
    void StopSound() override {
        playing = nullptr;
        playingBytes = 0;
        HeadlessHost::StopSound();
    }
    void Flush(const host::Rect* rects, size_t count) override {
        flushTimes.push_back(Now());
        HeadlessHost::Flush(rects, count);
    }
    const uint8_t* playing = nullptr;
    size_t playingBytes = 0;
    std::vector<uint32_t> flushTimes;  // the virtual time of every Flush
};

class SaverTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // tindo.ini's [Main] lines beyond InstallDir, which is dir as the
    // system writes it (a DOS path on both), then StartUp "/s" and the
    // first paint. The local time is set first.
    void Start(const std::string& settings, int hour, int minute, int second);
    // Draws one frame as a timer tick does, then lets 30 ms pass.
    void Frame();
    void Frames(int n);
    // Runs the message loop (timer ticks, keys) until the virtual time, or
    // until done says so, asked after every message.
    void RunUntil(uint32_t ms, const std::function<bool()>& done = {});
    // Sets the local time, from now on.
    void SetTime(int hour, int minute, int second);

    int Plays();  // looping starts of the sound so far
    int Stops();  // stop requests so far
    uint8_t FrameBufferPixel(int x, int y) const;

    SaverHost host;
    std::string dir;
    bool started = false;
};
