/*
 * Runs the saver through its alarm minutes on a headless host with a virtual clock and checks what
 * rings, what is drawn and what is put back. A case gives Start the settings text and a time of
 * day, moves on by frames of 30 ms, then reads the shell's own values, the host's list of sound
 * calls and the pixels on the screen. An alarm shows itself in one of two ways: a looping beep
 * over unchanged pictures, or a yellow pair of pictures while the normal pair is kept aside. Host
 * faults known beforehand are set before Start; changes to Settings or BeepSound come after it.
 */
#include <string>

#include "src/clock/clock.h"
#include "src/image/image.h"
#include "src/display/display.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/case_name.h"
#include "tests/clock/saver_fixture.h"
#include "win16/gdi/objects.h"

namespace {

// One alarm setting and one time of day. The alarm's fields are plain ints so that values outside
// the dial, such as 12:00 or 1:60, can be tried.
struct MinuteCase {
    int alarmHrs, alarmMins;
    int hour, minute, second;
    bool rings;
};

// GoogleTest wants each case name in a suite to be unique, so the text carries all five numbers.
// CaseName turns "alarm -1:00 at 23:00:00" into alarm_minus1_00_at_23_00_00.
std::string Name(const MinuteCase& c) {
    char text[64];
    std::snprintf(text, sizeof text, "alarm %d:%02d at %02d:%02d:%02d", c.alarmHrs, c.alarmMins, c.hour, c.minute,
                  c.second);
    return text;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. PrintedCaseName relies on it: without it the name would be made from the raw bytes of the
// struct.
void PrintTo(const MinuteCase& c, std::ostream* out) { *out << Name(c); }

class AlarmMinuteTest : public SaverTest, public ::testing::WithParamInterface<MinuteCase> {};

}  // namespace

TEST_P(AlarmMinuteTest, TheAlarmRingsForItsMinuteOnTheTwelveHourDial) {
    const MinuteCase& c = GetParam();
    Start("AlarmOn=0\r\n", c.hour, c.minute, c.second);
    // Set here rather than in the file, which folds hours of 12 or more.
    Settings.AlarmOn = 1;
    Settings.AlarmHrs = int16_t(c.alarmHrs);
    Settings.AlarmMins = int16_t(c.alarmMins);
    // The hand's angle goes with the time: half a degree a minute and 30 degrees an hour, so 7:30
    // gives 15 + 210 = 225.
    Settings.AlarmAngle = int16_t(c.alarmMins / 2 + c.alarmHrs * 30);
    Frame();
    EXPECT_EQ(AlarmRinging, c.rings ? 1 : 0) << Name(c);
    EXPECT_EQ(Plays(), c.rings ? 1 : 0) << Name(c);
}

// An alarm at 0:00 must ring at both 0:00 and 12:00, from second 0 to second 59, and not a second
// to either side. The out-of-range alarms are tried where folding would put them: 1:60 at 2:00,
// 2:-1 at 1:59, -1:00 at 23:00.
INSTANTIATE_TEST_SUITE_P(Minutes, AlarmMinuteTest,
                         ::testing::Values(MinuteCase{0, 0, 0, 0, 0, true}, MinuteCase{0, 0, 0, 0, 59, true},
                                           MinuteCase{0, 0, 12, 0, 0, true}, MinuteCase{0, 0, 12, 0, 59, true},
                                           MinuteCase{0, 0, 0, 1, 0, false}, MinuteCase{0, 0, 23, 59, 59, false},
                                           MinuteCase{0, 0, 11, 59, 59, false}, MinuteCase{7, 30, 7, 30, 0, true},
                                           MinuteCase{7, 30, 19, 30, 10, true}, MinuteCase{7, 30, 7, 31, 0, false},
                                           MinuteCase{7, 30, 19, 29, 59, false}, MinuteCase{7, 30, 8, 30, 0, false},
                                           // Out of range: no time of day matches.
                                           MinuteCase{12, 0, 12, 0, 0, false}, MinuteCase{12, 0, 0, 0, 0, false},
                                           MinuteCase{-1, 0, 23, 0, 0, false}, MinuteCase{13, 0, 13, 0, 0, false},
                                           MinuteCase{1, 60, 2, 0, 0, false}, MinuteCase{1, 60, 1, 59, 0, false},
                                           MinuteCase{2, -1, 1, 59, 0, false}, MinuteCase{2, -1, 2, 0, 0, false}),
                         PrintedCaseName());

TEST_F(SaverTest, ASwitchedOffAlarmNeverRingsAndHasNoHand) {
    Start("AlarmOn=0\r\nAlarmHrs=7\r\nAlarmMins=30\r\n", 7, 30, 0);
    Frames(5);
    EXPECT_EQ(AlarmRinging, 0);
    EXPECT_EQ(Plays(), 0);
    // The alarm hand would lie along 225 degrees, its green tip reaching
    // past the hour hand's 104 pixels.
    EXPECT_EQ(host.Pixel(320 - 78, 240 + 78), 0x808080u);
    // At 7:30 the hour hand lies along 225 degrees too. This point is about 85 pixels from the
    // centre (60 each way), within its 104, while the one above is about 110 away and must show
    // the bare face.
    EXPECT_EQ(host.Pixel(320 - 60, 240 + 60), 0xFFFFFFu) << "the hour hand under it";
}

TEST_F(SaverTest, TheSoundLoopsForTheMinuteAndStopsOnTheFirstFrameAfter) {
    Start("AlarmOn=1\r\nAlarmHrs=0\r\nAlarmMins=0\r\n", 0, 0, 58);
    EXPECT_EQ(AlarmRinging, 1) << "the first paint's frame starts it";
    ASSERT_EQ(Plays(), 1);
    const auto& first = host.Sounds().back();
    EXPECT_TRUE(first.play);
    EXPECT_TRUE(first.loop);
    // Counted after the alarm has started, so the later comparison shows that no ringing frame
    // asks for silence, which would cut the loop.
    int stopsWhileRinging = Stops();
    Frames(60);  // 1.8 s: still within 00:00
    EXPECT_EQ(AlarmRinging, 1);
    EXPECT_EQ(Plays(), 1) << "started once, looping by itself";
    EXPECT_EQ(Stops(), stopsWhileRinging);
    Frames(10);  // past 00:01:00
    EXPECT_EQ(AlarmRinging, 0);
    EXPECT_FALSE(host.Sounds().back().play);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(SaverTest, EveryFrameOutsideAnAlarmAsksForSilence) {
    Start("AlarmOn=1\r\nAlarmHrs=3\r\nAlarmMins=0\r\n", 10, 0, 0);
    int before = Stops();
    // One stop request for each frame, 25 in all, even though nothing has been playing.
    Frames(25);
    EXPECT_EQ(Stops(), before + 25);
    EXPECT_EQ(Plays(), 0);
}

// The expected values start from an alarm at 7:30 that is on: down switches it off and leaves the
// minutes, the others move it by 1 or 5 minutes and leave it on.
struct KeyCase {
    uint16_t vk;
    const char* name;
    int16_t alarmOn, alarmMins;  // after the key
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class AlarmKeyTest : public SaverTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AlarmKeyTest, AnArrowOrPlusOrMinusEndsARingingAlarmOnTheNextFrame) {
    Start("AlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\nKeysPermitted=1\r\n", 19, 30, 5);
    RunUntil(host.Now() + 100);
    ASSERT_EQ(AlarmRinging, 1);
    // Two steps are told apart here: by at + 1 the key has changed the settings, and by at + 40 a
    // 30 ms tick has passed, so a frame has seen the alarm no longer match and stopped the sound.
    uint32_t at = host.Now() + 10;
    host.Key(at, GetParam().vk);
    RunUntil(at + 1);
    EXPECT_EQ(Settings.AlarmOn, GetParam().alarmOn);
    EXPECT_EQ(Settings.AlarmMins, GetParam().alarmMins);
    RunUntil(at + 40);
    EXPECT_EQ(AlarmRinging, 0);
    EXPECT_FALSE(host.Sounds().back().play);
    // With KeysPermitted=1 these keys set the alarm and must not end the saver.
    EXPECT_FALSE(QuitAccepted);
}

INSTANTIATE_TEST_SUITE_P(Keys, AlarmKeyTest,
                         ::testing::Values(KeyCase{VK_DOWN, "down", 0, 30}, KeyCase{VK_RIGHT, "right", 1, 31},
                                           KeyCase{VK_LEFT, "left", 1, 29}, KeyCase{VK_ADD, "plus", 1, 35},
                                           KeyCase{VK_SUBTRACT, "minus", 1, 25}),
                         PrintedCaseName());

TEST_F(SaverTest, SoundOffRingsInYellowAndTheNormalPicturesComeBackAfter) {
    Start("AlarmOn=1\r\nAlarmHrs=0\r\nAlarmMins=0\r\nSoundOff=1\r\n", 11, 59, 59);
    // Kept to show by address that the same two objects are set aside and later put back, not made
    // anew.
    BackgroundImage* normalBackground = Background;
    SpriteImage* normalClock = ClockSprite;
    // The pivot tells the two clock pictures apart: x is 179 for the normal one and 180 for the
    // yellow one.
    EXPECT_EQ(ClockPivot.x, 179);
    EXPECT_EQ(FrameBufferPixel(5, 5), 0);
    // 40 frames are 1.2 s, which takes 11:59:59 to just past 12:00:00; the 2000 frames further
    // down add the 60 s that end the minute.
    Frames(40);  // into 12:00
    ASSERT_EQ(AlarmRinging, 1);
    EXPECT_EQ(Plays(), 0) << "no sound with SoundOff";
    EXPECT_EQ(SavedBackground, normalBackground);
    EXPECT_EQ(SavedClockSprite, normalClock);
    EXPECT_NE(Background, normalBackground);
    EXPECT_EQ(ClockPivot.x, 180);
    EXPECT_EQ(ClockPivot.y, 177);
    Frame();
    EXPECT_EQ(FrameBufferPixel(5, 5), 127);
    EXPECT_EQ(host.Pixel(5, 5), kYellowRgb);
    // The picture's pivot sits on the screen's centre, so this is the picture's own pixel (20,
    // 20): 320 - 180 + 20 across and 240 - 177 + 20 down.
    EXPECT_EQ(host.Pixel(320 - 180 + 20, 240 - 177 + 20), 0xFAF0BEu) << "the yellow clock face";
    Frames(2000);  // past 12:01
    EXPECT_EQ(AlarmRinging, 0);
    EXPECT_EQ(Background, normalBackground);
    EXPECT_EQ(ClockSprite, normalClock);
    EXPECT_EQ(SavedBackground, nullptr);
    EXPECT_EQ(SavedClockSprite, nullptr);
    EXPECT_EQ(ClockPivot.x, 179);
    EXPECT_EQ(ClockPivot.y, 177);
    EXPECT_EQ(FrameBufferPixel(5, 5), 0);
    EXPECT_EQ(host.Pixel(5, 5), 0u);
    EXPECT_EQ(host.Pixel(320 - 179 + 20, 240 - 177 + 20), 0x808080u);
}

TEST_F(SaverTest, AScreenResizedDuringAYellowAlarmKeepsBothPairsOfPicturesToItsSize) {
    Start("AlarmOn=1\r\nAlarmHrs=0\r\nAlarmMins=0\r\nSoundOff=1\r\n", 11, 59, 59);
    Frames(40);  // into 12:00
    ASSERT_EQ(AlarmRinging, 1);
    host.ResizeScreenAt(host.Now(), 1024, 768);
    MSG msg;
    // The peek is made for its side effect: it asks for WM_USER alone and removes nothing, and its
    // result is not used. UpdateWindow then has any pending paint done before the next frame.
    PeekMessage(&msg, MainWindow, WM_USER, WM_USER, PM_NOREMOVE);
    UpdateWindow(MainWindow);
    Frame();
    // The point lies outside the old 640 x 480, so only pictures of the new size can colour it.
    EXPECT_EQ(host.Pixel(1000, 700), kYellowRgb) << "the yellow fills the new screen";
    EXPECT_EQ(host.Pixel(512 - 180 + 20, 384 - 177 + 20), 0xFAF0BEu) << "the yellow clock face, centred anew";
    Frames(2000);  // past 12:01
    ASSERT_EQ(AlarmRinging, 0);
    EXPECT_EQ(Background->width, 1024) << "the normal pictures, kept aside, were resized too";
    EXPECT_EQ(Background->height, 768);
    EXPECT_EQ(host.Pixel(1000, 700), 0u);
    EXPECT_EQ(host.Pixel(512 - 179 + 20, 384 - 177 + 20), 0x808080u);
}

TEST_F(SaverTest, WithoutASoundDeviceTheAlarmIsYellow) {
    // SoundOff is not set here: the lack of a device alone must bring the yellow pictures.
    host.SetAudioDevices(0);
    Start("AlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\n", 7, 30, 0);
    Frame();
    EXPECT_EQ(AlarmRinging, 1);
    EXPECT_EQ(Plays(), 0);
    EXPECT_EQ(ClockPivot.x, 180);
    EXPECT_EQ(host.Pixel(5, 5), kYellowRgb);
}

enum class BeepFault { Refused, NoBeepResource, DeviceDiesWhileRinging };

struct BeepFaultCase {
    BeepFault fault;
    const char* name;
};

void PrintTo(const BeepFaultCase& c, std::ostream* out) { *out << c.name; }

class BeepFaultTest : public SaverTest, public ::testing::WithParamInterface<BeepFaultCase> {};

TEST_P(BeepFaultTest, AnAlarmWhoseBeepFailsIsYellowForTheRestOfItsMinute) {
    const BeepFault fault = GetParam().fault;
    host.SetPlayFails(fault == BeepFault::Refused);
    Start("AlarmOn=1\r\nAlarmHrs=0\r\nAlarmMins=0\r\n", 11, 59, 59);
    if (fault == BeepFault::NoBeepResource) {
        // Cleared after Start, since StartUp fills it, and before the alarm, which is still a
        // second away. The handle stays, because ShutDown unlocks and frees the resource through
        // it.
        BeepSound.data = nullptr;
    }
    Frames(40);  // into 12:00
    ASSERT_EQ(AlarmRinging, 1);
    if (fault == BeepFault::DeviceDiesWhileRinging) {
        ASSERT_EQ(AlarmSounding, 1);
        EXPECT_EQ(host.Pixel(5, 5), 0u) << "the beep alone rings while its device works";
        // The device dies in mid-ring, and the single frame that follows must notice it, stop the
        // sound and change to yellow.
        host.FailSound();
        Frame();
        EXPECT_FALSE(host.Sounds().back().play) << "the dead device is let go";
    }
    EXPECT_EQ(AlarmSounding, 0);
    EXPECT_EQ(ClockPivot.x, 180);
    EXPECT_EQ(host.Pixel(5, 5), kYellowRgb);
    // Whatever number of plays this fault led to, it must not grow during the rest of the minute.
    int plays = Plays();
    EXPECT_LE(plays, 1) << "the beep is not tried again within the minute";
    Frames(1000);  // 30 s on, still 12:00
    EXPECT_EQ(host.Pixel(5, 5), kYellowRgb);
    EXPECT_EQ(Plays(), plays);
    Frames(1000);  // past 12:01
    EXPECT_EQ(AlarmRinging, 0);
    EXPECT_EQ(ClockPivot.x, 179);
    EXPECT_EQ(host.Pixel(5, 5), 0u);
    EXPECT_EQ(SavedBackground, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faults, BeepFaultTest,
                         ::testing::Values(BeepFaultCase{BeepFault::Refused, "the device cannot start"},
                                           BeepFaultCase{BeepFault::NoBeepResource, "no beep was loaded"},
                                           BeepFaultCase{BeepFault::DeviceDiesWhileRinging,
                                                         "the device fails while ringing"}),
                         PrintedCaseName());

TEST_F(SaverTest, TheNextAlarmTriesTheBeepAgainAfterADeviceFailed) {
    Start("AlarmOn=1\r\nAlarmHrs=0\r\nAlarmMins=0\r\n", 0, 0, 50);
    ASSERT_EQ(AlarmSounding, 1);
    host.FailSound();
    Frame();
    ASSERT_EQ(AlarmSounding, 0);
    // A frame outside the alarm's minute is needed between the two rings: it ends the first alarm,
    // so that 12:00 counts as a new one and may try the beep again.
    SetTime(0, 1, 0);
    Frame();
    ASSERT_EQ(AlarmRinging, 0);
    SetTime(12, 0, 0);  // the same alarm twelve hours on, the device back
    Frame();
    EXPECT_EQ(AlarmSounding, 1);
    EXPECT_EQ(Plays(), 2);
    EXPECT_EQ(host.Pixel(5, 5), 0u);
}

TEST_F(SaverTest, TheSoundAlarmsEndRepaintsTheWholeScreenOnce) {
    Start("AlarmOn=1\r\nAlarmHrs=0\r\nAlarmMins=0\r\n", 0, 0, 59);
    ASSERT_EQ(AlarmRinging, 1);
    // Counts the copies to the screen that cover exactly 640 x 480; smaller rectangles, as for the
    // clock alone, do not count.
    auto wholeScreens = [this] {
        int n = 0;
        for (const host::Rect& r : host.Flushed()) n += r.x == 0 && r.y == 0 && r.width == 640 && r.height == 480;
        return n;
    };
    // Forgets what Start copied, so that only the frames below are counted.
    host.Flushed().clear();
    Frames(20);
    EXPECT_EQ(wholeScreens(), 0) << "ringing by sound leaves the pictures alone";
    Frames(40);
    EXPECT_EQ(AlarmRinging, 0);
    EXPECT_EQ(wholeScreens(), 1);
    EXPECT_EQ(ClockPivot.x, 179);
    Frames(40);
    EXPECT_EQ(wholeScreens(), 1);
}

TEST_F(SaverTest, TenThousandFramesThroughAYellowAlarmLeaveNoGdiObjectBehind) {
    Start("AlarmOn=1\r\nAlarmHrs=0\r\nAlarmMins=0\r\nSoundOff=1\r\n", 11, 58, 30);
    Frame();
    // The baseline is taken after a frame has been drawn, so objects kept from one frame to the
    // next are already in it. The 10000 frames are 300 s, from 11:58:30 to 12:03:30, and take in
    // the change to yellow and back.
    size_t before = gdi::LiveObjects();
    bool rang = false;
    for (int i = 0; i < 10000; ++i) {
        Frame();
        rang = rang || AlarmRinging;
    }
    EXPECT_TRUE(rang);
    EXPECT_EQ(AlarmRinging, 0);
    EXPECT_EQ(gdi::LiveObjects(), before);
}

TEST_F(SaverTest, TheBeepLoopsAsOneSecondWhoseSeamIsSilent) {
    Start("AlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\n", 7, 30, 0);
    ASSERT_EQ(Plays(), 1);
    const host::HeadlessHost::SoundCall& call = host.Sounds().back();
    EXPECT_EQ(call.format.rate, 22050);
    EXPECT_EQ(call.format.channels, 1);
    EXPECT_EQ(call.format.bits, 8);
    EXPECT_TRUE(call.loop);
    // At 22050 samples a second, one channel and one byte a sample, 22050 bytes last one second.
    ASSERT_EQ(host.playingBytes, 22050u) << "exactly one second, so the beeps come once a second";
    ASSERT_NE(host.playing, nullptr);
    // The player goes from the last sample straight to the first: both are
    // the silent midpoint, so the seam makes no click.
    EXPECT_EQ(host.playing[22049], 128);
    EXPECT_EQ(host.playing[0], 128);
    EXPECT_LE(std::abs(host.playing[1] - 128), 2);
    // Read straight from the resource the saver holds locked.
    EXPECT_EQ(host.playing, static_cast<const uint8_t*>(BeepSound.data) + 44);
    // The pointer equality above means that the player works on the resource's own memory, which
    // is why ShutDown stops the sound before it frees the beep.
    SetTime(7, 31, 0);
    Frame();
    EXPECT_EQ(host.playing, nullptr) << "stopped in the first frame after the minute";
}

TEST_F(SaverTest, EndingDuringAYellowAlarmReleasesBothPairsOfPictures) {
    Start("AlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\nSoundOff=1\r\n", 7, 30, 0);
    // The first paint has already changed to yellow, so both pairs exist when ShutDown reaches
    // ReleasePictures, which must delete and null all four.
    ASSERT_NE(SavedBackground, nullptr);
    ShutDown();
    started = false;
    EXPECT_EQ(Background, nullptr);
    EXPECT_EQ(ClockSprite, nullptr);
    EXPECT_EQ(SavedBackground, nullptr);
    EXPECT_EQ(SavedClockSprite, nullptr);
}
