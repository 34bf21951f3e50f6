// The expense line-item rules run end to end through the validator: every item's record (paths,
// fields, numbers), the edge cases of the three rules as a table of payloads, and the findings in
// detail (field, row, text, order) where an edge case is about them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/ausgaben_posten/ExpenseItemRules.h"
#include "rules-q41-2021/engine/RuleEngine.h"
#include "rules-q41-2021/engine/RuleNotation.h"
#include "rules-q41-2021/engine/test/PostenListe.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-runtime/core/api/MainValidatorController.h"

namespace oska_q41_2021 {
namespace {

using test::betrag;
using test::bezeichnung;
using test::expectFindings;
using test::Fall;
using test::Finding;
using test::fuehreAusMit;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::regelnVon;
using test::summe;
using test::Wert;

using Posten = test::PostenListe;

// A second, hand-written copy of the items' paths, fields and numbers, kept apart from the rule
// records so that a slip in either place makes a test fail. Paths are complete here, and only the
// row rule's number is given; the missing-total and sum rules are reached by offsets 1 and 2, so
// Leasing's 600423 stands for 600423, 600424 and 600425. An item added to the rules needs an entry
// here too, or the loop over all items passes it by.
const Posten kPosten[] = {
    {"/ZARU/BAus/Ware_Rohstoff_Hilfsstoff", "E6001601", "E6001602", "E6001603", 600336},
    {"/ZARU/BAus/Fremdleistung", "E6001701", "E6001702", "E6001703", 600339},
    {"/ZARU/BAus/Personal", "E6001801", "E6001802", "E6001803", 600342},
    {"/ZARU/BAus/AfA/Herabsetzung_P7g", "E6003102", "E6003105", "E6003106", 600345},
    {"/ZARU/BAus/AfA/Wirtschaftsgut_geringwertig", "E6002301", "E6002302", "E6002303", 600348},
    {"/ZARU/BAus/Raumkosten_u_sonst/Miete_Pacht", "E6003201", "E6003202", "E6003203", 600351},
    {"/ZARU/BAus/Raumkosten_u_sonst/DHHF", "E6003703", "E6003706", "E6003707", 600354},
    {"/ZARU/BAus/Raumkosten_u_sonst/Sonst_Aufw_betr_Grund", "E6003301", "E6003303", "E6003304", 600357},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Kommunikation", "E6003901", "E6003902", "E6003903", 600360},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Auswertstaetigkeit", "E6004004", "E6004011", "E6004012", 600363},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Fortbildung", "E6004003", "E6004009", "E6004010", 600366},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Rechtsberatung_StB_Buchf", "E6004801", "E6004805", "E6004806", 600369},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG", "E6004304", "E6004311", "E6004312", 600372},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Beitrag_Gebuehr_Abgabe_Versicherung", "E6004402", "E6004403", "E6004404", 600375},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Werbung", "E6004501", "E6004502", "E6004503", 600378},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Schuldzins_AnlageVerm", "E6004202", "E6004203", "E6004204", 600381},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Schuldzins_Uebrige", "E6004303", "E6004309", "E6004310", 600384},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Vorsteuer", "E6005001", "E6005003", "E6005004", 600387},
    {"/ZARU/BAus/Sonst_unbeschraenkt/USt", "E6005101", "E6005103", "E6005104", 600390},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Sonst_unbeschr_abziehbar", "E6004901", "E6004902", "E6004903", 600393},
    {"/ZARU/BAus/Beschr_abziehbar/Nicht_abziehbar/Geschenke", "E6004001", "E6004005", "E6004006", 600396},
    {"/ZARU/BAus/Beschr_abziehbar/Nicht_abziehbar/Bewirtung", "E6004101", "E6004103", "E6004104", 600399},
    {"/ZARU/BAus/Beschr_abziehbar/Nicht_abziehbar/Arbeitszimmer", "E6005102", "E6005105", "E6005106", 600402},
    {"/ZARU/BAus/Beschr_abziehbar/Nicht_abziehbar/Sonst", "E6004301", "E6004305", "E6004306", 600405},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Geschenke", "E6004002", "E6004007", "E6004008", 600408},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Bewirtung", "E6004102", "E6004105", "E6004106", 600411},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Verpflegung", "E6005002", "E6005005", "E6005006", 600414},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Arbeitszimmer", "E6003101", "E6003103", "E6003104", 600417},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Sonst", "E6004302", "E6004307", "E6004308", 600420},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Leasing", "E6005801", "E6005802", "E6005803", 600423},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Steuer_Versicherung_Maut", "E6005903", "E6005908", "E6005909", 600426},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Sonst", "E6006003", "E6006004", "E6006005", 600429},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Nutzungseinlage", "E6006103", "E6006104", "E6006105", 600432},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg", "E6002701", "E6002702", "E6002703", 600435},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Entfernungspausch_Familienheimfahrt", "E6003702", "E6003704", "E6003705", 600438},
    {"/ZARU/BAus/Nicht_abziehbar", "E6003601", "E6003602", "E6003603", 600441},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Erhaltungsaufwand", "E6004313", "E6004314", "E6004315", 600489},
    {"/ZARU/BAus/Sonst_unbeschraenkt/EDV", "E6004405", "E6004406", "E6004407", 600492},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Arbeitsmittel", "E6004408", "E6004409", "E6004410", 600495},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Abfall", "E6004411", "E6004412", "E6004413", 600498},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Verpackung_Transport", "E6004414", "E6004415", "E6004416", 600501},
};

// Finds an item by its path below "/ZARU/BAus/" and returns a reference into kPosten. The whole
// remaining path is needed, because a last element such as "Sonst" or "Geschenke" occurs under
// more than one parent.
const Posten& posten(std::string_view container) {
    // The 11 is the length of "/ZARU/BAus/", so "/ZARU/BAus/Personal" is compared as "Personal".
    // The cut is only valid because the paths in kPosten all start with that prefix.
    for (const Posten& p : kPosten)
        if (std::string_view(p.container).substr(11) == container) return p;
    // Stops a misspelt path from passing unnoticed. For the namespace-scope references below, the
    // exception would leave a static initialiser and end the program before a test runs.
    throw std::logic_error("no item " + std::string(container));
}

// The main form has one instance.
std::vector<int32_t> indizes(const Posten& p, int32_t zeile) { return test::postenIndizes(p, 1, zeile); }
// Builds the expected finding of one of the item's three rules: versatz 0 is the row rule, 1 the
// missing total, 2 the sum. The row rule is expected at the offending row, while the other two are
// expected with row 1 whichever rows caused them.
Finding fund(const Posten& p, int32_t versatz, int32_t zeile, const std::string& text) {
    return test::postenFund(p, versatz, 1, zeile, text);
}

// Runs each item against its own three rules with two small payloads that together make each rule
// report once. Since fields and numbers come from kPosten, a wrong field or number in an item's
// record changes the findings.
TEST(AusgabenPosten, EveryItemChecksItsOwnRowsAndTotal) {
    for (const Posten& p : kPosten) {
        // All items pass through the same two checks, so a failure needs the container path to
        // show which item it belongs to.
        SCOPED_TRACE(p.container);
        // Row 2 with an amount and no description, no total: missing-total rule, then row rule.
        Payload ohneSumme = payloadAus({betrag(p, 2, "5,00")});
        // Row 2 is used on purpose: the row finding carries index 2 and the missing total index 1,
        // so mixed-up positions would be noticed. The sum rule is in the run as well and must stay
        // silent, as there is no total to compare.
        expectFindings(Lauf{}.von(ohneSumme, regelnVon(p)), {fund(p, 1, 1, ""), fund(p, 0, 2, "")});
        // A complete row against a different total: the sum rule alone.
        Payload falscheSumme = payloadAus({summe(p, "9,00"), bezeichnung(p, 1, "Beleg"), betrag(p, 1, "5,00")});
        // 9,00 is declared against a row of 5,00. The row has its description and the total is
        // present, so the two other rules have nothing to report.
        expectFindings(Lauf{}.von(falscheSumme, regelnVon(p)), {fund(p, 2, 1, "")});
    }
}

// Compares complete message texts, since the rules assemble them from a shared sentence and the
// item's wording. The first payload draws the row and missing-total messages, the second the sum
// message.
TEST(AusgabenPosten, MessagesKeepEachItemsWording) {
    // The expected sentences are written out in full rather than built from the wording, otherwise
    // the test would repeat the same joining it is meant to check. This also covers wordings split
    // over several literals, where a lost space would go unseen.
    struct Texte {
        // Path below "/ZARU/BAus/", in the form posten() looks up.
        const char* container;
        // Message of the row rule, offset 0.
        const char* zeile;
        // Message of the missing-total rule, offset 1.
        const char* ohneSumme;
        // Message of the sum rule, offset 2. For EDV it says "zu laufenden EDV-Kosten" where the
        // other two messages say "für laufende EDV-Kosten".
        const char* summe;
    };
    // The worked item, and the items whose wording does not begin with "zu" or differs in the sum
    // message.
    const Texte texte[] = {
        {"Ware_Rohstoff_Hilfsstoff",
         "Die Bezeichnung und der Betrag zu Waren, Rohstoffe und Hilfsstoffe einschließlich der Nebenkosten müssen in "
         "der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu Waren, Rohstoffe und Hilfsstoffe einschließlich der Nebenkosten angegeben, aber "
         "nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Waren, Rohstoffe und Hilfsstoffe "
         "einschließlich der Nebenkosten stimmt nicht mit dem erklärten Gesamtbetrag überein."},
        {"Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG",
         "Die Bezeichnung und der Betrag zur Miete/Leasing für bewegliche Wirtschaftsgüter (ohne Kraftfahrzeuge) "
         "müssen "
         "in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zur Miete/Leasing für bewegliche Wirtschaftsgüter (ohne Kraftfahrzeuge) angegeben, "
         "aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zur Miete/Leasing für bewegliche "
         "Wirtschaftsgüter (ohne Kraftfahrzeuge) stimmt nicht mit dem erklärten Gesamtbetrag überein."},
        {"Sonst_unbeschraenkt/USt",
         "Die Bezeichnung und der Betrag für an das Finanzamt gezahlte und gegebenenfalls verrechnete Umsatzsteuer "
         "müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag für an das Finanzamt gezahlte und gegebenenfalls verrechnete Umsatzsteuer "
         "angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten für an das Finanzamt gezahlte und "
         "gegebenenfalls verrechnete Umsatzsteuer stimmt nicht mit dem erklärten Gesamtbetrag überein."},
        {"Beschr_abziehbar/Nicht_abziehbar/Arbeitszimmer",
         "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Betriebsausgaben für Aufwendungen für ein "
         "häusliches Arbeitszimmer (nicht abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Betriebsausgaben für Aufwendungen für ein häusliches "
         "Arbeitszimmer (nicht abziehbar) angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt abziehbaren "
         "Betriebsausgaben für Aufwendungen für ein häusliches Arbeitszimmer (nicht abziehbar) stimmt nicht mit dem "
         "erklärten Gesamtbetrag überein."},
        {"Sonst_unbeschraenkt/EDV",
         "Die Bezeichnung und der Betrag für laufende EDV-Kosten müssen in der Einzelaufstellung gemeinsam angegeben "
         "werden.",
         "Es wurde ein Einzelbetrag für laufende EDV-Kosten angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu laufenden EDV-Kosten stimmt nicht mit "
         "dem erklärten Gesamtbetrag überein."},
        {"Sonst_unbeschraenkt/Arbeitsmittel",
         "Die Bezeichnung und der Betrag für Arbeitsmittel müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag für Arbeitsmittel angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten für Arbeitsmittel stimmt nicht mit dem "
         "erklärten Gesamtbetrag überein."},
    };
    for (const Texte& t : texte) {
        SCOPED_TRACE(t.container);
        const Posten& p = posten(t.container);
        // An amount in row 3 with neither description nor total breaks two rules at once, so one
        // payload yields two of the three texts.
        Payload ohneSumme = payloadAus({betrag(p, 3, "250,00")});
        // The missing total is expected first and at row 1, then the row finding at row 3.
        expectFindings(Lauf{}.von(ohneSumme, regelnVon(p)), {fund(p, 1, 1, t.ohneSumme), fund(p, 0, 3, t.zeile)});
        // The rows give 100,00 + 150,00 = 250,00 against a declared 300,00. Both rows have
        // descriptions, which keeps the row rule out of the result.
        Payload falscheSumme = payloadAus({summe(p, "300,00"), bezeichnung(p, 1, "A"), betrag(p, 1, "100,00"),
                                           bezeichnung(p, 2, "B"), betrag(p, 2, "150,00")});
        expectFindings(Lauf{}.von(falscheSumme, regelnVon(p)), {fund(p, 2, 1, t.summe)});
    }
}

// Shows that row findings follow the row number and not the order in which values were entered:
// row 5 goes into the payload before row 3. Row 4, with a description and an amount of 0,00, must
// not be reported.
TEST(AusgabenPosten, RowFindingsNameEachRowInAscendingOrder) {
    const Posten& ware = posten("Ware_Rohstoff_Hilfsstoff");
    // The total matches 250,00 + 250,00 + 0,00 = 500,00, so neither the sum rule nor the
    // missing-total rule adds a finding and only the row rule is left.
    Payload p = payloadAus({betrag(ware, 5, "250,00"), betrag(ware, 3, "250,00"), bezeichnung(ware, 4, "Beleg"),
                            betrag(ware, 4, "0,00"), summe(ware, "500,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, regelnVon(ware));
    expectFindings(ist, {fund(ware, 0, 3, ""), fund(ware, 0, 5, "")});
    // The finding points at the description field, the one that has to be filled in, although it
    // is the amount that triggers the rule.
    EXPECT_EQ(ist[0].feld, "/ZARU/BAus/Ware_Rohstoff_Hilfsstoff/Einz/E6001602");
    // The rule has a path of its own inside the itemisation container, next to the fields it
    // checks; regelName() gives only the last part, Zaru_600336.
    EXPECT_EQ(ist[0].regel, "/ZARU/BAus/Ware_Rohstoff_Hilfsstoff/Einz/Zaru_600336");
    // One index for each path element: ZARU, BAus and the item at 1, the itemisation row at 3, and
    // the field itself at 1.
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{1, 1, 1, 3, 1}));
}

// Checks the running order across items and within one item. The numbers alone would put
// Erhaltungsaufwand (600489 to 600491) after Beitrag_Gebuehr_Abgabe_Versicherung (600375 to
// 600377), but it has to run before it.
TEST(AusgabenPosten, ItemsRunInFormOrderEachMissingTotalThenSumThenRows) {
    // Erhaltungsaufwand stands in the form between Miete_Leasing_bewegl_WG and
    // Beitrag_Gebuehr_Abgabe_Versicherung although its numbers come last.
    const Posten& miete = posten("Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG");
    // Gets a total that differs from its row, 3,00 against 1,00, so it reports the sum rule and
    // the row rule, while its two neighbours report the missing total and the row rule.
    const Posten& erhaltung = posten("Sonst_unbeschraenkt/Erhaltungsaufwand");
    const Posten& beitrag = posten("Sonst_unbeschraenkt/Beitrag_Gebuehr_Abgabe_Versicherung");
    // The items are entered in an order different from the expected one, with Beitrag first, so
    // the result can't simply mirror the payload. No row has a description, so each item adds a
    // row finding as its last.
    Payload p = payloadAus(
        {betrag(beitrag, 1, "1,00"), summe(erhaltung, "3,00"), betrag(erhaltung, 1, "1,00"), betrag(miete, 1, "1,00")});
    // A set only selects which rules take part. It sorts the names as text and would place
    // Erhaltungsaufwand last, so the expected form order has to come from the rule list.
    std::set<std::string> nummern;
    // Pointers are used because a braced list can't hold references, and copying the records is
    // not needed.
    for (const Posten* q : {&miete, &erhaltung, &beitrag})
        for (const std::string& n : regelnVon(*q)) nummern.insert(n);
    std::vector<std::string> reihenfolge;
    // Only the names are kept: the order is the point here, while fields and rows are checked in
    // the other tests.
    for (const Finding& f : Lauf{}.von(p, nummern)) reihenfolge.push_back(f.regelName());
    // Read in pairs: Miete has a missing total and its row, Erhaltungsaufwand a wrong sum and its
    // row, Beitrag a missing total and its row. Within an item the rule about the total comes
    // before the row rule, although the row rule has the lowest number.
    EXPECT_EQ(reihenfolge, (std::vector<std::string>{"Zaru_600373", "Zaru_600372", "Zaru_600491", "Zaru_600489",
        "Zaru_600376", "Zaru_600375"}));
}

// ---- edge cases as payloads ------------------------------------------------------------------------

class AusgabenFall : public ::testing::TestWithParam<Fall> {};

// Each case builds a payload, runs one named rule and compares the number of findings, so a value
// of 0 means that this rule stays silent even if another one would report. To cover all three
// rules on one payload, a case is repeated with the other rule names.
TEST_P(AusgabenFall, MeldetWieErwartet) {
    const Fall& fall = GetParam();
    Payload p = payloadAus(fall.werte);
    // formalerFehler is set for the cases whose payload is itself malformed: an amount without
    // digits, or a row 100 where the itemisation ends at 99.
    EXPECT_EQ(test::zaehleFunde(p, fall.regel, fall.formalerFehler), fall.funde);
}

// The references are initialised from top to bottom at program start, so they have to stand below
// kPosten and posten(). This item carries the full set of edge cases for the three rules; the
// items that follow repeat a selection of them.
const Posten& kWare = posten("Ware_Rohstoff_Hilfsstoff");
// Also serves as the foreign item in the Ware cases. With a Ware total of 10,00 and a Ware row of
// 10,00, a Fremdleistung row of 10,00 would raise the sum to 20,00 if items were mixed; the
// expected result is no finding.
const Posten& kFremd = posten("Fremdleistung");
// Rows of 800,00 and 700,00 make 1500,00: that total passes, 1400,00 gives one sum finding, and no
// total at all gives one missing-total finding and none from the sum rule.
const Posten& kPersonal = posten("Personal");

// The three templates on the worked item (600336 row rule, 600337 missing total, 600338 sum).
INSTANTIATE_TEST_SUITE_P(
    Vorlagen, AusgabenFall,
    ::testing::Values(
        Fall{"amount 250 without description", "Zaru_600336", {betrag(kWare, 3, "250,00")}, 1},
        Fall{"two such rows", "Zaru_600336", {betrag(kWare, 3, "250,00"), betrag(kWare, 7, "1,00")}, 2},
        Fall{"description without amount", "Zaru_600336", {bezeichnung(kWare, 1, "Beleg")}, 0},
        Fall{"description with amount 0", "Zaru_600336", {bezeichnung(kWare, 1, "Beleg"), betrag(kWare, 1, "0,00")}, 0},
        Fall{"amount 0 without description", "Zaru_600336", {betrag(kWare, 1, "0,00")}, 0},
        Fall{"amount without digits", "Zaru_600336", {betrag(kWare, 1, "abc")}, 0, true},
        Fall{"row with both", "Zaru_600336", {bezeichnung(kWare, 1, "Beleg"), betrag(kWare, 1, "5,00")}, 0},
        Fall{"40 + 60 without total: missing total",
             "Zaru_600337",
             {betrag(kWare, 1, "40,00"), betrag(kWare, 2, "60,00")},
             1},
        Fall{"40 + 60 without total: no sum finding",
             "Zaru_600338",
             {betrag(kWare, 1, "40,00"), betrag(kWare, 2, "60,00")},
             0},
        Fall{"total 0 is a total",
             "Zaru_600337",
             {summe(kWare, "0,00"), betrag(kWare, 1, "40,00"), betrag(kWare, 2, "60,00")},
             0},
        Fall{"total 0 against 40 + 60",
             "Zaru_600338",
             {summe(kWare, "0,00"), betrag(kWare, 1, "40,00"), betrag(kWare, 2, "60,00")},
             1},
        Fall{"total 100 = 40 + 60: missing total",
             "Zaru_600337",
             {summe(kWare, "100,00"), betrag(kWare, 1, "40,00"), betrag(kWare, 2, "60,00")},
             0},
        Fall{"total 100 = 40 + 60: sum",
             "Zaru_600338",
             {summe(kWare, "100,00"), betrag(kWare, 1, "40,00"), betrag(kWare, 2, "60,00")},
             0},
        Fall{"300 against 100 + 150",
             "Zaru_600338",
             {summe(kWare, "300,00"), betrag(kWare, 1, "100,00"), betrag(kWare, 2, "150,00")},
             1},
        Fall{"250 = 100 + 150",
             "Zaru_600338",
             {summe(kWare, "250,00"), betrag(kWare, 1, "100,00"), betrag(kWare, 2, "150,00")},
             0},
        Fall{"100.00 = 33.33 + 33.33 + 33.34",
             "Zaru_600338",
             {summe(kWare, "100,00"), betrag(kWare, 1, "33,33"), betrag(kWare, 2, "33,33"), betrag(kWare, 3, "33,34")},
             0},
        Fall{"a row without amount adds nothing",
             "Zaru_600338",
             {summe(kWare, "250,00"), betrag(kWare, 1, "100,00"), betrag(kWare, 2, "150,00"),
              bezeichnung(kWare, 3, "ohne Betrag")},
             0},
        Fall{"total without rows: missing total", "Zaru_600337", {summe(kWare, "5,00")}, 0},
        Fall{"total without rows: sum", "Zaru_600338", {summe(kWare, "5,00")}, 0},
        Fall{"total with descriptions only: missing total",
             "Zaru_600337",
             {summe(kWare, "5,00"), bezeichnung(kWare, 1, "A"), bezeichnung(kWare, 2, "B")},
             0},
        Fall{"total with descriptions only: sum",
             "Zaru_600338",
             {summe(kWare, "5,00"), bezeichnung(kWare, 1, "A"), bezeichnung(kWare, 2, "B")},
             0},
        Fall{"row 100 is never evaluated", "Zaru_600336", {betrag(kWare, 100, "5,00")}, 0, true},
        Fall{"row 100 is never counted: missing total", "Zaru_600337", {betrag(kWare, 100, "5,00")}, 0, true},
        Fall{"row 100 is never counted: sum",
             "Zaru_600338",
             {summe(kWare, "5,00"), betrag(kWare, 1, "5,00"), betrag(kWare, 100, "5,00")},
             0,
             true}));

// Goods, bought-in services, own staff.
INSTANTIATE_TEST_SUITE_P(
    WarenFremdleistungPersonal, AusgabenFall,
    ::testing::Values(
        Fall{"Fremdleistung: 1200 in row 2 without description", "Zaru_600339", {betrag(kFremd, 2, "1200,00")}, 1},
        Fall{"Fremdleistung: description only, row rule", "Zaru_600339", {bezeichnung(kFremd, 1, "Beleg")}, 0},
        Fall{"Fremdleistung: description only, missing total", "Zaru_600340", {bezeichnung(kFremd, 1, "Beleg")}, 0},
        Fall{"Fremdleistung: description only, sum", "Zaru_600341", {bezeichnung(kFremd, 1, "Beleg")}, 0},
        Fall{"Personal: 800 + 700 without total",
             "Zaru_600343",
             {betrag(kPersonal, 1, "800,00"), betrag(kPersonal, 2, "700,00")},
             1},
        Fall{"Personal: 800 + 700 without total, no sum finding",
             "Zaru_600344",
             {betrag(kPersonal, 1, "800,00"), betrag(kPersonal, 2, "700,00")},
             0},
        Fall{"Personal: 1500 = 800 + 700",
             "Zaru_600344",
             {summe(kPersonal, "1500,00"), betrag(kPersonal, 1, "800,00"), betrag(kPersonal, 2, "700,00")},
             0},
        Fall{"Personal: 1400 against 800 + 700",
             "Zaru_600344",
             {summe(kPersonal, "1400,00"), betrag(kPersonal, 1, "800,00"), betrag(kPersonal, 2, "700,00")},
             1},
        Fall{"Ware: 99.99 = 50.00 + 49.99",
             "Zaru_600338",
             {summe(kWare, "99,99"), betrag(kWare, 1, "50,00"), betrag(kWare, 2, "49,99")},
             0},
        Fall{"another item's rows give no amount", "Zaru_600337", {betrag(kFremd, 1, "10,00")}, 0},
        Fall{"another item's rows do not enter the sum",
             "Zaru_600338",
             {summe(kWare, "10,00"), betrag(kWare, 1, "10,00"), betrag(kFremd, 2, "10,00")},
             0}));

// A negative amount of -40,00 without a description is reported, so the row rule asks whether the
// amount differs from 0, not whether it is greater. An amount of 0,00 needs no description.
const Posten& kMiete = posten("Raumkosten_u_sonst/Miete_Pacht");
// Rows of 1,00, 2,00 and 3,00 without a total give one finding and not three, since the
// missing-total rule reports for the item and not for the row.
const Posten& kDhhf = posten("Raumkosten_u_sonst/DHHF");
// A total of 5,00 without rows is accepted by both rules about the total: itemising is not
// demanded, and the sum rule has no row amount to compare with.
const Posten& kP7g = posten("AfA/Herabsetzung_P7g");
// Sums are compared to the cent: 500,00 + 299,99 = 799,99 is reported against 800,00, whereas
// 500,00 + 300,00 passes.
const Posten& kGwg = posten("AfA/Wirtschaftsgut_geringwertig");
// Shares its parent container with Miete_Pacht and DHHF, and its row 1 has the same indices as
// theirs. The cases show that only its own rule 600358 sees that row, so the items are told apart
// by path and field and not by index.
const Posten& kGrund = posten("Raumkosten_u_sonst/Sonst_Aufw_betr_Grund");

// Depreciation and room costs (depth 4).
INSTANTIATE_TEST_SUITE_P(
    AfAUndRaumkosten, AusgabenFall,
    ::testing::Values(
        Fall{"Miete_Pacht: negative amount without description", "Zaru_600351", {betrag(kMiete, 2, "-40,00")}, 1},
        Fall{"Miete_Pacht: description with amount 0",
             "Zaru_600351",
             {bezeichnung(kMiete, 1, "Beleg"), betrag(kMiete, 1, "0,00")},
             0},
        Fall{"Miete_Pacht: amount 0 without description", "Zaru_600351", {betrag(kMiete, 1, "0,00")}, 0},
        Fall{"Miete_Pacht: description without amount", "Zaru_600351", {bezeichnung(kMiete, 1, "Beleg")}, 0},
        Fall{"DHHF: three rows without total report once",
             "Zaru_600355",
             {betrag(kDhhf, 1, "1,00"), betrag(kDhhf, 2, "2,00"), betrag(kDhhf, 3, "3,00")},
             1},
        Fall{"DHHF: rows without total, no sum finding",
             "Zaru_600356",
             {betrag(kDhhf, 1, "1,00"), betrag(kDhhf, 2, "2,00")},
             0},
        Fall{"Herabsetzung_P7g: total alone, missing total", "Zaru_600346", {summe(kP7g, "5,00")}, 0},
        Fall{"Herabsetzung_P7g: total alone, sum", "Zaru_600347", {summe(kP7g, "5,00")}, 0},
        Fall{"GWG: 800.00 against 500.00 + 299.99",
             "Zaru_600350",
             {summe(kGwg, "800,00"), betrag(kGwg, 1, "500,00"), betrag(kGwg, 2, "299,99")},
             1},
        Fall{"GWG: 800.00 = 500.00 + 300.00",
             "Zaru_600350",
             {summe(kGwg, "800,00"), betrag(kGwg, 1, "500,00"), betrag(kGwg, 2, "300,00")},
             0},
        Fall{"Grund rows count not for Miete_Pacht",
             "Zaru_600353",
             {summe(kMiete, "10,00"), betrag(kMiete, 1, "10,00"), betrag(kGrund, 1, "10,00")},
             0},
        Fall{"Grund rows count not for DHHF", "Zaru_600355", {betrag(kGrund, 1, "10,00")}, 0},
        Fall{"Grund rows count for Grund", "Zaru_600358", {betrag(kGrund, 1, "10,00")}, 1}));

// A description with an amount of 0,00 and a description without an amount are both accepted; only
// 150,00 without a description is reported.
const Posten& kKommunikation = posten("Sonst_unbeschraenkt/Kommunikation");
// The item for movable goods under Sonst_unbeschraenkt; kLeasing further down is the one under
// KFZ_u_Fahrtkosten. Two equal rows of 80,00 still give a single missing-total finding.
const Posten& kLeasingWG = posten("Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG");
// 300,00 is reported against 100,00 + 150,00 and accepted for 100,00 + 200,00. The first case has
// descriptions and the second has none, which makes no difference to the sum rule.
const Posten& kFortbildung = posten("Sonst_unbeschraenkt/Fortbildung");
// Used for a total that stands alone, which neither the missing-total rule nor the sum rule
// reports.
const Posten& kBeratung = posten("Sonst_unbeschraenkt/Rechtsberatung_StB_Buchf");
// Supplies foreign rows only. Its field numbers lie next to those of Fortbildung (E6004011 and
// E6004012 against E6004009 and E6004010), and counting its row would turn Fortbildung's 5,00 into
// 10,00.
const Posten& kReise = posten("Sonst_unbeschraenkt/Auswertstaetigkeit");
// Rows 1 and 3 lack a description and row 2 has one, so two findings are expected: a complete row
// between them neither ends the search nor hides the next row.
const Posten& kWerbung = posten("Sonst_unbeschraenkt/Werbung");
// The same three rows go to both rules about the total: the missing-total rule reports once, the
// sum rule not at all, so one omission is not reported twice.
const Posten& kVorsteuer = posten("Sonst_unbeschraenkt/Vorsteuer");
// Covers the difference of 100,00 against 60,00 + 30,00, the matching 60,00 + 40,00, and the total
// on its own.
const Posten& kUSt = posten("Sonst_unbeschraenkt/USt");
// Row 100 lies beyond the itemisation. Its 5,00 would make the sum 15,00 against a total of 10,00,
// so the expected silence shows that the row is left out.
const Posten& kUebrige = posten("Sonst_unbeschraenkt/Sonst_unbeschr_abziehbar");

// Unrestricted other expenses (depth 4).
INSTANTIATE_TEST_SUITE_P(
    Unbeschraenkt, AusgabenFall,
    ::testing::Values(
        Fall{"Kommunikation: 150 without description", "Zaru_600360", {betrag(kKommunikation, 1, "150,00")}, 1},
        Fall{"Kommunikation: description with 0",
             "Zaru_600360",
             {bezeichnung(kKommunikation, 1, "Telefon"), betrag(kKommunikation, 1, "0,00")},
             0},
        Fall{"Kommunikation: description only", "Zaru_600360", {bezeichnung(kKommunikation, 1, "Telefon")}, 0},
        Fall{"Miete_Leasing: 80 in two rows without total",
             "Zaru_600373",
             {betrag(kLeasingWG, 1, "80,00"), betrag(kLeasingWG, 2, "80,00")},
             1},
        Fall{"Miete_Leasing: no sum finding without total", "Zaru_600374", {betrag(kLeasingWG, 1, "80,00")}, 0},
        Fall{"Fortbildung: 300 against 100 + 150",
             "Zaru_600368",
             {summe(kFortbildung, "300,00"), bezeichnung(kFortbildung, 1, "Kurs"), betrag(kFortbildung, 1, "100,00"),
              bezeichnung(kFortbildung, 2, "Buch"), betrag(kFortbildung, 2, "150,00")},
             1},
        Fall{"Fortbildung: 300 = 100 + 200",
             "Zaru_600368",
             {summe(kFortbildung, "300,00"), betrag(kFortbildung, 1, "100,00"), betrag(kFortbildung, 2, "200,00")},
             0},
        Fall{"Rechtsberatung: total alone, missing total", "Zaru_600370", {summe(kBeratung, "5,00")}, 0},
        Fall{"Rechtsberatung: total alone, sum", "Zaru_600371", {summe(kBeratung, "5,00")}, 0},
        Fall{"travel rows count not for Fortbildung",
             "Zaru_600368",
             {summe(kFortbildung, "5,00"), betrag(kFortbildung, 1, "5,00"), betrag(kReise, 1, "5,00")},
             0},
        Fall{"Werbung: two rows without description",
             "Zaru_600378",
             {betrag(kWerbung, 1, "5,00"), bezeichnung(kWerbung, 2, "Plakat"), betrag(kWerbung, 2, "5,00"),
              betrag(kWerbung, 3, "5,00")},
             2},
        Fall{"Werbung: amount 0 without description", "Zaru_600378", {betrag(kWerbung, 1, "0,00")}, 0},
        Fall{"Vorsteuer: three rows without total",
             "Zaru_600388",
             {betrag(kVorsteuer, 1, "1,00"), betrag(kVorsteuer, 2, "1,00"), betrag(kVorsteuer, 3, "1,00")},
             1},
        Fall{"Vorsteuer: no sum finding without total",
             "Zaru_600389",
             {betrag(kVorsteuer, 1, "1,00"), betrag(kVorsteuer, 2, "1,00"), betrag(kVorsteuer, 3, "1,00")},
             0},
        Fall{"USt: 100 against 60 + 30",
             "Zaru_600392",
             {summe(kUSt, "100,00"), betrag(kUSt, 1, "60,00"), betrag(kUSt, 2, "30,00")},
             1},
        Fall{"USt: 100 = 60 + 40",
             "Zaru_600392",
             {summe(kUSt, "100,00"), betrag(kUSt, 1, "60,00"), betrag(kUSt, 2, "40,00")},
             0},
        Fall{"USt: total alone, missing total", "Zaru_600391", {summe(kUSt, "100,00")}, 0},
        Fall{"USt: total alone, sum", "Zaru_600392", {summe(kUSt, "100,00")}, 0},
        Fall{"Sonst_unbeschr_abziehbar: row 100 not evaluated", "Zaru_600393", {betrag(kUebrige, 100, "5,00")}, 0,
             true},
        Fall{"Sonst_unbeschr_abziehbar: row 100 not summed",
             "Zaru_600395",
             {summe(kUebrige, "10,00"), betrag(kUebrige, 1, "10,00"), betrag(kUebrige, 100, "5,00")},
             0,
             true}));

// Geschenke exists in both shares, non-deductible here and deductible in kAGeschenke, with the
// same last path element but different fields and rules. The cases put rows into one share and
// expect the other share's three rules to stay silent.
const Posten& kNaGeschenke = posten("Beschr_abziehbar/Nicht_abziehbar/Geschenke");
// Two rows without a total give one missing-total finding and no sum finding; a total without rows
// gives neither.
const Posten& kNaBewirtung = posten("Beschr_abziehbar/Nicht_abziehbar/Bewirtung");
// Negative rows enter the sum with their sign: 150,00 - 50,00 = 100,00 matches the total, while
// 150,00 alone does not. A row of -20,00 still needs a description.
const Posten& kNaZimmer = posten("Beschr_abziehbar/Nicht_abziehbar/Arbeitszimmer");
// Repeats the limit of 99 rows at depth 5, where the row index sits one place further back than in
// the items of depth 4.
const Posten& kNaSonst = posten("Beschr_abziehbar/Nicht_abziehbar/Sonst");
// Counterpart of kNaGeschenke, used for its own findings and as the foreign share. In the sum
// cases both shares hold a row of 5,00, so adding them would give 10,00 against a total of 5,00.
const Posten& kAGeschenke = posten("Beschr_abziehbar/Abziehbar/Geschenke");
// Covers the two harmless halves of a row: a description without an amount, and an amount of 0,00
// without a description.
const Posten& kABewirtung = posten("Beschr_abziehbar/Abziehbar/Bewirtung");
// Uses rows 1 and 3 and leaves row 2 out: a gap in the numbering is no fault for the row rule, and
// the missing total is still reported once.
const Posten& kAVerpflegung = posten("Beschr_abziehbar/Abziehbar/Verpflegung");
// 1000,00 + 200,00 = 1200,00 is reported against 1250,00 and 1000,00 + 250,00 is accepted; a
// negative row gives 1000,00 - 100,00 = 900,00.
const Posten& kAZimmer = posten("Beschr_abziehbar/Abziehbar/Arbeitszimmer");

// Restricted expenses, non-deductible and deductible shares (depth 5).
INSTANTIATE_TEST_SUITE_P(
    Beschraenkt, AusgabenFall,
    ::testing::Values(
        Fall{"NA Geschenke: 35 without description", "Zaru_600396", {betrag(kNaGeschenke, 1, "35,00")}, 1},
        Fall{"NA Geschenke: description only", "Zaru_600396", {bezeichnung(kNaGeschenke, 1, "Wein")}, 0},
        Fall{"NA Geschenke: both",
             "Zaru_600396",
             {bezeichnung(kNaGeschenke, 1, "Wein"), betrag(kNaGeschenke, 1, "35,00")},
             0},
        Fall{"NA Geschenke: 0 without description", "Zaru_600396", {betrag(kNaGeschenke, 1, "0,00")}, 0},
        Fall{"NA Bewirtung: two rows without total",
             "Zaru_600400",
             {betrag(kNaBewirtung, 1, "1,00"), betrag(kNaBewirtung, 2, "1,00")},
             1},
        Fall{"NA Bewirtung: no sum finding without total",
             "Zaru_600401",
             {betrag(kNaBewirtung, 1, "1,00"), betrag(kNaBewirtung, 2, "1,00")},
             0},
        Fall{"NA Bewirtung: total alone, missing total", "Zaru_600400", {summe(kNaBewirtung, "1,00")}, 0},
        Fall{"NA Bewirtung: total alone, sum", "Zaru_600401", {summe(kNaBewirtung, "1,00")}, 0},
        Fall{"NA Arbeitszimmer: 100 = 150 - 50",
             "Zaru_600404",
             {summe(kNaZimmer, "100,00"), betrag(kNaZimmer, 1, "150,00"), betrag(kNaZimmer, 2, "-50,00")},
             0},
        Fall{"NA Arbeitszimmer: 100 against 150",
             "Zaru_600404",
             {summe(kNaZimmer, "100,00"), betrag(kNaZimmer, 1, "150,00")},
             1},
        Fall{"NA Arbeitszimmer: -20 without description", "Zaru_600402", {betrag(kNaZimmer, 1, "-20,00")}, 1},
        Fall{"NA Sonst: row 100 not evaluated", "Zaru_600405", {betrag(kNaSonst, 100, "5,00")}, 0, true},
        Fall{"NA Sonst: row 100 not summed",
             "Zaru_600407",
             {summe(kNaSonst, "10,00"), betrag(kNaSonst, 1, "10,00"), betrag(kNaSonst, 100, "5,00")},
             0,
             true},
        Fall{"deductible Geschenke rows: no NA row finding", "Zaru_600396", {betrag(kAGeschenke, 1, "5,00")}, 0},
        Fall{"deductible Geschenke rows: no NA missing total", "Zaru_600397", {betrag(kAGeschenke, 1, "5,00")}, 0},
        Fall{"deductible Geschenke rows: not in the NA sum",
             "Zaru_600398",
             {summe(kNaGeschenke, "5,00"), betrag(kNaGeschenke, 1, "5,00"), betrag(kAGeschenke, 1, "5,00")},
             0},
        Fall{"A Geschenke: 35 without description", "Zaru_600408", {betrag(kAGeschenke, 1, "35,00")}, 1},
        Fall{"A Geschenke: two such rows",
             "Zaru_600408",
             {betrag(kAGeschenke, 1, "35,00"), betrag(kAGeschenke, 2, "5,00")},
             2},
        Fall{"A Geschenke: both", "Zaru_600408", {bezeichnung(kAGeschenke, 1, "Wein"), betrag(kAGeschenke, 1,
             "35,00")}, 0},
        Fall{"A Bewirtung: description only", "Zaru_600411", {bezeichnung(kABewirtung, 1, "Essen")}, 0},
        Fall{"A Bewirtung: 0 without description", "Zaru_600411", {betrag(kABewirtung, 1, "0,00")}, 0},
        Fall{"A Verpflegung: rows 1 and 3 without total",
             "Zaru_600415",
             {bezeichnung(kAVerpflegung, 1, "A"), betrag(kAVerpflegung, 1, "1,00"), bezeichnung(kAVerpflegung, 3, "B"),
              betrag(kAVerpflegung, 3, "1,00")},
             1},
        Fall{"A Verpflegung: no sum finding without total",
             "Zaru_600416",
             {bezeichnung(kAVerpflegung, 1, "A"), betrag(kAVerpflegung, 1, "1,00")},
             0},
        Fall{"A Verpflegung: complete rows, no row finding",
             "Zaru_600414",
             {bezeichnung(kAVerpflegung, 1, "A"), betrag(kAVerpflegung, 1, "1,00"), bezeichnung(kAVerpflegung, 3, "B"),
              betrag(kAVerpflegung, 3, "1,00")},
             0},
        Fall{"A Arbeitszimmer: 1250 against 1000 + 200",
             "Zaru_600419",
             {summe(kAZimmer, "1250,00"), bezeichnung(kAZimmer, 1, "Miete"), betrag(kAZimmer, 1, "1000,00"),
              bezeichnung(kAZimmer, 2, "Strom"), betrag(kAZimmer, 2, "200,00")},
             1},
        Fall{"A Arbeitszimmer: 1250 = 1000 + 250",
             "Zaru_600419",
             {summe(kAZimmer, "1250,00"), betrag(kAZimmer, 1, "1000,00"), betrag(kAZimmer, 2, "250,00")},
             0},
        Fall{"A Arbeitszimmer: 900 = 1000 - 100",
             "Zaru_600419",
             {summe(kAZimmer, "900,00"), betrag(kAZimmer, 1, "1000,00"), betrag(kAZimmer, 2, "-100,00")},
             0},
        Fall{"A Arbeitszimmer: -20 without description", "Zaru_600417", {betrag(kAZimmer, 1, "-20,00")}, 1},
        Fall{"A Arbeitszimmer: total alone, missing total", "Zaru_600418", {summe(kAZimmer, "5,00")}, 0},
        Fall{"A Arbeitszimmer: total alone, sum", "Zaru_600419", {summe(kAZimmer, "5,00")}, 0},
        Fall{"NA Geschenke rows: no A row finding", "Zaru_600408", {betrag(kNaGeschenke, 1, "5,00")}, 0},
        Fall{"NA Geschenke rows: no A missing total", "Zaru_600409", {betrag(kNaGeschenke, 1, "5,00")}, 0},
        Fall{"NA Geschenke rows: not in the A sum",
             "Zaru_600410",
             {summe(kAGeschenke, "5,00"), betrag(kAGeschenke, 1, "5,00"), betrag(kNaGeschenke, 1, "5,00")},
             0}));

// One bare row of 80,00 is run through all three rules: the row rule and the missing-total rule
// report once each, the sum rule does not.
const Posten& kArbeitsweg = posten("KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg");
// 500,00 is reported against 300,00 + 150,00 and against 300,00 + 199,00. In the first payload
// both rows are described, and the row rule is shown to stay silent although the sum is wrong.
const Posten& kMaut = posten("KFZ_u_Fahrtkosten/Steuer_Versicherung_Maut");
// One of three containers whose last element is "Sonst", hence the parent in the lookup. An amount
// of 120,00 without a description is reported, 0,00 is not.
const Posten& kKfzSonst = posten("KFZ_u_Fahrtkosten/Sonst");
// Three bare rows show the difference in counting: the row rule reports three times, the
// missing-total rule once. The instance test further down uses this item too.
const Posten& kLeasing = posten("KFZ_u_Fahrtkosten/Leasing");
// This item stands directly below BAus and has depth 3. It is not the group
// Beschr_abziehbar/Nicht_abziehbar, whose items have fields of their own.
const Posten& kNichtAbziehbar = posten("Nicht_abziehbar");
const Posten& kAbfall = posten("Sonst_unbeschraenkt/Abfall");
// Besides its own cases it provides the row of another item in the test of visited rows, where its
// depth of 4, equal to Erhaltungsaufwand's, matters.
const Posten& kEdv = posten("Sonst_unbeschraenkt/EDV");
// The closest pair of amounts in these tables: 250,00 matches 100,00 + 150,00, while 250,01 is
// reported, so no tolerance is allowed even for one cent.
const Posten& kArbeitsmittel = posten("Sonst_unbeschraenkt/Arbeitsmittel");
// Runs row 100 through all three rules: alone it triggers neither the row rule nor the
// missing-total rule, and next to a matching row 1 it does not change the sum of 10,00.
const Posten& kVerpackung = posten("Sonst_unbeschraenkt/Verpackung_Transport");

// Car and travel costs, non-deductible amounts, further unrestricted expenses.
INSTANTIATE_TEST_SUITE_P(
    KfzUndWeitere, AusgabenFall,
    ::testing::Values(
        Fall{"Arbeitsweg: 80 without description or total, row rule", "Zaru_600435", {betrag(kArbeitsweg, 1, "80,00")},
             1},
        Fall{"Arbeitsweg: the same, missing total", "Zaru_600436", {betrag(kArbeitsweg, 1, "80,00")}, 1},
        Fall{"Arbeitsweg: the same, no sum finding", "Zaru_600437", {betrag(kArbeitsweg, 1, "80,00")}, 0},
        Fall{"Maut: 500 against 300 + 150",
             "Zaru_600428",
             {summe(kMaut, "500,00"), bezeichnung(kMaut, 1, "Steuer"), betrag(kMaut, 1, "300,00"),
              bezeichnung(kMaut, 2, "Maut"), betrag(kMaut, 2, "150,00")},
             1},
        Fall{"Maut: 500 against 300 + 150, no row finding",
             "Zaru_600426",
             {summe(kMaut, "500,00"), bezeichnung(kMaut, 1, "Steuer"), betrag(kMaut, 1, "300,00"),
              bezeichnung(kMaut, 2, "Maut"), betrag(kMaut, 2, "150,00")},
             0},
        Fall{"Maut: 500 = 300 + 200",
             "Zaru_600428",
             {summe(kMaut, "500,00"), betrag(kMaut, 1, "300,00"), betrag(kMaut, 2, "200,00")},
             0},
        Fall{"Maut: 500 against 300 + 199",
             "Zaru_600428",
             {summe(kMaut, "500,00"), betrag(kMaut, 1, "300,00"), betrag(kMaut, 2, "199,00")},
             1},
        Fall{"KFZ Sonst: description only", "Zaru_600429", {bezeichnung(kKfzSonst, 1, "Wäsche")}, 0},
        Fall{"KFZ Sonst: 0 without description", "Zaru_600429", {betrag(kKfzSonst, 1, "0,00")}, 0},
        Fall{"KFZ Sonst: 120 without description", "Zaru_600429", {betrag(kKfzSonst, 1, "120,00")}, 1},
        Fall{"KFZ Leasing: total alone", "Zaru_600425", {summe(kLeasing, "120,00")}, 0},
        Fall{"KFZ Leasing: three rows without description",
             "Zaru_600423",
             {betrag(kLeasing, 1, "1,00"), betrag(kLeasing, 2, "1,00"), betrag(kLeasing, 3, "1,00")},
             3},
        Fall{"KFZ Leasing: three rows, one missing total",
             "Zaru_600424",
             {betrag(kLeasing, 1, "1,00"), betrag(kLeasing, 2, "1,00"), betrag(kLeasing, 3, "1,00")},
             1},
        Fall{"Nicht_abziehbar: 250 without description", "Zaru_600441", {betrag(kNichtAbziehbar, 1, "250,00")}, 1},
        Fall{"Nicht_abziehbar: two such rows",
             "Zaru_600441",
             {betrag(kNichtAbziehbar, 1, "250,00"), betrag(kNichtAbziehbar, 2, "250,00")},
             2},
        Fall{"Nicht_abziehbar: 0 without description", "Zaru_600441", {betrag(kNichtAbziehbar, 1, "0,00")}, 0},
        Fall{"Abfall: description only", "Zaru_600498", {bezeichnung(kAbfall, 1, "Container")}, 0},
        Fall{"EDV: three rows without total",
             "Zaru_600493",
             {betrag(kEdv, 1, "1,00"), betrag(kEdv, 2, "1,00"), betrag(kEdv, 3, "1,00")},
             1},
        Fall{"EDV: no sum finding without total", "Zaru_600494", {betrag(kEdv, 1, "1,00"), betrag(kEdv, 2, "1,00")}, 0},
        Fall{
            "Arbeitsmittel: 300 against 100 + 150",
            "Zaru_600497",
            {summe(kArbeitsmittel, "300,00"), betrag(kArbeitsmittel, 1, "100,00"), betrag(kArbeitsmittel, 2, "150,00")},
            1},
        Fall{
            "Arbeitsmittel: 250 = 100 + 150",
            "Zaru_600497",
            {summe(kArbeitsmittel, "250,00"), betrag(kArbeitsmittel, 1, "100,00"), betrag(kArbeitsmittel, 2, "150,00")},
            0},
        Fall{
            "Arbeitsmittel: 250.01 against 100 + 150",
            "Zaru_600497",
            {summe(kArbeitsmittel, "250,01"), betrag(kArbeitsmittel, 1, "100,00"), betrag(kArbeitsmittel, 2, "150,00")},
            1},
        Fall{"Arbeitsmittel: total alone, missing total", "Zaru_600496", {summe(kArbeitsmittel, "5,00")}, 0},
        Fall{"Arbeitsmittel: total alone, sum", "Zaru_600497", {summe(kArbeitsmittel, "5,00")}, 0},
        Fall{"Verpackung: row 100, row rule", "Zaru_600501", {betrag(kVerpackung, 100, "5,00")}, 0, true},
        Fall{"Verpackung: row 100, missing total", "Zaru_600502", {betrag(kVerpackung, 100, "5,00")}, 0, true},
        Fall{"Verpackung: row 100, sum",
             "Zaru_600503",
             {summe(kVerpackung, "10,00"), betrag(kVerpackung, 1, "10,00"), betrag(kVerpackung, 100, "5,00")},
             0,
             true}));

// ---- runs of a description inside a real validation run ---------------------------------------------

const engine::RegelBeschreibung& beschreibung(const Posten& p, int32_t versatz) {
    // Looks the description up by name, the item's first number plus the offset: for kLeasing and
    // offset 1 that is Zaru_600424. What comes back belongs to the shared table and is const, so a
    // test that wants another condition changes a copy.
    return expenseItemRules().regel(p.regel(versatz));
}

// Runs single descriptions with an instance index handed in from outside. The row rule respects
// that index and yields nothing above instance 1, while the two rules about the total look at
// instance 1 whatever they are given.
TEST(AusgabenPosten, RowRuleKeepsToTheRunnersInstanceTheOthersEvaluateInstanceOne) {
    const Posten& p = kLeasing;
    // The bare row breaks the row rule and the missing-total rule together, so one payload serves
    // both checks in the loop.
    Payload payload = payloadAus({betrag(p, 1, "5,00")});
    // 0 and 1 lie inside the range of the single form instance, 2 and 5 outside it. Index 0 is
    // expected to behave like 1.
    for (int32_t instanz : {0, 1, 2, 5}) {
        SCOPED_TRACE(instanz);
        const bool imBereich = instanz <= 1;
        // The payload never changes, so the drop from one finding to none comes from the instance
        // alone.
        EXPECT_EQ(fuehreAusMit(payload, beschreibung(p, 0), {instanz}).size(), imBereich ? 1u : 0u);
        // The same count for each index, including 2 and 5, for which the payload has no instance.
        EXPECT_EQ(fuehreAusMit(payload, beschreibung(p, 1), {instanz}).size(), 1u);
    }
    // The sum rule needs a payload of its own: it requires a declared total, and with one present
    // the missing-total rule would have nothing to report.
    Payload falscheSumme = payloadAus({summe(p, "9,00"), betrag(p, 1, "5,00")});
    EXPECT_EQ(fuehreAusMit(falscheSumme, beschreibung(p, 2), {2}).size(), 1u);
}

// Makes the rows visited by the row rule visible. The condition is replaced by one that holds
// everywhere, so each visited row leaves a finding.
TEST(AusgabenPosten, RowRuleVisitsRowOneAndThePresentRowsUpTo99) {
    // The item's own row 3, row 7 present in another item of the same depth, row 120 beyond the list.
    const Posten& p = posten("Sonst_unbeschraenkt/Erhaltungsaufwand");
    // Three kinds of row are mixed: row 3 belongs to the item, row 7 exists only in EDV, and row
    // 120 belongs to the item but lies above the limit of 99.
    Payload payload = payloadAus({bezeichnung(p, 3, "Reparatur"), betrag(kEdv, 7, "1,00"), betrag(p, 120, "1,00")});
    // Taken by value, so the new condition stays in this test and the shared table keeps its rule.
    engine::RegelBeschreibung jedeZeile = beschreibung(p, 0);
    // An empty conjunction has nothing that could fail and so is true. Field, rule name and row
    // range remain those of the item.
    jedeZeile.bedingung = engine::und({});
    std::vector<int32_t> zeilen;
    for (const Finding& f : fuehreAusMit(payload, jedeZeile, {1})) {
        // Even for row 7, which exists only in EDV, the finding names the field of the item under
        // test: the other item contributes the row number and nothing else.
        EXPECT_EQ(f.feld, "/ZARU/BAus/Sonst_unbeschraenkt/Erhaltungsaufwand/Einz/E6004314");
        // Position 4 is the row at this depth, after ZARU, BAus, Sonst_unbeschraenkt and
        // Erhaltungsaufwand at positions 0 to 3.
        zeilen.push_back(f.indizes[4]);
    }
    // Row 1 is visited although the payload has none, rows 3 and 7 because they are present
    // somewhere at this depth, and row 120 is skipped. Absent rows such as 2 are not tried.
    EXPECT_EQ(zeilen, (std::vector<int32_t>{1, 3, 7}));
}

// Replaces the condition of each of the three rules by one that raises an error, and expects a
// single finding of kind "Fehler" in place of normal ones. It must carry the rule's own name and
// field, and the first position of the range rather than the row where the error arose.
TEST(AusgabenPosten, EvaluationErrorIsReportedOnceAtTheFirstStateOfTheRange) {
    // Fixed opening of the message; what follows it depends on the error and is not compared.
    const std::string prefix = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
    const Posten& p = posten("Beschr_abziehbar/Abziehbar/Sonst");
    // Rows 5 and 6 carry amounts, row 1 is absent; the test throws on the first row with an amount.
    Payload payload = payloadAus({betrag(p, 5, "5,00"), betrag(p, 6, "6,00"), summe(p, "1,00")});
    // Seven indices for an item of depth 5: five containers, the row and the field. kAusZustand
    // takes the row from the current state of the run, so the operand moves along as the rule goes
    // from row to row.
    const engine::OperandRef zeilenBetrag = engine::feld(p.betrag, {1, 1, 1, 1, 1, engine::kAusZustand, 1});
    // The total has no rows, so its indices are all fixed and the operand reads the same value in
    // each state.
    const engine::OperandRef gesamt = engine::feld(p.summe, {1, 1, 1, 1, 1, 1, 1});
    // This local type hides the parameter type Fall used by the tables above; it pairs a rule's
    // offset with the condition that takes its place.
    struct Fall {
        int32_t versatz;
        engine::Bedingung wirft;
    };
    // For the row rule the presence test stands before the comparison, so that the error is tied
    // to rows with an amount, the first being row 5. The other two need no such test, because the
    // payload does contain the total of 1,00.
    const Fall faelle[] = {
        {0, engine::und({engine::istVorhanden({zeilenBetrag}),
                         engine::vergleiche(7, engine::zahl(zeilenBetrag), engine::konst("0"))})},
        {1, engine::und({engine::vergleiche(7, engine::zahl(gesamt), engine::konst("0"))})},
        {2, engine::und({engine::vergleiche(7, engine::zahl(gesamt), engine::konst("0"))})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.versatz);
        // A copy again; without it the replaced condition would reach other users of the table.
        engine::RegelBeschreibung r = beschreibung(p, f.versatz);
        r.bedingung = f.wirft;
        const std::vector<Finding> ist = fuehreAusMit(payload, r, {1});
        // The fatal form of the check is needed here, because the lines below read ist[0]. For the
        // row rule the single finding also shows that row 6, which has an amount too, does not
        // report the error a second time.
        ASSERT_EQ(ist.size(), 1u);
        // Separates a failed evaluation from an ordinary finding, which could have the same rule,
        // field and indices.
        EXPECT_EQ(ist[0].kind, "Fehler");
        EXPECT_EQ(ist[0].regelName(), p.regel(f.versatz));
        // The expected path comes from the same helper as for ordinary findings, so an error has
        // to be filed under the same rule path as a normal result.
        EXPECT_EQ(ist[0].regel, fund(p, f.versatz, 1, "").regel);
        EXPECT_EQ(ist[0].feld, fund(p, f.versatz, 1, "").feld);
        // Row 1 is expected for all three offsets, even for the row rule, where row 1 is absent
        // and the error arises at row 5.
        EXPECT_EQ(ist[0].indizes, indizes(p, 1));
        // Cutting from position 0 is valid for a text of any length; one shorter than the prefix
        // simply fails the comparison.
        EXPECT_EQ(ist[0].text.substr(0, prefix.size()), prefix);
    }
}

}  // namespace
}  // namespace oska_q41_2021
