/*
 * Puts time points and dates into one total order and picks the later or earlier of two dates
 * while merging their status flags. Both comparison operators go through zeitpunktTicks, which
 * maps each time point, special ones included, to a single integer. max and min share waehle and
 * differ only in the direction they pass.
 */
#include "rules-runtime/core/values/YUQDate.h"

#include <limits>
#include <tuple>

namespace sorvikrules_52_0 {

const YUQDate YUQDate::NICHT_VERFUEGBAR(boost::posix_time::not_a_date_time, false, true);
const YUQDate YUQDate::LEER(boost::posix_time::not_a_date_time, true, false);
const YUQDate YUQDate::KEIN_DATUM(boost::posix_time::not_a_date_time, false, false);

int64_t zeitpunktTicks(const boost::posix_time::ptime& t)
{
    if (t.is_neg_infinity()) {
        return std::numeric_limits<int64_t>::min();
    }
    if (t.is_pos_infinity()) {
        return std::numeric_limits<int64_t>::max();
    }
    // Special values have to leave before the arithmetic below, which needs a real calendar day;
    // one below the maximum keeps not-a-date-time distinct from +infinity.
    if (t.is_special()) {
        return std::numeric_limits<int64_t>::max() - 1;
    }
    constexpr int64_t MIKRO_JE_TAG = int64_t{86400} * 1000000;
    return static_cast<int64_t>(t.date().day_number()) * MIKRO_JE_TAG + t.time_of_day().total_microseconds();
}

bool YUQDate::operator==(const YUQDate& other) const
{
    return zeitpunktTicks(zeitpunkt) == zeitpunktTicks(other.zeitpunkt) && leer == other.leer &&
           nichtVerfuegbar == other.nichtVerfuegbar;
}

bool YUQDate::operator<(const YUQDate& other) const
{
    return std::make_tuple(zeitpunktTicks(zeitpunkt), leer, nichtVerfuegbar) <
           std::make_tuple(zeitpunktTicks(other.zeitpunkt), other.leer, other.nichtVerfuegbar);
}

YUQDate YUQDate::waehle(const YUQDate& b, bool spaetere) const
{
    if (nichtVerfuegbar || b.nichtVerfuegbar) {
        return NICHT_VERFUEGBAR;
    }
    boost::posix_time::ptime t = boost::posix_time::not_a_date_time;
    if (hatWert() && b.hatWert()) {
        // For 1 May against 3 May the left test is true, so spaetere true picks b, 3 May, and
        // false keeps 1 May.
        t = (zeitpunkt < b.zeitpunkt) == spaetere ? b.zeitpunkt : zeitpunkt;
    } else if (hatWert()) {
        t = zeitpunkt;
    } else if (b.hatWert()) {
        t = b.zeitpunkt;
    }
    return YUQDate(t, leer || b.leer, false);
}

YUQDate YUQDate::max(const YUQDate& b) const { return waehle(b, true); }

YUQDate YUQDate::min(const YUQDate& b) const { return waehle(b, false); }

} // namespace sorvikrules_52_0
