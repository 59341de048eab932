/*
 * Turns a hand's angle and sizes into two four-cornered polygons, body and tip, and passes them to
 * PaintHand. The angle is folded into the first quadrant, and two signs restore the direction.
 * Each corner is the centre, plus or minus an offset across the hand, plus a distance along it.
 * Body and tip share the corners at length * ratio, so they meet without a gap.
 */
#include <cmath>

#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/clock/hand_paint.h"

namespace {

// A vertex coordinate is worked out in full precision, stored as a single,
// then rounded.
int16_t Coord(double v) { return RoundCoord(static_cast<float>(v)); }

}  // namespace

void DrawHand(HDC dc, int16_t cx, int16_t cy, int16_t length, int16_t angle, int16_t w, float ratio,
              COLORREF bodyColour, COLORREF tipColour, int16_t noBody, int16_t inner) {
    int16_t r = static_cast<int16_t>(angle % 360);
    // The sines and cosines are taken in the first quadrant; the signs give
    // the quadrant back.
    int16_t a, sx, sy;
    // Screen y grows downwards, so sy is -1 for hands that point up; 210 degrees gives a = 30, sx
    // = -1, sy = 1, which is down and to the left.
    if (r > 270) {
        a = static_cast<int16_t>(360 - r), sx = -1, sy = -1;
    } else if (r > 180) {
        a = static_cast<int16_t>(r - 180), sx = -1, sy = 1;
    } else if (r > 90) {
        a = static_cast<int16_t>(180 - r), sx = 1, sy = 1;
    } else {
        a = r, sx = 1, sy = -1;
    }
    double alpha = a * DegreeFactor;
    double beta = (90 - a) * DegreeFactor;
    float reach = length * ratio;

    // The corners add ex where they subtract ey, which makes this offset perpendicular to the
    // hand; w is therefore half its thickness.
    float ex = static_cast<float>(std::cos(alpha) * sx * w);
    float ey = static_cast<float>(std::sin(alpha) * sy * w);
    float tx = static_cast<float>(std::cos(beta) * sx * inner);
    float ty = static_cast<float>(std::sin(beta) * sy * inner);
    float mx = static_cast<float>(std::cos(beta) * sx * reach);
    float my = static_cast<float>(std::sin(beta) * sy * reach);
    float ox = static_cast<float>(std::cos(beta) * sx * length);
    float oy = static_cast<float>(std::sin(beta) * sy * length);

    double x = cx, y = cy;
    POINT body[4] = {
        {Coord(x - ex + tx), Coord(y + ey + ty)},
        {Coord(x - ex + mx), Coord(y + ey + my)},
        {Coord(x + ex + mx), Coord(y - ey + my)},
        {Coord(x + ex + tx), Coord(y - ey + ty)},
    };
    POINT tip[4] = {
        {Coord(x - ex + mx), Coord(y + ey + my)},
        {Coord(x - ex + ox), Coord(y + ey + oy)},
        {Coord(x + ex + ox), Coord(y - ey + oy)},
        {Coord(x + ex + mx), Coord(y - ey + my)},
    };
    // At ratio 1 the tip has no length, and PaintHand leaves it out.
    PaintHand(dc, body, tip, 4, ratio, bodyColour, tipColour, noBody);
}
