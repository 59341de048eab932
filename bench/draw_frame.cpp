// One animation frame on a 1920 x 1080 screen with the drift on: the clock
// face drawn into the frame buffer, the two changed rectangles copied to the
// host's framebuffer and the face wiped again. The counter HostBytesPerFrame
// is what each frame writes into the host's 32-bit framebuffer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "src/display/display.h"
#include "src/display/testing.h"
#include "src/resources/resources.h"
#include "src/shell/shell.h"
#include "src/shell/testing.h"
#include "win16/host/headless/headless.h"
#include "win16/user/testing.h"

namespace {

void BM_DrawFrame(benchmark::State& state) {
    char pattern[] = "/tmp/tindo-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no scratch directory");
        return;
    }
    std::string windowsDir = pattern;
    setenv("TINDO_WINDIR", windowsDir.c_str(), 1);
    std::ofstream(windowsDir + "/tindo.ini") << "[Main]\r\nMoveClock = 1\r\n";

    host::HeadlessHost host;
    host.SetScreenSize(1920, 1080);
    host::Install(&host);
    // The library runs this function more than once in the process: each run
    // starts the saver afresh.
    ResetWindowSystem();
    ResetShellValues();
    ResetDisplayValues();
    RegisterProgramResources();
    RegisterWinGModule();
    char line[] = "/s";
    if (!StartUp(HINSTANCE(1), HINSTANCE(), SW_SHOWNORMAL, line) || !FrameBuffer.hdc) {
        state.SkipWithError("the saver did not start");
        return;
    }
    UpdateWindow(MainWindow);

    HDC dc = GetDC(MainWindow);
    double bytes = 0;
    for (auto _ : state) {
        host.Flushed().clear();
        DrawFrame(dc);
    }
    for (const host::Rect& r : host.Flushed()) {
        bytes += double(r.width) * double(r.height) * 4;
    }
    ReleaseDC(MainWindow, dc);
    state.counters["HostBytesPerFrame"] = bytes;
    state.counters["RectanglesPerFrame"] = double(host.Flushed().size());
    ShutDown();
    std::filesystem::remove_all(windowsDir);
}

}  // namespace

BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
