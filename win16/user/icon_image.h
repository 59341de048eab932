// Icon images as the program's icon resources hold them.
#pragma once

#include <cstdint>
#include <vector>

#include "win16/types.h"

namespace dialogs {

struct IconPixels {
    int16_t side = 0;              // icons are square
    std::vector<uint32_t> argb;  // rows top-down, alpha 0 where transparent
};

// Decodes a 32-bit Windows icon image: a BITMAPINFOHEADER of twice the
// icon's height, colour rows from the bottom up, then the 1-bit mask.
// False, and nothing decoded, for anything else.
bool DecodeIconImage(const BYTE* data, DWORD size, IconPixels* icon);
// Loads the icon resource and decodes it; false, and nothing decoded, when
// the resource is missing or not such an image.
bool LoadIconImage(HINSTANCE instance, HRSRC resource, IconPixels* icon);

// The stop sign of error message boxes: a red disc with a white cross.
const IconPixels& ErrorIcon();

}  // namespace dialogs
