// Inside the display room: the rectangle arithmetic of the frame cycle and
// of the copy to the screen.
#pragma once

#include "src/display/display.h"

namespace display {

// True when inner lies wholly inside outer; an empty inner lies anywhere.
bool Contains(const DirtyRect& outer, const DirtyRect& inner);
// The smallest rectangle holding both; an empty one adds nothing.
DirtyRect Union(const DirtyRect& a, const DirtyRect& b);
// Cuts the n rectangles to a width x height screen, drops the empty ones
// and puts together any two whose union is no larger than the two apart,
// until no such pair is left. Returns how many remain, at the front.
int16_t CoverRects(DirtyRect* rects, int16_t n, int width, int height);

}  // namespace display
