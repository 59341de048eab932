// Inside the display room: what the screen shows of a clock that stands
// still, so that a second's frame copies only the pixels the hands moved.
#pragma once

#include "src/display/display.h"

namespace display {

// Keeps the frame buffer's pixels of r, which the screen now shows.
void KeepShown(const DirtyRect& r);
// The smallest rectangle in which the frame buffer differs from what was
// kept of r: empty when nothing does, all of r (cut to the screen) when
// what was kept is not r.
DirtyRect ChangedSinceShown(const DirtyRect& r);

}  // namespace display
