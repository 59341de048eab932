/*
 * Replaces the shared window, queue and timer state with fresh objects, then resets clock, input,
 * cursor and GDI.
 */
#include "win16/gdi/device.h"
#include "win16/user/testing.h"
#include "win16/user/windows_internal.h"

void ResetWindowSystem() {
    user::windows() = user::WindowSystem();
    user::ResetQueue();
    user::ResetTimers();
    user::ResetClock();
    user::ResetInput();
    user::ResetCursor();
    gdi::ResetGdi();
}
