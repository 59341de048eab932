// The saver shell: the program's entry, start-up and shutdown, the saver
// window's procedure and the close request. Its values are read program-wide.
#pragma once

#include "win16/windows.h"

struct BackgroundImage;
struct SpriteImage;

// A resource loaded and locked: the handle to release it and its bytes.
struct LockedResource {
    HGLOBAL handle;
    void* data;
};

extern char ClassName[128];
extern HINSTANCE WinGModule;
extern LockedResource BeepSound;
extern int16_t ScreenWidth;
extern int16_t ScreenHeight;
extern int16_t PictureWidth;
extern int16_t PictureHeight;
extern int16_t PictureOffsetX;
extern int16_t PictureOffsetY;
extern BackgroundImage* Background;
extern SpriteImage* ClockSprite;
extern HWND MainWindow;

// WinG's entry points, bound by name from "WING.DLL" at start-up.
extern WinGBitBltProc WinGBitBlt;
extern WinGCreateBitmapProc WinGCreateBitmap;
extern WinGRecommendDIBFormatProc WinGRecommendDIBFormat;
extern WinGCreateDCProc WinGCreateDC;
extern WinGSetDIBColorTableProc WinGSetDIBColorTable;

// The saver window's flags.
extern UINT TimerId;
// The frame timer's interval now: 30 ms, or longer while the clock waits
// for the next second.
extern UINT TimerElapse;
extern WORD Paused;
// Counts 30 ms periods of the timer's clock, not ticks: a clock that waits
// for the next second lets 33 periods pass between two ticks.
extern int32_t AutoStopCountdown;
// The timer's clock (GetTickCount) up to which AutoStopCountdown has counted.
extern DWORD CountedUntil;
extern WORD MouseStartCaptured;
extern POINT MouseStart;
extern WORD MouseCloseGuard;
extern WORD QuitAccepted;
// Set by the process entry when a screen-saver framework runs us in a window
// of its own: it owns input, unlocking and the end of the run, so the
// saver's close requests (the auto-stop tick among them) are ignored.
extern WORD CloseOwnedByFramework;
// The password prompt of a close request is open.
extern WORD ClosePromptOpen;

int16_t WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int16_t showCommand);
// 1 to run the message loop, 0 to end at once.
BOOL StartUp(HINSTANCE instance, HINSTANCE previous, int16_t showCommand, LPSTR commandLine);
BOOL IdleStep();
void ShutDown();
// The current background and clock picture objects, and the normal pair
// kept aside during a yellow alarm, freed.
void ReleasePictures();

LRESULT SaverWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Move the alarm time by n minutes, wrapping at the ends of the 12-hour dial.
void AlarmStepBack(int16_t n);
void AlarmStepForward(int16_t n);

// Every way of ending the saver asks here; the password decides.
void RequestClose(HWND owner);
