#pragma once
// The values that a number format of the form accepts, as restriction steps: the shape (sign,
// integer digits, leading zeros, decimal places with the data type's separator), the lengths,
// zero and its sign, and the maximum value. Together they accept exactly what the formal check
// of a number field accepts.

#include <string>
#include <vector>

#include "comp/oskayuq2/schemas/gen/ValueType.h"
#include "rules-runtime/meta/MetaRecords.h"

namespace oska::yuq2::schemagen {

// Throws std::invalid_argument for limits that have no exact pattern here (a minimum value, a
// negative maximum, a range or free choice of decimal places, no integer digits at all).
std::vector<RestrictionStep> numberSteps(const sorvikrules_52_0::ZahlFormatRecord& format, char separator);

// Pattern of the numbers with `decimals` fixed decimal places that are at most `maximum`
// ("200000.00": "." or "," as decimal point); non-negative values only.
std::string atMostPattern(const std::string& maximum, int decimals, char separator, bool leadingZerosAllowed);

}  // namespace oska::yuq2::schemagen
