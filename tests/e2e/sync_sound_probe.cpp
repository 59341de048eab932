// Plays a 0.3-second ramp (8-bit, mono, 8000 Hz, sample i = 20 + i % 200)
// with sndPlaySound without SND_ASYNC, from a heap block that it overwrites
// with 7s and frees the moment the call returns, then waits a little before
// it ends. It prints "played RESULT MS": the call's result and how long the
// call took on the host's clock.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "win16/host/sdl/sdl_host.h"
#include "win16/windows.h"

namespace {

constexpr int Samples = 2400;

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

std::vector<uint8_t> RampWave() {
    std::vector<uint8_t> image;
    auto text = [&](const char* fourcc) { image.insert(image.end(), fourcc, fourcc + 4); };
    text("RIFF");
    Put32(image, 4 + 24 + 8 + Samples);
    text("WAVE");
    text("fmt ");
    Put32(image, 16);
    const uint8_t format[] = {1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0};
    image.insert(image.end(), format, format + sizeof format);
    text("data");
    Put32(image, Samples);
    for (int i = 0; i < Samples; ++i) {
        image.push_back(static_cast<uint8_t>(20 + i % 200));
    }
    return image;
}

}  // namespace

int main() {
    host::Install(SdlHost());
    if (!host::Current().Connect()) {
        std::fprintf(stderr, "sync_sound_probe: %s\n", SdlHostConnectError());
        return 1;
    }
    auto* image = new std::vector<uint8_t>(RampWave());
    uint32_t start = host::Current().Now();
    BOOL played = sndPlaySound(reinterpret_cast<LPCSTR>(image->data()), SND_SYNC | SND_MEMORY);
    uint32_t took = host::Current().Now() - start;
    std::memset(image->data(), 7, image->size());
    delete image;
    std::printf("played %d %u\n", played, took);
    std::fflush(stdout);
    // Time for a sound player that still read the freed block to show it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return 0;
}
