// Dialog templates as the program's resources hold them (type RT_DIALOG).
// Positions and sizes are in dialog units.
#pragma once

#include "win16/types.h"

struct DialogItemTemplate {
    int16_t id;        // -1 for a control without an id
    LPCSTR className;  // "BUTTON", "EDIT", "STATIC"
    LPCSTR text;
    DWORD style;       // WS_CHILD and WS_VISIBLE are implied
    int16_t x, y, cx, cy;
};

struct DialogTemplate {
    LPCSTR caption;
    DWORD style;
    int16_t x, y, cx, cy;
    LPCSTR fontName;
    int16_t pointSize;
    const DialogItemTemplate* items;  // in tab order
    int16_t itemCount;
};
