// WinGBitBlt of the clock's 360 x 355 rectangle from the 8-bit frame buffer
// into the host's 32-bit framebuffer at 1920 x 1080, on the saver window's
// DC with the frame palette realised, beside memcpy of the same 32-bit
// output rows.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_saver.h"
#include "src/image/image.h"
#include "win16/gdi/device.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

struct Rectangle {
    int16_t x, y, width, height;
};

Rectangle ClockRectangle() {
    int16_t width = ClockSprite->width;
    int16_t height = ClockSprite->height;
    return Rectangle{int16_t((kScreenWidth - width) / 2), int16_t((kScreenHeight - height) / 2), width, height};
}

void SetBytes(benchmark::State& state, const Rectangle& r) {
    state.SetBytesProcessed(int64_t(state.iterations()) * r.width * r.height * 4);
}

void BM_WinGBitBlt(benchmark::State& state) {
    BenchSaver saver(state, kScreenWidth, kScreenHeight);
    if (!saver.Started()) return;
    Rectangle r = ClockRectangle();
    HDC dc = GetDC(MainWindow);
    SelectPalette(dc, FrameBuffer.hPalette, FALSE);
    RealizePalette(dc);
    for (auto _ : state) {
        WinGBitBlt(dc, r.x, r.y, r.width, r.height, FrameBuffer.hdc, r.x, r.y);
        saver.host.Flushed().clear();
    }
    ReleaseDC(MainWindow, dc);
    SetBytes(state, r);
}
BENCHMARK(BM_WinGBitBlt);

// The same rows of the host framebuffer written from a 32-bit image of the
// screen's layout: what the copy would cost with nothing to look up.
void BM_MemcpyHostRows(benchmark::State& state) {
    BenchSaver saver(state, kScreenWidth, kScreenHeight);
    if (!saver.Started()) return;
    Rectangle r = ClockRectangle();
    host::Framebuffer* screen = gdi::Screen();
    std::vector<uint32_t> image(size_t(screen->pitch) * size_t(screen->height), 0x00336699u);
    for (auto _ : state) {
        for (int row = r.y; row < r.y + r.height; ++row) {
            size_t at = size_t(row) * size_t(screen->pitch) + size_t(r.x);
            std::memcpy(screen->pixels + at, image.data() + at, size_t(r.width) * 4);
        }
        benchmark::ClobberMemory();
    }
    SetBytes(state, r);
}
BENCHMARK(BM_MemcpyHostRows);

}  // namespace

BENCHMARK_MAIN();
