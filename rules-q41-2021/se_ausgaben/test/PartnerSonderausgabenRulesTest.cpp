// The per-partner special-business rules (second share) run end to end through the validator:
// every item list's triple at its own depth and partner, the messages stored per item, and the edge
// cases of the triple (zero amounts, exact sums, rows above 99, lists that must not mix).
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
#include "rules-q41-2021/se_ausgaben/PartnerSonderausgabenRules.h"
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

// Each row gives the container path, the id of the total, the id of the description, the id of the
// row amount and the number of the row rule. That number is the base of the triple: regel(0) is
// the row rule, regel(1) the missing-total rule one higher, regel(2) the sum rule two higher. For
// Leasing these are 630423, 630424 and 630425. The three ids must stay in this order, because
// summe, bezeichnung and betrag build their test values from the row, and a swap would put a total
// where a description belongs.
const Liste kListen[] = {
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Geschenke", "E6304001", "E6304005", "E6304006", 630396},
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Bewirtung", "E6304101", "E6304103", "E6304104", 630399},
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Arbeitszimmer", "E6305102", "E6305105", "E6305106", 630402},
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar/Sonst", "E6304301", "E6304305", "E6304306", 630405},
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Geschenke", "E6304002", "E6304007", "E6304008", 630408},
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Bewirtung", "E6304102", "E6304105", "E6304106", 630411},
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Verpflegung", "E6305002", "E6305005", "E6305006", 630414},
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Arbeitszimmer", "E6303101", "E6303103", "E6303104", 630417},
    {"/SE/Sonderberechnung/Sonder_BAus/Beschr_abziehbare_SonderBAus_abziehbar/Sonst", "E6304302", "E6304307", "E6304308", 630420},
    {"/SE/Sonderberechnung/Sonder_BAus/KFZ_u_Fahrtkosten/Leasing", "E6305801", "E6305802", "E6305803", 630423},
    {"/SE/Sonderberechnung/Sonder_BAus/KFZ_u_Fahrtkosten/Steuer_Versicherung_Maut", "E6305903", "E6305908", "E6305909", 630426},
    {"/SE/Sonderberechnung/Sonder_BAus/KFZ_u_Fahrtkosten/Sonst", "E6306003", "E6306004", "E6306005", 630429},
    {"/SE/Sonderberechnung/Sonder_BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Nutzungseinlage", "E6306103", "E6306104", "E6306105", 630432},
    {"/SE/Sonderberechnung/Sonder_BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg", "E6302701", "E6302702", "E6302703", 630435},
    {"/SE/Sonderberechnung/Sonder_BAus/KFZ_u_Fahrtkosten/Entfernungspausch_Familienheimfahrt", "E6303702", "E6303704", "E6303705", 630438},
    {"/SE/Sonderberechnung/Sonder_BAus/Nicht_abziehbar", "E6303601", "E6303602", "E6303603", 630441},
    {"/SE/Sonderberechnung/Ermittlung_Gewinn/Gewinnzuschlag_6c_u_6b", "E6306401", "E6306403", "E6306404", 630444},
    {"/SE/Sonderberechnung/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g", "E6304804", "E6304807", "E6304808", 630447},
    {"/SE/Sonderberechnung/Ermittlung_Gewinn/Ergebnisanteil_Bet_PersG", "E6306703", "E6306708", "E6306709", 630450},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Erhaltungsaufwand", "E6304313", "E6304314", "E6304315", 630489},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/EDV", "E6304405", "E6304406", "E6304407", 630492},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Arbeitsmittel", "E6304408", "E6304409", "E6304410", 630495},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Abfall", "E6304411", "E6304412", "E6304413", 630498},
    {"/SE/Sonderberechnung/Sonder_BAus/Sonst_unbeschraenkt/Verpackung_Transport", "E6304414", "E6304415", "E6304416", 630501},
    {"/SE/Sonderberechnung/Ermittlung_Gewinn/P3_26_26a_26b_abziehbar", "E6307203", "E6307209", "E6307210", 630504},
    {"/SE/Sonderberechnung/Ermittlung_Gewinn/P3_sonst", "E6307204", "E6307252", "E6307253", 630507},
    {"/SE/Sonderberechnung/Ermittlung_Gewinn/P3_26_26a_26b_nicht_abziehbar", "E6307206", "E6307254", "E6307255", 630510},
    {"/SE/Sonderberechnung/Ermittlung_Gewinn/P3c_1", "E6307207", "E6307256", "E6307257", 630513},
};

// Finds a list by the end of its container path ("abziehbar/Geschenke", "EDV").
const Liste& liste(std::string_view ende) {
    // The first match wins, so an ending that several paths share has to include its parent
    // segment. "Geschenke" alone would give the non-deductible list, because that row comes first;
    // "Sonst" and "Arbeitszimmer" are ambiguous in the same way, while "Leasing" or "EDV" occur
    // once.
    for (const Liste& l : kListen) {
        const std::string_view c(l.container);
        // The character before the match must be a slash, so the ending has to start at a whole
        // path segment. "Nicht_abziehbar" therefore cannot match in the middle of a longer segment
        // name. The strict size comparison comes first because it keeps the index of that
        // preceding character from wrapping below zero when the ending is as long as the path.
        if (c.size() > ende.size() && c.substr(c.size() - ende.size()) == ende && c[c.size() - ende.size() - 1] == '/')
            return l;
    }
    // A mistyped ending stops here instead of testing the wrong list. Inside a test this is a test
    // failure; for the references initialised at namespace scope further down, the exception would
    // end the program before any test starts.
    throw std::logic_error("no item list " + std::string(ende));
}

// ---- item lists -------------------------------------------------------------------------------------

TEST(SeAusgabenPosten, TableHoldsTheTripleOfEveryList) {
    // Both sides are sets, so the comparison ignores the order of the rule table and tells only
    // which names exist on one side and not on the other. A new rule in the table fails this test
    // until it is listed here or its list is added to kListen.
    std::set<std::string> nummern;
    for (const engine::RegelBeschreibung& r : partnerSonderausgabenRules().alle()) nummern.insert(r.name);
    // The partial-income rows add their pair rule and the total rules of two columns; three rules
    // compare item totals.
    std::set<std::string> soll = {"SE_630453", "SE_630454", "SE_630455", "SE_630456", "SE_630457", "SE_630563",
        "SE_630564", "SE_630573",
                                  "SE_630597", "SE_630604", "SE_630614", "SE_630640", "SE_630641", "SE_630642",
                                  "SE_630644", "SE_630645", "SE_630646", "SE_630648", "SE_630657"};
    // The 28 lists bring three names each, 84 in all, and none of them coincides with the 19
    // written out above, so 103 names are expected.
    for (const Liste& l : kListen) soll.merge(regelnVon(l));
    EXPECT_EQ(nummern, soll);
}

// Runs the same two payloads through each row of kListen, so a list added to the table gets its
// basic checks without a new test. In postenFund the numbers after the list are the position in
// the triple, the partner and the row; the missing-total and sum findings carry row 1, as they
// belong to the list and not to an entry.
TEST(SeAusgabenPosten, EveryListChecksItsOwnRowsAndTotalAtItsPartner) {
    for (const Liste& l : kListen) {
        // Names the container in each failure message; without it a failure in the loop would not
        // tell which of the lists broke.
        SCOPED_TRACE(l.container);
        // Partner 2, row 2 with an amount and no description, no total: missing-total rule, then
        // row rule; partner 1 is clean.
        Payload ohneSumme = partnerPayloadAus({summe(l, "5,00"), bezeichnung(l, 1, "Beleg"), betrag(l, 1, "5,00"),
                                        betrag(l, 2, "5,00", 2)},
                                       {1, 2});
        // The set of rule names confines the comparison to this list's triple. The payload leaves
        // out much that other rules demand, such as the total of all special business expenses,
        // and their findings would otherwise have to be listed as well.
        expectFindings(Lauf{}.von(ohneSumme, regelnVon(l)), {postenFund(l, 1, 2, 1), postenFund(l, 0, 2, 2)});
        // A row lacking its description against a different total: sum rule before row rule.
        Payload falscheSumme = partnerPayloadAus({summe(l, "9,00"), betrag(l, 1, "5,00")});
        // The total 9.00 is present, so the missing-total rule stays silent and the sum rule
        // compares 9.00 with 5.00. The row rule reports independently of that, because the amount
        // in row 1 has no description.
        expectFindings(Lauf{}.von(falscheSumme, regelnVon(l)), {postenFund(l, 2, 1, 1), postenFund(l, 0, 1, 1)});
    }
}

// An index vector has one number for each segment of the field path, the partner's SE instance
// first and the field itself last. The row number thus sits second from the end: fifth of six
// where the list hangs directly below Sonder_BAus or Ermittlung_Gewinn, sixth of seven where a
// group such as KFZ_u_Fahrtkosten lies between.
TEST(SeAusgabenPosten, ShallowListsReportSixIndicesAndDeepListsSeven) {
    const Liste& nichtAbziehbar = liste("Nicht_abziehbar");
    const Liste& p3Sonst = liste("P3_sonst");
    const Liste& leasing = liste("Leasing");
    // Three amounts without a description, in rows 3, 2 and 4. The distinct row numbers show in
    // the expected indices which position is the row, since the other positions are 1.
    Payload p = partnerPayloadAus({betrag(nichtAbziehbar, 3, "12,00"), betrag(p3Sonst, 2, "7,00"), betrag(leasing, 4, "1,00")});
    std::set<std::string> nummern = {nichtAbziehbar.regel(0), p3Sonst.regel(0), leasing.regel(0)};
    const std::vector<Finding> ist = Lauf{}.von(p, nummern);
    // Checked before the loop because a run without findings would skip the loop body and pass
    // without comparing anything.
    ASSERT_EQ(ist.size(), 3u);
    for (const Finding& f : ist) {
        if (f.regelName() == nichtAbziehbar.regel(0)) {
            // The finding points to the description field E6303602, the one that is absent, and
            // not to the amount that was entered.
            EXPECT_EQ(f.feld, "/SE/Sonderberechnung/Sonder_BAus/Nicht_abziehbar/Einz/E6303602");
            EXPECT_EQ(f.indizes, (std::vector<int32_t>{1, 1, 1, 1, 3, 1}));
        } else if (f.regelName() == p3Sonst.regel(0)) {
            EXPECT_EQ(f.feld, "/SE/Sonderberechnung/Ermittlung_Gewinn/P3_sonst/Einz/E6307252");
            EXPECT_EQ(f.indizes, (std::vector<int32_t>{1, 1, 1, 1, 2, 1}));
        } else {
            // Here the path of the rule is compared instead of the path of the field: a row rule
            // is located in the Einz group of its list, next to the fields it reads.
            EXPECT_EQ(f.regel, "/SE/Sonderberechnung/Sonder_BAus/KFZ_u_Fahrtkosten/Leasing/Einz/SE_630423");
            EXPECT_EQ(f.indizes, (std::vector<int32_t>{1, 1, 1, 1, 1, 4, 1}));
        }
    }
}

// Compares the complete German texts, which postenFund takes as its optional last argument. The
// wording differs between lists in preposition, case and article, so a text cannot be derived from
// the path of its container and has to be written out in the table.
TEST(SeAusgabenPosten, MessagesKeepEachListsWording) {
    struct Texte {
        const char* liste;
        const char* zeile;
        const char* ohneSumme;
        const char* summe;
    };
    // One list per section; EDV whose texts switch between "für" and "zu", and a tax-free item
    // without article after "zu".
    const Texte texte[] = {
        {"Beschr_abziehbare_SonderBAus_nicht_abziehbar/Arbeitszimmer",
         "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für ein häusliches "
         "Arbeitszimmer (nicht abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für ein häusliches "
         "Arbeitszimmer (nicht abziehbar) angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt abziehbaren "
         "Sonderbetriebsausgaben für ein häusliches Arbeitszimmer (nicht abziehbar) stimmt nicht mit dem erklärten "
         "Gesamtbetrag überein."},
        {"Beschr_abziehbare_SonderBAus_abziehbar/Arbeitszimmer",
         "Die Bezeichnung und der Betrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für Aufwendungen für ein "
         "häusliches Arbeitszimmer (abziehbar) müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu den beschränkt abziehbaren Sonderbetriebsausgaben für Aufwendungen für ein "
         "häusliches Arbeitszimmer (abziehbar) angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu den beschränkt abziehbaren "
         "Sonderbetriebsausgaben für Aufwendungen für ein häusliches Arbeitszimmer (abziehbar) stimmt nicht mit dem "
         "erklärten Gesamtbetrag überein."},
        {"Leasing", "Die Bezeichnung und der Betrag zu Leasingkosten müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu Leasingkosten angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Leasingkosten stimmt nicht mit dem "
         "erklärten Gesamtbetrag überein."},
        {"EDV", "Die Bezeichnung und der Betrag für laufende EDV-Kosten müssen in der Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag für laufende EDV-Kosten angegeben, aber nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu laufenden EDV-Kosten stimmt nicht mit "
         "dem erklärten Gesamtbetrag überein."},
        {"P3c_1",
         "Die Bezeichnung und der Betrag zu nicht abziehbaren Betriebsausgaben nach § 3c Absatz 1 EStG müssen in der "
         "Einzelaufstellung gemeinsam angegeben werden.",
         "Es wurde ein Einzelbetrag zu nicht abziehbaren Betriebsausgaben nach § 3c Absatz 1 EStG angegeben, aber "
         "nicht der Gesamtbetrag.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu nicht abziehbaren Betriebsausgaben "
         "nach § 3c Absatz 1 EStG stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    };
    for (const Texte& t : texte) {
        SCOPED_TRACE(t.liste);
        const Liste& l = liste(t.liste);
        // A lone amount in row 3 triggers two rules at once: there is no total, and the row has no
        // description. The missing-total finding is expected at position 1 although the amount
        // stands in row 3.
        Payload ohneSumme = partnerPayloadAus({betrag(l, 3, "250,00")});
        expectFindings(Lauf{}.von(ohneSumme, regelnVon(l)), {postenFund(l, 1, 1, 1, t.ohneSumme), postenFund(l, 0, 1, 3, t.zeile)});
        // Row 1 is complete and a total exists, so the first two rules have nothing to report and
        // the sum message for 300.00 against 100.00 is left alone.
        Payload falscheSumme = partnerPayloadAus({summe(l, "300,00"), bezeichnung(l, 1, "A"), betrag(l, 1, "100,00")});
        expectFindings(Lauf{}.von(falscheSumme, regelnVon(l)), {postenFund(l, 2, 1, 1, t.summe)});
    }
}

// The EDV amount is put into the payload first, yet the maintenance findings are expected first,
// so the order comes from the rules and not from the input. It is not the numeric order either:
// 630491 precedes 630489 because the row rule, with the lowest number of its triple, runs last.
// 9.00 against 45.50 breaks the sum of the first list; the second has no total at all. Both rows
// lack a description.
TEST(SeAusgabenPosten, ListsRunInFormOrderEachMissingTotalThenSumThenRows) {
    const Liste& erhaltung = liste("Erhaltungsaufwand");
    const Liste& edv = liste("EDV");
    Payload p = partnerPayloadAus({betrag(edv, 1, "1,00"), summe(erhaltung, "9,00"), betrag(erhaltung, 1, "45,50")});
    std::set<std::string> nummern = regelnVon(erhaltung);
    nummern.merge(regelnVon(edv));
    std::vector<std::string> reihenfolge;
    // The findings are collected in the order the run returns them. The set of names cannot impose
    // an order here, as it would give them sorted.
    for (const Finding& f : Lauf{}.von(p, nummern)) reihenfolge.push_back(f.regelName());
    EXPECT_EQ(reihenfolge, (std::vector<std::string>{"SE_630491", "SE_630489", "SE_630493", "SE_630492"}));
}

TEST(SeAusgabenPosten, TheTwoGiftSharesNeverMix) {
    const Liste& abziehbar = liste("Beschr_abziehbare_SonderBAus_abziehbar/Geschenke");
    const Liste& nicht = liste("Beschr_abziehbare_SonderBAus_nicht_abziehbar/Geschenke");
    // The deductible total of 100 has no deductible rows; the non-deductible rows hold 100.
    Payload p = partnerPayloadAus({summe(abziehbar, "100,00"), bezeichnung(nicht, 1, "Wein"), betrag(nicht, 1, "100,00"),
                            summe(nicht, "100,00")});
    std::set<std::string> nummern = regelnVon(abziehbar);
    nummern.merge(regelnVon(nicht));
    EXPECT_TRUE(Lauf{}.von(p, nummern).empty());
}

// ---- partial-income rows: three fields, two totals ----------------------------------------------------

// The two amount columns as lists of their own (the row rule of each is the pair rule 630453).
const Liste kTeilBetrag = {"/SE/Sonderberechnung/Ermittlung_Gewinn/Teileinkuenfte_P8b", "E6306902", "E6306906",
                           "E6306907", 630453};
// Shares container and description with the column above but has its own total and amount. The
// base 630455 serves only to make regel(1) 630456 and regel(2) 630457. Position 0 must not be used
// with this list: 630455 is the sum rule of the first column, and the row rule for both columns is
// 630453.
const Liste kTeilKorrektur = {"/SE/Sonderberechnung/Ermittlung_Gewinn/Teileinkuenfte_P8b", "E6306903", "E6306906",
                              "E6306909", 630455};
// The two triples overlap in 630455, which leaves five distinct rules: the row rule, then missing
// total and sum for the first column, then the same two for the correction column.
const std::set<std::string> kTeilRegeln = {"SE_630453", "SE_630454", "SE_630455", "SE_630456", "SE_630457"};

// The row carries description, amount and correction, so the row rule 630453 has nothing to report
// and only the totals are wrong. The first column has 100.00 and no total, which gives 630454; the
// second has 40.00 against 41.00, which gives 630457. Neither column's total stands in for the
// other's.
TEST(SeAusgabenTeileinkuenfte, EachColumnHasItsOwnTotalRules) {
    // Amount given without its total; correction column against a wrong total.
    Payload p = partnerPayloadAus({bezeichnung(kTeilBetrag, 1, "Dividende"), betrag(kTeilBetrag, 1, "100,00"),
                            betrag(kTeilKorrektur, 1, "40,00"), summe(kTeilKorrektur, "41,00")});
    expectFindings(Lauf{}.von(p, kTeilRegeln),
                 {postenFund(kTeilBetrag, 1, 1, 1,
                       "Es wurde ein Einzelbetrag zu bereits berücksichtigten Beträgen, für die das "
                       "Teileinkünfteverfahren beziehungsweise § 8b KStG gilt (Gesamtbetrag) angegeben, aber nicht der "
                       "Gesamtbetrag."),
                  postenFund(kTeilKorrektur, 2, 1, 1,
                       "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu bereits berücksichtigten "
                       "Beträgen, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt (Korrekturbetrag) "
                       "stimmt nicht mit dem erklärten Gesamtbetrag überein.")});
}

// This row rule is stricter than that of the ordinary lists. There a description alone or an
// amount of 0 without description passes; here one filled field out of the three demands the other
// two, and 0.00 counts as filled. However many fields are missing, the row yields one finding.
TEST(SeAusgabenTeileinkuenfte, RowNeedsAllThreeFieldsEvenWithAmountZero) {
    struct Zeile {
        const char* titel;
        std::vector<Wert> werte;  // row 2 of partner 1
        bool fund;
    };
    const Zeile faelle[] = {
        {"amount 0 alone", {betrag(kTeilBetrag, 2, "0,00")}, true},
        {"description alone", {bezeichnung(kTeilBetrag, 2, "Dividende")}, true},
        {"description and amount, no correction",
         {bezeichnung(kTeilBetrag, 2, "Dividende"), betrag(kTeilBetrag, 2, "10,00")},
         true},
        {"correction alone", {betrag(kTeilKorrektur, 2, "4,00")}, true},
        {"all three",
         {bezeichnung(kTeilBetrag, 2, "Dividende"), betrag(kTeilBetrag, 2, "10,00"), betrag(kTeilKorrektur, 2, "4,00")},
         false},
    };
    for (const Zeile& z : faelle) {
        SCOPED_TRACE(z.titel);
        // Stays empty for the complete row, so that the comparison then demands that nothing is
        // reported.
        std::vector<Finding> soll;
        if (z.fund)
            soll.push_back(postenFund(kTeilBetrag, 0, 1, 2,
                                "Die Bezeichnung, der Betrag und der Korrekturbetrag zu bereits berücksichtigten "
                                "Beträgen, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt "
                                "(Gesamtbetrag) müssen in der Einzelaufstellung gemeinsam angegeben werden."));
        Payload p = partnerPayloadAus(z.werte);
        // Only the row rule is asked for. The cases give no totals, so the missing-total rules
        // 630454 and 630456 would report as well and hide what the case is about.
        expectFindings(Lauf{}.von(p, {"SE_630453"}), soll);
    }
}

// ---- edge cases of the triple as payloads -------------------------------------------------------------

class SeAusgabenFall : public ::testing::TestWithParam<Fall> {};

// Shared body of the four suites instantiated with Fall: one payload, one rule, and the number of
// findings expected from that rule. Findings of other rules do not count, so a case may leave its
// form incomplete. The last flag is set in the cases whose input breaks the form itself, such as
// row 100 or an amount with a minus sign.
TEST_P(SeAusgabenFall, MeldetWieErwartet) {
    Payload p = partnerPayloadAus(GetParam().werte);
    EXPECT_EQ(test::zaehleFunde(p, GetParam().regel, GetParam().formalerFehler), GetParam().funde);
}

// These references are bound during static initialisation by searching kListen. Objects of one
// source file are initialised in the order of their definition, so the three lines have to stay
// below the table. They refer to the table rows themselves and copy nothing.
const Liste& kGeschenke = liste("Beschr_abziehbare_SonderBAus_abziehbar/Geschenke");
const Liste& kVerpflegung = liste("Verpflegung");
const Liste& kP3Sonst = liste("P3_sonst");

// Deductible gifts: row rule 630408, missing-total rule 630409, sum rule 630410; meals 630414;
// P3_sonst one level higher (630507 to 630509).
INSTANTIATE_TEST_SUITE_P(
    Vorlagen, SeAusgabenFall,
    ::testing::Values(
        Fall{"amount 35 without description", "SE_630408", {betrag(kGeschenke, 1, "35,00")}, 1},
        Fall{"description without amount", "SE_630408", {bezeichnung(kGeschenke, 1, "Wein")}, 0},
        Fall{"amount 0 without description", "SE_630408", {betrag(kGeschenke, 1, "0,00")}, 0},
        Fall{"row with both", "SE_630408", {bezeichnung(kGeschenke, 1, "Wein"), betrag(kGeschenke, 1, "35,00")}, 0},
        Fall{"two amounts and no total: one finding", "SE_630409",
             {betrag(kGeschenke, 1, "35,00"), betrag(kGeschenke, 2, "20,00")}, 1},
        Fall{"no sum finding while the total is missing", "SE_630410",
             {betrag(kGeschenke, 1, "35,00"), betrag(kGeschenke, 2, "20,00")}, 0},
        Fall{"total without amounts", "SE_630409", {summe(kGeschenke, "5,00")}, 0},
        Fall{"total without amounts: no sum finding", "SE_630410", {summe(kGeschenke, "5,00")}, 0},
        Fall{"amount 0 is an entry that needs the total", "SE_630409", {betrag(kGeschenke, 1, "0,00")}, 1},
        Fall{"60 + 40 = 100",
             "SE_630410",
             {summe(kGeschenke, "100,00"), bezeichnung(kGeschenke, 1, "A"), betrag(kGeschenke, 1, "60,00"),
              bezeichnung(kGeschenke, 2, "B"), betrag(kGeschenke, 2, "40,00")},
             0},
        Fall{"60 + 50 against 100",
             "SE_630410",
             {summe(kGeschenke, "100,00"), bezeichnung(kGeschenke, 1, "A"), betrag(kGeschenke, 1, "60,00"),
              bezeichnung(kGeschenke, 2, "B"), betrag(kGeschenke, 2, "50,00")},
             1},
        Fall{"60 + 40 against 100.01: no tolerance",
             "SE_630410",
             {summe(kGeschenke, "100,01"), betrag(kGeschenke, 1, "60,00"), betrag(kGeschenke, 2, "40,00")},
             1},
        Fall{"row 100 is not read by the row rule", "SE_630408", {betrag(kGeschenke, 100, "5,00")}, 0, true},
        Fall{"row 100 does not enter the sum",
             "SE_630410",
             {summe(kGeschenke, "5,00"), bezeichnung(kGeschenke, 1, "A"), betrag(kGeschenke, 1, "5,00"),
              bezeichnung(kGeschenke, 100, "B"), betrag(kGeschenke, 100, "7,00")},
             0,
             true},
        Fall{"meal amount without description", "SE_630414", {betrag(kVerpflegung, 1, "12,00")}, 1},
        Fall{"P3_sonst 300 against 100 + 199.99",
             "SE_630509",
             {summe(kP3Sonst, "300,00"), betrag(kP3Sonst, 1, "100,00"), betrag(kP3Sonst, 2, "199,99")},
             1},
        Fall{"P3_sonst amount in row 5 without description", "SE_630507", {betrag(kP3Sonst, 5, "8,00")}, 1}));

// ---- item totals against other item totals ------------------------------------------------------------

// A total of partner 1: six levels below the root for the reduction and addition items, seven for
// the car-cost items.
Wert total(const char* id, const std::string& text, bool kfz = false) {
    // The round brackets matter: they ask for six or seven elements of value 1. With braces the
    // vector would hold just the two numbers, for example 7 and 1, and the value would land at a
    // wrong depth.
    return {id, std::vector<int32_t>(kfz ? 7 : 6, 1), text};
}
// The total of the reductions under Herabsetzung_P7g. Rule 630563 asks whether it stands alone,
// rule 630573 whether it is larger than the additions.
Wert reduktion(const std::string& text) { return total("E6303102", text); }
// The same field as the total of the Fahrtkosten_Arbeitsweg list in kListen, which explains the
// seventh level: the list lies inside KFZ_u_Fahrtkosten. In the total of the special business
// expenses it is a subtracted amount.
Wert korrektur(const std::string& text) { return total("E6302701", text, true); }
Wert kfz(const char* id, const std::string& text) { return total(id, text, true); }

// The rules treat zero differently. 630563 tests presence: a reduction of 0 without additions is
// reported, and an addition of 0 is enough to silence it. 630573 compares amounts, but only once
// an addition exists: 1000.00 against 600 + 400 passes, 1000.01 does not. 630564 looks at values:
// a correction above 0 is reported while the car totals are absent or all 0, and 0.01 in one of
// them is enough to stop it.
INSTANTIATE_TEST_SUITE_P(
    Summenvergleiche, SeAusgabenFall,
    ::testing::Values(
        Fall{"reduction 500 without additions", "SE_630563", {reduktion("500,00")}, 1},
        Fall{"reduction 500 without additions: nothing to exceed", "SE_630573", {reduktion("500,00")}, 0},
        Fall{"reduction 0 without additions: presence is tested", "SE_630563", {reduktion("0,00")}, 1},
        Fall{"addition total 0 is an addition", "SE_630563", {reduktion("500,00"), total("E6307302", "0,00")}, 0},
        Fall{"500 exceeds the addition 0", "SE_630573", {reduktion("500,00"), total("E6307302", "0,00")}, 1},
        Fall{"1000 against 600 + 400", "SE_630573",
             {reduktion("1000,00"), total("E6309606", "600,00"), total("E6307502", "400,00")}, 0},
        Fall{"1000.01 against 600 + 400", "SE_630573",
             {reduktion("1000,01"), total("E6309606", "600,00"), total("E6307502", "400,00")}, 1},
        Fall{"no reduction", "SE_630563", {total("E6309607", "5,00")}, 0},
        Fall{"no reduction against additions", "SE_630573", {total("E6309607", "5,00")}, 0},
        Fall{"correction 150 without car costs", "SE_630564", {korrektur("150,00")}, 1},
        Fall{"correction 150 with all car totals 0",
             "SE_630564",
             {korrektur("150,00"), kfz("E6305801", "0,00"), kfz("E6305903", "0,00"), kfz("E6306003", "0,00"),
              kfz("E6306103", "0,00")},
             1},
        Fall{"correction 150 with 0.01 of vehicles outside the business", "SE_630564",
             {korrektur("150,00"), kfz("E6306103", "0,01")}, 0},
        // The form takes money without sign: the rejected value blocks the finding as well.
        Fall{"correction 150 with -20 of vehicles outside the business", "SE_630564",
             {korrektur("150,00"), kfz("E6306103", "-20,00")}, 0, true},
        Fall{"correction 0", "SE_630564", {korrektur("0,00")}, 0},
        Fall{"negative correction", "SE_630564", {korrektur("-5,00")}, 0, true}));

// Both partners are present but only the second claims a reduction, so the first index of the
// finding has to be 2. Both rules are requested and one finding is expected: without additions
// 630573 has nothing to compare with and leaves the case to 630563.
TEST(SeAusgabenSummenvergleiche, FindingNamesTheSecondPartner) {
    Payload p = partnerPayloadAus({{"E6303102", {2, 1, 1, 1, 1, 1}, "500,00"}}, {1, 2});
    const std::vector<Finding> ist = Lauf{}.von(p, {"SE_630563", "SE_630573"});
    // Has to stop the test on failure, since the lines below read the first element and an empty
    // result has none.
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].regel, "/SE/Sonderberechnung/Sonder_BAus/Herabsetzung_P7g/Sum/SE_630563");
    EXPECT_EQ(ist[0].feld, "/SE/Sonderberechnung/Sonder_BAus/Herabsetzung_P7g/Sum/E6303102");
    EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(ist[0].text,
              "Es werden Herabsetzungsbeträge nach § 7g Absatz 2 Satz 3 EStG geltend gemacht, obwohl keine "
              "Hinzurechnungsbeträge nach § 7g Absatz 2 Satz 1 EStG erklärt werden.");
}

// ---- the total of the special business expenses -------------------------------------------------------

std::vector<int32_t> summeBAus(int32_t partner) { return {partner, 1, 1, 1, 1}; }
// The partner number is the first index, the SE instance; the remaining four levels occur once.
// The cases below rely on the default of partner 1, only the test with several partners passes a
// number.
Wert ausgabenSumme(const std::string& text, int32_t partner = 1) { return {"E6305301", summeBAus(partner), text}; }
// An amount of partner 1 with its number of levels.
Wert ausgabe(const char* id, std::size_t ebenen, const std::string& text) {
    // The caller states the depth because the addends of the total lie at four to seven levels. In
    // the balanced case further down these amounts give 50 + 30 + 40 + 10 - 20 - 10 = 100, so a
    // change of sign or a skipped addend in rule 630614 would show as a difference.
    return {id, std::vector<int32_t>(ebenen, 1), text};
}

// The rule visits the partners that exist, not a running count from 1: with instances 2 and 4 the
// only finding belongs to 4. The 0.00 of partner 2 satisfies it, because the rule asks for an
// entry and not for an amount.
TEST(SeAusgabenSumme, MissingTotalIsReportedOncePerPresentPartner) {
    // Partners 2 and 4: instance 1 and 3 absent; partner 2 has a total of 0, which is an entry.
    Payload p = partnerPayloadAus({ausgabenSumme("0,00", 2)}, {2, 4});
    const std::vector<Finding> ist = Lauf{}.von(p, {"SE_630597"});
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].regel, "/SE/Sonderberechnung/Sonder_BAus/Summe_BAus/SE_630597");
    EXPECT_EQ(ist[0].feld, "/SE/Sonderberechnung/Sonder_BAus/Summe_BAus/E6305301");
    EXPECT_EQ(ist[0].indizes, summeBAus(4));
    EXPECT_EQ(ist[0].text,
              "Es liegt kein Eintrag zur Summe der Sonderbetriebsausgaben vor. Sofern Sie keine Sonderbetriebsausgaben "
              "haben oder diese nicht geltend machen möchten, tragen Sie bitte eine \"0\" in einer Ausgabenposition "
              "(zum Beispiel in Zeile 56) ein.");
}

TEST(SeAusgabenSumme, NoPartnerNoFinding) {
    Payload p;
    // One value outside the partner data, so the payload has content but no SE instance. The rule
    // for the missing total would otherwise be the first to report, as it needs nothing but a
    // partner to do so.
    p.add("E6000016", {1, 1, 1}, "Muster GmbH");
    EXPECT_TRUE(Lauf{}.von(p, {"SE_630597", "SE_630604", "SE_630614"}).empty());
}

// Group A: line 18 (4 levels), depreciation (5); group B: rent (7), reserves (6); subtracted:
// commuting-cost correction (7) and non-deductible expenses (6).
INSTANTIATE_TEST_SUITE_P(
    Ausgabensumme, SeAusgabenFall,
    ::testing::Values(
        Fall{"total 0 is an entry", "SE_630597", {ausgabenSumme("0,00")}, 0},
        Fall{"no total", "SE_630597", {ausgabe("E6302304", 4, "5,00")}, 1},
        Fall{"total 100 without amounts", "SE_630604", {ausgabenSumme("100,00")}, 1},
        Fall{"total 0 without amounts", "SE_630604", {ausgabenSumme("0,00")}, 0},
        Fall{"a subtracted amount 0 counts as an amount", "SE_630604",
             {ausgabenSumme("100,00"), ausgabe("E6303601", 6, "0,00")}, 0},
        Fall{"total 100 without amounts: nothing to compare", "SE_630614", {ausgabenSumme("100,00")}, 0},
        Fall{"A + B - correction - non-deductible",
             "SE_630614",
             {ausgabenSumme("100,00"), ausgabe("E6302304", 4, "50,00"), ausgabe("E6301901", 5, "30,00"),
              ausgabe("E6303201", 7, "40,00"), ausgabe("E6305201", 6, "10,00"), ausgabe("E6302701", 7, "20,00"),
              ausgabe("E6303601", 6, "10,00")},
             0},
        Fall{"one cent off",
             "SE_630614",
             {ausgabenSumme("100,01"), ausgabe("E6302304", 4, "50,00"), ausgabe("E6301901", 5, "30,00"),
              ausgabe("E6303201", 7, "40,00"), ausgabe("E6305201", 6, "10,00"), ausgabe("E6302701", 7, "20,00"),
              ausgabe("E6303601", 6, "10,00")},
             1},
        Fall{"the correction is subtracted, not added", "SE_630614",
             {ausgabenSumme("20,00"), ausgabe("E6302701", 7, "20,00")}, 1},
        Fall{"last amount of group B counts", "SE_630614",
             {ausgabenSumme("7,00"), ausgabe("E6303702", 7, "7,00")}, 0}));

// ---- corrected and taxable profit -------------------------------------------------------------------

// A field of the profit determination of partner 1: five levels directly in a container, six in a
// "Sum" group.
Wert gewinn(const char* id, const std::string& text, bool summe = false) {
    // As in total, the round brackets create that many levels of value 1. The flag has to agree
    // with the real path of the field: the amounts in a Sum group lie one level deeper than those
    // standing directly in a container such as Korrektur_GuV or Stpfl_GuV.
    return {id, std::vector<int32_t>(summe ? 6 : 5, 1), text};
}

// Zero is a valid profit, so partner 1 passes with three entries of 0.00. Partner 3 misses all
// three fields and gets one finding for each; the gap at partner 2 gives none.
TEST(SeAusgabenGewinn, EachPresentPartnerNeedsItsThreeProfits) {
    // Partner 1 complete, partner 3 without any; partner 2 absent.
    Payload p = partnerPayloadAus({gewinn("E6306801", "0,00"), gewinn("E6307002", "0,00"), gewinn("E6307202", "0,00")},
                           {1, 3});
    std::vector<std::string> ist;
    // Rule, field and SE instance are joined into one string, so that a single comparison covers
    // all three together with the order of the findings.
    for (const Finding& f : Lauf{}.von(p, {"SE_630640", "SE_630641", "SE_630642"}))
        ist.push_back(f.regelName() + " " + f.feld + " " + std::to_string(f.indizes[0]));
    EXPECT_EQ(ist, (std::vector<std::string>{
                       "SE_630640 /SE/Sonderberechnung/Ermittlung_Gewinn/Korrektur_GuV/E6306801 3",
                       "SE_630641 /SE/Sonderberechnung/Ermittlung_Gewinn/Stpfl_GuV/E6307002 3",
                       "SE_630642 /SE/Sonderberechnung/Ermittlung_Gewinn/Stpfl_GuV/E6307202 3",
                   }));
}

INSTANTIATE_TEST_SUITE_P(
    Gewinn, SeAusgabenFall,
    ::testing::Values(
        Fall{"corrected profit 0 is an entry", "SE_630640", {gewinn("E6306801", "0,00")}, 0},
        Fall{"no taxable profit", "SE_630642", {gewinn("E6306801", "0,00")}, 1},
        Fall{"pre-addition profit = corrected + InvStG + correction",
             "SE_630644",
             {gewinn("E6307002", "130,00"), gewinn("E6306801", "100,00"), gewinn("E6308105", "20,00", true),
              gewinn("E6306903", "10,00", true)},
             0},
        Fall{"pre-addition profit one cent off",
             "SE_630644",
             {gewinn("E6307002", "130,01"), gewinn("E6306801", "100,00"), gewinn("E6308105", "20,00", true),
              gewinn("E6306903", "10,00", true)},
             1},
        Fall{"pre-addition profit without addends", "SE_630644", {gewinn("E6307002", "130,00")}, 0},
        Fall{"taxable = pre-addition + addition", "SE_630645",
             {gewinn("E6307202", "150,00"), gewinn("E6307002", "100,00"), gewinn("E6307102", "50,00")}, 0},
        Fall{"taxable without the addition", "SE_630645", {gewinn("E6307202", "150,00"), gewinn("E6307002", "100,00")},
             1},
        Fall{"partial-income total without correction", "SE_630646", {gewinn("E6306902", "10,00", true)}, 1},
        Fall{"partial-income correction 0 without total", "SE_630646", {gewinn("E6306903", "0,00", true)}, 1},
        Fall{"partial-income total and correction", "SE_630646",
             {gewinn("E6306902", "10,00", true), gewinn("E6306903", "4,00", true)}, 0},
        Fall{"corrected = income - expenses - tax-free + non-deductible - investment deduction",
             "SE_630648",
             {gewinn("E6306801", "560,00"), gewinn("E6305501", "1000,00"), gewinn("E6305601", "300,00"),
              gewinn("E6307205", "100,00"), gewinn("E6307208", "50,00"), gewinn("E6307207", "20,00", true),
              gewinn("E6304804", "200,00", true), gewinn("E6306703", "90,00", true)},
             0},
        Fall{"the investment deduction is subtracted, not added", "SE_630648",
             {gewinn("E6306801", "200,00"), gewinn("E6304804", "200,00", true)}, 1},
        Fall{"corrected profit without components", "SE_630648", {gewinn("E6306801", "200,00")}, 0}));

// ---- remaining book values against the asset register of the same partner key -----------------------

// A partner: SE and AVSE instance numbers (0: none), key, remaining book values (empty: none) and
// the register's values (indices without the AVSE instance).
struct Beteiligter {
    // The instance numbers are chosen freely for the two forms, so a case can place the same
    // partner at different positions in each.
    int32_t se;
    int32_t avse;
    // Written to both forms of this entry; it is what links a supplement to its register, as the
    // instance numbers need not agree.
    const char* schluessel;
    // Use an empty string for no value, not a null pointer: the first character is read as soon as
    // the entry has an SE instance.
    const char* restbuchwerte;
    // The trailing underscore is needed because register is a reserved word in C++.
    std::vector<Wert> register_;
};

Wert klasse(const char* id, const std::string& text) {
    // E6507228 lies one level higher than the other class totals, so it gets three indices instead
    // of four; the AVSE instance is put in front later and makes them four and five. The id is
    // wrapped in a string_view because comparing the bare pointers would compare addresses and not
    // characters.
    return {id, std::string_view(id) == "E6507228" ? std::vector<int32_t>{1, 1, 1} : std::vector<int32_t>{1, 1, 1, 1},
            text};
}

// Builds the supplement and the register of each entry independently, so that a case can leave out
// either side. The key goes to Beteiligter_2 for the supplement and to Beteiligter_0 for the
// register. Other mandatory fields are not filled, which is why the test that uses this payload
// has to pass over findings of other rules.
Payload beteiligtenPayload(const std::vector<Beteiligter>& beteiligte) {
    Payload p;
    for (const Beteiligter& b : beteiligte) {
        if (b.se > 0) {
            p.add("Beteiligter_2", {b.se, 1}, b.schluessel);
            // An empty text leaves the field out altogether. Writing 0.00 instead would be a
            // declared amount and a different case.
            if (*b.restbuchwerte != '\0') p.add("E6302401", {b.se, 1, 1, 1, 1}, b.restbuchwerte);
        }
        if (b.avse > 0) {
            p.add("Beteiligter_0", {b.avse, 1}, b.schluessel);
            for (const Wert& w : b.register_) {
                // Prepends the AVSE instance to the stored indices: {1, 1, 1, 1} for instance 2
                // becomes {2, 1, 1, 1, 1}. This is why the register values in the cases must be
                // written without it.
                std::vector<int32_t> i{b.avse};
                i.insert(i.end(), w.indizes.begin(), w.indizes.end());
                p.add(w.feld, i, w.text);
            }
        }
    }
    return p;
}

struct AbgangFall {
    const char* titel;
    std::vector<Beteiligter> beteiligte;
    std::vector<int32_t> funde;  // SE instance of each finding, in order
    // Set to true, it lifts the check in the test body that no value of the payload was rejected.
    bool formalerFehler = false;
};

// GoogleTest prints a parameter through this operator, so a failing case appears with its title
// instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const AbgangFall& f) { return os << f.titel; }

// A fixture of its own, because a parameterised suite is bound to one parameter type and these
// cases describe partners instead of single values.
class SeAbgangFall : public ::testing::TestWithParam<AbgangFall> {};

TEST_P(SeAbgangFall, MeldetWieErwartet) {
    const AbgangFall& fall = GetParam();
    Payload p = beteiligtenPayload(fall.beteiligte);
    Lauf lauf;
    std::vector<int32_t> ist;
    // Takes the findings of all rules and filters them here, because rejected values are reported
    // outside the rule under test and have to be seen too.
    for (const Finding& f : lauf.alle(p)) {
        if (!fall.formalerFehler) {
            // A value the form rejects could keep the rule from reporting, and a case that expects
            // no finding would then pass for the wrong reason.
            EXPECT_FALSE(test::wertAbgelehnt(f)) << "fixture value rejected: " << f.feld << " " << f.text;
        }
        if (f.regelName() != "SE_630657") continue;
        EXPECT_EQ(f.regel, "/SE/Sonderberechnung/Sonder_BAus/Weitere_Angabe/SE_630657");
        EXPECT_EQ(f.feld, "/SE/Sonderberechnung/Sonder_BAus/Weitere_Angabe/E6302401");
        EXPECT_EQ(f.text,
                  "Die Summe der in der Anlage AVSE erklärten Abgänge (Summe der Werte aus der Spalte \"Abgänge\" ohne "
                  "Abgänge des Umlaufvermögens) entspricht nicht den Restbuchwerten der ausgeschiedenen Wirtschaftsgüter "
                  "in der Anlage SE.");
        // Guards the access to the first index in the next line. Five indices fit the five
        // segments of the field path; the first is the SE instance that the cases list as their
        // expected result.
        ASSERT_EQ(f.indizes.size(), 5u);
        ist.push_back(f.indizes[0]);
    }
    // Compares the order too, which the case with two findings depends on.
    EXPECT_EQ(ist, fall.funde);
}

// The rule compares only if a key occurs in both forms, remaining book values are declared and at
// least one class total exists; if one of these is missing it is silent. In the pairing case, SE 1
// has key 2 and meets AVSE 2, 100 against 100, while SE 2 meets AVSE 1, 300 against 200, so only 2
// is reported. Pairing by instance would report both. In the last case key 1 belongs to SE 2, so
// the findings come as 2, then 1.
INSTANTIATE_TEST_SUITE_P(
    Abgaenge, SeAbgangFall,
    ::testing::Values(
        AbgangFall{"5000 against land 3000 + vehicles 2000",
                   {{1, 1, "1", "5000,00", {klasse("E6507021", "3000,00"), klasse("E6507323", "2000,00")}}},
                   {}},
        AbgangFall{"5000 against land 3000 + vehicles 2500",
                   {{1, 1, "1", "5000,00", {klasse("E6507021", "3000,00"), klasse("E6507323", "2500,00")}}},
                   {1}},
        AbgangFall{"intangible assets one level higher count",
                   {{1, 1, "1", "700,00", {klasse("E6507228", "700,00")}}},
                   {}},
        AbgangFall{"paired by key, not by instance",
                   {{1, 2, "2", "100,00", {klasse("E6507441", "100,00")}},
                    {2, 1, "1", "300,00", {klasse("E6507441", "200,00")}}},
                   {2}},
        AbgangFall{"key only in the supplement", {{1, 0, "1", "100,00", {}}}, {}},
        AbgangFall{"key only in the register", {{0, 1, "1", "", {klasse("E6507021", "100,00")}}}, {}},
        AbgangFall{"no remaining book values", {{1, 1, "1", "", {klasse("E6507021", "100,00")}}}, {}},
        AbgangFall{"no disposal totals", {{1, 1, "1", "100,00", {}}}, {}},
        AbgangFall{"disposal rows without a class total never count",
                   {{1, 1, "1", "100,00", {{"E6507020", {1, 1, 1, 1}, "100,00"}}}},
                   {}},
        AbgangFall{"one finding per key in key order",
                   {{1, 1, "2", "100,00", {klasse("E6507021", "1,00")}},
                    {2, 2, "1", "100,00", {klasse("E6507021", "2,00")}}},
                   {2, 1}}));

}  // namespace
}  // namespace oska_q41_2021
