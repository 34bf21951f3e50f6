#pragma once

#include "rules-runtime/core/values/YUQValue.h"
#include "rules-runtime/core/values/Zeiteinheit.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sorvikrules_52_0 {

class YUQRationalNumber;

// A date rule value; the not-a-date-time time point means there is no date.
class YUQDate : public YUQValue {
public:
    static const YUQDate NICHT_VERFUEGBAR;
    static const YUQDate LEER;
    static const YUQDate KEIN_DATUM;

    YUQDate(boost::posix_time::ptime zeitpunkt, bool leer, bool nichtVerfuegbar)
        : zeitpunkt(zeitpunkt), leer(leer), nichtVerfuegbar(nichtVerfuegbar)
    {
    }
    // a plus the truncated amount n of the unit.
    YUQDate(const YUQDate& a, const YUQRationalNumber& n, Zeiteinheit einheit);
    YUQDate(const YUQDate&) = default;
    YUQDate& operator=(const YUQDate&) = default;

    bool istNichtVerfuegbar() const override { return nichtVerfuegbar; }
    bool istLeer() const override { return leer; }
    bool hatWert() const override { return !zeitpunkt.is_not_a_date_time(); }

    const boost::posix_time::ptime& getZeitpunkt() const { return zeitpunkt; }

    // All three fields equal (two dates without a date count as equal).
    bool operator==(const YUQDate& other) const;
    // Time point in tick order (no date after every real time point), then leer, then nichtVerfuegbar.
    bool operator<(const YUQDate& other) const;

    // The later / earlier date; leer when either is; NICHT_VERFUEGBAR when either is not available.
    YUQDate max(const YUQDate& b) const;
    YUQDate min(const YUQDate& b) const;
    YUQDate alsLeer() const { return YUQDate(zeitpunkt, true, nichtVerfuegbar); }

private:
    YUQDate waehle(const YUQDate& b, bool spaetere) const;

    boost::posix_time::ptime zeitpunkt;
    bool leer;
    bool nichtVerfuegbar;
};

// Signed tick order of time points as the date library counts them: -infinity, real
// time points, not-a-date-time, +infinity.
int64_t zeitpunktTicks(const boost::posix_time::ptime& t);

} // namespace sorvikrules_52_0
