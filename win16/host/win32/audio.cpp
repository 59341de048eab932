#include <algorithm>

#include "win16/host/win32/win32_host_class.h"

namespace win32_host {

namespace {

// A device that plays nothing for this long has failed; its own buffering
// holds well under a second.
constexpr int32_t StallMs = 2000;

}  // namespace

int Win32HostObject::AudioDevices() { return static_cast<int>(waveOutGetNumDevs()); }

bool Win32HostObject::Play(const host::PcmFormat& format, const void* samples, size_t bytes, bool loop) {
    StopSound();
    const bool sane = format.rate >= 1000 && format.rate <= 192000 && (format.channels == 1 || format.channels == 2) &&
                      (format.bits == 8 || format.bits == 16);
    const size_t frame = static_cast<size_t>(format.channels) * (format.bits / 8);
    if (!sane || !samples || bytes < frame || bytes > UINT32_MAX) {
        return false;
    }
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = static_cast<WORD>(format.channels);
    wave.nSamplesPerSec = static_cast<DWORD>(format.rate);
    wave.wBitsPerSample = static_cast<WORD>(format.bits);
    wave.nBlockAlign = static_cast<WORD>(frame);
    wave.nAvgBytesPerSec = wave.nSamplesPerSec * wave.nBlockAlign;
    if (waveOutOpen(&waveOut_, WAVE_MAPPER, &wave, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        waveOut_ = nullptr;
        return false;
    }
    header_ = WAVEHDR{};
    header_.lpData = static_cast<LPSTR>(const_cast<void*>(samples));
    header_.dwBufferLength = static_cast<DWORD>(bytes - bytes % frame);
    // A loop the device repeats by itself, as long as anyone would listen.
    if (loop) {
        header_.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
        header_.dwLoops = UINT32_MAX;
    }
    if (waveOutPrepareHeader(waveOut_, &header_, sizeof header_) != MMSYSERR_NOERROR ||
        waveOutWrite(waveOut_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
        StopSound();
        return false;
    }
    looping_ = loop;
    playedBytes_ = 0;
    playedAt_ = Now();
    soundEndsAt_ = Now() + static_cast<uint32_t>(uint64_t(header_.dwBufferLength) * 1000 / wave.nAvgBytesPerSec);
    return true;
}

// A loop that counts to four thousand million never ends by itself: its
// buffer handed back means the device gave up on it. A device whose output
// has gone (its sound server ended) keeps the buffer but plays no further.
bool Win32HostObject::SoundFailed() {
    if (!waveOut_ || !looping_) {
        return false;
    }
    if (header_.dwFlags & WHDR_DONE) {
        return true;
    }
    MMTIME position{};
    position.wType = TIME_BYTES;
    const uint32_t now = Now();
    if (waveOutGetPosition(waveOut_, &position, sizeof position) != MMSYSERR_NOERROR) {
        return true;
    }
    if (position.wType == TIME_BYTES && position.u.cb != playedBytes_) {
        playedBytes_ = position.u.cb;
        playedAt_ = now;
    }
    return static_cast<int32_t>(now - playedAt_) > StallMs;
}

void Win32HostObject::FinishSound() {
    if (waveOut_ && !looping_) {
        // A device that stalls is given up a second after the sound should
        // have ended.
        const uint32_t giveUpAt = soundEndsAt_ + 1000;
        while ((header_.dwFlags & WHDR_DONE) == 0 && static_cast<int32_t>(Now() - giveUpAt) < 0) {
            Sleep(5);
        }
    }
    StopSound();
}

void Win32HostObject::StopSound() {
    if (waveOut_) {
        // The buffer comes back before the device closes, so the samples
        // are never read after this.
        waveOutReset(waveOut_);
        if (header_.dwFlags & WHDR_PREPARED) {
            waveOutUnprepareHeader(waveOut_, &header_, sizeof header_);
        }
        waveOutClose(waveOut_);
        waveOut_ = nullptr;
    }
    header_ = WAVEHDR{};
    looping_ = false;
}

}  // namespace win32_host
