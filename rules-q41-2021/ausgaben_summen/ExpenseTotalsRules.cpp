// Every rule here has the single state of its reported field, except the row rule of the
// deductible tax-free income, which walks its rows.
#include "rules-q41-2021/ausgaben_summen/ExpenseTotalsRules.h"

#include <array>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// A single field written as its path in the form: the identifier is the last element, and the
// operand has the index 1 at every element of the path.
OperandRef einzelfeld(const std::string& pfad) {
    // For "/ZARU/BEin/Weitere_Angabe/E6001201" the identifier is the text after the last slash,
    // "E6001201". A string without a slash would be taken whole, because rfind then returns npos
    // and adding 1 wraps to 0. The index list is built by count from pathLevels, so moving a field
    // to a deeper container needs a change to the path only. Repeating rows cannot be expressed
    // here, since every index is 1.
    return feld(pfad.substr(pfad.rfind('/') + 1), std::vector<Ebene>(oska::util::pathLevels(pfad), Ebene(1)));
}

// The single state of a rule: the index path of its reported field, sub-area number -2.
std::vector<int32_t> zustandAn(const OperandRef& gemeldet) {
    // The round brackets matter: they ask for a count and a fill value, whereas braces would make
    // a vector of just two numbers. One slot more than the operand has levels leaves room for the
    // sub-area number in front.
    std::vector<int32_t> zustand(gemeldet->ebenen.size() + 1, 1);
    // Slot 0 is not a path index, so the 1 from the fill is replaced. A reported field with three
    // levels ends up as {-2, 1, 1, 1}.
    zustand[0] = kKeinSubbereich;
    return zustand;
}

// One single-state rule: its name, the container path it stands in, the reported field, the chain
// and the message.
struct Einzelregel {
    // Also becomes the last element of the rule's own path, appended to ort in baue.
    std::string name;
    // Written without a trailing slash, because baue puts one between it and the name.
    std::string ort;
    // Used twice by baue: its levels give the state, and its name is the field the message is
    // attached to. It therefore has to be a field with fixed indexes, not one that ranges over
    // rows.
    OperandRef gemeldet;
    // Describes the faulty situation, not the correct one: the message belongs to the case in
    // which this condition holds.
    Bedingung kette;
    std::string meldung;
    // Stays last and has a default, so that the many five-value initialisers below remain valid
    // and give an ordinary rule. Only entries that add a sixth value of true are built as a note.
    bool hinweis = false;
};

// Turns one table entry into a finished rule description. State and message both come from
// r.gemeldet, so the place that is evaluated and the field that is named cannot drift apart.
RegelBeschreibung baue(const Einzelregel& r) {
    RegelBau b = regel(r.name, r.ort + "/" + r.name);
    // The mark is set on the named builder before the call chain below starts, because that chain
    // ends in the finished description and offers no place for an optional step.
    if (r.hinweis) b.hinweis();
    return b.dokument(zustandAn(r.gemeldet)).wenn(r.kette).meldung(r.gemeldet->name, r.meldung);
}

// Keeps the order of the input, which is the order the rules take in the final table. The result
// owns its descriptions, so callers can pass a braced list that is gone after the call and still
// move the elements out.
std::vector<RegelBeschreibung> baueAlle(const std::vector<Einzelregel>& regeln) {
    std::vector<RegelBeschreibung> out;
    out.reserve(regeln.size());
    for (const Einzelregel& r : regeln) out.push_back(baue(r));
    return out;
}

// Fields read by several parts.
const std::string kAfA = "/ZARU/BAus/AfA";
// Serves both as the place of the rules on the residual book value and the collective item and as
// the prefix of those two field paths.
const std::string kWeitereAfA = "/ZARU/BAus/AfA/Weitere_Angabe";

// Total operating income, used as an upper limit in two parts: for the deductions in Zaru_600680
// and for the flat-rate expenses in Zaru_600546. The carry-over list spells out the same path as a
// source, so a change of path has to be made there too.
OperandRef betriebseinnahmen() { return einzelfeld("/ZARU/BEin/Weitere_Angabe/E6001201"); }

// ---- tax-free income (deductible share) ----------------------------------------------------------

std::vector<RegelBeschreibung> steuerfreieEinnahmen() {
    // The container of the itemised list; with "/Sum" added it is also the place of the two
    // hand-written rules on its total.
    const std::string ort = "/ZARU/Ermittlung_Gewinn/P3_26_26a_26b_abziehbar";
    // A sentence fragment that starts with "zu" and has no closing punctuation, so that it fits
    // into the middle of each of the three messages below.
    const std::string einnahmen = "zu steuerfreien Einnahmen nach § 3 Nummer 26, 26a, 26b EStG";
    // One description from which postenRegeln derives the rules of the itemised list. The three
    // numbers go with three messages: name and amount belong together, an amount lacks its total,
    // and the computed sum differs from the declared total. E6007203 is the same total that is
    // read again below as summe91.
    const Posten abziehbar{ort,
                           {1, 1, 1},
                           {1, 1, 1},
                           "E6007203",
                           "E6007209",
                           "E6007210",
                           {600504, 600505, 600506},
                           "Die Bezeichnung und der Betrag " + einnahmen +
                               " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
                           "Es wurde ein Einzelbetrag " + einnahmen + " angegeben, aber nicht der Gesamtbetrag.",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + einnahmen +
                               " stimmt nicht mit dem erklärten Gesamtbetrag überein."};
    std::vector<RegelBeschreibung> regeln;
    // These go in ahead of the hand-written rules, which fixes their order in the final table.
    for (RegelBeschreibung& r : postenRegeln(abziehbar)) regeln.push_back(std::move(r));

    const OperandRef summe91 = einzelfeld(ort + "/Sum/E6007203");
    const OperandRef summe92 = einzelfeld("/ZARU/Ermittlung_Gewinn/P3_sonst/Sum/E6007204");
    const OperandRef summe93 = einzelfeld("/ZARU/Ermittlung_Gewinn/P3a/E6007205");
    // Needs feld with explicit indexes, because the fourth level runs over the rows 1 to 99 and
    // einzelfeld would look at row 1 only. The reported field of that rule is the total, which has
    // fixed indexes and so can supply the single state.
    const OperandRef sonstige = feld("E6007253", {1, 1, 1, zeilen(1, 99), 1});
    // The three deductions as one operand list, so that the presence test and the sum in
    // Zaru_600680 cannot cover different fields.
    const Liste kuerzungen{summe91, summe92, summe93};
    const OperandRef einnahmenGesamt = betriebseinnahmen();

    // Both limits are strict. In Zaru_600678 a value of 3000 passes and 3000.01 is reported. In
    // Zaru_600680 deductions of 2000, 300 and 200 against an income of 2400 give 2500 > 2400 and
    // are reported, while an income of 2500 passes. Without a declared income Zaru_600680 stays
    // silent, because there is nothing to compare with.
    for (RegelBeschreibung& r : baueAlle({
             {"Zaru_600508", "/ZARU/Ermittlung_Gewinn/P3_sonst", summe92, gegebenDannPflicht({sonstige}, {summe92}),
              "Es wurde ein Einzelbetrag zu steuerfreien Einnahmen nach § 3 EStG (ohne Nummer 26, 26a, 26b und "
              "Teileinkünfteverfahren) angegeben, aber nicht der Gesamtbetrag."},
             {"Zaru_600678", ort + "/Sum", summe91,
              und({sindAlleVorhanden({summe91}), vergleiche(kGroesser, zahl(summe91), konst("3000"))}),
              "Der Wert in Zeile 91 übersteigt den maximal zulässigen Betrag von 3.000,00 Euro."},
             {"Zaru_600680", ort + "/Sum", summe91,
              und({istVorhanden(kuerzungen), sindAlleVorhanden({einnahmenGesamt}),
                   vergleiche(kGroesser, summe(kuerzungen), zahl(einnahmenGesamt))}),
              "Als Kürzung wegen steuerfreier Einnahmen (Zeilen 91 bis 93) soll ein Betrag abgezogen werden, der die "
              "insgesamt erklärten Betriebseinnahmen in Zeile 22 übersteigt. Eine Kürzung ist nur bis zur Höhe der "
              "erklärten Betriebseinnahmen zulässig."},
         }))
        regeln.push_back(std::move(r));
    return regeln;
}

// ---- operating-expense totals ----------------------------------------------------------------------

// Role of an expense item in the computed total of operating expenses.
enum class Rolle { ErsteGruppe, ZweiteGruppe, Abzug };

// Uses plain character pointers rather than strings so that the table can be constexpr; the
// operands are built from it at run time.
struct Ausgabe {
    // Full path down to the field identifier, in the form einzelfeld expects.
    const char* pfad;
    // Decides the sign in the computed total: both groups are added and Abzug is subtracted. Which
    // of the two groups an item is in does not change the result.
    Rolle rolle;
};

// The 47 expense items in the form's order.
constexpr Ausgabe kAusgaben[] = {
    {"/ZARU/BAus/E6002304", Rolle::ErsteGruppe},
    {"/ZARU/BAus/E6002402", Rolle::ErsteGruppe},
    {"/ZARU/BAus/E6002403", Rolle::ErsteGruppe},
    {"/ZARU/BAus/Ware_Rohstoff_Hilfsstoff/Sum/E6001601", Rolle::ErsteGruppe},
    {"/ZARU/BAus/Fremdleistung/Sum/E6001701", Rolle::ErsteGruppe},
    {"/ZARU/BAus/Personal/Sum/E6001801", Rolle::ErsteGruppe},
    {"/ZARU/BAus/AfA/E6001901", Rolle::ErsteGruppe},
    {"/ZARU/BAus/AfA/E6002001", Rolle::ErsteGruppe},
    {"/ZARU/BAus/AfA/E6002101", Rolle::ErsteGruppe},
    {"/ZARU/BAus/AfA/E6002201", Rolle::ErsteGruppe},
    {"/ZARU/BAus/AfA/Herabsetzung_P7g/Sum/E6003102", Rolle::ErsteGruppe},
    {"/ZARU/BAus/AfA/Wirtschaftsgut_geringwertig/Sum/E6002301", Rolle::ErsteGruppe},
    {"/ZARU/BAus/AfA/Weitere_Angabe/E6003302", Rolle::ErsteGruppe},
    {"/ZARU/BAus/AfA/Weitere_Angabe/E6002401", Rolle::ErsteGruppe},
    {"/ZARU/BAus/Raumkosten_u_sonst/Miete_Pacht/Sum/E6003201", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Raumkosten_u_sonst/DHHF/Sum/E6003703", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Raumkosten_u_sonst/Sonst_Aufw_betr_Grund/Sum/E6003301", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Kommunikation/Sum/E6003901", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Auswertstaetigkeit/Sum/E6004004", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Fortbildung/Sum/E6004003", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Rechtsberatung_StB_Buchf/Sum/E6004801", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG/Sum/E6004304", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Erhaltungsaufwand/Sum/E6004313", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Beitrag_Gebuehr_Abgabe_Versicherung/Sum/E6004402", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/EDV/Sum/E6004405", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Arbeitsmittel/Sum/E6004408", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Abfall/Sum/E6004411", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Verpackung_Transport/Sum/E6004414", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Werbung/Sum/E6004501", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Schuldzins_AnlageVerm/Sum/E6004202", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Schuldzins_Uebrige/Sum/E6004303", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Vorsteuer/Sum/E6005001", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/USt/Sum/E6005101", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Rueckl_stille_Rerserve_Ausgleichsp/E6005201", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Sonst_unbeschraenkt/Sonst_unbeschr_abziehbar/Sum/E6004901", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Geschenke/Sum/E6004002", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Bewirtung/Sum/E6004102", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Verpflegung/Sum/E6005002", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Arbeitszimmer/Sum/E6003101", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Beschr_abziehbar/Abziehbar/Sonst/Sum/E6004302", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Leasing/Sum/E6005801", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Steuer_Versicherung_Maut/Sum/E6005903", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Sonst/Sum/E6006003", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Nutzungseinlage/Sum/E6006103", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg/Sum/E6002701", Rolle::Abzug},
    {"/ZARU/BAus/KFZ_u_Fahrtkosten/Entfernungspausch_Familienheimfahrt/Sum/E6003702", Rolle::ZweiteGruppe},
    {"/ZARU/BAus/Nicht_abziehbar/Sum/E6003601", Rolle::Abzug},
};

// Splits the expense table by role, builds the expected total from the parts and then states the
// rules on the total, on the values carried over from the LuF form and on the comparison with the
// asset register.
std::vector<RegelBeschreibung> betriebsausgabenSummen() {
    Liste alle, ersteGruppe, zweiteGruppe, abzuege;  // abzuege: line 45 (commuting), then 47 (non-deductible)
    // The lists are filled in table order, so the positions in abzuege depend on the order of
    // kAusgaben: commuting costs land at index 0 and non-deductible expenses at index 1.
    for (const Ausgabe& a : kAusgaben) {
        const OperandRef f = einzelfeld(a.pfad);
        // Deductions are included here as well, so a form that has only a deduction filled in does
        // not count as one without individual values in Zaru_600604. The expression after this
        // selects one of the three lists itself, not a copy, so the same operand is also added to
        // its role's list.
        alle.push_back(f);
        (a.rolle == Rolle::ErsteGruppe ? ersteGruppe : a.rolle == Rolle::ZweiteGruppe ? zweiteGruppe : abzuege)
            .push_back(f);
    }
    // Builds a symbolic expression, not a number; the values come from the form when the rule is
    // evaluated. With 1000 in the first group, 5000 in the second and deductions of 300 and 200,
    // the expected total is 5500. The two fixed indexes require exactly two items with the role
    // Abzug, so adding or removing such an item means changing this line too.
    const Zahl errechnet = summe(ersteGruppe) + summe(zweiteGruppe) - zahl(abzuege[0]) - zahl(abzuege[1]);

    // The declared total. It must be present (Zaru_600597), must not be non-zero without any item
    // (Zaru_600604) and must match errechnet (Zaru_600614). A declared 0 without items passes the
    // second of these because of its test against 0.
    const OperandRef gesamt = einzelfeld("/ZARU/BAus/Summe_BAus/E6005301");
    // The rule on this field first excludes 0. Otherwise an entry of 0 against a negative
    // operating income, say -50, would count as exceeding it.
    const OperandRef pauschale = einzelfeld("/ZARU/BAus/E6002304");
    // Three rules tie this value to lufWeinbau: given in LuF but missing here, different in both,
    // and given here but missing in LuF. Each one is reported on this field, even when the gap is
    // on the other form.
    const OperandRef weinbau = einzelfeld("/ZARU/BAus/E6002402");
    // Follows the same threefold pattern as weinbau, but its counterpart is two values. With 400
    // and 600 in LuF, 1000 is expected here.
    const OperandRef forst = einzelfeld("/ZARU/BAus/E6002403");
    // Must reach the disposals of current assets in the register: 800 against 1000 is reported,
    // 1000 against 1000 is not. If this field is empty, the second chain reports only a register
    // amount above 0, so a register entry of 0 does not force an entry here.
    const OperandRef waren = einzelfeld("/ZARU/BAus/Ware_Rohstoff_Hilfsstoff/Sum/E6001601");
    const OperandRef arbeitszimmer = einzelfeld("/ZARU/BAus/Beschr_abziehbar/Abziehbar/Arbeitszimmer/Sum/E6003101");
    // Not part of kAusgaben, hence not in the computed total. It is needed because Zaru_607908
    // compares the register with both shares of the home office: 700 deductible and 200
    // non-deductible make 900, which is too little for a register amount of 1000.
    const OperandRef arbeitszimmerNicht =
        einzelfeld("/ZARU/BAus/Beschr_abziehbar/Nicht_abziehbar/Arbeitszimmer/Sum/E6005102");
    const OperandRef lufWeinbau = einzelfeld("/LuF/Weinbau/GesamtSum/E6701101");
    const Liste lufForst{einzelfeld("/LuF/Forst_BAus_P51/GesamtSum/E6701501"),
                         einzelfeld("/LuF/Forst_BAus_P4/GesamtSum/E6701901")};
    // This is the one disposal total that abschreibungen leaves out of its disposal list, because
    // it is checked against the goods amount here instead of the residual book value.
    const OperandRef umlaufAbgaenge = einzelfeld("/AVZARU/Umlaufvermoegen/Sum/E6007517");
    // The depreciation of the building share. The disposal total E6007141 stands in the same
    // container and is used in abschreibungen, so the two identifiers are easy to mix up.
    const OperandRef gebaeudeteil = einzelfeld("/AVZARU/Arbeitszimmer/Anteil_Gebauede/Sum/E6007139");
    const OperandRef einnahmen = betriebseinnahmen();
    const std::string bausSumme = "/ZARU/BAus/Summe_BAus";

    // Inside a chain, presence tests accompany the value comparisons, so that a comparison counts
    // only when its fields are filled in. Where an empty field is itself the fault, a separate
    // chain or rule with sindAlleLeer covers it.
    return baueAlle({
        {"Zaru_600546", "/ZARU/BAus", pauschale,
         und({sindAlleVorhanden({pauschale}), vergleiche(kUngleich, zahl(pauschale), konst("0")),
              sindAlleVorhanden({einnahmen}), vergleiche(kGroesser, zahl(pauschale), zahl(einnahmen))}),
         "Der eingetragene Wert der Betriebsausgabenpauschale für bestimmte Berufsgruppen übersteigt die Summe der "
         "Betriebseinnahmen."},
        {"Zaru_600597", bausSumme, gesamt, pflichtfeld(gesamt),
         "Es liegt kein Eintrag zur Summe der Betriebsausgaben vor. Sofern Sie keine Betriebsausgaben haben oder diese "
         "nicht geltend machen möchten, tragen Sie bitte eine \"0\" in einer Ausgabenposition (zum Beispiel in Zeile "
         "66) ein."},
        {"Zaru_600604", bausSumme, gesamt,
         und({sindAlleVorhanden({gesamt}), vergleiche(kUngleich, zahl(gesamt), konst("0")), sindAlleLeer(alle)}),
         "Es wurde die Summe der Betriebsausgaben eingetragen, es wurden aber keine Einzelwerte angegeben."},
        {"Zaru_600614", bausSumme, gesamt, wertWeichtAb(gesamt, alle, errechnet),
         "Der bei der Summe der Betriebsausgaben eingetragene Wert entspricht nicht der sich rechnerisch ergebenden "
         "Summe aus den erklärten Einzelwerten."},
        {"Zaru_600699", "/ZARU/BAus", weinbau, bedingtePflicht({lufWeinbau}, {weinbau}),
         "Der sachliche Bebauungskostenrichtbetrag und Ausbaukostenrichtbeträge für Weinbaubetriebe (Zeile 12 des "
         "Vordrucks LuF) wurde nicht in die Anlage ZARU (Zeile 24) übertragen."},
        {"Zaru_600700", "/ZARU/BAus", weinbau, vergleichsRegel(weinbau, kUngleich, lufWeinbau),
         "Der sachliche Bebauungskostenrichtbetrag und Ausbaukostenrichtbeträge für Weinbaubetriebe wurde fehlerhaft "
         "übertragen (Wert in Zeile 24 der Anlage ZARU weicht vom Wert der Zeile 12 des Vordrucks LuF ab)."},
        {"Zaru_600701", "/ZARU/BAus", weinbau, bedingtePflicht({weinbau}, {lufWeinbau}),
         "Es wurde in der Anlage ZARU in Zeile 24 der sachliche Bebauungskostenrichtbetrag und "
         "Ausbaukostenrichtbeträge für Weinbaubetriebe erklärt, es fehlt jedoch der entsprechende Wert (Zeile 12) in "
         "der Anlage LuF."},
        // The item-without-total chain with its two tests the other way round.
        {"Zaru_600702", "/ZARU/BAus", forst, und({sindAlleLeer({forst}), istVorhanden(lufForst)}),
         "Die Betriebsausgabenpauschalen für Forstwirte (Zeilen 16 und/oder 20 des Vordrucks LuF) wurde nicht in die "
         "Anlage ZARU (Zeile 25) übertragen."},
        {"Zaru_600703", "/ZARU/BAus", forst, summeWeichtAb(forst, lufForst),
         "Die Betriebsausgabenpauschale für Forstwirte wurde fehlerhaft übertragen (Wert in Zeile 25 der Anlage ZARU "
         "weicht von der Summe der Werte in den Zeilen 16 und 20 des Vordrucks LuF ab)."},
        {"Zaru_600704", "/ZARU/BAus", forst, bedingtePflicht({forst}, lufForst),
         "Es wurde in der Anlage ZARU in Zeile 25 die Betriebsausgabenpauschale für Forstwirte erklärt, es fehlen "
         "jedoch die entsprechenden Werte (Zeilen 16 und/oder 20) in der Anlage LuF."},
        // Two chains: the amount below the register's, or no amount against a positive register amount.
        {"Zaru_607907", "/ZARU/BAus/Ware_Rohstoff_Hilfsstoff/Sum", waren,
         oder({und({sindAlleVorhanden({waren}), sindAlleVorhanden({umlaufAbgaenge}),
                    vergleiche(kKleiner, zahl(waren), zahl(umlaufAbgaenge))}),
               und({sindAlleLeer({waren}), sindAlleVorhanden({umlaufAbgaenge}),
                    vergleiche(kGroesser, zahl(umlaufAbgaenge), konst("0"))})}),
         "Der in Zeile 26 der Anlage ZARU erklärte Betrag darf nicht kleiner sein als der in Zeile 22 erklärte Betrag "
         "der Abgänge vom Umlaufvermögen laut Anlageverzeichnis."},
        {"Zaru_607908", "/ZARU/BAus/Beschr_abziehbar/Abziehbar/Arbeitszimmer/Sum", arbeitszimmer,
         oder({und({istVorhanden({arbeitszimmer, arbeitszimmerNicht}), sindAlleVorhanden({gebaeudeteil}),
                    vergleiche(kGroesser, zahl(gebaeudeteil), zahl(arbeitszimmerNicht) + zahl(arbeitszimmer))}),
               und({sindAlleLeer({arbeitszimmer, arbeitszimmerNicht}), sindAlleVorhanden({gebaeudeteil}),
                    vergleiche(kGroesser, zahl(gebaeudeteil), konst("0"))})}),
         "Die Summe der in Zeile 70 der Anlage ZARU erklärten Beträge darf nicht kleiner sein als der in Zeile 8 "
         "erklärte AfA/Auflösungsbetrag zu \"Gebäudeteil\" laut Anlageverzeichnis."},
    });
}

// ---- travel costs and private car use --------------------------------------------------------------

std::vector<RegelBeschreibung> fahrtkostenUndKfzNutzung() {
    // Subtracted from the expenses in betriebsausgabenSummen, but added to private use here,
    // because both are shares of the car costs that cannot exceed the costs themselves.
    const OperandRef arbeitsweg = einzelfeld("/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg/Sum/E6002701");
    const OperandRef privatnutzung = einzelfeld("/ZARU/BEin/Nutzung_Priv_Kfz/Sum/E6000901");
    // Covers movable assets in general and stands in for kfzAfA when the register has no
    // depreciation for cars.
    const OperandRef afaBeweglich = einzelfeld("/ZARU/BAus/AfA/E6002101");
    // The more exact figure for cars. Whether it is filled in decides which of the two note rules
    // applies.
    const OperandRef kfzAfA = einzelfeld("/AVZARU/Bewegliche_WG/KFZ/Sum/E6007321");
    const OperandRef zinsen = einzelfeld("/ZARU/BAus/Sonst_unbeschraenkt/Schuldzins_AnlageVerm/Sum/E6004202");
    // The four car-cost totals: leasing, taxes and insurance, other costs, vehicles outside the business.
    const Liste kfzKosten{einzelfeld("/ZARU/BAus/KFZ_u_Fahrtkosten/Leasing/Sum/E6005801"),
                          einzelfeld("/ZARU/BAus/KFZ_u_Fahrtkosten/Steuer_Versicherung_Maut/Sum/E6005903"),
                          einzelfeld("/ZARU/BAus/KFZ_u_Fahrtkosten/Sonst/Sum/E6006003"),
                          einzelfeld("/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Nutzungseinlage/Sum/E6006103")};
    // Joins front, middle and back into one list in that order. The front part is taken by value,
    // so it can be extended and returned without changing the caller's list.
    const auto mit = [](std::vector<OperandRef> vorn, const Liste& mitte, std::vector<OperandRef> hinten) {
        vorn.insert(vorn.end(), mitte.begin(), mitte.end());
        vorn.insert(vorn.end(), hinten.begin(), hinten.end());
        return vorn;
    };
    // Six operands with the general depreciation. Used for the missing-cost rule Zaru_600562 and
    // for the note that applies without car depreciation in the register.
    const Liste kostenMitAfA = mit({afaBeweglich}, kfzKosten, {zinsen});
    // The same costs and interest, but with the register's car depreciation in place of the
    // general one; including both would count the cars twice.
    const Liste kostenMitKfzAfA = mit({}, kfzKosten, {zinsen, kfzAfA});

    // Correction amount above 0 while every car-cost total is 0 or empty.
    std::vector<Bedingung> ohneKfzKosten{vergleiche(kGroesser, zahl(arbeitsweg), konst("0"))};
    // Adds one condition for each cost total, five in the end with the starting one, and und later
    // requires them together. A correction of 200 with leasing at 0 and the other three empty is
    // reported; a single total of 50 is enough to prevent it. The zero test and the empty test are
    // both needed, since an entered 0 is not an empty field.
    for (const OperandRef& k : kfzKosten)
        ohneKfzKosten.push_back(oder({vergleiche(kGleich, zahl(k), konst("0")), sindAlleLeer({k})}));
    // Shared by both note rules, which differ in the register condition and the cost list. Private
    // use of 4000 plus 1000 for commuting against costs of 4500 gives 5000 > 4500 and fires; equal
    // sums do not. The captured operands are locals, which is fine because the lambda is called
    // only within this function.
    const auto nutzungUebersteigt = [&](Bedingung anlageverzeichnis, const Liste& kosten) {
        return und({std::move(anlageverzeichnis), istVorhanden({privatnutzung, arbeitsweg}),
                    vergleiche(kGroesser, summe({privatnutzung, arbeitsweg}), summe(kosten))});
    };
    const std::string wege = "/ZARU/BAus/KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg/Sum";
    const std::string nutzung = "/ZARU/BEin/Nutzung_Priv_Kfz/Sum";
    // Ends inside an open bracket on purpose: each of the two messages goes on with its own list
    // of costs and closes the bracket itself.
    const std::string hinweisAnfang =
        "Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und "
        "Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht kommen "
        "(tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten";

    // Zaru_600576 requires kfzAfA to be present and Zaru_600577 requires it to be empty, so at
    // most one of them can fire for a form. They carry the final true that makes them notes; the
    // first two rules are ordinary ones.
    return baueAlle({
        {"Zaru_600562", wege, arbeitsweg, gegebenDannPflicht({arbeitsweg, privatnutzung}, kostenMitAfA),
         "Auf die Wege zwischen Wohnung und Betriebsstätte entfallende Kosten und/oder private Kfz-Nutzung angegeben, "
         "aber keine Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche Kraftfahrzeugkosten und andere "
         "Fahrkosten; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für Anlagevermögen)."},
        {"Zaru_600564", wege, arbeitsweg, und(ohneKfzKosten),
         "Der Korrekturbetrag zu den Kfz-Kosten für Wege zwischen Wohnung und Betriebsstätte kann nicht ohne Angabe "
         "von tatsächlichen beziehungsweise pauschalierten Kfz-Kosten vorliegen."},
        {"Zaru_600576", nutzung, privatnutzung, nutzungUebersteigt(sindAlleVorhanden({kfzAfA}), kostenMitKfzAfA),
         hinweisAnfang +
             " (laufende und feste Kosten), AfA auf Kraftfahrzeuge (gemäß Anlage AVZARU) und Schuldzinsen zur "
             "Finanzierung von Anschaffungs- und Herstellungskosten von Wirtschaftsgütern des Anlagevermögens).",
         true},
        {"Zaru_600577", nutzung, privatnutzung, nutzungUebersteigt(sindAlleLeer({kfzAfA}), kostenMitAfA),
         hinweisAnfang + "; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für Anlagevermögen).", true},
    });
}

// ---- depreciation ----------------------------------------------------------------------------------

std::vector<RegelBeschreibung> abschreibungen() {
    // This and the next operands are the main-form side of the depreciation rules. Those starting
    // with av are the register side, and the rules below compare the two.
    const OperandRef unbeweglich = einzelfeld(kAfA + "/E6001901");
    const OperandRef immateriell = einzelfeld(kAfA + "/E6002001");
    const OperandRef beweglich = einzelfeld(kAfA + "/E6002101");
    const OperandRef sonderAfA = einzelfeld(kAfA + "/E6002201");
    // Compared with hinzurechnungen and not with the register. Without any addition Zaru_600563
    // applies; with additions of 3000 and 1000 a reduction of 4500 exceeds 4000 and triggers
    // Zaru_600573.
    const OperandRef herabsetzung = einzelfeld(kAfA + "/Herabsetzung_P7g/Sum/E6003102");
    // Its counterpart is the list of eleven disposal totals, so a change to that list affects
    // three rules at once: the missing transfer, the missing register value and the differing sum.
    const OperandRef restbuchwert = einzelfeld(kWeitereAfA + "/E6002401");
    const OperandRef sammelposten = einzelfeld(kWeitereAfA + "/E6003302");
    // Read for its presence only. Without it Zaru_600563 stays silent, because the group test
    // would have no legal form to work on.
    const OperandRef rechtsform = einzelfeld("/ZARU/Allg/E6000602");
    // The same form field under a second name, through which the chain tests the group instead of
    // the entered value. The three indexes are written by hand and have to match the depth of
    // /ZARU/Allg/E6000602. The group "KOE" is exempt from Zaru_600563.
    const OperandRef rechtsformgruppe = feldMitZweitname("E6000602", {1, 1, 1}, "Rechtsformgruppe");
    // Five totals that are treated as one amount: Zaru_600563 asks whether they are all empty,
    // Zaru_600573 uses their sum.
    const Liste hinzurechnungen{einzelfeld("/ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm5/Sum/E6009607"),
                                einzelfeld("/ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm4/Sum/E6009606"),
                                einzelfeld("/ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm3/Sum/E6007302"),
                                einzelfeld("/ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm2/Sum/E6007402"),
                                einzelfeld("/ZARU/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm1/Sum/E6007502")};

    const OperandRef avGrundstueck = einzelfeld("/AVZARU/Grundstueck/GesamtSum/E6007071");
    const OperandRef avImmateriell = einzelfeld("/AVZARU/Immaterielle_WG/Sum/E6007227");
    // Differs from the special depreciation of the same container, E6007371 in the next list, by
    // the last digit only.
    const OperandRef avBeweglich = einzelfeld("/AVZARU/Bewegliche_WG/GesamtSum/E6007372");
    const OperandRef avSammelposten = einzelfeld("/AVZARU/GesamtSum/E6017399");
    // Two register amounts feed the single field sonderAfA: 300 for buildings and 700 for movable
    // assets require 1000 there.
    const Liste avSonderAfA{einzelfeld("/AVZARU/Grundstueck/Gebaeude/Sum/E6007045"),
                            einzelfeld("/AVZARU/Bewegliche_WG/GesamtSum/E6007371")};
    // The disposal totals of every asset class but current assets.
    const Liste abgaenge{einzelfeld("/AVZARU/Grundstueck/Grund_u_Boden/Sum/E6007021"),
                         einzelfeld("/AVZARU/Grundstueck/Gebaeude/Sum/E6007041"),
                         einzelfeld("/AVZARU/Grundstueck/Andere/Sum/E6007061"),
                         einzelfeld("/AVZARU/Arbeitszimmer/Anteil_Grund_u_Boden/Sum/E6007121"),
                         einzelfeld("/AVZARU/Arbeitszimmer/Anteil_Gebauede/Sum/E6007141"),
                         einzelfeld("/AVZARU/Immaterielle_WG/Sum/E6007228"),
                         einzelfeld("/AVZARU/Bewegliche_WG/KFZ/Sum/E6007323"),
                         einzelfeld("/AVZARU/Bewegliche_WG/Buero/Sum/E6007343"),
                         einzelfeld("/AVZARU/Bewegliche_WG/Andere/Sum/E6007363"),
                         einzelfeld("/AVZARU/Finanzanlage/Unternehmensanteile/Sum/E6007421"),
                         einzelfeld("/AVZARU/Finanzanlage/Andere/Sum/E6007441")};
    const std::string p7g = kAfA + "/Herabsetzung_P7g/Sum";
    // Starts after the verb, because the three messages that use it need "wurde" or "wurden"
    // depending on their subject.
    const std::string abweichung = "fehlerhaft übertragen (Wert in Anlage ZARU weicht vom Wert in Anlage AVZARU ab).";

    // From Zaru_606840 on, each carried amount has three rules. With immaterial assets as the
    // example: 500 in the register only gives Zaru_606847, 500 in the main form only gives
    // Zaru_607902, and 500 against 450 gives Zaru_606839. The argument order sets the direction:
    // the first list is what was given, the second what is then required. The main-form field is
    // reported in every case, including those where the register value is missing.
    return baueAlle({
        {"Zaru_600563", p7g, herabsetzung,
         und({sindAlleVorhanden({herabsetzung}), sindAlleVorhanden({rechtsform}),
              wertNichtInMenge(rechtsformgruppe, {"KOE"}), sindAlleLeer(hinzurechnungen)}),
         "Es werden Herabsetzungsbeträge nach § 7g Absatz 2 Satz 3 EStG geltend gemacht, obwohl keine "
         "Hinzurechnungsbeträge nach § 7g Absatz 2 Satz 1 EStG erklärt werden."},
        {"Zaru_600573", p7g, herabsetzung,
         und({sindAlleVorhanden({herabsetzung}), istVorhanden(hinzurechnungen),
              vergleiche(kGroesser, zahl(herabsetzung), summe(hinzurechnungen))}),
         "Die geltend gemachten Herabsetzungsbeträge dürfen die Hinzurechnungsbeträge nicht übersteigen (§ 7g Absatz 2 "
         "EStG)."},
        // Register amount not carried into the main form.
        {"Zaru_606840", kAfA, unbeweglich, bedingtePflicht({avGrundstueck}, {unbeweglich}),
         "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte aus dem Anlageverzeichnis wurde nicht in die "
         "Anlage ZARU (AfA auf unbewegliche Wirtschaftsgüter) übertragen."},
        {"Zaru_606847", kAfA, immateriell, bedingtePflicht({avImmateriell}, {immateriell}),
         "Die Summe der AfA auf immaterielle Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage ZARU "
         "(AfA auf immaterielle Wirtschaftsgüter) übertragen."},
        {"Zaru_607847", kAfA, sonderAfA, gegebenDannPflicht(avSonderAfA, {sonderAfA}),
         "Die Summe der Beträge der Sonderabschreibungen nach § 7b EStG für Grundstücke und grundstücksgleiche Rechte "
         "(Gebäude) und § 7g Absatz 5 und 6 EStG für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht "
         "in die Anlage ZARU (Sonderabschreibungen nach § 7b und § 7g Absatz 5 und 6 EStG) übertragen."},
        {"Zaru_607849", kAfA, beweglich, bedingtePflicht({avBeweglich}, {beweglich}),
         "Die Summe der AfA für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage ZARU "
         "(AfA auf bewegliche Wirtschaftsgüter) übertragen."},
        {"Zaru_607851", kWeitereAfA, sammelposten, bedingtePflicht({avSammelposten}, {sammelposten}),
         "Der auf dem Anlageverzeichnis angegebene Betrag aus der Auflösung des Sammelpostens (Summe) wurde nicht in die "
         "Anlage ZARU (Auflösung Sammelposten nach § 6 Absatz 2a EStG) übertragen."},
        {"Zaru_607900", kWeitereAfA, restbuchwert, gegebenDannPflicht(abgaenge, {restbuchwert}),
         "Die Summe der Abgänge aus dem Anlageverzeichnis ohne Zeile 22 wurde nicht in die Anlage ZARU (Restbuchwert der "
         "ausgeschiedenen Anlagegüter) übertragen."},
        // Main-form amount without its register counterpart.
        {"Zaru_607901", kAfA, unbeweglich, bedingtePflicht({unbeweglich}, {avGrundstueck}),
         "Es wurde in der Anlage ZARU AfA auf Grundstücke und grundstücksgleiche Rechte erklärt, es fehlt jedoch der "
         "entsprechende Wert (Zeile 6) in der Anlage AVZARU."},
        {"Zaru_607902", kAfA, immateriell, bedingtePflicht({immateriell}, {avImmateriell}),
         "Es wurde in der Anlage ZARU die AfA auf immaterielle Wirtschaftsgüter erklärt, es fehlt jedoch der "
         "entsprechende Wert (Zeile 9) in der Anlage AVZARU."},
        {"Zaru_607903", kAfA, beweglich, bedingtePflicht({beweglich}, {avBeweglich}),
         "Es wurde in der Anlage ZARU die AfA auf bewegliche Wirtschaftsgüter erklärt, es fehlt jedoch der "
         "entsprechende Wert (Zeile 13) in der Anlage AVZARU."},
        {"Zaru_607904", kAfA, sonderAfA, bedingtePflicht({sonderAfA}, avSonderAfA),
         "Es wurde in der Anlage ZARU eine Sonderabschreibung nach § 7b und § 7g Absatz 5 und 6 EStG erklärt, auf der "
         "Anlage AVZARU wurde jedoch keine Sonderabschreibung nach § 7b und § 7g Absatz 5 und 6 EStG in den Zeilen 4 "
         "und 13 angegeben."},
        {"Zaru_607905", kWeitereAfA, restbuchwert, bedingtePflicht({restbuchwert}, abgaenge),
         "Es wurde in der Anlage ZARU ein Restbuchwert der ausgeschiedenen Wirtschaftsgüter erklärt, es fehlen jedoch "
         "die entsprechenden Werte in der Anlage AVZARU."},
        {"Zaru_607906", kWeitereAfA, sammelposten, bedingtePflicht({sammelposten}, {avSammelposten}),
         "Es wurde in der Anlage ZARU die Auflösung eines Sammelpostens nach § 6 Absatz 2a EStG erklärt, es fehlt "
         "jedoch der entsprechende Wert (Zeile 19) in der Anlage AVZARU."},
        // Transferred amount differs from the register.
        {"Zaru_606839", kAfA, immateriell, vergleichsRegel(immateriell, kUngleich, avImmateriell),
         "Die AfA/Auflösungsbeträge für immaterielle Wirtschaftsgüter wurden " + abweichung},
        {"Zaru_606846", kAfA, unbeweglich, vergleichsRegel(unbeweglich, kUngleich, avGrundstueck),
         "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte wurde " + abweichung},
        {"Zaru_607846", kWeitereAfA, sammelposten, vergleichsRegel(sammelposten, kUngleich, avSammelposten),
         "Der Betrag aus der Auflösung des Sammelpostens (Anlage ZARU) entspricht nicht dem Wert laut "
         "Anlageverzeichnis."},
        {"Zaru_607850", kAfA, beweglich, vergleichsRegel(beweglich, kUngleich, avBeweglich),
         "Die Summe der AfA auf bewegliche Wirtschaftsgüter wurde " + abweichung},
        // Transferred amount differs from the sum of its register parts.
        {"Zaru_600657", kWeitereAfA, restbuchwert, summeWeichtAb(restbuchwert, abgaenge),
         "Die Summe der in der Anlage AVZARU erklärten Abgänge (Summe der Werte aus der Spalte \"Abgänge\" ohne "
         "Abgänge des Umlaufvermögens) entspricht nicht den Restbuchwerten der ausgeschiedenen Wirtschaftsgüter in der "
         "Anlage ZARU."},
        {"Zaru_607848", kAfA, sonderAfA, summeWeichtAb(sonderAfA, avSonderAfA),
         "Die Summe der Sonderabschreibung nach § 7b und § 7g Absatz 5 und 6 EStG wurde fehlerhaft übertragen (Wert in "
         "Anlage ZARU weicht von Summe der Beträge in den Zeilen 4 und 13 der Anlage AVZARU ab)."},
    });
}

// ---- carry-over of totals ----------------------------------------------------------------------------

// A carry-over: the source value entered again as the target. Three rules with consecutive numbers,
// all reported on the target: target without source, source not carried over, values differ.
struct Uebertrag {
    // Full path of the field that receives the value. Its container is cut from this path and
    // becomes the place of all three rules.
    const char* ziel;
    const char* quelle;
    // In the order of the rules: target without source, source not carried over, values differ.
    // The messages use the same order, so an index has to mean the same case in both arrays.
    std::array<int32_t, 3> nummern;
    std::array<const char*, 3> meldungen;
};

// Expands each entry into its three rules, so a further carry-over needs a new entry and no new
// logic.
std::vector<RegelBeschreibung> uebertraege() {
    // The entries build on each other in the form. The second target, E6005201, is also an item in
    // kAusgaben and so enters the computed total of expenses, and that total is the source of the
    // fourth entry. The third entry does the same for operating income.
    const Uebertrag liste[] = {
        {"/ZARU/BEin/Weitere_Angabe/E6001101",
         "/ZARU/Erg_Angabe/Rueckl_stille_Reserve/Aufloesung/GesamtSum/E6006302",
         {604008, 604009, 604010},
         {"Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung "
          "der Summe Betriebseinnahmen eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Auflösung der "
          "Rücklagen und Ausgleichsposten) wurde jedoch nicht angegeben.",
          "Die Gesamtsumme aus der Auflösung der Rücklagen und Ausgleichsposten wurde nicht in das Berechnungsschema zur "
          "Ermittlung der Summe Betriebseinnahmen übertragen.",
          "Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde fehlerhaft übertragen."}},
        {"/ZARU/BAus/Sonst_unbeschraenkt/Rueckl_stille_Rerserve_Ausgleichsp/E6005201",
         "/ZARU/Erg_Angabe/Rueckl_stille_Reserve/Bildung_Uebertragung/GesamtSum/E6006301",
         {604018, 604019, 604020},
         {"Der Wert für die Rücklagen, stillen Reserven und/oder Ausgleichsposten wurde in das Berechnungsschema zur "
          "Ermittlung der Summe Betriebsausgaben eingetragen. Der zu übertragende Wert selbst (Gesamtsumme "
          "Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten) wurde jedoch nicht angegeben.",
          "Die Gesamtsumme aus Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten wurde nicht in "
          "das Berechnungsschema zur Ermittlung der Summe Betriebsausgaben übertragen.",
          "Der Wert für die Bildung/Übertragung von Rücklagen und/oder stillen Reserven und/oder Ausgleichsposten wurde "
          "fehlerhaft übertragen."}},
        {"/ZARU/Ermittlung_Gewinn/Uebertrag/E6005501",
         "/ZARU/BEin/Weitere_Angabe/E6001201",
         {604028, 604029, 604030},
         {"Die Summe der Betriebseinnahmen wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. Der zu "
          "übertragende Wert selbst (Summe Betriebseinnahmen) wurde jedoch nicht angegeben.",
          "Die Summe der Betriebseinnahmen wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns übertragen.",
          "Der Wert der Summe der Betriebseinnahmen wurde fehlerhaft übertragen."}},
        {"/ZARU/Ermittlung_Gewinn/Uebertrag/E6005601",
         "/ZARU/BAus/Summe_BAus/E6005301",
         {604038, 604039, 604040},
         {"Die Summe der Betriebsausgaben wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. Der zu "
          "übertragende Wert selbst (Summe Betriebsausgaben) wurde jedoch nicht angegeben.",
          "Die Summe der Betriebsausgaben wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns übertragen.",
          "Der Wert der Summe der Betriebsausgaben wurde fehlerhaft übertragen."}},
    };
    // Four entries with three rules each make twelve. The braces in the push_back calls leave out
    // the note flag, so all of them are ordinary rules.
    std::vector<Einzelregel> regeln;
    for (const Uebertrag& u : liste) {
        const std::string zielPfad = u.ziel;
        // Cuts off the last element and its slash: "/ZARU/BEin/Weitere_Angabe/E6001101" becomes
        // "/ZARU/BEin/Weitere_Angabe", which is the form baue needs.
        const std::string ort = zielPfad.substr(0, zielPfad.rfind('/'));
        const OperandRef ziel = einzelfeld(zielPfad);
        const OperandRef quelle = einzelfeld(u.quelle);
        const auto name = [&](int32_t n) { return "Zaru_" + std::to_string(n); };
        // Target given, source required. The next rule has the same two operands swapped, and
        // exchanging them would attach each message to the opposite case.
        regeln.push_back({name(u.nummern[0]), ort, ziel, bedingtePflicht({ziel}, {quelle}), u.meldungen[0]});
        regeln.push_back({name(u.nummern[1]), ort, ziel, bedingtePflicht({quelle}, {ziel}), u.meldungen[1]});
        // Covers the case the two presence rules leave open, namely a source and a target that are
        // both filled in but unequal, such as 1200 carried over as 1020.
        regeln.push_back({name(u.nummern[2]), ort, ziel, vergleichsRegel(ziel, kUngleich, quelle), u.meldungen[2]});
    }
    return baueAlle(regeln);
}

}  // namespace

// Gives every caller a reference to the same table, which lives until the program ends, so nobody
// has to copy or free it.
const RegelTabelle& expenseTotalsRules() {
    // Built on the first call and only once, even when several threads arrive together, because
    // the language guards the initialisation of local statics. If building throws, the next call
    // tries again.
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle;
        // The five functions share one signature, so the braced list can hold them as plain
        // function pointers. Their order here is the order of the rule blocks in the table. A new
        // part takes effect only once it is listed here.
        for (auto teil : {steuerfreieEinnahmen, betriebsausgabenSummen, fahrtkostenUndKfzNutzung, abschreibungen,
                          uebertraege})
            for (RegelBeschreibung& r : teil()) alle.push_back(std::move(r));
        // The collected vector is handed over by move, since it is not needed again after this.
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
