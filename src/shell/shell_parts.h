// What the shell's own files share; not for other rooms.
#pragma once

#include "win16/windows.h"

// Binds the five WinG entry points; on a missing one shows its message and
// answers 0.
BOOL BindWinG();

void MouseTest();
void HandleKey(WPARAM virtualKey);
void HandleTick(HWND window);
void HandleButton();

// PictureOffsetX and PictureOffsetY for the picture area centred on the screen.
void CentrePictureArea();
// WM_SIZE: the frame buffer for the first size, everything rebuilt for a new one.
void FollowWindowSize(int16_t width, int16_t height);
