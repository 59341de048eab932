// The background and the sprite drawing into a frame buffer of either row
// order, and what they list for the screen.
#include "tests/image/picture_fixture.h"

namespace {

// A picture whose every pixel tells where it came from, index 0 only where asked.
uint8_t Marked(int x, int y) { return uint8_t(1 + (x * 3 + y * 5) % 250); }

// Pictures reach the objects under test as bare file names, which works because SetUp has already
// put the scratch directory into Settings.InstallDir. Marked yields values from 1 to 250, so index
// 0 is left for holes and 251 to 255 for fills and solid sprites that cannot be mistaken for
// picture pixels.
class PictureObjectsTest : public PictureTest {
protected:
    // Returns the file's name, not its path. A fresh name for each call keeps pictures written
    // within one test from overwriting each other.
    std::string Picture(int width, int height, std::function<uint8_t(int, int)> pixel = Marked) {
        std::string name = FreshName("object");
        WritePicture(name, PictureOf(width, height, std::move(pixel)).Bytes());
        return name;
    }
    // GlobalUnlock returns nonzero while a block is still locked. After the extra lock here, zero
    // therefore means that the lock count was zero before the call. The pair is balanced, so
    // asking does not change the count.
    static bool Unlocked(HGLOBAL block) {
        GlobalLock(block);
        return !GlobalUnlock(block);
    }
};

TEST_F(PictureObjectsTest, TheBackgroundCentresItsPictureOnTheFill) {
    struct Case {
        int16_t screenWidth, screenHeight;
        int pictureWidth, pictureHeight;
        // Expected screen position of the picture's top left corner, half the difference in size
        // with the fraction dropped towards zero: (800 - 640) / 2 is 80, (641 - 640) / 2 is 0, and
        // (600 - 641) / 2 is -20, not -21. A negative value means that the picture's edges are cut
        // off.
        int x, y;
    } cases[] = {{800, 600, 640, 480, 80, 60}, {1024, 768, 640, 480, 192, 144}, {641, 480, 640, 480, 0, 0},
                 {600, 480, 641, 480, -20, 0}, {640, 480, 640, 480, 0, 0},      {100, 90, 105, 95, -2, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictureWidth) + " x " + std::to_string(c.pictureHeight) + " on " +
                     std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        for (bool frameUp : {true, false}) {
            // The frame has to exist before RestoreAll, which draws through the global FrameBuffer
            // record that this constructor fills in. Its destructor resets the record at the end
            // of each round.
            TestFrame frame(c.screenWidth, c.screenHeight, frameUp);
            // The fill is wider than a byte on purpose: 0x1FE must end up as 0xFE, a value Marked
            // cannot produce. The temporary name string lives until the constructor has returned.
            BackgroundImage background(Picture(c.pictureWidth, c.pictureHeight).c_str(), c.screenWidth, c.screenHeight,
                                       0x1FE);
            ASSERT_EQ(background.valid, 1);
            EXPECT_EQ(background.width, c.screenWidth);
            EXPECT_EQ(background.height, c.screenHeight);
            EXPECT_EQ(background.pictureWidth, c.pictureWidth);
            EXPECT_EQ(background.pictureHeight, c.pictureHeight);
            EXPECT_EQ(background.lockedDib, nullptr);
            EXPECT_TRUE(Unlocked(background.dib));
            background.RestoreAll();
            // Mismatches are counted and checked once, since a check for each pixel could print
            // hundreds of thousands of failures on a 1024 x 768 screen.
            int wrong = 0;
            for (int y = 0; y < c.screenHeight; ++y)
                for (int x = 0; x < c.screenWidth; ++x) {
                    // Screen position turned into picture position. With c.x at -20, screen column
                    // 0 shows picture column 20.
                    int px = x - c.x, py = y - c.y;
                    bool onPicture = px >= 0 && py >= 0 && px < c.pictureWidth && py < c.pictureHeight;
                    wrong += frame.pixel(x, y) != (onPicture ? Marked(px, py) : 0xFE);  // the fill's low byte
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(PictureObjectsTest, IndexZeroOfThePictureLetsTheFillShow) {
    TestFrame frame(64, 48, true);
    BackgroundImage plain(Picture(64, 48, [](int, int) { return uint8_t(0); }).c_str(), 64, 48, 127);
    plain.RestoreAll();
    EXPECT_EQ(frame.Screen(), std::vector<uint8_t>(64 * 48, 127));
    // An 8 x 8 picture on 64 x 48 starts at (28, 20). Screen column 28 is picture column 0, index
    // 0, and shows the fill; column 29 is picture column 1 and shows 9.
    BackgroundImage holed(Picture(8, 8, [](int x, int) { return uint8_t(x % 2 ? 9 : 0); }).c_str(), 64, 48, 127);
    holed.RestoreAll();
    EXPECT_EQ(frame.pixel(28, 20), 127);
    EXPECT_EQ(frame.pixel(29, 20), 9);
}

TEST_F(PictureObjectsTest, BothObjectsCopyTheColourTableAndBlackPastAShortOne) {
    PictureBytes full = PictureOf(4, 4, Marked);
    PictureBytes few = full;
    // Sets the header's count and, through ColourEntries, also the number of entries written.
    // Marked(3, 3) is 25, so some pixels point past the 20 entries, and the picture must still be
    // accepted.
    few.clrUsed = 20;
    for (const PictureBytes* p : {&full, &few}) {
        std::string name = FreshName("colours");
        WritePicture(name, p->Bytes());
        BackgroundImage background(name.c_str(), 8, 8, 0);
        SpriteImage sprite(name.c_str(), 0);
        ASSERT_EQ(background.valid, 1);
        ASSERT_EQ(sprite.valid, 1);
        int present = p->ColourEntries();
        for (int i = 0; i < 256; ++i) {
            // Entries from the file must match in all four bytes, the reserved one included; from
            // entry 20 on, the short table must read as zeros.
            RGBQUAD expected = i < present ? p->colour(i) : RGBQUAD{0, 0, 0, 0};
            EXPECT_EQ(std::memcmp(&background.colours[i], &expected, 4), 0) << i;
            EXPECT_EQ(std::memcmp(&sprite.colours[i], &expected, 4), 0) << i;
        }
    }
}

TEST_F(PictureObjectsTest, RestoreAllLeavesTheWholeScreenAsTheOnlyDirtyRectangle) {
    TestFrame frame(120, 90, false);
    BackgroundImage background(Picture(50, 40).c_str(), 120, 90, 3);
    // Two older rectangles go in first to prove that RestoreAll replaces the list instead of
    // adding to it.
    PushDirtyRect(1, 2, 3, 4);
    PushDirtyRect(5, 6, 7, 8);
    background.RestoreAll();
    EXPECT_EQ(DirtyRects(), std::vector<std::string>{"0,0,120,90"});
}

TEST_F(PictureObjectsTest, RestoreClipsToTheScreenAndListsWhatItCopied) {
    // Cutting at the left or top also shortens the size: x -5 with width 20 becomes x 0 with width
    // 15. A rectangle that just touches an edge is listed with a size of zero, as x 100 or x -10
    // with width 10 show, while one lying further out, such as x 101 or x -30, is not listed.
    struct Case {
        int16_t x, y, width, height;
        const char* listed;  // nullptr: nothing listed
    } cases[] = {
        {10, 20, 30, 15, "10,20,30,15"},   {-5, 3, 20, 4, "0,3,15,4"},    {3, -7, 4, 20, "3,0,4,13"},
        {90, 70, 100, 100, "90,70,10,10"}, {101, 5, 10, 10, nullptr},     {5, 81, 10, 10, nullptr},
        {100, 5, 10, 10, "100,5,0,10"},    {5, 80, 10, 10, "5,80,10,0"},  {-30, 5, 10, 10, nullptr},
        {-10, 5, 10, 10, "0,5,0,10"},      {0, 0, 100, 80, "0,0,100,80"},
    };
    for (bool frameUp : {true, false}) {
        TestFrame frame(100, 80, frameUp, 0xCD);
        BackgroundImage background(Picture(100, 80).c_str(), 100, 80, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.width) + "," +
                         std::to_string(c.height) + (frameUp ? " bottom-up" : " top-down"));
            // Wipes what the previous case copied, so that pixels outside the current rectangle
            // can be expected to hold 0xCD.
            std::fill(frame.bits().begin(), frame.bits().end(), 0xCD);
            ClearDirtyRects();
            background.Restore(c.x, c.y, c.width, c.height);
            std::vector<std::string> listed = DirtyRects();
            ASSERT_EQ(listed.size(), c.listed ? 1u : 0u);
            // With nothing listed these stay zero, so no pixel counts as inside and the whole
            // frame must be untouched.
            int left = 0, top = 0, right = 0, bottom = 0;
            if (c.listed) {
                EXPECT_EQ(listed[0], c.listed);
                // The expected pixels follow from the rectangle actually listed, which ties the
                // copy to the list: a pixel changed outside it counts as wrong, and so does one
                // left uncopied inside it.
                const DirtyRect& r = DirtyRectList.entries[0];
                left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
            }
            int wrong = 0;
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 100; ++x) {
                    bool inside = x >= left && x < right && y >= top && y < bottom;
                    wrong += frame.pixel(x, y) != (inside ? Marked(x, y) : 0xCD);
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(PictureObjectsTest, ARestoreNeverCopiesMoreThanTheFrameBufferOrTheBackgroundHolds) {
    TestFrame frame(60, 40, false);
    // Must come after the frame, whose constructor sets both screen sizes to its own 60 x 40.
    ScreenWidth = 100;  // a screen that grew after the frame buffer was made
    ScreenHeight = 80;
    BackgroundImage large(Picture(100, 80).c_str(), 100, 80, 0);
    large.RestoreAll();
    EXPECT_EQ(DirtyRects(), std::vector<std::string>{"0,0,60,40"});
    EXPECT_EQ(frame.pixel(59, 39), Marked(59, 39));
    // The opposite limit: here the background is smaller than the frame, so its own 30 x 20 bounds
    // the copy.
    BackgroundImage small(Picture(30, 20).c_str(), 30, 20, 0);
    small.RestoreAll();
    EXPECT_EQ(DirtyRects(), std::vector<std::string>{"0,0,30,20"});
}

TEST_F(PictureObjectsTest, TheSpriteDrawsClippedButListsItsWholeRectangle) {
    // Every fourth diagonal is index 0, which the sprite treats as transparent.
    std::string name = Picture(360, 355, [](int x, int y) { return (x + y) % 4 == 0 ? uint8_t(0) : Marked(x, y); });
    for (bool frameUp : {true, false}) {
        TestFrame frame(400, 300, frameUp, 0xCD);
        SpriteImage sprite(name.c_str(), 0);
        ASSERT_EQ(sprite.valid, 1);
        EXPECT_EQ(sprite.width, 360);
        EXPECT_EQ(sprite.height, 355);
        EXPECT_EQ(sprite.lastX, -1);
        EXPECT_TRUE(Unlocked(sprite.dib));
        ClearDirtyRects();
        sprite.Show(-30, 10);
        // The listed rectangle keeps its negative x and full size, unlike the clipped one that a
        // background's Restore lists.
        EXPECT_EQ(DirtyRects(), std::vector<std::string>{"-30,10,360,355"});
        EXPECT_EQ(sprite.lastX, -30);
        EXPECT_EQ(sprite.lastY, 10);
        EXPECT_EQ(sprite.lockedDib, nullptr);
        EXPECT_TRUE(Unlocked(sprite.dib));
        int wrong = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                // Inverse of Show(-30, 10). Screen (0, 10) is sprite pixel (30, 0) and is drawn as
                // 91; screen (2, 10) is (32, 0), a hole, and keeps 0xCD. No test for a negative px
                // or for the sprite's bottom is needed, as px starts at 30 and py ends at 289.
                int px = x + 30, py = y - 10;
                bool onSprite = px < 360 && py >= 0 && (px + py) % 4 != 0;
                wrong += frame.pixel(x, y) != (onSprite ? Marked(px, py) : 0xCD);
            }
        EXPECT_EQ(wrong, 0);

        std::vector<uint8_t> before = frame.Screen();
        ClearDirtyRects();
        // The nearest positions that are fully outside: one starts just past the right edge, the
        // other ends just before column 0 and row 0. Both are still appended to the list.
        sprite.Show(400, 0);
        sprite.Show(-360, -355);
        EXPECT_EQ(DirtyRects(), (std::vector<std::string>{"400,0,360,355", "-360,-355,360,355"}));
        EXPECT_EQ(frame.Screen(), before) << "off the screen nothing is drawn";
        EXPECT_EQ(sprite.lastX, -360) << "the newest position replaces the older";
    }
}

TEST_F(PictureObjectsTest, EraseRestoresTheBackgroundUnderTheLastShowOnce) {
    // Left of the screen too: a clock wider than its window is drawn at a
    // negative x, and a drifting one would leave a trail if it stayed.
    struct Case {
        int16_t x, y;
        // The sprite's 360 x 355 rectangle clipped to 400 x 300: at (-1, -20) it leaves 360 - 1 =
        // 359 columns, and the 335 remaining rows are cut to 300. Showing at x -1 matters because
        // lastX is also -1 when nothing is shown, and Erase must still wipe here.
        const char* wiped;
    } cases[] = {{100, 50, "100,50,300,250"}, {-1, -20, "0,0,359,300"}, {-30, 10, "0,10,330,290"}};
    TestFrame frame(400, 300, true);
    BackgroundImage background(Picture(400, 300).c_str(), 400, 300, 0);
    // Solid 251 lies outside Marked's range, so a sprite pixel left behind cannot pass for
    // background.
    SpriteImage sprite(Picture(360, 355, [](int, int) { return uint8_t(251); }).c_str(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE("shown at " + std::to_string(c.x) + "," + std::to_string(c.y));
        background.RestoreAll();
        sprite.Show(c.x, c.y);
        // Confirms that the sprite really reached the screen, as the wipe would otherwise prove
        // nothing. The probe is a bottom corner that the sprite covers in each case.
        EXPECT_EQ(frame.pixel(c.x < 0 ? 0 : 399, 299), 251);
        ClearDirtyRects();
        sprite.Erase(background);
        EXPECT_EQ(DirtyRects(), std::vector<std::string>{c.wiped});
        EXPECT_EQ(sprite.lastX, -1);
        int wrong = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                wrong += frame.pixel(x, y) != Marked(x, y);
        EXPECT_EQ(wrong, 0);
        ClearDirtyRects();
        sprite.Erase(background);
        EXPECT_TRUE(DirtyRects().empty()) << "a second Erase has nothing to wipe";
    }
}

TEST_F(PictureObjectsTest, TheSpriteTracesItsLoadAndEveryShow) {
    // Set in the test body because SetUp clears Settings. The trace is compared as a whole, so any
    // extra line fails the test.
    Settings.DebugFlag = 1;
    TestFrame frame(50, 50, true);
    std::string name = Picture(10, 10);
    testing::internal::CaptureStderr();
    SpriteImage sprite(name.c_str(), 0);
    sprite.Show(5, -6);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Loaded OK\nShowing sprite at 5,-6\nShown OK\n");

    testing::internal::CaptureStderr();
    SpriteImage missing("nothing.bmp", 0);
    EXPECT_EQ(missing.valid, 0);
    ClearDirtyRects();
    std::vector<uint8_t> before = frame.Screen();
    // A sprite that failed to load still announces the Show, but stops before drawing, listing or
    // reporting success.
    missing.Show(1, 2);
    // The temporary background lives until the end of the statement, so the reference stays valid
    // throughout Erase.
    missing.Erase(*std::make_unique<BackgroundImage>(name.c_str(), 50, 50, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot open sprite bitmap nothing.bmp\nShowing sprite at 1,2\n");
    EXPECT_TRUE(DirtyRects().empty());
    EXPECT_EQ(frame.Screen(), before);
}

TEST_F(PictureObjectsTest, ABackgroundThatCannotBeMadeDoesNothing) {
    TestFrame frame(50, 50, true);
    BackgroundImage missing("nothing.bmp", 50, 50, 0);
    EXPECT_EQ(missing.valid, 0);
    EXPECT_FALSE(missing.dib);
    std::string name = Picture(10, 10);
    testing::internal::CaptureStderr();
    // The picture itself is fine; the requested width of 9000 exceeds the 8188 pixels a row may
    // hold, so it is the background that is refused.
    BackgroundImage tooWide(name.c_str(), 9000, 50, 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tooWide.valid, 0);
    EXPECT_NE(said.find("no 9000 x 50 background can be made for " + name + ": an image row holds at most 8188 pixels"),
              std::string::npos)
        << said;
    // A working RestoreAll would replace this entry, so its survival shows that the failed objects
    // leave the list alone too.
    PushDirtyRect(1, 1, 1, 1);
    std::vector<uint8_t> before = frame.Screen();
    for (BackgroundImage* b : {&missing, &tooWide}) {
        b->RestoreAll();
        b->Restore(0, 0, 10, 10);
    }
    EXPECT_EQ(DirtyRects(), std::vector<std::string>{"1,1,1,1"});
    EXPECT_EQ(frame.Screen(), before);
}

TEST_F(PictureObjectsTest, TheLoadedPictureIsReleasedOnEveryPath) {
    // Constructing and destroying many objects must not use up the handle table.
    TestFrame frame(16, 16, true);
    std::string name = Picture(8, 8);
    // Keeps the refusal messages of thousands of rounds out of the test output.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5000; ++i) {
        BackgroundImage made(name.c_str(), 16, 16, 0);
        // Covers the refused path: the file is readable, but no background results from it.
        BackgroundImage unmade(name.c_str(), 9000, 16, 0);
        SpriteImage sprite(name.c_str(), 0);
        ASSERT_EQ(made.valid, 1) << i;
        ASSERT_EQ(sprite.valid, 1) << i;
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(PictureObjectsTest, ATopDownPictureCentresAndShowsLikeABottomUpOne) {
    std::string up = Picture(20, 10);
    std::string down = FreshName("down");
    // A negative height stores the rows top-down. The pixel function is given screen positions
    // either way, so both files describe the same image.
    WritePicture(down, PictureOf(20, -10, Marked).Bytes());
    TestFrame frame(40, 30, true);
    BackgroundImage a(up.c_str(), 40, 30, 0), b(down.c_str(), 40, 30, 0);
    EXPECT_EQ(b.pictureHeight, 10);
    a.RestoreAll();
    std::vector<uint8_t> fromUp = frame.Screen();
    b.RestoreAll();
    EXPECT_EQ(frame.Screen(), fromUp);
    SpriteImage sprite(down.c_str(), 0);
    EXPECT_EQ(sprite.height, 10);
    ClearDirtyRects();
    sprite.Show(3, 4);
    EXPECT_EQ(DirtyRects(), std::vector<std::string>{"3,4,20,10"});
    EXPECT_EQ(frame.pixel(3, 4), Marked(0, 0));
    // The far corner: 3 + 19 is 22 and 4 + 9 is 13. Together with the near corner it would expose
    // a flipped picture.
    EXPECT_EQ(frame.pixel(22, 13), Marked(19, 9));
}

TEST_F(PictureObjectsTest, TheShellKeepsTheObjectsAsPointersThatTheAlarmSwaps) {
    TestFrame frame(64, 48, true);
    std::string normal = Picture(64, 48, [](int, int) { return uint8_t(0); });
    std::string alarm = Picture(64, 48, [](int, int) { return uint8_t(127); });
    Background = new BackgroundImage(normal.c_str(), ScreenWidth, ScreenHeight, 0);
    // Holds on to the normal background while the global points at the alarm's. Both exist at
    // once, and deleting one must leave the other usable.
    BackgroundImage* kept = Background;
    Background = new BackgroundImage(alarm.c_str(), ScreenWidth, ScreenHeight, 127);
    Background->RestoreAll();
    EXPECT_EQ(frame.pixel(10, 10), 127);
    delete Background;
    Background = kept;
    // Changing the pointer draws nothing by itself; the screen changes with this call.
    Background->RestoreAll();
    EXPECT_EQ(frame.pixel(10, 10), 0);
    delete Background;
    // The global outlives the test, so it must not keep pointing at the deleted object.
    Background = nullptr;
}

}  // namespace
