/*
 * Converts between calendar dates and running day numbers, and between clock times and seconds or
 * milliseconds. Day 1 is 1 January of year 1; for valid dates from then on, dayNumber and
 * fromDayNumber undo each other.
 */
#include "util/CalendarArithmetic.h"

namespace oska::util {

const std::string timeSeparator = ":";
const std::string dateSeparator = ".";

namespace {

constexpr std::int32_t monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::int64_t dayNumberOf1970 = 719163;  // dayNumber(1970, 1, 1)

} // namespace

bool isLeapYear(std::int32_t year)
{
    if (year < 1)
        return false;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t daysInMonth(std::int32_t month, std::int32_t year)
{
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : monthLengths[month - 1];
}

// A month above 12 gives the length of the whole year, one below 2 gives 0.
std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year)
{
    std::int32_t days = 0;
    for (std::int32_t m = 1; m < month && m <= 12; ++m)
        days += daysInMonth(m, year);
    return days;
}

std::int32_t monthOfDayOfYear(std::int32_t dayOfYear, std::int32_t year)
{
    std::int32_t month = 1;
    // Day 60 is 1 March in 2021, as 59 days precede March, but 29 February in 2020, where 60 do.
    // Days past the year's end stay in December.
    while (month < 12 && dayOfYear > daysBeforeMonth(month + 1, year))
        ++month;
    return month;
}

std::int64_t dayNumber(std::int32_t year, std::int32_t month, std::int32_t day)
{
    // Widened before the multiplication, which could overflow 32 bits. The terms count the leap
    // days of the completed years.
    const std::int64_t y = static_cast<std::int64_t>(year) - 1;
    return 365 * y + y / 4 - y / 100 + y / 400 + daysBeforeMonth(month, year) + day;
}

CalendarDay fromDayNumber(std::int64_t number)
{
    // Days since 1970-01-01 to civil date, valid for every proleptic year.
    const std::int64_t z = number - dayNumberOf1970 + 719468;
    // Eras are 400 years of 146097 days, with years starting in March so that the leap day comes
    // last. The subtraction makes negative numbers round down.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days so that the last day of a leap year doesn't count towards the next.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Five months from March span 153 days; 0 is March. Day number 1 gives doy 306, mp 10, hence 1
    // January.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year and belong to the next calendar year.
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(y), static_cast<std::int32_t>(m), static_cast<std::int32_t>(d)};
}

std::int32_t toSeconds(std::int32_t hour, std::int32_t minute, std::int32_t second)
{
    // Each part that is too large becomes 0 by itself: 24:30:00 gives 1800. Negative parts pass
    // unchanged.
    const std::int32_t h = hour > 23 ? 0 : hour;
    const std::int32_t m = minute > 59 ? 0 : minute;
    const std::int32_t s = second > 59 ? 0 : second;
    return h * 3600 + m * 60 + s;
}

std::uint32_t toMillis(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond)
{
    return static_cast<std::uint32_t>(toSeconds(hour, minute, second)) * 1000u +
           static_cast<std::uint32_t>(millisecond);
}

TimeOfDay splitMillis(std::int64_t millis)
{
    TimeOfDay t;
    // Checked before narrowing to 32 bits; anything outside one day returns the default time.
    if (millis < 0 || millis >= millisPerDay)
        return t;
    auto rest = static_cast<std::int32_t>(millis);
    t.hour = rest / 3600000;
    rest %= 3600000;
    t.minute = rest / 60000;
    rest %= 60000;
    t.second = rest / 1000;
    t.millisecond = rest % 1000;
    return t;
}

TimeOfDay splitSeconds(std::int64_t seconds)
{
    TimeOfDay t = splitMillis(seconds * 1000);
    // Whole seconds leave no remainder, so this matters only for the out-of-range default.
    t.millisecond = 0;
    return t;
}

} // namespace oska::util
