// Inside the Windows side (the doors and the Win32 host): a program started
// from a console, or with its standard error sent somewhere, has one; one
// started from the desktop (a screen saver is) has none.
#pragma once

#include <windows.h>

namespace host {

// The process's standard error; null when it has none.
HANDLE StandardError();

}  // namespace host
