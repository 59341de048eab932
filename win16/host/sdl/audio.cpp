#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "win16/host/sdl/sdl_host_class.h"
#include "win16/host/sdl/signals.h"

namespace sdl_host {

namespace {

// Runs on SDL's audio thread; the device is closed before the data goes away.
// Once a termination signal has come the sound is over, whether or not the
// program gets as far as stopping it.
void FillFromSound(void* userdata, Uint8* out, int length) {
    auto* sound = static_cast<PlayingSound*>(userdata);
    size_t left = static_cast<size_t>(length);
    if (TerminationSignalled()) {
        std::memset(out, sound->silence, left);
        return;
    }
    while (left > 0) {
        if (sound->position >= sound->bytes) {
            if (!sound->loop || sound->bytes == 0) {
                std::memset(out, sound->silence, left);
                sound->drained = true;
                return;
            }
            sound->position = 0;
        }
        size_t chunk = std::min(left, sound->bytes - sound->position);
        std::memcpy(out, sound->data + sound->position, chunk);
        sound->position += chunk;
        out += chunk;
        left -= chunk;
    }
}

bool AudioReady() {
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        return true;
    }
    QuietSoundLibraries();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SDL_AudioSpec AudioFormatFor(const host::PcmFormat& format) {
    SDL_AudioSpec wanted{};
    wanted.freq = format.rate;
    wanted.format = format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    wanted.channels = static_cast<Uint8>(format.channels);
    wanted.samples = 1024;
    return wanted;
}

}  // namespace

namespace {

int CountDevices(SDL_AudioDeviceID open) {
    if (!AudioReady()) {
        return 0;
    }
    int count = SDL_GetNumAudioDevices(0);
    if (count > 0) {
        return count;
    }
    // Some drivers list nothing yet still have a default device: try it.
    if (open) {
        return 1;
    }
    SDL_AudioSpec want = AudioFormatFor(host::PcmFormat{22050, 1, 8});
    SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (probe == 0) {
        return 0;
    }
    SDL_CloseAudioDevice(probe);
    return 1;
}

}  // namespace

// Why the alarm shows in colour, said once a run whatever the cause: the
// saver asks at every alarm, and the user needs to hear it once.
void SdlHostObject::SayNoSound(const std::string& why) {
    if (!noSoundSaid_) {
        noSoundSaid_ = true;
        std::fprintf(stderr, "tindo: %s; the alarm shows in colour instead\n", why.c_str());
    }
}

int SdlHostObject::AudioDevices() {
    int count = CountDevices(audioDevice_);
    if (count == 0) {
        SayNoSound("there is no sound device to ring the alarm on");
    }
    return count;
}

bool SdlHostObject::Play(const host::PcmFormat& format, const void* samples, size_t bytes, bool loop) {
    StopSound();
    bool sane = format.rate >= 1000 && format.rate <= 192000 && (format.channels == 1 || format.channels == 2) &&
                (format.bits == 8 || format.bits == 16);
    if (!sane || !samples || !AudioReady()) {
        return false;
    }
    size_t frame = static_cast<size_t>(format.channels) * (format.bits / 8);
    SDL_AudioSpec want = AudioFormatFor(format);
    SDL_AudioSpec have{};
    want.callback = FillFromSound;
    want.userdata = &sound_;
    sound_ = PlayingSound{static_cast<const uint8_t*>(samples), bytes - bytes % frame, 0, loop,
                          static_cast<uint8_t>(format.bits == 8 ? 0x80 : 0)};
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audioDevice_ == 0) {
        sound_ = PlayingSound{};
        SayNoSound(std::string("the sound device could not be opened (") +
                   (*SDL_GetError() ? SDL_GetError() : "SDL gives no reason") + ")");
        return false;
    }
    audioSpec_ = have;
    soundStartedAt_ = Now();
    SDL_PauseAudioDevice(audioDevice_, 0);
    return true;
}

void SdlHostObject::FinishSound() {
    if (audioDevice_ && !sound_.loop) {
        // The callback has handed over the last samples once it finds none
        // left; the device then still plays one buffer of them. A device
        // that stalls gives up a second after the sound should have ended.
        uint64_t bytesPerSecond = static_cast<uint64_t>(audioSpec_.freq) * audioSpec_.channels *
                                  (SDL_AUDIO_BITSIZE(audioSpec_.format) / 8);
        uint32_t length = static_cast<uint32_t>(sound_.bytes * 1000 / std::max<uint64_t>(bytesPerSecond, 1));
        uint32_t buffer = static_cast<uint32_t>(audioSpec_.samples * 1000ull / std::max(audioSpec_.freq, 1));
        uint32_t giveUpAt = soundStartedAt_ + length + buffer + 1000;
        for (;;) {
            SDL_LockAudioDevice(audioDevice_);
            bool drained = sound_.drained;
            SDL_UnlockAudioDevice(audioDevice_);
            if (drained || static_cast<int32_t>(Now() - giveUpAt) >= 0) break;
            SDL_Delay(5);
        }
        SDL_Delay(buffer);
    }
    StopSound();
}

bool SdlHostObject::SoundFailed() {
    // SDL stops a device whose output fails; one that plays on reads as
    // playing, never as stopped.
    bool failed = audioDevice_ != 0 && SDL_GetAudioDeviceStatus(audioDevice_) == SDL_AUDIO_STOPPED;
    if (failed) {
        SayNoSound("the sound device failed while ringing the alarm");
    }
    return failed;
}

void SdlHostObject::StopSound() {
    if (audioDevice_) {
        // Closing waits for the callback to return, so the samples are never
        // read after this.
        SDL_CloseAudioDevice(audioDevice_);
        audioDevice_ = 0;
    }
    sound_ = PlayingSound{};
}

}  // namespace sdl_host
