// Message parameters are 32 bits wide, as on the 16-bit platform, but our
// pointers are wider. A pointer travels in an lParam as a short-lived
// ticket: WM_CREATE's CREATESTRUCT, WM_SETTEXT's and WM_GETTEXT's text.
// A ticket stays good for the next 255 pointers passed.
#pragma once

#include "win16/types.h"

namespace user {

LPARAM PointerParam(const void* pointer);
void* ParamPointer(LPARAM param);

}  // namespace user
