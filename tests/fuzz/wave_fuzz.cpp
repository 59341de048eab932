// A WAVE image handed to sndPlaySound: in a global block (SND_MEMORY), at
// the very end of that block, and as a sound file by name; played once and
// looping. The host reads every sample byte it is given, so that the
// sanitizer sees a sample range that reaches past the image.
#include <cstdlib>
#include <cstring>

#include "tests/fuzz/scratch_files.h"
#include "win16/host/headless/headless.h"
#include "win16/kernel/kernel.h"
#include "win16/mmsystem/mmsystem.h"

namespace {

class ReadingHost : public host::HeadlessHost {
public:
    bool Play(const host::PcmFormat& format, const void* samples, size_t bytes, bool loop) override {
        const auto* p = static_cast<const volatile uint8_t*>(samples);
        uint8_t sum = 0;
        for (size_t i = 0; i < bytes; ++i) sum = static_cast<uint8_t>(sum + p[i]);
        heard_ = sum;
        return HeadlessHost::Play(format, samples, bytes, loop);
    }

private:
    volatile uint8_t heard_ = 0;
};

struct Setup {
    ScratchFiles scratch;
    ReadingHost host;
    std::string soundFile = scratch / "fuzz.wav";
    Setup() { host::Install(&host); }
};

void PlayEachWay(LPCSTR sound, UINT flags) {
    sndPlaySound(sound, flags | SND_ASYNC);
    sndPlaySound(sound, flags | SND_ASYNC | SND_LOOP);
    sndPlaySound(sound, flags | SND_SYNC);
    sndPlaySound(nullptr, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
    if (!block) return 0;
    auto* image = static_cast<uint8_t*>(GlobalLock(block));
    std::memcpy(image, data, size);
    PlayEachWay(reinterpret_cast<LPCSTR>(image), SND_MEMORY | SND_NODEFAULT);
    // A pointer one past the block's end is no image at all.
    sndPlaySound(reinterpret_cast<LPCSTR>(image + (size == 0 ? 1 : size)), SND_MEMORY | SND_ASYNC);
    GlobalUnlock(block);
    GlobalFree(block);

    setup.scratch.Write("fuzz.wav", data, size);
    PlayEachWay(setup.soundFile.c_str(), SND_NODEFAULT);
    sndPlaySound(nullptr, 0);
    setup.host.Sounds().clear();
    return 0;
}
