/*
 * Checks date and time handling from the bottom up: first the free functions on day numbers,
 * seconds and milliseconds, then the time of day, the date and the combination of both, and last
 * the system clock. The day number counts days from 1 January of year 1 and links the layers,
 * since a date's millisecond value is built on it. Tests share no state, but within a test the
 * changing calls build on each other, so their order matters. Out-of-range and malformed input is
 * expected to surface as Boost exceptions.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include <limits>

#include "util/CalendarArithmetic.h"
#include "util/Clock.h"
#include "util/OskaDate.h"

namespace util = oska::util;

namespace {

// Builds a date from explicit parts. A default-constructed OskaDate holds the current time, so all
// seven parts are overwritten here, the milliseconds with 0 unless given; a part left out would
// make the comparisons depend on the clock.
util::OskaDate makeDate(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    util::OskaDate date;
    date.setYear(y);
    date.setMonth(mo);
    date.setDay(d);
    date.setHour(h);
    date.setMinute(mi);
    date.setSecond(s);
    date.setMillisecond(ms);
    return date;
}

TEST(CalendarArithmetic, LeapYearsAndMonths)
{
    EXPECT_TRUE(util::isLeapYear(2020));
    EXPECT_TRUE(util::isLeapYear(2000));
    EXPECT_FALSE(util::isLeapYear(1900));
    EXPECT_FALSE(util::isLeapYear(2021));
    // Year 0 and negative years count as common years, even where they are divisible by 4.
    EXPECT_FALSE(util::isLeapYear(0));
    EXPECT_FALSE(util::isLeapYear(-4));
    EXPECT_EQ(util::daysBeforeMonth(1, 2021), 0);
    EXPECT_EQ(util::daysBeforeMonth(3, 2020), 60);
    EXPECT_EQ(util::daysBeforeMonth(3, 2021), 59);
    // Month 13 is accepted and gives the length of the whole year, the end of December.
    EXPECT_EQ(util::daysBeforeMonth(13, 2021), 365);
    EXPECT_EQ(util::monthOfDayOfYear(1, 2021), 1);
    // Day 59 is 31 + 28, the last of February in a common year. Day 60 is then 1 March, but still
    // 29 February in the leap year 2020.
    EXPECT_EQ(util::monthOfDayOfYear(59, 2021), 2);
    EXPECT_EQ(util::monthOfDayOfYear(60, 2021), 3);
    EXPECT_EQ(util::monthOfDayOfYear(60, 2020), 2);
    EXPECT_EQ(util::monthOfDayOfYear(365, 2021), 12);
}

TEST(CalendarArithmetic, DayNumbersRoundTrip)
{
    EXPECT_EQ(util::dayNumber(1, 1, 1), 1);
    EXPECT_EQ(util::dayNumber(2021, 1, 1), 737791);
    // Between this and the previous value lie 51 years: 51 * 365 + 13 leap days = 18628 = 737791 -
    // 719163.
    EXPECT_EQ(util::dayNumber(1970, 1, 1), 719163);
    // Every month end and year end of a leap and a common year converts back.
    for (int year : {1900, 2000, 2020, 2021}) {
        for (int month = 1; month <= 12; ++month) {
            // The first and last day of a month are where an error of one day would slip into the
            // neighbouring month. 1900 and 2000 add the century rule, by which 1900 has no 29
            // February and 2000 has one.
            for (int day : {1, util::daysInMonth(month, year)}) {
                const util::CalendarDay back = util::fromDayNumber(util::dayNumber(year, month, day));
                EXPECT_EQ(back.year, year);
                EXPECT_EQ(back.month, month);
                EXPECT_EQ(back.day, day) << year << "-" << month;
            }
        }
    }
}

TEST(CalendarArithmetic, SecondsAndMillis)
{
    EXPECT_EQ(util::toSeconds(1, 75, 30), 3630);  // minute 75 counts as 0
    // Hour 24 is out of range and counts as 0, so just the 5 seconds remain.
    EXPECT_EQ(util::toSeconds(24, 0, 5), 5);
    EXPECT_EQ(util::toMillis(0, 0, 1, 250), 1250u);
    const util::TimeOfDay t = util::splitMillis(util::toMillis(13, 4, 5, 6));
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minute, 4);
    EXPECT_EQ(t.second, 5);
    EXPECT_EQ(t.millisecond, 6);
    // 86400000 is 24 * 60 * 60 * 1000, one past the last millisecond of a day. It splits into
    // zeros instead of hour 24.
    const util::TimeOfDay none = util::splitMillis(86400000);
    EXPECT_EQ(none.hour + none.minute + none.second + none.millisecond, 0);
    // 3661 seconds are one hour, one minute and one second.
    EXPECT_EQ(util::splitSeconds(3661).minute, 1);
    EXPECT_EQ(util::timeSeparator, ":");
    EXPECT_EQ(util::dateSeparator, ".");
}

// The return value of add is the number of days carried over, which the time itself can't hold:
// 23:30 plus one hour leaves 00:30 and returns 1. A caller that keeps a date has to add that
// result to it.
TEST(SimpleTime, AddCarriesWholeDays)
{
    util::SimpleTime t(23, 30, 0, 0);
    EXPECT_EQ(t.add(1, 0, 0, 0), 1);
    EXPECT_EQ(t.toString(), "00:30:00");
    // Works on the 00:30 left by the first call. No midnight is crossed, so the carry is 0.
    EXPECT_EQ(t.add(0, 15, 0, 500), 0);
    EXPECT_EQ(t.format("%T.%X"), "00:45:00.500");
}

// Mirrors add: passing midnight backwards returns -1, to be applied to the date as it is.
TEST(SimpleTime, SubtractBorrowsOverMidnight)
{
    util::SimpleTime t(0, 30, 0, 0);
    EXPECT_EQ(t.subtract(1, 0, 0, 0), -1);
    EXPECT_EQ(t.toString(), "23:30:00");
    EXPECT_EQ(t.subtract(0, 30, 0, 0), 0);
    EXPECT_EQ(t.toString(), "23:00:00");
    const util::SimpleTime a(10, 0, 0, 0), b(2, 30, 15, 0);
    // The borrow runs through seconds and minutes: 10:00:00 less 02:30:15 is 07:29:45. The
    // operators return a new time and can be used on const operands.
    EXPECT_EQ((a - b).toString(), "07:29:45");
    EXPECT_EQ((a + b).toString(), "12:30:15");
    EXPECT_LT(b, a);
    EXPECT_EQ(a, util::SimpleTime(10, 0, 0, 0));
}

TEST(SimpleTime, FormatPlaceholders)
{
    const struct {
        int hour, minute;
        std::string expected;
    } cases[] = {
        {0, 15, "12 pm 00:15 12:15:09 pm"},
        {12, 15, "12 am 12:15 12:15:09 am"},
        {13, 5, "01 pm 13:05 01:05:09 pm"},
        {9, 0, "09 am 09:00 09:00:09 am"},
    };
    for (const auto& c : cases) {
        // Second 9 and millisecond 7 are the same for each case, so the rows differ just by hour
        // and minute. Hours 0 and 12 both print as 12 on the twelve-hour clock.
        const util::SimpleTime t(c.hour, c.minute, 9, 7);
        EXPECT_EQ(t.format("%I %p %R %r"), c.expected);
    }
    EXPECT_EQ(util::SimpleTime(8, 1, 2, 7).format("%H|%M|%S|%X|%T"), "08|01|02|007|08:01:02");
}

TEST(SimpleTime, ParseAndDayCounts)
{
    // Starts with 5 milliseconds to show that parse clears them, although the text has no such
    // part.
    util::SimpleTime t(0, 0, 0, 5);
    t.parse("14:05:09");
    EXPECT_EQ(t.toString(), "14:05:09");
    EXPECT_EQ(t.getMillisecond(), 0);
    EXPECT_EQ(t.secondsOfDay(), 14 * 3600 + 5 * 60 + 9);
    t.parse("x114:05:09");  // the hour is the last two characters
    EXPECT_EQ(t.getHour(), 14);
    // All three parts are required; a missing one fails in the same way as one that isn't a
    // number.
    EXPECT_THROW(t.parse("12:30"), boost::bad_lexical_cast);
    EXPECT_THROW(t.parse("12:a:30"), boost::bad_lexical_cast);
    // 3725 is 3600 + 2 * 60 + 5.
    t.setSecondsOfDay(3725);
    EXPECT_EQ(t.toString(), "01:02:05");
    t.setMillisOfDay(1001);
    EXPECT_EQ(t.format("%T %X"), "00:00:01 001");
}

TEST(SimpleDate, AddDaysOverMonthAndYearEnds)
{
    util::SimpleDate d(2021, 1, 30);
    d.addDays(1);
    EXPECT_EQ(d.toString(), "31.01.2021");
    util::SimpleDate end(2021, 12, 31);
    end.addDays(1);
    EXPECT_EQ(end.toString(), "01.01.2022");
    EXPECT_EQ((util::SimpleDate(2020, 3, 1) - 1).toString(), "29.02.2020");
    util::SimpleDate e(2021, 3, 1);
    // The 365 days back from 1 March 2021 don't include 29 February 2020, so the result is the
    // same day a year earlier.
    e -= 365;
    EXPECT_EQ(e.toString(), "01.03.2020");
    EXPECT_EQ(util::SimpleDate(2021, 1, 1).dayNumber(), 737791);
    // The LL suffix makes the product 64 bits wide; it would overflow an int.
    EXPECT_EQ(util::SimpleDate(2021, 1, 1).toMillis(), 737791LL * 86400000);
    EXPECT_EQ(util::SimpleDate(2020, 12, 31).dayOfYear(), 366);
}

TEST(SimpleDate, FarYearsCompareAndShiftButHaveNoMillis)
{
    // A date field is outside input: years far beyond the 64-bit millisecond range.
    const util::SimpleDate far(2000000000, 1, 1);
    const util::SimpleDate farther(2000000001, 1, 1);
    // Ordering has to hold for years whose millisecond value can't be computed, so it can't depend
    // on toMillis.
    EXPECT_LT(far, farther);
    EXPECT_TRUE(far == util::SimpleDate(2000000000, 1, 1));
    // Two billion years are about 7.3e11 days or 6.3e19 milliseconds, above the 64-bit limit of
    // about 9.2e18. The conversion throws instead of wrapping round.
    EXPECT_THROW(far.toMillis(), boost::numeric::positive_overflow);
    EXPECT_THROW(util::SimpleDate(-2000000000, 1, 1).toMillis(), boost::numeric::negative_overflow);
    util::SimpleDate shifted = far;
    shifted.addDays(1);
    EXPECT_EQ(shifted.getDay(), 2);
    // Adding the largest 64-bit count to a positive day number leaves the range, which must also
    // throw.
    EXPECT_THROW(shifted.addDays(std::numeric_limits<std::int64_t>::max()), boost::numeric::positive_overflow);
    const util::OskaDate a = makeDate(far.getYear(), 1, 1, 0, 0, 0, 0);
    const util::OskaDate b = makeDate(far.getYear(), 1, 1, 0, 0, 0, 1);
    EXPECT_LT(a, b);
}

// Amounts are given as years, months and days. Years and months move the calendar fields and cut
// the day to the target month; days are then counted on from there.
TEST(SimpleDate, AddDateUsesCalendarAmounts)
{
    util::SimpleDate d(2021, 1, 31);
    d.addDate(0, 1, 0);
    EXPECT_EQ(d.toString(), "28.02.2021");  // cut to the month's last day
    // One year leads from 28.02.2021 to 28.02.2022, and the added day to 1 March. The original 31
    // is not remembered after the cut.
    d.addDate(1, 0, 1);
    EXPECT_EQ(d.toString(), "01.03.2022");
    d.subtractDate(0, 0, 1);
    EXPECT_EQ(d.toString(), "28.02.2022");
    // Two years back give 28.02.2020, two months more 28.12.2019.
    d.subtractDate(2, 2, 0);
    EXPECT_EQ(d.toString(), "28.12.2019");
    // The right-hand operand is read as amounts, here no years, no months and one day, and not as
    // a point in time.
    EXPECT_EQ((util::SimpleDate(2021, 5, 10) + util::SimpleDate(0, 0, 1)).toString(), "11.05.2021");
}

TEST(SimpleDate, ParseAndFormat)
{
    util::SimpleDate d(1, 1, 1);
    d.parse("15.01.2021");
    EXPECT_EQ(d.getYear(), 2021);
    EXPECT_EQ(d.getMonth(), 1);
    EXPECT_EQ(d.getDay(), 15);
    // %e prints the month without a leading zero, as the next check with month 11 and day 3
    // confirms. %C and %y are the two halves of the year.
    EXPECT_EQ(d.format("%C|%d|%D|%e|%F|%m|%y|%Y"), "20|15|15.01.21|1|15.01.2021|01|21|2021");
    EXPECT_EQ(util::SimpleDate(5, 11, 3).format("%Y %e"), "0005 11");
    EXPECT_THROW(d.parse("15.xx.2021"), boost::bad_lexical_cast);
    EXPECT_THROW(d.parse("15.01"), boost::bad_lexical_cast);
    // The day alone would order these two the other way round, so the month has to weigh more.
    EXPECT_LT(util::SimpleDate(2021, 1, 15), util::SimpleDate(2021, 2, 1));
}

TEST(OskaDate, ParseTimeStampAndFormat)
{
    // The nines in each part would show up in the results if parse left one of them as it was. The
    // milliseconds are not in the text and become 0.
    util::OskaDate date = makeDate(1999, 9, 9, 9, 9, 9, 9);
    ASSERT_TRUE(util::OskaDate::parse("20210115140509", date));
    EXPECT_EQ(date.format("%d.%m.%Y"), "15.01.2021");
    EXPECT_EQ(date.format("%H:%M:%S"), "14:05:09");
    EXPECT_EQ(date.getMillisecond(), 0);
    EXPECT_EQ(date.format("%c"), "14:05:09 15.01.2021");
}

TEST(OskaDate, ParseShortAndEmptyTimeStamps)
{
    util::OskaDate date = makeDate(1999, 9, 9, 9, 9, 9, 9);
    ASSERT_TRUE(util::OskaDate::parse("2021", date));
    EXPECT_EQ(date.getYear(), 2021);
    // Parts missing from a short stamp become 0 and not 1. Such a date has no valid month or day,
    // so callers must expect that before calculating with it.
    EXPECT_EQ(date.getMonth(), 0);
    EXPECT_EQ(date.getDay(), 0);
    EXPECT_EQ(date.getHour() + date.getMinute() + date.getSecond(), 0);

    util::OskaDate untouched = makeDate(1999, 9, 9, 9, 9, 9, 9);
    // Empty and blank text returns false and leaves the target as it was. The caller has to look
    // at the result to tell an old value from a parsed one.
    EXPECT_FALSE(util::OskaDate::parse("", untouched));
    EXPECT_FALSE(util::OskaDate::parse("   ", untouched));
    EXPECT_EQ(untouched.toString(), "09:09:09 09.09.1999");
}

TEST(OskaDate, FromTextAndToString)
{
    // The constructor reads the date before the time, while toString prints the time first. A
    // missing time means midnight.
    EXPECT_EQ(util::OskaDate("01.02.2021 08:00:00").toString(), "08:00:00 01.02.2021");
    EXPECT_EQ(util::OskaDate("01.02.2021").toString(), "00:00:00 01.02.2021");
    EXPECT_THROW(util::OskaDate("01.02.2021 8:x:00"), boost::bad_lexical_cast);
}

TEST(OskaDate, ArithmeticAndComparison)
{
    util::OskaDate date = makeDate(2021, 12, 31, 23, 0, 0);
    // The arguments run from years down to milliseconds, so the 2 stands for hours. The carry out
    // of the time moves day, month and year.
    date.add(0, 0, 0, 2, 0, 0, 0);
    EXPECT_EQ(date.toString(), "01:00:00 01.01.2022");
    date.subtract(0, 0, 0, 2, 0, 0, 0);
    EXPECT_EQ(date.toString(), "23:00:00 31.12.2021");
    // The month is applied first: 31.12.2021 becomes 31.01.2022, and the extra day then leads to 1
    // February.
    date.add(0, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(date.toString(), "23:00:00 01.02.2022");
    // A plain number counts days and leaves the time of day alone.
    date -= 1;
    EXPECT_EQ(date.toString(), "23:00:00 31.01.2022");
    EXPECT_EQ((date + 1).toString(), "23:00:00 01.02.2022");

    const util::OskaDate early = makeDate(2021, 1, 15, 14, 5, 9);
    const util::OskaDate late = makeDate(2021, 1, 15, 14, 5, 10);
    EXPECT_LT(early, late);
    EXPECT_NE(early, late);
    EXPECT_EQ(late.toMillis() - early.toMillis(), 1000);
}

// The span holds magnitudes, with the direction in the positive flag alone. From 28 February 08:00
// to 2 March 10:30:15.250 it is 2 days, 2 hours, 30 minutes, 15 seconds and 250 milliseconds.
// Equal dates count as positive.
TEST(OskaDate, Difference)
{
    const util::OskaDate a = makeDate(2021, 3, 2, 10, 30, 15, 250);
    const util::OskaDate b = makeDate(2021, 2, 28, 8, 0, 0, 0);
    const util::TimeSpan forward = util::OskaDate::difference(a, b);
    EXPECT_TRUE(forward.positive);
    EXPECT_EQ(forward.days, 2);
    EXPECT_EQ(forward.hours, 2);
    EXPECT_EQ(forward.minutes, 30);
    EXPECT_EQ(forward.seconds, 15);
    EXPECT_EQ(forward.milliseconds, 250);
    const util::TimeSpan backward = util::OskaDate::difference(b, a);
    EXPECT_FALSE(backward.positive);
    EXPECT_EQ(backward.days, 2);
    EXPECT_EQ(util::OskaDate::difference(a, a).positive, true);

    const util::OskaDate far = makeDate(2000000000, 1, 1, 0, 0, 0);
    // Comparing far dates works, but their difference can't be expressed in the 64-bit range and
    // throws.
    EXPECT_THROW(util::OskaDate::difference(far, b), boost::numeric::positive_overflow);
}

TEST(Clock, CurrentTimeAndFileTimes)
{
    // The default constructor reads the clock, so this check relies on the machine having a
    // plausible date.
    const util::OskaDate now;
    EXPECT_GE(now.getYear(), 2024);
    EXPECT_GE(util::currentMillisecond(), 0);
    EXPECT_LT(util::currentMillisecond(), 1000);

    timeval tv{};
    // The struct keyword is needed where the C library also declares a variable named timezone, as
    // POSIX does.
    struct timezone tz{};
    EXPECT_EQ(util::gettimeofday(&tv, &tz), 0);
    EXPECT_GT(tv.tv_sec, 1700000000);
    EXPECT_LT(tv.tv_usec, 1000000);
    EXPECT_EQ(util::gettimeofday(nullptr, nullptr), 0);

    // File times count steps of 100 ns from 1601; the first term is the distance to 1970. The
    // 1234567 extra steps are 123456.7 microseconds, of which the fraction is cut off.
    const std::uint64_t fileTime = 116444736000000000ULL + 15ULL * 10000000 + 1234567;  // 15.1234567 s
    timeval converted{};
    EXPECT_EQ(util::fileTimeToTimeval(&converted, &fileTime), 0);
    EXPECT_EQ(converted.tv_sec, 15);
    EXPECT_EQ(converted.tv_usec, 123456);
    // A null pointer on either side is tolerated and still returns 0, so the result doesn't tell
    // whether anything was converted.
    EXPECT_EQ(util::fileTimeToTimeval(nullptr, &fileTime), 0);
    EXPECT_EQ(util::fileTimeToTimeval(&converted, nullptr), 0);
}

} // namespace
