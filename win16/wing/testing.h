// For tests only: what WinGRecommendDIBFormat answers, so that every path of
// a caller's frame buffer set-up can be reached. RegisterWinGModule puts the
// answer back to top-down rows.
#pragma once

enum class WinGRecommendation { TopDown, BottomUp, Refused };

void SetWinGRecommendation(WinGRecommendation recommendation);

// Whether the copy to the screen may use the processor's wide vector
// instructions (the default), so that the plain loop is tested too on a
// processor that has them.
void AllowWideLookUp(bool allowed);
