/*
 * Runs the saver on a headless host and compares its screen, frame buffer and copied rectangles
 * with a picture the tests compose themselves. StartSaver starts the saver and records W and H, on
 * which the composing helpers depend. Paint and Tick then run single frames, and ScreenMismatches
 * counts the wrong pixels for a clock corner that ClockAt derives from a path index. A frame draws
 * the point at DriftPath.index and then moves on, so a test must take the index before the frame
 * it checks. host.Flushed() gathers the rectangles sent and is cleared ahead of the step under
 * test.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/image/image.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/shell/fixture_pictures.h"
#include "tests/case_name.h"
#include "tests/shell/shell_fixture.h"
#include "win16/gdi/objects.h"
#include "win16/wing/testing.h"

namespace {

class FrameCycleTest : public ShellTest {
protected:
    // The size and the profile must be in place before Start, since the set-up works from them. If
    // the start fails, the ASSERT leaves only this helper, and W and H keep their old values.
    void StartSaver(int width, int height, const char* settings = "[Main]\r\nMoveClock = 1\r\n") {
        host.SetScreenSize(width, height);
        WriteProfile("tindo.ini", settings);
        ASSERT_EQ(Start("/s"), 1);
        W = width;
        H = height;
    }
    // UpdateWindow sends WM_PAINT only while part of the window is invalid, so a second Paint
    // needs an InvalidateRect first.
    void Paint() { UpdateWindow(MainWindow); }
    // Sent straight to the window procedure: the frame has run when this returns, without waiting
    // for the timer to fall due.
    void Tick() { SendMessage(MainWindow, WM_TIMER, 1, 0); }

    // The top-left corner of the clock picture for path point i.
    POINT ClockAt(int i) const {
        // (179, 177) is the hands' centre inside the picture. At 800 × 600 with the offset (0, 0)
        // the corner is (400 - 179, 300 - 177) = (221, 123).
        return POINT{int16_t(W / 2 + DriftPath.x[i] - 179), int16_t(H / 2 + DriftPath.y[i] - 177)};
    }
    // What the background holds at a screen pixel: the centred picture's
    // non-zero indices on a fill of index 0.
    int BackgroundIndex(int x, int y) const {
        const FixturePicture& b = FixtureBackground();
        // At 800 × 600 the picture starts at (80, 60), so screen pixel (85, 65) is its pixel (5,
        // 5). At 320 × 240 the start is (-160, -120), and the middle of the picture shows.
        int px = x - (W - b.width) / 2, py = y - (H - b.height) / 2;
        if (px < 0 || py < 0 || px >= b.width || py >= b.height) return 0;
        return b.At(px, py);
    }
    // The background with the clock face drawn at the corner.
    int ComposedIndex(int x, int y, POINT clock) const {
        // A width of 0 means that the test set no other picture, so the fixture's clock counts.
        const FixturePicture& c = clock_.width ? clock_ : FixtureClock();
        int cx = x - clock.x, cy = y - clock.y;
        // Index 0 in the clock picture is transparent: the background shows through there just as
        // it does outside the picture.
        if (cx >= 0 && cy >= 0 && cx < c.width && cy < c.height && c.At(cx, cy) != 0) return c.At(cx, cy);
        return BackgroundIndex(x, y);
    }
    int FrameBufferIndex(int x, int y) const {
        int stride = (W + 3) & ~3;
        int row = FrameBuffer.orientation < 0 ? y : H - 1 - y;
        return FrameBuffer.bits[row * stride + x];
    }
    // Every screen pixel against the composition with the hands drawn over
    // it for the time the frame read; the count of mismatches.
    int ScreenMismatches(POINT clock) {
        void* bits = nullptr;
        // The negative height makes the rows top-down, so row y is screen line y whatever layout
        // the saver's own buffer has. The colours are the frame buffer's, so the hands are drawn
        // against the same table.
        HBITMAP bitmap = gdi::CreateIndexBitmap(W, -H, FrameBuffer.info.bmiColors, 256, &bits);
        HDC dc = CreateCompatibleDC(HDC());
        HGDIOBJ old = SelectObject(dc, bitmap);
        uint8_t* expected = static_cast<uint8_t*>(bits);
        int stride = (W + 3) & ~3;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) expected[y * stride + x] = uint8_t(ComposedIndex(x, y, clock));
        }
        // The time is read after the frame, so the count holds only while the virtual clock is
        // still in the second that the frame drew. The hands come from the program's own
        // DrawClockHands: the comparison proves their place and time, not their shape.
        _dostime_t now;
        _dos_gettime(&now);
        DrawClockHands(dc, int16_t(clock.x + 179), int16_t(clock.y + 177), int16_t(now.hour % 12), now.minute,
                       now.second);
        int wrong = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (host.Pixel(x, y) != FrameColour(expected[y * stride + x])) ++wrong;
            }
        }
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return wrong;
    }

    int W = 0, H = 0;
    FixturePicture clock_{};  // another clock picture than the fixture's
};

// What WinG recommends and the sign that biHeight must then have: -1 for top-down rows, 1 for
// bottom-up. A refused recommendation is expected to end bottom-up.
struct LayoutCase {
    WinGRecommendation recommendation;
    int32_t biHeightSign;
    const char* name;
};

class FirstPaintTest : public FrameCycleTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(FirstPaintTest, FillsBlackThenShowsTheWholeBackgroundWithTheFace) {
    SetWinGRecommendation(GetParam().recommendation);
    StartSaver(800, 600);
    ASSERT_TRUE(FrameBuffer.hdc);
    EXPECT_EQ(FrameBuffer.info.bmiHeader.biWidth, 800);
    EXPECT_EQ(FrameBuffer.info.bmiHeader.biHeight, GetParam().biHeightSign * 600);
    EXPECT_EQ(FrameBuffer.info.bmiHeader.biSize, 40u);
    EXPECT_EQ(FrameBuffer.info.bmiHeader.biBitCount, 8);
    EXPECT_EQ(Paused, 0);

    host.Flushed().clear();
    Paint();
    const std::vector<host::Rect>& sent = host.Flushed();
    // The black fill, then the whole screen, which holds the clock's
    // rectangle and takes it along.
    ASSERT_EQ(sent.size(), 2u);
    for (const host::Rect& r : sent) {
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.width, 800);
        EXPECT_EQ(r.height, 600);
    }
    // The first frame draws path point 0 and the second paint below point 1: a paint moves the
    // clock on just as a tick does.
    POINT clock = ClockAt(0);
    EXPECT_EQ(ScreenMismatches(clock), 0);
    EXPECT_EQ(host.Pixel(400, 300), FrameColour(FIXTURE_CENTRE_INDEX)) << "hands' centre at the screen's";
    EXPECT_EQ(host.Pixel(10, 10), 0u) << "outside the picture the fill is black";

    // A second paint blacks nothing: what lies outside the pending
    // rectangles keeps what the screen showed.
    InvalidateRect(MainWindow, nullptr, TRUE);
    host.Flushed().clear();
    Paint();
    // The whole window is invalid here, yet the copies must come from the pending rectangles,
    // which are smaller.
    for (const host::Rect& r : host.Flushed()) {
        EXPECT_FALSE(r.width == 800 && r.height == 600) << "no whole-screen fill or copy";
    }
    // This is the picture's pixel (5, 5). The stripes have no index 0, so a second black fill
    // would show here.
    EXPECT_EQ(host.Pixel(85, 65), FrameColour(BackgroundIndex(85, 65)));
    EXPECT_EQ(ScreenMismatches(ClockAt(1)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FirstPaintTest,
    ::testing::Values(LayoutCase{WinGRecommendation::TopDown, -1, "TopDown"},
                      LayoutCase{WinGRecommendation::BottomUp, 1, "BottomUp"},
                      LayoutCase{WinGRecommendation::Refused, 1, "Refused"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The wiped clock and the newly drawn one are overlapping rectangles of 360 × 355 and go out as
// their common box. A step of 2 to the right and 3 down, for example, makes 362 × 358.
TEST_F(FrameCycleTest, EachLaterFrameSendsOneRectangleCoveringTheWipedAndTheRedrawnClock) {
    StartSaver(1024, 768);
    Paint();
    // Paint has used point 0, so the tick numbered frame draws the point of the same number.
    for (int frame = 1; frame < 40; ++frame) {
        host.Flushed().clear();
        Tick();
        POINT before = ClockAt(frame - 1), now = ClockAt(frame);
        const std::vector<host::Rect>& sent = host.Flushed();
        ASSERT_EQ(sent.size(), 1u) << "frame " << frame;
        EXPECT_EQ(sent[0].x, std::min(before.x, now.x));
        EXPECT_EQ(sent[0].y, std::min(before.y, now.y));
        EXPECT_EQ(sent[0].width, 360 + std::abs(now.x - before.x));
        EXPECT_EQ(sent[0].height, 355 + std::abs(now.y - before.y));
    }
}

TEST_F(FrameCycleTest, TheScreenNeverShowsTheBareBackgroundBetweenTwoPositions) {
    StartSaver(800, 600);
    Paint();
    for (int frame = 1; frame < 12; ++frame) {
        Tick();
        POINT clock = ClockAt(frame);
        int centreX = clock.x + 179, centreY = clock.y + 177;
        // On screen the face at its new place; in the frame buffer, between
        // frames, only the background.
        EXPECT_EQ(ScreenMismatches(clock), 0) << "frame " << frame;
        EXPECT_EQ(host.Pixel(centreX, centreY), FrameColour(FIXTURE_CENTRE_INDEX));
        // After the copy to the screen the clock's place in the frame buffer is already background
        // again, while the screen keeps the face. The next frame then copies the old and the new
        // place together, which is why no bare background appears in between.
        EXPECT_EQ(FrameBufferIndex(centreX, centreY), BackgroundIndex(centreX, centreY));
        EXPECT_EQ(FrameBufferIndex(clock.x + 60, clock.y + 177), BackgroundIndex(clock.x + 60, clock.y + 177));
        ASSERT_EQ(DirtyRectList.count, 1) << "the wipe waits for the next frame";
        EXPECT_EQ(DirtyRectList.entries[0].x, clock.x);
    }
}

TEST_F(FrameCycleTest, AClockWiderThanItsWindowDriftsWithoutATrail) {
    // A framework's small window: the clock's left edge lies off the screen.
    StartSaver(320, 240);
    Paint();
    for (int frame = 1; frame < 30; ++frame) {
        Tick();
        POINT clock = ClockAt(frame);
        // With the offset 0 the left edge is 160 - 179 = -19, so both the copy and the wipe have
        // to cope with a rectangle that starts left of the screen.
        ASSERT_LT(clock.x, 0);
        EXPECT_EQ(ScreenMismatches(clock), 0) << "frame " << frame;
    }
}

// The hands' centre lies at (179, 177) of any clock picture: about a small
// one they reach far beyond its edges.
TEST_F(FrameCycleTest, HandsReachingBeyondASmallClockLeaveNoTrailAsItDrifts) {
    // Registered before the start, so that the saver loads this picture. It ends 21 pixels to the
    // right of the hands' centre and 23 below it, so a wipe of the picture's rectangle alone would
    // leave parts of the hands behind.
    RegisterPlainPicture("clock.bmp", 200, 200, FIXTURE_FACE_INDEX);
    // The composing helpers do not look at the registered resource; they need the same picture
    // here.
    clock_ = PlainPicture(200, 200, FIXTURE_FACE_INDEX);
    StartSaver(800, 600);
    Paint();
    for (int frame = 1; frame < 80; ++frame) {
        host::Event event;
        // With no event scripted, the wait moves the virtual clock on by 30 ms. The 79 frames take
        // about 2.4 seconds, so the second hand moves during the drift as well.
        host.WaitEvent(&event, Now() + 30);
        Tick();
        // Both comparisons go over the whole screen, so only frames 8, 16 and so on up to 72 are
        // checked. A trail would still be there by then, since later frames do not clean up after
        // earlier ones.
        if (frame % 8 != 0) continue;
        EXPECT_EQ(ScreenMismatches(ClockAt(frame)), 0) << "frame " << frame;
        int left = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) left += FrameBufferIndex(x, y) != BackgroundIndex(x, y);
        }
        EXPECT_EQ(left, 0) << "between frames the frame buffer holds the background alone, frame " << frame;
    }
}

// The first tick after a paint copies the clock in any case; after that, a frame equal to what the
// screen shows sends nothing. The corner is (333, 207) for the wipe and the drawing alike, so
// their common box is no larger than the clock.
TEST_F(FrameCycleTest, AStillClockIsDrawnAtTheCentreAndCopiedOnceWhileNothingChanges) {
    StartSaver(1024, 768, "[Main]\r\nMoveClock = 0\r\n");
    Paint();
    // The time stands still here: after the first tick the screen shows
    // what every later one would draw.
    for (int frame = 0; frame < 5; ++frame) {
        host.Flushed().clear();
        Tick();
        ASSERT_EQ(host.Flushed().size(), frame == 0 ? 1u : 0u) << "frame " << frame;
        for (const host::Rect& r : host.Flushed()) {
            EXPECT_EQ(r.x, 512 - 179) << "the wiped and the redrawn rectangle coincide";
            EXPECT_EQ(r.y, 384 - 177);
            EXPECT_EQ(r.width, 360);
            EXPECT_EQ(r.height, 355);
        }
        EXPECT_EQ(ScreenMismatches(ClockAt(0)), 0);
    }
    EXPECT_EQ(DriftPath.index, 0);
    EXPECT_EQ(host.Pixel(512, 384), FrameColour(FIXTURE_CENTRE_INDEX));
}

// Copies the clock's part of the screen before each tick and finds from it which pixels the tick
// changed. The one rectangle sent must be the tightest box round them.
TEST_F(FrameCycleTest, AStillClockCopiesNothingBetweenSecondsAndOnlyWhatTheHandsChangedAtEach) {
    StartSaver(1024, 768, "[Main]\r\nMoveClock = 0\r\n");
    Paint();
    const host::Rect clock{512 - 179, 384 - 177, 360, 355};
    int seconds = 0;
    _dostime_t before;
    _dos_gettime(&before);
    std::vector<uint32_t> shown(size_t(clock.width) * size_t(clock.height));
    // Four seconds of ticks, 30 ms apart.
    for (int frame = 0; frame < 134; ++frame) {
        for (int y = 0; y < clock.height; ++y) {
            for (int x = 0; x < clock.width; ++x) shown[size_t(y * clock.width + x)] = host.Pixel(clock.x + x, clock.y + y);
        }
        host::Event event;
        host.WaitEvent(&event, Now() + 30);
        _dostime_t now;
        _dos_gettime(&now);
        // At steps of 30 ms the seconds field alone tells whether the hands moved. The old time is
        // replaced ahead of the first continue, so frame 0 counts as a step too.
        bool moved = now.second != before.second;
        before = now;
        host.Flushed().clear();
        Tick();
        // The first tick after the paint copies the clock whatever it shows.
        if (frame == 0) continue;
        ASSERT_EQ(host.Flushed().size(), moved ? 1u : 0u) << "frame " << frame;
        if (!moved) continue;
        ++seconds;
        // The copy is the box of the pixels that changed on the screen.
        int left = clock.width, right = -1, top = -1, bottom = -1;
        // Rows run downwards, so the first changed row is the top and the latest one the bottom,
        // while columns need a minimum and a maximum. The bounds are inclusive, hence the + 1 in
        // the sizes below: columns 100 to 140 make a width of 41.
        for (int y = 0; y < clock.height; ++y) {
            for (int x = 0; x < clock.width; ++x) {
                if (host.Pixel(clock.x + x, clock.y + y) == shown[size_t(y * clock.width + x)]) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                if (top < 0) top = y;
                bottom = y;
            }
        }
        ASSERT_GE(top, 0) << "the second hand moved, frame " << frame;
        const host::Rect& sent = host.Flushed()[0];
        EXPECT_EQ(sent.x, clock.x + left) << "frame " << frame;
        EXPECT_EQ(sent.y, clock.y + top);
        EXPECT_EQ(sent.width, right - left + 1);
        EXPECT_EQ(sent.height, bottom - top + 1);
        // Half of 360 × 355 is 63,900 pixels, so a box that grew to nearly the whole clock fails
        // here.
        EXPECT_LT(int64_t(sent.width) * sent.height, int64_t(clock.width) * clock.height / 2);
        EXPECT_EQ(ScreenMismatches(ClockAt(0)), 0) << "frame " << frame;
    }
    // 134 steps of 30 ms make 4020 ms, just over four seconds.
    EXPECT_GE(seconds, 4);
}

// A repaint asked for, a window's uncovering and a change of the alarm
// hand reach the screen within the second, though the clock stands still.
struct StillChange {
    const char* name;
    // A repaint: whatever the screen shows of the clock is drawn anew.
    bool repaints;
    // Brings the change about. The host is passed in because the cases are built outside any
    // fixture object and cannot reach its member.
    std::function<void(host::HeadlessHost&)> act;
};

class StillClockChangeTest : public FrameCycleTest, public ::testing::WithParamInterface<StillChange> {};

TEST_P(StillClockChangeTest, ReachesTheScreenThoughTheTimeStandsStill) {
    StartSaver(800, 600, "[Main]\r\nMoveClock = 0\r\nKeysPermitted = 1\r\nAlarmOn = 1\r\nAlarmHrs = 3\r\n");
    Paint();
    // The first tick after the paint copies the clock whatever it shows. After the second nothing
    // more is due, so a copy seen later comes from the change.
    Tick();
    Tick();
    // Something else on the screen's clock, as a window above it would leave.
    if (GetParam().repaints) {
        HDC screen = GetDC(MainWindow);
        // Painted past the saver's own drawing, over the hands' centre. The saver cannot tell that
        // these pixels differ from its last frame, so only a full redraw of the clock covers them.
        // The alarm hand's case gets no mark, as it owes the screen only what the hand changed.
        PatBlt(screen, 400, 300, 8, 8, WHITENESS);
        ReleaseDC(MainWindow, screen);
    }
    host.Flushed().clear();
    GetParam().act(host);
    // Lets a paint that the change asked for run before the tick.
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    Tick();
    EXPECT_FALSE(host.Flushed().empty());
    // DrawClockHands is given no alarm time, so the expected picture has the alarm hand where the
    // program's present state puts it.
    EXPECT_EQ(ScreenMismatches(ClockAt(0)), 0) << "the mark is covered, the alarm hand where it now points";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillClockChangeTest,
    ::testing::Values(StillChange{"RepaintAsked", true,
                                  [](host::HeadlessHost&) {
                                      InvalidateRect(MainWindow, nullptr, TRUE);
                                  }},
                      StillChange{"WindowUncovered", true,
                                  [](host::HeadlessHost& h) { h.Expose(h.Now()); }},
                      StillChange{"AlarmHandMoved", false,
                                  [](host::HeadlessHost&) {
                                      SendMessage(MainWindow, WM_KEYDOWN, VK_ADD, 0);
                                  }}),
    [](const ::testing::TestParamInfo<StillChange>& info) { return std::string(info.param.name); });

// A paint's device context is clipped to the update region, here the first 100 × 100 pixels, while
// the clock starts at (221, 123). The frame uses its rectangles up though none of it shows. The
// tick that follows must therefore copy the clock whole and not just what it believes has changed,
// or the mark would stay.
TEST_F(FrameCycleTest, APaintFrameReachesTheScreenOnlyInsideTheUpdateRegionYetUsesUpTheList) {
    StartSaver(800, 600, "[Main]\r\nMoveClock = 0\r\n");
    Paint();
    // A mark on the screen over the face, where no paint is asked for.
    HDC screen = GetDC(MainWindow);
    PatBlt(screen, 400, 300, 8, 8, WHITENESS);
    ReleaseDC(MainWindow, screen);
    RECT corner{0, 0, 100, 100};
    InvalidateRect(MainWindow, &corner, TRUE);
    host.Flushed().clear();
    Paint();
    EXPECT_TRUE(host.Flushed().empty()) << "the clock lies outside the corner";
    EXPECT_EQ(host.Pixel(403, 303), 0xFFFFFFu);
    ASSERT_EQ(DirtyRectList.count, 1) << "only the new wipe is pending";
    Tick();
    EXPECT_EQ(ScreenMismatches(ClockAt(0)), 0) << "the next frame covers the mark";
}

TEST_F(FrameCycleTest, TheDriftIndexWrapsFromTheLastPointToTheFirst) {
    StartSaver(640, 480);
    DriftPath.index = 1023;
    // Uses the point at the index first and moves the index afterwards, so 1023 still gives the
    // last point before the wrap to 0.
    NextClockPosition();
    EXPECT_EQ(DriftPath.index, 0);
    EXPECT_EQ(ClockPosition.x, DriftPath.x[1023] + 320 - 179);
    EXPECT_EQ(ClockPosition.y, DriftPath.y[1023] + 240 - 177);
    // With MoveClock off the position may be asked for again without using up a point.
    Settings.MoveClock = 0;
    NextClockPosition();
    EXPECT_EQ(DriftPath.index, 0);
}

// The message brings the size the frame buffer already has. A rebuild would show as a new pixel
// pointer or handle, so these are compared for identity; the height of -600 stands for top-down
// rows.
TEST_F(FrameCycleTest, ASizeMessageOfTheSameSizeAfterTheSetUpChangesNothing) {
    StartSaver(800, 600);
    HDC dc = FrameBuffer.hdc;
    BYTE* bits = FrameBuffer.bits;
    HPALETTE palette = FrameBuffer.hPalette;
    SendMessage(MainWindow, WM_SIZE, 0, MAKELPARAM(800, 600));
    EXPECT_EQ(FrameBuffer.hdc, dc);
    EXPECT_EQ(FrameBuffer.bits, bits);
    EXPECT_EQ(FrameBuffer.hPalette, palette);
    EXPECT_EQ(FrameBuffer.info.bmiHeader.biWidth, 800);
    EXPECT_EQ(FrameBuffer.info.bmiHeader.biHeight, -600);
}

// A change of the screen's size and the profile to run it with. The cases cover growing and
// shrinking screens with a still and with a moving clock.
struct ResizeCase {
    int fromWidth, fromHeight, toWidth, toHeight;
    const char* settings;
};

class ScreenResizeTest : public FrameCycleTest, public ::testing::WithParamInterface<ResizeCase> {
protected:
    // Lets USER take the host's scripted events without running a frame.
    void TakeHostEvents() {
        MSG msg;
        // The filter names WM_USER alone and nothing is removed, so paint and timer messages stay
        // undelivered while the host's resize is carried out.
        PeekMessage(&msg, MainWindow, WM_USER, WM_USER, PM_NOREMOVE);
    }
};

// The host resizes its screen as xrandr would: the saver's window follows
// through SetWindowPos and WM_SIZE, the screen is black at once, and the
// next paint shows the background and the clock centred on the new screen,
// with nothing left of the old picture.
TEST_P(ScreenResizeTest, TheWindowFollowsTheScreenBlackAtOnceThenCentredAnew) {
    const ResizeCase& c = GetParam();
    StartSaver(c.fromWidth, c.fromHeight, c.settings);
    Paint();
    // Leaves a drawn clock and a pending wipe that belong to the old size, so that remains of
    // either would show after the change.
    for (int frame = 0; frame < 5; ++frame) Tick();
    HDC dc = FrameBuffer.hdc;
    HPALETTE palette = FrameBuffer.hPalette;

    host.ResizeScreenAt(Now(), c.toWidth, c.toHeight);
    TakeHostEvents();
    // From here on the composing helpers must work with the new size; ClockAt reads the path as it
    // stands after the resize.
    W = c.toWidth;
    H = c.toHeight;
    RECT client;
    GetClientRect(MainWindow, &client);
    EXPECT_EQ(client.right, c.toWidth) << "SetWindowPos resized the saver's window";
    EXPECT_EQ(client.bottom, c.toHeight);
    EXPECT_EQ(ScreenWidth, c.toWidth);
    EXPECT_EQ(ScreenHeight, c.toHeight);
    EXPECT_EQ(FrameBuffer.info.bmiHeader.biWidth, c.toWidth) << "WM_SIZE rebuilt the frame buffer";
    EXPECT_EQ(std::abs(FrameBuffer.info.bmiHeader.biHeight), c.toHeight);
    EXPECT_EQ(FrameBuffer.hdc, dc) << "the device context and the palette stay";
    EXPECT_EQ(FrameBuffer.hPalette, palette);
    int lit = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) lit += host.Pixel(x, y) != 0;
    }
    EXPECT_EQ(lit, 0) << "the whole new screen black before the next paint";

    // Taken before the paint, since the frame draws this point and then moves the index on.
    int index = DriftPath.index;
    Paint();
    EXPECT_EQ(ScreenMismatches(ClockAt(index)), 0);
    if (!Settings.MoveClock) {
        EXPECT_EQ(host.Pixel(W / 2, H / 2), FrameColour(FIXTURE_CENTRE_INDEX)) << "the hands' centre at the new centre";
    }
    for (int frame = 1; frame < 20; ++frame) {
        index = DriftPath.index;
        Tick();
        POINT clock = ClockAt(index);
        EXPECT_EQ(ScreenMismatches(clock), 0) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScreenResizeTest,
    ::testing::Values(ResizeCase{1024, 768, 1280, 960, "[Main]\r\nMoveClock = 0\r\n"},
                      ResizeCase{1024, 768, 640, 480, "[Main]\r\nMoveClock = 0\r\n"},
                      ResizeCase{800, 600, 1280, 720, "[Main]\r\nMoveClock = 1\r\n"},
                      ResizeCase{1280, 960, 700, 900, "[Main]\r\nMoveClock = 1\r\n"}),
    [](const auto& info) {
        const ResizeCase& c = info.param;
        return CaseName(std::to_string(c.fromWidth) + " by " + std::to_string(c.fromHeight) + " to " +
                        std::to_string(c.toWidth) + " by " + std::to_string(c.toHeight));
    });

// The second case keeps 800 × 600, so there a jump has to be excused by the change of the screen
// itself, without a new size to tell it by.
struct PointerJumpCase {
    int toWidth, toHeight;
    const char* name;
};

class PointerJumpTest : public FrameCycleTest, public ::testing::WithParamInterface<PointerJumpCase> {
protected:
    // Runs every message the host's script brings until the virtual time.
    void RunUntil(uint32_t ms) {
        MSG msg;
        // PeekMessage returns WM_QUIT like another message, where GetMessage would return 0, so it
        // has to be looked for by hand. With the queue empty, WaitMessage lets the virtual time go
        // on to the next message, which may lie past ms.
        while (Now() < ms && !QuitAccepted) {
            while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) return;
                DispatchMessage(&msg);
            }
            WaitMessage();
        }
    }
};

// The X server keeps the pointer inside a smaller screen, and a new scale
// moves it in the saver's pixels: the jump that follows a change of the
// screen is no reason to end the saver, a move after it still is.
TEST_P(PointerJumpTest, AJumpWithTheScreensChangeLeavesTheSaverRunningAndALaterMoveEndsIt) {
    StartSaver(800, 600, "[Main]\r\nMoveClock = 0\r\n");
    Paint();
    uint32_t t = Now();
    // Scripted on the virtual clock: an ordinary move at t + 10, the screen's change at t + 100
    // and the jump 1 ms after it. None of the three may have ended the saver by t + 500.
    host.MoveMouse(t + 10, 400, 300);
    host.ResizeScreenAt(t + 100, GetParam().toWidth, GetParam().toHeight);
    host.MoveMouse(t + 101, GetParam().toWidth - 1, GetParam().toHeight - 1);
    RunUntil(t + 500);
    EXPECT_EQ(QuitAccepted, 0) << "the screen's change ended the saver";
    // 39 pixels to the left of and above the place the jump led to, and well after the change.
    host.MoveMouse(Now() + 10, GetParam().toWidth - 40, GetParam().toHeight - 40);
    RunUntil(Now() + 200);
    EXPECT_EQ(QuitAccepted, 1) << "a move after the change does not end the saver";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PointerJumpTest,
    ::testing::Values(PointerJumpCase{640, 480, "Smaller"}, PointerJumpCase{800, 600, "SameSizeNewScale"}),
    [](const ::testing::TestParamInfo<PointerJumpCase>& info) { return std::string(info.param.name); });

TEST_F(FrameCycleTest, TheDriftPathSpansTheNewScreen) {
    StartSaver(800, 600);
    host.ResizeScreenAt(Now(), 1600, 1200);
    MSG msg;
    PeekMessage(&msg, MainWindow, WM_USER, WM_USER, PM_NOREMOVE);
    // The path passes through 0 on both axes, so 0 is a sound start for the minimum and the
    // maximum.
    int16_t left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < DriftPath.count; ++i) {
        left = std::min(left, DriftPath.x[i]);
        right = std::max(right, DriftPath.x[i]);
        top = std::min(top, DriftPath.y[i]);
        bottom = std::max(bottom, DriftPath.y[i]);
    }
    // To within a pixel of the new screen's edges, never past them.
    EXPECT_GE(right, (1600 - 360) / 2 - 1);
    // 1600 - 360 = 1240 allows a reach of 619 or 620. For the height, 845 / 2 is 422 in whole
    // numbers, which allows 421 or 422.
    EXPECT_LE(right, (1600 - 360) / 2);
    EXPECT_EQ(left, -right);
    EXPECT_GE(bottom, (1200 - 355) / 2 - 1);
    EXPECT_LE(bottom, (1200 - 355) / 2);
    EXPECT_EQ(top, -bottom);
}

TEST_F(FrameCycleTest, PaletteEntriesZeroAndLastAreBlackAndWhiteWhateverThePictureHolds) {
    StartSaver(640, 480);
    const PALETTEENTRY& first = FrameBuffer.palette.palPalEntry[0];
    const PALETTEENTRY& last = FrameBuffer.palette.palPalEntry[255];
    // Or-ing the three parts gives 0 only if each is 0, and and-ing them gives 255 only if each is
    // 255. The picture's own entries, (8, 8, 8) and (1, 2, 3), would fail both checks.
    EXPECT_EQ(first.peRed | first.peGreen | first.peBlue, 0);
    EXPECT_EQ(last.peRed & last.peGreen & last.peBlue, 255);
    const RGBQUAD& firstColour = FrameBuffer.info.bmiColors[0];
    const RGBQUAD& lastColour = FrameBuffer.info.bmiColors[255];
    EXPECT_EQ(firstColour.rgbRed | firstColour.rgbGreen | firstColour.rgbBlue, 0);
    EXPECT_EQ(lastColour.rgbRed & lastColour.rgbGreen & lastColour.rgbBlue, 255);
    std::vector<RGBQUAD> picture = FixtureColours();
    for (int i = 1; i < 255; ++i) {
        const PALETTEENTRY& e = FrameBuffer.palette.palPalEntry[i];
        const RGBQUAD& q = FrameBuffer.info.bmiColors[i];
        // PC_NOCOLLAPSE asks for an unused system entry before a match with an existing colour,
        // which helps to keep the indices distinct on the screen.
        EXPECT_EQ(e.peFlags, PC_NOCOLLAPSE);
        EXPECT_TRUE(e.peRed == picture[i].rgbRed && e.peGreen == picture[i].rgbGreen &&
                    e.peBlue == picture[i].rgbBlue && q.rgbRed == e.peRed && q.rgbGreen == e.peGreen &&
                    q.rgbBlue == e.peBlue && q.rgbReserved == 0)
            << "entry " << i;
    }
    // On screen every index shows its own colour: the palette realises as an
    // identity of the frame buffer's indices.
    Paint();
    for (int i = 0; i < 256; ++i) {
        FrameBuffer.bits[i] = BYTE(i);
    }
    PushDirtyRect(0, 0, 256, 1);
    HDC dc = GetDC(MainWindow);
    FlushDirtyRects(dc);
    ReleaseDC(MainWindow, dc);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(host.Pixel(i, 0), FrameColour(i)) << "index " << i;
    }
}

// The rectangles pushed onto the dirty list, and those the host must receive from one flush, in
// this order.
struct CoverCase {
    const char* name;
    std::vector<DirtyRect> listed;
    std::vector<host::Rect> sent;
};

class FlushCoverTest : public FrameCycleTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(FlushCoverTest, SendsEachRectangleCutToTheScreenAndOverlappingOnesAsOne) {
    StartSaver(640, 480);
    Paint();
    // The paint has left its wipe on the list, and it would be sent along with the case's
    // rectangles.
    ClearDirtyRects();
    for (const DirtyRect& r : GetParam().listed) PushDirtyRect(r.x, r.y, r.width, r.height);
    host.Flushed().clear();
    HDC dc = GetDC(MainWindow);
    FlushDirtyRects(dc);
    ReleaseDC(MainWindow, dc);
    EXPECT_EQ(DirtyRectList.count, 0);
    const std::vector<host::Rect>& sent = host.Flushed();
    ASSERT_EQ(sent.size(), GetParam().sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        const host::Rect& want = GetParam().sent[i];
        EXPECT_TRUE(sent[i].x == want.x && sent[i].y == want.y && sent[i].width == want.width &&
                    sent[i].height == want.height)
            << i << ": " << sent[i].x << "," << sent[i].y << " " << sent[i].width << "x" << sent[i].height;
    }
}

// Overlap alone does not join two rectangles: those sharing a corner of 10 × 10 stay apart, where
// their box would be 190 × 190 = 36,100 pixels against 20,000 for the two. Clocks shifted by (1,
// 2) do join, into 361 × 357. Cutting turns x = -30 with width 100 into x = 0 with width 70, and y
// = 400 with height 200 into height 80.
INSTANTIATE_TEST_SUITE_P(
    Lists, FlushCoverTest,
    ::testing::Values(
        CoverCase{"APixelApart", {{100, 50, 360, 355}, {101, 52, 360, 355}}, {{100, 50, 361, 357}}},
        CoverCase{"OneInsideTheOther", {{0, 0, 640, 480}, {140, 62, 360, 355}}, {{0, 0, 640, 480}}},
        CoverCase{"FarApart", {{0, 0, 10, 10}, {600, 400, 10, 10}}, {{0, 0, 10, 10}, {600, 400, 10, 10}}},
        CoverCase{"CornersThatBarelyTouch", {{0, 0, 100, 100}, {90, 90, 100, 100}}, {{0, 0, 100, 100}, {90, 90, 100, 100}}},
        CoverCase{"CutToTheScreen", {{-30, 400, 100, 200}}, {{0, 400, 70, 80}}},
        CoverCase{"EmptyOrOffTheScreen", {{10, 10, 0, 5}, {700, 10, 20, 20}, {-50, -50, 40, 40}}, {}}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

TEST_F(FrameCycleTest, ARealisationThatChangesNothingReturnsZeroAndDoesNotRepaint) {
    StartSaver(640, 480);
    Paint();
    // The palette is already realised, so no entry gets a new mapping and there is nothing to
    // repaint.
    EXPECT_EQ(SendMessage(MainWindow, WM_QUERYNEWPALETTE, 0, 0), 0);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, MainWindow, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    // wParam names the window whose realisation changed the palette. Here it is the saver itself,
    // which must not answer its own change with another realisation.
    EXPECT_EQ(SendMessage(MainWindow, WM_PALETTECHANGED, MainWindow.value, 0), 0);
}

// The clock here is opaque to its edges, so that any sliver of it left on
// the screen shows.
TEST_F(FrameCycleTest, AWrongPasswordRepaintsTheTopLeftPictureAreaAndLeavesNoSliverOfTheClock) {
    RegisterPlainPicture("clock.bmp", 360, 355, FIXTURE_FACE_INDEX);
    clock_ = PlainPicture(360, 355, FIXTURE_FACE_INDEX);
    const std::string settings =
        "[Main]\r\nMoveClock = 1\r\nPasswordOn = 1\r\nPassword = " + Scrambled("secret") + "\r\n";
    StartSaver(1024, 768, settings.c_str());
    Paint();
    // Where the path moves fast downwards and to the left.
    DriftPath.index = 700;
    Tick();
    // The answer is laid ready before RequestClose, which needs it for the password prompt.
    AnswerPrompt("wrong");
    RequestClose(HWND());
    ASSERT_EQ(QuitAccepted, 0);
    host.Flushed().clear();
    int next = DriftPath.index;
    Tick();
    bool areaSent = false;
    // The frame may send the clock's rectangles as well, so the picture area is looked for among
    // the whole list.
    for (const host::Rect& r : host.Flushed()) {
        areaSent = areaSent || (r.x == 0 && r.y == 0 && r.width == 640 && r.height == 480);
    }
    EXPECT_TRUE(areaSent);
    EXPECT_EQ(ScreenMismatches(ClockAt(next)), 0);
}

TEST_F(FrameCycleTest, ShutDownReleasesTheFrameBufferThePicturesAndThePath) {
    StartSaver(640, 480);
    // Kept before ShutDown so that the old handle can be tried afterwards: DeleteDC fails on one
    // that is already gone.
    HDC dc = FrameBuffer.hdc;
    ShutDown();
    EXPECT_FALSE(DeleteDC(dc)) << "already deleted";
    EXPECT_FALSE(DeleteObject(FrameBuffer.hPalette));
    EXPECT_EQ(Background, nullptr);
    EXPECT_EQ(ClockSprite, nullptr);
    EXPECT_EQ(DriftPath.x, nullptr);
}

}  // namespace
