/*
 * Turns the system palette black by realizing 256 black entries, which PC_NOCOLLAPSE keeps from
 * merging into one.
 */
#include "src/display/display.h"

void BlackOutSystemPalette() {
    FramePaletteData black{};
    black.palVersion = 0x300;
    black.palNumEntries = 256;
    for (PALETTEENTRY& entry : black.palPalEntry) {
        entry = PALETTEENTRY{0, 0, 0, PC_NOCOLLAPSE};
    }
    HDC screen = GetDC(HWND());
    HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&black));
    if (palette) {
        HPALETTE previous = SelectPalette(screen, palette, FALSE);
        RealizePalette(screen);
        // Selecting the previous palette hands ours back, which may be deleted only once
        // deselected.
        DeleteObject(SelectPalette(screen, previous, FALSE));
    }
    ReleaseDC(HWND(), screen);
}
