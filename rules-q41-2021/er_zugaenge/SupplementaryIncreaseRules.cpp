// Every increase class has item rows ("Einz", rows 1 to 99) with up to three amount columns and
// one sum per column ("Sum"). Per class and column the families build two rules, both reported on
// the sum: the odd number for items without their sum, the even one for a sum that differs from
// the items. The designation, low-value and partner-block rules are written out.
#include "rules-q41-2021/er_zugaenge/SupplementaryIncreaseRules.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// The three amount columns as the messages name them.
struct Spalte {
    const char* ohneSumme;  // "Bei … wurden für"
    const char* abweichung; // "… Einzelwerten bei … für"
};
const Spalte kSpalten[] = {
    {"Bei Mehrbeträgen zu Beginn des Gewinnermittlungszeitraums",
     "bei Mehrbeträgen zu Beginn des Gewinnermittlungszeitraums"},
    {"Bei gewinnneutralen Zu- und Abgängen bei Mehrbeträgen", "bei gewinnneutralen Zu- und Abgängen bei Mehrbeträgen"},
    {"Bei gewinnwirksamen Erhöhungen und Minderungen der Mehrbeträge",
     "bei gewinnwirksamen Erhöhungen und Minderungen der Mehrbeträge"},
};

struct Paar {
    const char* posten;  // item field; nullptr: the class has no such column
    const char* summe;
    int32_t fehltRegel;     // items without their sum
    int32_t weichtAbRegel;  // a sum that differs from the items
};

struct Klasse {
    const char* segment;  // below "/ER/Mehrbetrag/"
    const char* wortlaut;  // the class as the messages name it
    Paar spalten[3];
    const char* bezeichnung;  // designation field of the item rows
    int32_t bezeichnungsRegel;
};

// The pairing of item and sum fields is the form's own; it follows no numbering scheme.
const Klasse kKlassen[] = {
    {"Grund_u_Boden", "Grund und Boden",
     {{"E6607012", "E6607013", 669001, 669002},
      {"E6607014", "E6607015", 669003, 669004},
      {"E6607016", "E6607017", 669005, 669006}},
     "E6607011", 666500},
    {"Gebaeude", "Gebäude",
     {{"E6607032", "E6607033", 669011, 669012},
      {"E6607034", "E6607035", 669013, 669014},
      {"E6607036", "E6607037", 669015, 669016}},
     "E6607031", 666501},
    {"Andere", "Andere (zum Beispiel grundstücksgleiche Rechte)",
     {{"E6607052", "E6607053", 669021, 669022},
      {"E6607054", "E6607055", 669023, 669024},
      {"E6607056", "E6607057", 669025, 669026}},
     "E6607051", 666502},
    {"Immaterielle_WG", "Immaterielle Wirtschaftsgüter",
     {{"E6607245", "E6607224", 669031, 669032},
      {"E6607246", "E6607225", 669033, 669034},
      {"E6607247", "E6607226", 669035, 669036}},
     "E6607244", 666515},
    {"KFZ", "Kraftfahrzeuge",
     {{"E6607312", "E6607313", 669041, 669042},
      {"E6607314", "E6607315", 669043, 669044},
      {"E6607316", "E6607317", 669045, 669046}},
     "E6607311", 666507},
    {"Buero", "Büroausstattung",
     {{"E6607332", "E6607333", 669051, 669052},
      {"E6607334", "E6607335", 669053, 669054},
      {"E6607336", "E6607337", 669055, 669056}},
     "E6607331", 666508},
    {"Andere_bewegl_WG", "Andere bewegliche Wirtschaftsgüter",
     {{"E6607352", "E6607353", 669061, 669062},
      {"E6607354", "E6607355", 669063, 669064},
      {"E6607356", "E6607357", 669065, 669066}},
     "E6607351", 666509},
    {"Sammel", "Sammelposten",
     {{"E6607612", "E6607613", 669071, 669072},
      {"E6607614", "E6607615", 669073, 669074},
      {"E6607384", "E6607393", 669075, 669076}},
     "E6607381", 666514},
    {"Geringwertiges_WG", "geringwertige Wirtschaftsgüter nach § 6 Absatz 2 EStG",
     {{nullptr, nullptr, 0, 0},
      {"E6607634", "E6607635", 669083, 669084},
      {"E6607636", "E6607637", 669085, 669086}},
     "E6607631", 666520},
    {"Unternehmensanteile", "Anteile an Unternehmen",
     {{"E6607412", "E6607413", 669101, 669102},
      {"E6607414", "E6607415", 669103, 669104},
      {"E6607416", "E6607417", 669105, 669106}},
     "E6607411", 666510},
    {"Andere_Finanzanlagen", "Andere Finanzanlagen",
     {{"E6607432", "E6607433", 669111, 669112},
      {"E6607434", "E6607435", 669113, 669114},
      {"E6607436", "E6607437", 669115, 669116}},
     "E6607431", 666512},
    {"Umlaufvermoegen", "Umlaufvermögen",
     {{"E6607512", "E6607513", 669121, 669122},
      {"E6607534", "E6607535", 669123, 669124},
      {"E6607514", "E6607515", 669125, 669126}},
     "E6607511", 666513},
    {"Rueckl_6c_6b", "Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR",
     {{"E6607712", "E6607713", 669131, 669132},
      {"E6607714", "E6607715", 669133, 669134},
      {"E6607716", "E6607717", 669135, 669136}},
     "E6607711", 666521},
    {"Sonst_Korrekturen", "Sonstige Korrekturen",
     {{"E6607732", "E6607733", 669141, 669142},
      {"E6607734", "E6607735", 669143, 669144},
      {"E6607736", "E6607737", 669145, 669146}},
     "E6607731", 666522},
};

// Item rows of the decreases ("Minderbetraege") of the classes whose designation is checked here;
// the class label is that of the increases. Their own field ids follow no pattern.
struct Minderung {
    const char* segment;
    const char* bezeichnung;
    const char* betraege[3];
    int32_t regel;  // the increase class's designation rule + 50
};
const Minderung kMinderungen[] = {
    {"Grund_u_Boden", "E6607010", {"E6607020", "E6607022", "E6607024"}, 666550},
    {"Gebaeude", "E6607030", {"E6607040", "E6607042", "E6607044"}, 666551},
    {"Andere", "E6607050", {"E6607060", "E6607062", "E6607064"}, 666552},
    {"KFZ", "E6607310", {"E6607322", "E6607324", "E6607326"}, 666557},
    {"Buero", "E6607330", {"E6607342", "E6607344", "E6607346"}, 666558},
    {"Andere_bewegl_WG", "E6607350", {"E6607362", "E6607364", "E6607366"}, 666559},
    {"Unternehmensanteile", "E6607410", {"E6607420", "E6607422", "E6607424"}, 666560},
    {"Sammel", "E6607380", {"E6607622", "E6607386", "E6607626"}, 666564},
    {"Immaterielle_WG", "E6607243", {"E6607249", "E6607250", "E6607254"}, 666565},
};

const Klasse& klasse(const std::string& segment) {
    for (const Klasse& k : kKlassen)
        if (segment == k.segment) return k;
    throw std::logic_error("no asset class " + segment);
}

// Designation required: one state per item row of the current ER instance; a row with an amount
// in some column and an empty designation is reported on its designation.
// `block` is the container below ER, `seite` the side as the message names it.
RegelBeschreibung bezeichnungsRegel(const std::string& block, const std::string& seite, const std::string& segment, const char* bezeichnung,
                                    const std::vector<const char*>& betraege, int32_t nummer) {
    const std::vector<Ebene> zeile{kAusZustand, 1, 1, kAusZustand, 1};
    Liste spalten;
    for (const char* b : betraege) spalten.push_back(feld(b, zeile));
    const std::string name = "ER_" + std::to_string(nummer);
    return regel(name, "/ER/" + block + "/" + segment + "/Einz/" + name)
        .bereich(gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, anzahl(3, 99), 1}))
        .wenn(und({sindAlleLeer({feld(bezeichnung, zeile)}), istVorhanden(spalten)}))
        .meldung(bezeichnung, "Bei der Einzelaufstellung zu " + seite + " für " + klasse(segment).wortlaut +
                                  " ist jeweils die Bezeichnung des Wirtschaftsguts anzugeben.");
}

void bezeichnungenDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const Klasse& k : kKlassen) {
        std::vector<const char*> betraege;
        for (const Paar& p : k.spalten)
            if (p.posten != nullptr) betraege.push_back(p.posten);
        regeln.push_back(bezeichnungsRegel("Mehrbetrag", "Mehrbeträge", k.segment, k.bezeichnung, betraege, k.bezeichnungsRegel));
    }
    for (const Minderung& m : kMinderungen)
        regeln.push_back(bezeichnungsRegel("Minderbetraege", "Minderbeträge", m.segment, m.bezeichnung,
                                           {m.betraege[0], m.betraege[1], m.betraege[2]}, m.regel));
}

void spaltensummenDazu(std::vector<RegelBeschreibung>& regeln) {
    // kind, ER instance, Mehrbetrag, class, Sum, repetition: one state per ER instance.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1});
    for (const Klasse& k : kKlassen) {
        const std::string pfad = std::string("/ER/Mehrbetrag/") + k.segment + "/";
        const std::string wortlaut = k.wortlaut;
        for (int32_t s = 0; s < 3; ++s) {
            const Paar& p = k.spalten[s];
            if (p.posten == nullptr) continue;
            const OperandRef posten = feld(p.posten, {kAusZustand, 1, 1, zeilen(1, 99), 1});
            const OperandRef summe = feld(p.summe, {kAusZustand, 1, 1, 1, 1});
            const std::string fehlt = "ER_" + std::to_string(p.fehltRegel);
            const std::string weichtAb = "ER_" + std::to_string(p.weichtAbRegel);
            regeln.push_back(regel(fehlt, pfad + fehlt)
                                 .bereich(bereich)
                                 .wenn(gegebenDannPflicht({posten}, {summe}))
                                 .meldung(p.summe, std::string(kSpalten[s].ohneSumme) + " wurden für " + wortlaut +
                                                       " Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."));
            regeln.push_back(regel(weichtAb, pfad + weichtAb)
                                 .bereich(bereich)
                                 .wenn(summeWeichtAb(summe, {posten}))
                                 .meldung(p.summe, "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " +
                                                       std::string(kSpalten[s].abweichung) + " für " + wortlaut +
                                                       " stimmt nicht mit dem erklärten Summenwert überein."));
        }
    }
}

// Low-value assets: the profit-effective amounts are reductions and must be negative, in every row
// and in the sum; the two sums go together and balance to zero.
void geringwertigeDazu(std::vector<RegelBeschreibung>& regeln) {
    const std::string pfad = "/ER/Mehrbetrag/Geringwertiges_WG/";
    const std::string vorspann = "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG ";
    const OperandRef zeile = feld("E6607636", {kAusZustand, 1, 1, kAusZustand, 1});
    const OperandRef zugaenge = feld("E6607635", {kAusZustand, 1, 1, 1, 1});
    const OperandRef minderungen = feld("E6607637", {kAusZustand, 1, 1, 1, 1});
    const Bereich summen = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                          {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1});
    const Bereich zeilen = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                          {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, anzahl(3, 99), 1});
    const auto nichtNegativ = [](const OperandRef& f) {
        return und({sindAlleVorhanden({f}), vergleiche(kGroesserGleich, zahl(f), konst("0"))});
    };
    regeln.push_back(regel("ER_669090", pfad + "Einz/ER_669090")
                         .bereich(zeilen)
                         .wenn(nichtNegativ(zeile))
                         .meldung("E6607636", vorspann + "müssen Eintragungen zu Einzelbeträgen der gewinnwirksamen "
                                                         "Minderungen negativ sein."));
    regeln.push_back(regel("ER_669091", pfad + "Sum/ER_669091")
                         .bereich(summen)
                         .wenn(nichtNegativ(minderungen))
                         .meldung("E6607637", vorspann + "muss die Eintragung zur Summe der gewinnwirksamen "
                                                         "Minderungen negativ sein."));
    regeln.push_back(regel("ER_669092", pfad + "Sum/ER_669092")
                         .bereich(summen)
                         .wenn(teilweiseVorhanden({zugaenge, minderungen}))
                         .meldung("E6607635", vorspann + "fehlt eine Eintragung zu den gewinnneutralen Zugängen oder zu "
                                                         "den gewinnwirksamen Minderungen."));
    // No presence test: an empty sum reads as 0.
    regeln.push_back(regel("ER_669093", pfad + "Sum/ER_669093")
                         .bereich(summen)
                         .wenn(und({vergleiche(kUngleich, zahl(zugaenge) * konst("-1"), zahl(minderungen))}))
                         .meldung("E6607635", vorspann + "muss der Saldo aus den gewinnneutralen Zugängen und den "
                                                         "gewinnwirksamen Minderungen Null ergeben."));
}

// The partner block of every ER instance present must name the partner and its tax office; these
// run from the document-level list and visit the ER instances themselves.
void beteiligterDazu(std::vector<RegelBeschreibung>& regeln) {
    struct Pflicht {
        const char* name;
        const char* feld;
        const char* was;
    };
    const Pflicht pflichten[] = {{"ER_661010", "E6600001", "der (Firmen-) Name"},
                                 {"ER_661015", "E6600003", "die Bundesfinanzamtsnummer"}};
    const OperandRef er = container("/ER", {kAusZustand});
    for (const Pflicht& p : pflichten) {
        regeln.push_back(
            regel(p.name, std::string("/ER/Bet/") + p.name)
                .bereich(gruppenBereich({kKeinSubbereich, 1, 1, 1}, {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1}))
                .wenn(und({containerVorhandenAusZustand("ER", 1, kKeinSubbereich, er),
                           sindAlleLeer({feld(p.feld, {kAusZustand, 1, 1})})}))
                .meldung(p.feld, std::string("Wird eine Anlage ER für einen Beteiligten erklärt, muss ") + p.was +
                                     " des Beteiligten angegeben werden."));
    }

    // The same partner (by key, whatever the instance numbers) is identified alike in SE and ER.
    struct Abgleich {
        const char* name;
        const char* erstes;  // the section whose instance must be present besides SE
        std::vector<std::string> pfade;
        const char* seFeld;
        const char* erFeld;
        const char* was;
    };
    const Abgleich abgleiche[] = {
        {"ER_661011", "ER", {"/ER", "/SE"}, "E6300001", "E6600001", "der Name"},
        {"ER_661016", "ER", {"/ER", "/SE"}, "E6300002", "E6600002", "die Steuernummer"},
        // The tax office only where the partner also has an asset register.
        {"ER_661017", "AVSE", {"/AVSE", "/ER", "/SE"}, "E6300003", "E6600003", "die Finanzamtsnummer"},
        {"ER_661018", "ER", {"/ER", "/SE"}, "E6300004", "E6600004", "die Identifikationsnummer"},
    };
    for (const Abgleich& a : abgleiche) {
        const OperandRef se = feld(a.seFeld, {kVerknuepft, 1, 1});
        const OperandRef erFeld = feld(a.erFeld, {kVerknuepft, 1, 1});
        regeln.push_back(
            regel(a.name, std::string("/ER/Bet/") + a.name)
                .bereich(verknuepfterBereich({kKeinSubbereich, kVerknuepft, 1, 1}, {kKeinSubbereich, kVerknuepft, 1, 1},
                                             a.pfade))
                .wenn(und({containerVorhanden(a.erstes, kVerknuepft, kKeinSubbereich,
                                              container(std::string("/") + a.erstes, {kVerknuepft})),
                           containerVorhanden("SE", kVerknuepft, kKeinSubbereich, container("/SE", {kVerknuepft})),
                           sindAlleVorhanden({se, erFeld}), vergleiche(kUngleich, text(se), text(erFeld))}))
                .meldung(a.erFeld, std::string("In den Anlagen SE und ER ist ") + a.was +
                                       " des Beteiligten nicht identisch."));
    }
}

}  // namespace

const RegelTabelle& supplementaryIncreaseRules() {
    static const RegelTabelle tabelle{spaltensummenDazu, bezeichnungenDazu, geringwertigeDazu, beteiligterDazu};
    return tabelle;
}

}  // namespace oska_q41_2021
