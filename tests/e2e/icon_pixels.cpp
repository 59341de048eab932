// Prints the program's icon "MY_ICON" as a window manager reads it from
// _NET_WM_ICON: its width, its height, then each pixel as 0xAARRGGBB, rows
// top-down, one number a line (0x%x, as xprop's 32x format writes them).
// Usage: icon_pixels; exit 1 when the icon cannot be read.
#include <cstdio>

#include "src/resources/resources.h"
#include "win16/user/icon_image.h"
#include "win16/windows.h"

int main() {
    RegisterProgramResources();
    dialogs::IconPixels icon;
    if (!dialogs::LoadIconImage(HINSTANCE(1), FindResource(HINSTANCE(1), "MY_ICON", RT_ICON), &icon)) {
        std::puts("MY_ICON is not a readable icon");
        return 1;
    }
    std::printf("0x%x\n0x%x\n", static_cast<unsigned>(icon.side), static_cast<unsigned>(icon.side));
    for (uint32_t pixel : icon.argb) std::printf("0x%x\n", static_cast<unsigned>(pixel));
    return 0;
}
