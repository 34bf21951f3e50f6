#pragma once
// Clock helpers over the platform's time services.
#include <sys/time.h>

#include <cstdint>
#include <ctime>

namespace oska::util {

// Offset between file times (100-ns units since 1601) and the Unix epoch.
inline constexpr std::int64_t fileTimeUnixEpoch = 116444736000000000;

// The millisecond part of the current time.
std::int32_t currentMillisecond();
// The current local calendar time.
std::tm localTime();

// The current local calendar time together with its millisecond part,
// taken from one clock reading.
struct LocalClockReading {
    std::tm time;
    std::int32_t millisecond;
};
LocalClockReading readLocalClock();

// Fills the time (seconds and microseconds since 1970) and the zone
// (minutes west of UTC, daylight flag) when given; returns 0.
int gettimeofday(struct timeval* time, struct timezone* zone);
// Converts a file time; returns 0, also when an argument is missing.
int fileTimeToTimeval(struct timeval* time, const std::uint64_t* fileTime);

} // namespace oska::util
