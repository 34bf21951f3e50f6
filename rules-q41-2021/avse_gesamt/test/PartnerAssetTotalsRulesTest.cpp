// The closing rules of the per-partner asset register run end to end through the validator: per
// family a table of payloads from its edge cases and which of the family's rules report; then the
// findings in detail (field, partner, row, text, rule path) where the edge case is about them.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/avse_gesamt/PartnerAssetTotalsRules.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::Wert;

// A field of partner `partner` at row `zeile` of its item list (1 for a field outside any list).
Wert w(const std::string& id, const std::string& text, int32_t zeile = 1, int32_t partner = 1) {
    // The row comes before the partner in the argument list, so w("E6507416", "50,00", 10, 2) is
    // row 10 of partner 2. Swapping the two still compiles, since both are int32_t.
    return test::amPfad(id, text, zeile, partner);
}

// "1,001" has three decimal places and fails the formal check of every amount field.
const char* const kUngueltig = "1,001";

// The rule numbers of each family.
const std::set<std::string> kNamen{"AVSE_656510", "AVSE_656512", "AVSE_656513"};
// Two rule kinds over the item columns. In the cases below, the 6569xx numbers report items whose
// column total is missing, and the 6578xx numbers report a total that differs from the sum of its
// items. Column E6507416 with total E6507417, for instance, has AVSE_656913 for the first and
// AVSE_657803 for the second.
const std::set<std::string> kSpalten{"AVSE_656911", "AVSE_656912", "AVSE_656913", "AVSE_656914", "AVSE_656915",
    "AVSE_656931", "AVSE_656932",
                                     "AVSE_656933", "AVSE_656934", "AVSE_656935", "AVSE_656941", "AVSE_656942",
                                         "AVSE_656943", "AVSE_656944",
                                     "AVSE_657802", "AVSE_657803", "AVSE_657804", "AVSE_657805", "AVSE_657807",
                                         "AVSE_657812", "AVSE_657813",
                                     "AVSE_657814", "AVSE_657815", "AVSE_657816", "AVSE_657822", "AVSE_657823",
                                         "AVSE_657824", "AVSE_657825"};
// Twelve rules, four for each of three asset classes: end value differs from the computed balance,
// balance negative, end value missing, and origin missing, meaning neither a start value nor
// additions are given.
const std::set<std::string> kSaldoSummen{"AVSE_658070", "AVSE_658073", "AVSE_658075", "AVSE_658077", "AVSE_658080",
    "AVSE_658082",
                                         "AVSE_659523", "AVSE_659524", "AVSE_659525", "AVSE_659526", "AVSE_659527",
                                             "AVSE_659528"};
// The same four checks per class as in kSaldoSummen, but applied to single item rows instead of
// the column totals. One faulty payload can therefore give several findings of the same number.
const std::set<std::string> kSaldoZeilen{"AVSE_658170", "AVSE_658173", "AVSE_658175", "AVSE_658177", "AVSE_658180",
    "AVSE_658182",
                                         "AVSE_659549", "AVSE_659550", "AVSE_659551", "AVSE_659552", "AVSE_659553",
                                             "AVSE_659554"};
// The pools of the four earlier years and the grand total E6517399. The cases below give the third
// and second year four rules each, and the first year, the fourth year and the grand total three
// each, which makes 17.
const std::set<std::string> kPools{"AVSE_656836", "AVSE_656959", "AVSE_656960", "AVSE_658071", "AVSE_658090",
    "AVSE_658091", "AVSE_658092",
                                   "AVSE_659001", "AVSE_659002", "AVSE_659003", "AVSE_659004", "AVSE_659005",
                                       "AVSE_659006", "AVSE_659007",
                                   "AVSE_659008", "AVSE_659521", "AVSE_659522"};

// One row of a case table. The tables fill it by position, so a new or reordered field changes the
// meaning of each initializer.
struct Fall {
    const char* titel;
    std::vector<Wert> werte;
    // A multiset, because the number of findings matters: two rows without a name must report
    // AVSE_656512 twice, and a set would also accept one report.
    std::multiset<std::string> melden;  // every finding of the watched family
};

// GoogleTest finds this overload through the namespace of Fall and prints the title with a failing
// case. Without it the parameter would show up as raw bytes, and the generated test names carry
// only an index.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.titel; }

// Only the numbers in familie are watched, so rules of other families may report on the same
// payload without failing the case. An expected list is complete for its own family and says
// nothing about the rest.
std::multiset<std::string> meldende(const std::vector<Wert>& werte, const std::set<std::string>& familie) {
    Payload p = payloadAus(werte);
    std::multiset<std::string> out;
    // regelName() gives the bare number that the family sets hold, while the field regel carries
    // the full path in front of it.
    for (const Finding& f : Lauf{}.von(p, familie)) out.insert(f.regelName());
    return out;
}

// Ties the family sets to the rule table in both directions. A rule added to the table but to no
// family fails here, and so does a number listed in a family that the table lacks.
TEST(AvseGesamt, TableHoldsEveryRuleOfTheGroupOnce) {
    std::set<std::string> erwartet;
    // Iterates over pointers because an initializer list of the sets themselves would copy each
    // one.
    for (const auto* familie : {&kNamen, &kSpalten, &kSaldoSummen, &kSaldoZeilen, &kPools})
        erwartet.insert(familie->begin(), familie->end());
    // Collected as a multiset so that a rule entered twice in the table stays visible; a set would
    // swallow the duplicate.
    std::multiset<std::string> namen;
    for (const engine::RegelBeschreibung& r : partnerAssetTotalsRules().alle()) namen.insert(r.name);
    EXPECT_EQ(namen, std::multiset<std::string>(erwartet.begin(), erwartet.end()));
    // 3 + 28 + 12 + 12 + 17 = 72. The count also catches a number placed in two families: erwartet
    // would merge it, and the comparison above could still pass with 71 rules.
    EXPECT_EQ(namen.size(), 72u);
}

// Defines a fixture class and its single parameterized test for one family. The class name given
// here must be repeated as the second argument of INSTANTIATE_TEST_SUITE_P, which supplies the
// cases. The comparison is exact, so an unexpected finding fails a case just as a missing one
// does.
#define AVSE_FAMILIE(Klasse, familie)                                          \
    class Klasse : public ::testing::TestWithParam<Fall> {};                   \
    TEST_P(Klasse, GenauDieseRegelnMelden) {                                   \
        EXPECT_EQ(meldende(GetParam().werte, familie), GetParam().melden);     \
    }

// The name cases below treat 0,00 and negative amounts as values that need a name. An amount that
// fails the formal check does not demand one, and a name that fails it still does not count as
// empty.
AVSE_FAMILIE(AvseNamen, kNamen)
AVSE_FAMILIE(AvseSpalten, kSpalten)
AVSE_FAMILIE(AvseSaldoSummen, kSaldoSummen)
AVSE_FAMILIE(AvseSaldoZeilen, kSaldoZeilen)
AVSE_FAMILIE(AvsePools, kPools)

INSTANTIATE_TEST_SUITE_P(
    Faelle, AvseNamen,
    ::testing::Values(
        Fall{"amount without name", {w("E6507416", "5,00")}, {"AVSE_656510"}},
        Fall{"two rows without name", {w("E6507432", "5,00", 1), w("E6507442", "0,00", 4)}, {"AVSE_656512",
             "AVSE_656512"}},
        Fall{"name and amount", {w("E6507511", "Ware"), w("E6507518", "5,00")}, {}},
        Fall{"name alone", {w("E6507411", "Anteil")}, {}},
        Fall{"negative additions are a value", {w("E6507514", "-5,00")}, {"AVSE_656513"}},
        Fall{"amount not available opens nothing", {w("E6507412", kUngueltig)}, {}},
        Fall{"name not available is not empty", {w("E6507411", kUngueltig), w("E6507412", "1,00")}, {}}));

// A missing total is reported once per column however many rows are filled, and a total of 0,00
// counts as given: 5,00 against 0,00 is a difference, not a missing total. Gaps between rows add
// nothing. Sums must be exact to the cent, so 0,10 + 0,20 against 0,31 reports. One row that fails
// the formal check silences both rules of its column, because the sum is then unknown.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AvseSpalten,
    ::testing::Values(
        Fall{"row 57 without total", {w("E6507416", "5,00", 57)}, {"AVSE_656913"}},
        Fall{"several rows still one finding", {w("E6507442", "1,00", 1), w("E6507442", "2,00", 2)}, {"AVSE_656935"}},
        Fall{"total 0,00 beside items is given, differs from 5",
             {w("E6507514", "5,00"), w("E6507515", "0,00")},
             {"AVSE_657822"}},
        Fall{"100 + 200 = 300", {w("E6507416", "100,00", 1), w("E6507416", "200,00", 2), w("E6507417", "300,00")}, {}},
        Fall{"100 + 200 against 250",
             {w("E6507416", "100,00", 1), w("E6507416", "200,00", 2), w("E6507417", "250,00")},
             {"AVSE_657803"}},
        Fall{"empty row between adds nothing",
             {w("E6507434", "50,00", 1), w("E6507434", "25,00", 3), w("E6507435", "75,00")},
             {}},
        Fall{"rows 3 and 99", {w("E6507512", "1,00", 3), w("E6507512", "2,00", 99), w("E6507513", "3,00")}, {}},
        Fall{"exact cents 0,10 + 0,20 against 0,31",
             {w("E6507518", "0,10", 1), w("E6507518", "0,20", 2), w("E6507519", "0,31")},
             {"AVSE_657824"}},
        Fall{"0 against 0", {w("E6507420", "0,00"), w("E6507421", "0,00")}, {}},
        Fall{"total without items", {w("E6507413", "5,00")}, {}},
        Fall{"a row not available keeps both silent", {w("E6507432", kUngueltig), w("E6507433", "5,00")}, {}}));

// The computed balance is start value plus additions minus disposals, with empty terms counting as
// zero. A negative balance replaces the comparison: 100 - 150 = -50 reports AVSE_658073 but not
// also the difference to 0,00. An end value standing alone reports only its missing origin.
// Disposals alone, as in the current assets case, report only the missing end value. Item rows in
// the payload do not trigger these rules.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AvseSaldoSummen,
    ::testing::Values(
        Fall{"1000 + 500 - 300 = 1200",
             {w("E6507415", "1000,00"), w("E6507417", "500,00"), w("E6507421", "300,00"), w("E6507423", "1200,00")},
             {}},
        Fall{"1000 + 500 - 300 against 1100",
             {w("E6507415", "1000,00"), w("E6507417", "500,00"), w("E6507421", "300,00"), w("E6507423", "1100,00")},
             {"AVSE_658070"}},
        Fall{"100 - 150 against 0: only the negative rule",
             {w("E6507415", "100,00"), w("E6507421", "150,00"), w("E6507423", "0,00")},
             {"AVSE_658073"}},
        Fall{"disposals alone: negative and origin missing", {w("E6507441", "50,00"), w("E6507443", "1,00")},
             {"AVSE_658077", "AVSE_659526"}},
        Fall{"balance 0 against 10", {w("E6507435", "0,00"), w("E6507443", "10,00")}, {"AVSE_658075"}},
        Fall{"end empty", {w("E6507417", "5,00")}, {"AVSE_659523"}},
        Fall{"current assets 800 + 200 - 100 = 900",
             {w("E6507513", "800,00"), w("E6507515", "200,00"), w("E6507517", "100,00"), w("E6507519", "900,00")},
             {}},
        Fall{"current assets against 1000",
             {w("E6507513", "800,00"), w("E6507515", "200,00"), w("E6507517", "100,00"), w("E6507519", "1000,00")},
             {"AVSE_658080"}},
        Fall{"current assets negative", {w("E6507513", "1,00"), w("E6507517", "2,00"), w("E6507519", "0,00")},
             {"AVSE_658082"}},
        Fall{"current assets end alone", {w("E6507519", "1,00")}, {"AVSE_659528"}},
        Fall{"current assets end empty", {w("E6507517", "1,00")}, {"AVSE_659527"}},
        Fall{"a term not available", {w("E6507415", kUngueltig), w("E6507417", "1,00"), w("E6507423", "9,00")}, {}},
        Fall{"rows never open the totals rules", {w("E6507422", "5,00"), w("E6507416", "1,00")}, {}}));

// Row balances follow the formula of the totals, with one contrast: disposals alone report both
// the missing end value and the missing origin. The negative rule needs an end value, so 5 - 9
// with none entered gives only AVSE_659549. For current assets the costs field E6507512 is the
// start value, whereas the costs field E6507412 of the financial assets is left out. Three faulty
// rows with two findings each give six entries.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AvseSaldoZeilen,
    ::testing::Values(
        Fall{"1000 + 500 - 300 = 1200",
             {w("E6507414", "1000,00"), w("E6507416", "500,00"), w("E6507420", "300,00"), w("E6507422", "1200,00")},
             {}},
        Fall{"against 1200,01",
             {w("E6507414", "1000,00"), w("E6507416", "500,00"), w("E6507420", "300,00"), w("E6507422", "1200,01")},
             {"AVSE_658170"}},
        Fall{"V alone: origin missing", {w("E6507422", "5,00")}, {"AVSE_659550"}},
        Fall{"disposals alone: both of the pair", {w("E6507440", "5,00")}, {"AVSE_659551", "AVSE_659552"}},
        Fall{"V 0 and disposals 400: negative and origin missing", {w("E6507440", "400,00"), w("E6507442", "0,00")},
             {"AVSE_658177", "AVSE_659552"}},
        Fall{"100 - 300 against 0: only the negative rule",
             {w("E6507434", "100,00"), w("E6507440", "300,00"), w("E6507442", "0,00")},
             {"AVSE_658177"}},
        Fall{"negative additions: 200 - 300 against 0",
             {w("E6507512", "200,00"), w("E6507514", "-300,00"), w("E6507518", "0,00")},
             {"AVSE_658182"}},
        Fall{"current assets: costs alone", {w("E6507512", "5,00")}, {"AVSE_659553"}},
        Fall{"financial costs take no part", {w("E6507412", "5,00")}, {}},
        Fall{"V 0,01 against S 0,00", {w("E6507512", "0,00"), w("E6507518", "0,01")}, {"AVSE_658180"}},
        Fall{"V empty", {w("E6507414", "5,00"), w("E6507420", "9,00")}, {"AVSE_659549"}},
        Fall{"S given, V not available", {w("E6507414", "5,00"), w("E6507422", kUngueltig)}, {}},
        Fall{"three faulty rows",
             {w("E6507516", "1,00", 1), w("E6507516", "1,00", 2), w("E6507516", "1,00", 99)},
             {"AVSE_659553", "AVSE_659553", "AVSE_659553", "AVSE_659554", "AVSE_659554", "AVSE_659554"}},
        Fall{"totals never enter", {w("E6507415", "5,00"), w("E6507423", "9,00")}, {}}));

// For the first three years the end value should be start minus dissolution amount; the fourth
// year has no end field, and its amount must equal the start. Many cases also fill E6517399 with
// the same amount, which keeps the grand total rules of this family quiet. An empty amount counts
// as zero, so 1000 against 900 reports. In the fourth year a lone 0,00 needs no counterpart, yet a
// current-year total of 0,00 is enough to demand a grand total.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AvsePools,
    ::testing::Values(
        Fall{"third year 1000 - 200 = 800",
             {w("E6517401", "1000,00"), w("E6517402", "200,00"), w("E6517403", "800,00"), w("E6517399", "200,00")},
             {}},
        Fall{"third year against 700",
             {w("E6517401", "1000,00"), w("E6517402", "200,00"), w("E6517403", "700,00"), w("E6517399", "200,00")},
             {"AVSE_656836"}},
        Fall{"third year no amount, 1000 against 900", {w("E6517401", "1000,00"), w("E6517403", "900,00")},
             {"AVSE_656836"}},
        Fall{"third year 100 - 200: only the negative rule",
             {w("E6517401", "100,00"), w("E6517402", "200,00"), w("E6517403", "50,00"), w("E6517399", "200,00")},
             {"AVSE_658092"}},
        Fall{"third year start alone", {w("E6517401", "5,00")}, {"AVSE_659001"}},
        Fall{"third year amount alone", {w("E6517402", "5,00"), w("E6517399", "5,00")},
             {"AVSE_659001", "AVSE_659002"}},
        Fall{"third year end alone", {w("E6517403", "5,00")}, {"AVSE_659002"}},
        Fall{"second year 600 - 200 against 500",
             {w("E6517396", "600,00"), w("E6517397", "200,00"), w("E6517398", "500,00"), w("E6517399", "200,00")},
             {"AVSE_658071"}},
        Fall{"second year start empty, amount 200, residual 0",
             {w("E6517397", "200,00"), w("E6517398", "0,00"), w("E6517399", "200,00")},
             {"AVSE_658091", "AVSE_659008"}},
        Fall{"second year start alone", {w("E6517396", "5,00")}, {"AVSE_659007"}},
        Fall{"first year 100 - 300",
             {w("E6517392", "100,00"), w("E6517393", "300,00"), w("E6517394", "0,00"), w("E6517399", "300,00")},
             {"AVSE_658090"}},
        Fall{"first year end alone", {w("E6517394", "1,00")}, {"AVSE_659522"}},
        Fall{"first year start alone", {w("E6517392", "1,00")}, {"AVSE_659521"}},
        Fall{"first year end not available", {w("E6517392", "1,00"), w("E6517394", kUngueltig)}, {}},
        Fall{"fourth year 250 = 250", {w("E6517405", "250,00"), w("E6517406", "250,00"), w("E6517399", "250,00")},
             {}},
        Fall{"fourth year 200 against 250",
             {w("E6517405", "250,00"), w("E6517406", "200,00"), w("E6517399", "200,00")},
             {"AVSE_656959"}},
        Fall{"fourth year amount 100 without start", {w("E6517406", "100,00"), w("E6517399", "100,00")},
             {"AVSE_659003"}},
        Fall{"fourth year amount 0 without start", {w("E6517406", "0,00"), w("E6517399", "0,00")}, {}},
        Fall{"fourth year start 250 without amount", {w("E6517405", "250,00")}, {"AVSE_659004"}},
        Fall{"fourth year start 0 without amount", {w("E6517405", "0,00")}, {}},
        Fall{"grand total 100 + 150 + 250 = 500",
             {w("E6507394", "100,00"), w("E6517392", "150,00"), w("E6517393", "150,00"), w("E6517394", "0,00"),
              w("E6517405", "250,00"), w("E6517406", "250,00"), w("E6517399", "500,00")},
             {}},
        Fall{"grand total against 400",
             {w("E6507394", "100,00"), w("E6517392", "150,00"), w("E6517393", "150,00"), w("E6517394", "0,00"),
              w("E6517405", "250,00"), w("E6517406", "250,00"), w("E6517399", "400,00")},
             {"AVSE_656960"}},
        Fall{"current-year total alone, grand total missing", {w("E6507394", "0,00")}, {"AVSE_659005"}},
        Fall{"grand total without amounts", {w("E6517399", "5,00")}, {"AVSE_659006"}},
        Fall{"current-year rows are no amount", {w("E6507385", "5,00"), w("E6517399", "5,00")}, {"AVSE_659006"}}));

// ---- findings in detail ---------------------------------------------------------------------------

Finding einzige(const std::vector<Wert>& werte, const std::string& nummer) {
    // The payload is run with just the one number watched, so other rules triggered by the same
    // values do not disturb the detail tests.
    Payload p = payloadAus(werte);
    const std::vector<Finding> f = Lauf{}.von(p, {nummer});
    // Throws because the ASSERT macros work only in functions returning void. GoogleTest turns the
    // exception into a failure of the calling test, and front() is never reached on an empty
    // vector.
    if (f.size() != 1) throw std::runtime_error("expected one finding of " + nummer);
    return f.front();
}

TEST(AvseGesamtMeldung, NameRuleNamesItsPartnerAndRowAndQuotesTheClass) {
    // All values belong to partner 2. Row 1 has a name and an amount and must stay silent; row 3
    // has an amount without a name, which leaves exactly one finding.
    Payload p = payloadAus({w("E6507411", "A", 1, 2), w("E6507412", "1,00", 1, 2), w("E6507414", "1,00", 3, 2)});
    const std::vector<Finding> f = Lauf{}.von(p, {"AVSE_656510"});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kind, "Fehler");
    // The finding points at the empty name field the user has to fill, not at E6507414, which
    // holds the amount that triggered it.
    EXPECT_EQ(f[0].feld, "/AVSE/Finanzanlage/Unternehmensanteile/Einz/E6507411");
    EXPECT_EQ(f[0].regel, "/AVSE/Finanzanlage/Unternehmensanteile/Einz/AVSE_656510");
    // One index per path segment: the first is the partner (2) and the fourth, belonging to Einz,
    // is the row (3). Segments that do not repeat have 1.
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{2, 1, 1, 3, 1}));
    EXPECT_EQ(f[0].text,
              "Bei der Einzelaufstellung bei \"Finanzanlagen: Anteile an Unternehmen\" ist jeweils die "
              "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.");
}

// Column rules sit at the asset class itself, so their rule path has no Sum segment although the
// reported field lies below Sum.
TEST(AvseGesamtMeldung, ColumnRulesReportTheTotalAtTheClassPath) {
    const Finding ohne = einzige({w("E6507514", "1,00", 5)}, "AVSE_656942");
    EXPECT_EQ(ohne.feld, "/AVSE/Umlaufvermoegen/Sum/E6507515");
    EXPECT_EQ(ohne.regel, "/AVSE/Umlaufvermoegen/AVSE_656942");
    // The item stands in row 5, but the finding concerns the single total, so no row number
    // appears in the indices.
    EXPECT_EQ(ohne.indizes, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(ohne.text,
              "Bei Umlaufvermögen: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht "
              "angegeben.");

    // The items add up to 1,00 while 2,00 is declared, so the total is present and only the
    // difference is at issue.
    const Finding summe = einzige({w("E6507432", "1,00"), w("E6507433", "2,00")}, "AVSE_657816");
    EXPECT_EQ(summe.feld, "/AVSE/Finanzanlage/Andere/Sum/E6507433");
    EXPECT_EQ(summe.regel, "/AVSE/Finanzanlage/Andere/AVSE_657816");
    EXPECT_EQ(summe.text,
              "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
              "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.");
}

// Unlike the column rules, balance rules have their path beside the end value they report, under
// Sum for the totals and under Einz for the rows.
TEST(AvseGesamtMeldung, BalanceRulesReportTheEndValueOfTheirLine) {
    // No start value and no additions: 0 + 0 - 5 = -5, so the negative rule reports although the
    // end value entered is 0,00.
    const Finding summe = einzige({w("E6507421", "5,00"), w("E6507423", "0,00")}, "AVSE_658073");
    EXPECT_EQ(summe.feld, "/AVSE/Finanzanlage/Unternehmensanteile/Sum/E6507423");
    EXPECT_EQ(summe.regel, "/AVSE/Finanzanlage/Unternehmensanteile/Sum/AVSE_658073");
    EXPECT_EQ(summe.indizes, (std::vector<int32_t>{1, 1, 1, 1, 1}));

    // Costs of 9,00 with neither additions nor disposals give a balance of 9,00 against an end
    // value of 1,00. Both values must be in row 7, since each row is computed by itself.
    const Finding zeile = einzige({w("E6507512", "9,00", 7), w("E6507518", "1,00", 7)}, "AVSE_658180");
    EXPECT_EQ(zeile.feld, "/AVSE/Umlaufvermoegen/Einz/E6507518");
    EXPECT_EQ(zeile.regel, "/AVSE/Umlaufvermoegen/Einz/AVSE_658180");
    // This path has four segments because current assets have no subclass level, so the row is the
    // third index here and not the fourth as for financial assets.
    EXPECT_EQ(zeile.indizes, (std::vector<int32_t>{1, 1, 7, 1}));
    EXPECT_EQ(zeile.text,
              "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende "
              "Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert "
              "(Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge).");

    const Finding herkunft = einzige({w("E6507518", "1,00")}, "AVSE_659554");
    EXPECT_EQ(herkunft.text,
              "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine "
              "Angaben zu Anschaffungs-/Herstellungskosten/Einlagewert oder zu den Zugängen erfolgen.");
}

// A missing start and a missing amount are both reported at E6517406. In the second payload that
// field is absent, so a finding may point to a field that was never entered.
TEST(AvseGesamtMeldung, FourthYearRulesBothReportTheDissolutionAmount) {
    const Finding ohneBeginn = einzige({w("E6517406", "1,00"), w("E6517399", "1,00")}, "AVSE_659003");
    const Finding ohneBetrag = einzige({w("E6517405", "1,00")}, "AVSE_659004");
    EXPECT_EQ(ohneBeginn.feld, "/AVSE/Sammelposten_VZm4/E6517406");
    EXPECT_EQ(ohneBetrag.feld, "/AVSE/Sammelposten_VZm4/E6517406");
    EXPECT_EQ(ohneBetrag.regel, "/AVSE/Sammelposten_VZm4/AVSE_659004");
    EXPECT_EQ(ohneBetrag.indizes, (std::vector<int32_t>{1, 1, 1}));
    // A grand total without a pool amount or current-year total beside it; the rule belongs to
    // GesamtSum and not to one of the yearly pools.
    const Finding gesamt = einzige({w("E6517399", "1,00")}, "AVSE_659006");
    EXPECT_EQ(gesamt.regel, "/AVSE/GesamtSum/AVSE_659006");
}

TEST(AvseGesamtMeldung, EachPartnerIsJudgedByItsOwnValues) {
    // Partner 1 balances; partner 2's totals differ from its own rows only.
    Payload p = payloadAus({w("E6507416", "100,00", 1, 1), w("E6507417", "100,00", 1, 1),
                            w("E6507416", "100,00", 1, 2), w("E6507416", "50,00", 10, 2),
                            w("E6507417", "100,00", 1, 2), w("E6517403", "5,00", 1, 2)});
    // Partner 2's rows add up to 100 + 50 = 150 against a total of 100,00, and its third-year end
    // value has no start. Partner 1 has 100,00 on both sides. If rows were summed across partners,
    // partner 1 would be compared with 250 and report as well.
    const std::vector<Finding> f = Lauf{}.von(p, {"AVSE_657803", "AVSE_659002"});
    std::set<std::pair<std::string, int32_t>> gemeldet;
    // The first index is the partner, so each pair states which rule reported for whom, regardless
    // of the order of the findings.
    for (const Finding& x : f) gemeldet.emplace(x.regelName(), x.indizes.front());
    // Checked separately because the set would merge two findings with the same number and
    // partner.
    EXPECT_EQ(f.size(), 2u);
    EXPECT_EQ(gemeldet, (std::set<std::pair<std::string, int32_t>>{{"AVSE_657803", 2}, {"AVSE_659002", 2}}));
}

}  // namespace
}  // namespace oska_q41_2021
