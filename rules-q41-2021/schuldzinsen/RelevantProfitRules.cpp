// Section I of the supplement, the relevant profit (lines 4 to 9), against the main form's
// income and expenses.
#include "rules-q41-2021/schuldzinsen/SupplementRuleParts.h"

namespace oska_q41_2021::schuldzinsen {

using namespace engine;  // the rule notation

namespace {

const std::string kGuV = "/SZ/Erm_Massgeblicher_GuV";

// Compares the two head lines with the main form and demands that they be filled in. The
// comparisons need the supplement's own line to be given, so an empty line is left to 606657. That
// rule first asks for the supplement itself; without this test it would also fire for every
// declaration that has none, since both lines are then empty.
std::vector<RegelBeschreibung> kopfzeilen() {
    const OperandRef zeile4 = einzelfeld(kGuV + "/E6014101");
    const OperandRef zeile5 = einzelfeld(kGuV + "/E6014201");
    const OperandRef zaruEinnahmen = einzelfeld("/ZARU/BEin/Weitere_Angabe/E6001201");
    const OperandRef zaruAusgaben = einzelfeld("/ZARU/BAus/Summe_BAus/E6005301");
    // The main form's line is not tested: an empty one compares as zero.
    const auto gleichZaru = [](const OperandRef& sz, const OperandRef& zaru) {
        return und({sindAlleVorhanden({sz}), vergleiche(kUngleich, zahl(sz), zahl(zaru))});
    };
    return baueAlle({
        {606656, kGuV, zeile4, gleichZaru(zeile4, zaruEinnahmen),
         "Die in Anlage SZ eingetragenen Einnahmen in Zeile 4 entsprechen nicht den eingegebenen Einnahmen laut "
         "Zeile 22 der Anlage ZARU."},
        {606657, kGuV, zeile4, und({anlageSZVorhanden(), istEinerLeer({zeile4, zeile5})}),
         "In der Anlage SZ fehlt eine Eintragung zu den Betriebseinnahmen in Zeile 4 und zu den Betriebsausgaben in "
         "Zeile 5."},
        {606658, kGuV, zeile5, gleichZaru(zeile5, zaruAusgaben),
         "Die in Anlage SZ eingetragenen Ausgaben in Zeile 5 entsprechen nicht den eingegebenen Ausgaben laut Zeile "
         "88 der Anlage ZARU."},
    });
}

// An item group of section I: its container, its fields, the numbers of its three rules and what
// its items are, as the messages name them.
struct Korrektur {
    // The name of one path element below kGuV, without slashes; korrekturen() adds them.
    const char* gruppe;
    // This and the next two are bare field identifiers. aufstellungsRegeln() places the total one
    // level below the group and the other two in its rows.
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    // The three numbers stand in the order total missing, sum differing, row incomplete, the same
    // order as in Aufstellung.
    int32_t nummerOhneSumme;
    int32_t nummerSumme;
    int32_t nummerZeile;
    const char* posten;  // "zu steuerfreien Gewinnen, ... ": follows "Einzelbetrag" and "Einzelwerten"
    const char* zeile;   // where the row message names them otherwise, after "Die Bezeichnung und der Betrag"
};

// A null last member makes the row message reuse the first wording. The partnership group sets it
// because its wording after "Der Betrag" needs another grammatical case than after "Einzelbetrag".
// The wordings end without a blank, as the text appended to them starts with one; the comma
// closing the first one ends its relative clause.
const Korrektur kKorrekturen[] = {
    {"Steuerfreier_Gewinn", "E6014301", "E6014302", "E6014303", 606659, 606660, 606661,
     "zu steuerfreien Gewinnen, die nicht in der Anlage ZARU enthalten sind,", nullptr},
    {"Nicht_abziehb_Betriebsausgaben", "E6014401", "E6014402", "E6014403", 606662, 606663, 606664,
     "zu nicht abziehbaren Betriebsausgaben", nullptr},
    {"Personengesellsch_Kostentraegergem", "E6014501", "E6014502", "E6014503", 606665, 606666, 606667,
     "zu Gewinnen/Verlusten aus Beteiligungen an vermögensverwaltenden Personengesellschaften und "
     "Ergebnisanteilen aus Kostenträgergemeinschaften (in Zeile 103 der Anlage ZARU enthalten)",
     "der Gewinne/Verluste aus Beteiligungen an vermögensverwaltenden Personengesellschaften und die "
     "Ergebnisanteile aus Kostenträgergemeinschaften (in Zeile 103 der Anlage ZARU enthalten)"},
    {"Verausserung_Aufgabe", "E6014601", "E6014602", "E6014603", 606668, 606669, 606670,
     "zu Veräußerungs-/Aufgabegewinnen beziehungsweise Veräußerungs-/Aufgabeverlusten und Hinzu-/Abrechnungen "
     "beim Wechsel der Gewinnermittlungsart",
     nullptr},
};

// Turns each table entry into an Aufstellung and collects the three rules made from it, so the
// four groups give twelve rules, 606659 to 606670, in table order.
std::vector<RegelBeschreibung> korrekturen() {
    // The leading blank separates this from the item wording it is appended to.
    const std::string ermittlung = " bei der Ermittlung des maßgeblichen Gewinns/Verlusts";
    std::vector<RegelBeschreibung> regeln;
    for (const Korrektur& k : kKorrekturen) {
        const std::string posten = std::string(k.posten) + ermittlung;
        // The braced list fills Aufstellung by position. Several neighbouring members share a
        // type, so a swapped pair would compile and only show up as wrong fields or messages. The
        // returned vector lives until the loop ends, which allows its elements to be moved out.
        for (RegelBeschreibung& r : aufstellungsRegeln({
                 kGuV + "/" + k.gruppe,
                 k.summe,
                 k.bezeichnung,
                 k.betrag,
                 k.nummerOhneSumme,
                 k.nummerSumme,
                 k.nummerZeile,
                 "Es wurde ein Einzelbetrag " + posten + " angegeben, aber nicht der Gesamtbetrag.",
                 "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + posten +
                     " stimmt nicht mit dem erklärten Gesamtbetrag überein.",
                 "Die Bezeichnung und der Betrag " + std::string(k.zeile != nullptr ? k.zeile : k.posten) + ermittlung +
                     " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
             }))
            regeln.push_back(std::move(r));
    }
    return regeln;
}

std::vector<RegelBeschreibung> summenGegenZaru() {
    const std::string nichtAbziehbar = kGuV + "/Nicht_abziehb_Betriebsausgaben/Sum";
    const std::string beteiligungen = kGuV + "/Personengesellsch_Kostentraegergem/Sum";
    const std::string veraeusserung = kGuV + "/Verausserung_Aufgabe/Sum";
    const std::string beschraenkt = "/ZARU/BAus/Beschr_abziehbar/Nicht_abziehbar";
    const std::string fahrt = "/ZARU/BAus/KFZ_u_Fahrtkosten";
    const OperandRef zeile7 = einzelfeld(nichtAbziehbar + "/E6014401");
    const OperandRef zeile8 = einzelfeld(beteiligungen + "/E6014501");
    const OperandRef zeile9 = einzelfeld(veraeusserung + "/E6014601");
    const OperandRef zaru67 = einzelfeld(beschraenkt + "/Geschenke/Sum/E6004001");
    const OperandRef zaru68 = einzelfeld(beschraenkt + "/Bewirtung/Sum/E6004101");
    const OperandRef zaru70 = einzelfeld(beschraenkt + "/Arbeitszimmer/Sum/E6005102");
    const OperandRef zaru71 = einzelfeld(beschraenkt + "/Sonst/Sum/E6004301");
    const OperandRef zaru85 = einzelfeld(fahrt + "/Fahrtkosten_Arbeitsweg/Sum/E6002701");
    const OperandRef zaru86 = einzelfeld(fahrt + "/Entfernungspausch_Familienheimfahrt/Sum/E6003702");
    const OperandRef zaruBerufsgruppen = einzelfeld("/ZARU/BAus/E6002304");
    const OperandRef zaru102 = einzelfeld("/ZARU/Ermittlung_Gewinn/Wechsel_Gewinnermittlung/Sum/E6006702");
    const OperandRef zaru103 = einzelfeld("/ZARU/Ermittlung_Gewinn/Ergebnisanteil_Bet_PersG/Sum/E6006703");
    // A code and not an amount, hence its comparison as text. Any value other than "2" keeps
    // 606675 silent.
    const OperandRef zaruZeile9 = einzelfeld("/ZARU/Allg/E6000502");

    const Liste nichtAbziehbareZaru{zaru67, zaru68, zaru70, zaru71, zaru85, zaru86};
    // The vineyard guide amounts, the two forestry flat rates and the flat rate of certain professions.
    const Liste pauschalen{einzelfeld("/LuF/Weinbau/GesamtSum/E6701101"),
                           einzelfeld("/LuF/Forst_BAus_P51/GesamtSum/E6701501"),
                           einzelfeld("/LuF/Forst_BAus_P4/GesamtSum/E6701901"), zaruBerufsgruppen};
    const Zahl null = konst("0");

    return baueAlle({
        // Line 86 counts positively here; lines 70 and 71 count by any non-zero value of their own.
        {606671, nichtAbziehbar, zeile7,
         und({anlageSZVorhanden(), sindAlleLeer({zeile7}), istVorhanden(nichtAbziehbareZaru),
              oder({vergleiche(kGroesser, summe({zaru67, zaru68, zaru85, zaru86}), null),
                    vergleiche(kUngleich, zahl(zaru70), null), vergleiche(kUngleich, zahl(zaru71), null)}),
              sindAlleLeer(pauschalen)}),
         "Bei der Ermittlung der nicht abziehbaren Schuldzinsen wurde keine Eintragung zu nicht abziehbaren "
         "Betriebsausgaben in Zeile 7 vorgenommen, obwohl in der Anlage ZARU nicht abziehbare Betriebsausgaben (in "
         "Zeile 67, 68, 70, 71, 85 und/oder 86) vorliegen."},
        {606672, nichtAbziehbar, zeile7,
         und({sindAlleVorhanden({zeile7}), istVorhanden(nichtAbziehbareZaru),
              vergleiche(kKleiner, zahl(zeile7), summe({zaru67, zaru68, zaru70, zaru71, zaru85}) - zahl(zaru86)),
              sindAlleLeer(pauschalen)}),
         "Bei der Ermittlung der nicht abziehbaren Schuldzinsen müssen die nicht abziehbaren Betriebsausgaben in "
         "Zeile 7 mindestens der Summe der in der Anlage ZARU erklärten nicht abziehbaren Betriebsausgaben "
         "entsprechen (Zeile 67 + Zeile 68 + Zeile 70 + Zeile 71 + Zeile 85 - Zeile 86). Gegebenenfalls können "
         "weitere Beträge vorliegen, die zusätzlich in Zeile 7 zu berücksichtigen sind (zum Beispiel (Teil-) "
         "Beträge aus Zeile 87 der Anlage ZARU)."},
        {606673, beteiligungen, zeile8, bedingtePflicht({zeile8}, {zaru103}),
         "Bei der Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG wurden Ergebnisanteile aus "
         "Kostenträgergemeinschaften oder vermögensverwaltenden Personengesellschaften in Zeile 8 berücksichtigt, "
         "obwohl in der Anlage ZARU keine Ergebnisanteile aus Beteiligungen an Personengesellschaften (Zeile 103) "
         "angesetzt worden sind."},
        // The main form's line 9 empty, or "2" (transferred free of charge), compared as text.
        {606675, veraeusserung, zeile9,
         und({sindAlleVorhanden({zeile9}), vergleiche(kUngleich, zahl(zeile9), null),
              oder({sindAlleLeer({zaruZeile9}),
                    und({sindAlleVorhanden({zaruZeile9}), vergleiche(kGleich, text(zaruZeile9), "2")})}),
              sindAlleLeer({zaru102})}),
         "Bei der Ermittlung der nicht abziehbaren Schuldzinsen wurden ein Veräußerungs-/Aufgabegewinn/-verlust "
         "und/oder Hinzu-/Abrechnungen beim Wechsel der Gewinnermittlungsart in Zeile 9 eingegeben, obwohl der "
         "Betrieb im Wirtschaftsjahr laut Zeile 9 der Anlage ZARU weder veräußert/aufgegeben wurde noch "
         "Hinzu-/Abrechnungen beim Wechsel der Gewinnermittlungsart in der Anlage ZARU (in Zeile 102) vorliegen."},
        {606676, veraeusserung, zeile9,
         und({anlageSZVorhanden(), sindAlleLeer({zeile9}), sindAlleVorhanden({zaru102}),
              vergleiche(kUngleich, zahl(zaru102), null)}),
         "Bei der Ermittlung der nicht abziehbaren Schuldzinsen wurde keine Eintragung zum "
         "Veräußerungs-/Aufgabegewinn/-verlust und/oder Hinzu-/Abrechnungen beim Wechsel der Gewinnermittlungsart in "
         "Zeile 9 vorgenommen, obwohl in der Anlage ZARU Hinzu-/Abrechnungen beim Wechsel der Gewinnermittlungsart "
         "(in Zeile 102) vorliegen."},
    });
}

}  // namespace

// Joins the three parts in the order of the list: head lines, item groups, ties to the main form.
// The list holds function pointers, so a further part needs the same signature. Every call returns
// a fresh vector that lives through the inner loop, so moving its elements is fine.
std::vector<RegelBeschreibung> massgeblicherGewinn() {
    std::vector<RegelBeschreibung> regeln;
    for (auto teil : {kopfzeilen, korrekturen, summenGegenZaru})
        for (RegelBeschreibung& r : teil()) regeln.push_back(std::move(r));
    return regeln;
}

}  // namespace oska_q41_2021::schuldzinsen
