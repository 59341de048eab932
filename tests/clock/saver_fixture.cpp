/*
 * Gives a test a running saver whose inputs it controls: generated pictures, a settings file and a
 * clock that moves by the host's virtual time. SetUp installs the host, resets the program's state
 * and writes four bitmaps into a new temporary directory. Start must come next, since it adds
 * tindo.ini, starts the program and carries it through its first paint. After that a test either
 * draws directly with Frame and Frames or pumps messages with RunUntil, and reads the outcome from
 * the host's sounds and the frame buffer.
 */
#include "tests/clock/saver_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "src/clock/testing.h"
#include "src/display/display.h"
#include "src/display/testing.h"
#include "src/resources/resources.h"
#include "src/shell/shell.h"
#include "src/shell/testing.h"
#include "tests/portable.h"
#include "tests/shell/fresh_process.h"
#include "win16/user/testing.h"

namespace {

// Low byte first, as BMP fields are stored: 0x1234 becomes 34 12. Bits above the low 16 are
// dropped, which lets Put32 pass its value shifted but unmasked.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// An 8-bit bottom-up picture of ground with a rectangle of face inset by
// 10 pixels, in the test colour table.
void WritePicture(const std::string& path, int width, int height, BYTE ground, BYTE face) {
    // Bitmap rows are padded to a multiple of four bytes, so a width of 361 would take 364.
    uint32_t stride = (uint32_t(width) + 3) & ~3u;
    std::vector<uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    // File header, info header and 256 four-byte colours come before the pixels, so a 640 by 480
    // picture takes 1078 + 307200 = 308278 bytes.
    Put32(file, 14 + 40 + 1024 + stride * height);
    Put32(file, 0);
    Put32(file, 14 + 40 + 1024);
    Put32(file, 40);
    Put32(file, uint32_t(width));
    Put32(file, uint32_t(height));
    Put16(file, 1);
    Put16(file, 8);
    Put32(file, 0);
    Put32(file, stride * height);
    Put32(file, 0);
    Put32(file, 0);
    Put32(file, 256);
    Put32(file, 0);
    // Entries not set here stay black. Entry 127 is kYellowRgb taken apart: FF, D9, 1B. The table
    // stores blue first, then green, red and a zero byte.
    for (int i = 0; i < 256; ++i) {
        uint8_t r = 0, g = 0, b = 0;
        if (i == 0) r = g = b = 8;
        if (i == 90) r = 40, g = 170, b = 40;
        if (i == 127) r = 255, g = 217, b = 27;
        if (i == kFaceIndex) r = g = b = 128;
        if (i == kAlarmFaceIndex) r = 250, g = 240, b = 190;
        if (i == 255) r = g = b = 255;
        file.push_back(b);
        file.push_back(g);
        file.push_back(r);
        file.push_back(0);
    }
    // A positive height means the bottom row comes first in the file. Padding bytes lie beyond the
    // width and so get the ground colour. At 360 by 355 the face covers x 10 to 349 and y 10 to
    // 344.
    for (int row = height - 1; row >= 0; --row) {
        for (uint32_t x = 0; x < stride; ++x) {
            bool inside = int(x) >= 10 && int(x) < width - 10 && row >= 10 && row < height - 10;
            file.push_back(inside ? face : ground);
        }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}

}  // namespace

void SaverTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tindo-clock-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    setenv("TINDO_WINDIR", dir.c_str(), 1);
    host::Install(&host);
    ResetToFreshProcess();
    ResetClockValues();
    // Equal ground and face make a plain picture. Each clock's ground matches its background: 0
    // for the normal pair, 127 for the alarm pair.
    WritePicture(dir + "/b.bmp", 640, 480, 0, 0);
    WritePicture(dir + "/clock.bmp", 360, 355, 0, kFaceIndex);
    WritePicture(dir + "/balarm.bmp", 640, 480, 127, 127);
    WritePicture(dir + "/clock2.bmp", 360, 357, 127, kAlarmFaceIndex);
}

void SaverTest::TearDown() {
    // A test that calls ShutDown itself must clear started, or it would run a second time here.
    if (started) ShutDown();
    ResetWindowSystem();
    ResetClockValues();
    std::filesystem::remove_all(dir);
}

void SaverTest::SetTime(int hour, int minute, int second) {
    std::tm t{};
    // tm counts years from 1900 and months from 0. The date is the same in each test; just the
    // time of day varies.
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 20;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    host.SetLocalTime(t);
}

void SaverTest::Start(const std::string& settings, int hour, int minute, int second) {
    std::ofstream(dir + "/tindo.ini", std::ios::binary) << "[Main]\r\nInstallDir=" << dir << "\r\n" << settings;
    SetTime(hour, minute, second);
    char line[] = "/s";
    ASSERT_TRUE(StartUp(HINSTANCE(1), HINSTANCE(), SW_SHOWNORMAL, line));
    // Set before the checks below, so that TearDown still shuts the program down if one of them
    // fails.
    started = true;
    ASSERT_TRUE(FrameBuffer.hdc);
    // The first paint: black, then the whole background and a frame.
    MSG msg;
    // Stops right after the first WM_PAINT and leaves later messages queued for the test. If the
    // queue runs dry without one, the check after the loop fails.
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        if (msg.message == WM_PAINT) {
            DispatchMessage(&msg);
            break;
        }
        DispatchMessage(&msg);
    }
    ASSERT_TRUE(FrameBuffer.firstPaintDone);
}

// Draws without dispatching messages, so queued keys and timer ticks wait. With 30 ms a frame, 70
// frames make 2100 ms, enough to go from 7:29:58 past 7:30:00.
void SaverTest::Frame() {
    HDC dc = GetDC(MainWindow);
    DrawFrame(dc);
    ReleaseDC(MainWindow, dc);
    host::Event event;
    host.WaitEvent(&event, host.Now() + 30);
}

void SaverTest::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

// ms is a point in virtual time, not a duration. The signed difference keeps the comparison right
// when the counter wraps: at 0xFFFFFFF0 with ms 0x10 it is -32, so the loop goes on. Time is
// checked between messages, so the loop may end somewhat after ms.
void SaverTest::RunUntil(uint32_t ms, const std::function<bool()>& done) {
    MSG msg;
    while (static_cast<int32_t>(host.Now() - ms) < 0 && !(done && done())) {
        if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            ASSERT_NE(msg.message, WM_QUIT);
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else {
            WaitMessage();
        }
    }
}

int SaverTest::Plays() {
    int n = 0;
    for (const auto& s : host.Sounds()) n += s.play && s.loop;
    return n;
}

int SaverTest::Stops() {
    int n = 0;
    for (const auto& s : host.Sounds()) n += !s.play;
    return n;
}

// Returns a colour index, not an RGB value, and x and y must lie inside the buffer. In a bottom-up
// buffer 480 rows high, y 0 is found in row 479.
uint8_t SaverTest::FrameBufferPixel(int x, int y) const {
    const BITMAPINFOHEADER& h = FrameBuffer.info.bmiHeader;
    int stride = (int(h.biWidth) + 3) & ~3;
    int row = h.biHeight < 0 ? y : int(h.biHeight) - 1 - y;
    return FrameBuffer.bits[row * stride + x];
}
