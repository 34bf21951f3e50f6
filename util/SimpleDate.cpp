/*
 * Keeps a date as three plain fields and does day arithmetic on a running day number: the fields
 * are turned into the number, the days are added with an overflow check, and the result is split
 * into fields again. Year and month amounts go through a month count first and finish with the
 * same day step. The operators are thin wrappers over these methods, and the constructor and parse
 * store their fields without a range check.
 */
#include "util/SimpleDate.h"

#include <boost/numeric/conversion/converter_policies.hpp>

#include "util/CalendarArithmetic.h"
#include "util/Clock.h"
#include "util/TextConversions.h"
#include "util/utf8str/NumberText.h"
#include "util/utf8str/Utf8Edit.h"
#include "util/utf8str/Utf8Search.h"

namespace oska::util {

namespace {

std::string padded(std::int64_t value, std::size_t width)
{
    return utf8str::zeroPad(util::toString(static_cast<long long>(value)), width);
}

// The flag tells the direction in which the result left the range, which the overflow builtins do
// not report.
[[noreturn]] void throwOverflow(bool positive)
{
    if (positive)
        throw boost::numeric::positive_overflow();
    throw boost::numeric::negative_overflow();
}

// Division rounded towards minus infinity, where C++ rounds towards zero: -1 / 12 gives 0 with
// remainder -1, which is corrected to -1. The month left over is thus never negative.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace

SimpleDate::SimpleDate() : year(1970), month(1), day(1) { setToday(); }

SimpleDate::SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day) : year(year), month(month), day(day)
{
}

std::int64_t SimpleDate::dayNumber() const { return util::dayNumber(year, month, day); }

std::int64_t SimpleDate::toMillis() const
{
    // Far years (a date field is outside input) give more milliseconds than 64 bits hold.
    std::int64_t millis = 0;
    // The builtin stores a wrapped product on overflow, so millis may be used only when it returns
    // false. The factor is positive, so the sign of the day number gives the direction.
    if (__builtin_mul_overflow(dayNumber(), millisPerDay, &millis))
        throwOverflow(dayNumber() > 0);
    return millis;
}

void SimpleDate::setFromMillis(std::int64_t millis) { setFromDayNumber(millis / millisPerDay); }

void SimpleDate::setFromDayNumber(std::int64_t number)
{
    const CalendarDay date = fromDayNumber(number);
    year = date.year;
    month = date.month;
    day = date.day;
}

std::int32_t SimpleDate::dayOfYear() const { return daysBeforeMonth(month, year) + day; }

void SimpleDate::addDays(std::int64_t days)
{
    std::int64_t number = 0;
    if (__builtin_add_overflow(dayNumber(), days, &number))
        throwOverflow(days > 0);
    setFromDayNumber(number);
}

void SimpleDate::subtractDays(std::int64_t days)
{
    std::int64_t number = 0;
    // Subtracting a negative amount moves forward, so the sign test is the reverse of the one in
    // addDays.
    if (__builtin_sub_overflow(dayNumber(), days, &number))
        throwOverflow(days < 0);
    setFromDayNumber(number);
}

void SimpleDate::addDate(std::int32_t years, std::int32_t months, std::int32_t days)
{
    // Month arithmetic over a running month count, the day cut to the
    // length of the month reached (31 January + 1 month = 28/29 February).
    const std::int64_t monthIndex = static_cast<std::int64_t>(year) * 12 + (month - 1) +
                                    static_cast<std::int64_t>(years) * 12 + months;
    // One month back from January 2024 gives the count 2024 * 12 + 0 - 1 = 24287, so the year is
    // 2023 and the month 24287 - 24276 + 1 = 12.
    year = static_cast<std::int32_t>(floorDiv(monthIndex, 12));
    month = static_cast<std::int32_t>(monthIndex - static_cast<std::int64_t>(year) * 12 + 1);
    const std::int32_t length = daysInMonth(month, year);
    // The cut has to come before addDays, which needs a day that exists in the month reached to
    // build its day number.
    if (day > length)
        day = length;
    addDays(days);
}

void SimpleDate::subtractDate(std::int32_t years, std::int32_t months, std::int32_t days)
{
    // Months still go before days here. Because of the cut day this does not always undo addDate:
    // 31 January 2023 plus one month is 28 February, and minus one month is 28 January.
    addDate(-years, -months, -days);
}

SimpleDate SimpleDate::operator+(const SimpleDate& other) const
{
    SimpleDate result = *this;
    return result += other;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const
{
    SimpleDate result = *this;
    return result -= other;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other)
{
    // The other date serves as a bundle of amounts, so one holding year 1, month 2, day 3 moves
    // this date by one year, two months and three days.
    addDate(other.year, other.month, other.day);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other)
{
    subtractDate(other.year, other.month, other.day);
    return *this;
}

SimpleDate SimpleDate::operator+(std::int32_t days) const
{
    SimpleDate result = *this;
    return result += days;
}

SimpleDate SimpleDate::operator-(std::int32_t days) const
{
    SimpleDate result = *this;
    return result -= days;
}

SimpleDate& SimpleDate::operator+=(std::int32_t days)
{
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(std::int32_t days)
{
    subtractDays(days);
    return *this;
}

void SimpleDate::parse(const std::string& text)
{
    std::string rest = text;
    // The tokens are taken off the front of rest in turn, and what remains is the year. All three
    // are converted before any field is set, so a failed conversion leaves the date as it was.
    const std::int32_t d = toInt(utf8str::popToken(rest, dateSeparator));
    const std::int32_t m = toInt(utf8str::popToken(rest, dateSeparator));
    const std::int32_t y = toInt(rest);
    year = y;
    month = m;
    day = d;
}

void SimpleDate::setToday()
{
    const std::tm now = localTime();
    // std::tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    year = now.tm_year + 1900;
    month = now.tm_mon + 1;
    day = now.tm_mday;
}

std::string SimpleDate::format(const std::string& pattern) const
{
    const std::string dd = padded(day, 2);
    const std::string mm = padded(month, 2);
    const std::string yy = padded(year % 100, 2);
    const std::string yyyy = padded(year, 4);
    // For 5 March 2024, %C is "20", %y is "24" and %e is "3". Note that %e is the month without
    // padding, not the day as in strftime.
    const std::pair<const char*, std::string> placeholders[] = {
        {"%C", padded(year / 100, 2)},
        {"%d", dd},
        {"%D", dd + dateSeparator + mm + dateSeparator + yy},
        {"%e", util::toString(month)},
        {"%F", dd + dateSeparator + mm + dateSeparator + yyyy},
        {"%m", mm},
        {"%y", yy},
        {"%Y", yyyy},
    };
    std::string text = pattern;
    // Replaced one after another over the whole text; the values hold no placeholder, so a later
    // pass does not change what an earlier one inserted.
    for (const auto& [placeholder, value] : placeholders)
        text = utf8str::replaceAll(text, placeholder, value);
    return text;
}

std::string SimpleDate::toString() const { return format("%F"); }

} // namespace oska::util
