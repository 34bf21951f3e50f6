// The closing rules of the asset register run end to end through the validator: payloads built
// from the edge cases of each family and which rules report; then the findings in detail (field,
// row, text, rule path, order) where the edge case is about them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/av_summen/AssetRegisterTotalsRules.h"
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

// A field of the form at row `zeile` of its item list (1 for a field outside any list).
Wert w(const std::string& id, const std::string& text, int32_t zeile = 1) { return test::amPfad(id, text, zeile); }

// "1,001" has three decimal places and fails the formal check of every amount field.
const char* const kUngueltig = "1,001";

// The rule names of this group.
std::set<std::string> alleNamen() {
    // The names come from the rule table itself, so a rule added there counts as one of this
    // group's without a change here. A set drops repeats, which is why the last test of the file
    // compares the size of the table with the list of bodies separately.
    std::set<std::string> out;
    for (const engine::RegelBeschreibung& r : assetRegisterTotalsRules().alle()) out.insert(r.name);
    return out;
}

// Which of this group's rules report on a payload, and how often.
std::multiset<std::string> meldende(Payload& p, bool* formal = nullptr) {
    std::multiset<std::string> out;
    // Built on the first call and kept for the later cases, since the table is the same for each
    // of them. It serves as the filter below: a run also yields findings from outside this group,
    // and a fixture of two or three amounts need not satisfy those other rules.
    static const std::set<std::string> eigene = alleNamen();
    for (const Finding& f : Lauf{}.alle(p)) {
        // The formal check appears in `regel` under its bare name, whereas a rule of this group
        // carries its full path there, so the two are told apart before the path is shortened. The
        // flag is set here but not cleared, so the caller has to start it at false; passing null
        // means the caller does not want to know.
        if (f.regel == "formalePruefung" && formal != nullptr) *formal = true;
        // A multiset keeps how often a rule reported but loses the order. With rows 1 and 3 of the
        // current assets broken, Zaru_609553 has to be in it twice; one entry too few or too many
        // fails the comparison. Tests that care about the order read the findings directly
        // instead.
        if (eigene.count(f.regelName()) != 0) out.insert(f.regelName());
    }
    return out;
}

// One line of the case tables. The tables fill it by position, so the order of the members is part
// of their notation: title, fields, expected rules and, where needed, the formal flag. A new
// member belongs at the end with a default, or the existing lines no longer mean the same.
struct Fall {
    const char* titel;
    std::vector<Wert> werte;
    // The list is complete in both directions, so an empty list demands silence from the whole
    // group. For 100 - 300 against 0 the balance of -200 also differs from the 0 entered, yet the
    // case lists Zaru_608057 alone; a balance rule reporting as well would fail it.
    std::multiset<std::string> melden;  // every finding of the group's rules
    // True for the fixtures that break the form on purpose, by an amount with three decimal places
    // or a row number of 120. As it is compared in every case, a fixture that breaks the formal
    // check by accident fails too, instead of passing because the rules fell silent.
    bool formalerFehler = false;
};

// GoogleTest finds this operator through the namespace of `Fall` and prints the title for a
// failing case. Without it the parameter would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.titel; }

// Needs no state of its own: each case builds its payload in the test body. The five tables above
// and below are separate instantiations of this one fixture, so a change to the body affects all
// of them.
class AvAbschlussFall : public ::testing::TestWithParam<Fall> {};

// Turns a table line into a payload, runs the validator and compares the reporting rules as a
// whole. Example: opening value 1000, depreciation 200 and end value 900 give a balance of 800,
// which is not 900, so exactly one Zaru_608055 is expected; with 800 as the end value the expected
// list is empty.
TEST_P(AvAbschlussFall, GenauDieseRegelnMelden) {
    const Fall& fall = GetParam();
    Payload p = payloadAus(fall.werte);
    bool formal = false;
    // This call also fills `formal`, so it has to come before the comparison below. As it is an
    // EXPECT, a wrong set of rules does not hide a wrong formal result: both show up in one run.
    EXPECT_EQ(meldende(p, &formal), fall.melden);
    EXPECT_EQ(formal, fall.formalerFehler) << "formal check of the fixture";
}

// Totals of the movable assets (cars unless named): balance, negative balance and completeness.
INSTANTIATE_TEST_SUITE_P(
    BeweglicheSummen, AvAbschlussFall,
    ::testing::Values(
        Fall{"1000 - 200 = 800", {w("E6007315", "1000,00"), w("E6007321", "200,00"), w("E6007325", "800,00")}, {}},
        Fall{"1000 - 200 against 900",
             {w("E6007315", "1000,00"), w("E6007321", "200,00"), w("E6007325", "900,00")},
             {"Zaru_608055"}},
        Fall{"only depreciation 200, end 0", {w("E6007321", "200,00"), w("E6007325", "0,00")}, {"Zaru_608057",
             "Zaru_609514"}},
        Fall{"100 - 300 against 0: only the negative rule",
             {w("E6007315", "100,00"), w("E6007323", "300,00"), w("E6007325", "0,00")},
             {"Zaru_608057"}},
        Fall{"start 500 equals end 500", {w("E6007315", "500,00"), w("E6007325", "500,00")}, {}},
        Fall{"end empty, movements given", {w("E6007315", "500,00"), w("E6007323", "100,00")}, {"Zaru_609513"}},
        Fall{"only disposals, end empty", {w("E6007323", "100,00")}, {"Zaru_609513"}},
        Fall{"end alone", {w("E6007325", "10,00")}, {"Zaru_609514"}},
        Fall{"end 0 and start 0", {w("E6007315", "0,00"), w("E6007325", "0,00")}, {}},
        Fall{"depreciation 0 alone is no source of the balance", {w("E6007321", "0,00"), w("E6007325", "5,00")},
             {"Zaru_609514"}},
        Fall{"all five terms: 1000 + 500 - 100 - 200 - 300 = 900",
             {w("E6007315", "1000,00"), w("E6007317", "500,00"), w("E6007319", "100,00"), w("E6007321", "200,00"),
              w("E6007323", "300,00"), w("E6007325", "900,00")},
             {}},
        Fall{"special depreciation counts: 1000 - 100 against 1000",
             {w("E6007315", "1000,00"), w("E6007319", "100,00"), w("E6007325", "1000,00")},
             {"Zaru_608055"}},
        Fall{"end not available", {w("E6007315", "1000,00"), w("E6007325", kUngueltig)}, {}, true},
        Fall{"a movement not available keeps the balance silent",
             {w("E6007315", "1000,00"), w("E6007321", kUngueltig), w("E6007325", "5,00")},
             {},
             true},
        Fall{"office: 100 - 300 against 0",
             {w("E6007335", "100,00"), w("E6007343", "300,00"), w("E6007345", "0,00")},
             {"Zaru_608062"}},
        Fall{"office: 100 against 90", {w("E6007337", "100,00"), w("E6007345", "90,00")}, {"Zaru_608060"}},
        Fall{"office: end empty", {w("E6007339", "5,00")}, {"Zaru_609515"}},
        Fall{"office: end alone", {w("E6007345", "5,00")}, {"Zaru_609516"}},
        Fall{"other movable: 100 - 300 against 0",
             {w("E6007355", "100,00"), w("E6007363", "300,00"), w("E6007365", "0,00")},
             {"Zaru_608063"}},
        Fall{"other movable: 100 against 90", {w("E6007355", "100,00"), w("E6007365", "90,00")}, {"Zaru_608065"}},
        Fall{"other movable: end empty", {w("E6007361", "5,00")}, {"Zaru_609517"}},
        Fall{"other movable: end alone", {w("E6007365", "5,00")}, {"Zaru_609518"}}));

// Totals of the financial and current assets (shares unless named): three-term balance.
INSTANTIATE_TEST_SUITE_P(
    FinanzUndUmlaufSummen, AvAbschlussFall,
    ::testing::Values(
        Fall{"1000 + 200 - 300 = 900",
             {w("E6007415", "1000,00"), w("E6007417", "200,00"), w("E6007421", "300,00"), w("E6007423", "900,00")},
             {}},
        Fall{"1000 + 200 = 1200", {w("E6007415", "1000,00"), w("E6007417", "200,00"), w("E6007423", "1200,00")}, {}},
        Fall{"1000 - 300 against 1000",
             {w("E6007415", "1000,00"), w("E6007421", "300,00"), w("E6007423", "1000,00")},
             {"Zaru_608070"}},
        Fall{"100 - 300 against 0", {w("E6007415", "100,00"), w("E6007421", "300,00"), w("E6007423", "0,00")},
             {"Zaru_608073"}},
        Fall{"only disposals 50, end 0", {w("E6007421", "50,00"), w("E6007423", "0,00")}, {"Zaru_608073",
             "Zaru_609524"}},
        Fall{"start 0 and end 0", {w("E6007415", "0,00"), w("E6007423", "0,00")}, {}},
        Fall{"1000.00 against 1000.01 is exact", {w("E6007415", "1000,00"), w("E6007423", "1000,01")}, {"Zaru_608070"}},
        Fall{"end empty, disposals given", {w("E6007421", "50,00")}, {"Zaru_609523"}},
        Fall{"end alone", {w("E6007423", "50,00")}, {"Zaru_609524"}},
        Fall{"disposals 0 alone are no source of the balance", {w("E6007421", "0,00"), w("E6007423", "5,00")},
             {"Zaru_609524"}},
        Fall{"other financial: 1000 - 300 against 1000",
             {w("E6007435", "1000,00"), w("E6007441", "300,00"), w("E6007443", "1000,00")},
             {"Zaru_608075"}},
        Fall{"other financial: 100 - 300 against 0",
             {w("E6007435", "100,00"), w("E6007441", "300,00"), w("E6007443", "0,00")},
             {"Zaru_608077"}},
        Fall{"other financial: end empty", {w("E6007437", "5,00")}, {"Zaru_609525"}},
        Fall{"other financial: end alone", {w("E6007443", "5,00")}, {"Zaru_609526"}},
        Fall{"current: 500 + 0 - 500 = 0",
             {w("E6007513", "500,00"), w("E6007515", "0,00"), w("E6007517", "500,00"), w("E6007519", "0,00")},
             {}},
        Fall{"current: 500 against 400", {w("E6007513", "500,00"), w("E6007519", "400,00")}, {"Zaru_608080"}},
        Fall{"current: 100 - 300 against 0",
             {w("E6007513", "100,00"), w("E6007517", "300,00"), w("E6007519", "0,00")},
             {"Zaru_608082"}},
        Fall{"current: end empty", {w("E6007513", "5,00")}, {"Zaru_609527"}},
        Fall{"current: end alone", {w("E6007519", "5,00")}, {"Zaru_609528"}}));

// Item rows of the six classes (car rows unless named): balance, negative, completeness.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, AvAbschlussFall,
    ::testing::Values(
        Fall{"1000 + 500 - 200 - 300 = 1000",
             {w("E6007314", "1000,00"), w("E6007316", "500,00"), w("E6007318", "200,00"), w("E6007320", "300,00"),
              w("E6007324", "1000,00")},
             {}},
        Fall{"1000 + 500 - 200 - 300 against 900",
             {w("E6007314", "1000,00"), w("E6007316", "500,00"), w("E6007318", "200,00"), w("E6007320", "300,00"),
              w("E6007324", "900,00")},
             {"Zaru_608155"}},
        Fall{"100 - 300 against 0", {w("E6007314", "100,00"), w("E6007320", "300,00"), w("E6007324", "0,00")},
             {"Zaru_608157"}},
        Fall{"only disposals 50, end 0", {w("E6007322", "50,00"), w("E6007324", "0,00")}, {"Zaru_608157",
             "Zaru_609542"}},
        Fall{"only disposals", {w("E6007322", "50,00")}, {"Zaru_609541", "Zaru_609542"}},
        Fall{"only opening value", {w("E6007314", "50,00")}, {"Zaru_609541"}},
        Fall{"opening value 0 is a value", {w("E6007314", "0,00")}, {"Zaru_609541"}},
        Fall{"only end value", {w("E6007324", "500,00")}, {"Zaru_609542"}},
        Fall{"disposals 0 alone are no source of the balance", {w("E6007322", "0,00"), w("E6007324", "5,00")},
             {"Zaru_609542"}},
        Fall{"opening 0, end 0", {w("E6007314", "0,00"), w("E6007324", "0,00")}, {}},
        Fall{"60.00 + 40.00 against 100.00", {w("E6007314", "60,00"), w("E6007316", "40,00"), w("E6007324", "100,00")}, {}},
        Fall{"end value not available", {w("E6007314", "100,00"), w("E6007324", kUngueltig)}, {}, true},
        Fall{"only the name", {w("E6007311", "Lieferwagen")}, {}},
        Fall{"office: 1000 against 900", {w("E6007334", "1000,00"), w("E6007344", "900,00")}, {"Zaru_608160"}},
        Fall{"office: 100 - 300 against 0", {w("E6007334", "100,00"), w("E6007342", "300,00"), w("E6007344", "0,00")},
             {"Zaru_608162"}},
        Fall{"office: only depreciation", {w("E6007340", "5,00")}, {"Zaru_609543", "Zaru_609544"}},
        Fall{"other movable: negative, only the lower number",
             {w("E6007354", "100,00"), w("E6007360", "300,00"), w("E6007364", "0,00")},
             {"Zaru_608163"}},
        Fall{"other movable: 100 against 90", {w("E6007356", "100,00"), w("E6007364", "90,00")}, {"Zaru_608165"}},
        Fall{"other movable: only special depreciation", {w("E6007358", "5,00")}, {"Zaru_609545", "Zaru_609546"}},
        Fall{"shares: 1000 - 400 against 700",
             {w("E6007414", "1000,00"), w("E6007420", "400,00"), w("E6007422", "700,00")},
             {"Zaru_608170"}},
        Fall{"shares: 100 - 300 against 0", {w("E6007414", "100,00"), w("E6007420", "300,00"), w("E6007422", "0,00")},
             {"Zaru_608173"}},
        Fall{"shares: only disposals", {w("E6007420", "5,00")}, {"Zaru_609549", "Zaru_609550"}},
        Fall{"other financial: 1000 against 900", {w("E6007434", "1000,00"), w("E6007442", "900,00")}, {"Zaru_608175"}},
        Fall{"other financial: end and disposals, no sources",
             {w("E6007440", "100,00"), w("E6007442", "0,00")},
             {"Zaru_608177", "Zaru_609552"}},
        Fall{"other financial: only opening value", {w("E6007434", "5,00")}, {"Zaru_609551"}},
        Fall{"current: 200 - 300 against 0", {w("E6007512", "200,00"), w("E6007516", "300,00"), w("E6007518", "0,00")},
             {"Zaru_608182"}},
        Fall{"current: 200 against 100", {w("E6007512", "200,00"), w("E6007518", "100,00")}, {"Zaru_608180"}},
        Fall{"current: only acquisition cost", {w("E6007512", "200,00")}, {"Zaru_609553"}},
        Fall{"current: only end value", {w("E6007518", "200,00")}, {"Zaru_609554"}},
        Fall{"rows 1 and 3 broken, row 2 fine",
             {w("E6007514", "10,00", 1), w("E6007514", "10,00", 2), w("E6007518", "10,00", 2),
              w("E6007516", "10,00", 3)},
             {"Zaru_609553", "Zaru_609553", "Zaru_609554"}},
        Fall{"a row beyond 99 is never visited", {w("E6007322", "50,00", 120)}, {}, true}));

// The pool of the current year: totals and rows.
INSTANTIATE_TEST_SUITE_P(
    SammelpostenLaufendesJahr, AvAbschlussFall,
    ::testing::Values(
        Fall{"total 200 - 500 against 300",
             {w("E6007393", "200,00"), w("E6007394", "500,00"), w("E6007395", "300,00")},
             {"Zaru_608064", "Zaru_609005"}},
        Fall{"total 150 - 0 against 100", {w("E6007393", "150,00"), w("E6007395", "100,00")}, {"Zaru_608067"}},
        Fall{"total residual with depreciation only",
             {w("E6007394", "50,00"), w("E6007395", "0,00")},
             {"Zaru_608064", "Zaru_609520", "Zaru_609005"}},
        Fall{"total depreciation only", {w("E6007394", "50,00")}, {"Zaru_609519", "Zaru_609005"}},
        Fall{"total 80 - 80 = 0",
             {w("E6007393", "80,00"), w("E6007394", "80,00"), w("E6007395", "0,00"), w("E6017399", "80,00")},
             {}},
        Fall{"row with depreciation only", {w("E6007385", "50,00")}, {"Zaru_609547", "Zaru_609548"}},
        Fall{"row 80 - 80 = 0", {w("E6007384", "80,00"), w("E6007385", "80,00"), w("E6007386", "0,00")}, {}},
        Fall{"row 150 against 100", {w("E6007384", "150,00"), w("E6007386", "100,00")}, {"Zaru_608167"}},
        Fall{"row 100 - 200 against 0", {w("E6007384", "100,00"), w("E6007385", "200,00"), w("E6007386", "0,00")},
             {"Zaru_608164"}},
        Fall{"row additions without residual", {w("E6007384", "100,00")}, {"Zaru_609547"}},
        Fall{"row residual without additions", {w("E6007386", "100,00")}, {"Zaru_609548"}},
        Fall{"rows 1 and 3 broken, row 2 empty of amounts",
             {w("E6007385", "5,00", 1), w("E6007381", "Pool", 2), w("E6007385", "5,00", 3)},
             {"Zaru_609547", "Zaru_609548", "Zaru_609547", "Zaru_609548"}}));

// The pools of the four earlier years and the grand total of the dissolution amounts.
INSTANTIATE_TEST_SUITE_P(
    SammelpostenVorjahre, AvAbschlussFall,
    ::testing::Values(
        Fall{"1000 - 250 = 750", {w("E6017392", "1000,00"), w("E6017393", "250,00"), w("E6017394", "750,00"),
                                  w("E6017399", "250,00")},
             {}},
        Fall{"1000 - 250 against 800",
             {w("E6017392", "1000,00"), w("E6017393", "250,00"), w("E6017394", "800,00"), w("E6017399", "250,00")},
             {"Zaru_608068"}},
        Fall{"1000 - 0 against 900", {w("E6017392", "1000,00"), w("E6017394", "900,00")}, {"Zaru_608068"}},
        Fall{"100 - 250 against 0",
             {w("E6017392", "100,00"), w("E6017393", "250,00"), w("E6017394", "0,00"), w("E6017399", "250,00")},
             {"Zaru_608090"}},
        Fall{"100 - 250, residual empty",
             {w("E6017392", "100,00"), w("E6017393", "250,00"), w("E6017399", "250,00")},
             {"Zaru_609521"}},
        Fall{"opening empty, 250, 0", {w("E6017393", "250,00"), w("E6017394", "0,00"), w("E6017399", "250,00")},
             {"Zaru_609522", "Zaru_608090"}},
        Fall{"only residual 0", {w("E6017394", "0,00")}, {"Zaru_609522"}},
        Fall{"80 - 80 = 0", {w("E6017392", "80,00"), w("E6017393", "80,00"), w("E6017394", "0,00"),
                             w("E6017399", "80,00")},
             {}},
        Fall{"second year: 1000 - 250 against 800",
             {w("E6017396", "1000,00"), w("E6017397", "250,00"), w("E6017398", "800,00"), w("E6017399", "250,00")},
             {"Zaru_608071"}},
        Fall{"second year: 100 - 250 against 0",
             {w("E6017396", "100,00"), w("E6017397", "250,00"), w("E6017398", "0,00"), w("E6017399", "250,00")},
             {"Zaru_608091"}},
        Fall{"second year: residual empty", {w("E6017396", "100,00")}, {"Zaru_609007"}},
        Fall{"second year: opening empty", {w("E6017398", "100,00")}, {"Zaru_609008"}},
        Fall{"third year: no balance rule, 1000 - 250 against 800",
             {w("E6017401", "1000,00"), w("E6017402", "250,00"), w("E6017403", "800,00"), w("E6017399", "250,00")},
             {}},
        Fall{"third year: 100 - 250 against 0",
             {w("E6017401", "100,00"), w("E6017402", "250,00"), w("E6017403", "0,00"), w("E6017399", "250,00")},
             {"Zaru_608092"}},
        Fall{"third year: residual empty", {w("E6017401", "100,00")}, {"Zaru_609001"}},
        Fall{"third year: opening empty", {w("E6017403", "100,00")}, {"Zaru_609002"}},
        Fall{"fourth year: dissolution without opening",
             {w("E6017406", "200,00"), w("E6017399", "200,00")},
             {"Zaru_609003"}},
        Fall{"fourth year: dissolution 0 without opening", {w("E6017406", "0,00"), w("E6017399", "0,00")}, {}},
        Fall{"fourth year: opening without dissolution", {w("E6017405", "200,00")}, {"Zaru_609004"}},
        Fall{"fourth year: opening 0 without dissolution", {w("E6017405", "0,00")}, {}},
        Fall{"grand total with only the current year's amount",
             {w("E6007393", "10,00"), w("E6007394", "10,00"), w("E6007395", "0,00"), w("E6017399", "10,00")},
             {}},
        Fall{"grand total without any amount", {w("E6017399", "10,00")}, {"Zaru_609006"}},
        Fall{"an amount of the fourth year and no grand total",
             {w("E6017405", "10,00"), w("E6017406", "10,00")},
             {"Zaru_609005"}},
        Fall{"a dissolution amount not available: no grand-total rule reports",
             {w("E6017393", kUngueltig), w("E6017392", "10,00"), w("E6017394", "10,00")},
             {},
             true}));

// ---- findings in detail ------------------------------------------------------------------------

void expectFund(const Finding& ist, const std::string& regelpfad, const std::string& feld,
                std::vector<int32_t> indizes, const std::string& text) {
    // Each property is compared with EXPECT, so one call shows every deviation of a finding at
    // once. The text is compared character for character; a changed wording in a rule's message
    // has to be repeated in the expectation.
    EXPECT_EQ(ist.kind, "Fehler");
    EXPECT_EQ(ist.regel, regelpfad);
    // The number is the last six characters of the path: "/AVZARU/GesamtSum/Zaru_609006" gives
    // "609006". The path passed in must have at least six characters, because otherwise the
    // subtraction wraps around and `substr` throws.
    EXPECT_EQ(ist.regelNummer, regelpfad.substr(regelpfad.size() - 6));
    EXPECT_EQ(ist.feld, feld);
    // One index for each segment of the field path, the field itself included, so the length of
    // the vector depends on how deep the field lies. A total outside any list has 1 throughout;
    // for an item row, the index of its `Einz` segment is the row number.
    EXPECT_EQ(ist.indizes, indizes);
    EXPECT_EQ(ist.text, text);
}

// The gaps are the point of the fixture: missing rows before and between the filled ones must
// neither end the walk over the rows nor shift the reported row number. Both filled rows have an
// opening and an end value, 100 against 90 and 100 against 80, so the balance rule has something
// to compare in each.
TEST(AvAbschlussZeilen, FindingsNameEachOfTheirRowsInAscendingOrder) {
    // Office equipment rows 2 and 5 differ from their balance; rows 1, 3 and 4 are absent.
    Payload p = payloadAus({w("E6007334", "100,00", 2), w("E6007344", "90,00", 2), w("E6007334", "100,00", 5),
                            w("E6007344", "80,00", 5)});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_608160"});
    // An ASSERT, because the lines below index into the vector; with fewer findings they would
    // read past its end.
    ASSERT_EQ(ist.size(), 2u);
    // Rule and reported field share this container, so one prefix serves for both paths. It has
    // four segments, and with the field that makes the five indices expected below.
    const std::string ort = "/AVZARU/Bewegliche_WG/Buero/Einz/";
    const std::string text =
        "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem "
        "sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - "
        "Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge).";
    // The fourth index belongs to `Einz` and carries the row, here 2 and in the next finding 5.
    // The rule reports on the end value, not on the opening value that went into the balance.
    expectFund(ist[0], ort + "Zaru_608160", ort + "E6007344", {1, 1, 1, 2, 1}, text);
    expectFund(ist[1], ort + "Zaru_608160", ort + "E6007344", {1, 1, 1, 5, 1}, text);
}

// Row 3 holds 200 - 300 = -100 against an entered 0, which is the case for the negative rule. The
// path has no segment for an asset class between the group and `Einz`, so there are four indices
// and the row is the third of them, not the fourth as with office equipment.
TEST(AvAbschlussZeilen, CurrentAssetRowsSitOneLayerHigher) {
    Payload p = payloadAus({w("E6007512", "200,00", 3), w("E6007516", "300,00", 3), w("E6007518", "0,00", 3)});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_608182"});
    ASSERT_EQ(ist.size(), 1u);
    const std::string ort = "/AVZARU/Umlaufvermoegen/Einz/";
    expectFund(ist[0], ort + "Zaru_608182", ort + "E6007518", {1, 1, 3, 1},
               "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende "
               "Umlaufvermögen (Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge) ist ein negativer "
               "Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende "
               "Eintragungen.");
}

TEST(AvAbschlussSummen, TotalFindingsCarryTheirContainerAndQuirkyTexts) {
    // Two independent triggers in one payload: 100 - 300 = -200 for the other financial assets,
    // and a pool residual of 5 without any additions. The financial fields are listed first
    // although the pool's finding is expected first, so the test shows that the order comes from
    // the run of the rules and not from the order in which the fixture names its fields.
    Payload p = payloadAus({w("E6007435", "100,00"), w("E6007441", "300,00"), w("E6007443", "0,00"),
                            w("E6007395", "5,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_608077", "Zaru_609520"});
    ASSERT_EQ(ist.size(), 2u);
    const std::string pool = "/AVZARU/Sammelposten_VZ/Sum/";
    const std::string finanz = "/AVZARU/Finanzanlage/Andere/Sum/";
    // The pool's rules run before those of the financial assets.
    expectFund(ist[0], pool + "Zaru_609520", pool + "E6007395", {1, 1, 1, 1},
               "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den "
               "Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zur "
               "der Summe der Zugänge getätigt.");
    expectFund(ist[1], finanz + "Zaru_608077", finanz + "E6007443", {1, 1, 1, 1, 1},
               "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen (Buchwert zu "
               "Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)) ist ein negativer "
               "Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende "
               "Eintragungen.");
}

// The missing opening value counts as nothing in the balance, so 0 - 250 = -250 and the negative
// rule reports in addition to the one that demands the opening value. Both point to the residual,
// the field that was entered, and the higher rule number comes first: the order of findings does
// not follow the numbers.
TEST(AvAbschlussSammelposten, OpeningRequiredReportsTheResidualAndPrecedesTheNegativeRule) {
    Payload p = payloadAus({w("E6017393", "250,00"), w("E6017394", "0,00"), w("E6017399", "250,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_609522", "Zaru_608090"});
    ASSERT_EQ(ist.size(), 2u);
    const std::string ort = "/AVZARU/Sammelposten_VZm1/";
    expectFund(ist[0], ort + "Zaru_609522", ort + "E6017394", {1, 1, 1},
               "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe "
               "zum Buchwert zu Beginn des Gewinnermittlungszeitraums erfolgen.");
    expectFund(ist[1], ort + "Zaru_608090", ort + "E6017394", {1, 1, 1},
               "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz "
               "2a EStG (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ist ein negativer "
               "Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende "
               "Eintragungen.");
}

// The two rules cover the two halves of one pair: an opening value without a dissolution amount,
// and a dissolution amount without an opening value. Both report on E6017406, so in the first pass
// the finding names a field that the payload does not contain.
TEST(AvAbschlussSammelposten, BothFourthYearRulesReportTheDissolutionAmount) {
    for (const char* gegeben : {"E6017405", "E6017406"}) {
        // Both passes run through the same lines, so a failure message would not tell them apart
        // without the field name.
        SCOPED_TRACE(gegeben);
        Payload p = payloadAus({w(gegeben, "200,00")});
        const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_609003", "Zaru_609004"});
        // Protects the access to `ist[0]` below. A failed ASSERT leaves the whole test function,
        // so a failure in the first pass also skips the second.
        ASSERT_EQ(ist.size(), 1u);
        EXPECT_EQ(ist[0].feld, "/AVZARU/Sammelposten_VZm4/E6017406");
        // With the opening value E6017405 given, the dissolution amount is what is lacking, hence
        // Zaru_609004; with E6017406 given it is the opening value, hence Zaru_609003.
        EXPECT_EQ(ist[0].regelName(), std::string(gegeben) == "E6017405" ? "Zaru_609004" : "Zaru_609003");
    }
}

// A grand total of 10 with no dissolution amount in any pool has nothing it could be the sum of.
// The container lies directly below the root, which gives three indices.
TEST(AvAbschlussGesamtsumme, GrandTotalRulesReportOnTheGrandTotal) {
    Payload p = payloadAus({w("E6017399", "10,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_609006"});
    ASSERT_EQ(ist.size(), 1u);
    expectFund(ist[0], "/AVZARU/GesamtSum/Zaru_609006", "/AVZARU/GesamtSum/E6017399", {1, 1, 1},
               "Es wurde die Summe der Auflösungsbeträge zu den Sammelposten nach § 6 Absatz 2a EStG angegeben, es "
               "wurden jedoch keine Angaben zu den Auflösungsbeträgen der Vorjahre getätigt.");
}

TEST(AvAbschlussZeilen, OnlyRowRulesFollowTheRunnersInstance) {
    // A car row with its opening value only and a car end total alone: called for instance 2, the row
    // rule ends at once while the total's single-state rule evaluates as usual.
    Payload p = payloadAus({w("E6007314", "50,00"), w("E6007325", "5,00")});
    // The lambda below holds a reference to this object. Declared before the hook, it is destroyed
    // after it, so the reference stays valid as long as the action exists.
    const R_oska_q41_2021 regelmenge(nullptr);
    test::RecordingHook hook;
    // The hook is not handed to `Lauf`, so it must exist with its action set before the run
    // starts. The action receives the runner's controller, so the extra calls below work on the
    // same payload and add their findings to the same result.
    hook.action = [&](std::string_view name, sorvikrules_52_0::MainValidatorController& c, const IndexVector&) {
        // Ties the extra calls to a single rule; without this check they would be repeated for the
        // other rules the hook is told about, and the expected list would no longer hold.
        if (name != "Zaru_609541") return;
        // Expected to stay silent, because instance 2 is not a row this payload fills. If it
        // evaluated row 1 regardless of the index, an additional Zaru_609541 would stand at the
        // head of the list.
        regelmenge.Zaru_609541(c, IndexVector{2});
        // Expected to report in spite of the index 2: the total exists once, so its rule does not
        // depend on the instance. This gives the first Zaru_609514 in the list; the second comes
        // from the runner's own call.
        regelmenge.Zaru_609514(c, IndexVector{2});
    };
    // A vector, because order and repetition are what is being tested; a set would merge the two
    // findings of Zaru_609514.
    std::vector<std::string> nummern;
    for (const Finding& f : Lauf{}.alle(p))
        if (f.regelName() == "Zaru_609541" || f.regelName() == "Zaru_609514") nummern.push_back(f.regelName());
    // The extra calls come before the runner's own: the row rules run before the total's rules.
    EXPECT_EQ(nummern, (std::vector<std::string>{"Zaru_609514", "Zaru_609541", "Zaru_609514"}));
}

TEST(AssetRegisterTotalsTable, EveryBodyHasItsDescription) {
    std::vector<std::string> koerper;
// The .def file is a list of calls to this macro, so including it here turns each entry into a
// statement that appends the rule's name as a string. The macro has to be defined before the
// include and is removed right after it, so that the name is free for another use of the list.
#define OSKA_ASSET_REGISTER_TOTALS_RULE(name) koerper.push_back(#name);
#include "rules-q41-2021/av_summen/AssetRegisterTotalsRules.def"
#undef OSKA_ASSET_REGISTER_TOTALS_RULE
    const engine::RegelTabelle& tabelle = assetRegisterTotalsRules();
    // The fixed number catches what the comparison of sizes below cannot: a rule dropped from the
    // list and the table together would leave the two equal. Adding or removing a rule therefore
    // means adjusting it here.
    EXPECT_EQ(koerper.size(), 71u);
    EXPECT_EQ(tabelle.alle().size(), koerper.size());
    for (const std::string& name : koerper) {
        SCOPED_TRACE(name);
        const engine::RegelBeschreibung& r = tabelle.regel(name);
        // Takes the part after the last slash, so "/AVZARU/GesamtSum/Zaru_609006" gives
        // "Zaru_609006". A description entered under the wrong name or with another rule's path
        // shows up here.
        EXPECT_EQ(r.pfad.substr(r.pfad.rfind('/') + 1), name);
        // With a start position of 0, `rfind` can match at the very beginning alone, which makes
        // this a test for the prefix: 0 if the path starts with it, `npos` otherwise.
        EXPECT_EQ(r.pfad.rfind("/AVZARU/", 0), 0u);
        EXPECT_EQ(r.art, engine::Meldungsart::Fehler);
        EXPECT_FALSE(r.meldung.empty());
    }
}

}  // namespace
}  // namespace oska_q41_2021
