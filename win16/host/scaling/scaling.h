// For every host that shows the framebuffer on a real display (the SDL and
// the Win32 host): showing each pixel of the framebuffer as a k x k block on
// large screens, so a 640 x 480 picture stays a fair size, and reducing a
// framebuffer larger than a small window (a framework's preview) so that the
// whole picture shows in it; and mapping points between the two.
#pragma once

#include <cstdint>

#include "win16/host/host.h"

namespace scaling {

// The smallest screen, in pixels the program sees, that automatic scaling
// leaves: the largest k with width / k and height / k at least this.
constexpr int AutoScaleMinWidth = 1280;
constexpr int AutoScaleMinHeight = 960;

// The saver's picture area: a display smaller than this in either direction
// gets a framebuffer that holds it whole, shown reduced.
constexpr int PictureAreaWidth = 640;
constexpr int PictureAreaHeight = 480;
// Beyond this a reduced framebuffer grows no further, so a window of a
// strange shape (a few pixels high, very wide) costs no more than a large
// screen; its picture is then squeezed in one direction.
constexpr int ReducedMostWidth = 4 * PictureAreaWidth;
constexpr int ReducedMostHeight = 4 * PictureAreaHeight;

// How the framebuffer is shown on the display.
struct PixelScale {
    int up = 1;  // each framebuffer pixel as up x up display pixels
    // Non-zero for a display smaller than the picture area: the
    // framebuffer's size, larger than the display's, each display pixel
    // the average of the framebuffer pixels it covers.
    int reducedWidth = 0;
    int reducedHeight = 0;

    bool Reduced() const { return reducedWidth > 0; }
    // The whole factor blocks are drawn at: 1 for a reduced framebuffer.
    int Up() const { return Reduced() ? 1 : up; }
};

// The scale for a display of width x height physical pixels. Smaller than
// the picture area in either direction: reduced, to a framebuffer of the
// display's shape that holds the picture area. Otherwise whole factors:
// asked > 0 forces one (never beyond what leaves one pixel), anything else
// picks the largest k >= 1 that leaves at least 1280 x 960.
PixelScale ChooseScale(int width, int height, int asked);

// Floor division, so a pointer left of or above the window stays outside it.
int Unscale(int physical, int scale);

// The scale a host chose for its display, kept until the asked scale or the
// display changes.
class ScaleChoice {
public:
    // asked as for ChooseScale; the next Get chooses again.
    void Ask(int asked) {
        asked_ = asked;
        chosen_ = false;
    }
    // The display changed: the next Get chooses again.
    void Forget() { chosen_ = false; }
    // The chosen scale, choosing it first for the display whose size in
    // physical pixels physicalSize(int* width, int* height) gives.
    template <typename PhysicalSize>
    const PixelScale& Get(PhysicalSize physicalSize) {
        if (!chosen_) {
            int width = 0;
            int height = 0;
            physicalSize(&width, &height);
            scale_ = ChooseScale(width, height, asked_);
            chosen_ = true;
        }
        return scale_;
    }

private:
    int asked_ = 0;
    PixelScale scale_;
    bool chosen_ = false;
};

// How a framebuffer shows on a display of displayWidth x displayHeight
// physical pixels: in blocks of scale.Up(), or reduced where reducing (the
// scale reduces and the window is the display's own, not a small one).
struct DisplayMapping {
    PixelScale scale;
    bool reducing = false;
    int displayWidth = 0;
    int displayHeight = 0;

    // A display point to the framebuffer pixel under it, rounding down.
    void FromDisplay(int* x, int* y) const;
    // A framebuffer pixel to the display point at the middle of it.
    void ToDisplay(int* x, int* y) const;
    // A screen of width x height physical pixels as the program sees it.
    void ScreenSize(int* width, int* height) const;
};

// Copies logical rectangle r of the 0x00RRGGBB pixels in from (pitch in
// pixels) into to (pitch in pixels) as scale x scale blocks, at r's scaled
// position. The caller clips r to both images first.
void ScaleUp(const uint32_t* from, int fromPitch, const host::Rect& r, int scale, uint32_t* to, int toPitch);

// Reduction of a fromWidth x fromHeight framebuffer onto a smaller display
// of toWidth x toHeight, both in pixels.
struct Reduction {
    int fromWidth, fromHeight, toWidth, toHeight;
};

// The display rectangle whose pixels cover some of framebuffer rectangle r.
host::Rect ReducedRect(const Reduction& reduction, const host::Rect& r);
// Fills display rectangle d, its first pixel at to (pitch in pixels), with
// the box-filtered framebuffer: each display pixel the average of the
// framebuffer pixels under it, each weighed by the part of it covered. The
// caller keeps d inside the display.
void ReduceBox(const uint32_t* from, int fromPitch, const Reduction& reduction, const host::Rect& d, uint32_t* to,
               int toPitch);

}  // namespace scaling
