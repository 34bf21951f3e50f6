// The asset-register rules on movable assets, financial assets, current assets and the pools, run
// end to end through the validator: payloads built from the edge cases of each family and how often
// the rule reports; then the findings in detail (field, indices, text, order).
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// One input field of a test payload. Cases list these as path plus text, and payloadAus turns each
// into the id, the index list and the text that Payload takes, so a case never spells out indices
// by hand.
struct Wert {
    std::string pfad;  // the field's path in the form, ending in its id
    int32_t zeile;     // the row at the element "Einz"; 0 for a field outside an item list
    std::string text;
};

// The row is passed as 0 because payloadAus reads it only at an element named "Einz". With a path
// that does contain "Einz" the field would get row index 0, so such fields must go through
// zeilenwert or einz.
Wert feldwert(const std::string& pfad, const std::string& text) { return {pfad, 0, text}; }
// The row takes effect only if the path contains the element "Einz"; for other paths payloadAus
// ignores it and every index becomes 1.
Wert zeilenwert(const std::string& pfad, int32_t zeile, const std::string& text) { return {pfad, zeile, text}; }

// Index 1 at every element of the path, the row at "Einz".
Payload payloadAus(const std::vector<Wert>& werte) {
    // The values are added in the order in which the case lists them. An empty list gives a
    // payload without fields.
    Payload p;
    for (const Wert& v : werte) {
        // Built anew for each value, since the number of indices depends on how deep the path is:
        // five for a field below KFZ/Einz, four below Sammelposten_VZ/Einz, three directly below
        // Sammelposten_VZm3.
        std::vector<int32_t> indizes;
        // Every path starts with a slash, so the search begins behind it. Starting at 0 would find
        // that slash first and add an index for an empty element, shifting all the others.
        std::size_t anfang = 1;
        // Each slash found closes one element, and that element gets its index. For
        // "/AVZARU/Bewegliche_WG/KFZ/Einz/E6007320" with row 3 the loop sees AVZARU,
        // Bewegliche_WG, KFZ and Einz and pushes 1, 1, 1, 3. The comparison covers the whole
        // element, so a name that merely contains "Einz" would not receive the row.
        for (std::size_t ende = v.pfad.find('/', anfang); ende != std::string::npos;
             anfang = ende + 1, ende = v.pfad.find('/', anfang))
            indizes.push_back(v.pfad.compare(anfang, ende - anfang, "Einz") == 0 ? v.zeile : 1);
        // No slash follows the field id, so the loop ends before it. This adds the id's own index
        // and completes the example to 1, 1, 1, 3, 1, the form in which the findings are expected
        // further down.
        indizes.push_back(1);
        // Only the part behind the last slash goes into the payload as the id. The elements before
        // it survive solely through the index list, so a mistyped element name with the right
        // depth would go unnoticed here.
        p.add(v.pfad.substr(v.pfad.rfind('/') + 1), indizes, v.text);
    }
    return p;
}

// Runs a single rule on a payload built from the values. The run is given just this number, so the
// size of the result can be read as the count for this rule even if the same input would also
// concern others.
std::vector<Finding> findingsOf(const std::vector<Wert>& werte, const std::string& nummer) {
    Payload p = payloadAus(werte);
    return Lauf{}.von(p, {nummer});
}

// These prefixes must stay above the vectors and tables that are built from them. Objects at
// namespace scope are initialised in the order of their definition within a source file, and
// kSonderNurKfz, for example, already reads kKfz during that phase.
const std::string kKfz = "/AVZARU/Bewegliche_WG/KFZ";
const std::string kBuero = "/AVZARU/Bewegliche_WG/Buero";
const std::string kAndere = "/AVZARU/Bewegliche_WG/Andere";
// One element shorter than the classes of movable assets and of financial assets. Its totals
// therefore carry four indices instead of five, and its row index stands at the third place
// instead of the fourth. The same holds for kUmlauf.
const std::string kPool = "/AVZARU/Sammelposten_VZ";
const std::string kAnteile = "/AVZARU/Finanzanlage/Unternehmensanteile";
const std::string kFinAndere = "/AVZARU/Finanzanlage/Andere";
const std::string kUmlauf = "/AVZARU/Umlaufvermoegen";
// The grand totals lie directly below this element, without "Sum" or "Einz" in between. Their
// values are therefore built with feldwert and the full path, not with summe.
const std::string kGesamt = "/AVZARU/Bewegliche_WG/GesamtSum";
// Like kVzm4 below, this has no item rows and no "Sum" element in the cases. Its fields hang
// directly under it and carry three indices.
const std::string kVzm3 = "/AVZARU/Sammelposten_VZm3";
const std::string kVzm4 = "/AVZARU/Sammelposten_VZm4";

// Places a field below the class's "Sum" element, which gets index 1 like any other. With kKfz and
// E6007321 the path is "/AVZARU/Bewegliche_WG/KFZ/Sum/E6007321" and the indices are 1, 1, 1, 1, 1.
Wert summe(const std::string& klasse, const std::string& id, const std::string& text) {
    return feldwert(klasse + "/Sum/" + id, text);
}
// The element inserted here must be spelled exactly "Einz", because payloadAus recognises the
// place for the row by that name. Rows need not be contiguous: some cases fill only row 99, or
// rows 1 and 3.
Wert einz(const std::string& klasse, const std::string& id, int32_t zeile, const std::string& text) {
    return zeilenwert(klasse + "/Einz/" + id, zeile, text);
}
// This field belongs to another form than the asset register, and rule Zaru_600083 depends on it.
// The cases expect negative depreciation to be reported for kinds 2 and 3, but not for kind 1 and
// not when the field is absent.
Wert einkunftsart(const std::string& art) { return feldwert("/ZARU/Allg/E6000603", art); }

// One case of the counting tests. The cases are written as brace lists without member names, so
// the order of the members is part of how every case below is read.
struct Fall {
    // Used only when a case is printed. Titles may repeat, as with "1500 = 1000 + 500", which runs
    // the same values against several rules; the rule number printed in front tells them apart.
    const char* titel;
    std::string regel;  // rule number
    std::vector<Wert> werte;
    std::size_t anzahl;  // findings of the rule
};

// GoogleTest finds this operator through the namespace of Fall and uses it to print the parameter.
// Without it a failing case would be shown as raw bytes instead of rule and title.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

// The fixture holds no state: each case builds its own payload and starts its own run, so cases
// cannot influence one another and may run in any order.
class AvBeweglicheFall : public ::testing::TestWithParam<Fall> {};

// Checks only how often the rule reports. Which field, indices and text a finding carries is left
// to AvBeweglicheMeldung, so a case here can pass although the finding points to the wrong place.
TEST_P(AvBeweglicheFall, MeldetSoOftWieErwartet) {
    const Fall& fall = GetParam();
    EXPECT_EQ(findingsOf(fall.werte, fall.regel).size(), fall.anzahl);
}

// Item values without a total: movable assets, the current-year pool, financial and current assets.
INSTANTIATE_TEST_SUITE_P(
    OhneSumme, AvBeweglicheFall,
    ::testing::Values(
        Fall{"several rows, total empty", "Zaru_606882",
             {einz(kBuero, "E6007340", 1, "10,00"), einz(kBuero, "E6007340", 2, "20,00")}, 1},
        Fall{"only row 99", "Zaru_606887", {einz(kAndere, "E6007356", 99, "10,00")}, 1},
        Fall{"0.00 in a row counts as a value", "Zaru_606880", {einz(kBuero, "E6007336", 1, "0,00")}, 1},
        Fall{"total 0.00 given", "Zaru_606884",
             {einz(kBuero, "E6007344", 1, "10,00"), summe(kBuero, "E6007345", "0,00")}, 0},
        Fall{"total differs from the items", "Zaru_606891",
             {einz(kAndere, "E6007364", 1, "10,00"), summe(kAndere, "E6007365", "99,00")}, 0},
        Fall{"rows with designation and date only", "Zaru_606878",
             {einz(kBuero, "E6007331", 1, "Schreibtisch"), einz(kBuero, "E6007346", 1, "01.02.2021")}, 0},
        Fall{"rows with values in another column only", "Zaru_606879", {einz(kBuero, "E6007336", 1, "10,00")}, 0},
        Fall{"no rows and no total", "Zaru_606903", {summe(kPool, "E6007393", "5,00")}, 0},
        Fall{"pool additions without total", "Zaru_606901", {einz(kPool, "E6007384", 2, "5,00")}, 1},
        Fall{"company-share disposals without total", "Zaru_606914",
             {einz(kAnteile, "E6007420", 1, "10,00"), einz(kAnteile, "E6007420", 2, "20,00")}, 1},
        Fall{"other financial assets, only row 99", "Zaru_606933", {einz(kFinAndere, "E6007436", 99, "1,00")}, 1},
        Fall{"current-asset row with designation only", "Zaru_606941", {einz(kUmlauf, "E6007511", 1, "Vorräte")}, 0},
        Fall{"current assets without total", "Zaru_606944", {einz(kUmlauf, "E6007518", 1, "1,00")}, 1}));

// Total against the sum of the item values.
INSTANTIATE_TEST_SUITE_P(
    SummeWeichtAb, AvBeweglicheFall,
    ::testing::Values(
        Fall{"1200 = 500 + 700", "Zaru_607779",
             {summe(kKfz, "E6007321", "1200,00"), einz(kKfz, "E6007320", 1, "500,00"),
              einz(kKfz, "E6007320", 2, "700,00")},
             0},
        Fall{"1200 against 500 + 699.99", "Zaru_607779",
             {summe(kKfz, "E6007321", "1200,00"), einz(kKfz, "E6007320", 1, "500,00"),
              einz(kKfz, "E6007320", 2, "699,99")},
             1},
        Fall{"total empty, rows given", "Zaru_607789", {einz(kBuero, "E6007340", 1, "10,00")}, 0},
        Fall{"total other than 0 without rows", "Zaru_607783", {summe(kBuero, "E6007337", "100,00")}, 0},
        Fall{"total with rows carrying other columns only", "Zaru_607824",
             {summe(kUmlauf, "E6007519", "100,00"), einz(kUmlauf, "E6007514", 1, "100,00")}, 0},
        Fall{"empty row 2 counts as nothing", "Zaru_607793",
             {summe(kAndere, "E6007357", "300,00"), einz(kAndere, "E6007356", 1, "100,00"),
              einz(kAndere, "E6007351", 2, "Regal"), einz(kAndere, "E6007356", 3, "200,00")},
             0},
        Fall{"other columns of the rows do not count", "Zaru_607797",
             {summe(kAndere, "E6007365", "100,00"), einz(kAndere, "E6007364", 1, "100,00"),
              einz(kAndere, "E6007362", 1, "50,00")},
             0},
        Fall{"pool 800 = 300 + 500", "Zaru_607808",
             {summe(kPool, "E6007393", "800,00"), einz(kPool, "E6007384", 1, "300,00"),
              einz(kPool, "E6007384", 2, "500,00")},
             0},
        Fall{"pool 800 against 300 + 500.01", "Zaru_607808",
             {summe(kPool, "E6007393", "800,00"), einz(kPool, "E6007384", 1, "300,00"),
              einz(kPool, "E6007384", 2, "500,01")},
             1},
        Fall{"company shares, total empty", "Zaru_607804", {einz(kAnteile, "E6007420", 1, "10,00")}, 0},
        Fall{"the other financial class never enters the sum", "Zaru_607813",
             {summe(kFinAndere, "E6007437", "100,00"), einz(kFinAndere, "E6007436", 1, "100,00"),
              einz(kAnteile, "E6007416", 1, "50,00")},
             0},
        Fall{"company shares against their own rows", "Zaru_607803",
             {summe(kAnteile, "E6007417", "100,00"), einz(kFinAndere, "E6007436", 1, "100,00"),
              einz(kAnteile, "E6007416", 1, "50,00")},
             1},
        Fall{"current assets, cost differs", "Zaru_607825",
             {summe(kUmlauf, "E6007513", "10,00"), einz(kUmlauf, "E6007512", 3, "10,01")}, 1}));

// Grand totals of special depreciation and depreciation of movable assets.
const std::vector<Wert> kSonderNurKfz{summe(kKfz, "E6007319", "100,00")};
// The mirror image of kSonderNurKfz: a grand total without any class total. It must be reported as
// lacking its parts by Zaru_606956, and not a second time by Zaru_607834 as a deviation of 100
// from 0.
const std::vector<Wert> kSonderGesamtAllein{feldwert(kGesamt + "/E6007371", "100,00")};
// Two of the three classes carry a total and office equipment has none, which must count as
// nothing: 1000 + 500 + nothing = 1500. All three depreciation rules have to stay silent on this
// input.
const std::vector<Wert> kAfA1500{feldwert(kGesamt + "/E6007372", "1500,00"), summe(kKfz, "E6007321", "1000,00"),
                                 summe(kAndere, "E6007361", "500,00")};
// The same class totals with a grand total that is 1 too high: 1501 against 1000 + 500 = 1500. It
// also serves to show that the rules on special depreciation ignore these fields, as no field of
// theirs is filled.
const std::vector<Wert> kAfA1501{feldwert(kGesamt + "/E6007372", "1501,00"), summe(kKfz, "E6007321", "1000,00"),
                                 summe(kAndere, "E6007361", "500,00")};

// Each kind of grand total has three rules that must not overlap. One reports class totals without
// a grand total, one a grand total without class totals, and one a difference when both are given.
// Running the same input through several of them shows that a single mistake yields a single
// finding.
INSTANTIATE_TEST_SUITE_P(
    Gesamtsummen, AvBeweglicheFall,
    ::testing::Values(Fall{"class total, grand total empty", "Zaru_606955", kSonderNurKfz, 1},
                      Fall{"class total, grand total empty", "Zaru_606956", kSonderNurKfz, 0},
                      Fall{"class total, grand total empty", "Zaru_607834", kSonderNurKfz, 0},
                      Fall{"grand total alone", "Zaru_606956", kSonderGesamtAllein, 1},
                      Fall{"grand total alone", "Zaru_607834", kSonderGesamtAllein, 0},
                      Fall{"grand total alone", "Zaru_606955", kSonderGesamtAllein, 0},
                      Fall{"1500 = 1000 + 500", "Zaru_606957", kAfA1500, 0},
                      Fall{"1500 = 1000 + 500", "Zaru_606958", kAfA1500, 0},
                      Fall{"1500 = 1000 + 500", "Zaru_607837", kAfA1500, 0},
                      Fall{"1501 against 1000 + 500", "Zaru_607837", kAfA1501, 1},
                      Fall{"depreciation fields do not reach the special-depreciation rules", "Zaru_607834", kAfA1501,
                           0},
                      Fall{"depreciation fields do not reach the special-depreciation rules", "Zaru_606956", kAfA1501,
                           0},
                      Fall{"office-equipment depreciation, grand total empty", "Zaru_606957",
                           {summe(kBuero, "E6007341", "5,00")}, 1},
                      Fall{"depreciation grand total alone", "Zaru_606958", {feldwert(kGesamt + "/E6007372", "5,00")},
                           1}));

// Builds the three fields of the pool that Zaru_606836 compares: opening value minus dissolution
// against the residual. An empty argument leaves the field out of the payload altogether, so the
// cases test a missing field and not a field with empty text. The pointers are dereferenced at
// once and must not be null.
std::vector<Wert> pool3(const char* beginn, const char* aufloesung, const char* restwert) {
    std::vector<Wert> w;
    // Without an opening value there is nothing to compute from. The case with 200 and 750 but no
    // opening expects no finding, whatever the other two fields say.
    if (*beginn != '\0') w.push_back(feldwert(kVzm3 + "/E6017401", beginn));
    // A missing dissolution does not switch the rule off but counts as 0. With an opening of 1000
    // a residual of 1000 then fits, while 800 is reported.
    if (*aufloesung != '\0') w.push_back(feldwert(kVzm3 + "/E6017402", aufloesung));
    // A missing residual is not reported, but an entered "0,00" takes part in the comparison: 200
    // - 200 = 0 fits. If the computed residual is negative, as with 100 - 300 = -200 against 50,
    // the cases expect no finding.
    if (*restwert != '\0') w.push_back(feldwert(kVzm3 + "/E6017403", restwert));
    return w;
}

// Pools of earlier years and the grand total of the dissolution amounts.
INSTANTIATE_TEST_SUITE_P(
    FruehereSammelposten, AvBeweglicheFall,
    ::testing::Values(
        Fall{"1000 - 200 = 800", "Zaru_606836", pool3("1000,00", "200,00", "800,00"), 0},
        Fall{"1000 - 200 against 750", "Zaru_606836", pool3("1000,00", "200,00", "750,00"), 1},
        Fall{"empty dissolution counts as 0, residual 1000", "Zaru_606836", pool3("1000,00", "", "1000,00"), 0},
        Fall{"empty dissolution counts as 0, residual 800", "Zaru_606836", pool3("1000,00", "", "800,00"), 1},
        Fall{"negative computed residual", "Zaru_606836", pool3("100,00", "300,00", "50,00"), 0},
        Fall{"200 - 200 = 0", "Zaru_606836", pool3("200,00", "200,00", "0,00"), 0},
        Fall{"residual empty", "Zaru_606836", pool3("1000,00", "200,00", ""), 0},
        Fall{"opening empty", "Zaru_606836", pool3("", "200,00", "750,00"), 0},
        Fall{"dissolution equals opening", "Zaru_606959",
             {feldwert(kVzm4 + "/E6017405", "500,00"), feldwert(kVzm4 + "/E6017406", "500,00")}, 0},
        Fall{"dissolution 400 of opening 500", "Zaru_606959",
             {feldwert(kVzm4 + "/E6017405", "500,00"), feldwert(kVzm4 + "/E6017406", "400,00")}, 1},
        Fall{"opening empty", "Zaru_606959", {feldwert(kVzm4 + "/E6017406", "400,00")}, 0},
        Fall{"dissolution empty", "Zaru_606959", {feldwert(kVzm4 + "/E6017405", "500,00")}, 0},
        Fall{"300 = 100 + 200", "Zaru_606960",
             {feldwert("/AVZARU/GesamtSum/E6017399", "300,00"), summe(kPool, "E6007394", "100,00"),
              feldwert(kVzm3 + "/E6017402", "200,00")},
             0},
        Fall{"301 against 100 + 200", "Zaru_606960",
             {feldwert("/AVZARU/GesamtSum/E6017399", "301,00"), summe(kPool, "E6007394", "100,00"),
              feldwert(kVzm3 + "/E6017402", "200,00")},
             1},
        Fall{"every summand counts", "Zaru_606960",
             {feldwert("/AVZARU/GesamtSum/E6017399", "15,00"), summe(kPool, "E6007394", "1,00"),
              feldwert("/AVZARU/Sammelposten_VZm1/E6017393", "2,00"),
              feldwert("/AVZARU/Sammelposten_VZm2/E6017397", "3,00"), feldwert(kVzm3 + "/E6017402", "4,00"),
              feldwert(kVzm4 + "/E6017406", "5,00")},
             0},
        Fall{"total without summands", "Zaru_606960", {feldwert("/AVZARU/GesamtSum/E6017399", "300,00")}, 0},
        Fall{"summands without total", "Zaru_606960", {summe(kPool, "E6007394", "100,00")}, 0},
        Fall{"the pool's item rows are not read", "Zaru_606960",
             {feldwert("/AVZARU/GesamtSum/E6017399", "100,00"), summe(kPool, "E6007394", "100,00"),
              einz(kPool, "E6007385", 1, "50,00")},
             0}));

// Item designations.
INSTANTIATE_TEST_SUITE_P(
    Bezeichnungen, AvBeweglicheFall,
    ::testing::Values(
        Fall{"rows 1 and 3 without designation", "Zaru_606507",
             {einz(kKfz, "E6007312", 1, "10,00"), einz(kKfz, "E6007311", 2, "Pkw"), einz(kKfz, "E6007312", 2, "1,00"),
              einz(kKfz, "E6007324", 3, "5,00")},
             2},
        Fall{"designation only", "Zaru_606508", {einz(kBuero, "E6007331", 1, "Schreibtisch")}, 0},
        Fall{"designation and amounts", "Zaru_606509",
             {einz(kAndere, "E6007351", 1, "Regal"), einz(kAndere, "E6007352", 1, "10,00")}, 0},
        Fall{"only the acquisition date", "Zaru_606508", {einz(kBuero, "E6007346", 1, "01.02.2021")}, 1},
        Fall{"0.00 counts as a value", "Zaru_606510", {einz(kAnteile, "E6007422", 1, "0,00")}, 1},
        Fall{"class without rows", "Zaru_606512", {einz(kUmlauf, "E6007512", 1, "1,00")}, 0},
        Fall{"rows of another class at the same depth", "Zaru_606510",
             {einz(kBuero, "E6007332", 4, "1,00"), einz(kBuero, "E6007331", 4, "Tisch")}, 0},
        Fall{"current assets", "Zaru_606513", {einz(kUmlauf, "E6007516", 2, "1,00")}, 1},
        Fall{"pool row with one amount", "Zaru_606514", {einz(kPool, "E6007385", 1, "1,00")}, 1},
        Fall{"row 120 is never visited", "Zaru_606507", {einz(kKfz, "E6007312", 120, "10,00")}, 0}));

// Negative depreciation of other movable assets and disposals of company shares.
INSTANTIATE_TEST_SUITE_P(
    Hauptvordruck, AvBeweglicheFall,
    ::testing::Values(
        Fall{"kind 1 admits negative depreciation", "Zaru_600083",
             {einkunftsart("1"), einz(kAndere, "E6007360", 1, "-100,00")}, 0},
        Fall{"no kind of income", "Zaru_600083", {einz(kAndere, "E6007360", 1, "-100,00")}, 0},
        Fall{"depreciation 0.00", "Zaru_600083", {einkunftsart("2"), einz(kAndere, "E6007360", 1, "0,00")}, 0},
        Fall{"depreciation positive", "Zaru_600083", {einkunftsart("2"), einz(kAndere, "E6007360", 1, "10,00")}, 0},
        Fall{"negative depreciation of a car row", "Zaru_600083",
             {einkunftsart("2"), einz(kKfz, "E6007320", 1, "-100,00")}, 0},
        Fall{"negative depreciation in a total", "Zaru_600083",
             {einkunftsart("2"), summe(kAndere, "E6007361", "-100,00")}, 0},
        Fall{"disposals 500, profit correction empty", "Zaru_600649", {summe(kAnteile, "E6007421", "500,00")}, 1},
        Fall{"total amount given", "Zaru_600649",
             {summe(kAnteile, "E6007421", "500,00"),
              feldwert("/ZARU/Ermittlung_Gewinn/Teileinkuenfte_P8b/Sum/E6006902", "-10,00")},
             0},
        Fall{"correction amount given", "Zaru_600649",
             {summe(kAnteile, "E6007421", "500,00"),
              feldwert("/ZARU/Ermittlung_Gewinn/Teileinkuenfte_P8b/Sum/E6006903", "10,00")},
             0},
        Fall{"disposals 0.00", "Zaru_600649", {summe(kAnteile, "E6007421", "0,00")}, 0},
        Fall{"disposal rows without total", "Zaru_600649", {einz(kAnteile, "E6007420", 1, "500,00")}, 0}));

// ---- findings in detail ------------------------------------------------------------------------------

struct Detail {
    // Selects the rule to run. The full path of the same rule is kept separately in pfad, because
    // the element that holds the rule cannot be derived from the number.
    std::string regel;
    // The rule's place differs by family: at the class itself for the rules on totals, at "Einz"
    // for the row rules, and at "Sum" for Zaru_600649.
    std::string pfad;  // rule path
    // Must lead to exactly one finding of the rule, since the test accepts no other number.
    // Zaru_600083 shows how: rows 1 and 2 hold a positive amount and only a designation, and row 3
    // alone is negative.
    std::vector<Wert> werte;
    // This can be a field that the payload does not contain. For Zaru_606881 only the item
    // E6007338 is given, and the finding points to the missing total E6007339.
    std::string feld;  // path of the reported field
    // One index for each element of feld, the id included. For totals all are 1, even if the
    // triggering item stands in row 2 or 3; for row rules the last but one is the row, as in 1, 1,
    // 1, 3, 1.
    std::vector<int32_t> indizes;
    // Compared in full and byte for byte, so spacing, umlauts and the paragraph sign must agree
    // with the reported text, including the encoding of this source file.
    std::string text;
};

// The number alone is enough to identify a case here, because each rule appears only once in the
// list below.
std::ostream& operator<<(std::ostream& os, const Detail& d) { return os << d.regel; }

// A fixture of its own because the parameter type is fixed per fixture and these cases carry more
// than a count.
class AvBeweglicheMeldung : public ::testing::TestWithParam<Detail> {};

// Checks one finding completely: its kind, the rule's path, the reported field with its indices,
// and the wording.
TEST_P(AvBeweglicheMeldung, FeldIndizesUndText) {
    const Detail& d = GetParam();
    const std::vector<Finding> f = findingsOf(d.werte, d.regel);
    // Has to be an assertion that ends the test, since the lines below read f[0] and would reach
    // into an empty vector if the rule stayed silent.
    ASSERT_EQ(f.size(), 1U);
    // The kind is the same for every case in the list, which is why Detail has no member for it.
    EXPECT_EQ(f[0].kind, "Fehler");
    EXPECT_EQ(f[0].regel, d.pfad);
    EXPECT_EQ(f[0].feld, d.feld);
    EXPECT_EQ(f[0].indizes, d.indizes);
    EXPECT_EQ(f[0].text, d.text);
}

// Shared opening of the texts on deviating totals, with the trailing space that separates it from
// the class name. It is a std::string because the cases append literals with +, which does not
// work between two literals.
const std::string kWeichtAb = "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei ";

// Representatives of the families with their full wording; the columns not listed are checked for
// rule and field through kSpalten. The wording is not uniform and should not be unified: the pool
// texts repeat the name of the total in brackets while those of the other classes do not, and
// Zaru_606902 writes "AfA/Auflösungsbetrag" where Zaru_607809 writes "AfA-/Auflösungsbetrag".
INSTANTIATE_TEST_SUITE_P(
    Vertreter, AvBeweglicheMeldung,
    ::testing::Values(
        Detail{"Zaru_606881",
               kBuero + "/Zaru_606881",
               {einz(kBuero, "E6007338", 2, "1,00")},
               kBuero + "/Sum/E6007339",
               {1, 1, 1, 1, 1},
               "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Sonderabschreibung wurden Einzelwerte erklärt, die "
               "Summe (Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
        Detail{"Zaru_606885",
               kAndere + "/Zaru_606885",
               {einz(kAndere, "E6007352", 1, "1,00")},
               kAndere + "/Sum/E6007353",
               {1, 1, 1, 1, 1},
               "Bei bewegliche Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Einlagewert wurden "
               "Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht "
               "angegeben."},
        Detail{"Zaru_606902",
               kPool + "/Zaru_606902",
               {einz(kPool, "E6007385", 3, "1,00")},
               kPool + "/Sum/E6007394",
               {1, 1, 1, 1},
               "Bei Sammelposten zum laufenden Jahr: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe "
               "(AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
        Detail{"Zaru_606912",
               kAnteile + "/Zaru_606912",
               {einz(kAnteile, "E6007414", 1, "1,00")},
               kAnteile + "/Sum/E6007415",
               {1, 1, 1, 1, 1},
               "Bei Finanzanlagen: Anteile an Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden "
               "Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht "
               "angegeben."},
        Detail{"Zaru_606942",
               kUmlauf + "/Zaru_606942",
               {einz(kUmlauf, "E6007514", 1, "1,00")},
               kUmlauf + "/Sum/E6007515",
               {1, 1, 1, 1},
               "Bei Umlaufvermögen: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht "
               "angegeben."},
        Detail{"Zaru_607779",
               kKfz + "/Zaru_607779",
               {summe(kKfz, "E6007321", "1,00"), einz(kKfz, "E6007320", 1, "2,00")},
               kKfz + "/Sum/E6007321",
               {1, 1, 1, 1, 1},
               kWeichtAb + "bewegliche Wirtschaftsgüter: Kraftfahrzeuge: AfA/Auflösungsbetrag stimmt nicht mit dem "
                           "erklärten Summenwert überein."},
        Detail{"Zaru_607794",
               kAndere + "/Zaru_607794",
               {summe(kAndere, "E6007359", "1,00"), einz(kAndere, "E6007358", 1, "2,00")},
               kAndere + "/Sum/E6007359",
               {1, 1, 1, 1, 1},
               kWeichtAb + "bewegliche Wirtschaftsgüter: Andere: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG "
                           "stimmt nicht mit dem erklärten Summenwert überein."},
        Detail{"Zaru_607809",
               kPool + "/Zaru_607809",
               {summe(kPool, "E6007394", "1,00"), einz(kPool, "E6007385", 1, "2,00")},
               kPool + "/Sum/E6007394",
               {1, 1, 1, 1},
               kWeichtAb + "Sammelposten zum laufenden Jahr: AfA-/Auflösungsbetrag stimmt nicht mit dem erklärten "
                           "Summenwert (AfA-/Auflösungsbetrag) überein."},
        Detail{"Zaru_607810",
               kPool + "/Zaru_607810",
               {summe(kPool, "E6007395", "1,00"), einz(kPool, "E6007386", 1, "2,00")},
               kPool + "/Sum/E6007395",
               {1, 1, 1, 1},
               kWeichtAb + "Sammelposten zum laufenden Jahr: Buchwert am Ende des Gewinnermittlungszeitraums stimmt "
                           "nicht mit dem erklärten Summenwert (Buchwert am Ende des Gewinnermittlungszeitraums) "
                           "überein."},
        Detail{"Zaru_607816",
               kFinAndere + "/Zaru_607816",
               {summe(kFinAndere, "E6007433", "1,00"), einz(kFinAndere, "E6007432", 1, "2,00")},
               kFinAndere + "/Sum/E6007433",
               {1, 1, 1, 1, 1},
               kWeichtAb + "Finanzanlagen: Andere: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem "
                           "erklärten Summenwert überein."},
        Detail{"Zaru_607823",
               kUmlauf + "/Zaru_607823",
               {summe(kUmlauf, "E6007517", "1,00"), einz(kUmlauf, "E6007516", 1, "2,00")},
               kUmlauf + "/Sum/E6007517",
               {1, 1, 1, 1},
               kWeichtAb + "Umlaufvermögen: Abgänge stimmt nicht mit dem erklärten Summenwert überein."},
        Detail{"Zaru_606955",
               kGesamt + "/Zaru_606955",
               {summe(kAndere, "E6007359", "1,00")},
               kGesamt + "/E6007371",
               {1, 1, 1, 1},
               "Bei beweglichen Wirtschaftsgütern wurde die Sonderabschreibung für Kraftfahrzeuge und/oder die "
               "Sonderabschreibung für Büroausstattung und/oder die Sonderabschreibung für andere bewegliche "
               "Wirtschaftsgüter angegeben, die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG wurde jedoch "
               "nicht erklärt."},
        Detail{"Zaru_606958",
               kGesamt + "/Zaru_606958",
               {feldwert(kGesamt + "/E6007372", "1,00")},
               kGesamt + "/E6007372",
               {1, 1, 1, 1},
               "Bei beweglichen Wirtschaftsgütern wurde die Summe AfA/Auflösungsbetrag angegeben, es wurde jedoch "
               "weder die AfA / der Auflösungsbetrag für Kraftfahrzeuge noch die AfA / der Auflösungsbetrag für "
               "Büroausstattung noch die AfA / der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter "
               "angegeben."},
        Detail{"Zaru_607834",
               kGesamt + "/Zaru_607834",
               {feldwert(kGesamt + "/E6007371", "3,00"), summe(kBuero, "E6007339", "1,00")},
               kGesamt + "/E6007371",
               {1, 1, 1, 1},
               "Die eingetragene Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG stimmt nicht mit der "
               "sich rechnerisch anhand der erklärten Sonderabschreibungen ergebenden Summe überein."},
        Detail{"Zaru_606836",
               kVzm3 + "/Zaru_606836",
               pool3("1000,00", "200,00", "750,00"),
               kVzm3 + "/E6017403",
               {1, 1, 1},
               "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz "
               "2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - "
               "AfA/Auflösungsbetrag) ab."},
        Detail{"Zaru_606959",
               kVzm4 + "/Zaru_606959",
               {feldwert(kVzm4 + "/E6017405", "500,00"), feldwert(kVzm4 + "/E6017406", "400,00")},
               kVzm4 + "/E6017406",
               {1, 1, 1},
               "Der eingetragene Auflösungsbetrag für den Sammelposten nach § 6 Absatz 2a EStG weicht vom Buchwert zu "
               "Beginn des Gewinnermittlungszeitraums ab, obwohl der fünfjährige Auflösungszeitraum abgelaufen ist."},
        Detail{"Zaru_606960",
               std::string("/AVZARU/GesamtSum") + "/Zaru_606960",
               {feldwert("/AVZARU/GesamtSum/E6017399", "1,00"), feldwert(kVzm4 + "/E6017406", "2,00")},
               std::string("/AVZARU/GesamtSum/E6017399"),
               {1, 1, 1},
               "Die eingetragene Summe der Auflösungsbeträge nach § 6 Absatz 2a EStG weicht vom rechnerisch "
               "ermittelten Wert ab."},
        Detail{"Zaru_606509",
               kAndere + "/Einz" + "/Zaru_606509",
               {einz(kAndere, "E6007366", 2, "01.03.2021")},
               kAndere + "/Einz/E6007351",
               {1, 1, 1, 2, 1},
               "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Andere\" ist jeweils die "
               "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
        Detail{"Zaru_606514",
               kPool + "/Einz" + "/Zaru_606514",
               {einz(kPool, "E6007386", 3, "1,00")},
               kPool + "/Einz/E6007381",
               {1, 1, 3, 1},
               "Bei der Einzelaufstellung zu Sammelposten des laufenden Jahres ist jeweils die Bezeichnung für den "
               "einzelnen Sammelposten anzugeben."},
        Detail{"Zaru_600083",
               kAndere + "/Einz" + "/Zaru_600083",
               {einkunftsart("2"), einz(kAndere, "E6007360", 1, "10,00"), einz(kAndere, "E6007351", 2, "Regal"),
                einz(kAndere, "E6007360", 3, "-100,00")},
               kAndere + "/Einz/E6007360",
               {1, 1, 1, 3, 1},
               "Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der "
               "Zuordnung zur Einkunftsart nicht der Wert 1 (= Einkünfte aus Land- und Forstwirtschaft) angegeben "
               "wurde."},
        Detail{"Zaru_600649",
               kAnteile + "/Sum" + "/Zaru_600649",
               {summe(kAnteile, "E6007421", "500,00")},
               kAnteile + "/Sum/E6007421",
               {1, 1, 1, 1, 1},
               "Es liegen Eintragungen zum Anlagenabgang bei Unternehmensanteilen vor, deren Erträge dem "
               "Teileinkünfteverfahren oder § 8b KStG unterliegen (Anlage AVZARU, Summe der Abgänge von Anteilen an "
               "Unternehmen et cetera). Jedoch wurde in der Anlage ZARU keine Eintragung zur Korrektur des Gewinns, "
               "für bereits berücksichtigte Beträge für die das Teileinkünfteverfahren oder § 8b KStG gilt, "
               "gemacht."}));

// Row rules report one finding per offending row, in row order, each on the row's own field.
std::vector<std::vector<int32_t>> indizesVon(const std::vector<Finding>& findings) {
    // Keeps the findings in the order of the run. The row tests rely on this, because they compare
    // the whole list and so check number, order and rows at once.
    std::vector<std::vector<int32_t>> out;
    for (const Finding& f : findings) out.push_back(f.indizes);
    return out;
}

// Row 1 has an amount without designation, row 2 has both, and row 3 has only E6007326. Rows 1 and
// 3 must be reported, which shows that a correct row in between neither stops the rule nor is
// reported itself.
TEST(AvBeweglicheZeilen, DesignationReportedPerRowInRowOrder) {
    const std::vector<Finding> f =
        findingsOf({einz(kKfz, "E6007312", 1, "10,00"), einz(kKfz, "E6007311", 2, "Pkw"),
                    einz(kKfz, "E6007312", 2, "1,00"), einz(kKfz, "E6007326", 3, "01.01.2021")},
                   "Zaru_606507");
    // Guards the two element accesses below; with fewer findings the test must end here.
    ASSERT_EQ(f.size(), 2U);
    // Both findings name the designation field, which is absent in these rows, and not the field
    // that made the rule report. They differ only in their row index.
    EXPECT_EQ(f[0].feld, kKfz + "/Einz/E6007311");
    EXPECT_EQ(f[1].feld, kKfz + "/Einz/E6007311");
    // The expected value stands in parentheses because the preprocessor does not treat braces as a
    // group. Without them the commas inside would split it into several macro arguments.
    EXPECT_EQ(indizesVon(f), (std::vector<std::vector<int32_t>>{{1, 1, 1, 1, 1}, {1, 1, 1, 3, 1}}));
}

// Kind 3 is used here in addition to the kind 2 of the other cases, so the rule is seen to report
// for more than one value. Row 2 holds -0,01 to show that the smallest negative amount is enough.
TEST(AvBeweglicheZeilen, NegativeDepreciationReportedPerRowInRowOrder) {
    const std::vector<Finding> f = findingsOf(
        {einkunftsart("3"), einz(kAndere, "E6007360", 1, "-1,00"), einz(kAndere, "E6007360", 2, "-0,01")},
            "Zaru_600083");
    // No check of the size is needed first: comparing whole vectors is valid for any length, and a
    // missing or extra finding makes them unequal.
    EXPECT_EQ(indizesVon(f), (std::vector<std::vector<int32_t>>{{1, 1, 1, 1, 1}, {1, 1, 1, 2, 1}}));
}

// The families are independent: every column reports on its own total.
TEST(AvBeweglicheSpalten, EveryColumnWithoutTotalReportsOnItsOwnTotal) {
    // One single row fills all four value columns and the designation, while no total is given.
    // The four rules on missing totals must report together, and the rules on differing totals and
    // on the designation must stay silent.
    Payload p = payloadAus({einz(kUmlauf, "E6007512", 1, "1,00"), einz(kUmlauf, "E6007514", 1, "1,00"),
                            einz(kUmlauf, "E6007516", 1, "1,00"), einz(kUmlauf, "E6007518", 1, "1,00"),
                            einz(kUmlauf, "E6007511", 1, "Vorräte")});
    // A set makes the comparison independent of the order in which the rules run. It also merges
    // equal entries, so this test does not notice a rule that reports the same field twice.
    std::set<std::string> gemeldet;
    // The rules expected to stay silent are requested as well. Otherwise their absence from the
    // result would prove nothing.
    for (const Finding& f : Lauf{}.von(p, {"Zaru_606941", "Zaru_606942", "Zaru_606943", "Zaru_606944", "Zaru_607822",
        "Zaru_607823", "Zaru_607824",
                                           "Zaru_607825", "Zaru_606513"}))
        gemeldet.insert(f.regelName() + " " + f.feld.substr(f.feld.rfind('/') + 1));
    // Pairing rule and field shows that the columns are not mixed up: the item E6007512 must lead
    // to its own total E6007513, E6007514 to E6007515, and so on.
    EXPECT_EQ(gemeldet,
              (std::set<std::string>{"Zaru_606941 E6007513", "Zaru_606942 E6007515", "Zaru_606943 E6007517",
                  "Zaru_606944 E6007519"}));
}

// Every column of every class: its item value without a total, and against a differing total,
// reports the column's own rule on the column's own total.
struct Spalte {
    // Points to one of the path constants above, which live as long as the program, so the table
    // never holds a dangling pointer.
    const std::string* klasse;
    const char* einzel;
    // Has the same name as the function summe. Outside the struct the two do not clash, so the
    // test can write summe(*s.klasse, s.summe, ...) with both in one call.
    const char* summe;
    const char* ohneSumme;  // "" where the class has no such rule
    // Given for every entry, unlike ohneSumme: cars have a check of the total in this table but no
    // rule for a missing one.
    const char* weichtAb;
};

// The ids and numbers are written out because they follow no rule that could be computed. The
// total is often the item's id plus one, but the pool pairs E6007384 with E6007393. The numbers of
// the deviation rules jump as well: office equipment starts with Zaru_607788 and continues with
// Zaru_607782.
const Spalte kSpalten[] = {
    {&kKfz, "E6007320", "E6007321", "", "Zaru_607779"},
    {&kBuero, "E6007332", "E6007333", "Zaru_606878", "Zaru_607788"},
    {&kBuero, "E6007334", "E6007335", "Zaru_606879", "Zaru_607782"},
    {&kBuero, "E6007336", "E6007337", "Zaru_606880", "Zaru_607783"},
    {&kBuero, "E6007338", "E6007339", "Zaru_606881", "Zaru_607784"},
    {&kBuero, "E6007340", "E6007341", "Zaru_606882", "Zaru_607789"},
    {&kBuero, "E6007342", "E6007343", "Zaru_606883", "Zaru_607786"},
    {&kBuero, "E6007344", "E6007345", "Zaru_606884", "Zaru_607787"},
    {&kAndere, "E6007352", "E6007353", "Zaru_606885", "Zaru_607798"},
    {&kAndere, "E6007354", "E6007355", "Zaru_606886", "Zaru_607792"},
    {&kAndere, "E6007356", "E6007357", "Zaru_606887", "Zaru_607793"},
    {&kAndere, "E6007358", "E6007359", "Zaru_606888", "Zaru_607794"},
    {&kAndere, "E6007360", "E6007361", "Zaru_606889", "Zaru_607799"},
    {&kAndere, "E6007362", "E6007363", "Zaru_606890", "Zaru_607796"},
    {&kAndere, "E6007364", "E6007365", "Zaru_606891", "Zaru_607797"},
    {&kPool, "E6007384", "E6007393", "Zaru_606901", "Zaru_607808"},
    {&kPool, "E6007385", "E6007394", "Zaru_606902", "Zaru_607809"},
    {&kPool, "E6007386", "E6007395", "Zaru_606903", "Zaru_607810"},
    {&kAnteile, "E6007412", "E6007413", "Zaru_606911", "Zaru_607807"},
    {&kAnteile, "E6007414", "E6007415", "Zaru_606912", "Zaru_607802"},
    {&kAnteile, "E6007416", "E6007417", "Zaru_606913", "Zaru_607803"},
    {&kAnteile, "E6007420", "E6007421", "Zaru_606914", "Zaru_607804"},
    {&kAnteile, "E6007422", "E6007423", "Zaru_606915", "Zaru_607805"},
    {&kFinAndere, "E6007432", "E6007433", "Zaru_606931", "Zaru_607816"},
    {&kFinAndere, "E6007434", "E6007435", "Zaru_606932", "Zaru_607812"},
    {&kFinAndere, "E6007436", "E6007437", "Zaru_606933", "Zaru_607813"},
    {&kFinAndere, "E6007440", "E6007441", "Zaru_606934", "Zaru_607814"},
    {&kFinAndere, "E6007442", "E6007443", "Zaru_606935", "Zaru_607815"},
    {&kUmlauf, "E6007512", "E6007513", "Zaru_606941", "Zaru_607825"},
    {&kUmlauf, "E6007514", "E6007515", "Zaru_606942", "Zaru_607822"},
    {&kUmlauf, "E6007516", "E6007517", "Zaru_606943", "Zaru_607823"},
    {&kUmlauf, "E6007518", "E6007519", "Zaru_606944", "Zaru_607824"},
};

// The rule numbers and fields of the findings of all column rules of this group.
std::vector<std::string> spaltenfunde(const std::vector<Wert>& werte) {
    // Collects both rule numbers of every entry, so each input is run against all column rules and
    // not just those of its own column. A rule that reads a neighbouring column or another class
    // would show up as an additional finding.
    std::set<std::string> nummern;
    for (const Spalte& s : kSpalten) {
        nummern.insert(s.ohneSumme);
        nummern.insert(s.weichtAb);
    }
    // Built once and used for the one run with all numbers, so every rule judges the same input.
    Payload p = payloadAus(werte);
    std::vector<std::string> out;
    // The result is a list and not a set, so a rule that reports twice makes the comparison in the
    // test fail. The full path is kept because it also shows the class.
    for (const Finding& f : Lauf{}.von(p, nummern)) out.push_back(f.regelName() + " " + f.feld);
    return out;
}

// Takes each column through three states: item without total, total of 2 against an item of 1, and
// total equal to the item. Exactly the missing-total rule, exactly the deviation rule and no rule
// at all must report, in that order.
TEST(AvBeweglicheSpalten, EachColumnReportsItsOwnRulesOnItsOwnTotal) {
    for (const Spalte& s : kSpalten) {
        // Both kinds of finding point to this field, whether it is missing from the payload or
        // holds the wrong amount.
        const std::string summenPfad = *s.klasse + "/Sum/" + s.summe;
        // The row has no designation, which the designation rules would report. They are not among
        // the numbers that spaltenfunde requests, so they do not disturb the comparison.
        const Wert einzel = einz(*s.klasse, s.einzel, 1, "1,00");
        const std::vector<std::string> ohne = spaltenfunde({einzel});
        // An empty ohneSumme turns the expectation into an empty list: a car item without a total
        // must not be reported by any of the column rules. For the other entries exactly one
        // finding on the column's total is expected.
        EXPECT_EQ(ohne, *s.ohneSumme == '\0' ? std::vector<std::string>{}
                                             : std::vector<std::string>{std::string(s.ohneSumme) + " " + summenPfad})
            << s.einzel;
        // Comparing with a list of one element also proves that the missing-total rule is silent
        // once a total is given, even a wrong one.
        EXPECT_EQ(spaltenfunde({einzel, summe(*s.klasse, s.summe, "2,00")}),
                  std::vector<std::string>{std::string(s.weichtAb) + " " + summenPfad})
            << s.einzel;
        // The counterpart of the case before: 1 against 1 leaves nothing to report, which shows
        // that the difference in amount, and not the mere presence of both fields, caused that
        // finding.
        EXPECT_EQ(spaltenfunde({einzel, summe(*s.klasse, s.summe, "1,00")}), std::vector<std::string>{}) << s.einzel;
    }
}

// Every value column of an item row demands the row's designation.
struct Bezeichnung {
    // A copy of the path and not a pointer as in Spalte, so the test uses it without
    // dereferencing.
    std::string klasse;
    // The designation field that the finding must name, although the payload never contains it.
    const char* feld;
    // Each of these is tried alone in a row. The date fields are left out here; the cases with
    // E6007346, E6007366 and E6007326 cover them.
    std::vector<const char*> werte;
    const char* regel;
};

// Shows that any single value column is enough to demand the designation. If a column were dropped
// from a rule, cases that fill several columns at once could still pass, but this test would fail
// for that column.
TEST(AvBeweglicheZeilen, EveryValueColumnDemandsTheDesignation) {
    // The classes differ in their columns: three for the pool, four for current assets, five for
    // each financial class and seven for each class of movable assets. A new value column has to
    // be added to its list to be covered.
    const Bezeichnung liste[] = {
        {kKfz, "E6007311",
         {"E6007312", "E6007314", "E6007316", "E6007318", "E6007320", "E6007322", "E6007324"}, "Zaru_606507"},
        {kBuero, "E6007331",
         {"E6007332", "E6007334", "E6007336", "E6007338", "E6007340", "E6007342", "E6007344"}, "Zaru_606508"},
        {kAndere, "E6007351",
         {"E6007352", "E6007354", "E6007356", "E6007358", "E6007360", "E6007362", "E6007364"}, "Zaru_606509"},
        {kAnteile, "E6007411", {"E6007412", "E6007414", "E6007416", "E6007420", "E6007422"}, "Zaru_606510"},
        {kFinAndere, "E6007431", {"E6007432", "E6007434", "E6007436", "E6007440", "E6007442"}, "Zaru_606512"},
        {kUmlauf, "E6007511", {"E6007512", "E6007514", "E6007516", "E6007518"}, "Zaru_606513"},
        {kPool, "E6007381", {"E6007384", "E6007385", "E6007386"}, "Zaru_606514"},
    };
    for (const Bezeichnung& b : liste)
        for (const char* wert : b.werte) {
            // The value stands in row 2 so that the row index differs from the 1 used everywhere
            // else. In row 1 a rule that always reported index 1 would pass unnoticed.
            const std::vector<Finding> f = findingsOf({einz(b.klasse, wert, 2, "1,00")}, b.regel);
            // Ends the whole test at the first column that fails, not just this pass of the loop,
            // because f[0] is read next. The output names the column by its id.
            ASSERT_EQ(f.size(), 1U) << wert;
            EXPECT_EQ(f[0].feld, b.klasse + "/Einz/" + b.feld) << wert;
            // The row is the last index but one, since the field id has its own index behind it.
            // Counting from the end fits both depths: 1, 1, 1, 2, 1 for movable assets and 1, 1,
            // 2, 1 for the pool. With at, a list that is too short throws an exception instead of
            // reading outside the vector.
            EXPECT_EQ(f[0].indizes.at(f[0].indizes.size() - 2), 2) << wert;
        }
}

}  // namespace
}  // namespace oska_q41_2021
