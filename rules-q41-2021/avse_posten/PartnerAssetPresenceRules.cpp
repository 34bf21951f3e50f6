// Presence and identity of the per-partner asset register. The rules that relate register and
// supplement walk the partner keys of both groups (one state per key) and address each group's
// instance through the state's key; the missing-field rules walk the register's instances.
#include "rules-q41-2021/avse_posten/PartnerAssetPresenceRules.h"

#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

const char* const kPfad = "/AVSE/Bet/";

// The register of a partner key, and the supplement of the same key.
Bedingung registerVorhanden() {
    return containerVorhanden("AVSE", kVerknuepft, kKeinSubbereich, container("/AVSE", {kVerknuepft}));
}
Bedingung beilageVorhanden() {
    return containerVorhanden("SE", kVerknuepft, kKeinSubbereich, container("/SE", {kVerknuepft}));
}

void ohneBeilage(std::vector<RegelBeschreibung>& regeln) {
    regeln.push_back(
        regel("AVSE_651003", "/AVSE/AVSE_651003")
            .bereich(verknuepfterBereich({kKeinSubbereich, kVerknuepft, 1}, {kKeinSubbereich, kVerknuepft, 1},
                                         {"/AVSE", "/SE"}))
            .wenn(und({registerVorhanden(),
                       containerNichtVorhanden("SE", kVerknuepft, kKeinSubbereich, container("/SE", {kVerknuepft}))}))
            .meldung("Beteiligter_0",
                     "Die Anlage AVSE darf nur zusammen mit einer Anlage SE zum selben Beteiligten übermittelt werden."));
}

// A register field that every register instance gives.
struct Pflicht {
    const char* name;
    const char* feld;
    const char* meldung;
};
const Pflicht kPflichten[] = {
    {"AVSE_651010", "E6500001",
     "Wird eine Anlage AVSE für einen Beteiligten erklärt, muss der (Firmen-) Name des Beteiligten angegeben "
     "werden."},
    {"AVSE_651015", "E6500003",
     "Wird eine Anlage AVSE für einen Beteiligten erklärt, muss die Bundesfinanzamtsnummer des Beteiligten "
     "angegeben werden."},
};

// A data item given in both, register and supplement of one partner.
struct Abgleich {
    const char* name;
    const char* beilage;  // supplement field
    const char* anlage;   // register field, the reported one
    const char* meldung;
};
const Abgleich kAbgleiche[] = {
    {"AVSE_651011", "E6300001", "E6500001", "In den Anlagen SE und AVSE ist der Name des Beteiligten nicht identisch."},
    {"AVSE_651016", "E6300002", "E6500002",
     "In den Anlagen SE und AVSE ist die Steuernummer des Beteiligten nicht identisch."},
    {"AVSE_651017", "E6300003", "E6500003",
     "In den Anlagen SE und AVSE ist die Finanzamtsnummer des Beteiligten nicht identisch."},
    {"AVSE_651018", "E6300004", "E6500004",
     "In den Anlagen SE und AVSE ist die Identifikationsnummer des Beteiligten nicht identisch."},
};

void pflichtfelder(std::vector<RegelBeschreibung>& regeln) {
    for (const Pflicht& p : kPflichten)
        regeln.push_back(
            regel(p.name, std::string(kPfad) + p.name)
                .bereich(gruppenBereich({kKeinSubbereich, 1, 1, 1},
                                        {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1}))
                .wenn(und({containerVorhandenAusZustand("AVSE", 1, kKeinSubbereich, container("/AVSE", {kAusZustand})),
                           sindAlleLeer({feld(p.feld, {kAusZustand, 1, 1})})}))
                .meldung(p.feld, p.meldung));
}

void abgleiche(std::vector<RegelBeschreibung>& regeln) {
    for (const Abgleich& a : kAbgleiche) {
        const OperandRef beilage = feld(a.beilage, {kVerknuepft, 1, 1});
        const OperandRef anlage = feld(a.anlage, {kVerknuepft, 1, 1});
        regeln.push_back(
            regel(a.name, std::string(kPfad) + a.name)
                .bereich(verknuepfterBereich({kKeinSubbereich, kVerknuepft, 1, 1},
                                             {kKeinSubbereich, kVerknuepft, 1, 1}, {"/AVSE", "/SE"}))
                .wenn(und({registerVorhanden(), beilageVorhanden(), sindAlleVorhanden({beilage, anlage}),
                           vergleiche(kUngleich, text(beilage), text(anlage))}))
                .meldung(a.anlage, a.meldung));
    }
}

std::vector<RegelBeschreibung> alleRegeln() {
    std::vector<RegelBeschreibung> regeln;
    ohneBeilage(regeln);
    pflichtfelder(regeln);
    abgleiche(regeln);
    return regeln;
}

}  // namespace

const RegelTabelle& partnerAssetPresenceRules() {
    static const RegelTabelle tabelle(alleRegeln());
    return tabelle;
}

}  // namespace oska_q41_2021
