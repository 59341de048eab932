// The clock room: the local time, the alarm and its signal, and the hands.
#pragma once

#include "win16/windows.h"

// Step 4 of every frame, after the clock face is drawn into the frame buffer
// and before the changed rectangles are copied to the screen: reads the
// time, starts or stops the alarm signal, and draws the hands on the frame
// buffer's device context about the hands' centre (screen coordinates).
void UpdateClock(HDC frameDC, int16_t centreX, int16_t centreY);
