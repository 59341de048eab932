// post_moves COUNT: posts COUNT mouse moves that move nothing, at the
// pointer's place, to the saver's window, as Windows itself sends when a
// window shows or goes under a pointer at rest.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    HWND saver = FindWindowW(L"TindoSurface", nullptr);
    if (argc != 2 || !saver) {
        std::fputs("post_moves: no saver window\n", stderr);
        return 1;
    }
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(saver, &p);
    for (int i = 0; i < std::atoi(argv[1]); ++i) {
        PostMessageW(saver, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        Sleep(10);
    }
    std::puts("posted");
    return 0;
}
