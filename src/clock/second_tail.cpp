#include "src/clock/clock.h"
#include "src/clock/hand_paint.h"

void DrawSecondTail(HDC dc, int16_t cx, int16_t cy, int16_t length, int16_t angle, int16_t w, float ratio,
                    COLORREF bodyColour, COLORREF tipColour, int16_t noBody, int16_t inner) {
    // The shape is laid out pointing to six o'clock, so it turns by the
    // angle opposite the one it points at: the second hand's.
    int16_t theta = static_cast<int16_t>((angle + 180) % 360);
    float h = w * 0.5f;
    float reach = length * ratio;
    float bodyEnd = inner + reach;
    float side = w;
    FloatPoint body[4] = {{-side, float(inner)}, {-side, bodyEnd}, {side, bodyEnd}, {side, float(inner)}};
    FloatPoint tip[6] = {{-side, bodyEnd},         {-side, length - h}, {h - side, float(length)},
                         {side - h, float(length)}, {side, length - h},  {side, bodyEnd}};
    POINT bodyPoints[4];
    POINT tipPoints[6];
    RotatePoints(body, bodyPoints, 4, theta);
    OffsetPoints(bodyPoints, 4, cx, cy);
    RotatePoints(tip, tipPoints, 6, theta);
    OffsetPoints(tipPoints, 6, cx, cy);
    PaintHand(dc, bodyPoints, tipPoints, 6, ratio, bodyColour, tipColour, noBody);
}
