// Each asset class is an item list ("Einz", rows 1 to 99) with a total block ("Sum"). Every
// rule runs once per AVSE partner instance and reads the rows inside one operand, so it reports
// at most once per partner; only the row rules walk the rows as states.
#include "rules-q41-2021/avse_posten/PartnerAssetItemRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/AssetColumnCaptions.h"
#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// The movable classes name their special depreciation short before the parenthesis.
const char* const kSonderAfAKurz = "Sonderabschreibung";

// One further column of an item row. A rule number 0: no total rule for the column here (a date,
// or a total checked elsewhere); such a column only makes the row's designation required.
struct Spalte {
    std::string posten;   // item field, in every row
    std::string summe{};  // total field
    int32_t regel = 0;
    const char* wort = nullptr;        // the column before "wurden Einzelwerte erklärt"
    const char* summenWort = nullptr;  // the column in the parenthesis, when it differs
};

// A class: its container below "/AVSE/", its designation, its row rule with the text the row
// message carries, the class as the total messages name it, its further columns in rule order.
struct Klasse {
    const char* pfad;
    const char* bezeichnung;
    int32_t zeilenRegel;
    std::string zeilenMeldung;
    const char* wortlaut;
    std::vector<Spalte> spalten;
};

std::string zeilenMeldung(const std::string& label) {
    return "Bei der Einzelaufstellung bei \"" + label +
           "\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.";
}

const char* const kGrundstueck = "Grundstücke und grundstücksgleiche Rechte: ";

std::vector<Klasse> klassen() {
    const std::string g = kGrundstueck;
    const auto bewegliche = [](const char* pfad, const char* bezeichnung, int32_t zeile, const char* label,
                               const char* wortlaut, const char* erstesFeld, std::array<int32_t, 7> regeln) {
        // Item fields id+2k with their totals id+2k+1 from the cost column on, the date column last.
        const char* const worte[] = {kKosten, kBuchwertBeginn, kZugaenge, kSonderAfAKurz,
                                     kAfA,    kAbgaenge,       kBuchwertEnde};
        const auto id = [basis = std::stoi(erstesFeld + 1)](int32_t k) { return "E" + std::to_string(basis + k); };
        std::vector<Spalte> s;
        for (int32_t k = 0; k < 7; ++k)
            s.push_back({id(2 * k), id(2 * k + 1), regeln[k], worte[k], k == 3 ? kSonderAfA7g : nullptr});
        s.push_back({id(14)});
        return Klasse{pfad, bezeichnung, zeile, zeilenMeldung(label), wortlaut, s};
    };
    return {
        {"Grundstueck/Grund_u_Boden", "E6507011", 656500, zeilenMeldung(g + "Grund und Boden"),
         "Grundstücke und grundstücksgleiche Rechte: Grund und Boden",
         {{"E6507012"},
          {"E6507014", "E6507015", 656700, kBuchwertBeginn},
          {"E6507016", "E6507017", 656707, kZugaenge},
          {"E6507020", "E6507021", 656708, kAbgaenge},
          {"E6507022", "E6507023", 656709, kBuchwertEnde}}},
        {"Grundstueck/Gebaeude", "E6507031", 656501, zeilenMeldung(g + "Gebäude"),
         "Grundstücke und grundstücksgleiche Rechte: Gebäude",
         {{"E6507032", "E6507033", 656710, kKosten},
          {"E6507034", "E6507035", 656717, kBuchwertBeginn},
          {"E6507036", "E6507037", 656718, kZugaenge},
          {"E6507044", "E6507045", 656778, kSonderAfA7b},
          {"E6507038", "E6507039", 656719, kAfA},
          {"E6507040", "E6507041", 656720, kAbgaenge},
          {"E6507042", "E6507043", 656727, kBuchwertEnde}}},
        {"Grundstueck/Andere", "E6507051", 656502,
         zeilenMeldung(g + "Andere (zum Beispiel grundstücksgleiche Rechte)"),
         "Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte)",
         {{"E6507052", "E6507053", 656728, kKosten},
          {"E6507054", "E6507055", 656729, kBuchwertBeginn},
          {"E6507056", "E6507057", 656730, kZugaenge},
          {"E6507058", "E6507059", 656737, kAfA},
          {"E6507060", "E6507061", 656738, kAbgaenge},
          {"E6507062", "E6507063", 656739, kBuchwertEnde}}},
        {"Arbeitszimmer/Anteil_Grund_u_Boden", "E6507111", 656503,
         zeilenMeldung("Häusliches Arbeitszimmer: Anteil Grund und Boden"),
         "häusliches Arbeitszimmer: Anteil Grund und Boden",
         {{"E6507112", "E6507113", 656740, kKosten},
          {"E6507114", "E6507115", 656747, kBuchwertBeginn},
          {"E6507116", "E6507117", 656748, kZugaenge},
          {"E6507120", "E6507121", 656749, kAbgaenge},
          {"E6507122", "E6507123", 656750, kBuchwertEnde}}},
        {"Arbeitszimmer/Anteil_Gebauede", "E6507131", 656504, zeilenMeldung("Häusliches Arbeitszimmer: Gebäudeteil"),
         "häusliches Arbeitszimmer: Gebäudeteil",
         {{"E6507132", "E6507133", 656757, kKosten},
          {"E6507134", "E6507135", 656758, kBuchwertBeginn},
          {"E6507136", "E6507137", 656759, kZugaenge},
          {"E6507138", "E6507139", 656760, kAfA},
          {"E6507140", "E6507141", 656767, kAbgaenge},
          {"E6507142", "E6507143", 656768, kBuchwertEnde}}},
        bewegliche("Bewegliche_WG/KFZ", "E6507311", 656507, "Bewegliche Wirtschaftsgüter: Kraftfahrzeuge",
                   "bewegliche Wirtschaftsgüter: Kraftfahrzeuge", "E6507312", {656871, 656872, 656873, 656874, 656875,
                   656876, 656877}),
        bewegliche("Bewegliche_WG/Buero", "E6507331", 656508, "Bewegliche Wirtschaftsgüter: Büroausstattung",
                   "bewegliche Wirtschaftsgüter: Büroausstattung", "E6507332", {656878, 656879, 656880, 656881, 656882,
                   656883, 656884}),
        bewegliche("Bewegliche_WG/Andere", "E6507351", 656509, "Bewegliche Wirtschaftsgüter: Andere",
                   "bewegliche Wirtschaftsgüter: Andere", "E6507352", {656885, 656886, 656887, 656888, 656889, 656890,
                   656891}),
        {"Sammelposten_VZ", "E6507381", 656514,
         "Bei der Einzelaufstellung zu Sammelposten des laufenden Jahres ist jeweils die Bezeichnung für den "
         "einzelnen Sammelposten anzugeben.",
         "Sammelposten zum laufenden Jahr",
         {{"E6507384", "E6507393", 656901, kZugaenge},
          {"E6507385", "E6507394", 656902, kAfA},
          {"E6507386", "E6507395", 656903, kBuchwertEnde}}},
        // The totals of intangible assets are checked with their sums, not here.
        {"Immaterielle_WG", "E6507244", 656515, zeilenMeldung("Immaterielle Wirtschaftsgüter"), "",
         {{"E6507245"}, {"E6507246"}, {"E6507247"}, {"E6507248"}, {"E6507249"}, {"E6507250"}}},
    };
}

std::string name(int32_t nummer) { return "AVSE_" + std::to_string(nummer); }

// Index layers of a field below `pfad` in a container `zeile` (row or total block): the partner
// from the state, 1 for every class container, the given row layer, the field once.
std::vector<Ebene> ebenen(std::size_t tiefe, Ebene zeile) {
    std::vector<Ebene> e(tiefe, 1);
    e[0] = kAusZustand;
    e.push_back(zeile);
    e.push_back(1);
    return e;
}

// The range of one partner instance (restricted to the runner's), `dimensionen` entries.
std::vector<int32_t> unten(std::size_t dimensionen) {
    std::vector<int32_t> u(dimensionen, 1);
    u[0] = kKeinSubbereich;
    return u;
}
std::vector<Obergrenze> oben(std::size_t dimensionen) {
    std::vector<Obergrenze> o(dimensionen, 1);
    o[0] = kKeinSubbereich;
    o[1] = anzahl(0, kPartnerInstanceCap);
    return o;
}

void klassenRegeln(const Klasse& k, std::vector<RegelBeschreibung>& regeln) {
    const std::string pfad = std::string("/AVSE/") + k.pfad;
    const auto tiefe = oska::util::pathLevels(pfad);
    const std::size_t dimensionen = tiefe + 3;

    // Row rule: partner and row from the state, rows up to min(getAnzahl(row layer), 99).
    std::vector<Obergrenze> zeilenOben = oben(dimensionen);
    zeilenOben[tiefe + 1] = anzahl(static_cast<int32_t>(tiefe), 99);
    Liste weitere;
    for (const Spalte& s : k.spalten) weitere.push_back(feld(s.posten, ebenen(tiefe, kAusZustand)));
    regeln.push_back(regel(name(k.zeilenRegel), pfad + "/Einz/" + name(k.zeilenRegel))
                         .bereich(gruppenBereich(unten(dimensionen), zeilenOben))
                         .wenn(und({sindAlleLeer({feld(k.bezeichnung, ebenen(tiefe, kAusZustand))}),
                                    istVorhanden(weitere)}))
                         .meldung(k.bezeichnung, k.zeilenMeldung));

    // Item-without-total rules: one state per partner, the column in rows 1 to 99.
    for (const Spalte& s : k.spalten) {
        if (s.regel == 0) continue;
        const std::string summenWort = s.summenWort != nullptr ? s.summenWort : s.wort;
        regeln.push_back(regel(name(s.regel), pfad + "/" + name(s.regel))
                             .bereich(gruppenBereich(unten(dimensionen), oben(dimensionen)))
                             .wenn(gegebenDannPflicht({feld(s.posten, ebenen(tiefe, zeilen(1, 99)))},
                                                      {feld(s.summe, ebenen(tiefe, 1))}))
                             .meldung(s.summe, std::string("Bei ") + k.wortlaut + ": " + s.wort +
                                                   " wurden Einzelwerte erklärt, die Summe (" + summenWort +
                                                   ") wurde jedoch nicht angegeben."));
    }
}

// A grand total of an area against the same column's totals of its classes: part totals given
// while the grand total is empty, and the grand total given while every part total is empty.
struct Gesamtsumme {
    const char* bereich;  // area below "/AVSE/"
    const char* feld;
    std::vector<const char*> teile;  // "class/field" below the area
    int32_t regelOhneGesamt;         // parts without total
    int32_t regelOhneTeile;          // total without parts
    const char* ohneGesamt;
    const char* ohneTeile;
};

const Gesamtsumme kGesamtsummen[] = {
    {"Grundstueck", "E6507071", {"Gebaeude/E6507039", "Andere/E6507059"}, 656951, 656952,
     "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA/Auflösungsbetrag für Gebäude und/oder die "
     "Summe AfA/Auflösungsbetrag für Andere (zum Beispiel grundstücksgleiche Rechte) angegeben, die Summe aller "
     "AfA-Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte wurde jedoch nicht erklärt.",
     "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA-Beträge/Auflösungsbeträge bei "
     "Grundstücke und grundstücksgleiche Rechte angegeben, es wurde jedoch weder die Summe AfA/Auflösungsbetrag "
     "für Gebäude noch die Summe AfA/Auflösungsbetrag für Andere erklärt."},
    {"Bewegliche_WG", "E6507371", {"KFZ/E6507319", "Buero/E6507339", "Andere/E6507359"}, 656955, 656956,
     "Bei beweglichen Wirtschaftsgütern wurde die Sonderabschreibung für Kraftfahrzeuge und/oder die "
     "Sonderabschreibung für Büroausstattung und/oder die Sonderabschreibung für andere bewegliche "
     "Wirtschaftsgüter angegeben, die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG wurde jedoch nicht "
     "erklärt.",
     "Bei beweglichen Wirtschaftsgütern wurde die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG "
     "angegeben, es wurde jedoch weder Sonderabschreibung für Kraftfahrzeuge noch Sonderabschreibung für "
     "Büroausstattung noch Sonderabschreibung für andere bewegliche Wirtschaftsgüter erklärt."},
    {"Bewegliche_WG", "E6507372", {"KFZ/E6507321", "Buero/E6507341", "Andere/E6507361"}, 656957, 656958,
     "Bei beweglichen Wirtschaftsgütern wurde die AfA / der Auflösungsbetrag für Kraftfahrzeuge und/oder die AfA "
     "/ der Auflösungsbetrag für Büroausstattung und/oder die AfA / der Auflösungsbetrag für andere bewegliche "
     "Wirtschaftsgüter angegeben, die Summe AfA/Auflösungsbetrag wurde jedoch nicht erklärt.",
     "Bei beweglichen Wirtschaftsgütern wurde die Summe AfA/Auflösungsbetrag angegeben, es wurde jedoch weder die "
     "AfA / der Auflösungsbetrag für Kraftfahrzeuge noch die AfA / der Auflösungsbetrag für Büroausstattung noch "
     "die AfA / der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter angegeben."},
};

void gesamtsummenRegeln(std::vector<RegelBeschreibung>& regeln) {
    for (const Gesamtsumme& g : kGesamtsummen) {
        const std::string pfad = std::string("/AVSE/") + g.bereich + "/GesamtSum/";
        const OperandRef gesamt = feld(g.feld, {kAusZustand, 1, 1, 1});
        Liste teile;
        for (const char* t : g.teile) teile.push_back(feld(std::string(t).substr(std::string(t).find('/') + 1),
                                                           {kAusZustand, 1, 1, 1, 1}));
        const Bereich bereich = gruppenBereich(unten(5), oben(5));
        regeln.push_back(regel(name(g.regelOhneGesamt), pfad + name(g.regelOhneGesamt))
                             .bereich(bereich)
                             .wenn(gegebenDannPflicht(teile, {gesamt}))
                             .meldung(g.feld, g.ohneGesamt));
        regeln.push_back(regel(name(g.regelOhneTeile), pfad + name(g.regelOhneTeile))
                             .bereich(bereich)
                             .wenn(bedingtePflicht({gesamt}, teile))
                             .meldung(g.feld, g.ohneTeile));
    }
}

std::vector<RegelBeschreibung> alleRegeln() {
    std::vector<RegelBeschreibung> regeln;
    for (const Klasse& k : klassen()) klassenRegeln(k, regeln);
    gesamtsummenRegeln(regeln);
    return regeln;
}

}  // namespace

const RegelTabelle& partnerAssetItemRules() {
    static const RegelTabelle tabelle(alleRegeln());
    return tabelle;
}

}  // namespace oska_q41_2021
