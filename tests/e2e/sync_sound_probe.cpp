// Plays three rounds of the e2e ramp (0.3 seconds, see ramp_wave.h) with
// sndPlaySound without SND_ASYNC, from a heap block that it overwrites
// with 7s and frees the moment the call returns, then waits a little before
// it ends. It prints "played RESULT MS": the call's result and how long the
// call took on the host's clock.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "tests/e2e/ramp_wave.h"
#include "win16/host/sdl/sdl_host.h"
#include "win16/windows.h"

namespace {

constexpr int Samples = 2400;

}  // namespace

int main() {
    host::Install(SdlHost());
    if (!host::Current().Connect()) {
        std::fprintf(stderr, "sync_sound_probe: %s\n", SdlHostConnectError());
        return 1;
    }
    auto* image = new std::vector<uint8_t>(RampWave(Samples));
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
