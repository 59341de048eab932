#include <algorithm>
#include <cstdlib>
#include <string>

#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/image/image.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/shell/fixture_pictures.h"
#include "tests/shell/shell_fixture.h"
#include "win16/gdi/objects.h"
#include "win16/wing/testing.h"

namespace {

class FrameCycleTest : public ShellTest {
protected:
    void StartSaver(int width, int height, const char* settings = "[Main]\r\nMoveClock = 1\r\n") {
        host.SetScreenSize(width, height);
        WriteProfile("tindo.ini", settings);
        ASSERT_EQ(Start("/s"), 1);
        W = width;
        H = height;
    }
    void Paint() { UpdateWindow(MainWindow); }
    void Tick() { SendMessage(MainWindow, WM_TIMER, 1, 0); }

    // The top-left corner of the clock picture for path point i.
    POINT ClockAt(int i) const {
        return POINT{int16_t(W / 2 + DriftPath.x[i] - 179), int16_t(H / 2 + DriftPath.y[i] - 177)};
    }
    // What the background holds at a screen pixel: the centred picture's
    // non-zero indices on a fill of index 0.
    int BackgroundIndex(int x, int y) const {
        const FixturePicture& b = FixtureBackground();
        int px = x - (W - b.width) / 2, py = y - (H - b.height) / 2;
        if (px < 0 || py < 0 || px >= b.width || py >= b.height) return 0;
        return b.At(px, py);
    }
    // The background with the clock face drawn at the corner.
    int ComposedIndex(int x, int y, POINT clock) const {
        const FixturePicture& c = clock_.width ? clock_ : FixtureClock();
        int cx = x - clock.x, cy = y - clock.y;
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
        HBITMAP bitmap = gdi::CreateIndexBitmap(W, -H, FrameBuffer.info.bmiColors, 256, &bits);
        HDC dc = CreateCompatibleDC(HDC());
        HGDIOBJ old = SelectObject(dc, bitmap);
        uint8_t* expected = static_cast<uint8_t*>(bits);
        int stride = (W + 3) & ~3;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) expected[y * stride + x] = uint8_t(ComposedIndex(x, y, clock));
        }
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
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return wrong;
    }

    int W = 0, H = 0;
    FixturePicture clock_{};  // another clock picture than the fixture's
};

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
    ASSERT_EQ(sent.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sent[i].x, 0);
        EXPECT_EQ(sent[i].y, 0);
        EXPECT_EQ(sent[i].width, 800);
        EXPECT_EQ(sent[i].height, 600);
    }
    POINT clock = ClockAt(0);
    EXPECT_EQ(sent[2].x, clock.x);
    EXPECT_EQ(sent[2].width, 360);
    EXPECT_EQ(sent[2].height, 355);
    EXPECT_EQ(ScreenMismatches(clock), 0);
    EXPECT_EQ(host.Pixel(400, 300), FrameColour(FIXTURE_CENTRE_INDEX)) << "hands' centre at the screen's";
    EXPECT_EQ(host.Pixel(10, 10), 0u) << "outside the picture the fill is black";

    // A second paint blacks nothing: what lies outside the pending
    // rectangles keeps what the screen showed.
    InvalidateRect(MainWindow, nullptr, TRUE);
    host.Flushed().clear();
    Paint();
    for (const host::Rect& r : host.Flushed()) {
        EXPECT_FALSE(r.width == 800 && r.height == 600) << "no whole-screen fill or copy";
    }
    EXPECT_EQ(host.Pixel(85, 65), FrameColour(BackgroundIndex(85, 65)));
    EXPECT_EQ(ScreenMismatches(ClockAt(1)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FirstPaintTest,
    ::testing::Values(LayoutCase{WinGRecommendation::TopDown, -1, "TopDown"},
                      LayoutCase{WinGRecommendation::BottomUp, 1, "BottomUp"},
                      LayoutCase{WinGRecommendation::Refused, 1, "Refused"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(FrameCycleTest, EachLaterFrameSendsTheWipedAndTheRedrawnRectangleAndNothingElse) {
    StartSaver(1024, 768);
    Paint();
    for (int frame = 1; frame < 40; ++frame) {
        host.Flushed().clear();
        Tick();
        POINT before = ClockAt(frame - 1), now = ClockAt(frame);
        const std::vector<host::Rect>& sent = host.Flushed();
        ASSERT_EQ(sent.size(), 2u) << "frame " << frame;
        EXPECT_EQ(sent[0].x, before.x);
        EXPECT_EQ(sent[0].y, before.y);
        EXPECT_EQ(sent[1].x, now.x);
        EXPECT_EQ(sent[1].y, now.y);
        for (const host::Rect& r : sent) {
            EXPECT_EQ(r.width, 360);
            EXPECT_EQ(r.height, 355);
        }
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
        ASSERT_LT(clock.x, 0);
        EXPECT_EQ(ScreenMismatches(clock), 0) << "frame " << frame;
    }
}

TEST_F(FrameCycleTest, AStillClockIsDrawnAtTheCentreEveryFrame) {
    StartSaver(1024, 768, "[Main]\r\nMoveClock = 0\r\n");
    Paint();
    for (int frame = 0; frame < 5; ++frame) {
        host.Flushed().clear();
        Tick();
        ASSERT_EQ(host.Flushed().size(), 2u);
        for (const host::Rect& r : host.Flushed()) {
            EXPECT_EQ(r.x, 512 - 179) << "the wiped and the redrawn rectangle coincide";
            EXPECT_EQ(r.y, 384 - 177);
        }
    }
    EXPECT_EQ(DriftPath.index, 0);
    EXPECT_EQ(host.Pixel(512, 384), FrameColour(FIXTURE_CENTRE_INDEX));
}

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
    NextClockPosition();
    EXPECT_EQ(DriftPath.index, 0);
    EXPECT_EQ(ClockPosition.x, DriftPath.x[1023] + 320 - 179);
    EXPECT_EQ(ClockPosition.y, DriftPath.y[1023] + 240 - 177);
    Settings.MoveClock = 0;
    NextClockPosition();
    EXPECT_EQ(DriftPath.index, 0);
}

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

struct ResizeCase {
    int fromWidth, fromHeight, toWidth, toHeight;
    const char* settings;
};

class ScreenResizeTest : public FrameCycleTest, public ::testing::WithParamInterface<ResizeCase> {
protected:
    // Lets USER take the host's scripted events without running a frame.
    void TakeHostEvents() {
        MSG msg;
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
    for (int frame = 0; frame < 5; ++frame) Tick();
    HDC dc = FrameBuffer.hdc;
    HPALETTE palette = FrameBuffer.hPalette;

    host.ResizeScreenAt(Now(), c.toWidth, c.toHeight);
    TakeHostEvents();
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
                      ResizeCase{1280, 960, 700, 900, "[Main]\r\nMoveClock = 1\r\n"}));

TEST_F(FrameCycleTest, TheDriftPathSpansTheNewScreen) {
    StartSaver(800, 600);
    host.ResizeScreenAt(Now(), 1600, 1200);
    MSG msg;
    PeekMessage(&msg, MainWindow, WM_USER, WM_USER, PM_NOREMOVE);
    int16_t left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < DriftPath.count; ++i) {
        left = std::min(left, DriftPath.x[i]);
        right = std::max(right, DriftPath.x[i]);
        top = std::min(top, DriftPath.y[i]);
        bottom = std::max(bottom, DriftPath.y[i]);
    }
    // To within a pixel of the new screen's edges, never past them.
    EXPECT_GE(right, (1600 - 360) / 2 - 1);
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

TEST_F(FrameCycleTest, ARealisationThatChangesNothingReturnsZeroAndDoesNotRepaint) {
    StartSaver(640, 480);
    Paint();
    EXPECT_EQ(SendMessage(MainWindow, WM_QUERYNEWPALETTE, 0, 0), 0);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, MainWindow, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    EXPECT_EQ(SendMessage(MainWindow, WM_PALETTECHANGED, MainWindow.value, 0), 0);
}

// The clock here is opaque to its edges, so that any sliver of it left on
// the screen shows.
TEST_F(FrameCycleTest, AWrongPasswordRepaintsTheTopLeftPictureAreaAndLeavesNoSliverOfTheClock) {
    WriteProfile("tindo.ini", "[Main]\r\nMoveClock = 1\r\nPasswordOn = 1\r\nPassword = " + Scrambled("secret") +
                                  "\r\n");
    RegisterPlainPicture("clock.bmp", 360, 355, FIXTURE_FACE_INDEX);
    clock_ = PlainPicture(360, 355, FIXTURE_FACE_INDEX);
    host.SetScreenSize(1024, 768);
    ASSERT_EQ(Start("/s"), 1);
    W = 1024;
    H = 768;
    Paint();
    // Where the path moves fast downwards and to the left.
    DriftPath.index = 700;
    Tick();
    AnswerPrompt("wrong");
    RequestClose(HWND());
    ASSERT_EQ(QuitAccepted, 0);
    host.Flushed().clear();
    int next = DriftPath.index;
    Tick();
    bool areaSent = false;
    for (const host::Rect& r : host.Flushed()) {
        areaSent = areaSent || (r.x == 0 && r.y == 0 && r.width == 640 && r.height == 480);
    }
    EXPECT_TRUE(areaSent);
    EXPECT_EQ(ScreenMismatches(ClockAt(next)), 0);
}

TEST_F(FrameCycleTest, ShutDownReleasesTheFrameBufferThePicturesAndThePath) {
    StartSaver(640, 480);
    HDC dc = FrameBuffer.hdc;
    ShutDown();
    EXPECT_FALSE(DeleteDC(dc)) << "already deleted";
    EXPECT_FALSE(DeleteObject(FrameBuffer.hPalette));
    EXPECT_EQ(Background, nullptr);
    EXPECT_EQ(ClockSprite, nullptr);
    EXPECT_EQ(DriftPath.x, nullptr);
}

}  // namespace
