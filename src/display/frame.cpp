#include "src/display/display.h"

// The frame cycle draws the clock into the frame buffer; without the pictures
// a frame has nothing to draw.
void DrawFrame(HDC) {}
