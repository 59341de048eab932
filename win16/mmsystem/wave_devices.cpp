/*
 * Reports how many wave output devices the host has, never below zero.
 */
#include "win16/host/host.h"
#include "win16/mmsystem/mmsystem.h"

UINT waveOutGetNumDevs() {
    int devices = host::Current().AudioDevices();
    return static_cast<UINT>(devices > 0 ? devices : 0);
}
