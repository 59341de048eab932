// Inside USER's dialog manager: dialog units to pixels, and the dialog's
// own window placed over its owner.
#pragma once

#include "win16/gdi/text.h"
#include "win16/user/user.h"

namespace dialogs {

// A rectangle in dialog units as pixels: x * baseX / 4 and y * baseY / 8,
// each rounded as Windows' MulDiv rounds.
RECT DialogUnitsToPixels(const gdi::BaseUnits& units, int16_t x, int16_t y, int16_t cx, int16_t cy);

// Creates the hidden top-level window of a dialog whose client area has the
// size of client; its top-left corner lies at client's position from the
// owner's client area (from the screen's corner without an owner).
HWND CreateDialogWindow(LPCSTR caption, DWORD style, HWND owner, const RECT& client, HINSTANCE instance);

}  // namespace dialogs
