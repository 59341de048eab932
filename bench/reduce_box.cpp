// Showing one frame's clock rectangle (360 x 355 of a 640 x 480
// framebuffer) in a framework's preview smaller than the picture: the box
// filter onto 320 x 240 and 200 x 150, against memcpy of the rectangle's
// rows as they would go to a screen at full size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "win16/host/scaling/scaling.h"

namespace {

constexpr int kFramebufferWidth = 640;
constexpr int kFramebufferHeight = 480;
const host::Rect kClock{140, 62, 360, 355};

std::vector<uint32_t> Picture() {
    std::vector<uint32_t> pixels(static_cast<size_t>(kFramebufferWidth) * kFramebufferHeight);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    }
    return pixels;
}

void BM_ReduceBox(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const std::vector<uint32_t> from = Picture();
    std::vector<uint32_t> to(static_cast<size_t>(width) * height);
    const scaling::Reduction reduction{kFramebufferWidth, kFramebufferHeight, width, height};
    const host::Rect shown = scaling::ReducedRect(reduction, kClock);
    for (auto _ : state) {
        scaling::ReduceBox(from.data(), kFramebufferWidth, reduction, shown,
                            to.data() + static_cast<size_t>(shown.y) * width + shown.x, width);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["PixelsWritten"] = static_cast<double>(shown.width) * shown.height;
}
BENCHMARK(BM_ReduceBox)->Args({320, 240})->Args({200, 150});

void BM_MemcpyOfTheClockRectangle(benchmark::State& state) {
    const std::vector<uint32_t> from = Picture();
    std::vector<uint32_t> to(from.size());
    for (auto _ : state) {
        for (int y = kClock.y; y < kClock.y + kClock.height; ++y) {
            const size_t start = static_cast<size_t>(y) * kFramebufferWidth + kClock.x;
            std::memcpy(to.data() + start, from.data() + start, static_cast<size_t>(kClock.width) * 4);
        }
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    // Every benchmark of a suite carries the same counters: the CSV report
    // that scripts/bench reads refuses a counter its first row lacked.
    state.counters["PixelsWritten"] = static_cast<double>(kClock.width) * kClock.height;
}
BENCHMARK(BM_MemcpyOfTheClockRectangle);

}  // namespace

BENCHMARK_MAIN();
