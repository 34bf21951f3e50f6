// The investment deduction amounts of five earlier years per partner: row rules and section
// rules of every section at its own fields and texts, and the edge cases of the four shapes.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// One section's field ids and rule names. The tests loop over these entries, so the same payloads
// and expectations run against every section with only the ids, rule names and year text
// exchanged.
struct Abschnitt {
    const char* name;
    const char* a;  // asset
    const char* k;  // costs
    const char* h;  // addition
    const char* r;  // reduction
    const char* s;  // total
    const char* jahr;
    // These follow the order of the table below, which fills the struct by position: the
    // all-or-none rule, the reduction against the addition, the declared total against the sum,
    // and items without a total.
    std::string alleOderKeines, vergleich, summe, ohneSumme;
    // Gives the section path without a trailing slash. Callers append "/Einz/" for row fields,
    // "/Sum/" for the total, or just "/" for the items-without-total rule, which sits at the
    // section itself.
    std::string pfad() const { return std::string("/SE/Sonderberechnung/Ermittlung_Gewinn/") + name; }
};

// Ids and rule names are written out because they follow no common step: the total has the lowest
// id of its section in four entries, but the highest in VZm4. The year text goes word for word
// into the expected messages.
const Abschnitt kAbschnitte[] = {
    {"InvestAbzugsbetrag_P7g_VZm3", "E6307305", "E6307306", "E6307307", "E6307308", "E6307302", "aus 2018",
     "SE_630663", "SE_630666", "SE_630665", "SE_630667"},
    {"InvestAbzugsbetrag_P7g_VZm2", "E6307405", "E6307406", "E6307407", "E6307408", "E6307402", "aus 2019",
     "SE_630673", "SE_630676", "SE_630675", "SE_630677"},
    {"InvestAbzugsbetrag_P7g_VZm1", "E6307505", "E6307506", "E6307507", "E6307508", "E6307502", "aus 2020",
     "SE_630683", "SE_630686", "SE_630685", "SE_630687"},
    {"InvestAbzugsbetrag_P7g_VZm4", "E6309602", "E6309603", "E6309604", "E6309605", "E6309606",
     "aus 2017 (aufgrund Corona-Pandemie)", "SE_630705", "SE_630707", "SE_630708", "SE_630709"},
    {"InvestAbzugsbetrag_P7g_VZm5", "E6309608", "E6309609", "E6309610", "E6309611", "E6309607",
     "aus 2016 (aufgrund Corona-Pandemie bei abweichendem WJ)", "SE_630715", "SE_630717", "SE_630720", "SE_630721"},
};

// The row number sits at position 4 of the index vector, where mit() reads it back. Totals have no
// rows and use row 1.
std::vector<int32_t> at(int32_t partner, int32_t zeile) { return {partner, 1, 1, 1, zeile, 1}; }

// Gives each listed partner instance its key, with the instance number as the key text.
Payload mitPartnern(const std::vector<int32_t>& partner) {
    Payload p;
    for (int32_t i : partner) p.add("Beteiligter_2", {i, 1}, std::to_string(i));
    return p;
}

std::set<std::string> regelnVon(const Abschnitt& a) { return {a.alleOderKeines, a.vergleich, a.summe, a.ohneSumme}; }

// Returns the first match, or nullptr if there is none; zeile 0 accepts any row. The pointer leads
// into f, so it must not outlive that vector.
const Finding* mit(const std::vector<Finding>& f, const std::string& nummer, int32_t zeile = 0) {
    for (const Finding& x : f)
        if (x.regelName() == nummer && (zeile == 0 || x.indizes[4] == zeile)) return &x;
    return nullptr;
}

TEST(SeInvestitionsabzug, EverySectionChecksItsRowsAndTotalAtItsPartner) {
    for (const Abschnitt& a : kAbschnitte) {
        SCOPED_TRACE(a.name);
        // Partner 2: row 1 complete, row 2 holds only costs, row 3 a reduction above its addition;
        // no total. Partner 1 complete and clean.
        Payload p = mitPartnern({1, 2});
        // Partner 1 has a full row and a total equal to its single addition of 400,00, so a
        // finding here would break the count of three below.
        p.add(a.a, at(1, 1), "Maschine").add(a.k, at(1, 1), "1000,00").add(a.h, at(1, 1), "400,00");
        p.add(a.s, at(1, 1), "400,00");
        p.add(a.a, at(2, 1), "Maschine").add(a.k, at(2, 1), "1000,00").add(a.h, at(2, 1), "400,00");
        // Costs without asset and addition break the all-or-none rule, which reports at the asset
        // field although the costs are the field that was filled in.
        p.add(a.k, at(2, 2), "50,00");
        p.add(a.a, at(2, 3), "Regal").add(a.k, at(2, 3), "90,00").add(a.h, at(2, 3), "30,00");
        // One cent above the addition of 30,00 is enough for the comparison rule. Asset, costs and
        // addition are all present, so this row stays out of the all-or-none rule.
        p.add(a.r, at(2, 3), "30,01");
        const std::vector<Finding> f = Lauf{}.von(p, regelnVon(a));
        // The exact count also shows that the sum rule stays silent: partner 2 declares no total
        // to compare with. The three lookups below account for every finding.
        ASSERT_EQ(f.size(), 3u);
        const Finding* aon = mit(f, a.alleOderKeines, 2);
        // An assertion that ends the test is needed here, since the pointer is dereferenced next.
        ASSERT_NE(aon, nullptr);
        EXPECT_EQ(aon->regel, a.pfad() + "/Einz/" + a.alleOderKeines);
        EXPECT_EQ(aon->feld, a.pfad() + "/Einz/" + a.a);
        EXPECT_EQ(aon->indizes, at(2, 2));
        EXPECT_EQ(aon->text, "Das einzelne Wirtschaftsgut, die tatsächlichen Anschaffungs-/Herstellungskosten und die "
                             "Hinzurechnung des Investitionsabzugsbetrages nach § 7g Absatz 2 Satz 1 EStG " +
                                 std::string(a.jahr) + " müssen gemeinsam angegeben werden.");
        const Finding* cmp = mit(f, a.vergleich, 3);
        ASSERT_NE(cmp, nullptr);
        EXPECT_EQ(cmp->feld, a.pfad() + "/Einz/" + a.r);
        const Finding* ohne = mit(f, a.ohneSumme);
        ASSERT_NE(ohne, nullptr);
        EXPECT_EQ(ohne->regel, a.pfad() + "/" + a.ohneSumme);
        EXPECT_EQ(ohne->feld, a.pfad() + "/Sum/" + a.s);
        // The finding points at the place where the absent total belongs, so it carries row 1 and
        // not one of the filled rows 2 or 3.
        EXPECT_EQ(ohne->indizes, at(2, 1));

        // A total one cent off the additions of all rows, also a row without asset or costs.
        Payload q = mitPartnern({1});
        q.add(a.a, at(1, 1), "Maschine").add(a.k, at(1, 1), "1000,00").add(a.h, at(1, 1), "400,00");
        // Row 2 holds only an addition, yet it counts: 400,00 + 0,50 = 400,50, against a declared
        // 400,51.
        q.add(a.h, at(1, 2), "0,50").add(a.s, at(1, 1), "400,51");
        const std::vector<Finding> g = Lauf{}.von(q, {a.summe});
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].feld, a.pfad() + "/Sum/" + a.s);
        EXPECT_EQ(g[0].text, "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Hinzurechnung "
                             "der Investitionsabzugsbeträge nach § 7g Absatz 2 Satz 1 EStG " +
                                 std::string(a.jahr) + " stimmt nicht mit dem erklärten Summenwert überein.");
    }
}

// A lone asset without a total triggers the rule in every section; only the wording differs.
TEST(SeInvestitionsabzug, ItemsWithoutTotalTextNamesTheYearOnlyInTheLaterSections) {
    for (const Abschnitt& a : kAbschnitte) {
        SCOPED_TRACE(a.name);
        Payload p = mitPartnern({1});
        p.add(a.a, at(1, 1), "Maschine");
        const std::vector<Finding> f = Lauf{}.von(p, {a.ohneSumme});
        ASSERT_EQ(f.size(), 1u);
        const std::string spaet = std::string("nach § 7g Absatz 2 Satz 1 EStG ") + a.jahr + " eingegeben haben.";
        // Compares the last character of the section name: '4' and '5' (VZm4, VZm5) expect the
        // year in the text, '1' to '3' do not.
        const bool mitJahr = std::string(a.name).back() >= '4';
        EXPECT_EQ(f[0].text, "Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch eine Hinzurechnung "
                             "der Investitionsabzugsbeträge " +
                                 (mitJahr ? spaet : std::string("nach § 7g Absatz 2 EStG eingegeben haben.")));
    }
}

// One parameter set: the fields to fill for partner 1 and how many findings the named rule must
// give. Findings of other rules do not count.
struct Fall {
    const char* titel;
    std::string regel;
    std::vector<std::pair<const char*, std::string>> zeile1;  // fields of row 1 (or the total)
    int funde;
};
// GoogleTest prints the parameter of a failing case through this operator, so the log shows rule
// and title.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

class SeInvestitionsabzugFall : public ::testing::TestWithParam<Fall> {};

TEST_P(SeInvestitionsabzugFall, MeldetWieErwartet) {
    Payload p = mitPartnern({1});
    // Row fields and the total share the index vector of row 1, so one list can hold both.
    for (const auto& [id, wert] : GetParam().zeile1) p.add(id, at(1, 1), wert);
    Lauf lauf;
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    int n = 0;
    for (const Finding& f : lauf.alle(p)) {
        // A rejected value could keep the rule silent, and a case expecting 0 findings would then
        // pass for the wrong reason.
        EXPECT_FALSE(test::wertAbgelehnt(f)) << f.feld << " " << f.text;
        // The run covers more than the rule under test, and some payloads break other rules on
        // purpose: a lone reduction is silent for SE_630663 but reported by SE_630667.
        if (f.regelName() == GetParam().regel) ++n;
    }
    EXPECT_EQ(n, GetParam().funde);
}

// Section VZm3: asset E6307305, costs E6307306, addition E6307307, reduction E6307308, total E6307302.
INSTANTIATE_TEST_SUITE_P(
    Vzm3, SeInvestitionsabzugFall,
    ::testing::Values(
        Fall{"nothing given", "SE_630663", {}, 0},
        Fall{"all three given", "SE_630663",
             {{"E6307305", "Maschine"}, {"E6307306", "10,00"}, {"E6307307", "4,00"}, {"E6307302", "4,00"}}, 0},
        Fall{"asset and addition without costs", "SE_630663",
             {{"E6307305", "Maschine"}, {"E6307307", "4,00"}, {"E6307302", "4,00"}}, 1},
        Fall{"only a reduction: no all-or-none finding", "SE_630663", {{"E6307308", "4,00"}}, 0},
        Fall{"only a reduction: no comparison finding", "SE_630666", {{"E6307308", "4,00"}}, 0},
        Fall{"only a reduction needs the total", "SE_630667", {{"E6307308", "4,00"}}, 1},
        Fall{"reduction equal to the addition", "SE_630666", {{"E6307307", "4,00"}, {"E6307308", "4,00"}}, 0},
        Fall{"reduction above the addition", "SE_630666", {{"E6307307", "4,00"}, {"E6307308", "4,01"}}, 1},
        Fall{"total without additions", "SE_630665", {{"E6307302", "77,00"}}, 0},
        Fall{"total equal to the addition", "SE_630665", {{"E6307307", "4,00"}, {"E6307302", "4,00"}}, 0},
        Fall{"total with rows is no items-without-total", "SE_630667", {{"E6307305", "x"}, {"E6307302", "0,00"}}, 0}));

}  // namespace
}  // namespace oska_q41_2021
