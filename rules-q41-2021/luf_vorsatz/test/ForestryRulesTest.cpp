// The forestry rules, the vineyard total and the confirmation of line 4 run end to end through the
// validator: for each payload the exact set of these rules that report, the roundings of the flat
// rates, the receipts against the main form, and every message and rule path as the form has them.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/luf_vorsatz/ForestryRules.h"
#include "rules-q41-2021/luf_vorsatz/VineyardRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::Wert;

// A field one container below LuF ("/LuF/Allg/E6700401", the applications), a field of a line
// container (forestry lines, totals), a field of the vineyard lines 6 to 11, a main-form total.
Wert block(const std::string& id, const std::string& t) { return {id, {1, 1, 1}, t}; }
// The index vector holds one instance number per nesting level, all 1 here, so a value lands in
// the first instance of its container. Its length has to fit the depth of the field: four for a
// line field, the same {1, 1, 1, 1} that the receipts test below expects back in indizes.
Wert linie(const std::string& id, const std::string& t) { return {id, {1, 1, 1, 1}, t}; }
// The vineyard items sit one level deeper than the total they add up to: E6700702 takes five
// indices, E6701101 four.
Wert rebe(const std::string& id, const std::string& t) { return {id, {1, 1, 1, 1, 1}, t}; }
Wert haupt(const std::string& id, const std::string& t) { return {id, {1, 1, 1, 1, 1}, t}; }

// A vineyard total or a forestry receipt without this entry brings up Regel_670050, so cases with
// such values that aim at another rule include it to keep that one out of the result.
const Wert kBestaetigt = block("E6700401", "1");
const Wert kAntrag51 = block("E6701201", "1");
const Wert kAntrag4 = block("E6701601", "1");
// Regel_670108 compares the timber receipts with the main form's, and a main form without receipts
// covers nothing above 0,00. In the vineyard and forestry tables a payload with a timber receipt
// above zero therefore carries this value, which keeps that rule silent.
const Wert kEinnahmen = haupt("E6000401", "100000,00");  // main-form receipts well above the timber

// The expected sets are compared against findings of these 21 rules. A rule left out here could
// report without a case noticing, so a new rule belongs in this set and in kMeldungen.
const std::set<std::string> kRegeln{"Regel_670012", "Regel_670013", "Regel_670014", "Regel_670050", "Regel_670100",
    "Regel_670101", "Regel_670102", "Regel_670103",
                                    "Regel_670104", "Regel_670105", "Regel_670106", "Regel_670107", "Regel_670108",
                                        "Regel_670109", "Regel_670110", "Regel_670111",
                                    "Regel_670112", "Regel_670113", "Regel_670114", "Regel_670115", "Regel_670116"};

// One payload with its expected outcome. The cases are written as aggregates, so the order of the
// members is the order of the values in each Fall{...}.
struct Fall {
    const char* titel;
    std::vector<Wert> werte;
    std::set<std::string> melden;  // the rules of kRegeln that report
};

// googletest prints the parameter of a failing case through this operator. It shows the title,
// where a struct without the operator would appear as a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.titel; }

// Holds no state of its own; the three instantiations below feed their cases into the one test
// body.
class LufFall : public ::testing::TestWithParam<Fall> {};

// Compares in both directions: a missing report and an unexpected one each make the sets differ,
// so a case also proves that the other rules of kRegeln stay silent.
TEST_P(LufFall, MeldenGenauDieseRegeln) {
    Payload p = payloadAus(GetParam().werte);
    std::set<std::string> gemeldet;
    const std::vector<Finding> funde = Lauf{}.von(p, kRegeln);
    for (const Finding& f : funde) gemeldet.insert(f.regelName());
    EXPECT_EQ(gemeldet, GetParam().melden);
    // The set swallows repeats, so only the raw count reveals them: two findings of Regel_670102
    // would give one name but a size of 2.
    EXPECT_EQ(funde.size(), gemeldet.size()) << "a rule reported more than once";
}

INSTANTIATE_TEST_SUITE_P(
    Weinbausumme, LufFall,
    ::testing::Values(
        Fall{"no supplement", {}, {}},
        Fall{"total 300 = 100 (line 7) + 200 (line 10)",
             {kBestaetigt, linie("E6701101", "300,00"), rebe("E6700702", "100,00"), rebe("E6701002", "200,00")},
             {}},
        Fall{"total 300 without any item", {kBestaetigt, linie("E6701101", "300,00")}, {"Regel_670014"}},
        Fall{"items without total", {kBestaetigt, rebe("E6700702", "100,00"), rebe("E6701002", "200,00")},
             {"Regel_670012"}},
        Fall{"total one cent above the items",
             {kBestaetigt, linie("E6701101", "300,01"), rebe("E6700702", "100,00"), rebe("E6701002", "200,00")},
             {"Regel_670013"}},
        Fall{"confirmation empty, only the vineyard total", {linie("E6701101", "300,00")}, {"Regel_670050",
             "Regel_670014"}},
        Fall{"confirmation empty, only expense fields of lines 6 to 11", {rebe("E6700603", "100,00")},
             {"Regel_670012"}},
        Fall{"confirmation empty, a forestry receipt", {linie("E6701701", "10,00"), kEinnahmen},
             {"Regel_670050", "Regel_670109", "Regel_670110"}}));

// Flat rates are rounded up to the full cent and compared exactly: 20 percent of 1234,56 is
// 246,912, so 246,92 passes while 246,91 and 246,93 both fail. 55 percent of 100,01 is 55,0055 and
// becomes 55,01, whereas an exact 55,00 gains no cent. An entered 0,00 counts as an entry: against
// receipts of 0,01 it breaks the percentage rule 670113, not the rule that both fields be given
// together. In the totals an empty expense adds nothing, so 20,00 alone matches a total of 20,00.
INSTANTIATE_TEST_SUITE_P(
    Forst, LufFall,
    ::testing::Values(
        Fall{"1234,56 at 20 percent gives 246,92",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701301", "1234,56"), linie("E6701302", "246,92"),
              linie("E6701501", "246,92")},
             {}},
        Fall{"1234,56 at 20 percent, 246,91 declared",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701301", "1234,56"), linie("E6701302", "246,91"),
              linie("E6701501", "246,91")},
             {"Regel_670102"}},
        Fall{"1234,56 at 20 percent, 246,93 declared",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701301", "1234,56"), linie("E6701302", "246,93"),
              linie("E6701501", "246,93")},
             {"Regel_670102"}},
        Fall{"100,01 at 55 percent gives 55,01, 55,00 declared",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701401", "100,01"), linie("E6701402", "55,00"),
              linie("E6701501", "55,00")},
             {"Regel_670104"}},
        Fall{"100,00 at 55 percent gives 55,00",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701401", "100,00"), linie("E6701402", "55,00"),
              linie("E6701501", "55,00")},
             {}},
        Fall{"0,01 at 90 percent gives 0,01 (0,009 rounded up), 0,00 declared",
             {kBestaetigt, kAntrag4, kEinnahmen, linie("E6701801", "0,01"), linie("E6701802", "0,00"),
              linie("E6701901", "0,00")},
             {"Regel_670113"}},
        Fall{"0,01 at 90 percent, 0,01 declared",
             {kBestaetigt, kAntrag4, kEinnahmen, linie("E6701801", "0,01"), linie("E6701802", "0,01"),
              linie("E6701901", "0,01")},
             {}},
        Fall{"receipts and expenses 0,00",
             {kBestaetigt, kAntrag4, linie("E6701801", "0,00"), linie("E6701802", "0,00"), linie("E6701901", "0,00")},
             {}},
        Fall{"65 percent of the stump line", {kBestaetigt, kAntrag4, kEinnahmen, linie("E6701701", "100,00"),
                                               linie("E6701702", "65,00"), linie("E6701901", "65,00")},
             {}},
        Fall{"expenses of line 18 as the only entry of their block", {linie("E6701702", "65,00")},
             {"Regel_670110", "Regel_670114"}},
        Fall{"receipts of line 14 without the application",
             {kBestaetigt, kEinnahmen, linie("E6701301", "100,00"), linie("E6701302", "20,00"),
              linie("E6701501", "20,00")},
             {"Regel_670100"}},
        Fall{"the total of line 16 alone, without the application", {kBestaetigt, linie("E6701501", "75,00")},
             {"Regel_670100", "Regel_670107"}},
        Fall{"expenses of lines 14 and 15 without the total",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701301", "100,00"), linie("E6701302", "20,00"),
              linie("E6701401", "100,00"), linie("E6701402", "55,00")},
             {"Regel_670105"}},
        Fall{"total 75,00 = 20,00 + 55,00",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701301", "100,00"), linie("E6701302", "20,00"),
              linie("E6701401", "100,00"), linie("E6701402", "55,00"), linie("E6701501", "75,00")},
             {}},
        Fall{"total 75,01 against 20,00 + 55,00",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701301", "100,00"), linie("E6701302", "20,00"),
              linie("E6701401", "100,00"), linie("E6701402", "55,00"), linie("E6701501", "75,01")},
             {"Regel_670106"}},
        Fall{"total 75,00 with both expenses empty", {kBestaetigt, kAntrag51, linie("E6701501", "75,00")},
             {"Regel_670107"}},
        Fall{"one expense of 20,00 with total 20,00",
             {kBestaetigt, kAntrag51, kEinnahmen, linie("E6701301", "100,00"), linie("E6701302", "20,00"),
              linie("E6701501", "20,00")},
             {}}));

// Receipts of 1000,00 (line 14) and 500,00 (line 19) against the main form's receipts.
std::vector<Wert> mitHolzEinnahmen(std::vector<Wert> hauptvordruck) {
    // This base breaks no rule by itself except the comparison with the main form: both
    // applications and the confirmation are set, 20 percent of 1000,00 is 200,00, 90 percent of
    // 500,00 is 450,00, and each total repeats its single expense. What a case reports then
    // depends on the argument alone.
    std::vector<Wert> w{kBestaetigt,
                        kAntrag51,
                        kAntrag4,
                        linie("E6701301", "1000,00"),
                        linie("E6701302", "200,00"),
                        linie("E6701501", "200,00"),
                        linie("E6701801", "500,00"),
                        linie("E6701802", "450,00"),
                        linie("E6701901", "450,00")};
    // The main-form values must be given by the caller. With an empty argument the 1500,00 of
    // timber receipts would stand against nothing and Regel_670108 would report.
    w.insert(w.end(), hauptvordruck.begin(), hauptvordruck.end());
    return w;
}

// The limit is the sum of 1500,00, and equality passes: 1200,00 + 300,00 is enough, 1200,00 +
// 299,99 = 1499,99 is not. With E6000201 the 300,00 is ignored and 1200,00 remains. The last case
// uses three totals of 500,00 so that each of them has to count; leaving one out would give
// 1000,00 and a report.
INSTANTIATE_TEST_SUITE_P(
    Einnahmen, LufFall,
    ::testing::Values(
        Fall{"equal sums pass", mitHolzEinnahmen({haupt("E6000401", "1200,00"), haupt("E6000301", "300,00")}), {}},
        Fall{"main form one cent short",
             mitHolzEinnahmen({haupt("E6000401", "1200,00"), haupt("E6000301", "299,99")}), {"Regel_670108"}},
        Fall{"the non-taxable turnover does not count",
             mitHolzEinnahmen({haupt("E6000401", "1200,00"), haupt("E6000201", "300,00")}), {"Regel_670108"}},
        Fall{"small-business, exempt and collected VAT totals count",
             mitHolzEinnahmen({haupt("E6000101", "500,00"), haupt("E6000501", "500,00"), haupt("E6000601", "500,00")}),
             {}}));

TEST(LufMeldungen, ReceiptsRuleNamesLineFourteenWhateverLineHoldsThem) {
    Payload p = payloadAus({kBestaetigt, kAntrag4, linie("E6701801", "10,00"), linie("E6701802", "9,00"),
                            linie("E6701901", "9,00")});
    const std::vector<Finding> f = Lauf{}.von(p, {"Regel_670108"});
    // Has to be an ASSERT: the checks below read f[0], which is undefined on an empty vector.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kind, "Fehler");
    EXPECT_EQ(f[0].regel, "/LuF/Forst_BAus_P51/Holz_Stamm/Regel_670108");
    EXPECT_EQ(f[0].feld, "/LuF/Forst_BAus_P51/Holz_Stamm/E6701301");
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces.
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1, 1, 1}));
}

// The payload breaks several rules on purpose, for instance with a vineyard total that has neither
// items nor confirmation. An empty result in the hint run then comes from the mode and not from
// clean data, which the second run with ALLE confirms.
TEST(LufMeldungen, HintRunsReachNoneOfThem) {
    Payload p = payloadAus({linie("E6701101", "300,00"), linie("E6701702", "65,00"), linie("E6701801", "10,00")});
    Lauf hinweise;
    hinweise.regelart = sorvikrules_52_0::ValidierungsModus::HINWEISE;
    EXPECT_TRUE(hinweise.von(p, kRegeln).empty());
    Lauf alle;
    alle.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    EXPECT_FALSE(alle.von(p, kRegeln).empty());
}

// The texts as the form words them, and the rule paths below the container of the reported field.
const std::map<std::string, std::string> kMeldungen = {
    {"Regel_670012",
     "Es wurden Einzelbeträge für Richtbeträge für Betriebsausgaben in den Zeilen 6 bis 11 "
     "erklärt. Die Summe der Betriebsausgaben in Zeile 12 wurde jedoch nicht eingetragen."},
    {"Regel_670013",
     "Die sich rechnerisch ergebende Summe aus den Betriebsausgaben stimmt nicht mit der "
     "angegebenen Summe in Zeile 12 überein."},
    {"Regel_670014",
     "Die Summe der Betriebsausgaben in Zeile 12 wurde erklärt. Es wurde jedoch kein "
     "Einzelbetrag in den Zeilen 6 bis 11 eingetragen."},
    {"Regel_670050",
     "Es sind Eingaben zu den Richtbeträgen für Betriebsausgaben im Weinbau oder zu pauschalen "
     "Betriebsausgaben für Holznutzungen nach § 51 EStDV oder nach § 4 ForstSchAusglG "
     "vorhanden, aber es fehlt eine Eintragung in Zeile 4. Die Bestätigung, dass pauschal "
     "abgegoltene Betriebsausgaben nicht doppelt erklärt wurden, ist zwingend vorzunehmen."},
    {"Regel_670100",
     "Es sind Eintragungen zur Berechnung der pauschalen Betriebsausgaben bei "
     "forstwirtschaftlichen Holznutzungen (§ 51 EStDV) in den Zeilen 14 bis 16 vorhanden, "
     "obwohl der Abzug pauschaler Betriebsausgaben in Zeile 13 nicht beantragt wurde. Dies ist "
     "nicht zulässig. Ein Antrag wäre nur bei einer forstwirtschaftlichen Nutzung bis 50 ha "
     "möglich."},
    {"Regel_670101",
     "Bei der Berechnung der pauschalen Betriebsausgaben für die Verwertung von Holz auf dem "
     "Stamm in Zeile 14 müssen die Einnahmen und die pauschalen Betriebsausgaben gemeinsam "
     "angegeben werden."},
    {"Regel_670102",
     "Die pauschalen Betriebsausgaben in Zeile 14 ergeben nicht 20 Prozent der Einnahmen."},
    {"Regel_670103",
     "Bei der Berechnung der pauschalen Betriebsausgaben für die Verwertung von "
     "eingeschlagenem Holz in Zeile 15 müssen die Einnahmen und die pauschalen "
     "Betriebsausgaben gemeinsam angegeben werden."},
    {"Regel_670104",
     "Die pauschalen Betriebsausgaben in Zeile 15 ergeben nicht 55 Prozent der Einnahmen."},
    {"Regel_670105",
     "Es wurden Einzelbeträge für pauschale Betriebsausgaben in den Zeilen 14 bis 15 erklärt. "
     "Die Summe der Betriebsausgaben in Zeile 16 wurde jedoch nicht eingetragen."},
    {"Regel_670106",
     "Die sich rechnerisch ergebende Summe aus den pauschalen Betriebsausgaben stimmt nicht "
     "mit der angegebenen Summe in Zeile 16 überein."},
    {"Regel_670107",
     "Die Summe der Betriebsausgaben in Zeile 16 wurde erklärt. Es wurde jedoch kein "
     "Einzelbetrag in den Zeilen 14 bis 15 eingetragen."},
    {"Regel_670108",
     "Die bei der Ermittlung der pauschalen Betriebsausgaben bei forstwirtschaftlichen "
     "Holznutzungen (§ 51 EStDV, § 4 ForstSchAusglG) zugrunde gelegten Einnahmen (Zeilen 14, "
     "15, 18 und 19) sind höher als die auf der Anlage ZARU erklärten Betriebseinnahmen in den "
     "Zeilen 11 bis 16. Dies ist nicht zulässig. Die Einnahmen sind auf der Anlage ZARU "
     "vollständig zu erklären."},
    {"Regel_670109",
     "Es sind Eintragungen zur Berechnung der pauschalen Betriebsausgaben nach § 4 "
     "ForstSchAusglG in den Zeilen 18 bis 20 vorhanden, obwohl der Abzug pauschaler "
     "Betriebsausgaben in Zeile 17 nicht beantragt wurde. Dies ist nicht zulässig. Ein Antrag "
     "wäre nur möglich, wenn die angeordnete Einschlagsbeschränkung eingehalten wurde."},
    {"Regel_670110",
     "Bei der Berechnung der pauschalen Betriebsausgaben für die Verwertung von Holz auf dem "
     "Stamm in Zeile 18 müssen die Einnahmen und die pauschalen Betriebsausgaben gemeinsam "
     "angegeben werden."},
    {"Regel_670111",
     "Die pauschalen Betriebsausgaben in Zeile 18 ergeben nicht 65 Prozent der Einnahmen."},
    {"Regel_670112",
     "Bei der Berechnung der pauschalen Betriebsausgaben für die Verwertung von "
     "eingeschlagenem Holz in Zeile 19 müssen die Einnahmen und die pauschalen "
     "Betriebsausgaben gemeinsam angegeben werden."},
    {"Regel_670113",
     "Die pauschalen Betriebsausgaben in Zeile 19 ergeben nicht 90 Prozent der Einnahmen."},
    {"Regel_670114",
     "Es wurden Einzelbeträge für pauschale Betriebsausgaben in den Zeilen 18 bis 19 erklärt. "
     "Die Summe der Betriebsausgaben in Zeile 20 wurde jedoch nicht eingetragen."},
    {"Regel_670115",
     "Die sich rechnerisch ergebende Summe aus den pauschalen Betriebsausgaben stimmt nicht "
     "mit der angegebenen Summe in Zeile 20 überein."},
    {"Regel_670116",
     "Die Summe der Betriebsausgaben in Zeile 20 wurde erklärt. Es wurde jedoch kein "
     "Einzelbetrag in den Zeilen 18 bis 19 eingetragen."},
};

// Works from the texts to the tables: the rules of both tables are gathered by name, then each
// entry of kMeldungen is looked up and compared. Message, number, kind and path are read from the
// descriptions, without running the validator.
TEST(LufMeldungen, EveryRuleCarriesItsTextAndLivesBesideItsField) {
    std::map<std::string, const engine::RegelBeschreibung*> regeln;
    // The addresses are used after this loop has ended, so alle() has to hand out the tables'
    // stored rules and not a temporary copy. If both tables held the same name, the vineyard entry
    // would replace the forestry one.
    for (const engine::RegelTabelle* t : {&forestryRules(), &vineyardRules()})
        for (const engine::RegelBeschreibung& r : t->alle()) regeln[r.name] = &r;
    for (const auto& [name, text] : kMeldungen) {
        SCOPED_TRACE(name);
        // Stops before at(), which would throw for an unknown name. The trace above adds the name
        // of the rule to the failure.
        ASSERT_EQ(regeln.count(name), 1u);
        const engine::RegelBeschreibung& r = *regeln.at(name);
        EXPECT_EQ(r.meldung, text);
        // Skips the six characters of "Regel_", so "Regel_670012" has to carry the number
        // "670012".
        EXPECT_EQ(r.nummer, name.substr(6));
        EXPECT_EQ(r.art, engine::Meldungsart::Fehler);
        // The path ends in the rule's name, under the LuF section.
        EXPECT_EQ(r.pfad.rfind("/LuF/", 0), 0u);
        // Compares the tail of the path. The path must be at least as long as the name, since the
        // unsigned difference would otherwise wrap around and substr would throw.
        EXPECT_EQ(r.pfad.substr(r.pfad.size() - name.size()), name);
    }
    // The loop above finds missing rules but not surplus ones. The count closes that side for the
    // forestry table: 670100 to 670116 are 17 rules.
    EXPECT_EQ(forestryRules().alle().size(), 17u);
}

}  // namespace
}  // namespace oska_q41_2021
