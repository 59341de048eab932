// Inside the SDL host only: noticing that a framework took back the window
// it gave us, so that the run ends quietly, as the framework asked.
#pragma once

namespace sdl_host {

// Watches the X window with this id from now on: its destruction or
// unmapping, and X errors naming it, mark it gone instead of reaching
// Xlib's handler, which prints and exits; a lost connection to the X server
// ends the process quietly. Asked once SDL's X11 video is up.
void WatchForeignWindow(unsigned long id);

// X events of these types reach the host too; the watch passes on no others.
void KeepForeignEvents(int firstType, int lastType);

// True once the watched window has been destroyed or unmapped.
bool ForeignWindowGone();

// True the first time it is asked after the window went: the run ends once.
// Called from the host's waiting, where the window may be asked after.
bool TakeForeignWindowGone();

}  // namespace sdl_host
