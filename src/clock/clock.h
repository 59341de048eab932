// The clock room: the hands drawn with GDI for the time of day, and the
// alarm, which rings by looping the beep or by the yellow pictures.
#pragma once

#include "win16/windows.h"

struct BackgroundImage;
struct SpriteImage;

// 1 from the frame in which the alarm signal started until the first frame
// without a match.
extern WORD AlarmRinging;
// 1 while the beep rings the alarm, 0 while the yellow pictures do or all is
// quiet.
extern WORD AlarmSounding;
// The normal pictures, kept aside while the yellow ones are shown.
extern BackgroundImage* SavedBackground;
extern SpriteImage* SavedClockSprite;

// The time the hands show; hours on the 12-hour dial, 0..11.
struct ClockTime {
    int16_t hours;
    int16_t minutes;
    int16_t seconds;
    bool operator==(const ClockTime&) const = default;
};

// The hundredths of the second of the time UpdateClock read last, how soon
// the second hand moves next, and when on the timers' clock (GetTickCount)
// it read it.
extern int16_t ClockHundredths;
extern DWORD ClockReadAt;

// Every frame, before anything of the clock is drawn: reads the time and
// starts or stops the alarm signal, which may put other pictures in place
// and restore the whole background. The hands are then drawn for the time
// it returns.
ClockTime UpdateClock();
// match 1 while the time matches the alarm, else 0.
void SignalAlarm(int16_t match);
// At start-up: reads the yellow pictures once for the whole run, so that an
// alarm hours later shows them as they were when the saver started.
void KeepAlarmPictures();
// At start-up: says on standard error when a yellow picture will not show
// its own colours, the screen's being screen, those of screenName's picture.
void ReportAlarmColours(const RGBQUAD* screen, LPCSTR screenName);
// alarm 1 puts the yellow pictures in place, 0 the normal ones back.
void SwapAlarmImages(int16_t alarm);

// Draws the alarm hand (while AlarmOn), the minute, hour and second hands
// and the second hand's tail about (cx, cy); hours 0..11.
void DrawClockHands(HDC dc, int16_t cx, int16_t cy, int16_t hours, int16_t minutes, int16_t seconds);
// No pixel of any hand, pens included, lies farther than this from the
// centre along either axis: the square this far around the centre holds
// all the hands draw, whatever the size of the clock picture under them.
#define HAND_REACH 136
// A hand of half-width w at angle degrees clockwise from twelve: its body in
// bodyColour from inner to length × ratio from the centre (left out when
// noBody is non-zero), its tip in tipColour from there to length.
void DrawHand(HDC dc, int16_t cx, int16_t cy, int16_t length, int16_t angle, int16_t w, float ratio,
              COLORREF bodyColour, COLORREF tipColour, int16_t noBody, int16_t inner);
// The second hand's counterweight, pointing at angle, its tip's outer
// corners cut off; the same parameters as DrawHand.
void DrawSecondTail(HDC dc, int16_t cx, int16_t cy, int16_t length, int16_t angle, int16_t w, float ratio,
                    COLORREF bodyColour, COLORREF tipColour, int16_t noBody, int16_t inner);

struct FloatPoint {
    float x;
    float y;
};

// Turns n points clockwise on the screen by angle degrees about (0, 0),
// each coordinate truncated towards zero.
void RotatePoints(const FloatPoint* in, POINT* out, int16_t n, int16_t angle);
void OffsetPoints(POINT* points, int16_t n, int16_t dx, int16_t dy);
// The nearest integer, halves upwards: 2.5 gives 3, -2.5 gives -2.
int16_t RoundCoord(float v);
