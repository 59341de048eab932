// The pictures, the beep and the icon, made at build time by the generator
// in generator/ and compiled into the program.
#pragma once

#include <cstddef>

struct EmbeddedArt {
    const unsigned char* data;
    size_t size;
};

namespace embedded {

extern const EmbeddedArt BackgroundPicture;       // "B.BMP"
extern const EmbeddedArt ClockPicture;            // "CLOCK.BMP"
extern const EmbeddedArt AlarmBackgroundPicture;  // "BALARM.BMP"
extern const EmbeddedArt AlarmClockPicture;       // "CLOCK2.BMP"
extern const EmbeddedArt BeepWave;                // "BEEP.WAV"
extern const EmbeddedArt ClockIcon;               // "MY_ICON"

}  // namespace embedded
