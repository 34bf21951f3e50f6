/*
 * Converts UTC to German local time and does calendar arithmetic on time points, then lifts that
 * arithmetic to YUQDate and YUQRationalNumber through the constructors at the end. Months and
 * years go through a month count with day clamping, the other units through a fixed number of
 * microseconds. Differences in months and years are found by adding units back with
 * addiereInEinheit, so the two directions share the same month-end rules. The lifted forms settle
 * unavailable and empty operands before any arithmetic.
 */
#include "rules-runtime/core/values/GermanLocalTime.h"

#include "rules-runtime/core/values/YUQDate.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace sorvikrules_52_0 {

namespace pt = boost::posix_time;
namespace gr = boost::gregorian;

namespace {

// Built once on first use; a local time built from a UTC time point needs no UTC zone object.
const boost::local_time::time_zone_ptr& deutscheZone()
{
    // Boost reads +01 as one hour ahead of UTC. M3.5.0 and M10.5.0 name the last Sunday of March
    // and October, so 12:00 UTC becomes 13:00 in January and 14:00 in July.
    static const boost::local_time::time_zone_ptr zone(
        new boost::local_time::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00"));
    return zone;
}

constexpr int64_t MIKRO_JE_SEKUNDE = 1000000;

// Whole seconds per unit for the units that are plain durations.
int64_t sekundenJeEinheit(Zeiteinheit einheit)
{
    switch (einheit) {
    case TAG: return 86400;
    case STUNDE: return 3600;
    case MINUTE: return 60;
    // Also reached by MONAT and JAHR, so callers must branch off those two units first.
    default: return 1;
    }
}

const pt::ptime& fruehesterZeitpunkt()
{
    static const pt::ptime t(gr::date(1400, 1, 1));
    return t;
}

const pt::ptime& spaetesterZeitpunkt()
{
    static const pt::ptime t(gr::date(9999, 12, 31), pt::time_duration(23, 59, 59, 999999));
    return t;
}

// Counts months from year 0, adds, and splits the sum again. 2024-01-31 plus 1 month: 2024 * 12 +
// 0 + 1 = 24289, which is year 2024 and month 2, and day 31 is cut to 29. With monatsendeHalten,
// 2023-02-28 plus 12 months gives 2024-02-29 instead of 2024-02-28.
pt::ptime verschiebeMonate(const pt::ptime& t, __int128 monate, bool monatsendeHalten)
{
    const gr::date d = t.date();
    const __int128 gesamt = static_cast<__int128>(d.year()) * 12 + (d.month() - 1) + monate;
    // Rounds down for negative sums too, so that the range check below sees the right year before
    // the narrowing casts.
    const __int128 jahr = gesamt >= 0 ? gesamt / 12 : -((-gesamt + 11) / 12);
    if (jahr < 1400 || jahr > 9999) {
        throw gr::bad_year();
    }
    const auto j = static_cast<unsigned short>(jahr);
    const auto m = static_cast<unsigned short>(gesamt - jahr * 12 + 1);
    const unsigned short letzterTag = gr::gregorian_calendar::end_of_month_day(j, m);
    const bool amMonatsende = d.day() == gr::gregorian_calendar::end_of_month_day(d.year(), d.month());
    unsigned short tag = d.day();
    if (tag > letzterTag || (monatsendeHalten && amMonatsende)) {
        tag = letzterTag;
    }
    return pt::ptime(gr::date(j, m, tag), t.time_of_day());
}

int64_t gesamtMonat(const pt::ptime& t) { return int64_t{t.date().year()} * 12 + t.date().month() - 1; }

// Takes the difference of the year numbers and drops one if that overshoots t2. 2020-06-15 to
// 2023-03-01 starts at 3, lands on 2023-06-15 and ends at 2. An earlier t2 is handled by swapping
// and negating.
int64_t jahreZwischen(const pt::ptime& t1, const pt::ptime& t2)
{
    if (t2 < t1) {
        return -jahreZwischen(t2, t1);
    }
    int64_t y = t2.date().year() - t1.date().year();
    if (addiereInEinheit(t1, y, JAHR) > t2) {
        --y;
    }
    return y;
}

int64_t monateZwischen(const pt::ptime& t1, const pt::ptime& t2)
{
    if (t2 < t1) {
        return -monateZwischen(t2, t1);
    }
    // Full years are a lower bound for the months, which keeps the loop short. Each step adds to
    // the original t1, so day clamping does not pile up: from 01-31, two months lead to 03-31, not
    // 03-29.
    int64_t m = 12 * jahreZwischen(t1, t2);
    // At most eleven steps; a step past the year 9999 is after any t2.
    while (gesamtMonat(t1) + m + 1 <= gesamtMonat(t2) && addiereInEinheit(t1, m + 1, MONAT) <= t2) {
        ++m;
    }
    return m;
}

// Unavailable wins over empty. If either date has no value the difference is 0, and leer marks the
// result when a side was empty.
YUQRationalNumber ausDatumsdifferenz(const YUQDate& a, const YUQDate& b, Zeiteinheit einheit)
{
    if (a.istNichtVerfuegbar() || b.istNichtVerfuegbar()) {
        return YUQRationalNumber::NICHT_VERFUEGBAR;
    }
    const int64_t wert = a.hatWert() && b.hatWert() ? differenzInEinheit(a.getZeitpunkt(), b.getZeitpunkt(), einheit) : 0;
    const bool leer = a.istLeer() || b.istLeer();
    return YUQRationalNumber(RationalNumber(wert), false, leer, leer, false);
}

// Here TAG is the day of the month, not a duration; a date without a value yields 0.
YUQRationalNumber ausDatumsteil(const YUQDate& a, Zeiteinheit einheit)
{
    if (a.istNichtVerfuegbar()) {
        return YUQRationalNumber::NICHT_VERFUEGBAR;
    }
    int64_t wert = 0;
    if (a.hatWert()) {
        const pt::ptime& t = a.getZeitpunkt();
        switch (einheit) {
        case JAHR: wert = t.date().year(); break;
        case MONAT: wert = t.date().month(); break;
        case TAG: wert = t.date().day(); break;
        case STUNDE: wert = t.time_of_day().hours(); break;
        case MINUTE: wert = t.time_of_day().minutes(); break;
        default: wert = t.time_of_day().seconds(); break;
        }
    }
    return YUQRationalNumber(RationalNumber(wert), false, a.istLeer(), a.istLeer(), false);
}

YUQDate ausDatumPlusMenge(const YUQDate& a, const YUQRationalNumber& n, Zeiteinheit einheit)
{
    if (a.istNichtVerfuegbar() || n.istNichtVerfuegbar()) {
        return YUQDate::NICHT_VERFUEGBAR;
    }
    const bool leer = a.istLeer() || n.istLeer();
    // Settled before ganzzahl is called, so an invalid amount ends as a date without a value.
    if (!a.hatWert() || n.istUngueltig()) {
        return YUQDate(pt::not_a_date_time, leer, false);
    }
    return YUQDate(addiereInEinheit(a.getZeitpunkt(), n.ganzzahl(), einheit), leer, false);
}

} // namespace

// The clock delivers whole seconds, so no fractions appear here.
pt::ptime germanLocalNow() { return toGermanLocalTime(pt::second_clock::universal_time()); }

gr::date germanLocalToday() { return germanLocalNow().date(); }

pt::ptime toGermanLocalTime(const pt::ptime& utc)
{
    if (utc.is_special()) {
        return utc;
    }
    return boost::local_time::local_date_time(utc, deutscheZone()).local_time();
}

// The date can differ from the UTC one: 23:30 UTC on 1 July is already 2 July, 01:30.
gr::date germanLocalDate(const pt::ptime& utc) { return toGermanLocalTime(utc).date(); }

pt::ptime addiereInEinheit(const pt::ptime& t, int64_t n, Zeiteinheit einheit)
{
    if (t.is_special()) {
        return t;
    }
    if (einheit == MONAT) {
        return verschiebeMonate(t, n, false);
    }
    if (einheit == JAHR) {
        return verschiebeMonate(t, static_cast<__int128>(n) * 12, true);
    }
    // Checked in 128 bits so that a huge amount raises the range error instead of wrapping.
    const __int128 mikro = static_cast<__int128>(n) * sekundenJeEinheit(einheit) * MIKRO_JE_SEKUNDE;
    const __int128 ziel = static_cast<__int128>(zeitpunktTicks(t)) + mikro;
    if (ziel < zeitpunktTicks(fruehesterZeitpunkt()) || ziel > zeitpunktTicks(spaetesterZeitpunkt())) {
        throw gr::bad_year();
    }
    // Start and target both lie within 1400..9999, so the distance fits 64 bits.
    return t + pt::microseconds(static_cast<int64_t>(mikro));
}

int64_t differenzInEinheit(const pt::ptime& t1, const pt::ptime& t2, Zeiteinheit einheit)
{
    if (t1.is_special() || t2.is_special()) {
        return 0;
    }
    if (einheit == JAHR) {
        return jahreZwischen(t1, t2);
    }
    if (einheit == MONAT) {
        return monateZwischen(t1, t2);
    }
    // Integer division cuts towards zero in both directions: 36 hours are 1 day, -36 hours are -1.
    const int64_t d = (t2 - t1).total_microseconds();
    if (einheit == TAG) {
        return (d / (int64_t{3600} * MIKRO_JE_SEKUNDE)) / 24;
    }
    return (d / MIKRO_JE_SEKUNDE) / sekundenJeEinheit(einheit);
}

// These constructors delegate to the helpers above, which return finished objects for every case.
YUQDate::YUQDate(const YUQDate& a, const YUQRationalNumber& n, Zeiteinheit einheit)
    : YUQDate(ausDatumPlusMenge(a, n, einheit))
{
}

YUQRationalNumber::YUQRationalNumber(const YUQDate& a, const YUQDate& b, Zeiteinheit einheit)
    : YUQRationalNumber(ausDatumsdifferenz(a, b, einheit))
{
}

YUQRationalNumber::YUQRationalNumber(const YUQDate& a, Zeiteinheit einheit) : YUQRationalNumber(ausDatumsteil(a, einheit))
{
}

} // namespace sorvikrules_52_0
