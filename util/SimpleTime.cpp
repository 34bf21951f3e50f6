/*
 * Keeps a time of day as four plain fields and does its arithmetic in milliseconds since midnight.
 * Adding and subtracting wrap the result into one day and return the whole days carried over,
 * which a caller that also holds a date must apply to it; the operators between two times drop
 * that count. Parsing works from the end of the text, and formatting replaces its placeholders one
 * by one.
 */
#include "util/SimpleTime.h"

#include "util/CalendarArithmetic.h"
#include "util/Clock.h"
#include "util/TextConversions.h"
#include "util/utf8str/NumberText.h"
#include "util/utf8str/Utf8Edit.h"
#include "util/utf8str/Utf8Search.h"
#include "util/utf8str/Utf8Substring.h"

namespace oska::util {

namespace {

std::string padded(std::int32_t value, std::size_t width)
{
    return utf8str::zeroPad(util::toString(value), width);
}

// Hour 0 becomes 12, hours 1 to 12 stay, and 13 to 23 become 1 to 11.
std::int32_t twelveHourClock(std::int32_t hour)
{
    if (hour == 0)
        return 12;
    return hour > 12 ? hour - 12 : hour;
}

// Whole days of `t` rounded towards minus infinity, so that the time of day
// left over is never negative.
std::int64_t floorDays(std::int64_t t)
{
    // For -1 ms the division gives 0 with remainder -1, so the result is -1 day and the time left
    // is 86399999 ms, or 23:59:59.999.
    const std::int64_t days = t / millisPerDay;
    return (t % millisPerDay < 0) ? days - 1 : days;
}

} // namespace

SimpleTime::SimpleTime() : millisecond(0), second(0), minute(0), hour(0) { setNow(); }

SimpleTime::SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond)
    : millisecond(millisecond), second(second), minute(minute), hour(hour)
{
}

std::uint32_t SimpleTime::millisOfDay() const { return util::toMillis(hour, minute, second, millisecond); }

std::int32_t SimpleTime::secondsOfDay() const { return util::toSeconds(hour, minute, second); }

void SimpleTime::setMillisOfDay(std::int64_t millis)
{
    const TimeOfDay t = splitMillis(millis);
    hour = t.hour;
    minute = t.minute;
    second = t.second;
    millisecond = t.millisecond;
}

// Whole seconds carry no fraction, so the milliseconds are cleared instead of keeping their former
// value.
void SimpleTime::setSecondsOfDay(std::int64_t seconds)
{
    const TimeOfDay t = splitSeconds(seconds);
    hour = t.hour;
    minute = t.minute;
    second = t.second;
    millisecond = 0;
}

std::int32_t SimpleTime::add(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                             std::int32_t milliseconds)
{
    // 23:30 plus one hour is 84600000 + 3600000 = 88200000 ms: one day is returned and 1800000 ms,
    // 00:30, is stored.
    const std::int64_t t =
        static_cast<std::int64_t>(util::toMillis(hours, minutes, seconds, milliseconds)) + millisOfDay();
    const std::int64_t days = floorDays(t);
    setMillisOfDay(t - days * millisPerDay);
    return static_cast<std::int32_t>(days);
}

std::int32_t SimpleTime::subtract(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                                  std::int32_t milliseconds)
{
    // millisOfDay() is unsigned, so both sides are widened before the subtraction to let the
    // difference go below zero. 00:30 minus one hour gives -1800000 ms, which returns -1 day and
    // stores 23:30.
    const std::int64_t t = static_cast<std::int64_t>(millisOfDay()) -
                           static_cast<std::int64_t>(util::toMillis(hours, minutes, seconds, milliseconds));
    const std::int64_t days = floorDays(t);
    setMillisOfDay(t - days * millisPerDay);
    return static_cast<std::int32_t>(days);
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const
{
    SimpleTime result = *this;
    return result += other;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const
{
    SimpleTime result = *this;
    return result -= other;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other)
{
    // The day count is ignored, so the time simply wraps round at midnight.
    add(other.hour, other.minute, other.second, other.millisecond);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other)
{
    subtract(other.hour, other.minute, other.second, other.millisecond);
    return *this;
}

void SimpleTime::parse(const std::string& text)
{
    std::string rest = text;
    // Read from the back so that a date in front does no harm: "24.12.2024 08:15:30" gives 30,
    // then 15, and the last two characters of the rest are the hour 08. The fields are set only
    // after all conversions succeeded.
    const std::int32_t s = toInt(utf8str::popLastToken(rest, timeSeparator));
    const std::int32_t m = toInt(utf8str::popLastToken(rest, timeSeparator));
    const std::int32_t h = toInt(utf8str::rightUtf8(rest, 2));
    hour = h;
    minute = m;
    second = s;
    millisecond = 0;
}

void SimpleTime::setNow()
{
    // A single reading supplies all four fields, so the milliseconds belong to the same second as
    // the rest.
    const LocalClockReading now = readLocalClock();
    hour = now.time.tm_hour;
    minute = now.time.tm_min;
    second = now.time.tm_sec;
    millisecond = now.millisecond;
}

std::string SimpleTime::format(const std::string& pattern) const
{
    const std::string hh = padded(hour, 2);
    const std::string ii = padded(twelveHourClock(hour), 2);
    const std::string mm = padded(minute, 2);
    const std::string ss = padded(second, 2);
    const std::string p = (hour >= 1 && hour <= 12) ? "am" : "pm";
    const std::string rr = hh + timeSeparator + mm;
    // The letters differ from those of SimpleDate::format, so one pattern can go through both: %M
    // is the minute here and %m the month there. %X gives the milliseconds in three digits, unlike
    // strftime.
    const std::pair<const char*, std::string> placeholders[] = {
        {"%H", hh},
        {"%I", ii},
        {"%M", mm},
        {"%p", p},
        {"%r", ii + timeSeparator + mm + timeSeparator + ss + " " + p},
        {"%R", rr},
        {"%S", ss},
        {"%T", rr + timeSeparator + ss},
        {"%X", padded(millisecond, 3)},
    };
    std::string text = pattern;
    for (const auto& [placeholder, value] : placeholders)
        text = utf8str::replaceAll(text, placeholder, value);
    return text;
}

std::string SimpleTime::toString() const { return format("%T"); }

} // namespace oska::util
