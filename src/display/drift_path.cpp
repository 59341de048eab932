/*
 * Fills and owns two arrays of offsets from the screen centre, one for each axis, which together
 * trace one closed figure eight. BuildDriftPath needs the clock picture and the screen size first;
 * a later call keeps the arrays and only refills them. ReleaseDriftPath copes with one array or
 * none and leaves both pointers null, so a later build allocates afresh.
 */
#include <cmath>

#include "src/diag/diag.h"
#include "src/display/display.h"
#include "src/image/image.h"
#include "src/shell/shell.h"

DriftPathRecord DriftPath = {DRIFT_POINTS, nullptr, nullptr, 0};

namespace {

int16_t* TakeArray() {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, DWORD(2 * DriftPath.count));
    return block ? static_cast<int16_t*>(GlobalLock(block)) : nullptr;
}

// Only the pointer was kept, so the block's handle is looked up from it.
void GiveBack(int16_t* array) {
    HGLOBAL block = GlobalHandle(array);
    GlobalUnlock(block);
    GlobalFree(block);
}

}  // namespace

BOOL BuildDriftPath() {
    if (!ClockSprite) {
        ReportFailure("not enough memory for the clock picture");
        return 0;
    }
    // An invalid picture counts as having no size, and the path then spans the whole screen.
    int16_t pictureWidth = ClockSprite->valid ? ClockSprite->width : int16_t(0);
    int16_t pictureHeight = ClockSprite->valid ? ClockSprite->height : int16_t(0);
    float freeWidth = float(ScreenWidth - pictureWidth);
    float freeHeight = float(ScreenHeight - pictureHeight);
    // Testing x alone is enough, since a failed allocation releases both arrays.
    if (!DriftPath.x) {
        DriftPath.x = TakeArray();
        DriftPath.y = TakeArray();
        if (!DriftPath.x || !DriftPath.y) {
            ReleaseDriftPath();
            ReportFailure("not enough memory for the drift path");
            return 0;
        }
    }
    // The arguments are single precision and the sines double, truncated
    // toward zero: that keeps every point where the clock has always gone,
    // one pixel short of the edge at the extremes.
    for (int16_t i = 0; i < DriftPath.count; ++i) {
        // While x goes through one cycle y goes through two: at i = 256 of 1024, x is at its right
        // extreme and y is back at the centre.
        double a = 360.0 / DriftPath.count * i * DegreeFactor;
        float t = float(a);
        float t2 = float(2 * a);
        DriftPath.x[i] = int16_t(std::sin(double(t)) * freeWidth * 0.5);
        DriftPath.y[i] = int16_t(std::sin(double(t2)) * freeHeight * 0.5);
    }
    return 1;
}

void ReleaseDriftPath() {
    if (DriftPath.x) {
        GiveBack(DriftPath.x);
    }
    if (DriftPath.y) {
        GiveBack(DriftPath.y);
    }
    DriftPath.x = nullptr;
    DriftPath.y = nullptr;
}
