#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/image/image.h"
#include "src/shell/shell.h"

void ShutDown() {
    UINT scratch = 0;
    SystemParametersInfo(SPI_SCREENSAVERRUNNING, 0, &scratch, 0);
    ReleaseFrameBuffer();
    if (WinGModule) {
        FreeLibrary(WinGModule);
    }
    // The player reads the beep straight from the resource: stop it first.
    sndPlaySound(nullptr, SND_ASYNC);
    GlobalUnlock(BeepSound.handle);
    FreeResource(BeepSound.handle);
    BeepSound = LockedResource{};
    ReleaseDriftPath();
    ReleasePictures();
    ShowCursor(TRUE);
}

void ReleasePictures() {
    delete Background;
    Background = nullptr;
    delete ClockSprite;
    ClockSprite = nullptr;
    // Ending during a yellow alarm: the normal pair is still kept aside.
    delete SavedBackground;
    SavedBackground = nullptr;
    delete SavedClockSprite;
    SavedClockSprite = nullptr;
    ForgetKeptPictures();
}
