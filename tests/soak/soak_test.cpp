// The saver left running for hours of virtual time, as a screen saver is:
// frames with the clock drifting, an alarm every hour (by sound and by
// colour in turn), a wrong password every ten minutes and the auto-stop
// prompt, and at the end no more memory, GDI objects or open files than
// after its first minute. One hour by default; TINDO_SOAK_HOURS=24 runs a day.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "src/clock/clock.h"
#include "src/clock/testing.h"
#include "src/display/testing.h"
#include "src/resources/resources.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "src/shell/testing.h"
#include "tests/portable.h"
#include "tests/shell/fresh_process.h"
#include "tests/soak/heap_count.h"
#include "win16/gdi/objects.h"
#include "win16/host/headless/headless.h"
#include "win16/kernel/builtin.h"
#include "win16/kernel/testing.h"
#include "win16/user/testing.h"

namespace {

constexpr uint32_t Second = 1000;
constexpr uint32_t Minute = 60 * Second;
constexpr uint32_t Hour = 60 * Minute;

// Counts what the saver asks of the host instead of recording it, so that the
// host's own memory stays flat for as long as the saver runs.
class SoakHost : public host::HeadlessHost {
public:
    void Flush(const host::Rect*, size_t count) override { flushed += count; }
    bool Play(const host::PcmFormat&, const void*, size_t, bool loop) override {
        plays += loop;
        return true;
    }
    void StopSound() override {}
    uint64_t flushed = 0;
    int plays = 0;
};

// What the run must not gain.
struct Holdings {
    size_t globalBlocks;
    size_t gdiObjects;
    size_t openFiles;
    size_t heapBlocks;
    size_t heapBytes;
};

Holdings Now() {
    HeapCount heap = CountHeap();
    return Holdings{kernel::LiveGlobalBlocks(), gdi::LiveObjects(), kernel::OpenFileHandles(), heap.blocks, heap.bytes};
}

// A hidden window whose timer goes on under the prompt's modal loop, as the
// saver's does: whenever another window than the saver's is active (the
// password prompt), it types a wrong password into it.
class PromptAnswerer {
public:
    explicit PromptAnswerer(SoakHost& host) : host_(host) {
        current_ = this;
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = Proc;
        windowClass.hInstance = HINSTANCE(1);
        windowClass.lpszClassName = "PromptAnswerer";
        RegisterClass(&windowClass);
        window_ = CreateWindow("PromptAnswerer", "", WS_POPUP, 0, 0, 1, 1, HWND(), HMENU(), HINSTANCE(1), nullptr);
        SetTimer(window_, 1, 500, nullptr);
    }
    int answered = 0;

private:
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_TIMER) {
            current_->Look();
            return 0;
        }
        return DefWindowProc(window, message, wParam, lParam);
    }
    void Look() {
        HWND active = GetActiveWindow();
        bool prompt = active && active != MainWindow && active != window_;
        if (prompt && !typing_) {
            // At a person's pace, a key every 50 ms.
            static const char wrong[] = "wrong";
            for (size_t i = 0; i < sizeof wrong - 1; ++i) {
                char c = wrong[i];
                host_.Key(host_.Now() + 20 + 50 * uint32_t(i), uint16_t(c - 'a' + 'A'), c);
            }
            host_.Key(host_.Now() + 400, VK_RETURN, '\r');
            ++answered;
        }
        typing_ = prompt;
    }
    SoakHost& host_;
    HWND window_;
    bool typing_ = false;
    static PromptAnswerer* current_;
};

PromptAnswerer* PromptAnswerer::current_ = nullptr;

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tindo-soak-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        setenv("TINDO_WINDIR", dir.c_str(), 1);
        host::Install(&host);
        ResetToFreshProcess();
        ResetClockValues();
    }
    void TearDown() override {
        ResetWindowSystem();
        ResetClockValues();
        std::filesystem::remove_all(dir);
    }

    // The message loop, as WinMain runs it, until the virtual time.
    void RunUntil(uint32_t ms) {
        MSG msg;
        while (static_cast<int32_t>(host.Now() - ms) < 0) {
            if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
                ASSERT_NE(msg.message, WM_QUIT) << "the saver ended at " << host.Now() << " ms";
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            } else {
                WaitMessage();
            }
        }
    }

    SoakHost host;
    std::string dir;
};

int SoakHours() {
    const char* hours = std::getenv("TINDO_SOAK_HOURS");
    int n = hours ? std::atoi(hours) : 1;
    return n > 0 ? n : 1;
}

void ExpectSame(const Holdings& after, const Holdings& first) {
    EXPECT_EQ(after.globalBlocks, first.globalBlocks);
    EXPECT_EQ(after.gdiObjects, first.gdiObjects);
    EXPECT_EQ(after.openFiles, first.openFiles);
    EXPECT_EQ(after.heapBlocks, first.heapBlocks);
    EXPECT_EQ(after.heapBytes, first.heapBytes);
}

TEST_F(SoakTest, HoursOfFramesAlarmsAndWrongPasswordsHoldNoMoreThanTheFirstMinute) {
    const int hours = SoakHours();
    char password[32] = "secret";
    ScramblePassword(password);
    std::ofstream(dir + "/tindo.ini", std::ios::binary)
        << "[Main]\r\nInstallDir = " << dir << "\r\nMoveClock = 1\r\nAlarmOn = 1\r\nPasswordOn = 1\r\nPassword = "
        << password << "\r\n";
    // Every hour begins with its alarm minute, at :59.
    std::tm start{};
    start.tm_year = 126;
    start.tm_mon = 11;
    start.tm_mday = 20;
    start.tm_hour = 6;
    start.tm_min = 59;
    host.SetLocalTime(start);
    char line[] = "/s";
    ASSERT_TRUE(StartUp(HINSTANCE(1), HINSTANCE(), SW_SHOWNORMAL, line));
    PromptAnswerer answerer(host);
    const uint32_t t0 = host.Now();

    Holdings first{};
    int colourAlarms = 0;
    for (int hour = 0; hour < hours; ++hour) {
        // The alarm of this hour: by colour in the even hours, by sound in the odd.
        Settings.AlarmHrs = int16_t((6 + hour) % 12);
        Settings.AlarmMins = 59;
        Settings.AlarmAngle = int16_t(Settings.AlarmMins / 2 + Settings.AlarmHrs * 30);
        Settings.SoundOff = int16_t(hour % 2 == 0);
        colourAlarms += hour % 2 == 0;
        for (int tenth = 0; tenth < 6; ++tenth) {
            uint32_t at = t0 + uint32_t(hour) * Hour + uint32_t(tenth) * 10 * Minute;
            // A key 30 s into every ten minutes asks to close; the password
            // typed is wrong, and the saver runs on.
            host.Key(at + 30 * Second, 'X', 'x');
            if (hour == 0 && tenth == 0) {
                // After the first minute: one colour alarm rung and ended,
                // one prompt refused.
                RunUntil(at + Minute + Second);
                ASSERT_FALSE(HasFatalFailure());
                first = Now();
                ASSERT_EQ(AlarmRinging, 0);
                ASSERT_EQ(answerer.answered, 1);
            }
            RunUntil(at + 10 * Minute);
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    const Holdings last = Now();
    const uint64_t ticks = uint64_t(host.Now() - t0) / 30;
    std::printf("soak: %d virtual hours, %llu ticks, %llu rectangles flushed, %d sound and %d colour alarms, %d "
                "prompts refused; global blocks %zu, GDI objects %zu, open files %zu, heap %zu blocks of %zu bytes%s\n",
                hours, static_cast<unsigned long long>(ticks), static_cast<unsigned long long>(host.flushed),
                host.plays, colourAlarms, answerer.answered, last.globalBlocks, last.gdiObjects, last.openFiles,
                last.heapBlocks, last.heapBytes, CountHeap().counted ? "" : " (not counted in this build)");
    ExpectSame(last, first);
    EXPECT_EQ(host.plays, hours - colourAlarms);
    // Every ten minutes, and once more when the auto-stop tick (500 000th)
    // asks on its own.
    EXPECT_EQ(answerer.answered, hours * 6 + (ticks >= 500000 ? 1 : 0));
    EXPECT_EQ(QuitAccepted, 0);
    EXPECT_EQ(AlarmRinging, 0);
    ShutDown();
}

}  // namespace
