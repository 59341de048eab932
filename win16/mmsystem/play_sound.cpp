#include <cstdint>
#include <vector>

#include "win16/host/host.h"
#include "win16/kernel/builtin.h"
#include "win16/kernel/kernel.h"
#include "win16/mmsystem/mmsystem.h"
#include "win16/mmsystem/wave_image.h"

namespace {

// A sound read from a file is ours to keep alive while the host plays it.
std::vector<uint8_t> fileImage;

// When the sound playing now ends on the host's clock; looping never ends.
bool soundPlaying = false;
bool soundLoops = false;
uint32_t soundEndsAt = 0;

bool WithinSound() {
    if (!soundPlaying) {
        return false;
    }
    return soundLoops || static_cast<int32_t>(host::Current().Now() - soundEndsAt) < 0;
}

// A sound whose device failed is heard no more, so it plays no longer.
bool StillPlaying() { return WithinSound() && !host::Current().SoundFailed(); }

void Stop() {
    host::Current().StopSound();
    soundPlaying = false;
}

// How many bytes of a memory image may be read: the rest of its global
// block when it lies in one, else what the image declares, never more than
// the largest block memory can hold.
size_t ReadableSize(const uint8_t* image) {
    // Inside a global block the image ends at the block's end at the latest;
    // that is known before a byte of its header is read.
    uint64_t limit = GlobalAllocCeiling();
    HGLOBAL block = GlobalHandle(image);
    if (block) {
        const uint8_t* base = static_cast<const uint8_t*>(GlobalLock(block));
        uint64_t offset = static_cast<uint64_t>(image - base);
        uint64_t size = GlobalSize(block);
        GlobalUnlock(block);
        if (offset > size || size - offset < 12) {
            return 0;
        }
        limit = size - offset;
    }
    uint64_t declared = mmsystem::DeclaredWaveSize(image);
    if (declared == 0 || declared > limit) {
        return 0;
    }
    return static_cast<size_t>(declared);
}

bool ReadFileImage(LPCSTR name, std::vector<uint8_t>* image) {
    OFSTRUCT info{};
    HFILE file = OpenFile(name, &info, OF_READ);
    if (file == HFILE_ERROR) {
        return false;
    }
    LONG size = _llseek(file, 0, 2);
    bool ok = size >= 12 && static_cast<DWORD>(size) <= GlobalAllocCeiling() && _llseek(file, 0, 0) == 0;
    if (ok) {
        image->resize(static_cast<size_t>(size));
        ok = _hread(file, image->data(), size) == size;
    }
    _lclose(file);
    return ok;
}

}  // namespace

BOOL SoundDeviceFailed() { return WithinSound() && host::Current().SoundFailed(); }

BOOL sndPlaySound(LPCSTR sound, UINT flags) {
    if (sound == nullptr) {
        Stop();
        return TRUE;
    }
    if ((flags & SND_NOSTOP) && StillPlaying()) {
        return FALSE;
    }
    Stop();

    mmsystem::WaveSound wave{};
    if (flags & SND_MEMORY) {
        const uint8_t* image = reinterpret_cast<const uint8_t*>(sound);
        if (!mmsystem::ParseWave(image, ReadableSize(image), &wave)) {
            return FALSE;
        }
    } else {
        std::vector<uint8_t> image;
        if (!ReadFileImage(sound, &image) || !mmsystem::ParseWave(image.data(), image.size(), &wave)) {
            return FALSE;
        }
        // The host no longer reads the previous file's samples: Stop came first.
        fileImage = std::move(image);
    }
    if (wave.bytes == 0) {
        return TRUE;
    }
    // Only an asynchronous sound loops: a synchronous one plays once and the
    // call returns when it has been heard, so the caller may free the image.
    bool async = (flags & SND_ASYNC) != 0;
    bool loop = async && (flags & SND_LOOP) != 0;
    if (!host::Current().Play(wave.format, wave.samples, wave.bytes, loop)) {
        return FALSE;
    }
    if (!async) {
        host::Current().FinishSound();
        return TRUE;
    }
    uint64_t bytesPerSecond = static_cast<uint64_t>(wave.format.rate) * wave.format.channels * (wave.format.bits / 8);
    soundPlaying = true;
    soundLoops = loop;
    soundEndsAt = host::Current().Now() + static_cast<uint32_t>(wave.bytes * 1000 / bytesPerSecond);
    return TRUE;
}
