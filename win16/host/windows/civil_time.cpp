// Calendar time from the Windows C library, whose local time follows the
// time zone of Windows' settings (or TZ, when set).
#include "win16/host/civil_time.h"

#include <time.h>

namespace host::civil_time {

void LocalNow(std::tm* out) {
    const __time64_t now = _time64(nullptr);
    _localtime64_s(out, &now);
}

void UtcDate(int64_t seconds, std::tm* out) {
    const __time64_t t = static_cast<__time64_t>(seconds);
    _gmtime64_s(out, &t);
}

int64_t UtcSeconds(const std::tm& date) {
    std::tm copy = date;
    return static_cast<int64_t>(_mkgmtime64(&copy));
}

}  // namespace host::civil_time
