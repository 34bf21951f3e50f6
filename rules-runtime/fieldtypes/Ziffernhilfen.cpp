/*
 * Takes decimal digits off with division and remainder by 10, after refusing negative numbers.
 */
#include "rules-runtime/fieldtypes/Ziffernhilfen.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {
void pruefeNichtNegativ(int32_t n) {
    if (n < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}
} // namespace

int32_t letzteZiffer(int32_t n) {
    pruefeNichtNegativ(n);
    return n % 10;
}

int32_t quersumme(int32_t n) {
    pruefeNichtNegativ(n);
    int32_t summe = 0;
    // For 987 this adds 7, 8 and 9 and gives 24.
    for (; n > 0; n /= 10) {
        summe += n % 10;
    }
    return summe;
}

int32_t einstelligeQuersumme(int32_t n) {
    pruefeNichtNegativ(n);
    // 987 becomes 24 and then 6; a single digit is returned unchanged.
    while (n >= 10) {
        n = quersumme(n);
    }
    return n;
}

} // namespace sorvikrules_52_0
