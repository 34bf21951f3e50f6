#pragma once
// Calendar and time-of-day arithmetic shared by SimpleDate, SimpleTime and
// OskaDate. Day numbers are proleptic Gregorian with 1 January of year 1 as
// day 1.
#include <cstdint>
#include <string>

namespace oska::util {

extern const std::string timeSeparator;  // ":"
extern const std::string dateSeparator;  // "."

inline constexpr std::int64_t millisPerDay = 86400000;

bool isLeapYear(std::int32_t year);
std::int32_t daysInMonth(std::int32_t month, std::int32_t year);
// Sum of the lengths of months 1 .. month - 1 (0 for months below 2).
std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year);
// The month that holds day `dayOfYear` (1-based) of the year.
std::int32_t monthOfDayOfYear(std::int32_t dayOfYear, std::int32_t year);
std::int64_t dayNumber(std::int32_t year, std::int32_t month, std::int32_t day);

struct CalendarDay {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};
// The inverse of dayNumber.
CalendarDay fromDayNumber(std::int64_t number);

// SimpleTime's setters store any number; a part past its range is dropped (taken as 0)
// so that the seconds of a day stay below 86400.
std::int32_t toSeconds(std::int32_t hour, std::int32_t minute, std::int32_t second);
std::uint32_t toMillis(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);

struct TimeOfDay {
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t millisecond = 0;
};
// All zero for counts of a day or more.
TimeOfDay splitMillis(std::int64_t millis);
TimeOfDay splitSeconds(std::int64_t seconds);

} // namespace oska::util
