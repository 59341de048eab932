/*
 * Defines the shell's process-wide values and can return them to their starting state within the
 * same process. The beep and the pictures are freed on the way, while the window, timer and WinG
 * module are merely forgotten.
 */
#include "src/shell/shell.h"
#include "src/shell/testing.h"

char ClassName[128];
HINSTANCE WinGModule;
LockedResource BeepSound;
int16_t ScreenWidth;
int16_t ScreenHeight;
int16_t PictureWidth;
int16_t PictureHeight;
int16_t PictureOffsetX;
int16_t PictureOffsetY;
BackgroundImage* Background;
SpriteImage* ClockSprite;
HWND MainWindow;

WinGBitBltProc WinGBitBlt;
WinGCreateBitmapProc WinGCreateBitmap;
WinGRecommendDIBFormatProc WinGRecommendDIBFormat;
WinGCreateDCProc WinGCreateDC;
WinGSetDIBColorTableProc WinGSetDIBColorTable;

UINT TimerId;
UINT TimerElapse;
// Set at load so that no timer frame runs before the frame buffer exists.
WORD Paused = 1;
// In 30 ms periods: 500000 * 30 ms is 15000 seconds, or 4 hours 10 minutes. The reset below
// repeats this number, so change both together.
int32_t AutoStopCountdown = 500000;
DWORD CountedUntil;
WORD MouseStartCaptured;
POINT MouseStart;
WORD MouseCloseGuard;
WORD QuitAccepted;
WORD CloseOwnedByFramework;
WORD ClosePromptOpen;

void ResetShellValues() {
    ClassName[0] = 0;
    WinGModule = HINSTANCE();
    // Clearing the record after the release keeps a second reset from freeing the same handle
    // again.
    if (BeepSound.handle) {
        GlobalUnlock(BeepSound.handle);
        FreeResource(BeepSound.handle);
    }
    BeepSound = LockedResource{};
    ScreenWidth = ScreenHeight = 0;
    PictureWidth = PictureHeight = 0;
    PictureOffsetX = PictureOffsetY = 0;
    ReleasePictures();
    MainWindow = HWND();
    WinGBitBlt = nullptr;
    WinGCreateBitmap = nullptr;
    WinGRecommendDIBFormat = nullptr;
    WinGCreateDC = nullptr;
    WinGSetDIBColorTable = nullptr;
    TimerId = 0;
    TimerElapse = 0;
    Paused = 1;
    AutoStopCountdown = 500000;
    CountedUntil = 0;
    MouseStartCaptured = 0;
    MouseStart = POINT{0, 0};
    MouseCloseGuard = 0;
    QuitAccepted = 0;
    CloseOwnedByFramework = 0;
    ClosePromptOpen = 0;
}
