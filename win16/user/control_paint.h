// Drawing helpers for the Windows 3.1 look of dialogs and their controls.
#pragma once

#include <cstdint>

#include "win16/types.h"

namespace dialogs {

// Windows 3.1's default colour scheme.
inline constexpr uint32_t kWindowColour = 0xFFFFFF;
inline constexpr uint32_t kTextColour = 0x000000;
inline constexpr uint32_t kFaceColour = 0xC0C0C0;
inline constexpr uint32_t kShadowColour = 0x808080;
inline constexpr uint32_t kHighlightColour = 0xFFFFFF;
inline constexpr uint32_t kFrameColour = 0x000000;
inline constexpr uint32_t kSelectionColour = 0x000080;
inline constexpr uint32_t kSelectedTextColour = 0xFFFFFF;

void Fill(HDC dc, const RECT& rect, uint32_t rgb);
void Frame(HDC dc, const RECT& rect, uint32_t rgb);  // one pixel wide, inside rect
void HorizontalLine(HDC dc, int16_t x0, int16_t x1, int16_t y, uint32_t rgb);  // x1 not drawn
void VerticalLine(HDC dc, int16_t x, int16_t y0, int16_t y1, uint32_t rgb);    // y1 not drawn
// The dotted rectangle that marks the control with the keyboard focus.
void FocusFrame(HDC dc, const RECT& rect);
RECT Inflate(const RECT& rect, int16_t dx, int16_t dy);

}  // namespace dialogs
