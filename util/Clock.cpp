/*
 * Reads the realtime clock and hands it out in two shapes: local calendar fields with
 * milliseconds, or seconds with microseconds. The second path goes through a count of 100-ns units
 * since 1601, which fileTimeToTimeval shifts back to the Unix epoch.
 */
#include "util/Clock.h"

#include <mutex>

namespace oska::util {

namespace {

std::uint64_t currentFileTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(now.tv_sec) * 10000000 + now.tv_nsec / 100 +
                                      fileTimeUnixEpoch);
}

} // namespace

LocalClockReading readLocalClock()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    LocalClockReading reading{};
    const std::time_t seconds = now.tv_sec;
    localtime_r(&seconds, &reading.time);
    reading.millisecond = static_cast<std::int32_t>(now.tv_nsec / 1000000);
    return reading;
}

std::int32_t currentMillisecond() { return readLocalClock().millisecond; }

std::tm localTime() { return readLocalClock().time; }

int fileTimeToTimeval(struct timeval* time, const std::uint64_t* fileTime)
{
    if (!time || !fileTime)
        return 0;
    const std::int64_t units = static_cast<std::int64_t>(*fileTime) - fileTimeUnixEpoch;
    time->tv_sec = static_cast<time_t>(units / 10000000);
    // Ten units make a microsecond: 12345678 units after the epoch give 1 s and 234567
    // microseconds.
    time->tv_usec = static_cast<suseconds_t>((units % 10000000) / 10);
    return 0;
}

int gettimeofday(struct timeval* time, struct timezone* zone)
{
    if (time) {
        const std::uint64_t now = currentFileTime();
        fileTimeToTimeval(time, &now);
    }
    if (zone) {
        static std::once_flag zoneDataReady;
        // tzset sets the globals timezone and daylight, so it has to run before the two lines
        // below read them.
        std::call_once(zoneDataReady, [] { tzset(); });
        zone->tz_minuteswest = static_cast<int>(::timezone / 60);
        zone->tz_dsttime = ::daylight;
    }
    return 0;
}

} // namespace oska::util
