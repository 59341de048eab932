/*
 * Paints the alarm hand when it is on, then the minute, hour and second hands, so that a later
 * hand covers an earlier one where they cross.
 */
#include "src/clock/clock.h"
#include "src/settings/settings.h"

namespace {

const COLORREF Black = RGB(0, 0, 0);
const COLORREF Green = RGB(0, 255, 0);
const COLORREF White = RGB(255, 255, 255);
const COLORREF Yellow = RGB(255, 217, 27);

}  // namespace

void DrawClockHands(HDC dc, int16_t cx, int16_t cy, int16_t hours, int16_t minutes, int16_t seconds) {
    if (Settings.AlarmOn != 0) {
        DrawHand(dc, cx, cy, 120, Settings.AlarmAngle, 1, 0.8f, Black, Green, 0, 15);
    }
    DrawHand(dc, cx, cy, 134, static_cast<int16_t>(minutes * 6), 2, 1.0f, White, White, 0, 13);
    // Half the minutes are added so that the hand creeps between the hours: 3:30 gives 15 + 90 =
    // 105 degrees.
    DrawHand(dc, cx, cy, 104, static_cast<int16_t>(minutes / 2 + hours * 30), 4, 1.0f, White, White, 0, 13);
    DrawHand(dc, cx, cy, 134, static_cast<int16_t>(seconds * 6), 1, 0.9f, Yellow, Yellow, 0, 10);
    DrawSecondTail(dc, cx, cy, 33, static_cast<int16_t>((seconds + 30) * 6), 6, 0.5f, Yellow, Yellow, 0, 10);
}
