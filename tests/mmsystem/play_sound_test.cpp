/*
 * Checks which samples and which format sndPlaySound hands to the host, and which images it
 * refuses. Images are built from the inside out: Samples and FmtBody make the bodies, PutChunk
 * wraps them and Riff adds the header, with declared sizes that a test may falsify. An image then
 * goes in as plain memory, a global block, a resource or a file. The outcome is read from the
 * host's list of calls, from the bytes RecordingHost copied and, for durations, from the host's
 * own clock.
 */
#include <gtest/gtest.h>


#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/portable.h"
#include "win16/host/headless/headless.h"
#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

// The headless host records Play calls; this one also keeps what it was
// given to play, so a test can see which bytes the parser chose.
class RecordingHost : public host::HeadlessHost {
public:
    // Takes a copy, since the samples belong to the caller and may be gone when the test looks.
    // The copy is made before the base class answers, so it is there even if the call fails.
    bool Play(const host::PcmFormat& format, const void* samples, size_t bytes, bool loop) override {
        const uint8_t* from = static_cast<const uint8_t*>(samples);
        played.assign(from, from + bytes);
        return HeadlessHost::Play(format, samples, bytes, loop);
    }
    // Holds the bytes of the latest Play alone. Clearing the call list leaves it as it was, so
    // check Plays() as well before relying on it.
    std::vector<uint8_t> played;
};

// RIFF numbers are little-endian, low byte first: 22050 is 0x5622 and becomes 22 56.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// declared is written as given, whatever the body's real size, which is how a test makes a chunk
// claim too much. id must have at least four characters.
void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body, uint32_t declared) {
    out.insert(out.end(), id, id + 4);
    Put32(out, declared);
    out.insert(out.end(), body.begin(), body.end());
    // Chunks start at even offsets, so an odd body gets a zero byte its declared size does not
    // count. A 5-byte body takes 8 + 5 + 1 = 14 bytes in all.
    if (body.size() & 1) {
        out.push_back(0);
    }
}

// By default one sample is one byte and 22050 of them last one second, which the timing tests
// build on.
struct Fmt {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 8;
    int blockAlign = -1;  // -1: the right one
    // Both the size the chunk declares and the real length of its body.
    uint32_t size = 16;
};

std::vector<uint8_t> FmtBody(const Fmt& f) {
    std::vector<uint8_t> body;
    // Bytes per frame, one sample for every channel: stereo at 16 bits gives 2 * 16 / 8 = 4. A
    // blockAlign of 0 or more replaces the result.
    uint16_t align = f.blockAlign >= 0 ? static_cast<uint16_t>(f.blockAlign) : f.channels * f.bits / 8;
    Put16(body, f.tag);
    Put16(body, f.channels);
    Put32(body, f.rate);
    Put32(body, f.rate * align);
    Put16(body, align);
    Put16(body, f.bits);
    // The fields above take 16 bytes. A size of 18 adds two zeros, and 14 cuts off the bits field,
    // which leaves the chunk too short to use.
    body.resize(f.size, 0);
    return body;
}

std::vector<uint8_t> Samples(size_t count) {
    std::vector<uint8_t> s(count);
    for (size_t i = 0; i < count; ++i) {
        // The step of 7 is odd, so the pattern runs through all 256 byte values before it repeats
        // (3, 10, 17 and on). A run that starts at the wrong offset therefore compares unequal.
        s[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return s;
}

// A RIFF WAVE image from its chunks; riffSize 0 means the right one.
std::vector<uint8_t> Riff(const std::vector<uint8_t>& chunks, uint32_t riffSize = 0) {
    std::vector<uint8_t> image{'R', 'I', 'F', 'F'};
    // The size counts "WAVE" and the chunks but not the 8 bytes before them, so a right one is the
    // image's length less 8. As 0 selects the right size, a header that really declares 0 has to
    // come from WithRiffSize.
    Put32(image, riffSize ? riffSize : static_cast<uint32_t>(chunks.size() + 4));
    image.insert(image.end(), {'W', 'A', 'V', 'E'});
    image.insert(image.end(), chunks.begin(), chunks.end());
    return image;
}

// With the default format the image is 44 bytes plus the samples: 12 for the header, 24 for the
// format chunk and 8 for the head of the data chunk.
std::vector<uint8_t> Wave(const Fmt& f, const std::vector<uint8_t>& samples) {
    std::vector<uint8_t> chunks;
    PutChunk(chunks, "fmt ", FmtBody(f), f.size);
    PutChunk(chunks, "data", samples, static_cast<uint32_t>(samples.size()));
    return Riff(chunks);
}

// Passes a bare pointer without a length or a copy, so the vector must outlive the call's use of
// it.
LPCSTR AsSound(const std::vector<uint8_t>& image) { return reinterpret_cast<LPCSTR>(image.data()); }

class PlaySoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Install(&host_);
        // The stop goes to the host just installed and is recorded there, so the list is cleared
        // after it, not before.
        sndPlaySound(nullptr, SND_ASYNC);
        host_.Sounds().clear();
    }
    // Ends the sound while host_ and its records still exist.
    void TearDown() override { sndPlaySound(nullptr, SND_ASYNC); }

    // Plays an image from a movable global block, as a loaded resource is held.
    BOOL PlayFromGlobal(const std::vector<uint8_t>& image, UINT flags, DWORD blockSize = 0) {
        // A blockSize of 0 means the image's own size. A smaller one makes a block that ends
        // before the image does.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, blockSize ? blockSize : static_cast<DWORD>(image.size()));
        uint8_t* at = static_cast<uint8_t*>(GlobalLock(block));
        // Copies no more than the block holds, so a deliberately small block is not overrun by the
        // test itself.
        std::memcpy(at, image.data(), std::min<size_t>(image.size(), GlobalSize(block)));
        BOOL result = sndPlaySound(reinterpret_cast<LPCSTR>(at), flags | SND_MEMORY);
        // An asynchronous sound may still be using the samples, so it is stopped before the block
        // is unlocked and freed.
        sndPlaySound(nullptr, SND_ASYNC);
        GlobalUnlock(block);
        GlobalFree(block);
        return result;
    }

    // The play calls recorded, stops left out.
    std::vector<host::HeadlessHost::SoundCall> Plays() {
        // A new sound stops the one before it, and that stop is recorded too. Counting the raw
        // list would count more than the sounds started.
        std::vector<host::HeadlessHost::SoundCall> plays;
        for (const auto& call : host_.Sounds()) {
            if (call.play) {
                plays.push_back(call);
            }
        }
        return plays;
    }

    RecordingHost host_;
};

// The two counts differ when the samples end within a frame: what is played is cut back to whole
// frames.
struct GoodCase {
    const char* name;
    Fmt format;
    size_t sampleBytes;
    size_t playedBytes;
};

TEST_F(PlaySoundTest, PlaysWellFormedImagesWithTheirFormat) {
    // In the last row a frame is 2 * 16 / 8 = 4 bytes, so 10 bytes hold two whole frames and 8 are
    // played. In the row of 101 samples the padding byte must not be played as a sample.
    const GoodCase cases[] = {
        {"the beep's format", Fmt{}, 22050, 22050},
        {"stereo 16-bit", Fmt{1, 2, 44100, 16}, 4000, 4000},
        {"a longer format chunk", Fmt{1, 1, 8000, 16, -1, 18}, 100, 100},
        {"an odd sample count, padded", Fmt{}, 101, 101},
        {"a broken last frame is dropped", Fmt{1, 2, 11025, 16}, 10, 8},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Sounds().clear();
        std::vector<uint8_t> samples = Samples(c.sampleBytes);
        std::vector<uint8_t> image = Wave(c.format, samples);
        ASSERT_TRUE(sndPlaySound(AsSound(image), SND_ASYNC | SND_MEMORY));
        auto plays = Plays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].format.rate, static_cast<int>(c.format.rate));
        EXPECT_EQ(plays[0].format.channels, c.format.channels);
        EXPECT_EQ(plays[0].format.bits, c.format.bits);
        EXPECT_EQ(plays[0].bytes, c.playedBytes);
        EXPECT_FALSE(plays[0].loop);
        // Compares the bytes as well as their number, so samples taken from the wrong place fail
        // even when the count is right.
        EXPECT_EQ(host_.played, std::vector<uint8_t>(samples.begin(), samples.begin() + c.playedBytes));
    }
}

TEST_F(PlaySoundTest, SkipsUnknownChunksToFindTheSamples) {
    std::vector<uint8_t> samples = Samples(50);
    std::vector<uint8_t> chunks;
    // This body has an odd length. A parser that forgets the padding would look for the next chunk
    // one byte too early and miss "fmt ".
    PutChunk(chunks, "LIST", {'I', 'N', 'F', 'O', 'x'}, 5);
    PutChunk(chunks, "fmt ", FmtBody(Fmt{}), 16);
    PutChunk(chunks, "fact", {1, 0, 0, 0}, 4);
    PutChunk(chunks, "data", samples, 50);
    std::vector<uint8_t> image = Riff(chunks);
    ASSERT_TRUE(sndPlaySound(AsSound(image), SND_ASYNC | SND_MEMORY));
    EXPECT_EQ(host_.played, samples);
}

TEST_F(PlaySoundTest, TheAlarmFlagsLoopTheSound) {
    std::vector<uint8_t> image = Wave(Fmt{}, Samples(22050));
    ASSERT_TRUE(PlayFromGlobal(image, SND_ASYNC | SND_MEMORY | SND_LOOP));
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
}

TEST_F(PlaySoundTest, ANullSoundStopsWhatPlays) {
    std::vector<uint8_t> image = Wave(Fmt{}, Samples(100));
    ASSERT_TRUE(sndPlaySound(AsSound(image), SND_ASYNC | SND_MEMORY | SND_LOOP));
    // Drops the record of the start, so what is left in the list comes from the call with null.
    host_.Sounds().clear();
    EXPECT_TRUE(sndPlaySound(nullptr, SND_ASYNC));
    ASSERT_FALSE(host_.Sounds().empty());
    EXPECT_FALSE(host_.Sounds().back().play);
}

// Works on its own copy and writes the size into bytes 4 to 7, low byte first. Any value can be
// set here, 0 included.
std::vector<uint8_t> WithRiffSize(std::vector<uint8_t> image, uint32_t size) {
    image[4] = static_cast<uint8_t>(size);
    image[5] = static_cast<uint8_t>(size >> 8);
    image[6] = static_cast<uint8_t>(size >> 16);
    image[7] = static_cast<uint8_t>(size >> 24);
    return image;
}

// The RIFF size stays right for the real bytes, so the data chunk's own size is the one false
// number.
std::vector<uint8_t> WithDataSize(const std::vector<uint8_t>& samples, uint32_t declared) {
    std::vector<uint8_t> chunks;
    PutChunk(chunks, "fmt ", FmtBody(Fmt{}), 16);
    PutChunk(chunks, "data", samples, declared);
    return Riff(chunks);
}

struct BadCase {
    const char* name;
    std::vector<uint8_t> image;
};

// Each image breaks one rule and is otherwise well formed, so that one check must refuse it. A
// RIFF size equal to the image's length claims 8 bytes too many, since a right one is 8 less. A
// data size of 65 for 64 samples is wrong by a single byte. The 24-bit row takes 63 samples, 21
// whole frames, so its length gives no other ground for refusal.
std::vector<BadCase> MalformedImages() {
    std::vector<uint8_t> good = Wave(Fmt{}, Samples(64));
    std::vector<uint8_t> notRiff = good;
    notRiff[0] = 'X';
    std::vector<uint8_t> notWave = good;
    notWave[8] = 'A';
    std::vector<uint8_t> dataFirst;
    PutChunk(dataFirst, "data", Samples(64), 64);
    PutChunk(dataFirst, "fmt ", FmtBody(Fmt{}), 16);
    std::vector<uint8_t> noData;
    PutChunk(noData, "fmt ", FmtBody(Fmt{}), 16);
    PutChunk(noData, "LIST", {1, 2, 3, 4}, 4);
    return {
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"RIFF size past the block", WithRiffSize(good, static_cast<uint32_t>(good.size()))},
        {"huge RIFF size", WithRiffSize(good, 0xFFFFFFF0u)},
        {"data chunk past the image", WithDataSize(Samples(64), 65)},
        {"huge data chunk", WithDataSize(Samples(64), 0x7FFFFFF0u)},
        {"not PCM", Wave(Fmt{3, 1, 22050, 32}, Samples(64))},
        {"no channels", Wave(Fmt{1, 0, 22050, 8}, Samples(64))},
        {"three channels", Wave(Fmt{1, 3, 22050, 8}, Samples(64))},
        {"24 bits", Wave(Fmt{1, 1, 22050, 24}, Samples(63))},
        {"4 bits", Wave(Fmt{1, 1, 22050, 4}, Samples(64))},
        {"rate 0", Wave(Fmt{1, 1, 0, 8}, Samples(64))},
        {"rate too high", Wave(Fmt{1, 1, 1000000, 8}, Samples(64))},
        {"wrong block alignment", Wave(Fmt{1, 2, 22050, 16, 2}, Samples(64))},
        {"format chunk too short", Wave(Fmt{1, 1, 22050, 8, -1, 14}, Samples(64))},
        {"samples before the format", Riff(dataFirst)},
        {"no data chunk", Riff(noData)},
        {"only the RIFF header", Riff({})},
    };
}

TEST_F(PlaySoundTest, RefusesMalformedImagesAndPlaysNothing) {
    for (const BadCase& c : MalformedImages()) {
        SCOPED_TRACE(c.name);
        host_.Sounds().clear();
        // PlayFromGlobal adds SND_MEMORY itself, so the flags here leave it out.
        EXPECT_FALSE(PlayFromGlobal(c.image, SND_ASYNC | SND_LOOP));
        EXPECT_TRUE(Plays().empty());
    }
}

TEST_F(PlaySoundTest, ABlockShorterThanTheImageDeclaresIsRefused) {
    std::vector<uint8_t> image = Wave(Fmt{}, Samples(1000));
    // The image is 44 + 1000 = 1044 bytes and its sizes agree with each other. The block of 500 is
    // what sets the limit, not the header's claim.
    EXPECT_FALSE(PlayFromGlobal(image, SND_ASYNC, 500));
    EXPECT_TRUE(Plays().empty());
}

// Too small to hold even the RIFF header: refused before the header is read,
// so nothing past the block's end is touched.
TEST_F(PlaySoundTest, ABlockTooSmallForTheHeaderIsRefused) {
    std::vector<uint8_t> image = Wave(Fmt{}, Samples(16));
    // The header takes 12 bytes, so 11 is the largest size that must still fail for this reason.
    for (DWORD blockSize : {1u, 4u, 8u, 11u}) {
        EXPECT_FALSE(PlayFromGlobal(image, SND_ASYNC, blockSize)) << blockSize;
    }
    EXPECT_TRUE(Plays().empty());
}

// Plain memory has no block whose size could bound the image, so the declared size alone has to
// lead to the refusal.
TEST_F(PlaySoundTest, AnImageLargerThanAnyBlockIsRefusedOutsideGlobalMemory) {
    std::vector<uint8_t> image = WithRiffSize(Wave(Fmt{}, Samples(64)), 0xFFFFFFF0u);
    EXPECT_FALSE(sndPlaySound(AsSound(image), SND_ASYNC | SND_MEMORY));
    EXPECT_TRUE(Plays().empty());
}

TEST_F(PlaySoundTest, AFailingDeviceIsReported) {
    // Makes the host turn down the Play call; that answer has to reach the caller as FALSE, though
    // the image is well formed.
    host_.SetPlayFails(true);
    std::vector<uint8_t> image = Wave(Fmt{}, Samples(64));
    EXPECT_FALSE(sndPlaySound(AsSound(image), SND_ASYNC | SND_MEMORY));
}

// A failure stays reported until a new sound starts or the stop is called; reading it changes
// nothing. Both ways of clearing it are tried in turn, each after a fresh FailSound.
TEST_F(PlaySoundTest, ADeviceThatFailsUnderASoundIsReportedUntilAnotherSoundOrTheStop) {
    std::vector<uint8_t> loop = Wave(Fmt{}, Samples(100));
    std::vector<uint8_t> other = Wave(Fmt{1, 1, 11025, 8}, Samples(100));
    ASSERT_TRUE(sndPlaySound(AsSound(loop), SND_ASYNC | SND_MEMORY | SND_LOOP));
    EXPECT_FALSE(SoundDeviceFailed());
    host_.FailSound();
    EXPECT_TRUE(SoundDeviceFailed());
    EXPECT_TRUE(SoundDeviceFailed()) << "asking does not clear it";
    // SND_NOSTOP would be refused while the loop plays. It succeeds here because a sound whose
    // device failed no longer counts as playing.
    EXPECT_TRUE(sndPlaySound(AsSound(other), SND_ASYNC | SND_MEMORY | SND_NOSTOP))
        << "a sound no longer heard does not hold off the next";
    EXPECT_FALSE(SoundDeviceFailed());
    host_.FailSound();
    EXPECT_TRUE(SoundDeviceFailed());
    sndPlaySound(nullptr, SND_ASYNC);
    EXPECT_FALSE(SoundDeviceFailed());
    // No sound is left after the stop, so this failure has nothing to attach to and is not
    // reported.
    host_.FailSound();
    EXPECT_FALSE(SoundDeviceFailed()) << "nothing plays, nothing can fail";
}

TEST_F(PlaySoundTest, NoStopLeavesAPlayingSoundAlone) {
    std::vector<uint8_t> loop = Wave(Fmt{}, Samples(100));
    std::vector<uint8_t> other = Wave(Fmt{1, 1, 11025, 8}, Samples(100));
    ASSERT_TRUE(sndPlaySound(AsSound(loop), SND_ASYNC | SND_MEMORY | SND_LOOP));
    // The refused call returns FALSE and starts nothing, so the count of plays below stays at 1.
    EXPECT_FALSE(sndPlaySound(AsSound(other), SND_ASYNC | SND_MEMORY | SND_NOSTOP));
    EXPECT_EQ(Plays().size(), 1u);

    // A one-second sound played once no longer blocks after its second.
    ASSERT_TRUE(sndPlaySound(AsSound(Wave(Fmt{}, Samples(22050))), SND_ASYNC | SND_MEMORY));
    EXPECT_FALSE(sndPlaySound(AsSound(other), SND_ASYNC | SND_MEMORY | SND_NOSTOP));
    host::Event event;
    // 22050 one-byte samples at 22050 a second last 1000 ms. Waiting until 1001 ms from now puts
    // the host's clock just past the end of the sound.
    host_.WaitEvent(&event, host_.Now() + 1001);
    EXPECT_TRUE(sndPlaySound(AsSound(other), SND_ASYNC | SND_MEMORY | SND_NOSTOP));
    EXPECT_EQ(Plays().back().format.rate, 11025);
}

// Without SND_ASYNC the call returns once the sound has been heard, so the
// caller may free the image straight away: the host has let go of it.
TEST_F(PlaySoundTest, ASynchronousSoundReturnsWhenItHasPlayed) {
    // A loop has no end to wait for, so without SND_ASYNC the loop flag is set aside and the sound
    // is played once.
    const struct {
        const char* name;
        UINT flags;
    } cases[] = {
        {"synchronous", SND_SYNC | SND_MEMORY},
        {"a loop asked for without SND_ASYNC plays once", SND_SYNC | SND_MEMORY | SND_LOOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Sounds().clear();
        // On the heap, so that it can be freed right after the call returns, as a caller may do.
        auto* image = new std::vector<uint8_t>(Wave(Fmt{}, Samples(22050)));
        uint32_t start = host_.Now();
        EXPECT_TRUE(sndPlaySound(AsSound(*image), c.flags));
        EXPECT_EQ(host_.Now() - start, 1000u) << "one second of sound";
        delete image;
        // One synchronous sound leaves three records in this order: the stop of what played
        // before, the play, and the stop that gives the samples back.
        ASSERT_EQ(host_.Sounds().size(), 3u);
        EXPECT_FALSE(host_.Sounds()[0].play) << "what played before stops";
        EXPECT_TRUE(host_.Sounds()[1].play);
        EXPECT_FALSE(host_.Sounds()[1].loop);
        EXPECT_FALSE(host_.Sounds()[2].play) << "the host lets go of the samples before the call returns";
    }
    // An asynchronous sound still returns at once.
    std::vector<uint8_t> image = Wave(Fmt{}, Samples(22050));
    uint32_t start = host_.Now();
    EXPECT_TRUE(sndPlaySound(AsSound(image), SND_ASYNC | SND_MEMORY));
    // The host's clock has not moved, so the call did not wait for the second of sound.
    EXPECT_EQ(host_.Now(), start);
}

// An image that ends at the very end of its global block has no room for
// even the RIFF header: refused without a byte past the block being read.
TEST_F(PlaySoundTest, AnImageAtTheEndOfItsBlockIsRefused) {
    std::vector<uint8_t> image = Wave(Fmt{}, Samples(16));
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(image.size()));
    uint8_t* at = static_cast<uint8_t*>(GlobalLock(block));
    std::memcpy(at, image.data(), image.size());
    // The block is 44 + 16 = 60 bytes, more than enough for a header. The room must be counted
    // from the pointer to the block's end, not taken from the block's size. With 0 left the
    // pointer is just past the last byte, and with 11 the header lacks one byte.
    for (size_t left : {size_t{0}, size_t{5}, size_t{11}}) {
        EXPECT_FALSE(sndPlaySound(reinterpret_cast<LPCSTR>(at + image.size() - left), SND_ASYNC | SND_MEMORY))
            << left << " bytes left";
    }
    GlobalUnlock(block);
    GlobalFree(block);
    EXPECT_TRUE(Plays().empty());
}

// The beep comes from a resource: the block LoadResource gives holds exactly
// the resource's bytes, so an image declaring more than that is refused
// however much readable memory lies behind the resource's data.
TEST_F(PlaySoundTest, AResourceImageIsBoundedByItsResource) {
    // Static like the entry below, which keeps a pointer into these bytes. The image is 44 + 64 =
    // 108 bytes and its header declares all of them, but the entry covers the first 12 + 8 + 16 =
    // 36.
    static std::vector<uint8_t> program = Wave(Fmt{}, Samples(64));
    // The resource ends after the format chunk; the samples lie beyond it.
    static const ResourceEntry cut = {"WAVE", "cut.wav", program.data(), 12 + 8 + 16};
    // Drops what was registered before, so that the lookup works on the one entry added next.
    ForgetResources();
    RegisterResources(&cut, 1);
    HRSRC found = FindResource(HINSTANCE(), "cut.wav", "WAVE");
    HGLOBAL loaded = LoadResource(HINSTANCE(), found);
    const void* data = LockResource(loaded);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(sndPlaySound(static_cast<LPCSTR>(data), SND_ASYNC | SND_MEMORY));
    EXPECT_TRUE(Plays().empty());
    GlobalUnlock(loaded);
    FreeResource(loaded);
}

// Puts the files in a temporary directory that TINDO_DRIVE_S maps to drive S, so "S:\\good.wav"
// names good.wav there.
class SoundFileTest : public PlaySoundTest {
protected:
    void SetUp() override {
        PlaySoundTest::SetUp();
        // mkdtemp writes the final name over the X's, so this must be an array of its own and not
        // a pointer to a literal.
        char pattern[] = "/tmp/tindo-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        setenv("TINDO_DRIVE_S", dir_.c_str(), 1);
    }
    void TearDown() override {
        PlaySoundTest::TearDown();
        // rmdir removes an empty directory and no other, so a new file name used by a test has to
        // be added to this list.
        for (const char* name : {"good.wav", "short.wav"}) {
            unlink((dir_ + "/" + name).c_str());
        }
        rmdir(dir_.c_str());
        unsetenv("TINDO_DRIVE_S");
    }
    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir_ + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string dir_;
};

TEST_F(SoundFileTest, PlaysAFileByItsDosName) {
    std::vector<uint8_t> samples = Samples(300);
    Write("good.wav", Wave(Fmt{1, 1, 8000, 8}, samples));
    // Without SND_MEMORY the first argument is read as a file's name, not as the address of an
    // image.
    ASSERT_TRUE(sndPlaySound("S:\\good.wav", SND_ASYNC));
    EXPECT_EQ(host_.played, samples);
    EXPECT_EQ(Plays().back().format.rate, 8000);
}

// A RIFF size of 0 to 3 puts the image's end before its first chunk; such a
// file is refused, even when well-formed chunks follow the header.
TEST_F(SoundFileTest, RefusesARiffSizeTooSmallForTheHeader) {
    // The size counts from just behind its own field, and "WAVE" alone takes 4. A size of 3
    // therefore ends the image inside the header, at byte 11.
    for (uint32_t size : {0u, 1u, 3u}) {
        SCOPED_TRACE(size);
        Write("short.wav", {'R', 'I', 'F', 'F', static_cast<uint8_t>(size), 0, 0, 0, 'W', 'A', 'V', 'E'});
        EXPECT_FALSE(sndPlaySound("S:\\short.wav", SND_ASYNC));
        Write("short.wav", WithRiffSize(Wave(Fmt{}, Samples(100)), size));
        EXPECT_FALSE(sndPlaySound("S:\\short.wav", SND_ASYNC));
    }
    EXPECT_TRUE(Plays().empty());
    // With 4 the header is complete but the image ends right behind it. The good chunks that
    // follow in the file lie outside the image and must not be played.
    Write("short.wav", WithRiffSize(Wave(Fmt{}, Samples(100)), 4));
    EXPECT_FALSE(sndPlaySound("S:\\short.wav", SND_ASYNC)) << "the header alone, no chunks";
}

TEST_F(SoundFileTest, RefusesMissingAndTruncatedFiles) {
    std::vector<uint8_t> image = Wave(Fmt{}, Samples(300));
    // The file loses its last 10 bytes while both headers still declare the full length: 334 bytes
    // are there of the 344 promised.
    image.erase(image.end() - 10, image.end());
    Write("short.wav", image);
    EXPECT_FALSE(sndPlaySound("S:\\short.wav", SND_ASYNC));
    EXPECT_FALSE(sndPlaySound("S:\\missing.wav", SND_ASYNC));
    EXPECT_TRUE(Plays().empty());
}

TEST_F(PlaySoundTest, DeviceCountIsTheHosts) {
    // 0 is among the values, as a machine without a sound device must be reported as such.
    for (int devices : {0, 1, 3}) {
        host_.SetAudioDevices(devices);
        EXPECT_EQ(waveOutGetNumDevs(), devices);
    }
}

}  // namespace
