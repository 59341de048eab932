#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/image/image.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"

POINT ClockPosition;
POINT ClockPivot = {NORMAL_CLOCK_PIVOT_X, NORMAL_CLOCK_PIVOT_Y};

void NextClockPosition() {
    int16_t index = DriftPath.index;
    ClockPosition.x = int16_t(DriftPath.x[index] + ScreenWidth / 2 - PictureOffsetX - ClockPivot.x);
    ClockPosition.y = int16_t(DriftPath.y[index] + ScreenHeight / 2 - PictureOffsetY - ClockPivot.y);
    if (Settings.MoveClock) {
        DriftPath.index = int16_t((index + 1) % DriftPath.count);
    }
}

void DrawFrame(HDC target) {
    // Nothing to draw into, or nowhere to put the clock: the saver is ending.
    if (!FrameBuffer.hdc || !DriftPath.x) {
        return;
    }
    SelectPalette(target, FrameBuffer.hPalette, FALSE);
    RealizePalette(target);
    NextClockPosition();
    if (ClockSprite) {
        ClockSprite->Show(int16_t(ClockPosition.x + PictureOffsetX), int16_t(ClockPosition.y + PictureOffsetY));
    }
    UpdateClock(FrameBuffer.hdc, int16_t(ClockPosition.x + ClockPivot.x + PictureOffsetX),
                int16_t(ClockPosition.y + ClockPivot.y + PictureOffsetY));
    FlushDirtyRects(target);
    // The wipe reaches the screen with the next frame's copy, together with
    // the clock at its new place: the screen never shows the bare background.
    if (ClockSprite && Background) {
        ClockSprite->Erase(*Background);
    }
}
