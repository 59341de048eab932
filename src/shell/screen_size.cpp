// The saver window's size is the screen's. The first WM_SIZE sets the frame
// buffer up; a later one with another size means the screen changed under
// the saver (a new resolution, a monitor gone, the framework's window
// resized), and everything made for the old size is made again, so that the
// next frame shows the clock centred on the new screen.
#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/image/image.h"
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

namespace {

BOOL ResizeBackground(BackgroundImage* background) {
    return !background || background->Resize(ScreenWidth, ScreenHeight);
}

void ForgetSprite(SpriteImage* sprite) {
    if (sprite) {
        sprite->Forget();
    }
}

}  // namespace

void CentrePictureArea() {
    PictureOffsetX = int16_t((ScreenWidth - PictureWidth) / 2);
    PictureOffsetY = int16_t((ScreenHeight - PictureHeight) / 2);
}

void FollowWindowSize(int16_t width, int16_t height) {
    if (!FrameBuffer.hdc) {
        SetUpFrameBuffer();
        return;
    }
    // The pointer's place is counted anew on the changed screen: the change
    // itself (a new scale, the pointer kept inside a smaller screen) is no
    // reason to end the saver.
    MouseStartCaptured = 0;
    if (width <= 0 || height <= 0 || (width == ScreenWidth && height == ScreenHeight)) {
        return;
    }
    ScreenWidth = width;
    ScreenHeight = height;
    CentrePictureArea();
    if (!ResizeBackground(Background) || !ResizeBackground(SavedBackground) || !ResizeFrameBuffer() ||
        !BuildDriftPath()) {
        PostQuitMessage(0);
        return;
    }
    ForgetSprite(ClockSprite);
    ForgetSprite(SavedClockSprite);
    if (Background) {
        Background->RestoreAll();
    }
}
