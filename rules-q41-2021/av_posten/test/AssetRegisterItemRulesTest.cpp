// The asset-register rules on land, home office, intangible assets and cars run end to end through
// the validator: every class and column wired to its fields and rule numbers, the messages with
// their quirks, the edge cases of the row, totals-present, sum and grand-total rules as tables of
// payloads, the order of the findings in a run, and the evaluation-error path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/av_posten/AssetRegisterItemRules.h"
#include "rules-q41-2021/engine/RuleEngine.h"
#include "rules-q41-2021/engine/RuleNotation.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::Wert;
using test::payloadAus;
using test::expectFindings;
using test::hatFormalenFehler;
using test::findungenVon;
using test::fuehreAusMit;

// ---- the classes as the form holds them ------------------------------------------------------------

struct Spalte {
    // One amount column of a class. The four values tie an item field to its total and to the two
    // rules on that pair, for example E6007014, E6007015, 606700 and 607702 for land. `posten` is
    // the amount field in the item rows; neither column rule reports on it, since summenFund()
    // places both findings on `summe`.
    const char* posten;
    // The total of the column. It occurs once per class, under the path element Sum, so summe()
    // gives it row index 1 whichever rows the items use.
    const char* summe;
    // Expected when the column has items but its total is absent. The number cannot be worked out
    // from the field numbers: the first land column has 607700, the next one 606700.
    int32_t vorhanden;  // totals-present rule
    // Expected when items and total are both given and differ. The 0 stands at the car column
    // E6007320/E6007321, so test for 0 before building a rule name or an expected finding from
    // this value.
    int32_t summenRegel;  // sum rule, 0: none
};

// One class of the register together with its expected wiring. The tests loop over these entries,
// so a column added here is checked by them without further code.
struct Klasse {
    // Full path from AVZARU down to the class. It is the prefix of the expected rule and field
    // paths, it sets the number of indices through tiefe(), and its last element is the key for
    // klasse(). Spelling therefore counts, as in Anteil_Gebauede.
    const char* pfad;
    // Field of the row's designation. It must be non-null wherever bezeichnung() or zeilenFund()
    // is called for the class, because both use the pointer as it stands.
    const char* bezeichnung;  // nullptr: no row rule in this group
    // Rule that wants a designation in each row with an amount. It is 0 exactly where
    // `bezeichnung` is nullptr; klassenRegeln() tests the one and the column test the other, so
    // the two have to change together.
    int32_t zeilenRegel;
    // Must not be empty for a class with a row rule, because verletzt() takes the first column to
    // build its payload.
    std::vector<Spalte> spalten;

    // Path elements of the class, AVZARU counted.
    std::size_t tiefe() const {
        // The level count fixes the position of the row index, see indizes(). A path edited by one
        // element shifts the indices of every value and expected finding of the class.
        const std::string_view p(pfad);
        return oska::util::pathLevels(p);
    }
};

// The table is built on the first call and lives until the program ends. This lets the
// namespace-scope references further down, such as kGrund, be set during static initialisation,
// and since the vector is const, references into it stay valid.
const std::vector<Klasse>& klassen() {
    // Each column reads item field, total field, totals-present rule, sum rule. The last two are
    // plain integers, so swapping them compiles and shows up only when the tests run. The numbers
    // are written out here and not read from the rule table, which is what makes a wrong wiring
    // there visible.
    static const std::vector<Klasse> k = {
        {"/AVZARU/Grundstueck/Grund_u_Boden",
         "E6007011",
         606500,
         {{"E6007012", "E6007013", 607700, 607707},
          {"E6007014", "E6007015", 606700, 607702},
          {"E6007016", "E6007017", 606707, 607703},
          {"E6007020", "E6007021", 606708, 607705},
          {"E6007022", "E6007023", 606709, 607706}}},
        {"/AVZARU/Grundstueck/Gebaeude",
         "E6007031",
         606501,
         {{"E6007032", "E6007033", 606710, 607717},
          {"E6007034", "E6007035", 606717, 607712},
          {"E6007036", "E6007037", 606718, 607713},
          {"E6007044", "E6007045", 606778, 607719},
          {"E6007038", "E6007039", 606719, 607718},
          {"E6007040", "E6007041", 606720, 607715},
          {"E6007042", "E6007043", 606727, 607716}}},
        {"/AVZARU/Grundstueck/Andere",
         "E6007051",
         606502,
         {{"E6007052", "E6007053", 606728, 607727},
          {"E6007054", "E6007055", 606729, 607722},
          {"E6007056", "E6007057", 606730, 607723},
          {"E6007058", "E6007059", 606737, 607728},
          {"E6007060", "E6007061", 606738, 607725},
          {"E6007062", "E6007063", 606739, 607726}}},
        {"/AVZARU/Arbeitszimmer/Anteil_Grund_u_Boden",
         "E6007111",
         606503,
         {{"E6007112", "E6007113", 606740, 607737},
          {"E6007114", "E6007115", 606747, 607732},
          {"E6007116", "E6007117", 606748, 607733},
          {"E6007120", "E6007121", 606749, 607735},
          {"E6007122", "E6007123", 606750, 607736}}},
        {"/AVZARU/Arbeitszimmer/Anteil_Gebauede",
         "E6007131",
         606504,
         {{"E6007132", "E6007133", 606757, 607747},
          {"E6007134", "E6007135", 606758, 607742},
          {"E6007136", "E6007137", 606759, 607743},
          {"E6007138", "E6007139", 606760, 607748},
          {"E6007140", "E6007141", 606767, 607745},
          {"E6007142", "E6007143", 606768, 607746}}},
        {"/AVZARU/Immaterielle_WG",
         "E6007244",
         606515,
         {{"E6007245", "E6007224", 607861, 607862},
          {"E6007246", "E6007225", 607863, 607864},
          {"E6007247", "E6007226", 607865, 607866},
          {"E6007248", "E6007227", 607867, 607868},
          {"E6007249", "E6007228", 607869, 607870},
          {"E6007250", "E6007229", 607871, 607872}}},
        {"/AVZARU/Bewegliche_WG/KFZ",
         nullptr,
         0,
         {{"E6007312", "E6007313", 606871, 607778},
          {"E6007314", "E6007315", 606872, 607772},
          {"E6007316", "E6007317", 606873, 607773},
          {"E6007318", "E6007319", 606874, 607774},
          {"E6007320", "E6007321", 606875, 0},
          {"E6007322", "E6007323", 606876, 607776},
          {"E6007324", "E6007325", 606877, 607777}}},
    };
    return k;
}

// Finds a class by the whole last element of its path, so "Gebaeude" does not hit Anteil_Gebauede,
// nor "Grund_u_Boden" the home office share of land. These last elements are distinct at present;
// a second class with the same one would be hidden behind the first.
const Klasse& klasse(std::string_view endung) {
    for (const Klasse& k : klassen())
        if (std::string_view(k.pfad).substr(std::string_view(k.pfad).rfind('/') + 1) == endung) return k;
    // An unknown name is a slip in the test code. For the references initialised at namespace
    // scope the exception ends the program before any test runs, so a renamed path element is
    // noticed at once.
    throw std::logic_error("no class " + std::string(endung));
}

// The land group's grand total. It belongs to no class in klassen(), hence its own field, indices,
// rule names and expected finding.
const char* const kGesamt = "E6007071";
// One index per element of /AVZARU/Grundstueck/GesamtSum/E6007071, each 1 because nothing on this
// path is repeated in the tests.
const std::vector<int32_t> kGesamtIndizes{1, 1, 1, 1};
// In this order: a class total is given but the grand total is absent, the grand total is given
// without a class total, and the grand total differs from the class totals.
const std::set<std::string> kGesamtRegeln{"Zaru_606951", "Zaru_606952", "Zaru_607840"};

// Every rule name of this group but the three grand-total rules.
std::set<std::string> klassenRegeln() {
    // Collects the names that most tests hand to Lauf as the rules they look at. Findings of other
    // rules, such as the grand total's, then do not disturb an expectation about classes and
    // columns.
    std::set<std::string> out;
    for (const Klasse& k : klassen()) {
        // The car class has 0 here and adds no row rule.
        if (k.zeilenRegel != 0) out.insert(test::regelName(k.zeilenRegel));
        for (const Spalte& s : k.spalten) {
            out.insert(test::regelName(s.vorhanden));
            // Without this test the set would gain a name made from 0 for the car column that has
            // no sum rule.
            if (s.summenRegel != 0) out.insert(test::regelName(s.summenRegel));
        }
    }
    return out;
}

// Indices of a field of the class: one per path element, then the row (1 for the total), then 1.
std::vector<int32_t> indizes(const Klasse& k, int32_t zeile) {
    // Starts with ones everywhere and then overwrites the row position. With three levels and row
    // 7 the result is {1, 1, 1, 7, 1}: three for the class, one for the row, one for the field.
    // The row is thus the last but one entry, and the table test reads it back from there.
    std::vector<int32_t> i(k.tiefe() + 2, 1);
    i[k.tiefe()] = zeile;
    return i;
}
// An amount in the given row, counted from 1. The row is not limited here, so the tables can also
// build row 100, which lies outside the range the rules examine.
Wert posten(const Klasse& k, const char* feld, int32_t zeile, const std::string& text) {
    return {feld, indizes(k, zeile), text};
}
// The total shares the index layout of the items, with 1 in the row position, because Sum occurs
// once where Einz is repeated.
Wert summe(const Klasse& k, const char* feld, const std::string& text) { return {feld, indizes(k, 1), text}; }
// For classes with a designation field only; the car class has none, so callers looping over the
// classes check for nullptr first.
Wert bezeichnung(const Klasse& k, int32_t zeile, const std::string& text) {
    return {k.bezeichnung, indizes(k, zeile), text};
}

// Expected finding of a totals-present or a sum rule; both kinds hang directly below the class and
// report on the total. For land and 606700 the rule path is
// /AVZARU/Grundstueck/Grund_u_Boden/Zaru_606700 and the field path ends in
// Grund_u_Boden/Sum/E6007015. Callers leave `text` at its default, since wording is checked in the
// message test.
Finding summenFund(const Klasse& k, int32_t nummer, const char* summe, const std::string& text = "") {
    const std::string n = std::to_string(nummer);
    return {"Fehler", std::string(k.pfad) + "/Zaru_" + n, n, std::string(k.pfad) + "/Sum/" + summe, indizes(k, 1), text};
}
// Expected finding of a row rule. Rule and field both lie below Einz, and the indices carry the
// row at fault, unlike summenFund(), which expects 1 there. The class must have a designation
// field.
Finding zeilenFund(const Klasse& k, int32_t zeile, const std::string& text = "") {
    const std::string n = std::to_string(k.zeilenRegel);
    return {"Fehler", std::string(k.pfad) + "/Einz/Zaru_" + n, n,
            std::string(k.pfad) + "/Einz/" + k.bezeichnung, indizes(k, zeile), text};
}
// Takes the full rule name and derives the number from it, the reverse of the two helpers above,
// because the grand-total cases list their rules by name.
Finding gesamtFund(const std::string& name) {
    return {"Fehler", "/AVZARU/Grundstueck/GesamtSum/" + name, test::regelNummer(name),
            std::string("/AVZARU/Grundstueck/GesamtSum/") + kGesamt, kGesamtIndizes, ""};
}

// "1,001" has three decimal places and fails the formal check of every amount field; a designation
// of 1000 characters fails its length check.
const char* const kUngueltig = "1,001";
const std::string kZuLang(1000, 'x');

// ---- every class and column ------------------------------------------------------------------------

TEST(AvPosten, EveryColumnChecksItsOwnTotalAgainstItsOwnRows) {
    // The filter covers the rules of all classes, not just the class in hand, so an amount wired
    // to a foreign class's rule also fails the test.
    const std::set<std::string> regeln = klassenRegeln();
    for (const Klasse& k : klassen()) {
        for (const Spalte& s : k.spalten) {
            SCOPED_TRACE(std::string(k.pfad) + " " + s.posten);
            // The item sits in row 2 while summenFund() expects index 1, so a rule that reported
            // on the item's row instead of the total would be caught.
            std::vector<Wert> zeile{posten(k, s.posten, 2, "5,00")};
            // The designation keeps the class's row rule silent; otherwise its finding would join
            // that of the column rule.
            if (k.bezeichnung != nullptr) zeile.push_back(bezeichnung(k, 2, "Halle"));
            // Items without the total: the totals-present rule alone.
            Payload ohneSumme = payloadAus(zeile);
            // The sum rule has to stay silent here, as there is no total to compare the 5,00 with.
            expectFindings(Lauf{}.von(ohneSumme, regeln), {summenFund(k, s.vorhanden, s.summe)});
            // A total that differs from the rows: the sum rule alone (none for the car depreciation).
            std::vector<Wert> falsch = zeile;
            // 9,00 against a single item of 5,00. A given total, even a wrong one, satisfies the
            // totals-present rule, so that rule must drop out.
            falsch.push_back(summe(k, s.summe, "9,00"));
            Payload falscheSumme = payloadAus(falsch);
            std::vector<Finding> soll;
            // For the car column without a sum rule `soll` stays empty, which pins down that 5,00
            // against 9,00 passes there without a finding.
            if (s.summenRegel != 0) soll.push_back(summenFund(k, s.summenRegel, s.summe));
            expectFindings(Lauf{}.von(falscheSumme, regeln), soll);
            // The total equal to the rows: nothing.
            std::vector<Wert> richtig = zeile;
            // Equal amounts with a designation satisfy all three kinds of rule, so the result must
            // be empty for every column.
            richtig.push_back(summe(k, s.summe, "5,00"));
            Payload richtigeSumme = payloadAus(richtig);
            EXPECT_TRUE(Lauf{}.von(richtigeSumme, regeln).empty());
        }
        // Cars have no row rule in this group, and zeilenFund() needs a designation field.
        if (k.bezeichnung == nullptr) continue;
        // Each amount column alone makes a row without designation a finding of the class's row rule.
        for (const Spalte& s : k.spalten) {
            SCOPED_TRACE(std::string(k.pfad) + " row " + s.posten);
            // The matching total silences both column rules and leaves the row rule alone. Row 3
            // shows that the finding carries the row of the amount and not a fixed index.
            Payload p = payloadAus({posten(k, s.posten, 3, "1,00"), summe(k, s.summe, "1,00")});
            expectFindings(Lauf{}.von(p, regeln), {zeilenFund(k, 3)});
        }
    }
}

// Counterpart to the row part of the column test, which skips the car class.
TEST(AvPosten, CarRowsNeedNoDesignationHereAndTheirDateNoTotal) {
    const Klasse& kfz = klasse("KFZ");
    // The total is given and equal, so neither 606871 nor 607778 can fire; any finding left would
    // be a demand for a designation.
    Payload ohneBezeichnung = payloadAus({posten(kfz, "E6007312", 1, "100,00"), summe(kfz, "E6007313", "100,00")});
    EXPECT_TRUE(Lauf{}.von(ohneBezeichnung, klassenRegeln()).empty());
    // E6007326 is in no column of klassen(). A date standing alone in a car row must not count as
    // an item that needs a total.
    Payload nurDatum = payloadAus({posten(kfz, "E6007326", 1, "01.03.2021")});
    const std::vector<Finding> alle = Lauf{}.alle(nurDatum);
    // Rules out that the run is free of the group's findings merely because the date itself was
    // rejected by a formal check.
    EXPECT_FALSE(hatFormalenFehler(alle));
    EXPECT_TRUE(std::none_of(alle.begin(), alle.end(), [](const Finding& f) {
        return klassenRegeln().count(f.regelName()) != 0;
    }));
}

// ---- messages ----------------------------------------------------------------------------------------

// The payload that breaks the rule `nummer` and no other rule of its column.
Payload verletzt(int32_t nummer) {
    // Searches the table for the number and builds the smallest payload that breaks the rule. Pass
    // a number other than 0, since 0 would match the car class's empty row rule. The grand-total
    // rules are not in the table and end in the exception; GrandTotalMessages covers them.
    for (const Klasse& k : klassen()) {
        // An amount without designation, with an equal total so that the column's own two rules
        // stay silent.
        if (k.zeilenRegel == nummer) return payloadAus({posten(k, k.spalten[0].posten, 1, "1,00"),
                                                         summe(k, k.spalten[0].summe, "1,00")});
        for (const Spalte& s : k.spalten) {
            // The item alone, without a total. As no designation is added, the row rule of the
            // class may fire as well; the caller filters for the one rule it asked for. The same
            // holds for the sum rule below.
            if (s.vorhanden == nummer) return payloadAus({posten(k, s.posten, 1, "1,00")});
            // 1,00 in the row against a total of 2,00. The total has to be there, or the
            // totals-present rule would fire in place of the sum rule.
            if (s.summenRegel == nummer)
                return payloadAus({posten(k, s.posten, 1, "1,00"), summe(k, s.summe, "2,00")});
        }
    }
    throw std::logic_error("no rule " + std::to_string(nummer));
}

// Compares whole messages for a selection of rules that covers each wording pattern, not for every
// rule.
TEST(AvPosten, MessagesStandAsTheFormWritesThem) {
    struct Text {
        int32_t nummer;
        const char* text;
    };
    // Adjacent literals join without a separator, so the space at the end of a piece belongs to
    // the message. Keep the small differences: 607861 has the plural "Einlagewerte" where 607862
    // has "Einlagewert", and 606874 names the special depreciation briefly before the parentheses
    // and in full inside them.
    const Text texte[] = {
        // row rules: the class label in straight double quotes
        {606500,
         "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Grund und Boden\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
        {606501,
         "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Gebäude\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
        {606502,
         "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel "
         "grundstücksgleiche Rechte)\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
        {606503,
         "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Anteil Grund und Boden\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
        {606504,
         "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Gebäudeteil\" ist jeweils die Gruppe/Bezeichnung "
         "des Wirtschaftsguts anzugeben."},
        {606515,
         "Bei der Einzelaufstellung bei \"Immaterielle Wirtschaftsgüter\" ist jeweils die Gruppe/Bezeichnung des "
         "Wirtschaftsguts anzugeben."},
        // totals present: 607700 names no column in parentheses
        {607700,
         "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert "
         "wurden Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."},
        {606700,
         "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des "
         "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des "
         "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
        {606778,
         "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Sonderabschreibung nach § 7b EStG wurden "
         "Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7b EStG) wurde jedoch nicht angegeben."},
        {606739,
         "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert am "
         "Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des "
         "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."},
        {606740,
         "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert wurden "
         "Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht "
         "angegeben."},
        {606760,
         "Bei häusliches Arbeitszimmer: Gebäudeteil: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe "
         "(AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."},
        {606871,
         "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert wurden "
         "Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht "
         "angegeben."},
        {606874,
         "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung wurden Einzelwerte erklärt, die Summe "
         "(Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
        {607861,
         "Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte erklärt, "
         "die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte wurde jedoch nicht angegeben."},
        {607863,
         "Bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte "
         "erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."},
        // sums: the plain wording per class, the capital "Häusliches" of 607747/607748, the second
        // wording of five rules of Andere, and the parentheses of the intangible assets
        {607702,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
         "Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
         "Summenwert überein."},
        {607719,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
         "Rechte: Gebäude: Sonderabschreibung nach § 7b EStG stimmt nicht mit dem erklärten Summenwert überein."},
        {607722,
         "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
         "rechnerisch ergebende Summe des Buchwerts zu Beginn des Gewinnermittlungszeitraums anderer, zum Beispiel "
         "grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein."},
        {607723,
         "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
         "rechnerisch ergebende Summe der Zugänge von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt nicht "
         "mit dem erklärten Summenwert überein."},
        {607725,
         "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
         "rechnerisch ergebende Summe der Abgänge von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt nicht "
         "mit dem erklärten Summenwert überein."},
        {607726,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche "
         "Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert am Ende des Gewinnermittlungszeitraums "
         "stimmt nicht mit dem erklärten Summenwert überein."},
        {607727,
         "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
         "rechnerisch ergebende Summe der Anschaffungskosten / der Herstellungskosten / des Einlagewertes anderer, zum "
         "Beispiel grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein."},
        {607728,
         "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
         "rechnerisch ergebende Summe der AfA / des Auflösungsbetrags von anderen, zum Beispiel grundstücksgleichen "
         "Rechten, stimmt nicht mit dem erklärten Summenwert überein."},
        {607732,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil "
         "Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
         "Summenwert überein."},
        {607746,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
         "Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {607747,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
         "Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
         "überein."},
        {607748,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
         "Gebäudeteil: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},
        {607774,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
         "Kraftfahrzeuge: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG stimmt nicht mit dem erklärten "
         "Summenwert überein."},
        {607862,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
         "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
         "(Anschaffungs-/Herstellungskosten/Einlagewert für immaterielle Wirtschaftsgüter) überein."},
        {607872,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
         "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am Ende "
         "des Gewinnermittlungszeitraums) überein."},
    };
    for (const Text& t : texte) {
        SCOPED_TRACE(t.nummer);
        Payload p = verletzt(t.nummer);
        // Filtering by this single rule drops the row rule's finding that the payload may cause as
        // well.
        const std::vector<Finding> ist = Lauf{}.von(p, {test::regelName(t.nummer)});
        // Ends the test when the rule did not report exactly once, because the next line reads the
        // first element. The remaining texts are then not checked.
        ASSERT_EQ(ist.size(), 1u);
        EXPECT_EQ(ist[0].text, t.text);
    }
}

// ---- edge cases as tables of payloads ----------------------------------------------------------------

struct Fall {
    // Shown through operator<< when a case fails, so it should tell the case apart from others of
    // the same rule.
    const char* titel;
    // Held as the full name with its prefix, such as Zaru_606500, because the test compares it
    // with regelName().
    std::string regel;  // rule number
    // The whole payload of the case. Findings of other rules may arise from it and are ignored, so
    // a case need not be free of errors elsewhere.
    std::vector<Wert> werte;
    // {} expects silence and {2, 5, 7} a row rule reporting on these rows in this order. For a
    // totals-present or sum rule {1} means one finding; the 1 is a mark, not a row.
    std::vector<int32_t> zeilen;  // rows of the findings of a row rule; for other rules one entry per finding
    // Set it for an amount with three decimal places, an overlong designation or row 100. The flag
    // is checked both ways, so a formal error that slips into an ordinary case fails as well.
    bool formalerFehler = false;  // the payload breaks a formal check on purpose
};

// GoogleTest prints the parameter with this operator. It has to stay in the namespace of Fall to
// be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

// Holds no state of its own; the three tables of rows, totals present and sums share it and the
// one test body.
class AvPostenFall : public ::testing::TestWithParam<Fall> {};

// Runs the complete rule set over the payload, then reduces the findings of the case's rule to a
// list of rows and compares that list, order included.
TEST_P(AvPostenFall, MeldetWieErwartet) {
    const Fall& fall = GetParam();
    Payload p = payloadAus(fall.werte);
    const std::vector<Finding> alle = Lauf{}.alle(p);
    // Checked first since a fixture that breaks a formal check by accident could leave a rule
    // silent for the wrong reason.
    EXPECT_EQ(hatFormalenFehler(alle), fall.formalerFehler) << "formal check of the fixture";
    std::vector<int32_t> zeilen;
    for (const Finding& f : alle) {
        // Findings of other rules are expected in many cases. An item without a total, for
        // instance, sets off both the totals-present rule and the row rule.
        if (f.regelName() != fall.regel) continue;
        EXPECT_EQ(f.kind, "Fehler");
        // A row rule reports at the row; the others at their single state.
        const bool zeilenRegel = f.regel.find("/Einz/") != std::string::npos;
        // The row stands last but one, as indizes() lays it out, with the field's own 1 after it.
        // Column rules have no Einz in their path and are entered as 1, so their list simply
        // counts findings.
        zeilen.push_back(zeilenRegel ? f.indizes[f.indizes.size() - 2] : 1);
    }
    // Lists every finding of the run, not just those of the rule, so a failed case shows what was
    // reported instead.
    std::string bericht;
    for (const Finding& f : alle) bericht += f.regelName() + " " + f.feld + " " + f.text + "\n";
    EXPECT_EQ(zeilen, fall.zeilen) << bericht;
}

// These references point into the table of klassen() and are set before main starts. A name that
// klasse() does not know therefore stops the program and not a single test.
const Klasse& kGrund = klasse("Grund_u_Boden");
const Klasse& kGebaeude = klasse("Gebaeude");
const Klasse& kImmateriell = klasse("Immaterielle_WG");
const Klasse& kZimmerGebaeude = klasse("Anteil_Gebauede");
const Klasse& kKfz = klasse("KFZ");

// A row rule fires for a row that has at least one amount but no designation. An amount of 0,00
// counts as given, a designation alone is fine, and rows 1 to 99 are examined. In the three-row
// case amounts stand in rows 7, 2, 3 and 5 in payload order; row 3 has a designation, which leaves
// {2, 5, 7}. A designation that is present but fails its formal check counts as unavailable and
// suppresses the finding.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, AvPostenFall,
    ::testing::Values(
        Fall{"no item rows", "Zaru_606500", {summe(kGrund, "E6007015", "5,00")}, {}},
        Fall{"designation without amount", "Zaru_606500", {bezeichnung(kGrund, 1, "Acker")}, {}},
        Fall{"designation with amounts",
             "Zaru_606500",
             {bezeichnung(kGrund, 1, "Acker"), posten(kGrund, "E6007012", 1, "5,00"),
              posten(kGrund, "E6007022", 1, "5,00")},
             {}},
        Fall{"a single amount of 0 without designation", "Zaru_606500", {posten(kGrund, "E6007020", 4, "0,00")}, {4}},
        Fall{"three rows without designation, ascending",
             "Zaru_606500",
             {posten(kGrund, "E6007022", 7, "1,00"), posten(kGrund, "E6007014", 2, "1,00"),
              bezeichnung(kGrund, 3, "Acker"), posten(kGrund, "E6007014", 3, "1,00"),
              posten(kGrund, "E6007016", 5, "1,00")},
             {2, 5, 7}},
        Fall{"a gap in the rows",
             "Zaru_606500",
             {posten(kGrund, "E6007012", 1, "1,00"), posten(kGrund, "E6007012", 3, "1,00")},
             {1, 3}},
        Fall{"row 100 is not examined", "Zaru_606500", {posten(kGrund, "E6007012", 100, "1,00")}, {}, true},
        Fall{"designation not available", "Zaru_606500",
             {bezeichnung(kGrund, 1, kZuLang), posten(kGrund, "E6007012", 1, "1,00")}, {}, true},
        Fall{"another class's amounts do not count",
             "Zaru_606500",
             {posten(kGebaeude, "E6007032", 1, "1,00"), bezeichnung(kGebaeude, 1, "Halle")},
             {}},
        Fall{"buildings: only the special depreciation 7b", "Zaru_606501", {posten(kGebaeude, "E6007044", 2, "1,00")},
             {2}},
        Fall{"home office: only the depreciation", "Zaru_606504", {posten(kZimmerGebaeude, "E6007138", 1, "1,00")},
             {1}},
        Fall{"intangible assets: row 4 at depth 5", "Zaru_606515", {posten(kImmateriell, "E6007249", 4, "1,00")}, {4}},
        Fall{"intangible assets: designation only", "Zaru_606515", {bezeichnung(kImmateriell, 1, "Lizenz")}, {}}));

// Fires once per column when some row from 1 to 99 has an item and the total is empty, however
// many rows there are. An item of 0,00 counts. An unavailable total gives no finding, since its
// emptiness cannot be decided. An unavailable item does not hide a good one: with 1,001 in row 1
// and 1,00 in row 2 the rule still reports, unlike the sum rules below.
INSTANTIATE_TEST_SUITE_P(
    SummeVorhanden, AvPostenFall,
    ::testing::Values(
        Fall{"row 1 gives the item, total empty", "Zaru_606700", {posten(kGrund, "E6007014", 1, "1,00")}, {1}},
        Fall{"only row 99", "Zaru_606700", {posten(kGrund, "E6007014", 99, "1,00")}, {1}},
        Fall{"only row 100", "Zaru_606700", {posten(kGrund, "E6007014", 100, "1,00")}, {}, true},
        Fall{"several rows: one finding",
             "Zaru_606700",
             {posten(kGrund, "E6007014", 1, "1,00"), posten(kGrund, "E6007014", 2, "1,00"),
              posten(kGrund, "E6007014", 3, "1,00")},
             {1}},
        Fall{"an item of 0 needs its total too", "Zaru_606700", {posten(kGrund, "E6007014", 1, "0,00")}, {1}},
        Fall{"items and a total that disagrees",
             "Zaru_606700",
             {posten(kGrund, "E6007014", 1, "1,00"), summe(kGrund, "E6007015", "7,00")},
             {}},
        Fall{"total without items", "Zaru_606700", {summe(kGrund, "E6007015", "7,00")}, {}},
        Fall{"Sum row absent, other totals of the class given",
             "Zaru_606700",
             {posten(kGrund, "E6007014", 1, "1,00"), posten(kGrund, "E6007012", 1, "1,00"),
              summe(kGrund, "E6007013", "1,00")},
             {1}},
        Fall{"designations only", "Zaru_606700", {bezeichnung(kGrund, 1, "Acker"), bezeichnung(kGrund, 2, "Wald")}, {}},
        Fall{"total not available", "Zaru_606700",
             {posten(kGrund, "E6007014", 1, "1,00"), summe(kGrund, "E6007015", kUngueltig)}, {}, true},
        Fall{"every item not available", "Zaru_606700", {posten(kGrund, "E6007014", 1, kUngueltig)}, {}, true},
        Fall{"one item not available, another given", "Zaru_606700",
             {posten(kGrund, "E6007014", 1, kUngueltig), posten(kGrund, "E6007014", 2, "1,00")}, {1}, true},
        Fall{"home office building part: additions", "Zaru_606759", {posten(kZimmerGebaeude, "E6007136", 1, "1,00")},
             {1}},
        Fall{"cars: special depreciation 7g", "Zaru_606874", {posten(kKfz, "E6007318", 1, "1,00")}, {1}},
        Fall{"cars: acquisition cost in another column", "Zaru_606871", {posten(kKfz, "E6007314", 1, "1,00")}, {}},
        Fall{"intangible assets: only row 99", "Zaru_607861", {posten(kImmateriell, "E6007245", 99, "1,00")}, {1}},
        Fall{"intangible assets: items and total", "Zaru_607861",
             {posten(kImmateriell, "E6007245", 1, "1,00"), summe(kImmateriell, "E6007224", "2,00")}, {}},
        Fall{"intangible assets: only row 100", "Zaru_607861", {posten(kImmateriell, "E6007245", 100, "1,00")}, {},
             true},
        Fall{"intangible assets: the sum rule needs the total", "Zaru_607862",
             {posten(kImmateriell, "E6007245", 1, "1,00")}, {}}));

// The comparison is exact to the cent: 100,00 + 50,50 matches 150,50 and fails against 150,51.
// Without items in the column nothing is compared, so a lone total of 5,00 passes. Row 99 enters
// the sum and row 100 does not. A single unavailable item stops the comparison: total 5,00, row 1
// unreadable and row 2 at 9,00 gives no finding, although the readable rows already exceed the
// total.
INSTANTIATE_TEST_SUITE_P(
    Summen, AvPostenFall,
    ::testing::Values(
        Fall{"150.50 = 100.00 + 50.50",
             "Zaru_607702",
             {summe(kGrund, "E6007015", "150,50"), posten(kGrund, "E6007014", 1, "100,00"),
              posten(kGrund, "E6007014", 2, "50,50")},
             {}},
        Fall{"150.51 against 100.00 + 50.50",
             "Zaru_607702",
             {summe(kGrund, "E6007015", "150,51"), posten(kGrund, "E6007014", 1, "100,00"),
              posten(kGrund, "E6007014", 2, "50,50")},
             {1}},
        Fall{"0 = 0", "Zaru_607702", {summe(kGrund, "E6007015", "0,00"), posten(kGrund, "E6007014", 1, "0,00")}, {}},
        Fall{"0 against 5", "Zaru_607702", {summe(kGrund, "E6007015", "0,00"), posten(kGrund, "E6007014", 1, "5,00")},
             {1}},
        Fall{"100.00 = 33.33 + 33.33 + 33.34",
             "Zaru_607702",
             {summe(kGrund, "E6007015", "100,00"), posten(kGrund, "E6007014", 1, "33,33"),
              posten(kGrund, "E6007014", 2, "33,33"), posten(kGrund, "E6007014", 3, "33,34")},
             {}},
        Fall{"total without items", "Zaru_607702", {summe(kGrund, "E6007015", "5,00")}, {}},
        Fall{"items without total", "Zaru_607702", {posten(kGrund, "E6007014", 1, "5,00")}, {}},
        Fall{"rows of other columns only",
             "Zaru_607702",
             {summe(kGrund, "E6007015", "5,00"), posten(kGrund, "E6007016", 1, "5,00"), summe(kGrund, "E6007017", "5,00")},
             {}},
        Fall{"row 99 enters the sum",
             "Zaru_607702",
             {summe(kGrund, "E6007015", "10,00"), posten(kGrund, "E6007014", 1, "5,00"),
              posten(kGrund, "E6007014", 99, "5,00")},
             {}},
        Fall{"row 99 enters the sum: 5 against 5 + 5",
             "Zaru_607702",
             {summe(kGrund, "E6007015", "5,00"), posten(kGrund, "E6007014", 1, "5,00"),
              posten(kGrund, "E6007014", 99, "5,00")},
             {1}},
        Fall{"row 100 stays out of the sum",
             "Zaru_607702",
             {summe(kGrund, "E6007015", "5,00"), posten(kGrund, "E6007014", 1, "5,00"),
              posten(kGrund, "E6007014", 100, "5,00")},
             {},
             true},
        Fall{"an item not available", "Zaru_607702",
             {summe(kGrund, "E6007015", "5,00"), posten(kGrund, "E6007014", 1, kUngueltig),
              posten(kGrund, "E6007014", 2, "9,00")},
             {}, true},
        Fall{"total not available", "Zaru_607702",
             {summe(kGrund, "E6007015", kUngueltig), posten(kGrund, "E6007014", 1, "9,00")}, {}, true},
        Fall{"several rows disagree: one finding",
             "Zaru_607713",
             {summe(kGebaeude, "E6007037", "1,00"), posten(kGebaeude, "E6007036", 1, "5,00"),
              posten(kGebaeude, "E6007036", 2, "5,00")},
             {1}},
        Fall{"intangible assets: 150.51 against 100.00 + 50.50",
             "Zaru_607862",
             {summe(kImmateriell, "E6007224", "150,51"), posten(kImmateriell, "E6007245", 1, "100,00"),
              posten(kImmateriell, "E6007245", 2, "50,50")},
             {1}},
        Fall{"intangible assets: 150.50 = 100.00 + 50.50",
             "Zaru_607862",
             {summe(kImmateriell, "E6007224", "150,50"), posten(kImmateriell, "E6007245", 1, "100,00"),
              posten(kImmateriell, "E6007245", 2, "50,50")},
             {}},
        Fall{"home office: 607747 compares the acquisition cost",
             "Zaru_607747",
             {summe(kZimmerGebaeude, "E6007133", "9,00"), posten(kZimmerGebaeude, "E6007132", 1, "1,00")},
             {1}}));

// ---- the land group's grand total ----------------------------------------------------------------------

struct GesamtFall {
    // Printed on failure in place of the payload, as for Fall, but without a rule because a case
    // covers all three rules at once.
    const char* titel;
    std::vector<Wert> werte;
    // A rule not named here must stay silent in the case; an empty list expects that of all three.
    std::vector<std::string> regeln;  // findings of the three rules, in order
    // As in Fall, checked in both directions: a formal error that is not announced fails the case,
    // and so does an announced one that does not occur.
    bool formalerFehler = false;
};

std::ostream& operator<<(std::ostream& os, const GesamtFall& f) { return os << f.titel; }

class AvPostenGesamtFall : public ::testing::TestWithParam<GesamtFall> {};

// Differs from the test of Fall in comparing whole findings: the names in the case become expected
// findings through gesamtFund(), with path, field and indices.
TEST_P(AvPostenGesamtFall, MeldetWieErwartet) {
    const GesamtFall& fall = GetParam();
    Payload p = payloadAus(fall.werte);
    const std::vector<Finding> alle = Lauf{}.alle(p);
    EXPECT_EQ(hatFormalenFehler(alle), fall.formalerFehler) << "formal check of the fixture";
    std::vector<Finding> soll;
    for (const std::string& n : fall.regeln) soll.push_back(gesamtFund(n));
    std::vector<Finding> ist;
    for (const Finding& f : alle)
        if (kGesamtRegeln.count(f.regelName()) != 0) ist.push_back(f);
    expectFindings(ist, soll);
}

// The grand total as payload value, at the same indices that gesamtFund() expects in a finding.
Wert gesamt(const std::string& text) { return {kGesamt, kGesamtIndizes, text}; }
const Klasse& kAndere = klasse("Andere");
// Total of the depreciation column of buildings, one of the two amounts that make up the grand
// total. It is the class total E6007039 and not the item field E6007038.
Wert afaGebaeude(const std::string& text) { return summe(kGebaeude, "E6007039", text); }
// The second of the two amounts. Land has no such column, so there is no third helper.
Wert afaAndere(const std::string& text) { return summe(kAndere, "E6007059", text); }

// At least one class total without a grand total gives 606951, even when it is 0,00. A grand total
// without either class total gives 606952, again even at 0,00. With both sides present 607840
// compares: 500,00 = 300,00 + 200,00 passes, 500,01 does not, and an absent class total adds
// nothing, so 300,00 = 300,00 passes. The item rows do not enter: a class total of 300,00 over a
// row of 100,00 still agrees. Unavailable amounts give no finding.
INSTANTIATE_TEST_SUITE_P(
    GesamtSumme, AvPostenGesamtFall,
    ::testing::Values(
        GesamtFall{"nothing given", {summe(kGrund, "E6007015", "5,00")}, {}},
        GesamtFall{"buildings 300, grand total missing", {afaGebaeude("300,00")}, {"Zaru_606951"}},
        GesamtFall{"other 0, grand total missing", {afaAndere("0,00")}, {"Zaru_606951"}},
        GesamtFall{"grand total 0 without class totals", {gesamt("0,00")}, {"Zaru_606952"}},
        GesamtFall{"500 = 300 + 200", {gesamt("500,00"), afaGebaeude("300,00"), afaAndere("200,00")}, {}},
        GesamtFall{"300 = 300, other empty", {gesamt("300,00"), afaGebaeude("300,00")}, {}},
        GesamtFall{"500.01 against 300 + 200", {gesamt("500,01"), afaGebaeude("300,00"), afaAndere("200,00")},
                   {"Zaru_607840"}},
        GesamtFall{"0 = 0 + 0", {gesamt("0,00"), afaGebaeude("0,00"), afaAndere("0,00")}, {}},
        GesamtFall{"grand total agrees with the class totals, not with the rows",
                   {gesamt("300,00"), afaAndere("300,00"), posten(kAndere, "E6007058", 1, "100,00"),
                    bezeichnung(kAndere, 1, "Erbbaurecht")},
                   {}},
        GesamtFall{"land has no depreciation column in the grand total",
                   {gesamt("300,00"), afaGebaeude("300,00"), summe(kGrund, "E6007015", "100,00")},
                   {}},
        GesamtFall{"a class total not available: no sum comparison",
                   {gesamt("300,00"), afaGebaeude("300,00"), afaAndere(kUngueltig)},
                   {},
                   true},
        GesamtFall{"grand total not available", {gesamt(kUngueltig), afaGebaeude("300,00")}, {}, true}));

TEST(AvPosten, GrandTotalMessages) {
    struct Text {
        std::vector<Wert> werte;
        const char* text;
    };
    // One payload per rule, in the order 606951, 606952, 607840. The last one sets 2,00 against a
    // single class total of 1,00.
    const Text texte[] = {
        {{afaAndere("1,00")},
         "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA/Auflösungsbetrag für Gebäude und/oder die "
         "Summe AfA/Auflösungsbetrag für Andere (zum Beispiel grundstücksgleiche Rechte) angegeben, die Summe aller "
         "AfA-Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte wurde jedoch nicht erklärt."},
        {{gesamt("1,00")},
         "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA-Beträge/Auflösungsbeträge bei "
         "Grundstücke und grundstücksgleiche Rechte angegeben, es wurde jedoch weder die Summe AfA/Auflösungsbetrag "
         "für Gebäude noch die Summe AfA/Auflösungsbetrag für Andere erklärt."},
        {{gesamt("2,00"), afaAndere("1,00")},
         "Die eingetragene Summe der AfA-/Auflösungsbeträge für Grundstücke sowie Gebäude und grundstücksgleiche "
         "Rechte stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe "
         "überein."},
    };
    for (const Text& t : texte) {
        Payload p = payloadAus(t.werte);
        // Filters for all three rules, so the size check below also shows that each payload breaks
        // exactly one of them.
        const std::vector<Finding> ist = Lauf{}.von(p, kGesamtRegeln);
        ASSERT_EQ(ist.size(), 1u);
        EXPECT_EQ(ist[0].text, t.text);
    }
}

// ---- order of the findings in a run ----------------------------------------------------------------------

TEST(AvPosten, FindingsComeInTheOrderOfTheSectionsList) {
    // Intangible assets without their Sum row, items in three columns: the totals-present rules in
    // column order.
    Payload immateriell =
        payloadAus({bezeichnung(kImmateriell, 1, "Software"), posten(kImmateriell, "E6007245", 1, "1,00"),
                    posten(kImmateriell, "E6007247", 1, "1,00"), posten(kImmateriell, "E6007250", 1, "1,00")});
    // The items stand in columns one, three and six, which gives 607861, 607865 and 607871. The
    // designation keeps 606515 out, and without totals no sum rule can fire.
    expectFindings(Lauf{}.von(immateriell, klassenRegeln()),
                 {summenFund(kImmateriell, 607861, "E6007224"), summenFund(kImmateriell, 607865, "E6007226"),
                  summenFund(kImmateriell, 607871, "E6007229")});

    // Per class: totals present, then sums, then the row rule; land before buildings; the grand
    // total after the class Andere; cars last.
    const Klasse& kZimmerGrund = klasse("Anteil_Grund_u_Boden");
    // The payload starts with the car and ends with land, so the expected order cannot come from
    // the order of the values. Buildings break three rules: E6007038 has no total, E6007036 has
    // 1,00 against 2,00, and row 1 has no designation. Both amounts are in that row, so the row
    // rule reports once.
    Payload gemischt = payloadAus({
        posten(kKfz, "E6007312", 1, "1,00"),
        posten(kZimmerGrund, "E6007122", 2, "1,00"),
        posten(kGebaeude, "E6007036", 1, "1,00"), summe(kGebaeude, "E6007037", "2,00"),
        posten(kGebaeude, "E6007038", 1, "1,00"),
        posten(kGrund, "E6007014", 3, "1,00"),
    });
    std::set<std::string> alle = klassenRegeln();
    // The grand-total rules are let through the filter too, although none is expected: the payload
    // gives neither E6007071 nor one of the two class totals it is made of.
    alle.insert(kGesamtRegeln.begin(), kGesamtRegeln.end());
    std::vector<std::string> nummern;
    for (const Finding& f : Lauf{}.von(gemischt, alle)) nummern.push_back(f.regelName());
    // Compares names in sequence: land with 606700 and 606500, buildings with 606719, 607713 and
    // 606501, home office with 606750 and 606503, then the car with 606871.
    EXPECT_EQ(nummern, (std::vector<std::string>{"Zaru_606700", "Zaru_606500", "Zaru_606719", "Zaru_607713",
        "Zaru_606501", "Zaru_606750",
                                                 "Zaru_606503", "Zaru_606871"}));
}

// The rules of this group report errors, so a run restricted to hints has to leave them out.
TEST(AvPosten, HintRunsCallNoneOfThem) {
    // The payload breaks one rule, 606700. The designation satisfies the row rule, and the sum
    // rule has no total to work with.
    Payload p = payloadAus({bezeichnung(kGrund, 1, "Acker"), posten(kGrund, "E6007014", 1, "1,00")});
    Lauf hinweise;
    hinweise.regelart = sorvikrules_52_0::ValidierungsModus::HINWEISE;
    EXPECT_TRUE(hinweise.von(p, klassenRegeln()).empty());
    Lauf alle;
    alle.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    // The control run: the same payload does yield its finding when all kinds of rule are run, so
    // the empty result above is due to the mode.
    EXPECT_EQ(alle.von(p, klassenRegeln()).size(), 1u);
}

// ---- runs of a description inside a real validation run ----------------------------------------------

const engine::RegelBeschreibung& beschreibung(int32_t nummer) {
    // Fetches a rule of the group by number, the grand-total rules included. The result refers to
    // the table's own entry; copy it before changing anything, as the evaluation-error test does.
    return assetRegisterItemRules().regel("Zaru_" + std::to_string(nummer));
}

TEST(AvPosten, RowRulesKeepToTheRunnersInstanceTheOthersDoNot) {
    // Gives each of the three rules below something to report: row 1 has an amount without
    // designation, the column has no total, and a class total stands without a grand total.
    Payload p = payloadAus({posten(kGrund, "E6007014", 1, "1,00"), afaGebaeude("1,00")});
    for (int32_t instanz : {1, 2}) {
        SCOPED_TRACE(instanz);
        // The row rule looks at the row of the instance it is given. Row 1 is at fault and row 2
        // is empty, so instance 2 yields nothing.
        EXPECT_EQ(fuehreAusMit(p, beschreibung(606500), {instanz}).size(), instanz == 1 ? 1u : 0u);
        // This rule and the next look at the column or group as a whole, so the instance makes no
        // difference and the finding appears for 2 as well.
        EXPECT_EQ(fuehreAusMit(p, beschreibung(606700), {instanz}).size(), 1u);
        EXPECT_EQ(fuehreAusMit(p, beschreibung(606951), {instanz}).size(), 1u);
    }
}

TEST(AvPosten, EvaluationErrorIsReportedOnceOnTheReportedField) {
    const std::string prefix = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
    // Rows 1 and 2 carry amounts; code 7 is no comparison operator and throws on the first state.
    Payload payload = payloadAus({posten(kImmateriell, "E6007245", 1, "5,00"),
                                  posten(kImmateriell, "E6007245", 2, "6,00"),
                                  summe(kImmateriell, "E6007224", "1,00"), gesamt("1,00")});
    // Replaces a rule's own condition below. Whatever rule it is put into, evaluation then ends in
    // an error, which leaves the place and the number of the reports as the thing under test.
    const engine::Bedingung wirft =
        engine::und({engine::vergleiche(7, engine::konst("1"), engine::konst("0"))});
    // `ort` is where the failure has to be reported, the same place as an ordinary finding of that
    // rule.
    struct Fall {
        int32_t nummer;
        Finding ort;
    };
    // One rule of each kind: totals present, sum, row and grand total. The row rule has amounts in
    // rows 1 and 2, but its error is expected once, on row 1.
    const Fall faelle[] = {
        {607861, summenFund(kImmateriell, 607861, "E6007224")},
        {607862, summenFund(kImmateriell, 607862, "E6007224")},
        {606515, zeilenFund(kImmateriell, 1)},
        {607840, gesamtFund("Zaru_607840")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        // A copy, so the changed condition does not reach the shared rule table. Name, path and
        // reported field remain those of the real rule.
        engine::RegelBeschreibung r = beschreibung(f.nummer);
        r.bedingung = wirft;
        const std::vector<Finding> ist = fuehreAusMit(payload, r, {1});
        expectFindings(ist, {f.ort});
        // Stops before the first element is read if the number of findings is wrong.
        ASSERT_EQ(ist.size(), 1u);
        // Compares the fixed beginning and leaves open what follows it. A message shorter than the
        // prefix fails the comparison without throwing, since substr(0, n) cuts at the end of the
        // string.
        EXPECT_EQ(ist[0].text.substr(0, prefix.size()), prefix);
    }
}

}  // namespace
}  // namespace oska_q41_2021
