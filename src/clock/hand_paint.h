// What DrawHand and DrawSecondTail share: putting a hand's polygons on the DC.
#pragma once

#include "win16/windows.h"

// Draws body (unless noBody) with a pen and brush in bodyColour and, when
// ratio is not exactly 1, tip with a pen and brush in tipColour; every
// object made is deleted again and the DC keeps the pen and brush it had.
void PaintHand(HDC dc, const POINT* body, const POINT* tip, int16_t tipCount, float ratio, COLORREF bodyColour,
               COLORREF tipColour, int16_t noBody);
