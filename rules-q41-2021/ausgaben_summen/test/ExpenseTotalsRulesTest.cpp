// The expense-total, travel-cost, depreciation and carry-over rules run end to end through the
// validator: payloads built from the edge cases of each rule and whether the rule reports; then the
// findings in detail (field, indices, kind, text, order) where the edge case is about them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/ausgaben_summen/ExpenseTotalsRules.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/frame/R_oska_q41_2021.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::Wert;
using test::pfadVon;
using sorvikrules_52_0::ValidierungsModus;

// A single field: index 1 at every element of its path.
Wert w(const std::string& id, const std::string& text) { return test::amPfad(id, text); }

// A field of a row list: the row at the element "Einz".
Wert zeile(const std::string& id, int32_t nummer, const std::string& text) {
    // The row number goes in as the third argument of amPfad, which w() leaves out. In the
    // findings it comes back as the index of the element Einz: row 2 of E6007210 is reported as
    // {1, 1, 1, 2, 1}.
    return test::amPfad(id, text, nummer);
}

// One payload paired with one rule. Other rules may report on the same payload without affecting
// the case, so a payload that matters to several rules is listed once for each, as with E6000901
// alone under Zaru_600562 and Zaru_600577. The cases fill the members by position, so their order
// here must stay as it is.
struct Fall {
    const char* titel;
    // Holds the full name with its prefix, such as Zaru_600504, because the test compares it with
    // regelName().
    std::string regel;  // rule number
    std::vector<Wert> werte;
    // True stands for exactly one finding of the rule, false for none. A payload on which a rule
    // reports for two rows therefore does not fit this table and needs a test of its own.
    bool meldet;
    // Checked in both directions: a case that leaves it false also requires that no formal finding
    // appears. It is set for amounts like 1,001, but also for the cases that put a valid amount
    // into row 120.
    bool formalerFehler = false;  // the payload breaks a formal check on purpose
};

// GoogleTest prints the parameter of a failing case through this operator, so the output names
// rule and title instead of raw bytes. It has to stay in the namespace of Fall, where
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

// Holds no state of its own. Each INSTANTIATE_TEST_SUITE_P below feeds its cases into the one
// TEST_P body, so a change there affects all four tables.
class SummenFall : public ::testing::TestWithParam<Fall> {};

// Builds the payload, runs the validator once and reads two facts from the same list of findings:
// whether the formal check complained and how often the rule under test reported.
TEST_P(SummenFall, MeldetWieErwartet) {
    const Fall& fall = GetParam();
    Payload p = payloadAus(fall.werte);
    Lauf lauf;
    // Hints and errors belong to different rule kinds. Without the setting for both, the cases for
    // the hints Zaru_600576 and Zaru_600577 would depend on the default of Lauf.
    lauf.regelart = ValidierungsModus::ALLE;
    // Counted rather than kept as a flag, so that a rule reporting twice on one payload fails the
    // case as well.
    int gefunden = 0;
    bool formal = false;
    for (const Finding& f : lauf.alle(p)) {
        // Findings of the formal check carry this fixed word where a rule's finding carries its
        // path, so the two can be told apart in one list.
        if (f.regel == "formalePruefung") formal = true;
        if (f.regelName() == fall.regel) ++gefunden;
    }
    // Protects the cases that expect silence. A rule can stay silent because an amount failed the
    // formal check, so a mistyped fixture value could make such a case pass for another reason
    // than the one in its title.
    EXPECT_EQ(formal, fall.formalerFehler) << "formal check of the fixture";
    // For 100,00 against rows of 60,00 and 50,00 the count must be 1, and for 60,00 and 40,00 it
    // must be 0.
    EXPECT_EQ(gefunden, fall.meldet ? 1 : 0);
}

// The value "1,001" has three decimal places and fails the formal check of every amount field.
const char* const kUngueltig = "1,001";

// Deductible tax-free income: row pairs, missing total, sum, the cap of 3000 and the cap at income.
INSTANTIATE_TEST_SUITE_P(
    SteuerfreieEinnahmen, SummenFall,
    ::testing::Values(
        Fall{"description without amount", "Zaru_600504", {zeile("E6007209", 1, "Ehrenamt")}, false},
        Fall{"amount 250 without description", "Zaru_600504", {zeile("E6007210", 1, "250,00")}, true},
        Fall{"amount 0 without description", "Zaru_600504", {zeile("E6007210", 1, "0,00")}, false},
        Fall{"description and amount", "Zaru_600504", {zeile("E6007209", 1, "Ehrenamt"), zeile("E6007210", 1,
             "250,00")},
             false},
        Fall{"amounts in rows, total empty", "Zaru_600505", {zeile("E6007210", 1, "10,00"), zeile("E6007210", 3,
             "5,00")},
             true},
        Fall{"amounts and total", "Zaru_600505", {zeile("E6007210", 1, "10,00"), w("E6007203", "10,00")}, false},
        Fall{"amount only in row 120", "Zaru_600505", {zeile("E6007210", 120, "10,00")}, false, true},
        Fall{"100 = 60 + 40", "Zaru_600506",
             {w("E6007203", "100,00"), zeile("E6007210", 1, "60,00"), zeile("E6007210", 2, "40,00")}, false},
        Fall{"100 against 60 + 50", "Zaru_600506",
             {w("E6007203", "100,00"), zeile("E6007210", 1, "60,00"), zeile("E6007210", 2, "50,00")}, true},
        Fall{"total without rows", "Zaru_600506", {w("E6007203", "100,00")}, false},
        Fall{"rows without total", "Zaru_600506", {zeile("E6007210", 1, "60,00")}, false},
        Fall{"a row with description failed the formal check", "Zaru_600506",
             {w("E6007203", "100,00"), zeile("E6007210", 1, "60,00"), zeile("E6007209", 2, "Ehrenamt"),
              zeile("E6007210", 2, kUngueltig)},
             false, true},
        Fall{"other amounts, total empty", "Zaru_600508", {zeile("E6007253", 2, "10,00")}, true},
        Fall{"other amounts with total", "Zaru_600508", {zeile("E6007253", 2, "10,00"), w("E6007204", "10,00")}, false},
        Fall{"other amount only in row 120", "Zaru_600508", {zeile("E6007253", 120, "10,00")}, false, true},
        Fall{"line 91 at 3000", "Zaru_600678", {w("E6007203", "3000,00")}, false},
        Fall{"line 91 at 3000.01", "Zaru_600678", {w("E6007203", "3000,01")}, true},
        Fall{"line 91 empty", "Zaru_600678", {w("E6007204", "5000,00")}, false},
        Fall{"2000 + 2000 + 1000 against 4000", "Zaru_600680",
             {w("E6007203", "2000,00"), w("E6007204", "2000,00"), w("E6007205", "1000,00"), w("E6001201", "4000,00")},
             true},
        Fall{"deductions equal to income", "Zaru_600680",
             {w("E6007203", "2000,00"), w("E6007204", "2000,00"), w("E6001201", "4000,00")}, false},
        Fall{"only line 93 above income", "Zaru_600680", {w("E6007205", "10,00"), w("E6001201", "5,00")}, true},
        Fall{"income empty", "Zaru_600680", {w("E6007203", "2000,00")}, false},
        Fall{"all three deductions empty", "Zaru_600680", {w("E6001201", "-5,00")}, false},
        Fall{"a deduction failed the formal check", "Zaru_600680",
             {w("E6007203", "2000,00"), w("E6007204", kUngueltig), w("E6001201", "1000,00")}, false, true}));

// Total of operating expenses, the flat rate for certain professions, the LuF transfers and the
// two checks against the asset register.
INSTANTIATE_TEST_SUITE_P(
    Betriebsausgaben, SummenFall,
    ::testing::Values(
        Fall{"no total of expenses", "Zaru_600597", {w("E6001601", "10,00")}, true},
        Fall{"no main form at all", "Zaru_600597", {w("E6007517", "10,00")}, true},
        Fall{"total 0", "Zaru_600597", {w("E6005301", "0,00")}, false},
        Fall{"total failed the formal check", "Zaru_600597", {w("E6005301", kUngueltig)}, false, true},
        Fall{"total 0 without items", "Zaru_600604", {w("E6005301", "0,00")}, false},
        Fall{"total 500 without items", "Zaru_600604", {w("E6005301", "500,00")}, true},
        Fall{"total 500 without items: no sum check", "Zaru_600614", {w("E6005301", "500,00")}, false},
        Fall{"only the non-deductible line 47 given", "Zaru_600604", {w("E6005301", "500,00"), w("E6003601", "100,00")},
             false},
        Fall{"1200 - 200 (line 45) = 1000", "Zaru_600614",
             {w("E6001601", "1200,00"), w("E6002701", "200,00"), w("E6005301", "1000,00")}, false},
        Fall{"1200 - 200 (line 45) against 1200", "Zaru_600614",
             {w("E6001601", "1200,00"), w("E6002701", "200,00"), w("E6005301", "1200,00")}, true},
        Fall{"1000 - 100 (line 47) = 900", "Zaru_600614",
             {w("E6001601", "1000,00"), w("E6003601", "100,00"), w("E6005301", "900,00")}, false},
        Fall{"1000 - 100 (line 47) against 1000", "Zaru_600614",
             {w("E6001601", "1000,00"), w("E6003601", "100,00"), w("E6005301", "1000,00")}, true},
        Fall{"line 46 is added", "Zaru_600614",
             {w("E6001601", "100,00"), w("E6003702", "50,00"), w("E6005301", "150,00")}, false},
        Fall{"last item of the second group is added", "Zaru_600614",
             {w("E6006103", "100,00"), w("E6002304", "50,00"), w("E6005301", "100,00")}, true},
        Fall{"an item failed the formal check", "Zaru_600614",
             {w("E6001601", "100,00"), w("E6004501", kUngueltig), w("E6005301", "5,00")}, false, true},
        Fall{"flat rate 0", "Zaru_600546", {w("E6002304", "0,00"), w("E6001201", "-10,00")}, false},
        Fall{"flat rate equal to income", "Zaru_600546", {w("E6002304", "100,00"), w("E6001201", "100,00")}, false},
        Fall{"flat rate a cent above income", "Zaru_600546", {w("E6002304", "100,01"), w("E6001201", "100,00")}, true},
        Fall{"flat rate without income", "Zaru_600546", {w("E6002304", "100,01")}, false},
        Fall{"LuF line 12 not transferred", "Zaru_600699", {w("E6701101", "300,00")}, true},
        Fall{"LuF line 12 transferred", "Zaru_600699", {w("E6701101", "300,00"), w("E6002402", "300,00")}, false},
        Fall{"LuF line 12 transferred equal", "Zaru_600700", {w("E6701101", "300,00"), w("E6002402", "300,00")}, false},
        Fall{"LuF line 12 transferred as 299", "Zaru_600700", {w("E6701101", "300,00"), w("E6002402", "299,00")}, true},
        Fall{"line 24 without LuF line 12", "Zaru_600701", {w("E6002402", "300,00")}, true},
        Fall{"line 24 without LuF line 12: no difference", "Zaru_600700", {w("E6002402", "300,00")}, false},
        Fall{"forestry flat rates not transferred", "Zaru_600702", {w("E6701501", "100,00"), w("E6701901", "50,00")},
             true},
        Fall{"forestry flat rates transferred", "Zaru_600702",
             {w("E6701501", "100,00"), w("E6701901", "50,00"), w("E6002403", "150,00")}, false},
        Fall{"forestry 100 + 50 transferred as 150", "Zaru_600703",
             {w("E6701501", "100,00"), w("E6701901", "50,00"), w("E6002403", "150,00")}, false},
        Fall{"forestry 100 + 50 transferred as 100", "Zaru_600703",
             {w("E6701501", "100,00"), w("E6701901", "50,00"), w("E6002403", "100,00")}, true},
        Fall{"forestry 100 alone transferred as 100", "Zaru_600703", {w("E6701501", "100,00"), w("E6002403", "100,00")},
             false},
        Fall{"line 25 without forestry amounts", "Zaru_600704", {w("E6002403", "100,00")}, true},
        Fall{"line 25 with one forestry amount", "Zaru_600704", {w("E6701901", "50,00"), w("E6002403", "100,00")},
             false},
        Fall{"goods 500 below disposals 800", "Zaru_607907", {w("E6001601", "500,00"), w("E6007517", "800,00")}, true},
        Fall{"goods 800 equal to disposals", "Zaru_607907", {w("E6001601", "800,00"), w("E6007517", "800,00")}, false},
        Fall{"goods empty, disposals 800", "Zaru_607907", {w("E6007517", "800,00")}, true},
        Fall{"goods empty, disposals 0", "Zaru_607907", {w("E6007517", "0,00")}, false},
        Fall{"disposals empty", "Zaru_607907", {w("E6001601", "-5,00")}, false},
        Fall{"home office 300 + 200 below building part 600", "Zaru_607908",
             {w("E6003101", "300,00"), w("E6005102", "200,00"), w("E6007139", "600,00")}, true},
        Fall{"home office 300 + 200 above building part 500", "Zaru_607908",
             {w("E6003101", "300,00"), w("E6005102", "200,00"), w("E6007139", "500,00")}, false},
        Fall{"only the non-deductible part, below", "Zaru_607908", {w("E6005102", "200,00"), w("E6007139", "200,01")},
             true},
        Fall{"no home office, building part 1", "Zaru_607908", {w("E6007139", "1,00")}, true},
        Fall{"building part empty", "Zaru_607908", {w("E6003101", "-300,00")}, false}));

// Travel costs and private car use (the all-rules run includes the two hints).
INSTANTIATE_TEST_SUITE_P(
    FahrtkostenUndKfzNutzung, SummenFall,
    ::testing::Values(
        Fall{"only private use: error", "Zaru_600562", {w("E6000901", "100,00")}, true},
        Fall{"only private use: hint without register", "Zaru_600577", {w("E6000901", "100,00")}, true},
        Fall{"commuting with movable depreciation: no error", "Zaru_600562",
             {w("E6002701", "100,00"), w("E6002101", "1000,00")}, false},
        Fall{"commuting with movable depreciation: correction error", "Zaru_600564",
             {w("E6002701", "100,00"), w("E6002101", "1000,00")}, true},
        Fall{"commuting 0: error", "Zaru_600562", {w("E6002701", "0,00")}, true},
        Fall{"commuting 0: no correction error", "Zaru_600564", {w("E6002701", "0,00")}, false},
        Fall{"car-cost total 0: counts as given", "Zaru_600562", {w("E6002701", "10,00"), w("E6005903", "0,00")},
             false},
        Fall{"car-cost total 0: counts as zero", "Zaru_600564", {w("E6002701", "10,00"), w("E6005903", "0,00")}, true},
        Fall{"car-cost total 5", "Zaru_600564", {w("E6002701", "10,00"), w("E6006103", "5,00")}, false},
        Fall{"car-cost total failed the formal check", "Zaru_600564", {w("E6002701", "10,00"), w("E6005801",
             kUngueltig)},
             false, true},
        Fall{"interest does not count for the correction", "Zaru_600564",
             {w("E6002701", "10,00"), w("E6004202", "500,00")}, true},
        Fall{"use equal to costs: no hint", "Zaru_600577",
             {w("E6000901", "60,00"), w("E6002701", "40,00"), w("E6002101", "50,00"), w("E6004202", "50,00")}, false},
        Fall{"use a cent above costs: hint", "Zaru_600577",
             {w("E6000901", "60,00"), w("E6002701", "40,01"), w("E6002101", "50,00"), w("E6004202", "50,00")}, true},
        Fall{"register given: the other hint", "Zaru_600577", {w("E6000901", "100,00"), w("E6007321", "10,00")}, false},
        Fall{"register car depreciation counts", "Zaru_600576",
             {w("E6000901", "100,00"), w("E6005801", "50,00"), w("E6007321", "49,99")}, true},
        Fall{"register car depreciation covers use", "Zaru_600576",
             {w("E6000901", "100,00"), w("E6005801", "50,00"), w("E6007321", "50,00")}, false},
        Fall{"movable depreciation does not count with the register", "Zaru_600576",
             {w("E6000901", "100,00"), w("E6002101", "500,00"), w("E6007321", "1,00")}, true},
        Fall{"register empty: first hint silent", "Zaru_600576", {w("E6000901", "100,00")}, false},
        Fall{"neither use nor commuting", "Zaru_600576", {w("E6007321", "10,00")}, false},
        Fall{"neither use nor commuting, no register", "Zaru_600577", {w("E6002101", "-10,00")}, false},
        Fall{"a cost failed the formal check", "Zaru_600577", {w("E6000901", "100,00"), w("E6005903", kUngueltig)},
             false,
             true}));

// Depreciation against the asset register and the reduction amounts under § 7g.
INSTANTIATE_TEST_SUITE_P(
    Abschreibungen, SummenFall,
    ::testing::Values(
        Fall{"intangibles 1000.00 against 1000.01", "Zaru_606839", {w("E6002001", "1000,00"), w("E6007227", "1000,01")},
             true},
        Fall{"intangibles equal", "Zaru_606839", {w("E6002001", "1000,00"), w("E6007227", "1000,00")}, false},
        Fall{"land 1000.00 against 1000.01", "Zaru_606846", {w("E6001901", "1000,00"), w("E6007071", "1000,01")}, true},
        Fall{"land equal", "Zaru_606846", {w("E6001901", "1000,00"), w("E6007071", "1000,00")}, false},
        Fall{"pool item 1000.00 against 1000.01", "Zaru_607846", {w("E6003302", "1000,00"), w("E6017399", "1000,01")},
             true},
        Fall{"pool item equal", "Zaru_607846", {w("E6003302", "1000,00"), w("E6017399", "1000,00")}, false},
        Fall{"movables 1000.00 against 1000.01", "Zaru_607850", {w("E6002101", "1000,00"), w("E6007372", "1000,01")},
             true},
        Fall{"movables equal", "Zaru_607850", {w("E6002101", "1000,00"), w("E6007372", "1000,00")}, false},
        Fall{"land 0 in the main form, register empty", "Zaru_607901", {w("E6001901", "0,00")}, true},
        Fall{"land 0 in the register, main form empty", "Zaru_606840", {w("E6007071", "0,00")}, true},
        Fall{"land 0 on both sides: 607901", "Zaru_607901", {w("E6001901", "0,00"), w("E6007071", "0,00")}, false},
        Fall{"land 0 on both sides: 606840", "Zaru_606840", {w("E6001901", "0,00"), w("E6007071", "0,00")}, false},
        Fall{"land 0 on both sides: 606846", "Zaru_606846", {w("E6001901", "0,00"), w("E6007071", "0,00")}, false},
        Fall{"intangibles in the register only", "Zaru_606847", {w("E6007227", "5,00")}, true},
        Fall{"intangibles in the main form only", "Zaru_607902", {w("E6002001", "5,00")}, true},
        Fall{"movables in the register only", "Zaru_607849", {w("E6007372", "5,00")}, true},
        Fall{"movables in the main form only", "Zaru_607903", {w("E6002101", "5,00")}, true},
        Fall{"pool item in the register only", "Zaru_607851", {w("E6017399", "5,00")}, true},
        Fall{"pool item in the main form only", "Zaru_607906", {w("E6003302", "5,00")}, true},
        Fall{"special depreciation without register amounts", "Zaru_607904", {w("E6002201", "5,00")}, true},
        Fall{"special depreciation with the building amount", "Zaru_607904",
             {w("E6002201", "5,00"), w("E6007045", "5,00")}, false},
        Fall{"special depreciation with the movables amount", "Zaru_607904",
             {w("E6002201", "5,00"), w("E6007371", "5,00")}, false},
        Fall{"register building amount not transferred", "Zaru_607847", {w("E6007045", "5,00")}, true},
        Fall{"register movables amount not transferred", "Zaru_607847", {w("E6007371", "5,00")}, true},
        Fall{"special depreciation 10 = 4 + 6", "Zaru_607848",
             {w("E6002201", "10,00"), w("E6007045", "4,00"), w("E6007371", "6,00")}, false},
        Fall{"special depreciation 10 against 4 + 5", "Zaru_607848",
             {w("E6002201", "10,00"), w("E6007045", "4,00"), w("E6007371", "5,00")}, true},
        Fall{"book values without disposals", "Zaru_607905", {w("E6002401", "500,00")}, true},
        Fall{"book values without disposals: no sum check", "Zaru_600657", {w("E6002401", "500,00")}, false},
        Fall{"book values with a disposal of the home-office building part", "Zaru_607905",
             {w("E6002401", "500,00"), w("E6007141", "500,00")}, false},
        Fall{"book values with only current-asset disposals", "Zaru_607905",
             {w("E6002401", "500,00"), w("E6007517", "500,00")}, true},
        Fall{"a disposal total failed the formal check", "Zaru_607905", {w("E6002401", "500,00"), w("E6007441",
             kUngueltig)},
             false, true},
        Fall{"500 = 300 + 200", "Zaru_600657", {w("E6002401", "500,00"), w("E6007021", "300,00"), w("E6007141",
             "200,00")},
             false},
        Fall{"500 against 300 + 199", "Zaru_600657",
             {w("E6002401", "500,00"), w("E6007021", "300,00"), w("E6007141", "199,00")}, true},
        Fall{"current-asset disposals are not summed", "Zaru_600657",
             {w("E6002401", "500,00"), w("E6007441", "500,00"), w("E6007517", "1,00")}, false},
        Fall{"a disposal failed the formal check: no sum check", "Zaru_600657",
             {w("E6002401", "500,00"), w("E6007021", "300,00"), w("E6007061", kUngueltig)}, false, true},
        Fall{"disposals without book values", "Zaru_607900", {w("E6007363", "10,00")}, true},
        Fall{"disposals without book values: no sum check", "Zaru_600657", {w("E6007363", "10,00")}, false},
        Fall{"only current-asset disposals", "Zaru_607900", {w("E6007517", "10,00")}, false},
        Fall{"reduction equal to the added-back amounts", "Zaru_600573",
             {w("E6003102", "300,00"), w("E6009607", "100,00"), w("E6007502", "200,00")}, false},
        Fall{"reduction a cent above the added-back amounts", "Zaru_600573",
             {w("E6003102", "300,01"), w("E6009607", "100,00"), w("E6007502", "200,00")}, true},
        Fall{"reduction without added-back amounts: no excess", "Zaru_600573", {w("E6003102", "300,00")}, false},
        Fall{"reduction without added-back amounts, OHG", "Zaru_600563",
             {w("E6003102", "300,00"), w("E6000602", "210")}, true},
        Fall{"reduction without added-back amounts, sole trader", "Zaru_600563",
             {w("E6003102", "300,00"), w("E6000602", "120")}, true},
        Fall{"reduction without added-back amounts, GmbH", "Zaru_600563",
             {w("E6003102", "300,00"), w("E6000602", "350")}, false},
        Fall{"reduction without added-back amounts, no legal form", "Zaru_600563", {w("E6003102", "300,00")}, false},
        Fall{"reduction with an added-back amount, OHG", "Zaru_600563",
             {w("E6003102", "300,00"), w("E6000602", "210"), w("E6007402", "1,00")}, false}));

// The four carry-overs, each guarded by three rules.
struct Uebertrag {
    // The field that receives the carried value. All three rules of the group report here, even
    // when this is the empty one.
    const char* ziel;
    // The field the value is carried from. A formal error in it silences the whole group, which
    // the last row of the test below checks.
    const char* quelle;
    // The first of three consecutive rule numbers. For 604008 the group is 604008, 604009 and
    // 604010, in the order target without source, source not carried, values differ.
    int32_t nummer;
};

// The first numbers lie ten apart, so the groups of three never overlap and a finding can be
// assigned to one carry-over by its number alone.
constexpr Uebertrag kUebertraege[] = {
    {"E6001101", "E6006302", 604008},
    {"E6005201", "E6006301", 604018},
    {"E6005501", "E6001201", 604028},
    {"E6005601", "E6005301", 604038},
};

// Runs every state of target and source against every carry-over, 4 times 7 payloads. In each
// state at most one rule of the group may report, so the three cases exclude one another.
TEST(Uebertraege, EachTripleReportsTheCaseItGuards) {
    // Empty and zero are kept apart on purpose: a null pointer leaves the field out of the
    // payload, while 0,00 puts it in.
    struct Belegung {
        const char* titel;
        const char* ziel;    // nullptr: empty
        const char* quelle;  // nullptr: empty
        std::set<int32_t> regeln;  // 0 target without source, 1 source not carried, 2 values differ
        bool formalerFehler = false;
    };
    // The second row shows that a target of 0,00 counts as given, since it triggers the same rule
    // as 10,00 does when the source is empty. The row with 100,00 and 100,01 shows that there is
    // no tolerance, not even a cent.
    const Belegung belegungen[] = {
        {"both empty", nullptr, nullptr, {}},
        {"target 0, source empty", "0,00", nullptr, {0}},
        {"source given, target empty", nullptr, "10,00", {1}},
        {"target given, source empty", "10,00", nullptr, {0}},
        {"equal", "100,00", "100,00", {}},
        {"a cent apart", "100,00", "100,01", {2}},
        {"source failed the formal check", "100,00", kUngueltig, {}, true},
    };
    for (const Uebertrag& u : kUebertraege) {
        for (const Belegung& b : belegungen) {
            // Both loops share one test body, so a failure message needs this trace to tell which
            // carry-over and which state it belongs to.
            SCOPED_TRACE(std::string(u.ziel) + " from " + u.quelle + ": " + b.titel);
            // Goes into every payload, so that even the state with both fields empty gives the
            // validator something to read.
            std::vector<Wert> werte{w("E6000016", "Muster")};  // the main form is present
            if (b.ziel != nullptr) werte.push_back(w(u.ziel, b.ziel));
            if (b.quelle != nullptr) werte.push_back(w(u.quelle, b.quelle));
            Payload p = payloadAus(werte);
            // Kept as text because regelNummer is text. For the first carry-over the set holds
            // 604008, 604009 and 604010.
            std::set<std::string> nummern;
            for (int32_t i = 0; i < 3; ++i) nummern.insert(std::to_string(u.nummer + i));
            Lauf lauf;
            // A set answers which rules of the group reported, independent of the order in which
            // the validator ran them.
            std::set<int32_t> ist;
            bool formal = false;
            for (const Finding& f : lauf.alle(p)) {
                // Has to come before the filter on the rule number, which would otherwise skip the
                // finding of the formal check and leave the flag false.
                if (f.regel == "formalePruefung") formal = true;
                // Drops findings of unrelated rules, which this sparse payload may well trigger.
                // It also ensures that the conversion to a number below only sees the three
                // expected texts.
                if (nummern.count(f.regelNummer) == 0) continue;
                // Turns the rule number into its position in the group, so one table of states
                // serves all four carry-overs: 604029 minus 604028 gives 1, source not carried.
                ist.insert(std::stoi(f.regelNummer) - u.nummer);
                // This holds for the missing carry-over too: with the source given and the target
                // empty, the finding still points at the empty target, where the entry is to be
                // made.
                EXPECT_EQ(f.feld, pfadVon(u.ziel));  // every rule of the triple reports on the target
            }
            EXPECT_EQ(formal, b.formalerFehler);
            // Compares whole sets, so an additional rule of the same group fails the state just as
            // a missing one does.
            EXPECT_EQ(ist, b.regeln);
        }
    }
}

// ---- findings in detail ------------------------------------------------------------------------

void expectFund(const Finding& ist, const std::string& art, const std::string& regelpfad, const std::string& feld,
                std::vector<int32_t> indizes, const std::string& text) {
    // All checks here are non-fatal, so one run shows every part of a finding that differs. The
    // caller must make sure that the finding exists before passing it in.
    EXPECT_EQ(ist.kind, art);
    EXPECT_EQ(ist.regel, regelpfad);
    // Takes the last six characters of the path as the number: a path ending in Zaru_600504 gives
    // 600504. A path shorter than six characters would make substr throw.
    EXPECT_EQ(ist.regelNummer, regelpfad.substr(regelpfad.size() - 6));
    EXPECT_EQ(ist.feld, feld);
    // One index for each element of the field path, the field itself included.
    // /ZARU/BAus/Summe_BAus/E6005301 has four elements and therefore {1, 1, 1, 1}.
    EXPECT_EQ(ist.indizes, indizes);
    // Compared character by character, so any change to the wording, spacing or quotes of a
    // message must be repeated in the expected text.
    EXPECT_EQ(ist.text, text);
}

// Covers what the table of cases cannot, a rule that reports more than once on a payload. The
// amount of -1,00 in row 5 also shows that a negative amount needs a description just as a
// positive one does.
TEST(SteuerfreieEinnahmen, RowFindingsNameEachRowInAscendingOrder) {
    // Rows 2 and 5 lack their descriptions; row 3 is complete, row 4 holds 0 only.
    Payload p = payloadAus({zeile("E6007210", 2, "250,00"), zeile("E6007209", 3, "Ehrenamt"),
                            zeile("E6007210", 3, "10,00"), zeile("E6007210", 4, "0,00"), zeile("E6007210", 5, "-1,00"),
                            w("E6007203", "259,00")});
    // The other two rules are requested to show that they stay silent. The total is given, and it
    // matches the rows: 250,00 + 10,00 + 0,00 - 1,00 = 259,00. Changing a row amount means
    // changing the total with it.
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_600504", "Zaru_600505", "Zaru_600506"});
    // Fatal on purpose, because the lines below access both elements by index.
    ASSERT_EQ(ist.size(), 2u);
    const std::string text =
        "Die Bezeichnung und der Betrag zu steuerfreien Einnahmen nach § 3 Nummer 26, 26a, 26b EStG müssen in der "
        "Einzelaufstellung gemeinsam angegeben werden.";
    // Rule and field share the same parent path. The findings name the description E6007209, the
    // empty field of the pair, and not the amount that was entered.
    const std::string ort = "/ZARU/Ermittlung_Gewinn/P3_26_26a_26b_abziehbar/Einz/";
    expectFund(ist[0], "Fehler", ort + "Zaru_600504", ort + "E6007209", {1, 1, 1, 2, 1}, text);
    expectFund(ist[1], "Fehler", ort + "Zaru_600504", ort + "E6007209", {1, 1, 1, 5, 1}, text);
}

// Contrasts a rule bound to one row with a rule that looks at a single state. The amount 3500,00
// triggers both: it has no description in its row, and as a total it exceeds 3000.
TEST(SteuerfreieEinnahmen, OnlyTheRowRuleFollowsTheRunnersInstance) {
    // A row without description and a total above the cap: called for another instance, the row rule
    // ends at once while the single-state rule evaluates as usual.
    Payload p = payloadAus({zeile("E6007210", 1, "3500,00"), w("E6007203", "3500,00")});
    // Used only for the direct calls inside the hook. The validator run further down calls the
    // rules on its own.
    const R_oska_q41_2021 regelmenge(nullptr);
    std::vector<std::string> nummern;
    // The run below is not handed this object, yet the action takes effect in it. The hook
    // therefore has to be alive, with its action set, before the run starts.
    test::RecordingHook hook;
    // The action receives the controller of the running validation, which lets the extra calls
    // work on the same payload and add their findings to the same list.
    hook.action = [&](std::string_view name, sorvikrules_52_0::MainValidatorController& c, const IndexVector&) {
        // Limits the extra calls to the moment when the runner reaches the row rule. Otherwise
        // they would be repeated for other rules and the expected list would no longer hold.
        if (name != "Zaru_600504") return;
        // The order matters for the expected list. With {2} the row rule finds another instance
        // and only Zaru_600678 reports, while with {0} the instance matches and both report.
        for (const IndexVector& indizes : {IndexVector{2}, IndexVector{0}}) {
            regelmenge.Zaru_600504(c, indizes);
            regelmenge.Zaru_600678(c, indizes);
        }
    };
    // Keeps only the two rules in question, since the payload can trigger others, such as the one
    // on the missing total of expenses. The five entries are one from {2}, two from {0} and two
    // from the runner itself.
    for (const Finding& f : Lauf{}.alle(p))
        if (f.regelName() == "Zaru_600504" || f.regelName() == "Zaru_600678") nummern.push_back(f.regelName());
    // The extra calls ({2}, then {0}) come before the runner's own calls of both rules.
    EXPECT_EQ(nummern, (std::vector<std::string>{"Zaru_600678", "Zaru_600504", "Zaru_600678", "Zaru_600504",
        "Zaru_600678"}));
}

// The payload holds an expense item but no total, so the finding points at a field that is not in
// the payload. The text contains quotation marks around the 0, which must come through unchanged.
TEST(Betriebsausgaben, MandatoryTotalAndItsQuotes) {
    Payload p = payloadAus({w("E6001601", "10,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_600597"});
    ASSERT_EQ(ist.size(), 1u);
    expectFund(ist[0], "Fehler", "/ZARU/BAus/Summe_BAus/Zaru_600597", "/ZARU/BAus/Summe_BAus/E6005301",
               {1, 1, 1, 1},
               "Es liegt kein Eintrag zur Summe der Betriebsausgaben vor. Sofern Sie keine Betriebsausgaben haben oder "
               "diese nicht geltend machen möchten, tragen Sie bitte eine \"0\" in einer Ausgabenposition (zum "
               "Beispiel in Zeile 66) ein.");
}

TEST(Betriebsausgaben, EveryItemCountsForTheTotal) {
    // Each of the 47 items alone keeps the total from counting as a total without items, and enters
    // the computed total with its sign: added, except lines 45 and 47.
    const char* const ids[] = {
        "E6002304", "E6002402", "E6002403", "E6001601", "E6001701", "E6001801", "E6001901", "E6002001",
        "E6002101", "E6002201", "E6003102", "E6002301", "E6003302", "E6002401", "E6003201", "E6003703",
        "E6003301", "E6003901", "E6004004", "E6004003", "E6004801", "E6004304", "E6004313", "E6004402",
        "E6004405", "E6004408", "E6004411", "E6004414", "E6004501", "E6004202", "E6004303", "E6005001",
        "E6005101", "E6005201", "E6004901", "E6004002", "E6004102", "E6005002", "E6003101", "E6004302",
        "E6005801", "E6005903", "E6006003", "E6006103", "E6002701", "E6003702", "E6003601"};
    // Stops before the loop if an entry is added or lost. An item dropped from the list by
    // accident would otherwise simply go untested.
    ASSERT_EQ(std::size(ids), 47u);
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        // The total of 10,00 does not match for the two deducted items, but that is irrelevant
        // here: only Zaru_600604 is queried, which is about whether any item is given.
        Payload allein = payloadAus({w(id, "10,00"), w("E6005301", "10,00")});
        EXPECT_FALSE(Lauf{}.meldet(allein, "Zaru_600604"));

        // Compares the characters, as the ids are C strings and comparing with == would only
        // compare pointers.
        const bool abzug = std::strcmp(id, "E6002701") == 0 || std::strcmp(id, "E6003601") == 0;
        // The base amount must sit in a different field from the item under test. For E6001701
        // itself it moves to E6001801, as the payload would otherwise carry two values for the
        // same field.
        const char* basis = std::strcmp(id, "E6001701") == 0 ? "E6001801" : "E6001701";
        // With a base of 100,00 and an item of 10,00 the total is 110,00 for an added item and
        // 90,00 for a deducted one. An item that were left out would give 100,00 and fail the
        // check below.
        Payload passt = payloadAus({w(basis, "100,00"), w(id, "10,00"), w("E6005301", abzug ? "90,00" : "110,00")});
        EXPECT_FALSE(Lauf{}.meldet(passt, "Zaru_600614"));
        // The same amounts with the total of the opposite sign, 90,00 for an added item and 110,00
        // for a deducted one. This shows that the rule does compare and is not silent for some
        // other reason.
        Payload falsch = payloadAus({w(basis, "100,00"), w(id, "10,00"), w("E6005301", abzug ? "110,00" : "90,00")});
        EXPECT_TRUE(Lauf{}.meldet(falsch, "Zaru_600614"));
    }
}

// Four rules are requested and two report. Zaru_600564 is silent because no commuting costs are
// given, and Zaru_600576 because there is no value from the asset register, which leaves the hint
// to Zaru_600577.
TEST(FahrtkostenUndKfzNutzung, OnlyPrivateUseGivesTheErrorOnCommutingAndTheHintOnUse) {
    Payload p = payloadAus({w("E6000901", "100,00")});
    Lauf lauf;
    // The hint and the error are expected in one list, so the run must include both kinds.
    lauf.regelart = ValidierungsModus::ALLE;
    const std::vector<Finding> ist = lauf.von(p, {"Zaru_600562", "Zaru_600564", "Zaru_600576", "Zaru_600577"});
    // The document-level hint list runs before the main form's error list.
    ASSERT_EQ(ist.size(), 2u);
    // The hint reports on the private use, which is filled in, while the error below reports on
    // the empty commuting field.
    expectFund(ist[0], "Hinweis", "/ZARU/BEin/Nutzung_Priv_Kfz/Sum/Zaru_600577",
               "/ZARU/BEin/Nutzung_Priv_Kfz/Sum/E6000901", {1, 1, 1, 1, 1},
               "Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und "
               "Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht "
               "kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten; AfA auf bewegliche Wirtschaftsgüter; "
               "Schuldzinsen für Anlagevermögen).");
    // The wording resembles the hint but is not identical: this text has Fahrkosten where the hint
    // has Fahrtkosten in the same phrase. As the comparison is exact, neither text can be copied
    // over the other.
    expectFund(ist[1], "Fehler", "/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg/Sum/Zaru_600562",
               "/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg/Sum/E6002701", {1, 1, 1, 1, 1, 1},
               "Auf die Wege zwischen Wohnung und Betriebsstätte entfallende Kosten und/oder private Kfz-Nutzung "
               "angegeben, aber keine Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche "
               "Kraftfahrzeugkosten und andere Fahrkosten; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für "
               "Anlagevermögen).");
}

TEST(FahrtkostenUndKfzNutzung, HintsRunOnlyInHintRunsAndErrorsOnlyInErrorRuns) {
    // Pairs a rule kind with what it should let through. The payload stays the same, so any
    // difference in the result comes from the rule kind alone.
    struct Art {
        int32_t regelart;
        bool fehler;
        bool hinweis;
    };
    for (const Art& a : {Art{ValidierungsModus::FEHLER, true, false}, Art{ValidierungsModus::HINWEISE, false, true},
                         Art{ValidierungsModus::ALLE, true, true}}) {
        SCOPED_TRACE("rule kind " + std::to_string(a.regelart));
        // The register value of 1,00 selects Zaru_600576 as the hint instead of Zaru_600577. It is
        // far below the use of 100,00, so the hint applies, and it does not count as a travel cost
        // for the error, which still reports.
        Payload p = payloadAus({w("E6000901", "100,00"), w("E6007321", "1,00")});
        Lauf lauf;
        lauf.regelart = a.regelart;
        // This and the next query each validate the same payload with the same settings, once for
        // the error and once for the hint.
        EXPECT_EQ(lauf.meldet(p, "Zaru_600562"), a.fehler);
        const std::vector<Finding> hinweise = lauf.von(p, {"Zaru_600576"});
        // Guards the element access below. Being fatal, a failure here also ends the loop, so the
        // remaining rule kinds are not checked in that run.
        ASSERT_EQ(hinweise.size(), a.hinweis ? 1u : 0u);
        if (a.hinweis) {
            expectFund(hinweise[0], "Hinweis", "/ZARU/BEin/Nutzung_Priv_Kfz/Sum/Zaru_600576",
                       "/ZARU/BEin/Nutzung_Priv_Kfz/Sum/E6000901", {1, 1, 1, 1, 1},
                       "Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung "
                       "und Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in "
                       "Betracht kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten (laufende und feste "
                       "Kosten), AfA auf Kraftfahrzeuge (gemäß Anlage AVZARU) und Schuldzinsen zur Finanzierung von "
                       "Anschaffungs- und Herstellungskosten von Wirtschaftsgütern des Anlagevermögens).");
        }
    }
}

// Follows one disposal amount through two situations, first with the book value E6002401 empty and
// then with one that does not match.
TEST(Abschreibungen, DisposalMessageKeepsItsQuotesAndTheRegisterRulesRunWithoutTheMainForm) {
    // Only an asset-register value: the document-level rules run although the main form is absent.
    Payload p = payloadAus({w("E6007021", "300,00")});
    // The three rules divide the cases between them: disposals without a book value, both given
    // but different, and a book value without disposals. Only the first applies to this payload,
    // so the other two must stay silent.
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_607900", "Zaru_600657", "Zaru_607905"});
    ASSERT_EQ(ist.size(), 1u);
    expectFund(ist[0], "Fehler", "/ZARU/BAus/AfA/Weitere_Angabe/Zaru_607900", "/ZARU/BAus/AfA/Weitere_Angabe/E6002401",
               {1, 1, 1, 1, 1},
               "Die Summe der Abgänge aus dem Anlageverzeichnis ohne Zeile 22 wurde nicht in die Anlage ZARU "
               "(Restbuchwert der ausgeschiedenen Anlagegüter) übertragen.");

    // Adding a book value moves the payload from the first case to the second: 1,00 against
    // disposals of 300,00 is a difference and no longer a missing transfer.
    Payload q = payloadAus({w("E6002401", "1,00"), w("E6007021", "300,00")});
    const std::vector<Finding> summe = Lauf{}.von(q, {"Zaru_600657"});
    ASSERT_EQ(summe.size(), 1u);
    // Only the text is compared here. The quotation marks around the column name are part of the
    // message.
    EXPECT_EQ(summe[0].text,
              "Die Summe der in der Anlage AVZARU erklärten Abgänge (Summe der Werte aus der Spalte \"Abgänge\" ohne "
              "Abgänge des Umlaufvermögens) entspricht nicht den Restbuchwerten der ausgeschiedenen Wirtschaftsgüter "
              "in der Anlage ZARU.");
}

}  // namespace
}  // namespace oska_q41_2021

namespace oska_q41_2021 {
namespace {

// Ties two lists together that are maintained separately, the rule names in the .def file and the
// descriptions in the table. A rule added to only one of them fails here.
TEST(ExpenseTotalsTable, EveryBodyHasItsDescription) {
    std::vector<std::string> koerper;
// Each entry of the .def file included next expands to one push_back, and the # operator turns its
// name into text. The macro must be defined before the include and is removed afterwards, so that
// another definition can use the same file.
#define OSKA_EXPENSE_TOTALS_RULE(name) koerper.push_back(#name);
#include "rules-q41-2021/ausgaben_summen/ExpenseTotalsRules.def"
#undef OSKA_EXPENSE_TOTALS_RULE
    const engine::RegelTabelle& tabelle = expenseTotalsRules();
    // A fixed number, so that a rule lost from both lists at once is noticed too. It has to be
    // adjusted whenever a rule is added or removed.
    EXPECT_EQ(koerper.size(), 54u);
    // The loop below looks up each name in the table, and the equal size excludes descriptions
    // that belong to no name.
    EXPECT_EQ(tabelle.alle().size(), koerper.size());
    std::set<std::string> hinweise;
    for (const std::string& name : koerper) {
        SCOPED_TRACE(name);
        const engine::RegelBeschreibung& r = tabelle.regel(name);
        // Takes the part after the last slash. The path must end in the rule name, because the
        // tests read both the name and the number of a finding from it.
        EXPECT_EQ(r.pfad.substr(r.pfad.rfind('/') + 1), name);
        EXPECT_EQ("Zaru_" + r.nummer, name);
        EXPECT_FALSE(r.meldung.empty());
        // Gathers the hints while looping, so the check at the end can compare the complete set.
        if (r.art == engine::Meldungsart::Hinweis) hinweise.insert(name);
    }
    // Works in both directions: a third hint fails, and so does one of these two becoming an
    // error. The kind decides in which runs a rule is executed at all.
    EXPECT_EQ(hinweise, (std::set<std::string>{"Zaru_600576", "Zaru_600577"}));
}

}  // namespace
}  // namespace oska_q41_2021
