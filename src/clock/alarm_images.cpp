#include <new>

#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/image/image.h"
#include "src/shell/shell.h"

BackgroundImage* SavedBackground;
SpriteImage* SavedClockSprite;

namespace {

constexpr WORD AlarmFill = 127;  // the yellow of the alarm pictures
constexpr BYTE AlarmKey = 63;    // an index the yellow clock face never uses
constexpr int16_t AlarmPivotX = 180;
constexpr const char* AlarmBackgroundName = "balarm.bmp";
constexpr const char* AlarmClockName = "clock2.bmp";

}  // namespace

void KeepAlarmPictures() {
    ForgetKeptPictures();
    KeepPicture(AlarmBackgroundName);
    KeepPicture(AlarmClockName);
}

void ReportAlarmColours(const RGBQUAD* screen, LPCSTR screenName) {
    ReportUnsharedColours(screen, screenName, AlarmBackgroundName);
    ReportUnsharedColours(screen, screenName, AlarmClockName);
}

void SwapAlarmImages(int16_t alarm) {
    if (alarm == 1) {
        SavedBackground = Background;
        SavedClockSprite = ClockSprite;
        // Without memory for an object its slot stays empty, and the frame
        // draws nothing for it.
        Background = new (std::nothrow) BackgroundImage(AlarmBackgroundName, ScreenWidth, ScreenHeight, AlarmFill);
        ClockSprite = new (std::nothrow) SpriteImage(AlarmClockName, AlarmKey);
        ClockPivot = POINT{AlarmPivotX, NORMAL_CLOCK_PIVOT_Y};
    } else {
        if (SavedBackground) {
            delete Background;
            Background = SavedBackground;
            SavedBackground = nullptr;
            delete ClockSprite;
            ClockSprite = SavedClockSprite;
            SavedClockSprite = nullptr;
        }
        ClockPivot = POINT{NORMAL_CLOCK_PIVOT_X, NORMAL_CLOCK_PIVOT_Y};
    }
    // The whole screen changes colour: redraw all of it with the next copy.
    if (Background) {
        Background->RestoreAll();
    }
}
