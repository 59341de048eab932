// The entry points of the built-in "WING.DLL", bound by name through
// GetProcAddress; their types are the ones wing.h gives.
#pragma once

#include "win16/wing/wing.h"

BOOL WinGRecommendDIBFormat(BITMAPINFO* info);
HDC WinGCreateDC();
HBITMAP WinGCreateBitmap(HDC dc, const BITMAPINFO* info, void** bits);
BOOL WinGBitBlt(HDC destination, int16_t x, int16_t y, int16_t width, int16_t height, HDC source,
                int16_t sourceX, int16_t sourceY);
UINT WinGSetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors);
