// MMSYSTEM: playing a RIFF WAVE image, and the number of wave devices.
#pragma once

#include "win16/types.h"

#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010

// With SND_MEMORY the sound is a RIFF WAVE image in memory, else a file name.
// A null sound stops what is playing. A malformed image is refused with FALSE.
// Without SND_ASYNC the call returns when the sound has played, and SND_LOOP
// is ignored; with it the call returns at once and the image must stay in
// memory until the sound ends or is stopped.
BOOL sndPlaySound(LPCSTR sound, UINT flags);
// Not a call of Windows 3.1, whose sound card stays put under a running
// program: TRUE once the output device of the sound sndPlaySound started has
// failed, so that it is heard no more; FALSE while it plays, after it ended
// and after the stop request.
BOOL SoundDeviceFailed();
UINT waveOutGetNumDevs();
