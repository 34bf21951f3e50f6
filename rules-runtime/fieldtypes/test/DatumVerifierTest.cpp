/*
 * Runs tables of texts through the month-year and the day-month-year verifier. Both answer 401 for
 * a wrong form as well as for an impossible date, so the tests can't tell the two apart.
 */
#include "rules-runtime/fieldtypes/DatumVerifier.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

struct Fall {
    const char* wert;
    uint32_t erwartet;
};

// The whole text must match: a trailing blank or a missing leading zero is refused, and so is
// month 19.
TEST(DatumMMJJVerifier, MonatUndForm) {
    const Fall faelle[] = {
        {"12.99", 0}, {"01.00", 0}, {"10.21", 0}, {"13.21", 401}, {"00.21", 401}, {"1.21", 401},
        {"12.9", 401}, {"12/99", 401}, {"", 401}, {"12.99 ", 401}, {"19.21", 401},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(DatumMMJJVerifier::getInstanz().pruefe(fall.wert, nullptr), fall.erwartet) << fall.wert;
    }
}

// The year has two digits, and 00 counts as a leap year: 29.02.00 passes while 29.02.01 fails. A
// four-digit year is refused.
TEST(DatumTTMMJJVerifier, TageJeMonatUndSchaltjahr) {
    const Fall faelle[] = {
        {"29.02.04", 0},   {"29.02.00", 0},   {"29.02.01", 401}, {"28.02.01", 0},   {"30.02.04", 401},
        {"30.04.21", 0},   {"31.04.21", 401}, {"31.06.21", 401}, {"31.09.21", 401}, {"31.11.21", 401},
        {"31.01.21", 0},   {"31.12.21", 0},   {"32.01.21", 401}, {"10.13.21", 401}, {"10.00.21", 401},
        {"00.01.21", 401}, {"1.01.21", 401},  {"01.01.2021", 401}, {"", 401},       {"31.10.21", 0},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(DatumTTMMJJVerifier::getInstanz().pruefe(fall.wert, nullptr), fall.erwartet) << fall.wert;
    }
}

} // namespace
} // namespace sorvikrules_52_0
