#pragma once

#include "rules-runtime/core/values/Zeiteinheit.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>

namespace sorvikrules_52_0 {

// German civil time (CET/CEST by the fixed POSIX rule, never the machine's zone).
// The clock is read as UTC; throws std::runtime_error "could not convert calendar time
// to UTC time" when the platform cannot convert it.
boost::posix_time::ptime germanLocalNow();
boost::gregorian::date germanLocalToday();
// A special time point (no date, infinity) is returned unchanged.
boost::posix_time::ptime toGermanLocalTime(const boost::posix_time::ptime& utc);
boost::gregorian::date germanLocalDate(const boost::posix_time::ptime& utc);

// t plus n units. Months clamp the day to the target month; years also keep a
// month-end day at the month end. A year outside 1400..9999 raises
// boost::gregorian::bad_year. A time point without a date is returned unchanged.
boost::posix_time::ptime addiereInEinheit(const boost::posix_time::ptime& t, int64_t n, Zeiteinheit einheit);
// Whole units from t1 to t2, negative when t2 is earlier; 0 when either has no date.
int64_t differenzInEinheit(const boost::posix_time::ptime& t1, const boost::posix_time::ptime& t2,
                           Zeiteinheit einheit);

} // namespace sorvikrules_52_0
