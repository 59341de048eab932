// Inside the SDL host only: showing each pixel of the framebuffer as a
// k x k block on large screens, so a 640 x 480 picture stays a fair size.
#pragma once

#include <cstdint>

#include "win16/host/host.h"

namespace sdl_host {

// The smallest screen, in pixels the program sees, that automatic scaling
// leaves: the largest k with width / k and height / k at least this.
constexpr int AutoScaleMinWidth = 1280;
constexpr int AutoScaleMinHeight = 960;

// The factor for a display of width x height physical pixels: asked > 0
// forces it (never beyond what leaves one pixel), anything else picks the
// largest k >= 1 that leaves at least 1280 x 960.
int ChooseScale(int width, int height, int asked);

// Floor division, so a pointer left of or above the window stays outside it.
int Unscale(int physical, int scale);

// Copies logical rectangle r of the 0x00RRGGBB pixels in from (pitch in
// pixels) into to (pitch in pixels) as scale x scale blocks, at r's scaled
// position. The caller clips r to both images first.
void ScaleUp(const uint32_t* from, int fromPitch, const host::Rect& r, int scale, uint32_t* to, int toPitch);

}  // namespace sdl_host
