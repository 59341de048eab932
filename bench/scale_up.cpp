// Showing one frame's clock rectangle (360 x 355) on a large screen: each
// pixel as a k x k block (k = 1, 2, 3), against memcpy of the bytes the
// scaled rectangle fills. BytesWritten is the scaled rectangle's size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "win16/host/scaling/scaling.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 355;
constexpr int kFramebufferPitch = 1920;

void BM_ScaleUp(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    std::vector<uint32_t> from(static_cast<size_t>(kFramebufferPitch) * kHeight, 0x00336699);
    const int toPitch = kFramebufferPitch * scale;
    std::vector<uint32_t> to(static_cast<size_t>(toPitch) * kHeight * scale);
    const host::Rect r{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        scaling::ScaleUp(from.data(), kFramebufferPitch, r, scale, to.data(), toPitch);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["BytesWritten"] = static_cast<double>(kWidth) * kHeight * scale * scale * 4;
}
BENCHMARK(BM_ScaleUp)->Arg(1)->Arg(2)->Arg(3);

void BM_MemcpyOfTheScaledRectangle(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const size_t rowBytes = static_cast<size_t>(kWidth) * scale * 4;
    const int rows = kHeight * scale;
    const size_t pitch = static_cast<size_t>(kFramebufferPitch) * scale;
    std::vector<uint32_t> from(pitch * rows, 0x00336699);
    std::vector<uint32_t> to(pitch * rows);
    for (auto _ : state) {
        for (int y = 0; y < rows; ++y) {
            std::memcpy(to.data() + y * pitch, from.data() + y * pitch, rowBytes);
        }
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["BytesWritten"] = static_cast<double>(rowBytes) * rows;
}
BENCHMARK(BM_MemcpyOfTheScaledRectangle)->Arg(1)->Arg(2)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
