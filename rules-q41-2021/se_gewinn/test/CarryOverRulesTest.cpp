// The carry-overs of the per-partner supplement into its calculation schemes: for each of the
// four values, the field of the scheme filled without the value, the value not carried, and the
// value carried wrongly, run end to end through the validator.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/se_gewinn/PartnerProfitRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

struct Paar {
    const char* t;
    std::string tPfad;
    int32_t tTiefe;
    const char* s;
    int32_t sTiefe;
    int32_t nummer;  // carried-value-missing; not carried + 1; carried wrongly + 2
    std::set<std::string> regeln() const {
        return {test::regelName(nummer), test::regelName(nummer + 1), test::regelName(nummer + 2)};
    }
};

const Paar kPaare[] = {
    {"E6301101", "/SE/Sonderberechnung/Sonder_BEin/Ruecklagen_Ausgleichsposten", 5, "E6306302", 7, 634008},
    {"E6305201", "/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Weitere_Angabe", 6, "E6306301", 7, 634018},
    {"E6305501", "/SE/Sonderberechnung/Ermittlung_Gewinn/Uebertrag", 5, "E6301201", 5, 634028},
    {"E6305601", "/SE/Sonderberechnung/Ermittlung_Gewinn/Uebertrag", 5, "E6305301", 5, 634038},
};

std::vector<int32_t> amPartner(int32_t partner, int32_t tiefe) {
    std::vector<int32_t> i(static_cast<size_t>(tiefe), 1);
    i[0] = partner;
    return i;
}

// Partners 1..n; T and S of pair `paar` given for partner 1 when non-empty.
Payload payload(const Paar& paar, const std::string& t, const std::string& s, int32_t partner = 1) {
    Payload p;
    for (int32_t i = 1; i <= partner; ++i) p.add("Beteiligter_2", {i, 1}, std::to_string(i));
    if (!t.empty()) p.add(paar.t, amPartner(partner, paar.tTiefe), t);
    if (!s.empty()) p.add(paar.s, amPartner(partner, paar.sTiefe), s);
    return p;
}

struct Fall {
    const char* titel;
    std::string t;
    std::string s;
    int32_t regel;  // offset of the one rule that reports, -1 for none
    bool formalerFehler = false;
};

std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.titel; }

class SeUebertrag : public ::testing::TestWithParam<Fall> {};

// Every case for every pair: at most one rule of the pair reports, on T at its partner.
TEST_P(SeUebertrag, HoechstensEineRegelDesPaaresMeldet) {
    const Fall& fall = GetParam();
    for (const Paar& paar : kPaare) {
        SCOPED_TRACE(paar.t);
        Lauf lauf;
        lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
        std::vector<Finding> gefunden;
        Payload p = payload(paar, fall.t, fall.s);
        for (const Finding& f : lauf.alle(p)) {
            if (!fall.formalerFehler) {
                EXPECT_FALSE(test::wertAbgelehnt(f)) << f.feld << " " << f.text;
            }
            if (paar.regeln().count(f.regelName()) != 0) gefunden.push_back(f);
        }
        if (fall.regel < 0) {
            EXPECT_TRUE(gefunden.empty()) << gefunden.front().regelName();
            continue;
        }
        ASSERT_EQ(gefunden.size(), 1u);
        const std::string name = test::regelName(paar.nummer + fall.regel);
        EXPECT_EQ(gefunden[0].regelName(), name);
        EXPECT_EQ(gefunden[0].regel, paar.tPfad + "/" + name);
        EXPECT_EQ(gefunden[0].feld, paar.tPfad + "/" + paar.t);
        EXPECT_EQ(gefunden[0].indizes, amPartner(1, paar.tTiefe));
        EXPECT_EQ(gefunden[0].kind, "Fehler");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Uebertraege, SeUebertrag,
    ::testing::Values(Fall{"both empty", "", "", -1}, Fall{"T 0 without S", "0,00", "", 0},
                      Fall{"S without T", "", "1500,00", 1}, Fall{"equal values", "1500,00", "1500,00", -1},
                      Fall{"one cent apart", "1500,00", "1500,01", 2},
                      Fall{"S rejected by the formal check", "1,00", "abc", -1, true}));

TEST(SeUebertragMeldung, TwoPartnersGetOneFindingEachWithTheirTexts) {
    const Paar& paar = kPaare[2];
    Payload p;
    for (int32_t i = 1; i <= 2; ++i) {
        p.add("Beteiligter_2", {i, 1}, std::to_string(i));
        p.add(paar.s, amPartner(i, paar.sTiefe), "10,00");
    }
    const std::vector<Finding> f = Lauf{}.von(p, paar.regeln());
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].indizes, amPartner(1, paar.tTiefe));
    EXPECT_EQ(f[1].indizes, amPartner(2, paar.tTiefe));
    EXPECT_EQ(f[0].text,
              "Die Summe der Sonderbetriebseinnahmen wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns "
              "übertragen.");

    // The quirky "und/oder" texts of the formation pair, byte for byte.
    Payload q = payload(kPaare[1], "5,00", "6,00");
    const std::vector<Finding> g = Lauf{}.von(q, kPaare[1].regeln());
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].text,
              "Der Wert für die Bildung/Übertragung von Rücklagen und/oder stillen Reserven und/oder Ausgleichsposten "
              "wurde fehlerhaft übertragen.");
    // A partner without any results section filling T: the carried value counts as missing.
    Payload r = payload(kPaare[0], "3,00", "");
    const std::vector<Finding> h = Lauf{}.von(r, kPaare[0].regeln());
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text,
              "Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde in das Berechnungsschema zur "
              "Ermittlung der Summe Sonderbetriebseinnahmen eingetragen. Der zu übertragende Wert selbst "
              "(Gesamtsumme Auflösung der Rücklagen und Ausgleichsposten) wurde jedoch nicht angegeben.");
}

}  // namespace
}  // namespace oska_q41_2021
