// The profit-determination and supplementary-data rules run end to end through the validator:
// payloads built from the edge cases of each rule and whether the rule reports; then the item
// lists that share one rule triple, and the findings in detail (field, indices, kind, text, order).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-q41-2021/gewinnermittlung/ProfitDeterminationRules.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using sorvikrules_52_0::ValidierungsModus;

// Builds small payloads from field ids, indices and texts, has them validated and compares which
// rules report. f and z look up a field's path and make an entry from it, baue puts the entries
// behind one fixed main-form field, and alleFunde runs the result with errors and hints switched
// on. From there the parameterized cases count the findings of a single rule, the Postenlisten
// tests cross a table of rule triples with typical ways to fill a list, and the detail tests
// filter with nur and compare single findings. The closing test reads the rule table itself
// without a run. The tests share only constant tables, so each one builds its own payload and can
// run alone.
struct Eintrag {
    // The short field id, such as E6007506, not the path; formpfad finds the path when the indices
    // are worked out.
    std::string feld;
    // One 1-based index per level of the field's path, the field's own level included. A wrong
    // length or position would address another place in the form than the one the case means.
    std::vector<int32_t> indizes;
    // The value as it is typed into the form, with a decimal comma ("1000,01"). It stays text so
    // that cases can also hold input that fails the formal check, such as "1,001".
    std::string text;
};

// Walks all field records until one has the wanted id and returns its path. The search is linear
// and z runs it twice per entry, which is fine for fixtures of a few fields.
std::string formpfad(const std::string& id) {
    // Two sentinels end the loops: a null pointer closes the table of record arrays, and a record
    // with a null pfadName closes each array. The inner check has to come before the id is
    // compared, because the closing record is no real field.
    for (const sorvikrules_52_0::MetaFeldRecord* const* t = kFeldRecordTable; *t != nullptr; ++t)
        for (const sorvikrules_52_0::MetaFeldRecord* r = *t; r->pfadName != nullptr; ++r)
            if (id == r->uniqueName) return r->pfadName;
    // An unknown id must not pass silently, or a mistyped fixture would look like an empty field
    // and a case expecting 0 findings would succeed. Cases of the parameterized suites are built
    // while GoogleTest registers them, so there the exception ends the program before a test runs.
    throw std::invalid_argument("no field " + id);
}

// A field that does not repeat.
Eintrag f(const std::string& id, const std::string& text) {
    // The path is needed only for its depth; the entry itself keeps the short id.
    const std::string pfad = formpfad(id);
    // Every level gets index 1. E6009606 lies at
    // /ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm4/Sum/E6009606, which is five levels, so
    // its indices are {1, 1, 1, 1, 1}.
    return {id, std::vector<int32_t>(oska::util::pathLevels(pfad), 1), text};
}

// A field in row `nr` of its item list.
Eintrag z(const std::string& id, int32_t nr, const std::string& text) {
    // Starts from the non-repeating form with 1 at every level, so that only the row's own level
    // has to be changed below.
    Eintrag e = f(id, text);
    const std::string pfad = formpfad(id);
    // Cuts the path in front of the repeating level. This needs a field whose path contains
    // "/Einz/": without it find returns npos, the whole path would be kept, and the index written
    // next would lie behind the end of the vector. Totals therefore go through f.
    const std::string vorEinz = pfad.substr(0, pfad.find("/Einz/"));
    // The number of levels before Einz is also the zero-based position of Einz. For E6009608 three
    // levels precede it, so row 2 gives {1, 1, 1, 2, 1}; for E6005904 there are five, so row 3
    // gives {1, 1, 1, 1, 1, 3, 1}.
    e.indizes[oska::util::pathLevels(vorEinz)] = nr;
    return e;
}

Payload baue(const std::vector<Eintrag>& werte) {
    Payload p;
    p.add("E6000016", {1, 1, 1}, "Muster");  // the main form is present
    // Entries are added in the order the case lists them, and nothing is sorted or merged here. A
    // case that names the same field and row twice hands both to the payload.
    for (const Eintrag& e : werte) p.add(e.feld, e.indizes, e.text);
    return p;
}

// Runs a payload made from the entries and returns the findings of every rule, not just of the one
// under test, in the order the run delivers them. Callers do their own filtering. The pointer is
// optional; when given, it is overwritten in both directions, so its earlier value does not
// matter.
std::vector<Finding> alleFunde(const std::vector<Eintrag>& werte, bool* formal = nullptr) {
    Payload p = baue(werte);
    Lauf lauf;
    // Without this mode the hint rules would not be evaluated, and each case on a hint such as
    // Zaru_600714 that expects a finding would fail. The default run is used on purpose in
    // LimitFindingsNameTheCostsAndTheirKind.
    lauf.regelart = ValidierungsModus::ALLE;
    std::vector<Finding> out = lauf.alle(p);
    // Findings of the formal check come back in the same list as those of the rules and are told
    // apart by their rule text. One of them is enough to set the flag; which field failed is not
    // passed on.
    if (formal != nullptr)
        *formal = std::any_of(out.begin(), out.end(), [](const Finding& x) { return x.regel == "formalePruefung"; });
    return out;
}

// One parameter set: the values to fill in, one rule, and how often it should report. Limit cases
// usually come in pairs around the last permitted cent. The limit is expected to be rounded up:
// 40% of 333.33 is 133.332, so 133.34 passes and 133.35 is reported; 50% of 1000.01 is 500.005, so
// 500.01 passes and 500.02 is reported.
struct Fall {
    // Appears only in the failure output, and need not be unique: "no legal form" is used for
    // several rules.
    const char* titel;
    // The short rule name as regelName() returns it, for example Zaru_600684, not the full path
    // held in Finding::regel.
    std::string regel;
    // Only what the rule looks at is filled in, so other rules may well report on the same values.
    // Those findings are not counted.
    std::vector<Eintrag> werte;
    // 0 demands silence and is checked as strictly as a report. Row rules can report more than
    // once: Zaru_600690 expects 2 when rows 1 and 3 both have an amount but no description.
    int anzahl;  // findings of the rule
    // Set to true only where a value is meant to fail the formal check, such as a negative cost.
    // The default makes an accidental formal error in any other fixture fail the case.
    bool formalerFehler = false;
};

// GoogleTest uses this operator to print the parameter when a case fails. It has to stay in the
// namespace of Fall to be found by argument-dependent lookup; otherwise the output would be a dump
// of bytes.
std::ostream& operator<<(std::ostream& os, const Fall& c) { return os << c.regel << ": " << c.titel; }

// Needs no members, since everything a case uses is in its parameter. All INSTANTIATE_TEST_SUITE_P
// blocks below feed this one class, and their prefixes keep the test names apart.
class GewinnermittlungFall : public ::testing::TestWithParam<Fall> {};

// Runs one case and compares the exact number of findings, so a rule that reports twice for one
// mistake fails as well. Both checks are non-fatal, and a broken fixture thus shows its formal
// error next to the wrong count.
TEST_P(GewinnermittlungFall, MeldetWieErwartet) {
    const Fall& c = GetParam();
    // Filled by alleFunde in the loop header below, before the first finding is looked at.
    bool formal = false;
    int gefunden = 0;
    // Filtering by name is necessary because hardly any payload is free of other findings: even a
    // form with no entries is reported by Zaru_600640, Zaru_600641 and Zaru_600642 for its empty
    // profit lines.
    for (const Finding& x : alleFunde(c.werte, &formal))
        if (x.regelName() == c.regel) ++gefunden;
    // Guards the cases that expect 0. A value that fails the formal check can keep a rule quiet:
    // costs of -5 beside an addition of 90 give no finding of Zaru_600684. Without this check such
    // silence could be mistaken for a correct decision of the rule.
    EXPECT_EQ(formal, c.formalerFehler) << "formal check of the fixture";
    EXPECT_EQ(gefunden, c.anzahl);
}

// A negative amount fails the formal check of every earlier-year amount field.
const char* const kNegativ = "-5,00";

// Sets the income type, which decides whether a limit is reported as an error or as a hint. In the
// cases "1" is agriculture and leads to the hint rules, while "2" and "3" lead to the error rules.
// Leaving the entry out gives neither.
Eintrag art(const char* wert) { return f("E6000603", wert); }

// A 2019 row with costs 100 and the given addition, under an income type and a period that deviates
// from the calendar year.
std::vector<Eintrag> abweichend2019(const char* einkunft, const char* hinzurechnung) {
    // Both dates are needed for the period to count as deviating; cases with only the begin date
    // expect no finding from the 40% or the 50% error rule. Costs of 100 let the limits be read
    // directly: 45,00 is above 40% but within 50%, 50,00 just meets the higher limit and 50,01
    // exceeds it.
    return {art(einkunft), f("E6000302", "01.07."), f("E6000303", "30.06.2021"), z("E6007406", 1, "100,00"),
            z("E6007407", 1, hinzurechnung)};
}

// Investment deduction amounts: limits, rows, reductions, totals of the current and earlier years.
INSTANTIATE_TEST_SUITE_P(
    Investitionsabzug, GewinnermittlungFall,
    ::testing::Values(
        Fall{"2020: 50% of 1000.01 is 500.01", "Zaru_600684",
             {art("2"), z("E6007506", 1, "1000,01"), z("E6007507", 1, "500,01")}, 0},
        Fall{"2020: 500.02 above the limit", "Zaru_600684",
             {art("2"), z("E6007506", 1, "1000,01"), z("E6007507", 1, "500,02")}, 1},
        Fall{"2020: agriculture is the hint's case", "Zaru_600684",
             {art("1"), z("E6007506", 1, "1000,00"), z("E6007507", 1, "900,00")}, 0},
        Fall{"2020 hint: 50% of 333.33 is 166.67", "Zaru_600714",
             {art("1"), z("E6007506", 1, "333,33"), z("E6007507", 1, "166,67")}, 0},
        Fall{"2020 hint: 166.68 above", "Zaru_600714",
             {art("1"), z("E6007506", 1, "333,33"), z("E6007507", 1, "166,68")}, 1},
        Fall{"2020: no income type, no error", "Zaru_600684", {z("E6007506", 1, "100,00"), z("E6007507", 1, "90,00")},
             0},
        Fall{"2020: no income type, no hint", "Zaru_600714", {z("E6007506", 1, "100,00"), z("E6007507", 1, "90,00")},
             0},
        Fall{"2020: costs failed the formal check", "Zaru_600684",
             {art("2"), z("E6007506", 1, kNegativ), z("E6007507", 1, "90,00")}, 0, true},
        Fall{"2019: 40% of 333.33 is 133.34", "Zaru_600674",
             {art("3"), z("E6007406", 1, "333,33"), z("E6007407", 1, "133,34")}, 0},
        Fall{"2019: 133.35 above", "Zaru_600674",
             {art("3"), z("E6007406", 1, "333,33"), z("E6007407", 1, "133,35")}, 1},
        Fall{"2019: deviating period leaves 40% alone", "Zaru_600674",
             abweichend2019("2", "45,00"), 0},
        Fall{"2019: deviating period, 50% error", "Zaru_600688",
             abweichend2019("2", "50,01"), 1},
        Fall{"2019: deviating period, 50% not exceeded", "Zaru_600688",
             abweichend2019("2", "50,00"), 0},
        Fall{"2019: only the begin date", "Zaru_600674",
             {art("2"), f("E6000302", "01.07."), z("E6007406", 1, "100,00"), z("E6007407", 1, "90,00")}, 0},
        Fall{"2019: only the begin date, no 50% error", "Zaru_600688",
             {art("2"), f("E6000302", "01.07."), z("E6007406", 1, "100,00"), z("E6007407", 1, "90,00")}, 0},
        Fall{"2019: agriculture with period above 50%", "Zaru_600713",
             abweichend2019("1", "50,01"), 1},
        Fall{"2019: agriculture with period, 40 to 50%", "Zaru_600713",
             abweichend2019("1", "45,00"), 0},
        Fall{"2019: agriculture with period is no error", "Zaru_600688",
             abweichend2019("1", "90,00"), 0},
        Fall{"2019: agriculture without period", "Zaru_600713",
             {art("1"), z("E6007406", 1, "100,00"), z("E6007407", 1, "90,00")}, 0},
        Fall{"2018: 133.35 above 40% of 333.33", "Zaru_600664",
             {art("2"), z("E6007306", 1, "333,33"), z("E6007307", 1, "133,35")}, 1},
        Fall{"2018: 40% of 1000.01 is 400.01", "Zaru_600664",
             {art("2"), z("E6007306", 1, "1000,01"), z("E6007307", 1, "400,01")}, 0},
        Fall{"2018: agriculture gets the hint", "Zaru_600712",
             {art("1"), z("E6007306", 1, "333,33"), z("E6007307", 1, "133,35")}, 1},
        Fall{"2018: agriculture gets no error", "Zaru_600664",
             {art("1"), z("E6007306", 1, "333,33"), z("E6007307", 1, "133,35")}, 0},
        Fall{"2017: 450 above 400 despite a period", "Zaru_600706",
             {art("2"), f("E6000302", "01.07."), f("E6000303", "30.06.2021"), z("E6009603", 1, "1000,00"),
              z("E6009604", 1, "450,00")},
             1},
        Fall{"2017 hint", "Zaru_600711", {art("1"), z("E6009603", 1, "1000,00"), z("E6009604", 1, "450,00")}, 1},
        Fall{"2016: equal to the limit", "Zaru_600716",
             {art("2"), z("E6009609", 1, "1000,00"), z("E6009610", 1, "400,00")}, 0},
        Fall{"2016: 400.01 above 400", "Zaru_600716",
             {art("2"), z("E6009609", 1, "1000,00"), z("E6009610", 1, "400,01")}, 1},
        Fall{"2016: 1000.01 gives 400.01", "Zaru_600716",
             {art("2"), z("E6009609", 1, "1000,01"), z("E6009610", 1, "400,01")}, 0},
        Fall{"2016: 400.02 above 400.01", "Zaru_600716",
             {art("2"), z("E6009609", 1, "1000,01"), z("E6009610", 1, "400,02")}, 1},
        Fall{"2016: agriculture gets the hint", "Zaru_600718",
             {art("1"), z("E6009609", 1, "1000,00"), z("E6009610", 1, "400,01")}, 1},
        Fall{"2016: costs without addition", "Zaru_600716", {art("2"), z("E6009609", 1, "1000,00")}, 0},
        // Rows
        Fall{"2020: asset and costs, no addition", "Zaru_600683",
             {z("E6007505", 1, "Maschine"), z("E6007506", 1, "100,00")}, 1},
        Fall{"2020: only a reduction", "Zaru_600683", {z("E6007508", 1, "10,00")}, 0},
        Fall{"2020: only a reduction needs the total", "Zaru_600687", {z("E6007508", 1, "10,00")}, 1},
        Fall{"2020: a negative costs value is not empty", "Zaru_600683",
             {z("E6007505", 1, "Maschine"), z("E6007506", 1, kNegativ), z("E6007507", 1, "10,00")}, 0, true},
        Fall{"2018: asset and costs, no addition", "Zaru_600663",
             {z("E6007305", 1, "Maschine"), z("E6007306", 1, "100,00")}, 1},
        Fall{"2016: only the asset", "Zaru_600715", {z("E6009608", 1, "Maschine")}, 1},
        Fall{"2016: all three", "Zaru_600715",
             {z("E6009608", 1, "Maschine"), z("E6009609", 1, "10,00"), z("E6009610", 1, "4,00"),
              f("E6009607", "4,00")},
             0},
        Fall{"2016: only a reduction", "Zaru_600715", {z("E6009611", 1, "1,00")}, 0},
        Fall{"2016: a reduction in row 5 and no total", "Zaru_600721", {z("E6009611", 5, "1,00")}, 1},
        Fall{"2016: rows with a total", "Zaru_600721", {z("E6009611", 5, "1,00"), f("E6009607", "0,00")}, 0},
        // Reductions
        Fall{"2020: reduction 100 above 99.99", "Zaru_600686", {z("E6007507", 1, "99,99"), z("E6007508", 1, "100,00")},
             1},
        Fall{"2020: equal", "Zaru_600686", {z("E6007507", 1, "100,00"), z("E6007508", 1, "100,00")}, 0},
        Fall{"2020: reduction without addition", "Zaru_600686", {z("E6007508", 1, "100,00")}, 0},
        Fall{"2017: reduction above addition", "Zaru_600707", {z("E6009604", 1, "99,99"), z("E6009605", 1, "100,00")},
             1},
        Fall{"2016: reduction above addition", "Zaru_600717", {z("E6009610", 1, "99,99"), z("E6009611", 1, "100,00")},
             1},
        // Totals
        Fall{"current year: 1000 = 600 + 400", "Zaru_600449",
             {f("E6004804", "1000,00"), z("E6004808", 1, "600,00"), z("E6004808", 2, "400,00")}, 0},
        Fall{"current year: 600 + 399.99", "Zaru_600449",
             {f("E6004804", "1000,00"), z("E6004808", 1, "600,00"), z("E6004808", 2, "399,99")}, 1},
        Fall{"current year: amounts in rows 2 and 5", "Zaru_600448",
             {z("E6004808", 2, "1,00"), z("E6004808", 5, "2,00")}, 1},
        Fall{"current year: descriptions only", "Zaru_600448", {z("E6004807", 2, "Halle")}, 0},
        Fall{"2018: reductions stay out of the sum", "Zaru_600665",
             {f("E6007302", "1000,00"), z("E6007307", 1, "600,00"), z("E6007307", 2, "400,00"),
              z("E6007308", 1, "50,00")},
             0},
        Fall{"2018: 600 + 399.99", "Zaru_600665",
             {f("E6007302", "1000,00"), z("E6007307", 1, "600,00"), z("E6007307", 2, "399,99")}, 1},
        Fall{"2018: a total without rows", "Zaru_600665", {f("E6007302", "1000,00")}, 0},
        Fall{"2017: sum differs", "Zaru_600708", {f("E6009606", "10,00"), z("E6009604", 1, "9,00")}, 1},
        Fall{"2017: rows without total", "Zaru_600709", {z("E6009602", 1, "Maschine")}, 1},
        Fall{"2019: rows without total", "Zaru_600677", {z("E6007406", 3, "10,00")}, 1},
        Fall{"2016: 100 = 60 + 40", "Zaru_600720",
             {f("E6009607", "100,00"), z("E6009610", 1, "60,00"), z("E6009610", 2, "40,00")}, 0},
        Fall{"2016: 60 + 40.01", "Zaru_600720",
             {f("E6009607", "100,00"), z("E6009610", 1, "60,00"), z("E6009610", 2, "40,01")}, 1},
        Fall{"2016: an addition failed the formal check", "Zaru_600720",
             {f("E6009607", "100,00"), z("E6009610", 1, "60,00"), z("E6009608", 2, "x"), z("E6009610", 2, kNegativ)},
             0, true},
        // Corporations
        Fall{"KOE with the current-year total", "Zaru_600085", {f("E6000602", "350"), f("E6004804", "10,00")}, 1},
        Fall{"KOE without totals", "Zaru_600085", {f("E6000602", "350")}, 0},
        Fall{"PG with a total", "Zaru_600085", {f("E6000602", "210"), f("E6007502", "10,00")}, 0},
        Fall{"no legal form", "Zaru_600085", {f("E6004804", "10,00")}, 0},
        // 2016 only for agriculture with a deviating economic year
        Fall{"trade business", "Zaru_600719", {art("3"), f("E6009607", "10,00")}, 1},
        Fall{"agriculture with the calendar year", "Zaru_600719",
             {art("1"), f("E6009607", "10,00"), f("E6000302", "01.01."), f("E6000303", "31.12.2021")}, 1},
        Fall{"agriculture with a deviating year", "Zaru_600719",
             {art("1"), f("E6009607", "10,00"), f("E6000302", "01.07."), f("E6000303", "30.06.2021")}, 0},
        Fall{"agriculture, calendar year of 2020", "Zaru_600719",
             {art("1"), f("E6009607", "10,00"), f("E6000302", "01.01."), f("E6000303", "31.12.2020")}, 0},
        Fall{"agriculture, end date missing", "Zaru_600719", {art("1"), f("E6009607", "10,00"), f("E6000302",
             "01.01.")},
             0},
        Fall{"no total", "Zaru_600719", {art("3")}, 0},
        Fall{"no income type", "Zaru_600719", {f("E6009607", "10,00")}, 0}));

// Surcharges, partnership shares, partial-income and InvStG lists.
INSTANTIATE_TEST_SUITE_P(
    Korrekturlisten, GewinnermittlungFall,
    ::testing::Values(
        Fall{"only a correction amount", "Zaru_600453", {z("E6006909", 1, "5,00")}, 1},
        Fall{"all three", "Zaru_600453", {z("E6006906", 1, "A"), z("E6006907", 1, "5,00"), z("E6006909", 1, "2,00")},
             0},
        Fall{"description and amount", "Zaru_600453", {z("E6006906", 1, "A"), z("E6006907", 1, "5,00")}, 1},
        Fall{"InvStG row without description", "Zaru_600694", {z("E6008107", 2, "5,00"), z("E6008108", 2, "1,00")}, 1},
        Fall{"corrections without total correction", "Zaru_600456", {z("E6006909", 1, "5,00"), f("E6006902", "7,00")},
             1},
        Fall{"total without total correction", "Zaru_600646", {f("E6006902", "7,00")}, 1},
        Fall{"total correction without total", "Zaru_600646", {f("E6006903", "7,00")}, 1},
        Fall{"both totals", "Zaru_600646", {f("E6006902", "7,00"), f("E6006903", "7,00")}, 0},
        Fall{"amounts without total", "Zaru_600454", {z("E6006907", 4, "5,00")}, 1},
        Fall{"total differs from amounts", "Zaru_600455", {f("E6006902", "7,00"), z("E6006907", 4, "5,00")}, 1},
        Fall{"total correction differs", "Zaru_600457", {f("E6006903", "7,00"), z("E6006909", 4, "7,00")}, 0},
        Fall{"InvStG totals apart", "Zaru_600693", {f("E6008105", "1,00")}, 1},
        Fall{"InvStG amounts without total", "Zaru_600695", {z("E6008107", 1, "1,00")}, 1},
        Fall{"InvStG sum", "Zaru_600696", {f("E6008104", "3,00"), z("E6008107", 1, "1,00")}, 1},
        Fall{"InvStG corrections without total", "Zaru_600697", {z("E6008108", 1, "1,00")}, 1},
        Fall{"InvStG correction sum", "Zaru_600698", {f("E6008105", "3,00"), z("E6008108", 1, "3,00")}, 0},
        Fall{"TID, both positive", "Zaru_600658", {f("E6000602", "120"), f("E6006902", "1000,00"), f("E6006903",
             "200,00")},
             1},
        Fall{"TID, both negative", "Zaru_600658",
             {f("E6000602", "120"), f("E6006902", "-1000,00"), f("E6006903", "-200,00")}, 1},
        Fall{"TID, opposite signs", "Zaru_600658",
             {f("E6000602", "120"), f("E6006902", "1000,00"), f("E6006903", "-200,00")}, 0},
        Fall{"TID, correction 0", "Zaru_600658", {f("E6000602", "120"), f("E6006902", "1000,00"), f("E6006903",
             "0,00")},
             0},
        Fall{"TID, correction empty", "Zaru_600658", {f("E6000602", "120"), f("E6006902", "1000,00")}, 0},
        Fall{"PG, both positive", "Zaru_600658", {f("E6000602", "210"), f("E6006902", "1000,00"), f("E6006903",
             "200,00")},
             0},
        Fall{"no legal form", "Zaru_600658", {f("E6006902", "1000,00"), f("E6006903", "200,00")}, 0}));

// Tax-free income, non-deductible expenses, change of method, restructuring.
INSTANTIATE_TEST_SUITE_P(
    SteuerfreiUndWechsel, GewinnermittlungFall,
    ::testing::Values(
        Fall{"line 92 amount without description", "Zaru_600507", {z("E6007253", 1, "500,00")}, 1},
        Fall{"line 92 amount 0", "Zaru_600507", {z("E6007253", 1, "0,00")}, 0},
        Fall{"two line 102 rows without description", "Zaru_600690",
             {z("E6006706", 1, "5,00"), z("E6006706", 3, "-5,00"), f("E6006702", "0,00")}, 2},
        Fall{"line 92 sum with a row failed", "Zaru_600509",
             {f("E6007204", "100,00"), z("E6007253", 1, "60,00"), z("E6007253", 2, "30,00"),
              z("E6007252", 3, "x"), z("E6007253", 3, "1,001")},
             0, true},
        Fall{"line 92 sum 60 + 39.99", "Zaru_600509",
             {f("E6007204", "100,00"), z("E6007253", 1, "60,00"), z("E6007253", 2, "39,99")}, 1},
        Fall{"line 94 amounts in rows 2 and 5", "Zaru_600511", {z("E6007255", 2, "1,00"), z("E6007255", 5, "1,00")}, 1},
        Fall{"line 94 description alone", "Zaru_600511", {z("E6007254", 2, "x")}, 0},
        Fall{"600 + 500 above 1000", "Zaru_600681",
             {f("E6007206", "600,00"), f("E6007207", "500,00"), f("E6005301", "1000,00")}, 1},
        Fall{"exactly 1000", "Zaru_600681", {f("E6007206", "500,00"), f("E6007208", "500,00"), f("E6005301",
             "1000,00")},
             0},
        Fall{"only line 96 above", "Zaru_600681", {f("E6007208", "5,00"), f("E6005301", "1,00")}, 1},
        Fall{"no expenses total", "Zaru_600681", {f("E6007206", "600,00")}, 0},
        Fall{"line 102 description only", "Zaru_600692", {z("E6006705", 1, "x")}, 1},
        Fall{"line 102 description with total 0", "Zaru_600692", {z("E6006705", 1, "x"), f("E6006702", "0,00")}, 0},
        Fall{"sold, no change total", "Zaru_600043", {f("E6000502", "1")}, 1},
        Fall{"sold, change total 0", "Zaru_600043", {f("E6000502", "1"), f("E6006702", "0,00")}, 0},
        Fall{"transferred free of charge", "Zaru_600043", {f("E6000502", "2")}, 0},
        Fall{"no answer", "Zaru_600043", {}, 0},
        Fall{"KOE with restructuring costs", "Zaru_600679", {f("E6000602", "350"), f("E6007208", "100,00")}, 1},
        Fall{"PG with restructuring costs", "Zaru_600679", {f("E6000602", "200"), f("E6007208", "100,00")}, 0},
        Fall{"KOE without amounts", "Zaru_600679", {f("E6000602", "350")}, 0}));

// Corrected and taxable profit.
INSTANTIATE_TEST_SUITE_P(
    Gewinnzeilen, GewinnermittlungFall,
    ::testing::Values(
        Fall{"no line 104", "Zaru_600640", {}, 1}, Fall{"line 104 holds 0", "Zaru_600640", {f("E6006801", "0,00")}, 0},
        Fall{"no line 107", "Zaru_600641", {}, 1}, Fall{"no line 109", "Zaru_600642", {}, 1},
        Fall{"line 109 failed the formal check", "Zaru_600642", {f("E6007202", "1,001")}, 0, true},
        Fall{"5000 - 3000 + 200 - 500 = 1700", "Zaru_600648",
             {f("E6005501", "5000,00"), f("E6005601", "3000,00"), f("E6007206", "200,00"), f("E6004804", "500,00"),
              f("E6006801", "1700,00")},
             0},
        Fall{"1700.01", "Zaru_600648",
             {f("E6005501", "5000,00"), f("E6005601", "3000,00"), f("E6007206", "200,00"), f("E6004804", "500,00"),
              f("E6006801", "1700,01")},
             1},
        Fall{"a loss of 500", "Zaru_600648", {f("E6005501", "1000,00"), f("E6005601", "1500,00"), f("E6006801",
             "-500,00")},
             0},
        Fall{"every line with its sign", "Zaru_600648",
             {f("E6005501", "10000,00"), f("E6005601", "1000,00"), f("E6007203", "1,00"), f("E6007204", "2,00"),
              f("E6007205", "3,00"), f("E6007206", "10,00"), f("E6007207", "20,00"), f("E6007208", "30,00"),
              f("E6009607", "100,00"), f("E6009606", "200,00"), f("E6007302", "300,00"), f("E6007402", "400,00"),
              f("E6007502", "500,00"), f("E6006401", "1000,00"), f("E6004804", "2000,00"), f("E6006702", "-50,00"),
              f("E6006703", "5,00"), f("E6006801", "9509,00")},
             0},
        Fall{"no computation line", "Zaru_600648", {f("E6006801", "123,00")}, 0},
        Fall{"107 = 900 + 60 + 40", "Zaru_600644",
             {f("E6007002", "1000,00"), f("E6006801", "900,00"), f("E6008105", "60,00"), f("E6006903", "40,00")}, 0},
        Fall{"107 without line 106", "Zaru_600644",
             {f("E6007002", "1000,00"), f("E6006801", "900,00"), f("E6008105", "60,00")}, 1},
        Fall{"109 = 1000 + 200", "Zaru_600645", {f("E6007202", "1200,00"), f("E6007002", "1000,00"), f("E6007102",
             "200,00")},
             0},
        Fall{"109 = 1000", "Zaru_600645", {f("E6007202", "1000,00"), f("E6007002", "1000,00")}, 0},
        Fall{"110 = 104 whatever 105 holds", "Zaru_600661",
             {f("E6008503", "1000,00"), f("E6006801", "1000,00"), f("E6008105", "60,00")}, 0},
        Fall{"110 of 300 with only 108 of 200", "Zaru_600661", {f("E6008503", "300,00"), f("E6007102", "200,00")}, 1}));

// Grand totals of reserves and compensation items.
INSTANTIATE_TEST_SUITE_P(
    Ruecklagen, GewinnermittlungFall,
    ::testing::Values(
        Fall{"formation totals without grand total", "Zaru_600859", {f("E6006901", "5,00")}, 1},
        Fall{"reversal totals without grand total", "Zaru_600889", {f("E6005402", "5,00")}, 1},
        Fall{"formation grand total alone", "Zaru_600862", {f("E6006301", "5,00")}, 1},
        Fall{"reversal grand total alone", "Zaru_600884", {f("E6006302", "5,00")}, 1},
        Fall{"explanations alone", "Zaru_600891", {f("E6006320", "Text")}, 1},
        Fall{"explanations with reversal grand total", "Zaru_600891", {f("E6006320", "Text"), f("E6006302", "5,00")},
             0},
        Fall{"formation 10 against 5 + 4", "Zaru_600875",
             {f("E6006301", "10,00"), f("E6005901", "5,00"), f("E6005401", "4,00")}, 1},
        Fall{"formation 9 = 5 + 4", "Zaru_600875", {f("E6006301", "9,00"), f("E6005901", "5,00"), f("E6005401",
             "4,00")},
             0},
        Fall{"reversal differs", "Zaru_600990", {f("E6006302", "9,00"), f("E6005902", "5,00")}, 1},
        Fall{"item formed, no dissolution", "Zaru_600872", {f("E6005401", "10,00")}, 1},
        Fall{"item 0, no dissolution", "Zaru_600872", {f("E6005401", "0,00")}, 0},
        Fall{"1000 with 199.99", "Zaru_600873", {f("E6005401", "1000,00"), f("E6005402", "199,99")}, 0},
        Fall{"1000 with 199.98", "Zaru_600873", {f("E6005401", "1000,00"), f("E6005402", "199,98")}, 1},
        Fall{"item above income from fixed assets", "Zaru_600874", {f("E6005401", "10,00"), f("E6000801", "9,99")}, 1},
        Fall{"item equal to that income", "Zaru_600874", {f("E6005401", "10,00"), f("E6000801", "10,00")}, 0},
        Fall{"income from fixed assets empty", "Zaru_600874", {f("E6005401", "10,00")}, 0}));

// Withdrawals and deposits of sole proprietors.
INSTANTIATE_TEST_SUITE_P(
    EntnahmenEinlagen, GewinnermittlungFall,
    ::testing::Values(
        Fall{"PG without totals", "Zaru_600904", {f("E6000602", "210")}, 0},
        Fall{"KOE without totals", "Zaru_600904", {f("E6000602", "350")}, 0},
        Fall{"no legal form", "Zaru_600904", {}, 0},
        Fall{"key outside the table", "Zaru_600904", {f("E6000602", "999")}, 0, true},
        Fall{"both given as 0", "Zaru_600904", {f("E6000602", "120"), f("E6006601", "0,00"), f("E6006701", "0,00")}, 0},
        Fall{"deposits empty", "Zaru_600904", {f("E6000602", "140"), f("E6006601", "10,00")}, 1},
        Fall{"deposits below travel costs", "Zaru_600903",
             {f("E6000602", "190"), f("E6006601", "1,00"), f("E6006103", "500,00"), f("E6006701", "499,99")}, 1},
        Fall{"deposits equal to travel costs", "Zaru_600903",
             {f("E6000602", "190"), f("E6006103", "500,00"), f("E6006701", "500,00")}, 0},
        Fall{"deposits empty beside travel costs", "Zaru_600903", {f("E6000602", "110"), f("E6006103", "500,00")}, 1},
        Fall{"both empty", "Zaru_600903", {f("E6000602", "110")}, 0},
        Fall{"withdrawals below car use", "Zaru_600902",
             {f("E6000602", "120"), f("E6006701", "1,00"), f("E6004303", "2050,01"), f("E6000901", "3000,00"),
              f("E6006601", "2999,99")},
             1},
        Fall{"withdrawals equal to car use", "Zaru_600902",
             {f("E6000602", "120"), f("E6006701", "1,00"), f("E6004303", "2050,01"), f("E6000901", "3000,00"),
              f("E6006601", "3000,00")},
             0},
        Fall{"interest exactly 2050", "Zaru_600902",
             {f("E6000602", "120"), f("E6004303", "2050,00"), f("E6000901", "3000,00"), f("E6006601", "2999,99")}, 0},
        Fall{"no interest", "Zaru_600902", {f("E6000602", "120"), f("E6000901", "3000,00"), f("E6006601", "2999,99")},
             0},
        Fall{"withdrawals empty", "Zaru_600902", {f("E6000602", "120"), f("E6004303", "2050,01"), f("E6000901",
             "3000,00")},
             1},
        Fall{"no car use or withdrawals in kind", "Zaru_600902",
             {f("E6000602", "120"), f("E6004303", "9050,01"), f("E6006601", "1,00")}, 0}));

// ---- item lists with one rule triple -----------------------------------------------------------

struct Dreier {
    // The block of three consecutive numbers belongs to one list, so 600444 also stands for 600445
    // and 600446. A list whose rules are not numbered in this order cannot be added to the table.
    int32_t nummer;  // row rule; missing total + 1, sum + 2
    // Id of the list's total, a field that does not repeat and is therefore filled through f.
    const char* summe;
    // Id of the description in a row, filled through z.
    const char* bezeichnung;
    // Id of the amount in a row, filled through z. The three ids have the same type, so the
    // compiler does not notice if two are swapped in the table.
    const char* betrag;
};

// The row-rule numbers are at least three apart, which keeps the blocks from overlapping and lets
// a finding count for one list only. A new line here is tested with every fill pattern without
// further code.
constexpr Dreier kDreier[] = {
    {600444, "E6006401", "E6006403", "E6006404"}, {600447, "E6004804", "E6004807", "E6004808"},
    {600450, "E6006703", "E6006708", "E6006709"}, {600458, "E6005901", "E6005904", "E6005905"},
    {600461, "E6006901", "E6006904", "E6006905"}, {600464, "E6005401", "E6005403", "E6005404"},
    {600467, "E6005902", "E6005906", "E6005907"}, {600470, "E6005402", "E6005405", "E6005406"},
    {600480, "E6006601", "E6006603", "E6006604"}, {600483, "E6006701", "E6006704", "E6006707"},
    {600510, "E6007206", "E6007254", "E6007255"}, {600513, "E6007207", "E6007256", "E6007257"},
};

// Crosses the twelve lists with nine ways to fill them. Since the expected counts belong to the
// fill pattern and not to the list, all lists have to behave alike; a list with a rule of its own
// kind does not belong in kDreier.
TEST(Postenlisten, EachTripleGuardsItsOwnList) {
    // A fill pattern that knows only rows and texts, no field ids. The ids come from the Dreier it
    // is combined with.
    struct Belegung {
        const char* titel;
        std::vector<std::pair<int32_t, const char*>> beschreibungen;  // row, text
        // Row and text again. A row that appears here but not among the descriptions is one the
        // row rule may report.
        std::vector<std::pair<int32_t, const char*>> betraege;
        // Null and "0,00" are different cases: null leaves the total out of the payload, while
        // "0,00" would be a total that is present.
        const char* summe;  // nullptr: empty
        // Must hold exactly three numbers, as it is compared with a vector of three counters.
        std::vector<int> funde;  // findings of row rule, missing-total rule, sum rule
    };
    // An amount of 0 needs no description but does need a total, hence {0, 1, 0}. A description
    // alone or a total alone triggers none of the three rules. The case 0.10 + 0.20 matters
    // because these values added as binary doubles do not equal 0.30, so the sum has to be
    // compared exactly to the cent.
    const Belegung belegungen[] = {
        {"amount without description", {}, {{1, "5000,00"}}, "5000,00", {1, 0, 0}},
        {"two rows without description", {}, {{1, "1,00"}, {4, "2,00"}}, "3,00", {2, 0, 0}},
        {"description without amount", {{1, "x"}}, {}, nullptr, {0, 0, 0}},
        {"amount 0 without description", {}, {{1, "0,00"}}, nullptr, {0, 1, 0}},
        {"amounts in rows 2 and 5, no total", {{2, "a"}, {5, "b"}}, {{2, "1,00"}, {5, "1,00"}}, nullptr, {0, 1, 0}},
        {"100 = 60 + 40", {{1, "a"}, {2, "b"}}, {{1, "60,00"}, {2, "40,00"}}, "100,00", {0, 0, 0}},
        {"100 against 60 + 39.99", {{1, "a"}, {2, "b"}}, {{1, "60,00"}, {2, "39,99"}}, "100,00", {0, 0, 1}},
        {"0.30 = 0.10 + 0.20", {{1, "a"}, {2, "b"}}, {{1, "0,10"}, {2, "0,20"}}, "0,30", {0, 0, 0}},
        {"total without rows", {}, {}, "100,00", {0, 0, 0}},
    };
    for (const Dreier& d : kDreier) {
        for (const Belegung& b : belegungen) {
            // All combinations fail at the same source line, so the trace is what tells which list
            // and which fill pattern were running.
            SCOPED_TRACE(std::to_string(d.nummer) + ": " + b.titel);
            std::vector<Eintrag> werte;
            // The same pattern becomes a different payload for each list here, because only the
            // ids taken from d change.
            for (const auto& [zeile, text] : b.beschreibungen) werte.push_back(z(d.bezeichnung, zeile, text));
            for (const auto& [zeile, text] : b.betraege) werte.push_back(z(d.betrag, zeile, text));
            // Skipped for null, so that the missing-total rule sees an empty field and not an
            // empty text.
            if (b.summe != nullptr) werte.push_back(f(d.summe, b.summe));
            // Starts as true so that the check after the run can pass only if alleFunde has really
            // written the flag.
            bool formal = true;
            const std::vector<Finding> funde = alleFunde(werte, &formal);
            EXPECT_FALSE(formal);
            // Slot 0 counts the row rule, slot 1 the missing total and slot 2 the wrong sum, in
            // the order of Belegung::funde.
            std::vector<int> ist(3, 0);
            // The slot is the distance from the first number of the triple: for the list 600444 a
            // finding of 600446 goes to slot 2. Findings that match none of the three names are
            // passed over.
            for (const Finding& x : funde)
                for (int i = 0; i < 3; ++i)
                    if (x.regelName() == test::regelName(d.nummer + i)) ++ist[static_cast<std::size_t>(i)];
            // Compares all three counters at once, so a rule of the triple that reports without
            // being expected fails the combination too.
            EXPECT_EQ(ist, b.funde);
        }
    }
}

// Fills the rows of one list and the total of its counterpart, both with 10. If formation took the
// reversal total for its own, Zaru_600459 would find a total and stay silent, and the first
// expectation would fail; withdrawals and deposits are checked the same way.
TEST(Postenlisten, ListsOfTheSameNameStandApart) {
    // Formation reserves never count towards the reversal list, withdrawals never towards deposits.
    const std::vector<Finding> funde =
        alleFunde({z("E6005905", 1, "10,00"), f("E6005902", "10,00"), z("E6006604", 1, "10,00"),
                   f("E6006701", "10,00"), z("E6005904", 1, "a"), z("E6006603", 1, "b")});
    // A set records only whether a rule reported, not how often, so the counts below can be only 0
    // or 1.
    std::set<std::string> nummern;
    for (const Finding& x : funde) nummern.insert(x.regelName());
    // The numbers follow from kDreier: 600459 is 600458 + 1 and 600481 is 600480 + 1, the missing
    // totals; 600469 is 600467 + 2 and 600485 is 600483 + 2, the sum rules.
    EXPECT_EQ(nummern.count("Zaru_600459"), 1u);  // formation total missing
    EXPECT_EQ(nummern.count("Zaru_600481"), 1u);  // withdrawal total missing
    EXPECT_EQ(nummern.count("Zaru_600469"), 0u);  // reversal total has no rows
    EXPECT_EQ(nummern.count("Zaru_600485"), 0u);  // deposit total has no rows
}

// The amount has neither a description nor a total, which inside the form would make both the row
// rule and the missing-total rule report. Their silence therefore shows that row 100 does not
// reach them.
TEST(Postenlisten, RowsBeyond99AreNeverVisited) {
    bool formal = false;
    const std::vector<Finding> funde = alleFunde({z("E6006604", 100, "10,00")}, &formal);
    // Also ensures that the list of findings is not empty, so the loop below really has something
    // to check.
    EXPECT_TRUE(formal);  // row 100 lies outside the form
    // Checks every finding and not a filtered list, so a failure names the rule that reached the
    // row.
    for (const Finding& x : funde) {
        EXPECT_NE(x.regelName(), "Zaru_600480");
        EXPECT_NE(x.regelName(), "Zaru_600481");
    }
}

// ---- findings in detail ----------------------------------------------------------------------------

void erwarte(const Finding& ist, const std::string& art, const std::string& regelpfad, const std::string& feld,
             std::vector<int32_t> indizes, const std::string& text) {
    // Compares a finding in all its parts. The checks are non-fatal and show every difference at
    // once, but they are reported at these lines and not at the caller's, so the differing values
    // must tell which finding was meant.
    EXPECT_EQ(ist.kind, art);
    // Here the rule is given with the full path of its group, as in .../Einz/Zaru_600715, unlike
    // the short name that nur and Fall use.
    EXPECT_EQ(ist.regel, regelpfad);
    // The number is taken from the last six characters of the path: "Zaru_600715" gives "600715".
    // The path passed in must be at least six characters long, or substr throws.
    EXPECT_EQ(ist.regelNummer, regelpfad.substr(regelpfad.size() - 6));
    // The full path of the field, which need not be a field the payload has filled in.
    EXPECT_EQ(ist.feld, feld);
    // The row shows only here, since the field path is the same for every row of a list.
    EXPECT_EQ(ist.indizes, indizes);
    EXPECT_EQ(ist.text, text);
}

// Keeps the findings of the named rules without changing their order or dropping repeats. Both
// matter to the callers, which address the results by position and check their number.
std::vector<Finding> nur(const std::vector<Finding>& funde, const std::set<std::string>& nummern) {
    std::vector<Finding> out;
    for (const Finding& x : funde)
        if (nummern.count(x.regelName()) != 0) out.push_back(x);
    return out;
}

// Row 2 has only the asset and row 6 only the addition, so both are incomplete; row 3 has all
// three values and must not appear. Rows 1, 4 and 5 are empty and not reported either.
TEST(Gewinnermittlung, IncompleteRowsOf2016AreReportedInRowOrderOnTheAsset) {
    // The values of row 3 are deliberately not in the order of the form, with the asset last, so
    // completeness cannot depend on the order of entry. The total of 8 matches 4 + 4.
    const std::vector<Finding> ist =
        nur(alleFunde({z("E6009608", 2, "Maschine"), z("E6009609", 3, "10,00"), z("E6009610", 3, "4,00"),
                       z("E6009608", 3, "Halle"), z("E6009610", 6, "4,00"), f("E6009607", "8,00")}),
            {"Zaru_600715"});
    // Fatal, because the elements are accessed by index afterwards and a shorter list would be
    // read past its end.
    ASSERT_EQ(ist.size(), 2u);
    // Rule and field lie under the same group, so one prefix serves for both expected paths.
    const std::string ort = "/ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm5/Einz/";
    const std::string text =
        "Das einzelne Wirtschaftsgut, die tatsächlichen Anschaffungs-/Herstellungskosten und die Hinzurechnung des "
        "Investitionsabzugsbetrages nach § 7g Absatz 2 Satz 1 EStG aus 2016 (aufgrund Corona-Pandemie bei "
        "abweichendem WJ) müssen gemeinsam angegeben werden.";
    erwarte(ist[0], "Fehler", ort + "Zaru_600715", ort + "E6009608", {1, 1, 1, 2, 1}, text);
    // Row 6 contains no asset, yet the finding stands on the asset field: the place is fixed by
    // the rule and does not move to the value that was given.
    erwarte(ist[1], "Fehler", ort + "Zaru_600715", ort + "E6009608", {1, 1, 1, 6, 1}, text);
}

// Shows that exactly one of the three 2019 limit rules applies to a row, and how its finding
// looks. Filtering by all three names makes the size check prove the silence of the other two.
TEST(Gewinnermittlung, LimitFindingsNameTheCostsAndTheirKind) {
    // The addition of 60 is above both 40% and 50% of the costs of 100. The deviating period rules
    // out the 40% rule, and the income type "1" turns the 50% error into the hint. Row 2 is used
    // so that the row index differs from the default 1.
    const std::vector<Eintrag> werte{art("1"), f("E6000302", "01.07."), f("E6000303", "30.06.2021"),
                                     z("E6007406", 2, "100,00"), z("E6007407", 2, "60,00"), f("E6007402", "60,00")};
    const std::vector<Finding> ist = nur(alleFunde(werte), {"Zaru_600674", "Zaru_600688", "Zaru_600713"});
    ASSERT_EQ(ist.size(), 1u);
    const std::string ort = "/ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm2/Einz/";
    // The finding stands on the costs, E6007406, although its text speaks of the addition in
    // E6007407.
    erwarte(ist[0], "Hinweis", ort + "Zaru_600713", ort + "E6007406", {1, 1, 1, 2, 1},
            "Der Wert der Hinzurechnung des Investitionsabzugsbetrages nach § 7g Absatz 2 Satz 1 EStG aus 2019 darf "
            "bei einem abweichendem Wirtschaftsjahr maximal 50 Prozent der tatsächlichen "
            "Anschaffungs-/Herstellungskosten im Wirtschaftsjahr betragen.");

    // A run of errors only never evaluates the hint.
    Payload p = baue(werte);
    // The payload holds the same values that produced the hint above, so only the different mode
    // of the run can explain the silence.
    EXPECT_FALSE(Lauf{}.meldet(p, "Zaru_600713"));
}

// Only E6004804 is filled in, but the finding is expected on E6009606, which is empty here. Anyone
// who looks for the reported field in the input will not find it in such a case.
TEST(Gewinnermittlung, CorporationFindingStandsOnThe2017TotalWhicheverTotalIsGiven) {
    const std::vector<Finding> ist = nur(alleFunde({f("E6000602", "350"), f("E6004804", "10,00")}), {"Zaru_600085"});
    ASSERT_EQ(ist.size(), 1u);
    const std::string ort = "/ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm4/Sum/";
    // The path leads through Sum and not Einz, so no level repeats and all five indices are 1.
    erwarte(ist[0], "Fehler", ort + "Zaru_600085", ort + "E6009606", {1, 1, 1, 1, 1},
            "Angaben zu Investitionsabzugsbeträgen nach § 7g EStG in den Zeilen 96a, 96b, 97, 98, 99 und 101 der "
            "Anlage ZARU sind bei Körperschaften nicht zulässig, sondern ausschließlich auf der Anlage GK der "
            "Körperschaftsteuererklärung zu machen.");
}

// Leaving out the withdrawals breaks two rules at once. For Zaru_600902 the empty field counts as
// less than the 3000 of E6000901, and the interest of 2050,01 is just above the 2050 at which that
// rule still stays silent. Zaru_600904 reports because only the deposits are given.
TEST(Gewinnermittlung, EmptyWithdrawalsGiveTwoFindingsOnTheWithdrawalTotal) {
    const std::vector<Finding> ist = nur(alleFunde({f("E6000602", "120"), f("E6006701", "1,00"),
                                                    f("E6004303", "2050,01"), f("E6000901", "3000,00")}),
                                         {"Zaru_600902", "Zaru_600904"});
    // Must stop the test here, as the texts below are read from fixed positions.
    ASSERT_EQ(ist.size(), 2u);
    const std::string ort = "/ZARU/Zus_Angabe_EinzelUntern/Entnahme_Einlage/Entnahme/Sum/";
    // Both findings share field and indices, so only their texts tell them apart.
    for (const Finding& x : ist) {
        EXPECT_EQ(x.feld, ort + "E6006601");
        EXPECT_EQ(x.indizes, (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
    }
    // Fixes the order as well: the comparison with the car use comes before the demand for both
    // totals, which matches the ascending rule numbers.
    EXPECT_EQ(ist[0].text,
              "Der bei Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen eingetragene Wert darf nicht "
              "kleiner sein als die Summe der Werte Private Kfz-Nutzung und Sonstige Sach-, Nutzungs- und "
              "Leistungsentnahmen.");
    EXPECT_EQ(ist[1].text,
              "Die Entnahmen in Zeile 125 und Einlagen in Zeile 126 sind zwingend einzutragen (§ 4 Absatz 4a Satz 6 "
              "EStG).");
}

// Rows 1 and 3 have amounts without descriptions and give one finding each, while the empty row 2
// gives none. The total of 5001 equals 5000 + 1, so the missing-total and sum rules of the same
// triple stay silent, which the size check confirms.
TEST(Gewinnermittlung, ReserveRowFindingsUseTheirEightPositions) {
    const std::vector<Finding> ist =
        nur(alleFunde({z("E6005905", 1, "5000,00"), z("E6005905", 3, "1,00"), f("E6005901", "5001,00")}),
            {"Zaru_600458", "Zaru_600459", "Zaru_600460"});
    ASSERT_EQ(ist.size(), 2u);
    const std::string ort = "/ZARU/Erg_Angabe/Rueckl_stille_Reserve/Bildung_Uebertragung/Ruecklage_P6c_P6b/Einz/";
    const std::string text =
        "Die Bezeichnung und der Betrag zu Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR "
        "(Bildung/Übertragung) müssen in der Einzelaufstellung gemeinsam angegeben werden.";
    // The finding stands on the description, the value that is missing, and not on the amount that
    // was entered. The row is the sixth index because five levels precede Einz.
    erwarte(ist[0], "Fehler", ort + "Zaru_600458", ort + "E6005904", {1, 1, 1, 1, 1, 1, 1}, text);
    erwarte(ist[1], "Fehler", ort + "Zaru_600458", ort + "E6005904", {1, 1, 1, 1, 1, 3, 1}, text);
}

// Checks the table and not the behavior of its rules. Whoever adds or removes a rule has to adjust
// the totals here, and a rule lost by mistake is noticed even if no case above covers it.
TEST(Gewinnermittlung, TheTableHoldsEveryRuleOfTheGroupOnce) {
    const auto& alle = profitDeterminationRules().alle();
    // Drops repeated names, which is what makes the size comparison below meaningful.
    std::set<std::string> namen;
    int hinweise = 0;
    for (const auto& r : alle) {
        namen.insert(r.name);
        // A rule's kind decides whether an errors-only run evaluates it, so a hint entered as an
        // error by mistake would change such runs.
        if (r.art == engine::Meldungsart::Hinweis) ++hinweise;
    }
    // Equal sizes mean that no name occurs twice. With one duplicate among 110 rules the set would
    // hold 109 names.
    EXPECT_EQ(namen.size(), alle.size());
    EXPECT_EQ(alle.size(), 110u);
    EXPECT_EQ(hinweise, 5);  // 600711 to 600714 and 600718
}

}  // namespace
}  // namespace oska_q41_2021
