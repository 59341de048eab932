// One timer tick's frame with the drift on and the hands drawn, at three
// screen sizes: the clock face drawn into the frame buffer, its hands, the
// changed rectangles copied by WinGBitBlt into the host's 32-bit framebuffer
// and the face wiped again. Only the dirty rectangles may cost, so the three
// sizes should cost about the same. HostBytesPerFrame is what each frame
// writes into the host's framebuffer. Beside them, the tick of a still
// clock between two seconds.
#include <benchmark/benchmark.h>

#include "bench/bench_saver.h"
#include "src/settings/settings.h"

namespace {

void BM_DrawFrame(benchmark::State& state) {
    BenchSaver saver(state, int(state.range(0)), int(state.range(1)));
    if (!saver.Started()) return;
    double bytes = 0;
    double rects = 0;
    for (auto _ : state) {
        saver.host.Flushed().clear();
        // As a tick draws: on a DC of the saver window got for the frame.
        HDC dc = GetDC(MainWindow);
        DrawFrame(dc);
        ReleaseDC(MainWindow, dc);
    }
    for (const host::Rect& r : saver.host.Flushed()) {
        bytes += double(r.width) * double(r.height) * 4;
        ++rects;
    }
    state.counters["HostBytesPerFrame"] = bytes;
    state.counters["RectanglesPerFrame"] = rects;
}
BENCHMARK(BM_DrawFrame)->Args({640, 480})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

// A still clock's tick between two seconds: the frame would show what the
// screen shows, and so is neither drawn nor copied. The counters are the
// drawn frames', per tick.
void BM_StillClockTick(benchmark::State& state) {
    BenchSaver saver(state, 1920, 1080);
    if (!saver.Started()) return;
    Settings.MoveClock = 0;
    for (auto _ : state) {
        HDC dc = GetDC(MainWindow);
        DrawFrame(dc);
        ReleaseDC(MainWindow, dc);
    }
    double bytes = 0;
    for (const host::Rect& r : saver.host.Flushed()) bytes += double(r.width) * double(r.height) * 4;
    state.counters["HostBytesPerFrame"] = bytes / double(state.iterations());
    state.counters["RectanglesPerFrame"] = double(saver.host.Flushed().size()) / double(state.iterations());
}
BENCHMARK(BM_StillClockTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
