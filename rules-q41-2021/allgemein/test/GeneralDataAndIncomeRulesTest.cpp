// The general-data and operating-income rules run end to end through the validator: payloads built
// from the edge cases of each rule and whether the rule reports; then the findings in detail (field,
// indices, text, order) where the edge case is about them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/allgemein/GeneralDataAndIncomeRules.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/frame/R_oska_q41_2021.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::expectFunde;
using test::Wert;
using test::payloadAus;

// One row of the parameterised suites: a payload, one rule number and whether that rule must
// report for it. The run executes the other rules too, but their findings are not judged, so a row
// needs only the values that matter to its own rule and may leave other mandatory fields empty.
struct Fall {
    const char* titel;
    // Compared as text with the short name of each finding, so it takes the form "Zaru_600010"
    // without the path in front. The spelling must match exactly: in a row with meldet false, a
    // number that no finding carries also gives the expected count of 0.
    std::string regel;  // rule number
    // May be empty: the row "without ZARU the mandatory field still fires" runs a payload with no
    // values and still expects a finding from 600010.
    std::vector<Wert> werte;
    // True stands for exactly one finding of the rule, false for none. A payload that makes the
    // rule fire on several rows does not fit here and needs a test of its own, such as the row
    // test for 600300 further down.
    bool meldet;
    // Left out in most rows, which then keep false. True only lifts the ban on formal findings and
    // does not demand one; the row for post code 1234, for instance, manages without it, while
    // legal form 999 from outside the key table needs it.
    bool formalerFehler = false;  // the payload breaks a formal check on purpose
};

// Googletest finds this overload by argument-dependent lookup and uses it to print the parameter
// of a failing case, for example "Zaru_600014: post code 1234". Without it the report would show
// the raw bytes of the struct. It has to stay in the namespace of Fall to be found.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

// A field of "/ZARU/Allg" or "/ZARU/Abw_Zeitraum", a total of an income category, a row of its list.
Wert allg(const std::string& feld, const std::string& text) { return {feld, {1, 1, 1}, text}; }
// All five indices are 1, which addresses the single total of a category. The total has the same
// number of indices as a list row, so only the field name tells the two apart.
Wert summe(const std::string& feld, const std::string& text) { return {feld, {1, 1, 1, 1, 1}, text}; }
// The row number goes into the fourth index and the others stay 1: row 2 of E6000103 becomes {1,
// 1, 1, 2, 1}. The tests below look for the same position in the indices of a finding.
Wert zeile(const std::string& feld, int32_t zeile, const std::string& text) { return {feld, {1, 1, 1, zeile, 1}, text}; }
// One index fewer than a category total. The rows here use it for E6001201, the overall total that
// rule 600271 compares with the category totals, as in 100 = 60 + 40.
Wert weitere(const std::string& feld, const std::string& text) { return {feld, {1, 1, 1, 1}, text}; }

// Carries no state; it only gives the four-part naming of the INSTANTIATE_TEST_SUITE_P groups one
// shared test body. A new group of cases needs another instantiation and no new code.
class RegelFall : public ::testing::TestWithParam<Fall> {};

// Builds the payload of the row, runs the complete rule set over it and counts the findings of the
// one rule under test. Running everything rather than the single rule also brings up the formal
// check, which the loop uses to verify the fixture itself.
TEST_P(RegelFall, MeldetWieErwartet) {
    const Fall& fall = GetParam();
    Payload p = payloadAus(fall.werte);
    Lauf lauf;
    // Errors and hints have to run together because the groups mix both kinds. The ratio rules
    // 600250 and 600272 are hints, so a run for errors alone would give 0 findings and fail their
    // rows that expect one.
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    const std::vector<Finding> alle = lauf.alle(p);
    int gefunden = 0;
    for (const Finding& f : alle) {
        // A value that the formal check rejects can make a rule silent or loud for the wrong
        // reason, so a row must declare such a value on purpose. The check is an EXPECT, so the
        // loop goes on and lists every rejected value of the fixture in one run.
        if (!fall.formalerFehler) {
            // Compares the raw rule field, because a formal finding carries this fixed word there,
            // where a finding of a business rule carries a path ending in its number.
            EXPECT_NE(f.regel, "formalePruefung") << "fixture value rejected: " << f.feld << " " << f.text;
        }
        // The short name drops the path: "/ZARU/BEin/Kleinunternehmer/Einz/Zaru_600300" counts as
        // "Zaru_600300". That lets a row name its rule without knowing where in the form the rule
        // hangs.
        if (f.regelName() == fall.regel) ++gefunden;
    }
    // Exact equality also catches a rule that reports twice where one finding is due, which a
    // plain "did it report" test would let through.
    EXPECT_EQ(gefunden, fall.meldet ? 1 : 0);
}

// Rules on partners, business, address and the deviating fiscal year.
INSTANTIATE_TEST_SUITE_P(
    AllgemeinUndZeitraum, RegelFall,
    ::testing::Values(
        Fall{"kind of business empty", "Zaru_600010", {allg("E6000016", "Muster")}, true},
        Fall{"kind of business given", "Zaru_600010", {allg("E6000017", "Tischlerei")}, false},
        Fall{"without ZARU the mandatory field still fires", "Zaru_600010", {}, true},
        Fall{"tax number case", "Zaru_600011", {{"OrdNrArt", {1, 1}, "S"}}, false},
        Fall{"new case without address", "Zaru_600011", {{"OrdNrArt", {1, 1}, "O"}}, true},
        Fall{"new case with lead tax number", "Zaru_600011", {{"OrdNrArt", {1, 1}, "O"}, allg("E6000026",
             "2181508150")},
             false, true},
        Fall{"new case with street only", "Zaru_600011", {{"OrdNrArt", {1, 1}, "O"}, allg("E6000023", "Weg 1")}, false},
        Fall{"street only", "Zaru_600013", {allg("E6000023", "Weg 1")}, true},
        Fall{"address complete", "Zaru_600013",
             {allg("E6000023", "Weg 1"), allg("E6000024", "12345"), allg("E6000025", "Ort")}, false},
        Fall{"address empty", "Zaru_600013", {allg("E6000017", "Tischlerei")}, false},
        Fall{"post code 12345", "Zaru_600014", {allg("E6000024", "12345")}, false},
        Fall{"post code 1234", "Zaru_600014", {allg("E6000024", "1234")}, true},
        Fall{"post code empty", "Zaru_600014", {allg("E6000017", "Tischlerei")}, false},
        Fall{"begin only", "Zaru_600022", {allg("E6000302", "01.07.")}, true},
        Fall{"end only", "Zaru_600022", {allg("E6000303", "30.06.2021")}, true},
        Fall{"begin and end", "Zaru_600022", {allg("E6000302", "01.07."), allg("E6000303", "30.06.2021")}, false},
        Fall{"end year 2021", "Zaru_600023", {allg("E6000303", "31.12.2021")}, false},
        Fall{"end year 2022", "Zaru_600023", {allg("E6000303", "30.06.2022")}, false},
        Fall{"end year 2020", "Zaru_600023", {allg("E6000303", "30.06.2020")}, true},
        Fall{"end year 2023", "Zaru_600023", {allg("E6000303", "30.06.2023")}, true},
        Fall{"end year of an empty end", "Zaru_600023", {allg("E6000017", "Tischlerei")}, false},
        Fall{"end 30.06.2021 before begin 01.07.", "Zaru_600025",
             {allg("E6000302", "01.07."), allg("E6000303", "30.06.2021")}, true},
        Fall{"end 30.06.2022 after begin 01.07.", "Zaru_600025",
             {allg("E6000302", "01.07."), allg("E6000303", "30.06.2022")}, false},
        Fall{"end 15.07.2021 before begin 20.07.", "Zaru_600025",
             {allg("E6000302", "20.07."), allg("E6000303", "15.07.2021")}, true},
        Fall{"end on the begin day", "Zaru_600025", {allg("E6000302", "15.07."), allg("E6000303", "15.07.2021")},
             false},
        Fall{"end in 2020", "Zaru_600025", {allg("E6000302", "01.01."), allg("E6000303", "31.12.2020")}, true},
        Fall{"end without begin", "Zaru_600025", {allg("E6000303", "31.12.2020")}, false},
        Fall{"end on the check date", "Zaru_600026", {allg("E6000303", "01.03.2022")}, false},
        Fall{"end the day after the check date", "Zaru_600026", {allg("E6000303", "02.03.2022")}, true}));

// Mandatory statements and the legal-form family.
INSTANTIATE_TEST_SUITE_P(
    PflichtangabenUndRechtsform, RegelFall,
    ::testing::Values(
        Fall{"name empty", "Zaru_600035", {allg("E6000017", "Tischlerei")}, true},
        Fall{"notice retrieval requested", "Zaru_600044",
             {allg("E6000017", "Tischlerei"), {"Bescheid", {1, 1, 1}, "1"}}, true},
        Fall{"notice retrieval declined", "Zaru_600044", {allg("E6000017", "Tischlerei"), {"Bescheid", {1, 1, 1}, "2"}},
             false},
        Fall{"notice retrieval without ZARU", "Zaru_600044", {{"Bescheid", {1, 1, 1}, "1"}}, false},
        Fall{"land question unanswered", "Zaru_600050", {allg("E6000017", "Tischlerei")}, true},
        Fall{"no land sold, disposals all zero", "Zaru_600051",
             {allg("E6000019", "2"), {"E6007020", {1, 1, 1, 1, 1}, "0,00"}, {"E6007021", {1, 1, 1, 1, 1}, "0,00"}}, false},
        Fall{"no land sold, one positive disposal row", "Zaru_600051",
             {allg("E6000019", "2"), {"E6007040", {1, 1, 1, 3, 1}, "500,00"}}, true},
        Fall{"land sold, disposal entered", "Zaru_600051", {allg("E6000019", "1"), {"E6007040", {1, 1, 1, 1, 1},
             "500,00"}},
             false},
        Fall{"name equals kind of business", "Zaru_600052",
             {allg("E6000016", "Tischlerei"), allg("E6000017", "Tischlerei")}, true},
        Fall{"name differs in letter case", "Zaru_600052",
             {allg("E6000016", "tischlerei"), allg("E6000017", "Tischlerei")}, false},
        Fall{"name differs by a trailing blank", "Zaru_600052",
             {allg("E6000016", "Tischlerei "), allg("E6000017", "Tischlerei")}, false, true},
        Fall{"name empty, kind given", "Zaru_600052", {allg("E6000017", "Tischlerei")}, false},
        Fall{"legal form empty", "Zaru_600065", {allg("E6000017", "Tischlerei")}, true},
        Fall{"GmbH with double housekeeping", "Zaru_600067",
             {allg("E6000602", "350"), {"E6003703", {1, 1, 1, 1, 1, 1}, "100,00"}}, true},
        Fall{"partnership with double housekeeping", "Zaru_600067",
             {allg("E6000602", "270"), {"E6003703", {1, 1, 1, 1, 1, 1}, "100,00"}}, false},
        Fall{"natural person with double housekeeping", "Zaru_600067",
             {allg("E6000602", "120"), {"E6003703", {1, 1, 1, 1, 1, 1}, "100,00"}}, false},
        Fall{"code outside the key table", "Zaru_600067",
             {allg("E6000602", "999"), {"E6003703", {1, 1, 1, 1, 1, 1}, "100,00"}}, false, true},
        Fall{"OHG with SZ", "Zaru_600066", {allg("E6000602", "210"), {"E6012501", {1, 1, 1}, "1,00"}}, true},
        Fall{"freelancer with SZ", "Zaru_600066", {allg("E6000602", "140"), {"E6012501", {1, 1, 1}, "1,00"}}, false},
        Fall{"freelancer, interest a cent above the limit, no SZ", "Zaru_600068",
             {allg("E6000602", "140"), {"E6004303", {1, 1, 1, 1, 1, 1}, "2050,01"}}, true},
        Fall{"freelancer, interest at the limit", "Zaru_600068",
             {allg("E6000602", "140"), {"E6004303", {1, 1, 1, 1, 1, 1}, "2050,00"}}, false},
        Fall{"freelancer, interest above the limit, with SZ", "Zaru_600068",
             {allg("E6000602", "140"), {"E6004303", {1, 1, 1, 1, 1, 1}, "3000,00"}, {"E6012501", {1, 1, 1}, "1,00"}}, false},
        Fall{"AG, interest above the limit", "Zaru_600068",
             {allg("E6000602", "310"), {"E6004303", {1, 1, 1, 1, 1, 1}, "3000,00"}}, false},
        Fall{"other partnership with withdrawals", "Zaru_600075",
             {allg("E6000602", "290"), {"E6006601", {1, 1, 1, 1, 1, 1}, "10,00"}}, true},
        Fall{"other partnership with a home office", "Zaru_600070",
             {allg("E6000602", "290"), {"E6003101", {1, 1, 1, 1, 1, 1, 1}, "10,00"}}, false},
        Fall{"GmbH with subsistence expenses", "Zaru_600069",
             {allg("E6000602", "350"), {"E6005002", {1, 1, 1, 1, 1, 1, 1}, "10,00"}}, true},
        Fall{"GmbH with a deductible home office", "Zaru_600070",
             {allg("E6000602", "350"), {"E6003101", {1, 1, 1, 1, 1, 1, 1}, "10,00"}}, true},
        Fall{"GmbH with a non-deductible home office", "Zaru_600071",
             {allg("E6000602", "350"), {"E6005102", {1, 1, 1, 1, 1, 1, 1}, "10,00"}}, true},
        Fall{"GmbH with car journeys", "Zaru_600072", {allg("E6000602", "350"), {"E6002701", {1, 1, 1, 1, 1, 1},
             "10,00"}},
             true},
        Fall{"GmbH with the distance allowance", "Zaru_600073",
             {allg("E6000602", "350"), {"E6003702", {1, 1, 1, 1, 1, 1}, "10,00"}}, true},
        Fall{"GmbH with the addition amount", "Zaru_600074", {allg("E6000602", "350"), {"E6007102", {1, 1, 1, 1},
             "10,00"}},
             true},
        Fall{"partnership with contributions", "Zaru_600076",
             {allg("E6000602", "220"), {"E6006701", {1, 1, 1, 1, 1, 1}, "10,00"}}, true},
        Fall{"natural person with contributions", "Zaru_600076",
             {allg("E6000602", "120"), {"E6006701", {1, 1, 1, 1, 1, 1}, "10,00"}}, false},
        Fall{"mutual insurer with a building-share description", "Zaru_600077",
             {allg("E6000602", "510"), {"E6007131", {1, 1, 1, 2, 1}, "Arbeitszimmer"}}, true}));

// Income type and its consequences.
INSTANTIATE_TEST_SUITE_P(
    Einkunftsart, RegelFall,
    ::testing::Values(
        Fall{"income type empty", "Zaru_600078", {allg("E6000017", "Tischlerei")}, true},
        Fall{"income type empty silences the depreciation rule", "Zaru_600082", {{"E6002101", {1, 1, 1, 1}, "-1,00"}},
             false},
        Fall{"owner assignment empty", "Zaru_600079", {allg("E6000603", "1")}, true},
        Fall{"farm without fiscal-year dates", "Zaru_600080", {allg("E6000603", "1")}, true},
        Fall{"farm with begin only", "Zaru_600080", {allg("E6000603", "1"), allg("E6000302", "01.07.")}, false},
        Fall{"farm with end only", "Zaru_600080", {allg("E6000603", "1"), allg("E6000303", "30.06.2022")}, false},
        Fall{"trade ending 30.06.2022", "Zaru_600081", {allg("E6000603", "3"), allg("E6000303", "30.06.2022")}, true},
        Fall{"trade ending 31.12.2021", "Zaru_600081", {allg("E6000603", "3"), allg("E6000303", "31.12.2021")}, false},
        Fall{"trade ending 30.06.2021", "Zaru_600081", {allg("E6000603", "3"), allg("E6000303", "30.06.2021")}, false},
        Fall{"farm ending 30.06.2022", "Zaru_600081", {allg("E6000603", "1"), allg("E6000303", "30.06.2022")}, false},
        Fall{"negative depreciation, trade", "Zaru_600082", {allg("E6000603", "2"), {"E6002101", {1, 1, 1, 1},
             "-1,00"}},
             true},
        Fall{"zero depreciation, trade", "Zaru_600082", {allg("E6000603", "2"), {"E6002101", {1, 1, 1, 1}, "0,00"}},
             false},
        Fall{"negative depreciation, farm", "Zaru_600082", {allg("E6000603", "1"), {"E6002101", {1, 1, 1, 1}, "-1,00"}},
             false},
        Fall{"negative asset-register depreciation, trade", "Zaru_600084",
             {allg("E6000603", "2"), {"E6007361", {1, 1, 1, 1, 1}, "-1,00"}}, true},
        Fall{"negative asset-register depreciation, farm", "Zaru_600084",
             {allg("E6000603", "1"), {"E6007361", {1, 1, 1, 1, 1}, "-1,00"}}, false},
        Fall{"free transfer with line 102 at 0", "Zaru_600086",
             {allg("E6000502", "2"), {"E6006702", {1, 1, 1, 1, 1}, "0,00"}}, true},
        Fall{"other transfer value with line 102", "Zaru_600086",
             {allg("E6000502", "1"), {"E6006702", {1, 1, 1, 1, 1}, "0,00"}}, false},
        Fall{"self-employment with the LuF supplement", "Zaru_600087",
             {allg("E6000603", "3"), {"E6700401", {1, 1, 1}, "1"}}, true},
        Fall{"trade with line 24", "Zaru_600087", {allg("E6000603", "2"), {"E6002402", {1, 1, 1}, "10,00"}}, false},
        Fall{"self-employment with line 25", "Zaru_600087", {allg("E6000603", "3"), {"E6002403", {1, 1, 1}, "10,00"}},
             true},
        Fall{"self-employment without LuF and lines", "Zaru_600087", {allg("E6000603", "3")}, false},
        Fall{"average-rate income, trade", "Zaru_600232", {allg("E6000603", "2"), summe("E6000301", "100,00")}, true},
        Fall{"average-rate income, income type empty", "Zaru_600232", {summe("E6000301", "100,00")}, false}));

// Totals of operating income and the two VAT-ratio hints (the all-rules run includes the hints).
INSTANTIATE_TEST_SUITE_P(
    BetriebseinnahmenSummen, RegelFall,
    ::testing::Values(
        Fall{"total empty", "Zaru_600253", {allg("E6000017", "Tischlerei")}, true},
        Fall{"total 0 without items", "Zaru_600260", {weitere("E6001201", "0,00")}, false},
        Fall{"total 100 without items", "Zaru_600260", {weitere("E6001201", "100,00")}, true},
        Fall{"total 100 = 60 + 40", "Zaru_600271",
             {weitere("E6001201", "100,00"), summe("E6000101", "60,00"), summe("E6000301", "40,00")}, false},
        Fall{"total 100 against 60 + 39", "Zaru_600271",
             {weitere("E6001201", "100,00"), summe("E6000101", "60,00"), summe("E6000301", "39,00")}, true},
        Fall{"line 12 never counts", "Zaru_600271", {weitere("E6001201", "100,00"), summe("E6000101", "60,00"),
                                                summe("E6000301", "40,00"), summe("E6000201", "5,00")},
             false},
        Fall{"line 12 given as 0, line 11 empty", "Zaru_600210", {summe("E6000201", "0,00")}, true},
        Fall{"line 14 = 0, line 16 empty", "Zaru_600240", {summe("E6000401", "0,00")}, false},
        Fall{"line 14 = 5, line 16 empty", "Zaru_600240", {summe("E6000401", "5,00")}, true},
        Fall{"5 percent: U = 498", "Zaru_600250", {summe("E6000401", "10000,00"), summe("E6000601", "498,00")}, true},
        Fall{"5 percent: U = 499", "Zaru_600250", {summe("E6000401", "10000,00"), summe("E6000601", "499,00")}, false},
        Fall{"5 percent: U empty", "Zaru_600250", {summe("E6000401", "10000,00")}, false},
        Fall{"5 percent: both 0", "Zaru_600250", {summe("E6000401", "0,00"), summe("E6000601", "0,00")}, false},
        Fall{"19 percent: U = 1902", "Zaru_600272", {summe("E6000401", "10000,00"), summe("E6000601", "1902,00")},
             true},
        Fall{"19 percent: U = 1901", "Zaru_600272", {summe("E6000401", "10000,00"), summe("E6000601", "1901,00")},
             false},
        Fall{"19 percent: line 18 alone, U = 952", "Zaru_600272", {summe("E6000801", "5000,00"), summe("E6000601",
             "952,00")},
             true},
        Fall{"19 percent: line 18 alone, U = 951", "Zaru_600272", {summe("E6000801", "5000,00"), summe("E6000601",
             "951,00")},
             false},
        Fall{"19 percent: negative base", "Zaru_600272",
             {summe("E6000401", "100,00"), summe("E6000801", "-200,00"), summe("E6000601", "99999,00")}, false}));

// The item lists of the income categories (Kleinunternehmer: rules 600300 to 600302).
INSTANTIATE_TEST_SUITE_P(
    BetriebseinnahmenPosten, RegelFall,
    ::testing::Values(
        Fall{"row with description and amount", "Zaru_600300",
             {zeile("E6000102", 1, "Verkauf"), zeile("E6000103", 1, "10,00")}, false},
        Fall{"description without amount: row rule", "Zaru_600300", {zeile("E6000102", 1, "Verkauf")}, false},
        Fall{"description without amount: missing-total rule", "Zaru_600301", {zeile("E6000102", 1, "Verkauf")}, false},
        Fall{"amount 0 without description: row rule", "Zaru_600300", {zeile("E6000103", 1, "0,00")}, false},
        Fall{"amount 0 without description: missing-total rule", "Zaru_600301", {zeile("E6000103", 1, "0,00")}, true},
        Fall{"negative amount without description", "Zaru_600300", {zeile("E6000103", 1, "-5,00")}, true},
        Fall{"row 120 is never evaluated", "Zaru_600300", {zeile("E6000103", 120, "5,00")}, false, true},
        Fall{"row 120 is never counted", "Zaru_600301", {zeile("E6000103", 120, "5,00")}, false, true},
        Fall{"amounts without total: sum rule silent", "Zaru_600302", {zeile("E6000103", 1, "5,00")}, false},
        Fall{"total without amounts: missing-total rule", "Zaru_600301", {summe("E6000101", "5,00")}, false},
        Fall{"total without amounts: sum rule", "Zaru_600302", {summe("E6000101", "5,00")}, false},
        Fall{"100 = 60 + 40", "Zaru_600302", {summe("E6000101", "100,00"), zeile("E6000103", 1, "60,00"),
                                         zeile("E6000103", 2, "40,00")},
             false},
        Fall{"100 against 60 + 40.01", "Zaru_600302",
             {summe("E6000101", "100,00"), zeile("E6000103", 1, "60,00"), zeile("E6000103", 2, "40,01")}, true},
        Fall{"100.00 against 100", "Zaru_600302", {summe("E6000101", "100,00"), zeile("E6000103", 1, "100,00")}, false},
        Fall{"last category, amount without description", "Zaru_600327", {{"E6001003", {1, 1, 1, 1, 1}, "5,00"}}, true},
        Fall{"last category, sum differs", "Zaru_600329",
             {{"E6001001", {1, 1, 1, 1, 1}, "6,00"}, {"E6001003", {1, 1, 1, 1, 1}, "5,00"}}, true}));

// Expected finding of an error rule, for comparison as a whole. The kind is fixed to "Fehler", so
// a hint cannot be described with it. The rule number is derived from the name, while the caller
// passes the full rule path separately.
Finding erwarteterFund(const std::string& regel, const std::string& name, const std::string& feld,
                       std::vector<int32_t> indizes, const std::string& text) {
    // The indices were taken by value, so they can be moved into the finding without touching the
    // caller's list.
    return {"Fehler", regel, test::regelNummer(name), feld, std::move(indizes), text};
}

// Rows 1 and 3 hold an amount other than zero without a description and must each report; row 2
// holds 0,00 and must not. One finding per row is expected, not one for the whole list.
TEST(BetriebseinnahmenPosten, RowFindingsNameEachRowInAscendingOrder) {
    // The total 12,00 is there to isolate the row rule: it equals 5 + 0 + 7, which keeps the sum
    // rule 600302 silent, and because it is present the missing-total rule 600301 has nothing to
    // report.
    Payload p = payloadAus({zeile("E6000103", 1, "5,00"), zeile("E6000103", 2, "0,00"), zeile("E6000103", 3, "7,00"),
                            summe("E6000101", "12,00")});
    // Adjacent literals are joined by the compiler, so the blank at the end of the first piece is
    // part of the message and must survive any new line break.
    const std::string text =
        "Die Bezeichnung und der Betrag zu Betriebseinnahmen als umsatzsteuerlicher Kleinunternehmer müssen in der "
        "Einzelaufstellung gemeinsam angegeben werden.";
    // The finding points at the description E6000102, the field that is missing, although the
    // payload fills only the amount E6000103. The fourth index, 1 and then 3, tells the user which
    // row to correct.
    expectFunde(Lauf{}.von(p, {"Zaru_600300", "Zaru_600301", "Zaru_600302"}),
                 {erwarteterFund("/ZARU/BEin/Kleinunternehmer/Einz/Zaru_600300", "Zaru_600300",
                                 "/ZARU/BEin/Kleinunternehmer/Einz/E6000102", {1, 1, 1, 1, 1}, text),
                  erwarteterFund("/ZARU/BEin/Kleinunternehmer/Einz/Zaru_600300", "Zaru_600300",
                                 "/ZARU/BEin/Kleinunternehmer/Einz/E6000102", {1, 1, 1, 3, 1}, text)});
}

TEST(BetriebseinnahmenPosten, MissingTotalThenSumThenRowOfEachCategory) {
    // Category 1 lacks its total; category 4 has a wrong total and an amount without description.
    Payload p = payloadAus({zeile("E6000103", 1, "5,00"), {"E6000401", {1, 1, 1, 1, 1}, "9,00"},
                            {"E6000403", {1, 1, 1, 2, 1}, "8,00"}});
    const std::vector<Finding> ist =
        Lauf{}.von(p, {"Zaru_600300", "Zaru_600301", "Zaru_600302", "Zaru_600309", "Zaru_600310", "Zaru_600311",
             "Zaru_600210"});
    // Reduced to short names so that one comparison covers both which rules reported and in what
    // order.
    std::vector<std::string> nummern;
    for (const Finding& f : ist) nummern.push_back(f.regelName());
    // Category 1 gives 600301 for the missing total, then 600300 for row 1. Category 4 gives
    // 600311 because 9 differs from 8, then 600309 for row 2. 600302 is silent without a total to
    // compare, and 600310 because its total is given.
    EXPECT_EQ(nummern, (std::vector<std::string>{"Zaru_600301", "Zaru_600300", "Zaru_600311", "Zaru_600309"}));
    // A missing total is reported on the empty total field itself, not on the row whose amount
    // made it necessary.
    EXPECT_EQ(ist[0].feld, "/ZARU/BEin/Kleinunternehmer/Sum/E6000101");
    // The only filled row of category 4 is row 2, so this shows that the finding keeps the real
    // row number and does not count the filled rows.
    EXPECT_EQ(ist[3].indizes, (std::vector<int32_t>{1, 1, 1, 2, 1}));
}

// Applies the same two payloads to every income category, so that a wrong field name or path in
// the rules of a single category shows up. The parameter rows above go into detail only for the
// first category and touch the last one briefly.
TEST(BetriebseinnahmenPosten, EveryCategoryChecksItsRowsAndItsTotal) {
    // What differs between the categories: the path segment, the first of three consecutive rule
    // numbers and the three fields. Everything else in the loop is derived from these.
    struct Kat {
        const char* name;
        int32_t nummer;  // row rule; missing-total rule + 1, sum rule + 2
        const char* summe;
        const char* bezeichnung;
        const char* betrag;
    };
    // The rule numbers rise by 3, so the ten triples cover 600300 to 600329 without overlap. The
    // field numbers follow no such pattern: Land_Forst has its description at E6000304 and
    // USt_StFrei at E6000503. They are therefore spelled out and cannot be computed.
    const Kat kategorien[] = {
        {"Kleinunternehmer", 600300, "E6000101", "E6000102", "E6000103"},
        {"Umsatz_nicht_steuerbar", 600303, "E6000201", "E6000202", "E6000203"},
        {"Land_Forst", 600306, "E6000301", "E6000304", "E6000305"},
        {"USt_StPflicht", 600309, "E6000401", "E6000402", "E6000403"},
        {"USt_StFrei", 600312, "E6000501", "E6000503", "E6000504"},
        {"USt_Vereinnahmt_Unentgeltl", 600315, "E6000601", "E6000605", "E6000606"},
        {"USt_Erstattet_Verrechnet", 600318, "E6000701", "E6000702", "E6000703"},
        {"Anlagevermoegen", 600321, "E6000801", "E6000802", "E6000803"},
        {"Nutzung_Priv_Kfz", 600324, "E6000901", "E6000902", "E6000903"},
        {"Entnahme_Sonst", 600327, "E6001001", "E6001002", "E6001003"},
    };
    for (const Kat& k : kategorien) {
        // Adds the category to every failure message inside the loop; the assertions themselves
        // look alike for all ten.
        SCOPED_TRACE(k.name);
        // Turns the number into the name used in findings, 600300 into "Zaru_600300". The next two
        // lines do the same for the missing-total rule and the sum rule.
        const std::string zeilenRegel = test::regelName(k.nummer);
        const std::string ohneSumme = test::regelName(k.nummer + 1);
        const std::string summenRegel = test::regelName(k.nummer + 2);
        // Common prefix of the rule paths and the field paths. The sum and missing-total rules
        // hang directly below it, the row rule below "/Einz".
        const std::string pfad = std::string("/ZARU/BEin/") + k.name;
        // Row 2 without description, total 7 against 1 + 5.
        Payload falscheSumme = payloadAus({zeile(k.bezeichnung, 1, "Verkauf"), zeile(k.betrag, 1, "1,00"),
                                           zeile(k.betrag, 2, "5,00"), summe(k.summe, "7,00")});
        // Two findings are due: the sum rule because 7 differs from 6, and the row rule because
        // row 2 has 5,00 without a description. The missing-total rule is requested too and must
        // be silent, as the total is given.
        const std::vector<Finding> a = Lauf{}.von(falscheSumme, {zeilenRegel, ohneSumme, summenRegel});
        // An ASSERT because the lines below index the result: with fewer findings they would read
        // past the end. It leaves the whole test, so the categories after a failing one are not
        // run.
        ASSERT_EQ(a.size(), 2u);
        // The sum finding comes first although its rule has the higher number: rules of the
        // category itself report before the rules of its rows.
        EXPECT_EQ(a[0].regel, pfad + "/" + summenRegel);
        EXPECT_EQ(a[0].feld, pfad + "/Sum/" + k.summe);
        EXPECT_EQ(a[1].regel, pfad + "/Einz/" + zeilenRegel);
        EXPECT_EQ(a[1].feld, pfad + "/Einz/" + k.bezeichnung);
        // Row 1 is complete, so the finding must name row 2.
        EXPECT_EQ(a[1].indizes, (std::vector<int32_t>{1, 1, 1, 2, 1}));
        // Row amounts without the total.
        Payload ohneTotal = payloadAus({zeile(k.bezeichnung, 1, "Verkauf"), zeile(k.betrag, 1, "1,00")});
        // The only row is complete and adds up to 1,00, which leaves just the missing total to
        // report. The sum rule must not fire as well, or the user would get two messages for one
        // gap.
        const std::vector<Finding> b = Lauf{}.von(ohneTotal, {zeilenRegel, ohneSumme, summenRegel});
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].regel, pfad + "/" + ohneSumme);
        EXPECT_EQ(b[0].feld, pfad + "/Sum/" + k.summe);
    }
}

// Covers the limit from both sides, and that exceeding it in both partner lists still gives a
// single finding.
TEST(AllgemeinRegeln, MoreThan500PartnersFireOnceOnTheFirstPartnerName) {
    const std::string text =
        "Es sind Werte zu mehr als 500 Beteiligten angegeben. Aktuell sind nur Angaben zu maximal 500 Beteiligten "
        "zulässig.";
    // Number of partner names to create in each of the two lists, and the findings expected from
    // 600003.
    struct Anzahlen {
        int32_t se;
        int32_t er;
        std::size_t funde;
    };
    // 500 and 500 make 1000 names but no finding, so each list is measured against the limit
    // separately and the two are not added up. 501 in the second list alone is enough, and 501 in
    // both still gives one finding.
    for (const Anzahlen& a : {Anzahlen{500, 500, 0}, Anzahlen{0, 501, 1}, Anzahlen{501, 501, 1}}) {
        SCOPED_TRACE(std::to_string(a.se) + " SE, " + std::to_string(a.er) + " ER");
        Payload p;
        // The first index numbers the partner and starts at 1, so the loop runs up to and
        // including the count. A count of 0 adds nothing.
        for (int32_t i = 1; i <= a.se; ++i) p.add("E6300001", {i, 1, 1}, "Partner");
        for (int32_t i = 1; i <= a.er; ++i) p.add("E6600001", {i, 1, 1}, "Partner");
        const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_600003"});
        ASSERT_EQ(ist.size(), a.funde);
        // The expected finding is the same in both reporting cases. With 0 and 501 it still points
        // at the first entry of E6300001, a field that this payload leaves empty, so the position
        // is fixed and does not show which list was too long.
        if (a.funde == 1)
            expectFunde(ist, {erwarteterFund("/ZARU/Allg/Zaru_600003", "Zaru_600003", "/SE/Bet/E6300001", {1, 1, 1},
                                              text)});
    }
}

// Checks that the field reference inside the message of 600035 is replaced before the finding is
// handed out.
TEST(AllgemeinRegeln, PlaceholderOfTheMandatoryNameIsExpanded) {
    // Only the kind of business is given, which leaves the name E6000016 empty and makes the
    // mandatory rule report.
    Payload p = payloadAus({allg("E6000017", "Tischlerei")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_600035"});
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].feld, "/ZARU/Allg/E6000016");
    // The raw placeholder, field number between "$" and "@", must no longer occur anywhere in the
    // text. The text is printed on failure to show what the expansion produced.
    EXPECT_EQ(ist[0].text.find("$E6000016@"), std::string::npos) << ist[0].text;
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test. The "$" belongs to the expected text: the expanded field name still begins with
    // it.
    EXPECT_EQ(ist[0].text.rfind("Auf der Anlage ZARU muss eine Angabe im Feld '$", 0), 0u) << ist[0].text;
}

// The same payload is run against two check dates, so only the date can cause the different
// result. A rule that read the system clock would give the same answer both times.
TEST(AllgemeinRegeln, TheTestDateIsTheReferenceOfTheFutureEnd) {
    Payload p = payloadAus({allg("E6000303", "30.06.2021")});
    Lauf lauf;
    // One day before the end of 30.06.2021 the end lies in the future and is reported. On the day
    // itself, set below, it no longer counts as future, so the comparison is strict.
    lauf.pruefdatum = boost::gregorian::date(2021, 6, 29);
    EXPECT_TRUE(lauf.meldet(p, "Zaru_600026"));
    lauf.pruefdatum = boost::gregorian::date(2021, 6, 30);
    EXPECT_FALSE(lauf.meldet(p, "Zaru_600026"));
}

// Runs one payload that breaks an error rule and one that breaks a hint under each rule kind, to
// show that the kind selects which of the two can report.
TEST(Regelarten, HintsRunOnlyInHintAndAllRuns) {
    struct Art {
        int32_t regelart;
        bool fehler;
        bool hinweis;
    };
    // Kind 0 runs errors only, 1 hints only and 3 both.
    for (const Art& a : {Art{0, true, false}, Art{1, false, true}, Art{3, true, true}}) {
        SCOPED_TRACE("rule kind " + std::to_string(a.regelart));
        // Line 14 = 5 without line 16 breaks 600240; line 16 = 0 against 10000 breaks the 5-percent hint.
        Payload fehlerPayload = payloadAus({summe("E6000401", "5,00")});
        Payload hinweisPayload = payloadAus({summe("E6000401", "10000,00"), summe("E6000601", "0,00")});
        Lauf lauf;
        lauf.regelart = a.regelart;
        EXPECT_EQ(lauf.meldet(fehlerPayload, "Zaru_600240"), a.fehler);
        // Fetches the findings rather than a yes or no, because the kind of the finding is checked
        // afterwards.
        const std::vector<Finding> hinweise = lauf.von(hinweisPayload, {"Zaru_600250"});
        // Stops here on a wrong count, which protects the access to the first element below.
        ASSERT_EQ(hinweise.size(), a.hinweis ? 1u : 0u);
        if (a.hinweis) {
            // The finding has to be marked as a hint, since error findings carry "Fehler" in the
            // same place.
            EXPECT_EQ(hinweise[0].kind, "Hinweis");
        }
    }
}

}  // namespace
}  // namespace oska_q41_2021

namespace oska_q41_2021 {
namespace {

// Compares the list of rule bodies in the .def file with the table of descriptions. Equal sizes,
// distinct numbers and a matching description for each name together mean that neither side has an
// entry the other lacks.
TEST(GeneralDataAndIncomeTable, EveryBodyHasItsDescription) {
    std::vector<std::string> koerper;
// Each entry of the .def file becomes one push_back of its own name as text, in the place where
// the file is included. The macro must be defined before the include and is removed afterwards, so
// that another user of the file can give it a different meaning.
#define OSKA_GENERAL_DATA_RULE(name) koerper.push_back(#name);
#include "rules-q41-2021/allgemein/GeneralDataAndIncomeRules.def"
#undef OSKA_GENERAL_DATA_RULE
    const engine::RegelTabelle& tabelle = generalDataAndIncomeRules();
    // The number is fixed on purpose: adding or removing a rule has to be followed here and in the
    // lower bound at the end of this test.
    EXPECT_EQ(koerper.size(), 73u);
    EXPECT_EQ(tabelle.alle().size(), koerper.size());
    std::set<std::string> nummern;
    for (const std::string& name : koerper) {
        SCOPED_TRACE(name);
        const engine::RegelBeschreibung& r = tabelle.regel(name);
        // The last segment of the path must be the rule name, as in "/ZARU/Allg/Zaru_600003". A
        // path without a slash would be compared whole, because the position after "not found"
        // wraps around to 0.
        EXPECT_EQ(r.pfad.substr(r.pfad.rfind('/') + 1), name);
        // The number is stored without its prefix, "600003" for "Zaru_600003". Together with the
        // path check this ties all three spellings of a rule to one another.
        EXPECT_EQ("Zaru_" + r.nummer, name);
        EXPECT_FALSE(r.meldung.empty());
        // Both lists of the range must have the same length, so that each entry in one has its
        // counterpart in the other.
        EXPECT_EQ(r.bereich.unten.size(), r.bereich.oben.size());
        nummern.insert(r.nummer);
    }
    // A set drops duplicates, so a number used twice would make it smaller than the list of names.
    EXPECT_EQ(nummern.size(), koerper.size());
    // Only a lower bound: bodies beyond these 73 do not break the test, but fewer would mean that
    // some of them were not built in.
    EXPECT_GE(R_oska_q41_2021::builtRuleBodyCount(), 73);
}

}  // namespace
}  // namespace oska_q41_2021
