// A full-screen window with a 30 ms timer that reports on standard output
// what reaches it: "move X Y" (from GetCursorPos) for each mouse move,
// "key VK" for each key press, "char CODE" for each character typed,
// "button MESSAGE X Y" for each button pressed. The end-to-end tests drive it on a real X
// server; it ends with exit code 0 when the quit message comes. With the
// argument "sound" it also loops a tenth-of-a-second ramp (8-bit, mono,
// 8000 Hz, sample i = 20 + i / 4) through sndPlaySound until it ends.
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/e2e/ramp_wave.h"
#include "win16/host/sdl/sdl_host.h"
#include "win16/windows.h"

namespace {

constexpr UINT ProbeTimer = 1;
constexpr int RampSamples = 800;

void Report(const char* format, int a, int b = 0, int c = 0) {
    std::printf(format, a, b, c);
    std::fflush(stdout);
}

LRESULT ProbeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetTimer(window, ProbeTimer, 30, nullptr);
        return 0;
    case WM_TIMER:
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        PatBlt(dc, 0, 0, client.right, client.bottom, WHITENESS);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_MOUSEMOVE: {
        POINT at;
        GetCursorPos(&at);
        Report("move %d %d\n", at.x, at.y);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Report("button %d %d %d\n", message, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Report("key %d\n", wParam);
        return 0;
    case WM_CHAR:
        Report("char %d\n", wParam);
        return 0;
    case WM_DESTROY:
        KillTimer(window, ProbeTimer);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace

int main(int argc, char** argv) {
    host::Install(SdlHost());
    if (!host::Current().Connect()) {
        std::fprintf(stderr, "window_probe: %s\n", SdlHostConnectError());
        return 1;
    }
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = ProbeWndProc;
    windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    windowClass.lpszClassName = "WindowProbe";
    if (!RegisterClass(&windowClass)) {
        std::fprintf(stderr, "window_probe: cannot register the window class\n");
        return 1;
    }
    HDC screen = GetDC(HWND());
    int16_t width = GetDeviceCaps(screen, HORZRES);
    int16_t height = GetDeviceCaps(screen, VERTRES);
    ReleaseDC(HWND(), screen);
    HWND window = CreateWindow("WindowProbe", "Window Probe", WS_POPUP | WS_VISIBLE, 0, 0, width, height, HWND(),
                               HMENU(), HINSTANCE(), nullptr);
    if (!window) {
        std::fprintf(stderr, "window_probe: cannot create the window\n");
        return 1;
    }
    std::vector<uint8_t> sound = RampWave(RampSamples);
    if (argc > 1 && std::strcmp(argv[1], "sound") == 0) {
        Report("sound %d\n", sndPlaySound(reinterpret_cast<LPCSTR>(sound.data()), SND_ASYNC | SND_MEMORY | SND_LOOP));
    }
    Report("ready %d %d\n", width, height);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    sndPlaySound(nullptr, SND_ASYNC);
    Report("quit %d\n", msg.wParam);
    return 0;
}
