// The picture files are read when the saver starts. The alarm's yellow
// pair is made hours later, at the alarm minute: a file removed or replaced
// in between changes nothing until the saver starts again.
#include <filesystem>
#include <fstream>
#include <string>

#include "src/clock/clock.h"
#include "src/clock/testing.h"
#include "src/display/testing.h"
#include "src/image/image.h"
#include "src/shell/shell.h"
#include "src/shell/testing.h"
#include "tests/clock/saver_fixture.h"
#include "win16/user/testing.h"

namespace {

// The colour index of an 8-bit block's pixel, rows in either order.
BYTE BlockPixel(HGLOBAL block, int x, int y) {
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(block));
    int stride = (int(header->biWidth) + 3) & ~3;
    int rows = header->biHeight < 0 ? -int(header->biHeight) : int(header->biHeight);
    int row = header->biHeight < 0 ? y : rows - 1 - y;
    const BYTE* bits = reinterpret_cast<const BYTE*>(header) + header->biSize + 4 * DibColourCount(header);
    BYTE index = bits[row * stride + x];
    GlobalUnlock(block);
    return index;
}

class PictureFilesTest : public SaverTest {
protected:
    // The alarm minute by colour, from two seconds before it; what the
    // yellow pair shows in its middle and inside its face's corner.
    void RingInColour(BYTE* background, BYTE* face) {
        Start("AlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\nSoundOff=1\r\n", 7, 29, 58);
        ChangeTheFiles();
        Frames(70);
        ASSERT_EQ(AlarmRinging, 1);
        ASSERT_TRUE(Background && ClockSprite);
        *background = BlockPixel(Background->dib, ScreenWidth / 2, ScreenHeight / 2);
        *face = BlockPixel(ClockSprite->dib, 15, 15);
    }
    // balarm.bmp becomes the grey clock face, clock2.bmp goes (the built-in
    // one would show), and the normal pair is replaced too.
    void ChangeTheFiles() {
        namespace fs = std::filesystem;
        // Removed first: copy_file as mingw builds it fails over an existing file,
        // whatever its options.
        fs::remove(dir + "/balarm.bmp");
        fs::copy_file(dir + "/clock.bmp", dir + "/balarm.bmp");
        fs::remove(dir + "/clock2.bmp");
        fs::remove(dir + "/b.bmp");
        fs::copy_file(dir + "/clock.bmp", dir + "/b.bmp");
        fs::remove(dir + "/clock.bmp");
    }
};

TEST_F(PictureFilesTest, AFileRemovedOrReplacedWhileTheSaverRunsChangesNothingUntilTheNextStart) {
    BYTE background = 0, face = 0;
    RingInColour(&background, &face);
    EXPECT_EQ(background, 127) << "balarm.bmp as it was at the start";
    EXPECT_EQ(face, kAlarmFaceIndex) << "clock2.bmp as it was at the start";
    SetTime(7, 31, 0);
    Frames(2);
    ASSERT_EQ(AlarmRinging, 0);
    EXPECT_EQ(BlockPixel(ClockSprite->dib, 15, 15), kFaceIndex) << "clock.bmp as it was, though it is gone";
    EXPECT_EQ(BlockPixel(Background->dib, ScreenWidth / 2, ScreenHeight / 2), 0) << "b.bmp as it was";

    // The next start reads the files as they are now.
    ShutDown();
    started = false;
    ResetWindowSystem();
    ResetShellValues();
    ResetDisplayValues();
    ResetClockValues();
    Start("AlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\nSoundOff=1\r\n", 7, 29, 58);
    Frames(70);
    ASSERT_EQ(AlarmRinging, 1);
    EXPECT_EQ(BlockPixel(Background->dib, ScreenWidth / 2, ScreenHeight / 2), kFaceIndex) << "the new balarm.bmp";
    EXPECT_NE(BlockPixel(ClockSprite->dib, 15, 15), kAlarmFaceIndex) << "the built-in clock2.bmp";
}

// A picture whose pixels the screen shows in other colours than its own is
// named once when the saver starts: the screen's colours are b.bmp's.
struct ColourCase {
    const char* what;
    const char* file;
    int index;          // the entry given another red
    const char* named;  // nullptr: nothing is said
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.what; }

const ColourCase ColourCases[] = {
    {"the clock's face", "clock.bmp", kFaceIndex, "clock.bmp"},
    {"the alarm clock's face", "clock2.bmp", kAlarmFaceIndex, "clock2.bmp"},
    {"the alarm background", "balarm.bmp", 127, "balarm.bmp"},
    {"the background where the clock is drawn", "b.bmp", kFaceIndex, "clock.bmp"},
    {"an entry no pixel uses", "clock.bmp", 200, nullptr},
    {"black, shown black whatever the table says", "clock.bmp", 0, nullptr},
    {"white, shown white whatever the table says", "clock2.bmp", 255, nullptr},
};

class ColourNoteTest : public PictureFilesTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ColourNoteTest, APictureShownInColoursNotItsOwnIsNamedOnceAtStart) {
    const ColourCase& c = GetParam();
    {
        std::fstream file(dir + "/" + c.file, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(14 + 40 + 4 * c.index + 2);
        file.put(char(7));
    }
    testing::internal::CaptureStderr();
    Start("AlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\nSoundOff=1\r\n", 7, 29, 58);
    Frames(70);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(AlarmRinging, 1) << "the alarm's pictures were made, and said nothing more";
    if (!c.named) {
        EXPECT_EQ(said, "");
        return;
    }
    const std::string in = dir + static_cast<char>(std::filesystem::path::preferred_separator);
    EXPECT_EQ(said, "tindo: the picture file " + in + c.named + " has other colours than the picture file " + in +
                        "b.bmp; the screen takes all its colours from b.bmp, so " + c.named + " is shown in those\n");
}

INSTANTIATE_TEST_SUITE_P(Table, ColourNoteTest, testing::ValuesIn(ColourCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}  // namespace
