#pragma once

// Digit helpers of the check-digit procedures; each throws std::domain_error
// "Parameter ist negativ." for a negative argument.

#include <cstdint>

namespace sorvikrules_52_0 {

// n mod 10.
int32_t letzteZiffer(int32_t n);
// Sum of the decimal digits of n (0 for 0).
int32_t quersumme(int32_t n);
// The digit sum taken again until it is below 10.
int32_t einstelligeQuersumme(int32_t n);

} // namespace sorvikrules_52_0
