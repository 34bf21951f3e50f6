// The book-value rules of land, buildings, other land, the home-office shares and intangible assets
// run end to end through the validator: every class through its eight rules, the edge cases of the
// balance and completeness chains as a table of payloads, then the findings in detail (field, row,
// text, order) and the walk over the item rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/av_salden/AssetRegisterBalanceRules.h"
#include "rules-q41-2021/engine/RuleEngine.h"
#include "rules-q41-2021/engine/RuleNotation.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-runtime/core/api/MainValidatorController.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::Wert;

// A single field: index 1 at every element of its path.
Wert w(const std::string& id, const std::string& text) { return test::amPfad(id, text); }

// A field of a row list: the row at the element "Einz".
Wert zeile(const std::string& id, int32_t nummer, const std::string& text) {
    // The third argument is what sets a row value apart from w(): that number goes to the element
    // "Einz", while the remaining elements keep index 1. So zeile("E6007014", 3, "1,00") places an
    // opening value in land row 3 and leaves rows 1 and 2 absent.
    return test::amPfad(id, text, nummer);
}

// ---- every class through its eight rules -----------------------------------------------------------

// One row of a class as the form holds it: opening, additions, deductions in form order, closing.
struct Reihe {
    // The members hold form ids, not amounts. Amounts come separately through Eingabe, so one set
    // of values can be laid over the totals and over the item rows of each class.
    const char* anfang;
    const char* zugang;
    // One to three ids, depending on the class. The length is also used as a number: the test of
    // the clean rows derives the expected closing value from it.
    std::vector<const char*> abzuege;
    const char* ende;
};

// An asset class as the parameterised test sees it: two field rows and four base numbers from
// which the eight rule numbers follow. For land, 608006 and 608008 lead to 608106 and 608108 for
// the rows, 609501 leads to 609502, and 609529 leads to 609530.
struct Klasse {
    const char* name;
    Reihe summe;
    Reihe zeile;
    int32_t saldo;       // balance rule of the totals; the item rows' rule is 100 higher
    // Stored and not derived from the balance number, because the distance varies: 608006 to
    // 608008 is two, 608021 to 608024 is three.
    int32_t negativ;     // negative-balance rule of the totals; likewise
    int32_t vollstaendig;  // first completeness rule of the totals; the second follows
    // The offset of 100 does not hold for completeness rules, so the rows have their own base
    // number: land has 609501 for the totals and 609529 for the rows. The second rule is again the
    // next number.
    int32_t vollstaendigZeile;
};

// Ids are written out for totals and rows because no single scheme links them: a land row id is
// one below its total (E6007014, E6007015), an intangible row id 21 above it (E6007246, E6007225).
// A class added here runs through all class cases, provided its numbers keep the plus-100 and
// plus-1 pattern.
const Klasse kKlassen[] = {
    {"land",
     {"E6007015", "E6007017", {"E6007021"}, "E6007023"},
     {"E6007014", "E6007016", {"E6007020"}, "E6007022"},
     608006, 608008, 609501, 609529},
    {"buildings",
     {"E6007035", "E6007037", {"E6007045", "E6007039", "E6007041"}, "E6007043"},
     {"E6007034", "E6007036", {"E6007044", "E6007038", "E6007040"}, "E6007042"},
     608010, 608012, 609503, 609531},
    {"other land",
     {"E6007055", "E6007057", {"E6007059", "E6007061"}, "E6007063"},
     {"E6007054", "E6007056", {"E6007058", "E6007060"}, "E6007062"},
     608015, 608017, 609505, 609533},
    {"home-office land",
     {"E6007115", "E6007117", {"E6007121"}, "E6007123"},
     {"E6007114", "E6007116", {"E6007120"}, "E6007122"},
     608021, 608024, 609507, 609535},
    {"home-office building",
     {"E6007135", "E6007137", {"E6007139", "E6007141"}, "E6007143"},
     {"E6007134", "E6007136", {"E6007138", "E6007140"}, "E6007142"},
     608030, 608033, 609509, 609537},
    {"intangible assets",
     {"E6007225", "E6007226", {"E6007227", "E6007228"}, "E6007229"},
     {"E6007246", "E6007247", {"E6007248", "E6007249"}, "E6007250"},
     608046, 608048, 609511, 609539},
};

// The values of one row: the totals (`zeilenNr` 0) or item row `zeilenNr`; null leaves a field out.
struct Eingabe {
    // Amounts are form text with a decimal comma. "0,00" is therefore a field that is given and
    // holds zero, while a null pointer keeps the field out of the payload; the completeness cases
    // depend on that difference.
    const char* anfang;
    const char* zugang;
    // The effect grows with the number of deduction columns: "100,00" takes 100 off a land row but
    // 300 off a buildings row.
    const char* abzug;  // every deduction of the class gets this value
    const char* ende;
};

// Lays one set of amounts over the ids of a class row. The length of the result depends on the
// nulls: opening and closing alone give two values, and an input of four nulls gives an empty
// list, which is how the case "nothing given" gets its payload.
std::vector<Wert> werteVon(const Reihe& r, int32_t zeilenNr, const Eingabe& e) {
    std::vector<Wert> out;
    // The null test has to come before w() and zeile(), since both take the text as std::string
    // and constructing one from a null pointer is undefined.
    const auto setze = [&](const char* id, const char* text) {
        if (text != nullptr) out.push_back(zeilenNr == 0 ? w(id, text) : zeile(id, zeilenNr, text));
    };
    setze(r.anfang, e.anfang);
    setze(r.zugang, e.zugang);
    for (const char* a : r.abzuege) setze(a, e.abzug);
    setze(r.ende, e.ende);
    return out;
}

// The numbers of a class's eight rules that report on a payload, in rule-number order.
std::vector<int32_t> meldungen(const Klasse& k, Payload& p) {
    // A run can also report rules of other classes or unrelated checks, so only numbers in this
    // set are kept. It holds the numbers of totals and rows alike, whichever of them the payload
    // fills; a row rule that fires on a totals payload thus shows up as a mismatch.
    const std::set<int32_t> eigene = {k.saldo,       k.negativ,           k.saldo + 100,
                                      k.negativ + 100, k.vollstaendig,    k.vollstaendig + 1,
                                      k.vollstaendigZeile, k.vollstaendigZeile + 1};
    std::vector<int32_t> out;
    for (const Finding& f : Lauf{}.alle(p)) {
        // A finding of the formal check means that the payload itself is not well formed. Silence
        // of the class rules would then prove nothing, so the test fails here and prints the field
        // and text concerned.
        EXPECT_NE(f.regel, "formalePruefung") << f.feld << " " << f.text;
        // std::stoi throws when the text does not begin with a number, so a finding without a
        // numeric rule number ends the test with an exception instead of being skipped.
        const int32_t n = std::stoi(f.regelNummer);
        // Collected in a list and not in a set, so a rule that reports twice appears twice and
        // fails the comparison.
        if (eigene.count(n) != 0) out.push_back(n);
    }
    // nummernVon() sorts as well; the comparison therefore does not depend on the order in which
    // the rules ran.
    std::sort(out.begin(), out.end());
    return out;
}

// The roles of a class's rules; a case lists the roles that report.
enum Rolle { Saldo, Negativ, EndeFehlt, OhneBasis };

// Expectations are roles and not numbers, which lets one case serve every class: Negativ means
// 608008 for the land totals and 608012 for the buildings totals.
struct KlassenFall {
    const char* titel;
    Eingabe werte;
    // Kept apart from the list for rows because the same values can lead to different roles. A
    // lone deduction of 50,00 without a closing value expects EndeFehlt here, but EndeFehlt and
    // OhneBasis in a row.
    std::vector<Rolle> summe;  // for the totals
    std::vector<Rolle> zeile;  // for an item row
};

// GoogleTest prints a parameter through this operator, so a failing case shows its title instead
// of a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const KlassenFall& f) { return os << f.titel; }

// The rule numbers of the roles, totals (`zeilen` false) or item rows, in rule-number order.
std::vector<int32_t> nummernVon(const Klasse& k, const std::vector<Rolle>& rollen, bool zeilen) {
    std::vector<int32_t> out;
    // Only the balance and negative-balance numbers are shifted by this; the completeness rules
    // take their own base in the next line. For land rows, {Negativ, OhneBasis} becomes 608008 +
    // 100 = 608108 and 609529 + 1 = 609530.
    const int32_t versatz = zeilen ? 100 : 0;
    const int32_t vollstaendig = zeilen ? k.vollstaendigZeile : k.vollstaendig;
    for (Rolle r : rollen) {
        // There is no default branch, so a compiler that warns about unhandled enumerators points
        // here when a role is added.
        switch (r) {
        case Saldo: out.push_back(k.saldo + versatz); break;
        case Negativ: out.push_back(k.negativ + versatz); break;
        case EndeFehlt: out.push_back(vollstaendig); break;
        case OhneBasis: out.push_back(vollstaendig + 1); break;
        }
    }
    // The cases may list their roles in whatever order reads best; sorting brings them into the
    // order that meldungen() returns.
    std::sort(out.begin(), out.end());
    return out;
}

// Has no state of its own; it ties the parameter type KlassenFall to the suite name used by the
// instantiation.
class AvSaldenKlasse : public ::testing::TestWithParam<KlassenFall> {};

// Each case makes twelve runs: six classes, each with a totals payload and a separate item-row
// payload. Since meldungen() looks at all eight numbers of the class, every comparison also
// demands that the rules of the line left empty stay silent.
TEST_P(AvSaldenKlasse, MeldetDieRegelnDerKlasseAnIhrerZeile) {
    const KlassenFall& fall = GetParam();
    for (const Klasse& k : kKlassen) {
        // Adds the class name to each failure raised in this iteration, including those from
        // inside meldungen().
        SCOPED_TRACE(k.name);
        Payload summe = payloadAus(werteVon(k.summe, 0, fall.werte));
        EXPECT_EQ(meldungen(k, summe), nummernVon(k, fall.summe, false)) << "totals";
        // Row 2 of the item list, so that row 1 (always walked) stays empty.
        Payload zeile = payloadAus(werteVon(k.zeile, 2, fall.werte));
        EXPECT_EQ(meldungen(k, zeile), nummernVon(k, fall.zeile, true)) << "item row";
    }
}

// The cases must hold for one, two and three deduction columns alike. "Deductions above opening"
// computes 10 - 20 = -10 for land and 10 - 60 = -50 for buildings, negative both times. The cases
// that test the amount of the closing value against 1000,00 leave the deductions out, so their
// result does not depend on the number of columns.
INSTANTIATE_TEST_SUITE_P(
    Klassen, AvSaldenKlasse,
    ::testing::Values(
        KlassenFall{"nothing given", {nullptr, nullptr, nullptr, nullptr}, {}, {}},
        KlassenFall{"movements without closing", {"1000,00", "200,00", "100,00", nullptr}, {EndeFehlt}, {EndeFehlt}},
        KlassenFall{"additions alone, closing missing", {nullptr, "5,00", nullptr, nullptr}, {EndeFehlt},
                    {EndeFehlt}},
        KlassenFall{"closing a cent off", {"1000,00", nullptr, nullptr, "999,99"}, {Saldo}, {Saldo}},
        KlassenFall{"closing equal to opening", {"1000,00", nullptr, nullptr, "1000,00"}, {}, {}},
        KlassenFall{"deductions above opening", {"10,00", nullptr, "20,00", "0,00"}, {Negativ}, {Negativ}},
        // Without opening value and additions the balance rule is silent, the negative-balance rule not.
        KlassenFall{"deductions alone beside a closing 0", {nullptr, nullptr, "50,00", "0,00"}, {Negativ, OhneBasis},
                    {Negativ, OhneBasis}},
        // Deductions set off the rows' second completeness rule, not the totals' one.
        KlassenFall{"deductions alone, no closing", {nullptr, nullptr, "50,00", nullptr}, {EndeFehlt},
                    {EndeFehlt, OhneBasis}},
        KlassenFall{"closing alone", {nullptr, nullptr, nullptr, "5,00"}, {OhneBasis}, {OhneBasis}}));

// Opening 1000 plus additions 200 minus 100 per deduction, in the totals and in row 1: clean.
TEST(AvSalden, BalancedRowsAndTotalsOfEveryClassAreClean) {
    for (const Klasse& k : kKlassen) {
        SCOPED_TRACE(k.name);
        // 1200 less 100 for each deduction column: 1100,00 for land and home-office land, 900,00
        // for buildings with three columns, 1000,00 for the three classes with two.
        const std::string ende = std::to_string(1200 - 100 * static_cast<int>(k.summe.abzuege.size())) + ",00";
        // Eingabe stores only the pointer from c_str(), so the string must outlive both calls of
        // werteVon(); as a local of the loop body it does.
        std::vector<Wert> werte = werteVon(k.summe, 0, {"1000,00", "200,00", "100,00", ende.c_str()});
        for (Wert& v : werteVon(k.zeile, 1, {"1000,00", "200,00", "100,00", ende.c_str()})) werte.push_back(v);
        Payload p = payloadAus(werte);
        // Totals and row 1 are filled in the same payload, so all eight rules of the class have
        // values to read and must still find nothing.
        EXPECT_EQ(meldungen(k, p), std::vector<int32_t>{});
    }
}

// ---- edge cases of the chains ---------------------------------------------------------------------

struct Fall {
    const char* titel;
    // The full rule name such as Zaru_608006, because it is compared with regelName(); the class
    // cases above compare plain integers instead.
    std::string regel;  // rule number
    std::vector<Wert> werte;
    // A count and not a flag, since a row rule reports once for each failing row: two bad rows
    // expect 2, and 0 states that the rule has to stay silent.
    int meldungen;  // findings of the rule
};

std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

// A parameterised suite takes one parameter type, hence a second fixture beside AvSaldenKlasse.
// The three instantiations below share its single test body and differ only in their prefix and
// cases.
class AvSaldenFall : public ::testing::TestWithParam<Fall> {};

// The payload goes through the complete run, but only one rule is judged. Other rules may well
// report on the same values: opening 100, disposals 300 and closing 0 raise Zaru_608008, while a
// neighbouring case with this very payload expects no finding of Zaru_608006.
TEST_P(AvSaldenFall, MeldetWieErwartet) {
    const Fall& fall = GetParam();
    Payload p = payloadAus(fall.werte);
    int gefunden = 0;
    for (const Finding& f : Lauf{}.alle(p)) {
        EXPECT_NE(f.regel, "formalePruefung") << f.feld << " " << f.text;
        if (f.regelName() == fall.regel) ++gefunden;
    }
    EXPECT_EQ(gefunden, fall.meldungen);
}

// Balance and negative balance of the totals.
INSTANTIATE_TEST_SUITE_P(
    Summen, AvSaldenFall,
    ::testing::Values(
        Fall{"1000 + 200 - 300 = 900", "Zaru_608006",
             {w("E6007015", "1000,00"), w("E6007017", "200,00"), w("E6007021", "300,00"), w("E6007023", "900,00")},
             0},
        Fall{"1000 + 200 - 300 against 950", "Zaru_608006",
             {w("E6007015", "1000,00"), w("E6007017", "200,00"), w("E6007021", "300,00"), w("E6007023", "950,00")},
             1},
        Fall{"100 - 300: negative", "Zaru_608008", {w("E6007015", "100,00"), w("E6007021", "300,00"), w("E6007023",
             "0,00")},
             1},
        Fall{"100 - 300: no balance finding", "Zaru_608006",
             {w("E6007015", "100,00"), w("E6007021", "300,00"), w("E6007023", "0,00")}, 0},
        Fall{"computed 0, closing 0", "Zaru_608006", {w("E6007015", "100,00"), w("E6007021", "100,00"), w("E6007023",
             "0,00")},
             0},
        Fall{"computed 0, closing 0: not negative", "Zaru_608008",
             {w("E6007015", "100,00"), w("E6007021", "100,00"), w("E6007023", "0,00")}, 0},
        Fall{"computed 0, closing 5", "Zaru_608006", {w("E6007015", "100,00"), w("E6007021", "100,00"), w("E6007023",
             "5,00")},
             1},
        Fall{"100.00 against 100.01", "Zaru_608006", {w("E6007015", "100,01"), w("E6007023", "100,00")}, 1},
        Fall{"0.50 + 0.50 against 1.00", "Zaru_608006",
             {w("E6007015", "0,50"), w("E6007017", "0,50"), w("E6007023", "1,00")}, 0},
        Fall{"opening empty: 500 - 100 = 400", "Zaru_608006",
             {w("E6007017", "500,00"), w("E6007021", "100,00"), w("E6007023", "400,00")}, 0},
        Fall{"opening empty: 500 - 100 against 450", "Zaru_608006",
             {w("E6007017", "500,00"), w("E6007021", "100,00"), w("E6007023", "450,00")}, 1},
        Fall{"buildings: special depreciation 50 alone, closing 0", "Zaru_608012",
             {w("E6007045", "50,00"), w("E6007043", "0,00")}, 1},
        Fall{"buildings: special depreciation 50 alone: no balance test", "Zaru_608010",
             {w("E6007045", "50,00"), w("E6007043", "0,00")}, 0},
        Fall{"buildings: a deduction of 0 alone is no basis for the balance", "Zaru_608010",
             {w("E6007039", "0,00"), w("E6007043", "5,00")}, 0},
        Fall{"buildings: every deduction is subtracted", "Zaru_608010",
             {w("E6007035", "1000,00"), w("E6007045", "1,00"), w("E6007039", "2,00"), w("E6007041", "4,00"),
              w("E6007043", "993,00")},
             0},
        Fall{"buildings: a deduction left out of the closing", "Zaru_608010",
             {w("E6007035", "1000,00"), w("E6007045", "1,00"), w("E6007039", "2,00"), w("E6007041", "4,00"),
              w("E6007043", "997,00")},
             1},
        Fall{"closing empty: no balance finding", "Zaru_608006", {w("E6007015", "100,00"), w("E6007021", "300,00")}, 0},
        Fall{"closing empty: no negative finding", "Zaru_608008", {w("E6007015", "100,00"), w("E6007021", "300,00")},
             0},
        Fall{"acquisition-cost total takes no part", "Zaru_608006",
             {w("E6007013", "5000,00"), w("E6007015", "100,00"), w("E6007023", "100,00")}, 0},
        Fall{"item rows do not count for the totals", "Zaru_608006",
             {zeile("E6007014", 1, "100,00"), w("E6007015", "50,00"), w("E6007023", "100,00")}, 1},
        Fall{"other classes do not count", "Zaru_608006",
             {w("E6007035", "100,00"), w("E6007015", "50,00"), w("E6007023", "100,00")}, 1}));

// Balance and negative balance of the item rows.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, AvSaldenFall,
    ::testing::Values(
        Fall{"row 1 balances, row 2 does not", "Zaru_608106",
             {zeile("E6007014", 1, "1000,00"), zeile("E6007016", 1, "200,00"), zeile("E6007020", 1, "300,00"),
              zeile("E6007022", 1, "900,00"), zeile("E6007014", 2, "500,00"), zeile("E6007022", 2, "400,00")},
             1},
        Fall{"100 - 300 in a row", "Zaru_608108",
             {zeile("E6007014", 1, "100,00"), zeile("E6007020", 1, "300,00"), zeile("E6007022", 1, "0,00")}, 1},
        Fall{"100 - 300 in a row: no balance finding", "Zaru_608106",
             {zeile("E6007014", 1, "100,00"), zeile("E6007020", 1, "300,00"), zeile("E6007022", 1, "0,00")}, 0},
        Fall{"row without closing", "Zaru_608106", {zeile("E6007014", 1, "100,00"), zeile("E6007020", 1, "30,00")}, 0},
        Fall{"row without closing: not negative either", "Zaru_608108",
             {zeile("E6007014", 1, "100,00"), zeile("E6007020", 1, "300,00")}, 0},
        Fall{"building row: special depreciation 50 alone", "Zaru_608112",
             {zeile("E6007044", 1, "50,00"), zeile("E6007042", 1, "0,00")}, 1},
        Fall{"building row: special depreciation 50 alone: no balance test", "Zaru_608110",
             {zeile("E6007044", 1, "50,00"), zeile("E6007042", 1, "0,00")}, 0},
        Fall{"closing 100.00 against 100.01", "Zaru_608146", {zeile("E6007246", 1, "100,01"), zeile("E6007250", 1,
             "100,00")},
             1},
        Fall{"opening empty: 500 - 100 = 400", "Zaru_608106",
             {zeile("E6007016", 1, "500,00"), zeile("E6007020", 1, "100,00"), zeile("E6007022", 1, "400,00")}, 0},
        Fall{"two failing rows: one finding each", "Zaru_608106",
             {zeile("E6007014", 1, "10,00"), zeile("E6007022", 1, "11,00"), zeile("E6007014", 4, "10,00"),
              zeile("E6007022", 4, "9,00")},
             2},
        Fall{"rows balance beside totals that do not", "Zaru_608106",
             {zeile("E6007014", 1, "10,00"), zeile("E6007022", 1, "10,00"), w("E6007015", "10,00"),
              w("E6007023", "11,00")},
             0},
        Fall{"a row of another class takes no part", "Zaru_608106",
             {zeile("E6007034", 1, "10,00"), zeile("E6007022", 1, "10,00"), zeile("E6007014", 1, "10,00")}, 0}));

// Completeness of the totals and of the item rows.
INSTANTIATE_TEST_SUITE_P(
    Vollstaendigkeit, AvSaldenFall,
    ::testing::Values(
        Fall{"land totals: disposals alone", "Zaru_609501", {w("E6007021", "10,00")}, 1},
        Fall{"land totals: disposals alone: second rule silent", "Zaru_609502", {w("E6007021", "10,00")}, 0},
        Fall{"land totals: closing and disposals", "Zaru_609502", {w("E6007021", "10,00"), w("E6007023", "0,00")}, 1},
        Fall{"land totals: closing and disposals: first rule silent", "Zaru_609501",
             {w("E6007021", "10,00"), w("E6007023", "0,00")}, 0},
        Fall{"building totals: special depreciation alone", "Zaru_609503", {w("E6007045", "10,00")}, 1},
        Fall{"closing with opening", "Zaru_609502", {w("E6007015", "10,00"), w("E6007023", "10,00")}, 0},
        Fall{"closing with additions", "Zaru_609502", {w("E6007017", "10,00"), w("E6007023", "10,00")}, 0},
        Fall{"acquisition-cost total alone", "Zaru_609501", {w("E6007013", "10,00")}, 0},
        Fall{"acquisition-cost total alone: second rule", "Zaru_609502", {w("E6007013", "10,00")}, 0},
        Fall{"a closing total of the buildings does not satisfy land", "Zaru_609501",
             {w("E6007015", "10,00"), w("E6007043", "10,00")}, 1},
        Fall{"item rows do not count for the totals", "Zaru_609501", {zeile("E6007014", 1, "10,00")}, 0},
        Fall{"land row: disposal alone", "Zaru_609529", {zeile("E6007020", 1, "10,00")}, 1},
        Fall{"land row: disposal alone, second rule", "Zaru_609530", {zeile("E6007020", 1, "10,00")}, 1},
        Fall{"building row: closing alone", "Zaru_609532", {zeile("E6007042", 1, "10,00")}, 1},
        Fall{"building row: closing alone, first rule", "Zaru_609531", {zeile("E6007042", 1, "10,00")}, 0},
        Fall{"row with opening and closing", "Zaru_609529", {zeile("E6007014", 1, "10,00"), zeile("E6007022", 1,
             "10,00")},
             0},
        Fall{"row with opening and closing: second rule", "Zaru_609530",
             {zeile("E6007014", 1, "10,00"), zeile("E6007022", 1, "10,00")}, 0},
        Fall{"row with designation and costs only", "Zaru_609529",
             {zeile("E6007011", 1, "Acker"), zeile("E6007012", 1, "10,00")}, 0},
        Fall{"row with designation and costs only: second rule", "Zaru_609530",
             {zeile("E6007011", 1, "Acker"), zeile("E6007012", 1, "10,00")}, 0},
        Fall{"no row at all", "Zaru_609539", {w("E6007229", "0,00"), w("E6007225", "0,00")}, 0}));

// ---- findings in detail ---------------------------------------------------------------------------

TEST(AvSalden, TotalsFindingNamesTheClosingTotal) {
    // With no movements the computed value is the opening value: 10 against a closing 11, so the
    // balance rule must report exactly once.
    Payload p = payloadAus({w("E6007225", "10,00"), w("E6007229", "11,00")});
    const std::vector<Finding> f = Lauf{}.von(p, {"Zaru_608046"});
    // ASSERT and not EXPECT, because the lines below read f[0] and would go out of bounds on an
    // empty result.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kind, "Fehler");
    EXPECT_EQ(f[0].regel, "/AVZARU/Immaterielle_WG/Sum/Zaru_608046");
    EXPECT_EQ(f[0].feld, "/AVZARU/Immaterielle_WG/Sum/E6007229");
    // One index for each element of the field path: AVZARU, Immaterielle_WG, Sum and the field
    // itself. A total has no row, so all four are 1.
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(f[0].text,
              "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen "
              "Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
              "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge "
              "(Summe)).");
}

TEST(AvSalden, RowFindingsNameTheClosingValueOfTheirRow) {
    // Row 2 fails the balance; row 4 is negative.
    Payload p = payloadAus({zeile("E6007014", 1, "1000,00"), zeile("E6007016", 1, "200,00"),
                            zeile("E6007020", 1, "300,00"), zeile("E6007022", 1, "900,00"),
                            zeile("E6007014", 2, "500,00"), zeile("E6007022", 2, "400,00"),
                            zeile("E6007014", 4, "100,00"), zeile("E6007020", 4, "300,00"),
                            zeile("E6007022", 4, "0,00")});
    // Row 1 is clean with 1000 + 200 - 300 = 900. Row 2 computes 500 against a closing 400. Row 4
    // computes 100 - 300 = -200, which the balance rule leaves to the negative-balance rule, so
    // two findings remain and not three.
    const std::vector<Finding> f = Lauf{}.von(p, {"Zaru_608106", "Zaru_608108"});
    ASSERT_EQ(f.size(), 2u);
    // The findings are checked by position: the balance finding of row 2 has to come before the
    // negative finding of row 4.
    EXPECT_EQ(f[0].regelName(), "Zaru_608106");
    EXPECT_EQ(f[0].regel, "/AVZARU/Grundstueck/Grund_u_Boden/Einz/Zaru_608106");
    EXPECT_EQ(f[0].feld, "/AVZARU/Grundstueck/Grund_u_Boden/Einz/E6007022");
    // The land path has five elements with "Einz" in fourth place, so the row number stands at
    // index 3 of the vector.
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1, 1, 2, 1}));
    EXPECT_EQ(f[1].regelName(), "Zaru_608108");
    EXPECT_EQ(f[1].indizes, (std::vector<int32_t>{1, 1, 1, 4, 1}));
    EXPECT_EQ(f[1].text,
              "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden (Buchwert zu "
              "Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht "
              "zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen.");
}

TEST(AvSalden, LandRowWithADisposalAloneGetsBothCompletenessFindings) {
    // The payload holds only the disposal. The closing value E6007022 is missing from it, yet both
    // findings name that field: a reported field need not be present.
    Payload p = payloadAus({zeile("E6007020", 1, "10,00")});
    const std::vector<Finding> f = Lauf{}.von(p, {"Zaru_609529", "Zaru_609530"});
    ASSERT_EQ(f.size(), 2u);
    // Names are gathered in a set, so this test does not fix which of the two findings comes
    // first.
    std::set<std::string> nummern;
    for (const Finding& x : f) {
        nummern.insert(x.regelName());
        EXPECT_EQ(x.feld, "/AVZARU/Grundstueck/Grund_u_Boden/Einz/E6007022");
        EXPECT_EQ(x.indizes, (std::vector<int32_t>{1, 1, 1, 1, 1}));
    }
    EXPECT_EQ(nummern, (std::set<std::string>{"Zaru_609529", "Zaru_609530"}));
    for (const Finding& x : f) {
        // Only the text of the second rule is compared in full here; a fragment of the first
        // rule's text is checked in MessagesKeepTheirWording.
        if (x.regelName() != "Zaru_609530") continue;
        EXPECT_EQ(x.text,
                      "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss "
                      "entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den "
                      "Zugängen erfolgen.");
    }
}

TEST(AvSalden, IntangibleRowThreeWithAdditionsButNoClosing) {
    Payload p = payloadAus({zeile("E6007247", 3, "10,00")});
    const std::vector<Finding> f = Lauf{}.von(p, {"Zaru_609539"});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].regel, "/AVZARU/Immaterielle_WG/Einz/Zaru_609539");
    EXPECT_EQ(f[0].feld, "/AVZARU/Immaterielle_WG/Einz/E6007250");
    // The path of the intangible assets is one element shorter than that of land, so the row
    // number stands at index 2 and not at 3.
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1, 3, 1}));
}

// The home-office land messages keep the missing space in "Abgänge(Summe)"; the building totals'
// second completeness message says "zu der Summe".
TEST(AvSalden, MessagesKeepTheirWording) {
    // Reads the messages straight from the rule table, without a payload or a run. Searching for
    // fragments pins the peculiar wording and leaves the rest of each text free to change.
    const engine::RegelTabelle& t = assetRegisterBalanceRules();
    EXPECT_NE(t.regel("Zaru_608021").meldung.find("- Abgänge(Summe))."), std::string::npos);
    EXPECT_NE(t.regel("Zaru_608024").meldung.find("- Abgänge(Summe)) ergibt"), std::string::npos);
    EXPECT_NE(t.regel("Zaru_609504").meldung.find("keine Angaben zu der Summe der Buchwerte"), std::string::npos);
    EXPECT_NE(t.regel("Zaru_609529").meldung.find("und/oder der Zugang und/oder der Abgang erklärt"),
              std::string::npos);
    // The second completeness message of the rows names no asset class, which is why the other
    // five classes can be held to the land text word for word.
    for (const char* zweite : {"Zaru_609532", "Zaru_609534", "Zaru_609536", "Zaru_609538", "Zaru_609540"})
        EXPECT_EQ(t.regel(zweite).meldung, t.regel("Zaru_609530").meldung) << zweite;
}

// ---- the walk over the item rows ------------------------------------------------------------------

// The findings that one description yields when run on its own with the runner's index vector,
// at the place of an asset-register rule.
std::vector<Finding> imAnlagenLauf(Payload& payload, const engine::RegelBeschreibung& regel, IndexVector indizes) {
    return test::fuehreAusMit(payload, regel, std::move(indizes), "Zaru_608006");
}

// The rows a row rule visits: its chain replaced by one that always holds.
std::vector<int32_t> besuchteZeilen(Payload& payload, const std::string& name, std::size_t zeilenIndex) {
    // A local copy is changed, so the shared table keeps its real condition. Range and reported
    // field stay those of the actual rule, and they are what the walk tests examine.
    engine::RegelBeschreibung jedeZeile = assetRegisterBalanceRules().regel(name);
    // An empty conjunction is true, so every visited row yields one finding and the list of
    // findings becomes a record of the walk.
    jedeZeile.bedingung = engine::und({});
    std::vector<int32_t> zeilen;
    // The index vector {1} is the runner's group instance. `zeilenIndex` counts from 0 within the
    // indices of a finding: 3 for land and buildings, 2 for intangible assets.
    for (const Finding& f : imAnlagenLauf(payload, jedeZeile, {1})) zeilen.push_back(f.indizes[zeilenIndex]);
    return zeilen;
}

// Three payloads separate the sources of a visited row: its presence in the rule's own container,
// its presence in another container at the same depth, and row 1, which is visited in any case.
TEST(AvSalden, RowRulesVisitRowOneAndThePresentRowsUpTo99) {
    // Land rows 1, 3 and 120; no other container at that depth holds a row 2.
    Payload eigene =
        payloadAus({zeile("E6007014", 1, "1,00"), zeile("E6007014", 3, "1,00"), zeile("E6007014", 120, "1,00")});
    // Row 2 is passed over because no container holds it, row 120 because it lies above the limit.
    EXPECT_EQ(besuchteZeilen(eigene, "Zaru_608106", 3), (std::vector<int32_t>{1, 3}));
    // A buildings row 2 makes row 2 present for the land rules too.
    Payload fremde = payloadAus({zeile("E6007014", 3, "1,00"), zeile("E6007034", 2, "1,00")});
    // Only row 3 comes from the land container itself; row 2 comes from the buildings.
    EXPECT_EQ(besuchteZeilen(fremde, "Zaru_609529", 3), (std::vector<int32_t>{1, 2, 3}));
    // No row at all: row 1 is still visited.
    Payload leer = payloadAus({w("E6007015", "1,00")});
    EXPECT_EQ(besuchteZeilen(leer, "Zaru_608146", 2), (std::vector<int32_t>{1}));
}

TEST(AvSalden, RowsAbove99AreNeverTested) {
    // Both rows have additions without a closing value, so either would raise Zaru_609539 if it
    // were visited. Row 99 is the last one inside the limit, which makes the single finding a test
    // of the boundary from both sides.
    Payload p = payloadAus({zeile("E6007247", 120, "10,00"), zeile("E6007247", 99, "10,00")});
    const std::vector<Finding> f = Lauf{}.von(p, {"Zaru_609539"});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1, 99, 1}));
}

TEST(AvSalden, RowRulesKeepToTheRunnersInstanceTotalsRulesEvaluateInstanceOne) {
    // Disposals stand alone in row 1 and in the totals, so the conditions of Zaru_609529 and
    // Zaru_609501 are both met. Whether a finding appears then depends on the instance alone.
    Payload p = payloadAus({zeile("E6007020", 1, "10,00"), w("E6007021", "10,00")});
    const engine::RegelTabelle& t = assetRegisterBalanceRules();
    for (int32_t instanz : {0, 1, 2}) {
        SCOPED_TRACE(instanz);
        // The row rule reports for instances 0 and 1 and finds nothing in instance 2, which the
        // payload does not fill. The totals rule in the next line reports for all three, as it
        // does not follow the runner's instance.
        EXPECT_EQ(imAnlagenLauf(p, t.regel("Zaru_609529"), {instanz}).size(), instanz <= 1 ? 1u : 0u);
        EXPECT_EQ(imAnlagenLauf(p, t.regel("Zaru_609501"), {instanz}).size(), 1u);
    }
}

TEST(AvSalden, EvaluationErrorIsReportedOnRowOneAndEndsTheRule) {
    // Rows 3 and 5 carry values; the chain throws at the first row with an opening value.
    Payload p = payloadAus({zeile("E6007034", 3, "5,00"), zeile("E6007034", 5, "6,00")});
    // kAusZustand in fourth place takes the row from the state under evaluation. A fixed 1 there
    // would read row 1 on every step and never meet the values in rows 3 and 5.
    const engine::OperandRef anfang = engine::feld("E6007034", {1, 1, 1, engine::kAusZustand, 1});
    engine::RegelBeschreibung r = assetRegisterBalanceRules().regel("Zaru_608110");
    // The presence test stands first and settles rows without an opening value, such as row 1. The
    // comparison behind it is the part that throws, so the error arises at row 3.
    r.bedingung =
        engine::und({engine::istVorhanden({anfang}), engine::vergleiche(7, engine::zahl(anfang), engine::konst("0"))});
    const std::vector<Finding> f = imAnlagenLauf(p, r, {1});
    // Rows 3 and 5 would both fail; a single finding shows that the first error ends the walk.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].regelName(), "Zaru_608110");
    EXPECT_EQ(f[0].feld, "/AVZARU/Grundstueck/Gebaeude/Einz/E6007042");
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1, 1, 1, 1}));
    const std::string prefix = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
    // Only the fixed beginning is compared; the rest of the message is not asserted.
    EXPECT_EQ(f[0].text.substr(0, prefix.size()), prefix);
}

}  // namespace
}  // namespace oska_q41_2021
