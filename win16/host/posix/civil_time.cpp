// Calendar time from the POSIX C library.
#include "win16/host/civil_time.h"

namespace host::civil_time {

void LocalNow(std::tm* out) {
    std::time_t now = std::time(nullptr);
    localtime_r(&now, out);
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
