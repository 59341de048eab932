#include <ctime>

#include "win16/host/host.h"
#include "win16/kernel/kernel.h"

void _dos_gettime(_dostime_t* time) {
    std::tm now{};
    int millisecond = 0;
    host::Current().LocalTime(&now, &millisecond);
    time->hour = static_cast<BYTE>(now.tm_hour);
    time->minute = static_cast<BYTE>(now.tm_min);
    // A leap second reads as the last second of its minute, as DOS has no 60.
    time->second = static_cast<BYTE>(now.tm_sec > 59 ? 59 : now.tm_sec);
    time->hsecond = static_cast<BYTE>(millisecond / 10);
}
