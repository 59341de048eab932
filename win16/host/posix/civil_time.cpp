// Calendar time from the POSIX C library.
#include "win16/host/civil_time.h"

#include <time.h>

namespace host::civil_time {

void LocalNow(std::tm* out, int* millisecond) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    localtime_r(&now.tv_sec, out);
    *millisecond = static_cast<int>(now.tv_nsec / 1000000);
}

void UtcDate(int64_t seconds, std::tm* out) {
    std::time_t t = static_cast<std::time_t>(seconds);
    gmtime_r(&t, out);
}

int64_t UtcSeconds(const std::tm& date) {
    std::tm copy = date;
    return static_cast<int64_t>(timegm(&copy));
}

}  // namespace host::civil_time
