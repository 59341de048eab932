// window_tree HWND: prints the class name of each child window of HWND,
// one a line, whichever process owns them.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

BOOL CALLBACK PrintClass(HWND window, LPARAM) {
    char name[256];
    if (GetClassNameA(window, name, sizeof name) > 0) {
        std::puts(name);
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
