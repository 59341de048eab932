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
