// What the shell's own files share; not for other rooms.
#pragma once

#include "win16/windows.h"

// Binds the five WinG entry points; on a missing one shows its message and
// answers 0.
BOOL BindWinG();

// The frame timer's interval while anything can change before the next
// second: the clock drifts, rings, or has a frame to show.
#define TICK_MS 30

void MouseTest();
void HandleKey(WPARAM virtualKey);
void HandleTick(HWND window);
// Sets the frame timer for the next tick: TICK_MS while anything can change
// sooner, else the next change of the second of the local time.
void NextTick(HWND window);
// After what may change the picture between two ticks (a paint, a refused
// close request): a timer that waits for the next second comes back to
// TICK_MS, so the next tick shows it as soon as it always has.
void ResumeTicks(HWND window);
// After a key, which may move the alarm hand, switch the alarm or pause:
// while the timer waits for the next second the frame is drawn now.
void ShowKeyNow(HWND window);
void HandleButton();

// PictureOffsetX and PictureOffsetY for the picture area centred on the screen.
void CentrePictureArea();
// WM_SIZE: the frame buffer for the first size, everything rebuilt for a new one.
void FollowWindowSize(int16_t width, int16_t height);
