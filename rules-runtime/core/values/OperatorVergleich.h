#pragma once

#include "rules-runtime/core/values/ValidType.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

class YUQRationalNumber;

// Operator codes of the rules' comparisons.
enum VergleichsOperator : int32_t {
    OP_GROESSER = 0,
    OP_UNGLEICH = 1,
    OP_KLEINER = 2,
    OP_GLEICH = 3,
    OP_GROESSER_GLEICH = 4,
    OP_KLEINER_GLEICH = 5,
    OP_ABWEICHUNG_10 = 8, // the amounts differ by more than 10
    OP_ABWEICHUNG_5 = 9,
    OP_ABWEICHUNG_2 = 10,
    OP_ABWEICHUNG_1 = 11,
};

// NICHT_ERFUELLT for an invalid or unavailable operand; UNSICHER_ERFUELLT when the
// comparison holds only because an empty field counted as 0 in a direction that could
// change the outcome. Unknown codes throw std::runtime_error.
ValidType vergleicheZahlenwerte(int32_t operatorCode, const YUQRationalNumber& a, const YUQRationalNumber& b);
// False when either has no date; codes 0 to 5 only, others throw std::runtime_error.
bool vergleicheDatumswerte(int32_t operatorCode, const boost::posix_time::ptime& a,
                           const boost::posix_time::ptime& b);
// False when either text is empty; only "!=" (1) and "==" (3), others throw std::runtime_error.
bool vergleicheTextwerte(int32_t operatorCode, const std::string& a, const std::string& b);

} // namespace sorvikrules_52_0
