// An item row whose only value fails the formal check: the row is there, its amount is not
// available, so the sum of the rows is not available and the sum rule stays silent instead of
// adding up the other rows alone. On the main form (a range of at most 100 combinations) and on a
// per-partner list (a larger range, walked with the record of present index paths).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::Wert;

// "1,001" has three decimal places: the formal check rejects it.
const char* const kAbgelehnt = "1,001";

struct Liste {
    const char* titel;
    std::vector<Wert> basis;  // whatever the section needs besides the list
    std::string summe, bezeichnung, betrag;
    int32_t instanz;
    std::string summenRegel;
};

std::ostream& operator<<(std::ostream& os, const Liste& l) { return os << l.titel; }

std::vector<Wert> mit(std::vector<Wert> w, std::vector<Wert> dazu) {
    w.insert(w.end(), dazu.begin(), dazu.end());
    return w;
}

class AbgelehnteZeile : public ::testing::TestWithParam<Liste> {};

TEST_P(AbgelehnteZeile, MachtDieSummeNichtVerfuegbar) {
    const Liste& l = GetParam();
    const auto zeile = [&](const std::string& id, int32_t z, const std::string& t) {
        return test::amPfad(id, t, z, l.instanz);
    };
    // Row 1 60,00 with its text; the total 61,00 would differ from row 1 alone.
    const std::vector<Wert> liste{zeile(l.bezeichnung, 1, "Anzeigen"), zeile(l.betrag, 1, "60,00"),
                                  zeile(l.summe, 1, "61,00")};
    Payload ohne = payloadAus(mit(l.basis, liste));
    EXPECT_EQ(Lauf{}.von(ohne, {l.summenRegel}).size(), 1u) << "row 1 alone against the total";

    Payload p = payloadAus(mit(l.basis, mit(liste, {zeile(l.betrag, 2, kAbgelehnt)})));
    const std::vector<Finding> alle = Lauf{}.alle(p);
    int formal = 0;
    for (const Finding& f : alle) {
        EXPECT_NE(f.regelName(), l.summenRegel) << "the sum of the rows is not available";
        if (test::wertAbgelehnt(f)) {
            ++formal;
            EXPECT_EQ(f.indizes, zeile(l.betrag, 2, "").indizes);
        }
    }
    EXPECT_EQ(formal, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Listen, AbgelehnteZeile,
    ::testing::Values(
        Liste{"main form, line 14", {}, "E6000401", "E6000402", "E6000403", 1, "Zaru_600311"},
        Liste{"partner 2, advertising",
              {{"Beteiligter_2", {1, 1}, "1"}, {"E6300001", {1, 1, 1}, "Jens Petersen"},
               {"Beteiligter_2", {2, 1}, "2"}, {"E6300001", {2, 1, 1}, "Maren Lund"}},
              "E6304501", "E6304502", "E6304503", 2, "SE_630380"}),
    [](const ::testing::TestParamInfo<Liste>& i) { return i.index == 0 ? "Hauptvordruck" : "Beteiligter"; });

}  // namespace
}  // namespace oska_q41_2021
