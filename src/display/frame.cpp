#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/display/rect_cover.h"
#include "src/image/image.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"

POINT ClockPosition;
POINT ClockPivot = {NORMAL_CLOCK_PIVOT_X, NORMAL_CLOCK_PIVOT_Y};

namespace {

// Everything a frame puts on the screen depends on.
struct FrameLook {
    const SpriteImage* sprite;
    const BackgroundImage* background;
    int16_t left;  // the clock picture's top-left corner
    int16_t top;
    int16_t centreX;  // the hands'
    int16_t centreY;
    ClockTime time;
    int16_t alarmOn;
    int16_t alarmAngle;
    bool operator==(const FrameLook&) const = default;
};

// What the screen shows, when it surely shows the last frame copied.
FrameLook shownLook;
bool lookShown = false;

// All the hands can reach about their centre.
DirtyRect HandsRect(int16_t centreX, int16_t centreY) {
    return DirtyRect{int16_t(centreX - HAND_REACH), int16_t(centreY - HAND_REACH), 2 * HAND_REACH + 1,
                     2 * HAND_REACH + 1};
}

DirtyRect SpriteRect(const SpriteImage* sprite, int16_t left, int16_t top) {
    if (!sprite || !sprite->valid) return DirtyRect{0, 0, 0, 0};
    return DirtyRect{left, top, sprite->width, sprite->height};
}

// True when this frame would copy what the screen shows already: the same
// look, and nothing listed beyond what the frame covers anyway (the wipe
// of its own last place).
bool ScreenShows(const FrameLook& look, const DirtyRect& cover) {
    if (!lookShown || !(look == shownLook)) return false;
    for (int16_t i = 0; i < DirtyRectList.count; ++i) {
        if (!display::Contains(cover, DirtyRectList.entries[i])) return false;
    }
    return true;
}

}  // namespace

void ForgetShownFrame() { lookShown = false; }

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
    NextClockPosition();
    int16_t left = int16_t(ClockPosition.x + PictureOffsetX);
    int16_t top = int16_t(ClockPosition.y + PictureOffsetY);
    int16_t centreX = int16_t(ClockPosition.x + ClockPivot.x + PictureOffsetX);
    int16_t centreY = int16_t(ClockPosition.y + ClockPivot.y + PictureOffsetY);
    // The time and the alarm first: a switch of pictures restores the whole
    // background, and the clock is then drawn in its new colours.
    ClockTime time = UpdateClock();
    FrameLook look{ClockSprite, Background, left, top, centreX, centreY, time, Settings.AlarmOn, Settings.AlarmAngle};
    DirtyRect face = SpriteRect(ClockSprite, left, top);
    DirtyRect hands = HandsRect(centreX, centreY);
    bool handsBeyondFace = !display::Contains(face, hands);
    // A still clock changes once a second: the frames between copy nothing.
    if (ScreenShows(look, display::Union(face, hands))) {
        return;
    }
    SelectPalette(target, FrameBuffer.hPalette, FALSE);
    RealizePalette(target);
    if (ClockSprite) {
        ClockSprite->Show(left, top);
    }
    DrawClockHands(FrameBuffer.hdc, centreX, centreY, time.hours, time.minutes, time.seconds);
    // Hands that reach past a small clock picture are listed and wiped
    // with it, or they would stay behind as it drifts on.
    if (handsBeyondFace) {
        PushDirtyRect(hands.x, hands.y, hands.width, hands.height);
    }
    FlushDirtyRects(target);
    shownLook = look;
    lookShown = true;
    // The wipe reaches the screen with the next frame's copy, together with
    // the clock at its new place: the screen never shows the bare background.
    if (ClockSprite && Background) {
        ClockSprite->Erase(*Background);
    }
    if (handsBeyondFace && Background) {
        Background->Restore(hands.x, hands.y, hands.width, hands.height);
    }
}
