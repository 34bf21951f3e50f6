#pragma once
// The values that a date format of the form accepts, as one pattern: the shape of the date
// pattern ("dd.MM.yyyy", "dd.MM.") with only the days that the month has, 29 February only in
// leap years, and the years that the format admits.

#include <cstdint>
#include <string>

#include "rules-runtime/meta/MetaRecords.h"

namespace oska::yuq2::schemagen {

// `referenceYear` is the data type's reference year, which a pattern without a year takes.
// Throws std::invalid_argument for what has no pattern here: partially known dates, pattern
// letters other than dd, MM and yyyy, and four-digit years without the extra check (its lower
// limit is a day in October 1583).
std::string datePattern(const sorvikrules_52_0::DatumFormatRecord& format, uint32_t referenceYear);

}  // namespace oska::yuq2::schemagen
