// WinG: 8-bit device-independent bitmaps with a device context, copied to the
// screen through the palette realised on the destination. The saver binds
// these by name from "WING.DLL"; the types below are what it casts to.
#pragma once

#include "win16/gdi/gdi.h"

typedef BOOL (*WinGRecommendDIBFormatProc)(BITMAPINFO* info);
typedef HDC (*WinGCreateDCProc)();
typedef HBITMAP (*WinGCreateBitmapProc)(HDC dc, const BITMAPINFO* info, void** bits);
typedef BOOL (*WinGBitBltProc)(HDC destination, int16_t x, int16_t y, int16_t width, int16_t height, HDC source,
                               int16_t sourceX, int16_t sourceY);
typedef UINT (*WinGSetDIBColorTableProc)(HDC dc, UINT start, UINT count, const RGBQUAD* colors);

// Puts the built-in "WING.DLL" into KERNEL's module table.
void RegisterWinGModule();
