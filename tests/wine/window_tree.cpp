// window_tree HWND: prints the class name and the size of each child
// window of HWND ("CLASS WIDTH HEIGHT"), one a line, whichever process owns
// them.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

BOOL CALLBACK PrintClass(HWND window, LPARAM) {
    char name[256];
    RECT r{};
    if (GetClassNameA(window, name, sizeof name) > 0 && GetClientRect(window, &r)) {
        std::printf("%s %ld %ld\n", name, r.right - r.left, r.bottom - r.top);
    }
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: window_tree HWND\n", stderr);
        return 2;
    }
    HWND parent = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(argv[1], nullptr, 10)));
    if (!IsWindow(parent)) {
        std::fputs("window_tree: no such window\n", stderr);
        return 1;
    }
    EnumChildWindows(parent, PrintClass, 0);
    return 0;
}
