/*
 * Combines a calendar date and a time of day into one local timestamp. Adding and subtracting work
 * on the time first and hand the days it carries to the date. Differences go through toMillis, a
 * single 64-bit count, and are split back into days and time; counts out of range raise a boost
 * numeric exception.
 */
#include "util/OskaDate.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include <boost/numeric/conversion/cast.hpp>

#include "util/CalendarArithmetic.h"
#include "util/Clock.h"
#include "util/utf8str/Utf8Edit.h"
#include "util/utf8str/Utf8Search.h"

namespace oska::util {

OskaDate::OskaDate() : SimpleDate(1970, 1, 1), SimpleTime(0, 0, 0, 0) { setNow(); }

OskaDate::OskaDate(const std::string& text) : SimpleDate(1970, 1, 1), SimpleTime(0, 0, 0, 0)
{
    std::string datePart;
    std::string timePart;
    utf8str::splitAtFirst(" ", text, datePart, timePart);
    SimpleDate::parse(datePart);
    // A text with a date alone means midnight.
    SimpleTime::parse(timePart.empty() ? std::string("00:00:00") : timePart);
}

std::int64_t OskaDate::toMillis() const
{
    std::int64_t millis = 0;
    if (__builtin_add_overflow(SimpleDate::toMillis(), static_cast<std::int64_t>(millisOfDay()), &millis))
        throw boost::numeric::positive_overflow();
    return millis;
}

OskaDate OskaDate::operator+(std::int32_t days) const
{
    OskaDate result = *this;
    return result += days;
}

OskaDate OskaDate::operator-(std::int32_t days) const
{
    OskaDate result = *this;
    return result -= days;
}

OskaDate& OskaDate::operator+=(std::int32_t days)
{
    addDays(days);
    return *this;
}

OskaDate& OskaDate::operator-=(std::int32_t days)
{
    subtractDays(days);
    return *this;
}

void OskaDate::add(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                   std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds)
{
    const std::int32_t carried = SimpleTime::add(hours, minutes, seconds, milliseconds);
    // The carry has to be known before the date is changed, so the time is always added first.
    addDate(years, months, days + carried);
}

void OskaDate::subtract(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                        std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds)
{
    const std::int32_t carried = SimpleTime::subtract(hours, minutes, seconds, milliseconds);
    // The carry is signed: with days 2 and a carry of -1, three days are taken off the date.
    subtractDate(years, months, days - carried);
}

TimeSpan OskaDate::difference(const OskaDate& a, const OskaDate& b)
{
    std::int64_t d = 0;
    const std::int64_t from = a.toMillis();
    const std::int64_t to = b.toMillis();
    // A span that 64 bits cannot hold has far more days than 32 bits can.
    if (__builtin_sub_overflow(from, to, &d) || d == std::numeric_limits<std::int64_t>::min())
        throw boost::numeric::positive_overflow();
    TimeSpan span;
    // The sign is kept apart and the parts are never negative: a lying 36 hours before b gives
    // positive = false, 1 day and 12 hours. Equal times count as positive.
    span.positive = d >= 0;
    // The smallest 64-bit value has no positive counterpart; the check above has excluded it.
    d = std::llabs(d);
    span.days = boost::numeric_cast<std::int32_t>(d / millisPerDay);
    // The remainder is below one day, so the cast cannot fail and splitMillis does not fall back
    // to zeros.
    const TimeOfDay rest = splitMillis(boost::numeric_cast<std::int32_t>(d % millisPerDay));
    span.hours = rest.hour;
    span.minutes = rest.minute;
    span.seconds = rest.second;
    span.milliseconds = rest.millisecond;
    return span;
}

// The time comes before the date, the reverse of the order the text constructor reads.
std::string OskaDate::toString() const { return SimpleTime::toString() + " " + SimpleDate::toString(); }

std::string OskaDate::format(const std::string& pattern) const
{
    // %c is replaced first, then the time formatter and last the date formatter run over the whole
    // result, inserted text included.
    return SimpleDate::format(SimpleTime::format(utf8str::replaceAll(pattern, "%c", toString())));
}

bool OskaDate::parse(const std::string& text, OskaDate& target)
{
    int fields[6] = {0, 0, 0, 0, 0, 0};
    // Fixed-width digits without separators: "20240315103000" gives 2024, 3, 15, 10, 30, 0. Fields
    // the text does not reach stay 0, so "20240315" means midnight.
    const int scanned = std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &fields[0], &fields[1], &fields[2],
                                    &fields[3], &fields[4], &fields[5]);
    // Empty or blank text ends here, with target unchanged.
    if (scanned == EOF)
        return false;
    target.setYear(fields[0]);
    target.setMonth(fields[1]);
    target.setDay(fields[2]);
    target.setHour(fields[3]);
    target.setMinute(fields[4]);
    target.setSecond(fields[5]);
    target.setMillisecond(0);
    return true;
}

void OskaDate::setNow()
{
    // All fields come from one reading; separate ones could straddle midnight and pair the old
    // date with the new time.
    const LocalClockReading now = readLocalClock();
    // std::tm counts years from 1900 and months from 0.
    setYear(now.time.tm_year + 1900);
    setMonth(now.time.tm_mon + 1);
    setDay(now.time.tm_mday);
    setHour(now.time.tm_hour);
    setMinute(now.time.tm_min);
    setSecond(now.time.tm_sec);
    setMillisecond(now.millisecond);
}

} // namespace oska::util
