// The alarm's one-second beep: four short 2048 Hz bursts, looped by the
// player into four beeps a second.
#include <cmath>

#include "src/resources/generator/artwork.h"

namespace artwork {

namespace {

constexpr int Rate = 22050;
constexpr int Samples = Rate;  // one second
constexpr double Frequency = 2048;
constexpr int BurstLength = 1588;  // 72 ms
constexpr int RampLength = 221;    // 10 ms
constexpr double Peak = 114;
constexpr int BurstStartsMs[] = {0, 125, 250, 375};

}  // namespace

std::vector<uint8_t> MakeBeep() {
    std::vector<uint8_t> pcm(Samples, 128);
    for (int ms : BurstStartsMs) {
        const int start = static_cast<int>(std::lround(ms * Rate / 1000.0));
        for (int n = 0; n < BurstLength; ++n) {
            double envelope = 1;
            if (n < RampLength) envelope = static_cast<double>(n) / RampLength;
            if (BurstLength - 1 - n < RampLength) envelope = static_cast<double>(BurstLength - 1 - n) / RampLength;
            const double wave = std::sin(2 * 3.14159265358979323846 * Frequency * n / Rate);
            pcm[static_cast<size_t>(start + n)] = static_cast<uint8_t>(128 + std::lround(Peak * envelope * wave));
        }
    }
    std::vector<uint8_t> out;
    const auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    PutLittle32(out, 4 + 8 + 16 + 8 + Samples);
    tag("WAVE");
    tag("fmt ");
    PutLittle32(out, 16);
    PutLittle16(out, 1);  // PCM
    PutLittle16(out, 1);  // mono
    PutLittle32(out, Rate);
    PutLittle32(out, Rate);  // bytes per second
    PutLittle16(out, 1);     // bytes per sample frame
    PutLittle16(out, 8);
    tag("data");
    PutLittle32(out, Samples);
    out.insert(out.end(), pcm.begin(), pcm.end());
    return out;
}

}  // namespace artwork
