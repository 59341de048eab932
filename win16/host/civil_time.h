// The door to calendar time: the local time and Universal Time as broken-down
// dates, which each system's C library gives under its own names.
#pragma once

#include <cstdint>
#include <ctime>

namespace host::civil_time {

// The local time now, in the user's time zone with daylight saving.
void LocalNow(std::tm* out);

// Seconds since 1970 (UTC) as a date in UTC, and back.
void UtcDate(int64_t seconds, std::tm* out);
int64_t UtcSeconds(const std::tm& date);

}  // namespace host::civil_time
