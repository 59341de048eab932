// The desktop's close button on the host surface is the system menu's Close
// of the window the surface shows, as the close box is on Windows.
#include "win16/user/windows_internal.h"

namespace user {

void CloseAskedByHost() {
    const HWND window = windows().surfaceWindow;
    // While a modal box is open over it the window is disabled, and a
    // disabled window takes no command from its frame: the box comes first.
    if (!Find(window) || !IsWindowEnabled(window)) return;
    PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace user
