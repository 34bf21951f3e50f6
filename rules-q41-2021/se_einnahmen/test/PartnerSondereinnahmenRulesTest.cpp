// The per-partner special-business rules (first share) run end to end through the validator: every
// item list's triple at its own depth and partner, the edge cases of the triple, the grand total of
// the special business income, and the partner block with its tie to the asset register.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/engine/test/PostenListe.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/se_einnahmen/PartnerSondereinnahmenRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::betrag;
using test::bezeichnung;
using test::expectFindings;
using test::Fall;
using test::Finding;
using test::Lauf;
using test::partnerPayloadAus;
using test::Payload;
using test::postenFund;
using test::postenIndizes;
using test::regelnVon;
using test::summe;
using test::Wert;

using Liste = test::PostenListe;

// Columns: container path, field of the list's total, the two fields of an item row, and the
// number of the row rule. The missing-total rule is that number plus 1 and the sum rule plus 2, so
// Werbung has 630378, 630379 and 630380. The base numbers can't be computed from the position,
// because the steps are uneven: 630309 is followed by 630315, and 630330 by 630336.
const Liste kListen[] = {
    {"/SE/Sonderberechnung/Sonder_BEin/Dienst_an_Ges", "E6300010", "E6300014", "E6300015", 630300},
    {"/SE/Sonderberechnung/Sonder_BEin/Hingabe_Darlehen", "E6300011", "E6300016", "E6300017", 630303},
    {"/SE/Sonderberechnung/Sonder_BEin/Ueberlassung_WG", "E6300012", "E6300018", "E6300019", 630306},
    {"/SE/Sonderberechnung/Sonder_BEin/Sonst_BEin", "E6300013", "E6300020", "E6300021", 630309},
    {"/SE/Sonderberechnung/Sonder_BEin/USt_Vereinnahmt_Unentgeltl", "E6300601", "E6300605", "E6300606", 630315},
    {"/SE/Sonderberechnung/Sonder_BEin/USt_Erstattet_Verrechnet", "E6300701", "E6300702", "E6300703", 630318},
    {"/SE/Sonderberechnung/Sonder_BEin/Anlagevermoegen", "E6300801", "E6300802", "E6300803", 630321},
    {"/SE/Sonderberechnung/Sonder_BEin/Nutzung_Priv_Kfz", "E6300901", "E6300902", "E6300903", 630324},
    {"/SE/Sonderberechnung/Sonder_BEin/Entnahme_Sonst", "E6301001", "E6301002", "E6301003", 630327},
    {"/SE/Sonderberechnung/Sonder_BAus/Bebau_Weinbau_Forst", "E6301501", "E6301502", "E6301503", 630330},
    {"/SE/Sonderberechnung/Sonder_BAus/Ware_Rohstoff_Hilfsstoff", "E6301601", "E6301602", "E6301603", 630336},
    {"/SE/Sonderberechnung/Sonder_BAus/Fremdleistung", "E6301701", "E6301702", "E6301703", 630339},
    {"/SE/Sonderberechnung/Sonder_BAus/Personal", "E6301801", "E6301802", "E6301803", 630342},
    {"/SE/Sonderberechnung/Sonder_BAus/Herabsetzung_P7g", "E6303102", "E6303105", "E6303106", 630345},
    {"/SE/Sonderberechnung/Sonder_BAus/Wirtschaftsgut_geringwertig", "E6302301", "E6302302", "E6302303", 630348},
    {"/SE/Sonderberechnung/Sonder_BAus/Raumkosten_u_sonst/Miete_Pacht", "E6303201", "E6303202", "E6303203", 630351},
    {"/SE/Sonderberechnung/Sonder_BAus/Raumkosten_u_sonst/DHHF", "E6303703", "E6303706", "E6303707", 630354},
    {"/SE/Sonderberechnung/Sonder_BAus/Raumkosten_u_sonst/Sonst_Aufw_betr_Grund", "E6303301", "E6303303", "E6303304",
     630357},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Kommunikation", "E6303901", "E6303902", "E6303903",
     630360},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Auswertstaetigkeit", "E6304004", "E6304011", "E6304012",
     630363},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Fortbildung", "E6304003", "E6304009", "E6304010", 630366},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Rechtsberatung_StB_Buchf", "E6304801", "E6304805",
     "E6304806", 630369},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG", "E6304304", "E6304311",
     "E6304312", 630372},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Beitrag_Gebuehr_Abgabe_Versicherung", "E6304402",
     "E6304403", "E6304404", 630375},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Werbung", "E6304501", "E6304502", "E6304503", 630378},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Schuldzins_AnlageVerm", "E6304202", "E6304203",
     "E6304204", 630381},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Schuldzins_Uebrige", "E6304303", "E6304309", "E6304310",
     630384},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Vorsteuer", "E6305001", "E6305003", "E6305004", 630387},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/USt", "E6305101", "E6305103", "E6305104", 630390},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Sonst_unbeschr_abziehbar", "E6304901", "E6304902",
     "E6304903", 630393},
};

// Finds a list by the last segment of its container path, compared whole: "USt" gives the expense
// list and not "USt_Vereinnahmt_Unentgeltl". The returned reference points into kListen, so it
// stays valid for the whole run. The first match wins, so a new list needs a last segment that no
// other list uses.
const Liste& liste(std::string_view gruppe) {
    for (const Liste& l : kListen) {
        const std::string_view c(l.container);
        // If a path had no slash, rfind would give npos, and npos + 1 wraps to 0, so the whole
        // path would be compared.
        if (c.substr(c.rfind('/') + 1) == gruppe) return l;
    }
    // A misspelt name must fail loudly; there is no list that could stand in for it without
    // testing the wrong rules.
    throw std::logic_error("no item list " + std::string(gruppe));
}

// Builds a payload value for fields outside the item lists. The indices run from the outermost
// level inwards, so in SE fields the first one is the partner.
Wert wert(const char* feld, std::vector<int32_t> i, const std::string& text) { return {feld, std::move(i), text}; }

// Grand total of the special business income, addressed with five indices, one fewer than the
// totals of the single income lists.
const char* const kGesamtSumme = "E6301201";

// ---- a complete partner -------------------------------------------------------------------------------

TEST(SeEinnahmen, PartnersWithTheirHeadEntriesAndAZeroGrandTotalAreClean) {
    // Two partners rather than one, so that a rule that mixes up partner instances would also show
    // here.
    Payload p = partnerPayloadAus({}, {1, 2});
    // Each partner gets a name, a tax office, the land answer "1" (yes), a grand total of 0,00 and
    // a key in the asset register. A zero grand total satisfies the mandatory rule 630253 and
    // needs no item totals to back it.
    for (int32_t partner : {1, 2}) {
        p.add("E6300001", {partner, 1, 1}, "Partner " + std::to_string(partner))
            .add("E6300003", {partner, 1, 1}, "2801")
            .add("E6300005", {partner, 1, 1}, "1")
            .add(kGesamtSumme, {partner, 1, 1, 1, 1}, "0,00")
            .add("Beteiligter_0", {partner, 1}, std::to_string(partner));
    }
    // Collecting the names in a set drops duplicates, so the count below is one of distinct rules.
    std::set<std::string> nummern;
    for (const engine::RegelBeschreibung& r : partnerSondereinnahmenRules().alle()) nummern.insert(r.name);
    // 97 = 30 lists times 3 rules, plus the three grand total rules 630253, 630260 and 630271 and
    // the four partner block rules 631010, 631015, 631020 and 631025. Adding or removing a rule
    // means changing this number. A fatal assertion is used because with an empty set the name
    // check in the loop below could not fail.
    ASSERT_EQ(nummern.size(), 97u);
    Lauf lauf;
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    for (const Finding& f : lauf.alle(p)) {
        // A rejected value can silence the rules that read it, so a run without findings only
        // means something if the fixture values were accepted.
        EXPECT_FALSE(test::wertAbgelehnt(f)) << f.feld << " " << f.text;
        // Only findings from this rule table count as failures; findings from other rules may
        // appear in the run and are let through.
        EXPECT_EQ(nummern.count(f.regelName()), 0u) << f.regelName() << " " << f.feld;
    }
}

// ---- item lists -------------------------------------------------------------------------------------

TEST(SeEinnahmenPosten, EveryListChecksItsOwnRowsAndTotalAtItsPartner) {
    // Each list is checked with its own container and fields, so a wrong field, depth or rule
    // number in a single list shows up under its path in the trace.
    for (const Liste& l : kListen) {
        SCOPED_TRACE(l.container);
        // Partner 2, row 2 with an amount and no description, no total: missing-total rule, then
        // row rule; partner 1 is clean.
        Payload ohneSumme = partnerPayloadAus({summe(l, "5,00"), bezeichnung(l, 1, "Beleg"), betrag(l, 1, "5,00"),
                                        betrag(l, 2, "5,00", 2)},
                                       {1, 2});
        // The second argument of postenFund is the offset from the list's base number: 1 is the
        // missing-total rule, 0 the row rule. The total is found missing for partner 2 although
        // partner 1 has one, so totals are not shared between partners. The sum rule, offset 2,
        // stays silent as there is no total to compare.
        expectFindings(Lauf{}.von(ohneSumme, regelnVon(l)), {postenFund(l, 1, 2, 1), postenFund(l, 0, 2, 2)});
        // A complete row against a different total: the sum rule alone.
        Payload falscheSumme = partnerPayloadAus({summe(l, "9,00"), bezeichnung(l, 1, "Beleg"), betrag(l, 1, "5,00")});
        // 9,00 against a single row of 5,00. The row has its description and the total exists, so
        // offsets 0 and 1 have nothing to report.
        expectFindings(Lauf{}.von(falscheSumme, regelnVon(l)), {postenFund(l, 2, 1, 1)});
    }
}

// Compares the full message texts for four lists whose wording differs in form. The texts are
// literal on purpose, including the missing blank in "Werbekosten(zum", so any change to how
// messages are put together from the list's wording is noticed.
TEST(SeEinnahmenPosten, MessagesKeepEachListsWording) {
    struct Texte {
        const char* gruppe;
        const char* zeile;
        const char* ohneSumme;
        const char* summe;
    };
    // The worked income list, the list whose wording has no blank before its parenthesis, the one
    // that begins with "für" and the one that names the special business expenses.
    const Texte texte[] = {
        {"Dienst_an_Ges",
         "Die Bezeichnung und der Betrag zu Vergütungen für eine Tätigkeit im Dienst der Gesellschaft müssen in der "
         "Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu Vergütungen für eine Tätigkeit im Dienst der Gesellschaft angegeben, aber nicht "
         "der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Vergütungen für eine Tätigkeit im "
         "Dienst der Gesellschaft stimmt nicht mit dem erklärten Gesamtbetrag überein."},
        {"Werbung",
         "Die Bezeichnung und der Betrag zu Werbekosten(zum Beispiel Inserate, Werbespots, Plakate) müssen in der "
         "Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu Werbekosten(zum Beispiel Inserate, Werbespots, Plakate) angegeben, aber nicht "
         "der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Werbekosten(zum Beispiel Inserate, "
         "Werbespots, Plakate) stimmt nicht mit dem erklärten Gesamtbetrag überein."},
        {"USt",
         "Die Bezeichnung und der Betrag für an das Finanzamt gezahlte und gegebenenfalls verrechnete Umsatzsteuer "
         "müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag für an das Finanzamt gezahlte und gegebenenfalls verrechnete Umsatzsteuer "
         "angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten für an das Finanzamt gezahlte und "
         "gegebenenfalls verrechnete Umsatzsteuer stimmt nicht mit dem erklärten Gesamtbetrag überein."},
        {"Sonst_unbeschr_abziehbar",
         "Die Bezeichnung und der Betrag zu den übrigen unbeschränkt abziehbaren Sonderbetriebsausgaben müssen in der "
         "Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu den übrigen unbeschränkt abziehbaren Sonderbetriebsausgaben angegeben, aber "
         "nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den übrigen unbeschränkt abziehbaren "
         "Sonderbetriebsausgaben stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    };
    // Two payloads per list are enough for all three messages: the sum rule needs a total, while
    // the missing-total rule needs its absence, so they can't fire together for the same partner.
    for (const Texte& t : texte) {
        SCOPED_TRACE(t.gruppe);
        const Liste& l = liste(t.gruppe);
        Payload ohneSumme = partnerPayloadAus({betrag(l, 3, "250,00")});
        // The lone amount in row 3 raises both the missing-total and the row finding. The row
        // finding carries index 3, while the missing total is reported at index 1 whatever row
        // holds the amount.
        expectFindings(Lauf{}.von(ohneSumme, regelnVon(l)), {postenFund(l, 1, 1, 1, t.ohneSumme), postenFund(l, 0, 1, 3, t.zeile)});
        Payload falscheSumme = partnerPayloadAus({summe(l, "300,00"), bezeichnung(l, 1, "A"), betrag(l, 1, "100,00")});
        // 300,00 declared against 100,00 in the one complete row, which leaves only the sum
        // finding.
        expectFindings(Lauf{}.von(falscheSumme, regelnVon(l)), {postenFund(l, 2, 1, 1, t.summe)});
    }
}

// Checks which rows are named, in which order and under which path. Rows 5 and 3 of partner 2 have
// an amount but no description; row 4 has both. Partner 1 has only an amount of 0,00 without
// description, which the row rule accepts.
TEST(SeEinnahmenPosten, RowFindingsNameEachRowOfTheirPartner) {
    const Liste& personal = liste("Personal");
    // Row 5 is added before row 3 so that the expected order 3, 5 can't simply come from the order
    // of entry. The totals match, 2500,00 - 50,00 + 0,00 = 2450,00 for partner 2 and 0,00 for
    // partner 1, which keeps the sum rule out of the result.
    Payload p = partnerPayloadAus({betrag(personal, 5, "2500,00", 2), betrag(personal, 3, "-50,00", 2),
                            bezeichnung(personal, 4, "Beleg", 2), betrag(personal, 4, "0,00", 2),
                            summe(personal, "2450,00", 2), betrag(personal, 1, "0,00", 1),
                            summe(personal, "0,00", 1)},
                           {1, 2});
    const std::vector<Finding> ist = Lauf{}.von(p, regelnVon(personal));
    expectFindings(ist, {postenFund(personal, 0, 2, 3), postenFund(personal, 0, 2, 5)});
    EXPECT_EQ(ist[0].feld, "/SE/Sonderberechnung/Sonder_BAus/Personal/Einz/E6301802");
    // The rule's path ends in the row container Einz, since it is evaluated per row and not per
    // list.
    EXPECT_EQ(ist[0].regel, "/SE/Sonderberechnung/Sonder_BAus/Personal/Einz/SE_630342");
    // The first index is the partner and the fifth is the item row, here partner 2 and row 3; the
    // remaining levels occur once.
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{2, 1, 1, 1, 3, 1}));
}

// The amounts are entered in the reverse of the expected list order, so the result shows the order
// in which the rules run.
TEST(SeEinnahmenPosten, ListsRunInFormOrderEachMissingTotalThenSumThenRows) {
    // Kommunikation stands before Beitrag_Gebuehr_Abgabe_Versicherung; within a list the order is
    // missing total, sum, rows.
    const Liste& kommunikation = liste("Kommunikation");
    const Liste& beitrag = liste("Beitrag_Gebuehr_Abgabe_Versicherung");
    Payload p = partnerPayloadAus({betrag(beitrag, 1, "1,00"), betrag(kommunikation, 1, "45,50")});
    std::set<std::string> nummern = regelnVon(kommunikation);
    // Joins both lists' rule numbers into one run, as the order between two lists can only be seen
    // when they are validated together.
    nummern.merge(regelnVon(beitrag));
    std::vector<std::string> reihenfolge;
    for (const Finding& f : Lauf{}.von(p, nummern)) reihenfolge.push_back(f.regelName());
    // In each list the missing total comes before the row finding although its number is higher
    // (630361 before 630360). The sum rules 630362 and 630377 are absent because neither list has
    // a total.
    EXPECT_EQ(reihenfolge, (std::vector<std::string>{"SE_630361", "SE_630360", "SE_630376", "SE_630375"}));
}

// ---- edge cases of the triple as payloads -------------------------------------------------------------

class SeEinnahmenFall : public ::testing::TestWithParam<Fall> {};

// Counts the findings of one rule per case and ignores the others. That is why the Vorsteuer cases
// can leave out the descriptions: their rows also break row rule 630387, but only 630389 is
// counted. The last flag is set in the cases whose payload holds a rejected value such as "abc" or
// a row 100.
TEST_P(SeEinnahmenFall, MeldetWieErwartet) {
    Payload p = partnerPayloadAus(GetParam().werte);
    EXPECT_EQ(test::zaehleFunde(p, GetParam().regel, GetParam().formalerFehler), GetParam().funde);
}

// These references are set during static initialization and rely on kListen standing above them in
// the same source file. A name that liste() does not find would throw there and end the program
// before a test could run.
const Liste& kWerbung = liste("Werbung");
// The sum is compared to the cent: 60,00 + 40,00 passes against 100,00 and fails against 100,01.
// Negative rows are subtracted, so 70,00 and -20,00 give 50,00.
const Liste& kVorsteuer = liste("Vorsteuer");
// DHHF lies below Raumkosten_u_sonst, so its values need one more index level than those of lists
// directly under Sonder_BAus.
const Liste& kDhhf = liste("DHHF");

// Row rule 630378, missing-total rule 630379 and sum rule 630380 on Werbung; the sum rule of
// Vorsteuer (630389); DHHF one container deeper (630354 to 630356).
INSTANTIATE_TEST_SUITE_P(
    Vorlagen, SeEinnahmenFall,
    ::testing::Values(
        Fall{"amount 120 without description", "SE_630378", {betrag(kWerbung, 1, "120,00")}, 1},
        Fall{"amount 120 without description or total", "SE_630379", {betrag(kWerbung, 1, "120,00")}, 1},
        Fall{"no sum finding while the total is missing", "SE_630380", {betrag(kWerbung, 1, "120,00")}, 0},
        Fall{"negative amount without description", "SE_630378", {betrag(kWerbung, 1, "-50,00")}, 1},
        Fall{"amount 0 without description", "SE_630378", {betrag(kWerbung, 1, "0,00")}, 0},
        Fall{"amount 0 is an entry that needs the total", "SE_630379", {betrag(kWerbung, 1, "0,00")}, 1},
        Fall{"description without amount", "SE_630378", {bezeichnung(kWerbung, 1, "Plakate")}, 0},
        Fall{"row with both", "SE_630378", {bezeichnung(kWerbung, 1, "Plakate"), betrag(kWerbung, 1, "5,00")}, 0},
        Fall{"rejected amount: no row finding", "SE_630378", {betrag(kWerbung, 1, "abc")}, 0, true},
        Fall{"rejected amount silences the sum rule",
             "SE_630380",
             {summe(kWerbung, "9,00"), betrag(kWerbung, 1, "abc"), betrag(kWerbung, 2, "5,00")},
             0,
             true},
        Fall{"rejected total silences the missing-total rule",
             "SE_630379",
             {summe(kWerbung, "abc"), betrag(kWerbung, 1, "5,00")},
             0,
             true},
        Fall{"total without amounts, descriptions alone", "SE_630379",
             {summe(kWerbung, "5,00"), bezeichnung(kWerbung, 1, "Plakate")}, 0},
        Fall{"total without amounts: no sum finding", "SE_630380",
             {summe(kWerbung, "5,00"), bezeichnung(kWerbung, 1, "Plakate")}, 0},
        Fall{"total 0 without amounts", "SE_630379", {summe(kWerbung, "0,00")}, 0},
        Fall{"row 100 is not read by the row rule", "SE_630378", {betrag(kWerbung, 100, "5,00")}, 0, true},
        Fall{"row 100 is not an entry", "SE_630379", {betrag(kWerbung, 100, "5,00")}, 0, true},
        Fall{"row 100 does not enter the sum",
             "SE_630380",
             {summe(kWerbung, "5,00"), bezeichnung(kWerbung, 1, "A"), betrag(kWerbung, 1, "5,00"),
              bezeichnung(kWerbung, 100, "B"), betrag(kWerbung, 100, "7,00")},
             0,
             true},
        Fall{"60 + 40 = 100",
             "SE_630389",
             {summe(kVorsteuer, "100,00"), betrag(kVorsteuer, 1, "60,00"), betrag(kVorsteuer, 2, "40,00")},
             0},
        Fall{"60 + 40 against 100.01: no tolerance",
             "SE_630389",
             {summe(kVorsteuer, "100,01"), betrag(kVorsteuer, 1, "60,00"), betrag(kVorsteuer, 2, "40,00")},
             1},
        Fall{"70 + -20 = 50",
             "SE_630389",
             {summe(kVorsteuer, "50,00"), betrag(kVorsteuer, 1, "70,00"), betrag(kVorsteuer, 2, "-20,00")},
             0},
        Fall{"rows without amount add nothing",
             "SE_630389",
             {summe(kVorsteuer, "60,00"), betrag(kVorsteuer, 1, "60,00"), bezeichnung(kVorsteuer, 2, "leer")},
             0},
        Fall{"DHHF 300 without description", "SE_630354", {betrag(kDhhf, 1, "300,00")}, 1},
        Fall{"DHHF rows 3 and 7 without total", "SE_630355", {betrag(kDhhf, 3, "1,00"), betrag(kDhhf, 7, "2,00")}, 1},
        Fall{"DHHF 300 against 100 + 199.99",
             "SE_630356",
             {summe(kDhhf, "300,00"), betrag(kDhhf, 1, "100,00"), betrag(kDhhf, 2, "199,99")},
             1}));

// ---- grand total of the special business income -------------------------------------------------------

const char* const kGesamt = kGesamtSumme;
// Only the partner varies; the four inner levels occur once.
std::vector<int32_t> gesamtIndizes(int32_t partner) { return {partner, 1, 1, 1, 1}; }

// Both partners have an item total of 10,00, but only partner 2 has the grand total, so 630253
// reports partner 1 alone. For partner 2 the grand total is backed by an item total and equals it,
// 10,00 = 10,00, so 630260 and 630271 are silent; for partner 1 they have no grand total to check.
TEST(SeEinnahmenGesamtsumme, MissingGrandTotalIsReportedOncePerPresentPartner) {
    const Liste& dienst = liste("Dienst_an_Ges");
    Payload p = partnerPayloadAus({summe(dienst, "10,00", 1), summe(dienst, "10,00", 2),
                            wert(kGesamt, gesamtIndizes(2), "10,00")},
                           {1, 2});
    const std::vector<Finding> ist = Lauf{}.von(p, {"SE_630253", "SE_630260", "SE_630271"});
    // Fatal, because the lines below read ist[0].
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].regel, "/SE/Sonderberechnung/Sonder_BEin/GesamtSum/SE_630253");
    EXPECT_EQ(ist[0].regelName(), "SE_630253");
    EXPECT_EQ(ist[0].feld, "/SE/Sonderberechnung/Sonder_BEin/GesamtSum/E6301201");
    EXPECT_EQ(ist[0].indizes, gesamtIndizes(1));
    EXPECT_EQ(ist[0].text, "Es liegt kein Eintrag zur Summe der Sonderbetriebseinnahmen vor.");
}

// A value of the main form alone does not create a partner, so the mandatory grand total is not
// demanded from anyone.
TEST(SeEinnahmenGesamtsumme, NoPartnerNoFinding) {
    Payload p;
    p.add("E6000016", {1, 1, 1}, "Muster GmbH");
    EXPECT_TRUE(Lauf{}.von(p, {"SE_630253", "SE_630260", "SE_630271"}).empty());
}

// Partner 2 enters 0,00, which counts as an entry, so the only partner left to report is 4.
TEST(SeEinnahmenGesamtsumme, OnlyPresentPartnersAreAsked) {
    // Partners 2 and 4: instance 1, visited in any case, and instance 3 are absent.
    Payload p = partnerPayloadAus({wert(kGesamt, gesamtIndizes(2), "0,00")}, {2, 4});
    const std::vector<Finding> ist = Lauf{}.von(p, {"SE_630253"});
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].indizes, gesamtIndizes(4));
}

// The reserves amount E6301101 sits one level higher than the list totals and takes five indices
// instead of six. The field is compared as a string_view because comparing two const char* would
// compare addresses and not text.
std::vector<int32_t> teilIndizes(const char* feld) {
    return std::string_view(feld) == "E6301101" ? std::vector<int32_t>{1, 1, 1, 1, 1}
                                                : std::vector<int32_t>{1, 1, 1, 1, 1, 1};
}
// Any of the ten amounts that make up the grand total, at the depth its field needs and for
// partner 1.
Wert teil(const char* feld, const std::string& text) { return {feld, teilIndizes(feld), text}; }
Wert gesamt(const std::string& text) { return {kGesamt, gesamtIndizes(1), text}; }

// Adds a 0,00 entry for each named field to a copy of the values. It separates amounts entered as
// zero from amounts left empty, which the sum rule is expected to treat alike.
std::vector<Wert> mitNullen(std::vector<Wert> werte, std::initializer_list<const char*> nullen) {
    for (const char* f : nullen) werte.push_back(teil(f, "0,00"));
    return werte;
}

// Rule 630260 wants a grand total other than 0 to be backed by at least one of ten amounts, the
// nine income list totals and the reserves amount; an entered 0,00 is enough. Rule 630271 compares
// their sum: 60 + 40 = 100 passes, 60 + 39 = 99 is reported. With all ten empty it stays silent,
// which leaves that case to 630260. The prefix must differ from "Vorlagen", as both instantiate
// the same suite.
INSTANTIATE_TEST_SUITE_P(
    Gesamtsumme, SeEinnahmenFall,
    ::testing::Values(
        Fall{"grand total 0 alone", "SE_630260", {gesamt("0,00")}, 0},
        Fall{"grand total 100 alone", "SE_630260", {gesamt("100,00")}, 1},
        Fall{"grand total 100 with the reserves amount 0", "SE_630260", {gesamt("100,00"), teil("E6301101", "0,00")},
             0},
        Fall{"grand total 100 with one item total", "SE_630260", {gesamt("100,00"), teil("E6300901", "5,00")}, 0},
        Fall{"60 + 40 with eight zeros",
             "SE_630271",
             mitNullen({gesamt("100,00"), teil("E6300010", "60,00"), teil("E6301101", "40,00")},
                       {"E6300011", "E6300012", "E6300013", "E6300601", "E6300701", "E6300801", "E6300901",
                        "E6301001"}),
             0},
        Fall{"60 + 39 with eight zeros",
             "SE_630271",
             mitNullen({gesamt("100,00"), teil("E6300010", "60,00"), teil("E6301101", "39,00")},
                       {"E6300011", "E6300012", "E6300013", "E6300601", "E6300701", "E6300801", "E6300901",
                        "E6301001"}),
             1},
        Fall{"100 and nine empty amounts", "SE_630271", {gesamt("100,00"), teil("E6300010", "100,00")}, 0},
        Fall{"grand total and all ten empty", "SE_630271", {gesamt("100,00")}, 0},
        Fall{"last item total counts", "SE_630271", {gesamt("100,00"), teil("E6301001", "99,99")}, 1}));

// ---- partner block ---------------------------------------------------------------------------------

TEST(SeBeteiligter, EachPresentPartnerNeedsNameTaxOfficeAndLandAnswer) {
    // Partner 1 is complete, partner 2 lacks the name and the land answer, partner 3 only the land
    // answer. All three have a tax office, so 631015 is run but must not report.
    Payload p = partnerPayloadAus({wert("E6300001", {1, 1, 1}, "Anna"), wert("E6300003", {1, 1, 1}, "1234"),
                            wert("E6300005", {1, 1, 1}, "1"), wert("E6300003", {2, 1, 1}, "1234"),
                            wert("E6300001", {3, 1, 1}, "Carl"), wert("E6300003", {3, 1, 1}, "1234")},
                           {1, 2, 3});
    const std::vector<Finding> ist = Lauf{}.von(p, {"SE_631010", "SE_631015", "SE_631020"});
    // One missing name and two missing land answers. The findings are grouped by rule first and by
    // partner within a rule, so partner 2 appears at positions 0 and 1.
    ASSERT_EQ(ist.size(), 3u);
    EXPECT_EQ(ist[0].regel, "/SE/Bet/SE_631010");
    EXPECT_EQ(ist[0].feld, "/SE/Bet/E6300001");
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{2, 1, 1}));
    EXPECT_EQ(ist[0].text,
              "Wird eine Anlage SE für einen Beteiligten erklärt, muss der (Firmen-) Name des Beteiligten angegeben "
              "werden.");
    // Both remaining findings are for the land answer; their partners are checked separately
    // below.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(ist[i].regelName(), "SE_631020");
        EXPECT_EQ(ist[i].feld, "/SE/Bet/E6300005");
    }
    EXPECT_EQ(ist[1].indizes, (std::vector<int32_t>{2, 1, 1}));
    EXPECT_EQ(ist[2].indizes, (std::vector<int32_t>{3, 1, 1}));
    EXPECT_EQ(ist[2].text,
              "Wird eine Anlage SE für einen Beteiligten erklärt, muss angegeben werden, ob im "
              "Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte aus dem Sonderbetriebsvermögen "
              "entnommen oder veräußert wurden.");
}

// Only partner instance 2 exists and lacks its name. If the absent instance 1 were checked as
// well, findings with the indices {1, 1, 1} would be added to the one expected here.
TEST(SeBeteiligter, AnAbsentFirstInstanceIsNotReported) {
    Payload p = partnerPayloadAus({wert("E6300003", {2, 1, 1}, "1234"), wert("E6300005", {2, 1, 1}, "1")}, {2});
    const std::vector<Finding> ist = Lauf{}.von(p, {"SE_631010", "SE_631015", "SE_631020"});
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].regelName(), "SE_631010");
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{2, 1, 1}));
}

// A key in the asset register alone does not make a partner supplement, so its mandatory entries
// are not asked for.
TEST(SeBeteiligter, NoPartnerSupplementNoMandatoryFinding) {
    Payload p;
    p.add("E6000016", {1, 1, 1}, "Muster GmbH").add("Beteiligter_0", {1, 1}, "1");
    EXPECT_TRUE(Lauf{}.von(p, {"SE_631010", "SE_631015", "SE_631020"}).empty());
}

// A partner: SE and AVSE instance numbers, key, land answer (empty: none, nullptr: no SE) and
// the AVSE disposal values.
struct Partner {
    // Instance of the partner in the SE form, used as the first index of the key and the answer
    // and therefore also of an expected finding.
    int32_t se;
    // 0 means that the partner has no part in the asset register; its disposals are then not
    // written either.
    int32_t avse;
    // Written on both sides. The key ties the two forms together, so the instance numbers may
    // differ.
    const char* schluessel;
    // "1" is yes and "2" is no. Only "2" can conflict with a disposal.
    const char* antwort;
    std::vector<Wert> abgaenge;  // indices without the AVSE instance
};

// A disposal in one item row. The row number is the third of four indices here and becomes the
// fourth once the AVSE instance is put in front.
Wert zeile(const char* feld, int32_t zeilenNr, const std::string& text) { return {feld, {1, 1, zeilenNr, 1}, text}; }
// The total that belongs to such rows, with the row level fixed at 1.
Wert total(const char* feld, const std::string& text) { return {feld, {1, 1, 1, 1}, text}; }

// Writes each partner's SE part under Beteiligter_2 and its AVSE part under Beteiligter_0. Either
// part can be left out, which gives the cases where a key exists on one side only.
Payload partnerPayload(const std::vector<Partner>& partner) {
    Payload p;
    for (const Partner& b : partner) {
        // The null check has to come before the answer is dereferenced below. An empty answer
        // still writes the key, so the partner exists in SE but has not answered.
        if (b.antwort != nullptr) {
            p.add("Beteiligter_2", {b.se, 1}, b.schluessel);
            if (*b.antwort != '\0') p.add("E6300005", {b.se, 1, 1}, b.antwort);
        }
        if (b.avse > 0) {
            p.add("Beteiligter_0", {b.avse, 1}, b.schluessel);
            for (const Wert& w : b.abgaenge) {
                // Puts the AVSE instance in front of the stored indices: instance 2 with {1, 1, 1,
                // 1} becomes {2, 1, 1, 1, 1}. The table entries can thus be written without
                // repeating the instance.
                std::vector<int32_t> i{b.avse};
                i.insert(i.end(), w.indizes.begin(), w.indizes.end());
                p.add(w.feld, i, w.text);
            }
        }
    }
    return p;
}

struct LandFall {
    const char* titel;
    std::vector<Partner> partner;
    std::vector<std::vector<int32_t>> funde;  // indices of the findings, in order
    // Set when a case contains a rejected value on purpose; otherwise a rejection fails the test.
    bool formalerFehler = false;
};

// Lets the test framework print the case title in place of a raw dump of the struct.
std::ostream& operator<<(std::ostream& os, const LandFall& f) { return os << f.titel; }

class SeLandFall : public ::testing::TestWithParam<LandFall> {};

// Runs the whole payload and picks out rule 631025, which compares the answer "no" in SE with the
// land disposals in AVSE.
TEST_P(SeLandFall, MeldetWieErwartet) {
    const LandFall& fall = GetParam();
    Payload p = partnerPayload(fall.partner);
    Lauf lauf;
    std::vector<std::vector<int32_t>> ist;
    for (const Finding& f : lauf.alle(p)) {
        if (!fall.formalerFehler) {
            // Without this check a mistyped field or amount could silence the rule and let a case
            // that expects no finding pass for the wrong reason.
            EXPECT_FALSE(test::wertAbgelehnt(f)) << "fixture value rejected: " << f.feld << " " << f.text;
        }
        // The cases fill in only what this rule reads, so findings of other rules are expected and
        // skipped.
        if (f.regelName() != "SE_631025") continue;
        EXPECT_EQ(f.regel, "/SE/Bet/SE_631025");
        EXPECT_EQ(f.feld, "/SE/Bet/E6300005");
        EXPECT_EQ(f.text,
                  "Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei Grundstücken/grundstücksgleichen "
                  "Rechten in der Anlage AVSE getätigt. Dies widerspricht der Eintragung \"NEIN\" in der Anlage SE bei "
                  "der Frage, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder "
                  "veräußert wurden.");
        ist.push_back(f.indizes);
    }
    // Compares whole vectors, so order and number count too: several disposals of one partner must
    // still give a single finding.
    EXPECT_EQ(ist, fall.funde);
}

// A disposal counts as soon as one row or total is not 0: 0,01 is enough, zeros alone are not. One
// rejected disposal silences the rule even beside a valid 1000,00. In the pairing case key 9 is SE
// instance 1 and AVSE instance 2, key 10 the other way round; the finding for key 10, SE instance
// 2, is expected first. In the last case the "no" and the disposal belong to different keys, so
// nothing is reported.
INSTANTIATE_TEST_SUITE_P(
    Grundstuecke, SeLandFall,
    ::testing::Values(
        LandFall{"answer yes", {{1, 1, "1", "1", {zeile("E6507020", 1, "1000,00")}}}, {}},
        LandFall{"no with a land row of 1000", {{1, 1, "1", "2", {zeile("E6507020", 1, "1000,00")}}}, {{1, 1, 1}}},
        LandFall{"no with a building row and its total",
                 {{1, 1, "1", "2", {zeile("E6507040", 1, "500,00"), total("E6507041", "500,00")}}},
                 {{1, 1, 1}}},
        LandFall{"no with a home-office building total only",
                 {{1, 1, "1", "2", {total("E6507141", "1,00")}}},
                 {{1, 1, 1}}},
        LandFall{"no with zeros only",
                 {{1, 1, "1", "2", {zeile("E6507020", 1, "0,00"), total("E6507061", "0,00")}}},
                 {}},
        LandFall{"no with disposals in rows and totals of several kinds",
                 {{1, 1, "1", "2",
                   {zeile("E6507120", 1, "0,00"), zeile("E6507120", 2, "0,00"), total("E6507121", "0,00"),
                    zeile("E6507040", 3, "0,01")}}},
                 {{1, 1, 1}}},
        LandFall{"no with a rejected disposal",
                 {{1, 1, "1", "2", {zeile("E6507020", 1, "1000,00"), zeile("E6507040", 1, "abc")}}},
                 {},
                 true},
        LandFall{"key only in the asset register", {{1, 1, "1", nullptr, {zeile("E6507020", 1, "1000,00")}}}, {}},
        LandFall{"key only in the supplement", {{1, 0, "1", "2", {}}}, {}},
        LandFall{"no answer", {{1, 1, "1", "", {zeile("E6507020", 1, "1000,00")}}}, {}},
        LandFall{"pairs by key, not by instance: key 10 before key 9",
                 {{1, 2, "9", "2", {zeile("E6507020", 1, "5,00")}}, {2, 1, "10", "2", {zeile("E6507060", 1, "5,00")}}},
                 {{2, 1, 1}, {1, 1, 1}}},
        LandFall{"different partners are never paired",
                 {{1, 0, "1", "2", {}}, {2, 2, "2", "1", {zeile("E6507020", 1, "5,00")}}},
                 {}}));

}  // namespace
}  // namespace oska_q41_2021
