// The alarm's beep: one second of 8-bit mono PCM holding four short tone
// bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/resources/resource_reader.h"
#include "win16/host/headless/headless.h"

namespace {

constexpr int Rate = 22050;
constexpr int BurstStarts[] = {0, 2756, 5513, 8269};  // 0, 125, 250 and 375 ms
constexpr int BurstLength = 1588;                     // about 72 ms

class BeepTest : public ::testing::Test {
protected:
    ResourceBytes wave = ProgramResource("beep.wav", "WAVE");
    const uint8_t* pcm() const { return wave.data + 44; }
    int Amplitude(int from, int to) const {
        int peak = 0;
        for (int i = from; i < to; ++i) peak = std::max(peak, std::abs(pcm()[i] - 128));
        return peak;
    }
};

TEST_F(BeepTest, IsOneSecondOfEightBitMonoPcm) {
    ASSERT_NE(wave.data, nullptr);
    ASSERT_EQ(wave.size, 44u + Rate);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(wave.data), 4), "RIFF");
    EXPECT_EQ(wave.Little(4, 4), 36u + Rate);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(wave.data + 8), 8), "WAVEfmt ");
    EXPECT_EQ(wave.Little(16, 4), 16u);
    EXPECT_EQ(wave.Little(20, 2), 1u);  // PCM
    EXPECT_EQ(wave.Little(22, 2), 1u);  // mono
    EXPECT_EQ(wave.Little(24, 4), static_cast<uint32_t>(Rate));
    EXPECT_EQ(wave.Little(28, 4), static_cast<uint32_t>(Rate));
    EXPECT_EQ(wave.Little(32, 2), 1u);
    EXPECT_EQ(wave.Little(34, 2), 8u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(wave.data + 36), 4), "data");
    EXPECT_EQ(wave.Little(40, 4), static_cast<uint32_t>(Rate));
}

TEST_F(BeepTest, HoldsFourIdenticalBurstsAndSilenceBetween) {
    ASSERT_EQ(wave.size, 44u + Rate);
    int sounding = 0;
    for (int i = 0; i < Rate; ++i) {
        const bool inBurst = std::any_of(std::begin(BurstStarts), std::end(BurstStarts),
                                         [i](int s) { return i >= s && i < s + BurstLength; });
        if (!inBurst) {
            ASSERT_EQ(pcm()[i], 128) << "sample " << i;
        }
        sounding += pcm()[i] != 128;
    }
    EXPECT_GT(sounding, 4 * BurstLength * 9 / 10);
    for (int s : BurstStarts) {
        EXPECT_TRUE(std::equal(pcm() + s, pcm() + s + BurstLength, pcm())) << "burst at " << s;
    }
}

// Rises and falls linearly over 10 ms to a peak of 114 either side of 128,
// at 2048 Hz.
TEST_F(BeepTest, EachBurstRampsToItsPeakAtTwoKilohertz) {
    ASSERT_EQ(wave.size, 44u + Rate);
    int highest = 0, lowest = 255;
    for (int i = 0; i < BurstLength; ++i)
        highest = std::max<int>(highest, pcm()[i]), lowest = std::min<int>(lowest, pcm()[i]);
    EXPECT_EQ(highest, 128 + 114);
    EXPECT_EQ(lowest, 128 - 114);
    const int ramp = Rate / 100;  // 10 ms
    const int ms = Rate / 1000;
    // Never above the linear rise and fall, and close below them: every
    // 2 ms window of the ramps reaches 80 per cent of the line.
    for (int n = 0; n < BurstLength; ++n) {
        const double line = 114.0 * std::min({1.0, n / (ramp + 1.0), (BurstLength - 1 - n) / (ramp + 1.0)});
        ASSERT_LE(std::abs(pcm()[n] - 128), line + 1) << "sample " << n;
    }
    for (int n = ms; n < ramp - 2 * ms; n += ms) {
        EXPECT_GE(Amplitude(n, n + 2 * ms), 0.8 * 114 * n / ramp) << "rise at " << n;
        EXPECT_GE(Amplitude(BurstLength - n - 2 * ms, BurstLength - n), 0.8 * 114 * n / ramp) << "fall at " << n;
    }
    // Sampled at 22050 Hz a 2048 Hz wave comes near its crest only now and
    // then: a few milliseconds show the full peak.
    for (int n = ramp; n + 5 * ms < BurstLength - ramp; n += 5 * ms) {
        EXPECT_GE(Amplitude(n, n + 5 * ms), 110) << "at " << n;
    }
    int rises = 0;
    for (int i = ramp; i < BurstLength - ramp; ++i) rises += pcm()[i] <= 128 && pcm()[i + 1] > 128;
    const double hertz = rises / ((BurstLength - 2.0 * ramp) / Rate);
    EXPECT_NEAR(hertz, 2048, 2048 * 0.02);
}

// The saver loops the beep straight from its resource: the player takes it
// whole, in its own format.
TEST_F(BeepTest, ThePlayerLoopsItAsOneSecondOfMonoPcm) {
    static host::HeadlessHost player;
    host::Install(&player);
    player.Sounds().clear();
    ASSERT_TRUE(sndPlaySound(reinterpret_cast<LPCSTR>(wave.data), SND_ASYNC | SND_MEMORY | SND_LOOP));
    sndPlaySound(nullptr, SND_ASYNC);
    const auto& sounds = player.Sounds();
    const auto play = std::find_if(sounds.begin(), sounds.end(), [](const auto& call) { return call.play; });
    ASSERT_NE(play, sounds.end());
    EXPECT_TRUE(play->loop);
    EXPECT_EQ(play->format.rate, Rate);
    EXPECT_EQ(play->format.channels, 1);
    EXPECT_EQ(play->format.bits, 8);
    EXPECT_EQ(play->bytes, static_cast<size_t>(Rate));
}

}  // namespace
