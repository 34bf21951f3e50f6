// The vineyard rules run end to end through the validator: for each payload the exact set of
// vineyard rules that report, then one finding in detail.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::Wert;

// "/LuF/Weinbau/<id>", "/LuF/Weinbau/GesamtSum/<id>" and a field of the lines 6 to 11.
Wert weinbau(const std::string& id, const std::string& t) { return {id, {1, 1, 1}, t}; }
// One index more than weinbau(), one fewer than zeile(): the index vector grows with the depth of
// the path. All indices are 1, so the values of a case meet in the same first instance.
Wert gesamt(const std::string& id, const std::string& t) { return {id, {1, 1, 1, 1}, t}; }
Wert zeile(const std::string& id, const std::string& t) { return {id, {1, 1, 1, 1, 1}, t}; }

// The selection handed to each run. The numbers jump from 670011 to 670015, so the set can't be
// replaced by a range.
const std::set<std::string> kWeinbauRegeln{"Regel_670000", "Regel_670001", "Regel_670002", "Regel_670003",
    "Regel_670004",
                                           "Regel_670005", "Regel_670006", "Regel_670007", "Regel_670008",
                                               "Regel_670009",
                                           "Regel_670010", "Regel_670011", "Regel_670015", "Regel_670016"};

// One case: the values of a payload and the names expected to report. An empty melden means the
// rules have to stay silent. As a set it ignores the order of the findings and can't express a
// repeated one.
struct Fall {
    const char* titel;
    std::vector<Wert> werte;
    std::set<std::string> melden;  // the vineyard rules that report
};

// GoogleTest prints the parameter of a failing case through this operator, which shows the title.
// It stands in the namespace of Fall so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.titel; }

// Builds a new payload and a new Lauf for each call, so several calls in one test share no state.
std::vector<Finding> weinbauFunde(const std::vector<Wert>& werte) {
    Payload p;
    for (const Wert& w : werte) p.add(w.feld, w.indizes, w.text);
    return Lauf{}.von(p, kWeinbauRegeln);
}

class WeinbauFall : public ::testing::TestWithParam<Fall> {};

// Collects the names into a set and compares it with the expected one, so both a rule too many and
// a rule too few fail the case.
TEST_P(WeinbauFall, MeldenGenauDieseRegeln) {
    std::set<std::string> gemeldet;
    std::vector<Finding> funde = weinbauFunde(GetParam().werte);
    for (const Finding& f : funde) gemeldet.insert(f.regelName());
    EXPECT_EQ(gemeldet, GetParam().melden);
    // The set swallows repeats: Regel_670004 reported twice would still equal {"Regel_670004"}.
    // With 2 findings against 1 name, this comparison catches it.
    EXPECT_EQ(funde.size(), gemeldet.size()) << "a rule reported more than once";
}

INSTANTIATE_TEST_SUITE_P(
    Weinbau, WeinbauFall,
    ::testing::Values(
        Fall{"no supplement", {}, {}},
        Fall{"actual expenses with expense fields only", {weinbau("E6700501", "1"), zeile("E6700603", "100,00"),
             zeile("E6700702", "5,00")}, {"Regel_670004"}},
        Fall{"actual expenses with the total alone", {weinbau("E6700501", "1"), gesamt("E6701101", "10,00")},
             {"Regel_670000"}},
        Fall{"actual expenses with other-bottle litres", {weinbau("E6700501", "1"), zeile("E6701005", "10")},
             {"Regel_670000", "Regel_670015"}},
        Fall{"line 6 expenses only", {zeile("E6700603", "100,00")}, {}},
        Fall{"line 6 expenses and guide amount, area empty", {zeile("E6700603", "100,00"),
             zeile("E6700601", "1200")}, {"Regel_670001", "Regel_670003"}},
        Fall{"line 6 expenses 0 and guide amount, area empty", {zeile("E6700603", "0,00"),
             zeile("E6700601", "1200")}, {"Regel_670001"}},
        Fall{"line 6 guide amount and area without expenses", {zeile("E6700601", "1200"),
             zeile("E6700602", "2,50")}, {"Regel_670002"}},
        Fall{"line 6 consistent", {zeile("E6700601", "1200"), zeile("E6700602", "2,50"),
             zeile("E6700603", "3000,00")}, {}},
        Fall{"line 6 one cent off", {zeile("E6700601", "1200"), zeile("E6700602", "2,50"),
             zeile("E6700603", "3000,01")}, {"Regel_670003"}},
        Fall{"line 7 rate only", {zeile("E6700703", "0,10")}, {"Regel_670004"}},
        Fall{"line 7 rate and litres", {zeile("E6700703", "0,10"), zeile("E6700701", "1000")}, {"Regel_670004"}},
        Fall{"line 7 consistent", {zeile("E6700703", "0,10"), zeile("E6700701", "1000"),
             zeile("E6700702", "100,00")}, {}},
        Fall{"line 7 one cent above", {zeile("E6700703", "0,10"), zeile("E6700701", "1000"),
             zeile("E6700702", "100,01")}, {"Regel_670005"}},
        Fall{"line 7 one cent below", {zeile("E6700703", "0,10"), zeile("E6700701", "1000"),
             zeile("E6700702", "99,99")}, {"Regel_670005"}},
        Fall{"line 8 litres only", {zeile("E6700801", "1000")}, {"Regel_670006"}},
        Fall{"line 8 off", {zeile("E6700803", "0,10"), zeile("E6700801", "1000"), zeile("E6700802", "99,00")},
             {"Regel_670007"}},
        Fall{"line 9 expenses only", {zeile("E6700902", "10,00")}, {"Regel_670008"}},
        Fall{"line 9 consistent", {zeile("E6700903", "1,00"), zeile("E6700901", "3"), zeile("E6700902", "3,00")},
             {}},
        Fall{"line 9 off", {zeile("E6700903", "1,00"), zeile("E6700901", "3"), zeile("E6700902", "3,01")},
             {"Regel_670009"}},
        Fall{"line 10 rate and expenses", {zeile("E6701003", "1,50"), zeile("E6701002", "15,00")}, {"Regel_670010"}},
        Fall{"line 10 consistent", {zeile("E6701003", "1,50"), zeile("E6701001", "10"), zeile("E6701002", "15,00")},
             {}},
        Fall{"line 10 off", {zeile("E6701003", "1,50"), zeile("E6701001", "10"), zeile("E6701002", "14,99")},
             {"Regel_670011"}},
        Fall{"line 11 litres only", {zeile("E6701005", "1000")}, {"Regel_670015"}},
        Fall{"line 11 consistent", {zeile("E6701004", "1,50"), zeile("E6701005", "1000"),
             zeile("E6701006", "1500,00")}, {}},
        Fall{"line 11 one cent off", {zeile("E6701004", "1,50"), zeile("E6701005", "1000"),
             zeile("E6701006", "1500,01")}, {"Regel_670016"}}));

// Pins kind, rule name, field path and full wording, which the cases above don't look at. A
// changed message text has to be changed here too.
TEST(WeinbauMeldung, NenntFeldArtUndText) {
    const std::vector<Finding> funde = weinbauFunde({zeile("E6700803", "0,10")});
    // ASSERT rather than EXPECT, because funde[0] below must not be read from an empty vector.
    ASSERT_EQ(funde.size(), 1u);
    EXPECT_EQ(funde[0].kind, "Fehler");
    EXPECT_EQ(funde[0].regelName(), "Regel_670006");
    EXPECT_EQ(funde[0].feld, "/LuF/Weinbau/Most_Fass_Flasche/Richbetrag_Most_zu_Fass/E6700801");
    EXPECT_EQ(funde[0].text,
              "Bei der Berechnung der Betriebsausgaben für den Ausbau von Most zu Fasswein in Zeile 8 müssen der "
              "Richtbetrag in EUR/Liter, die Ausbringungsmenge in Litern und die errechneten Betriebsausgaben "
              "gemeinsam angegeben werden.");

    const std::vector<Finding> flasche = weinbauFunde({zeile("E6701004", "1,50"), zeile("E6701005", "1000"),
                                                       zeile("E6701006", "1,00")});
    ASSERT_EQ(flasche.size(), 1u);
    EXPECT_EQ(flasche[0].feld, "/LuF/Weinbau/Most_Fass_Flasche/Richtbetrag_andere_Flaschen/E6701006");
    EXPECT_EQ(flasche[0].text,
              "Das sich rechnerisch ergebende Produkt aus Richtbetrag in EUR/Liter und der Ausbringungsmenge in "
              "Litern entspricht nicht den eingetragenen Betriebsausgaben für andere abgefüllte und ausgestattete "
              "Flaschen mit Richtbeträgen in Zeile 11.");

    const std::vector<Finding> tatsaechlich = weinbauFunde({weinbau("E6700501", "1"), zeile("E6700601", "1")});
    ASSERT_FALSE(tatsaechlich.empty());
    EXPECT_EQ(tatsaechlich[0].regelName(), "Regel_670000");
    EXPECT_EQ(tatsaechlich[0].feld, "/LuF/Weinbau/E6700501");
}

}  // namespace
}  // namespace oska_q41_2021
