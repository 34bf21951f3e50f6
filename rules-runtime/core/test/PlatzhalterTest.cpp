/*
 * Splits message texts at dollar signs, evaluates index offsets such as #3-5 and looks up person
 * labels, each checked through free functions without shared state.
 */
#include "rules-runtime/core/api/Platzhalter.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

TEST(Platzhalter, ZerlegungAnDollar)
{
    struct Fall {
        const char* meldung;
        std::vector<std::string> teile;
    };
    // Empty pieces are kept, so a text with n dollar signs always gives n + 1 pieces.
    const Fall faelle[] = {
        {"", {""}},
        {"ohne", {"ohne"}},
        {"a$b$c", {"a", "b", "c"}},
        {"a$$b", {"a", "", "b"}},
        {"a$", {"a", ""}},
        {"$", {"", ""}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(zerlegeMeldung(f.meldung), f.teile) << f.meldung;
    }
}

TEST(Platzhalter, IndexVersatz)
{
    struct Fall {
        const char* rumpf;
        int32_t letzterIndex;
        bool istVersatz;
        const char* ergebnis;
    };
    // The offset is applied to letzterIndex, not to the number after the hash: #3+5 with 2 gives
    // 7, and #3-5 gives -3, which is raised to 0.
    const Fall faelle[] = {
        {"#3-5", 2, true, "0"},    // never negative
        {"#3+5", 2, true, "7"},
        {"#0-1", 4, true, "3"},
        {"#99+0", 4, true, "4"},   // the digits before the sign do not count
        {"#3-5x", 2, false, nullptr},
        {"#3", 2, false, nullptr},
        {"x#3-5", 2, false, nullptr},
        {"#-5", 2, false, nullptr},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(istIndexVersatz(f.rumpf), f.istVersatz) << f.rumpf;
        // Rejected forms carry no expected result and are not evaluated here.
        if (f.ergebnis != nullptr) {
            EXPECT_EQ(berechneIndexVersatz(f.rumpf, f.letzterIndex), f.ergebnis) << f.rumpf;
        }
    }
    EXPECT_EQ(berechneIndexVersatz("#3", 2), "#3");  // fewer than two pieces: unchanged
    // The part after the sign must be an integer, or the conversion throws.
    EXPECT_THROW(berechneIndexVersatz("#1+x", 2), boost::bad_lexical_cast);
}

TEST(Platzhalter, AnlageNBezeichnung)
{
    EXPECT_EQ(anlageNBezeichnung(1), "steuerpflichtige Person/Ehemann/Person A");
    EXPECT_EQ(anlageNBezeichnung(2), "Ehefrau/Person B");
    EXPECT_EQ(anlageNBezeichnung(3), "");
}

} // namespace
} // namespace sorvikrules_52_0
