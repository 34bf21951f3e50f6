// The per-partner profit determination of the special calculation: the bound of line 76, lines
// 76 to 78 and 79 to 81 against the declared totals, the change of the profit method, the amounts
// under the investment tax act and the taxable profit or loss to set, run end to end.
#include <gtest/gtest.h>

#include <ostream>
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
using test::Wert;

// Common front of the expected field and rule paths. It ends in a slash, so a test appends the
// group and name directly.
const std::string kBasis = "/SE/Sonderberechnung/Ermittlung_Gewinn/";

// Fields with four or five layers below the partner, and row fields.
Wert w4(const char* id, const std::string& t, int32_t p = 1) { return {id, {p, 1, 1, 1, 1}, t}; }
// The first index is the partner and the others stay at 1, so w5("E6307203", t, 2) addresses {2,
// 1, 1, 1, 1, 1}.
Wert w5(const char* id, const std::string& t, int32_t p = 1) { return {id, {p, 1, 1, 1, 1, 1}, t}; }
// The row goes into the fifth place, not the last: zw("E6308107", 3, t) addresses {1, 1, 1, 1, 3,
// 1}.
Wert zw(const char* id, int32_t z, const std::string& t, int32_t p = 1) { return {id, {p, 1, 1, 1, z, 1}, t}; }

// Partners 1 to `partner`, each SE instance with its key.
Payload partnerPayload(const std::vector<Wert>& werte, int32_t partner = 1) {
    // Keys go in before the values. A value for partner 2 needs `partner` of at least 2, or its
    // instance stays without a key.
    Payload p;
    for (int32_t i = 1; i <= partner; ++i) p.add("Beteiligter_2", {i, 1}, std::to_string(i));
    for (const Wert& w : werte) p.add(w.feld, w.indizes, w.text);
    return p;
}

// One table row: the values to declare and how many findings the named rule must give for them.
// Findings of other rules are not counted, so a case need not be complete for the rest of the
// calculation.
struct Fall {
    const char* titel;
    std::string regel;
    std::vector<Wert> werte;
    int funde;
};

// GoogleTest prints the parameter through this operator, so a failing case shows its rule and
// title.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

// Holds no state of its own; each case builds its payload and run afresh.
class SeGewinnermittlung : public ::testing::TestWithParam<Fall> {};

TEST_P(SeGewinnermittlung, MeldetWieErwartet) {
    Lauf lauf;
    // The run covers every kind of rule, since the table does not say which kind a rule belongs
    // to.
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    int gefunden = 0;
    Payload p = partnerPayload(GetParam().werte);
    for (const Finding& f : lauf.alle(p)) {
        // A value refused by the format check might not reach the rule at all, and a case
        // expecting 0 would then pass for the wrong reason. The check therefore looks at every
        // finding, not just those of the rule under test.
        EXPECT_NE(f.regel, "formalePruefung") << "fixture value rejected: " << f.feld << " " << f.text;
        if (f.regelName() == GetParam().regel) ++gefunden;
    }
    // An exact count, so a rule that fires twice where one finding is due fails as well.
    EXPECT_EQ(gefunden, GetParam().funde);
}

INSTANTIATE_TEST_SUITE_P(
    Gewinnermittlung, SeGewinnermittlung,
    ::testing::Values(
        Fall{"line 76 of exactly 3000", "SE_630678", {w5("E6307203", "3000,00")}, 0},
        Fall{"line 76 of 3000.01", "SE_630678", {w5("E6307203", "3000,01")}, 1},
        Fall{"lines 76-78 equal to line 17", "SE_630680",
             {w5("E6307203", "1000,00"), w5("E6307204", "500,00"), w4("E6307205", "0,00"), w4("E6301201", "1500,00")},
             0},
        Fall{"lines 76-78 above line 17", "SE_630680",
             {w5("E6307203", "1000,00"), w5("E6307204", "500,00"), w4("E6307205", "0,00"), w4("E6301201", "1499,99")},
             1},
        Fall{"line 17 empty", "SE_630680", {w5("E6307203", "1000,00"), w4("E6307205", "900,00")}, 0},
        Fall{"line 81 alone above line 73", "SE_630681", {w4("E6307208", "10,00"), w4("E6305301", "9,99")}, 1},
        Fall{"lines 79-81 within line 73", "SE_630681",
             {w5("E6307206", "5,00"), w5("E6307207", "5,00"), w4("E6305301", "10,00")}, 0},
        Fall{"value 250 without description", "SE_630690", {zw("E6306706", 2, "250,00"), w5("E6306702", "250,00")}, 1},
        Fall{"description without value", "SE_630690", {zw("E6306705", 1, "x")}, 0},
        Fall{"value 0 without description", "SE_630690", {zw("E6306706", 1, "0,00"), w5("E6306702", "0,00")}, 0},
        Fall{"total equal to the rows", "SE_630691",
             {zw("E6306705", 1, "a"), zw("E6306706", 1, "60,00"), zw("E6306705", 2, "b"), zw("E6306706", 2, "40,00"),
              w5("E6306702", "100,00")},
             0},
        Fall{"total one cent off", "SE_630691",
             {zw("E6306705", 1, "a"), zw("E6306706", 1, "60,00"), zw("E6306705", 2, "b"), zw("E6306706", 2, "40,01"),
              w5("E6306702", "100,00")},
             1},
        Fall{"total without row values", "SE_630691", {w5("E6306702", "100,00")}, 0},
        Fall{"descriptions alone call for the total, once", "SE_630692",
             {zw("E6306705", 1, "a"), zw("E6306705", 3, "b")}, 1},
        Fall{"total amount without correction total", "SE_630693", {w5("E6308104", "1,00")}, 1},
        Fall{"correction total without total amount", "SE_630693", {w5("E6308105", "1,00")}, 1},
        Fall{"both totals", "SE_630693", {w5("E6308104", "1,00"), w5("E6308105", "1,00")}, 0},
        Fall{"row complete", "SE_630694",
             {zw("E6308106", 1, "a"), zw("E6308107", 1, "1,00"), zw("E6308108", 1, "1,00"), w5("E6308104", "1,00"),
              w5("E6308105", "1,00")},
             0},
        Fall{"two rows, each with one or two of three", "SE_630694",
             {zw("E6308106", 1, "a"), zw("E6308107", 2, "1,00"), zw("E6308108", 2, "1,00"), w5("E6308104", "1,00"),
              w5("E6308105", "1,00")},
             2},
        Fall{"amount without total amount", "SE_630695", {zw("E6308107", 4, "1,00"), w5("E6308105", "0,00")}, 1},
        Fall{"description alone needs no total amount", "SE_630695", {zw("E6308106", 1, "a")}, 0},
        Fall{"description alone needs no correction total", "SE_630697", {zw("E6308106", 1, "a")}, 0},
        Fall{"correction amount without correction total", "SE_630697", {zw("E6308108", 1, "1,00")}, 1},
        Fall{"total amount equal to the rows", "SE_630696",
             {zw("E6308107", 1, "1,50"), zw("E6308107", 2, "2,50"), w5("E6308104", "4,00"), w5("E6308105", "0,00")},
             0},
        Fall{"total amount one cent off", "SE_630696",
             {zw("E6308107", 1, "1,50"), w5("E6308104", "1,51"), w5("E6308105", "0,00")}, 1},
        Fall{"correction total one cent off", "SE_630698",
             {zw("E6308108", 1, "1,50"), w5("E6308104", "0,00"), w5("E6308105", "1,49")}, 1},
        Fall{"profit to set equal to its parts", "SE_630660",
             {w4("E6308503", "150,00"), w4("E6306801", "100,00"), w4("E6307102", "50,00")}, 0},
        Fall{"profit to set one cent off", "SE_630660",
             {w4("E6308503", "150,01"), w4("E6306801", "100,00"), w4("E6307102", "50,00")}, 1},
        Fall{"profit to set without parts", "SE_630660", {w4("E6308503", "150,00")}, 0}));

// Checks what the counting cases leave out: where a finding points and what it says.
TEST(SeGewinnermittlungMeldung, FindingsCarryPathFieldPartnerAndText) {
    // Line 76 of 4000 against line 17 of 3500 at partner 2: two findings on the same field.
    Payload p = partnerPayload({w5("E6307203", "4000,00", 2), w5("E6307204", "0,00", 2), w4("E6307205", "0,00", 2),
                            w4("E6301201", "3500,00", 2)},
                           2);
    // 4000 is above the bound of 3000, and 4000 + 0 + 0 is above 3500, so both rules fire. Partner
    // 1 has a key but no amounts and must stay silent.
    const std::vector<Finding> f = Lauf{}.von(p, {"SE_630678", "SE_630680"});
    // ASSERT ends the test on a wrong size. The later blocks rely on the same guard before they
    // index into their results.
    ASSERT_EQ(f.size(), 2u);
    for (const Finding& x : f) {
        EXPECT_EQ(x.feld, kBasis + "P3_26_26a_26b_abziehbar/Sum/E6307203");
        EXPECT_EQ(x.indizes, (std::vector<int32_t>{2, 1, 1, 1, 1, 1}));
        // The rule's path lies in the same group as the reported field, and regelNummer is the
        // part after "SE_".
        EXPECT_EQ(x.regel, kBasis + "P3_26_26a_26b_abziehbar/Sum/SE_" + x.regelNummer);
    }
    // A row finding names its row; the investment-tax texts byte for byte.
    Payload q = partnerPayload({zw("E6308107", 3, "1,00"), zw("E6308108", 3, "1,00"), w5("E6308104", "1,00"),
                            w5("E6308105", "1,00")});
    // Row 3 has both amounts but no description. The totals of 1,00 agree with the row, which
    // leaves the incomplete row as the only thing wrong.
    const std::vector<Finding> g = Lauf{}.von(q, {"SE_630694"});
    ASSERT_EQ(g.size(), 1u);
    // The finding lands on the description, the very field that was not declared, so its indices
    // must come from the row and not from an existing value.
    EXPECT_EQ(g[0].feld, kBasis + "Teilfreistellung_InvStG/Einz/E6308106");
    EXPECT_EQ(g[0].indizes, (std::vector<int32_t>{1, 1, 1, 1, 3, 1}));
    EXPECT_EQ(g[0].text,
              "Die Bezeichnung, der Betrag und der Korrekturbetrag zu bereits berücksichtigten Beträgen, für die "
              "Steuerbefreiungen nach InvStG gelten (ohne Beträge laut Zeile 92), müssen in der Einzelaufstellung "
              "gemeinsam angegeben werden.");
    // One payload breaks two rules: the correction amount in row 1 lacks its total, and the total
    // amount of 0,00 stands without the correction total. A declared zero thus counts as declared.
    Payload r = partnerPayload({zw("E6308108", 1, "1,00"), w5("E6308104", "0,00")});
    const std::vector<Finding> h = Lauf{}.von(r, {"SE_630697", "SE_630693"});
    ASSERT_EQ(h.size(), 2u);
    // The order of the two findings is left open, so the wanted one is picked by rule name.
    const Finding& korrektur = h[0].regelName() == "SE_630697" ? h[0] : h[1];
    // Here too the finding points at the missing field, the correction total.
    EXPECT_EQ(korrektur.feld, kBasis + "Teilfreistellung_InvStG/Sum/E6308105");
    EXPECT_EQ(korrektur.text,
              "Es wurde ein einzelner Korrekturbetrag zu bereits berücksichtigten Beträgen, für die Steuerbefreiungen "
              "nach InvStG gelten (ohne Beträge laut Zeile 92), angegeben, aber nicht der gesamte Korrekturbetrag.");
}

}  // namespace
}  // namespace oska_q41_2021

namespace oska_q41_2021 {
namespace {

// Restructuring lines of partners 1 and 3 of four: one finding per partner on its line 78,
// whichever of the two lines it declares, only for a legal form of the corporations' group.
std::vector<test::Finding> sanierung(const std::string& rechtsform) {
    // All four partners exist with a key, so partners 2 and 4 show that a partner without either
    // line gets no finding.
    test::Payload p;
    for (int32_t i = 1; i <= 4; ++i) p.add("Beteiligter_2", {i, 1}, std::to_string(i));
    // An empty argument leaves the field out altogether instead of declaring an empty value.
    if (!rechtsform.empty()) p.add("E6000602", {1, 1, 1}, rechtsform);
    p.add("E6307205", {1, 1, 1, 1, 1}, "10,00");
    p.add("E6307208", {3, 1, 1, 1, 1}, "20,00");
    // Only this rule is asked for, so the sizes checked below count its findings.
    return test::Lauf{}.von(p, {"SE_630679"});
}

TEST(SeSanierung, CorporationsGetOneFindingPerDeclaringPartner) {
    // "350" stands for a legal form inside the group, "210" further down for one outside it.
    const std::vector<test::Finding> f = sanierung("350");
    ASSERT_EQ(f.size(), 2u);
    const std::string p3a = "/SE/Sonderberechnung/Ermittlung_Gewinn/P3a/";
    EXPECT_EQ(f[0].feld, p3a + "E6307205");
    EXPECT_EQ(f[0].regel, p3a + "SE_630679");
    // Unlike the test above, this one fixes the order: partner 1 comes before partner 3.
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(f[1].indizes, (std::vector<int32_t>{3, 1, 1, 1, 1}));
    EXPECT_EQ(f[0].text,
              "Eingaben zu Sanierungserträgen in Zeile 78 und/oder zu Sanierungskosten in Zeile 81 sind bei "
              "Körperschaften ausschließlich auf der Anlage ZVE und, soweit erforderlich, auf der Anlage SAN der "
              "Körperschaftsteuererklärung zu machen.");
    EXPECT_TRUE(sanierung("210").empty());  // another group
    EXPECT_TRUE(sanierung("").empty());     // no legal form
}

}  // namespace
}  // namespace oska_q41_2021
