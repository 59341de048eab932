#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/display/rect_cover.h"
#include "src/display/shown_clock.h"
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

// What the screen shows, when it surely shows the last frame copied, and
// all that frame covered.
FrameLook shownLook;
bool lookShown = false;
DirtyRect shownCover{0, 0, 0, 0};

// The frame PrepareFrame found to be shown, and where it goes.
struct NextFrame {
    FrameLook look;
    DirtyRect hands;
    DirtyRect cover;  // the face and all the hands can reach
    bool handsBeyondFace;
    bool inPlace;  // only the hands can differ from what the screen shows
    bool ready;
};
NextFrame next{};

// All the hands can reach about their centre.
DirtyRect HandsRect(int16_t centreX, int16_t centreY) {
    return DirtyRect{int16_t(centreX - HAND_REACH), int16_t(centreY - HAND_REACH), 2 * HAND_REACH + 1,
                     2 * HAND_REACH + 1};
}

DirtyRect SpriteRect(const SpriteImage* sprite, int16_t left, int16_t top) {
    if (!sprite || !sprite->valid) return DirtyRect{0, 0, 0, 0};
    return DirtyRect{left, top, sprite->width, sprite->height};
}

// True when nothing is listed beyond what a frame covering cover copies anyway.
bool ListedWithin(const DirtyRect& cover) {
    for (int16_t i = 0; i < DirtyRectList.count; ++i) {
        if (!display::Contains(cover, DirtyRectList.entries[i])) return false;
    }
    return true;
}

// True when the screen shows the clock at this frame's place, in the same
// pictures, with nothing listed beyond what the frame covers anyway (the
// wipe of its own last place): only the hands can differ.
bool ShownInPlace(const FrameLook& look, const DirtyRect& cover) {
    if (!lookShown || look.sprite != shownLook.sprite || look.background != shownLook.background ||
        look.left != shownLook.left || look.top != shownLook.top || look.centreX != shownLook.centreX ||
        look.centreY != shownLook.centreY) {
        return false;
    }
    return ListedWithin(cover);
}

}  // namespace

void ForgetShownFrame() { lookShown = false; }

bool FrameOnScreen() { return lookShown && ListedWithin(shownCover); }

void NextClockPosition() {
    int16_t index = DriftPath.index;
    ClockPosition.x = int16_t(DriftPath.x[index] + ScreenWidth / 2 - PictureOffsetX - ClockPivot.x);
    ClockPosition.y = int16_t(DriftPath.y[index] + ScreenHeight / 2 - PictureOffsetY - ClockPivot.y);
    if (Settings.MoveClock) {
        DriftPath.index = int16_t((index + 1) % DriftPath.count);
    }
}

bool PrepareFrame() {
    // Nothing to draw into, or nowhere to put the clock: the saver is ending.
    if (!FrameBuffer.hdc || !DriftPath.x) {
        return false;
    }
    NextClockPosition();
    int16_t left = int16_t(ClockPosition.x + PictureOffsetX);
    int16_t top = int16_t(ClockPosition.y + PictureOffsetY);
    int16_t centreX = int16_t(ClockPosition.x + ClockPivot.x + PictureOffsetX);
    int16_t centreY = int16_t(ClockPosition.y + ClockPivot.y + PictureOffsetY);
    // The time and the alarm first: a switch of pictures restores the whole
    // background, and the clock is then drawn in its new colours.
    ClockTime time = UpdateClock();
    next.look =
        FrameLook{ClockSprite, Background, left, top, centreX, centreY, time, Settings.AlarmOn, Settings.AlarmAngle};
    DirtyRect face = SpriteRect(ClockSprite, left, top);
    next.hands = HandsRect(centreX, centreY);
    next.handsBeyondFace = !display::Contains(face, next.hands);
    next.cover = display::Union(face, next.hands);
    next.inPlace = ShownInPlace(next.look, next.cover);
    // A still clock changes once a second: the frames between copy nothing.
    next.ready = !(next.inPlace && next.look == shownLook);
    return next.ready;
}

void ShowFrame(HDC target) {
    if (!next.ready) {
        return;
    }
    next.ready = false;
    const FrameLook& look = next.look;
    const DirtyRect& hands = next.hands;
    SelectPalette(target, FrameBuffer.hPalette, FALSE);
    RealizePalette(target);
    if (ClockSprite) {
        ClockSprite->Show(look.left, look.top);
    }
    DrawClockHands(FrameBuffer.hdc, look.centreX, look.centreY, look.time.hours, look.time.minutes,
                   look.time.seconds);
    // Hands that reach past a small clock picture are listed and wiped
    // with it, or they would stay behind as it drifts on.
    if (next.handsBeyondFace) {
        PushDirtyRect(hands.x, hands.y, hands.width, hands.height);
    }
    // Where only the hands moved, only what they changed goes out.
    if (next.inPlace) {
        DirtyRect changed = display::ChangedSinceShown(next.cover);
        ClearDirtyRects();
        PushDirtyRect(changed.x, changed.y, changed.width, changed.height);
    }
    FlushDirtyRects(target);
    shownLook = look;
    lookShown = true;
    shownCover = next.cover;
    // A drifting clock is seldom drawn twice at one place: it keeps nothing,
    // and a second frame there copies all of itself.
    display::KeepShown(Settings.MoveClock ? DirtyRect{0, 0, 0, 0} : next.cover);
    // The wipe reaches the screen with the next frame's copy, together with
    // the clock at its new place: the screen never shows the bare background.
    if (ClockSprite && Background) {
        ClockSprite->Erase(*Background);
    }
    if (next.handsBeyondFace && Background) {
        Background->Restore(hands.x, hands.y, hands.width, hands.height);
    }
}

void DrawFrame(HDC target) {
    if (PrepareFrame()) {
        ShowFrame(target);
    }
}
