/*
 * Checks the conversion from UTC to German local time, the adding and counting of calendar units,
 * and the date and number values that are constructed from dates, amounts and units. Most tests
 * run through a table of cases whose timestamps are plain text, parsed by zeit when the case is
 * evaluated. The input is appended to the expectation, so a failing row can be told from its
 * neighbours.
 */
#include "rules-runtime/core/values/GermanLocalTime.h"

#include "rules-runtime/core/values/YUQDate.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

namespace pt = boost::posix_time;
namespace gr = boost::gregorian;

pt::ptime zeit(const char* text) { return pt::time_from_string(text); }

struct UmrechnungsFall {
    const char* utc;
    const char* lokal;
};

// Both switches happen at 01:00 UTC. In March the local clock jumps from 01:59:59 to 03:00:00; in
// October it falls back from 02:59:59 to 02:00:00, so two different UTC times can give the same
// local time.
TEST(GermanLocalTimeTest, DaylightSavingSwitchesOf2021)
{
    const UmrechnungsFall faelle[] = {
        {"2021-03-28 00:59:59", "2021-03-28 01:59:59"}, {"2021-03-28 01:00:00", "2021-03-28 03:00:00"},
        {"2021-10-31 00:59:59", "2021-10-31 02:59:59"}, {"2021-10-31 01:00:00", "2021-10-31 02:00:00"},
        {"2021-07-01 12:00:00", "2021-07-01 14:00:00"}, {"2021-12-31 23:30:00", "2022-01-01 00:30:00"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(toGermanLocalTime(zeit(f.utc)), zeit(f.lokal)) << f.utc;
    }
    // The offset has to be applied before the time of day is cut off: 23:30 UTC on 31 December is
    // already 00:30 on 1 January.
    EXPECT_EQ(germanLocalDate(zeit("2021-12-31 23:30:00")), gr::date(2022, 1, 1));
    EXPECT_TRUE(toGermanLocalTime(pt::not_a_date_time).is_not_a_date_time());
}

// The current time cannot be compared with a fixed value, so it is enclosed between two clock
// readings. The earlier reading with the smaller offset and the later one with the larger offset
// hold in winter and in summer, and also when a second passes between the calls.
TEST(GermanLocalTimeTest, NowIsUtcPlusOneOrTwoHours)
{
    const pt::ptime vorher = pt::second_clock::universal_time();
    const pt::ptime lokal = germanLocalNow();
    const pt::ptime nachher = pt::second_clock::universal_time();
    EXPECT_GE(lokal, vorher + pt::hours(1));
    EXPECT_LE(lokal, nachher + pt::hours(2));
    EXPECT_EQ(lokal.time_of_day().fractional_seconds(), 0);
}

struct AdditionsFall {
    const char* start;
    int64_t menge;
    Zeiteinheit einheit;
    const char* erwartet;
};

// Months clip the day to the length of the target month (31 January gives 28 February) but do not
// stretch a month's last day: 28 February gives 28 March. Years do carry the end of February
// along, so one year from 2019-02-28 gives 2020-02-29, while twelve months give 2020-02-28. Two
// days across the March switch keep noon as noon. An unknown unit such as 99 counts as seconds.
TEST(GermanLocalTimeTest, AddingUnits)
{
    const AdditionsFall faelle[] = {
        {"2021-01-31 08:00:00", 1, MONAT, "2021-02-28 08:00:00"},
        {"2020-01-31 00:00:00", 1, MONAT, "2020-02-29 00:00:00"},
        {"2021-02-28 00:00:00", 1, MONAT, "2021-03-28 00:00:00"},
        {"2021-03-31 00:00:00", -1, MONAT, "2021-02-28 00:00:00"},
        {"2021-04-30 00:00:00", 1, MONAT, "2021-05-30 00:00:00"},
        {"2021-11-15 00:00:00", 3, MONAT, "2022-02-15 00:00:00"},
        {"2021-01-15 00:00:00", -13, MONAT, "2019-12-15 00:00:00"},
        {"2019-02-28 00:00:00", 1, JAHR, "2020-02-29 00:00:00"},
        {"2019-02-28 00:00:00", 12, MONAT, "2020-02-28 00:00:00"},
        {"2020-02-29 00:00:00", 1, JAHR, "2021-02-28 00:00:00"},
        {"2021-04-30 00:00:00", 1, JAHR, "2022-04-30 00:00:00"},
        {"2021-03-27 12:00:00", 2, TAG, "2021-03-29 12:00:00"},
        {"2021-03-27 23:00:00", 2, STUNDE, "2021-03-28 01:00:00"},
        {"2021-03-27 23:59:00", 2, MINUTE, "2021-03-28 00:01:00"},
        {"2021-03-27 23:59:59", 2, SEKUNDE, "2021-03-28 00:00:01"},
        {"2021-03-27 23:59:59", 2, 99, "2021-03-28 00:00:01"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(addiereInEinheit(zeit(f.start), f.menge, f.einheit), zeit(f.erwartet))
            << f.start << " + " << f.menge << " unit " << f.einheit;
    }
}

// The dates 1400-01-01 and 9999-12-31 are the ends of the Boost date range. Amounts far beyond it,
// up to the limits of int64_t, must end in the same exception and not wrap around to a valid date.
TEST(GermanLocalTimeTest, ResultsOutsideTheYearRangeRaiseTheRangeError)
{
    EXPECT_THROW(addiereInEinheit(zeit("9999-12-31 00:00:00"), 1, TAG), gr::bad_year);
    EXPECT_THROW(addiereInEinheit(zeit("1400-01-01 00:00:00"), -1, MONAT), gr::bad_year);
    EXPECT_THROW(addiereInEinheit(zeit("2021-01-01 00:00:00"), 8000, JAHR), gr::bad_year);
    EXPECT_THROW(addiereInEinheit(zeit("2021-01-01 00:00:00"), INT64_MAX, SEKUNDE), gr::bad_year);
    EXPECT_THROW(addiereInEinheit(zeit("2021-01-01 00:00:00"), INT64_MIN, JAHR), gr::bad_year);
}

struct DifferenzFall {
    const char* von;
    const char* bis;
    Zeiteinheit einheit;
    int64_t erwartet;
};

// A unit counts once it is complete, and the result is cut towards zero in both directions: 23
// hours 59 minutes are 0 days, 23 hours or 1439 minutes, and -23 hours when reversed. Months
// follow the clipping of the addition: 31 January to 28 February is one month, to 27 February
// none. In the last row 31 January plus eleven months would be 31 December, one day too late, so
// 10 remain.
TEST(GermanLocalTimeTest, WholeUnitsBetween)
{
    const DifferenzFall faelle[] = {
        {"2021-01-31 00:00:00", "2021-02-28 00:00:00", MONAT, 1},
        {"2021-01-31 00:00:00", "2021-02-27 00:00:00", MONAT, 0},
        {"2021-02-28 00:00:00", "2021-01-31 00:00:00", MONAT, -1},
        {"2020-01-15 00:00:00", "2021-03-14 00:00:00", MONAT, 13},
        {"2020-02-29 00:00:00", "2021-02-28 00:00:00", JAHR, 1},
        {"2020-03-01 00:00:00", "2021-02-28 00:00:00", JAHR, 0},
        {"2021-02-28 00:00:00", "2020-02-29 00:00:00", JAHR, -1},
        {"2021-01-01 10:00:00", "2021-01-02 09:59:00", TAG, 0},
        {"2021-01-01 10:00:00", "2021-01-02 09:59:00", STUNDE, 23},
        {"2021-01-01 10:00:00", "2021-01-02 09:59:00", MINUTE, 1439},
        {"2021-01-02 09:59:00", "2021-01-01 10:00:00", STUNDE, -23},
        {"2021-01-01 00:00:00", "2021-01-01 00:00:01.999999", SEKUNDE, 1},
        {"9999-01-31 00:00:00", "9999-12-30 00:00:00", MONAT, 10},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(differenzInEinheit(zeit(f.von), zeit(f.bis), f.einheit), f.erwartet)
            << f.von << " .. " << f.bis << " unit " << f.einheit;
    }
}

TEST(GermanLocalTimeTest, DateValuesPlusAmounts)
{
    const YUQDate a(zeit("2021-01-01 00:00:00"), false, false);
    // Fractions of an amount are cut off, not rounded: 2.7 days add 2 and 1.9 months add 1.
    EXPECT_EQ(YUQDate(a, YUQRationalNumber("2.7"), TAG).getZeitpunkt(), zeit("2021-01-03 00:00:00"));
    EXPECT_EQ(YUQDate(a, YUQRationalNumber("1.9"), MONAT).getZeitpunkt(), zeit("2021-02-01 00:00:00"));

    const YUQDate leerOhneDatum(YUQDate::LEER, YUQRationalNumber("1"), TAG);
    EXPECT_TRUE(leerOhneDatum.istLeer());
    EXPECT_FALSE(leerOhneDatum.hatWert());

    // An empty amount makes the result empty but leaves its point in time unchanged.
    const YUQDate mitLeererMenge(a, YUQRationalNumber::LEER, TAG);
    EXPECT_TRUE(mitLeererMenge.istLeer());
    EXPECT_EQ(mitLeererMenge.getZeitpunkt(), a.getZeitpunkt());

    // "Not available" passes through from either operand, while an invalid amount gives a date
    // without a value.
    EXPECT_TRUE(YUQDate(a, YUQRationalNumber::NICHT_VERFUEGBAR, TAG) == YUQDate::NICHT_VERFUEGBAR);
    EXPECT_TRUE(YUQDate(YUQDate::NICHT_VERFUEGBAR, YUQRationalNumber("1"), TAG) == YUQDate::NICHT_VERFUEGBAR);
    EXPECT_FALSE(YUQDate(a, YUQRationalNumber::UNGUELTIG, TAG).hatWert());
}

TEST(GermanLocalTimeTest, NumbersFromDates)
{
    const YUQDate a(zeit("2021-01-31 13:14:15"), false, false);
    const YUQDate b(zeit("2021-03-01 00:00:00"), false, false);
    // One month after 31 January 13:14:15 is 28 February at that time, and a second would pass 1
    // March. Backwards the distance is 28 days and almost eleven hours, cut to -28.
    EXPECT_EQ(YUQRationalNumber(a, b, MONAT).getWert(), 1);
    EXPECT_EQ(YUQRationalNumber(b, a, TAG).getWert(), -28);

    // A difference with an empty date still counts as a value: it is 0, marked as possibly larger
    // and possibly smaller. A part taken from an empty date, further down, is 0 as well but
    // reports itself as empty.
    const YUQRationalNumber mitLeer(a, YUQDate::LEER, TAG);
    EXPECT_EQ(mitLeer.getWert(), 0);
    EXPECT_TRUE(mitLeer.getKannGroesserSein());
    EXPECT_TRUE(mitLeer.getKannKleinerSein());
    EXPECT_TRUE(mitLeer.hatWert());
    EXPECT_TRUE(YUQRationalNumber(a, YUQDate::NICHT_VERFUEGBAR, TAG).istNichtVerfuegbar());

    const std::pair<Zeiteinheit, int> teile[] = {{JAHR, 2021}, {MONAT, 1},   {TAG, 31},
                                                 {STUNDE, 13}, {MINUTE, 14}, {SEKUNDE, 15}};
    for (const auto& [einheit, erwartet] : teile) {
        EXPECT_EQ(YUQRationalNumber(a, einheit).getWert(), erwartet) << einheit;
    }
    const YUQRationalNumber teilVonLeer(YUQDate::LEER, JAHR);
    EXPECT_EQ(teilVonLeer.getWert(), 0);
    EXPECT_TRUE(teilVonLeer.istLeer());
    EXPECT_TRUE(YUQRationalNumber(YUQDate::NICHT_VERFUEGBAR, JAHR).istNichtVerfuegbar());
}

} // namespace
} // namespace sorvikrules_52_0
