/*
 * Turns paths, conditions and messages into rule descriptions for the section tables. A path gives
 * both the operand's identifier and its number of layers, and the state of a rule is sized from
 * those layers, so the two have to agree. Rules on single fields are first collected as
 * Einzelregel and then converted by baueAlle(); only the row rule of an itemised total is built
 * directly, since it runs over many states.
 */
#include "rules-q41-2021/schuldzinsen/SupplementRuleParts.h"

#include "util/PathLevels.h"

namespace oska_q41_2021::schuldzinsen {

using namespace engine;  // the rule notation

namespace {

// The layers of a path below the form root: one per element ("/SZ/A/E1" has three).
std::vector<Ebene> einsJeElement(const std::string& pfad) {
    // The parentheses select the constructor taking a count and a value.
    return std::vector<Ebene>(oska::util::pathLevels(pfad), Ebene(1));
}

// The single state of a rule: the index path of its reported field, sub-area number -2.
std::vector<int32_t> zustandAn(const OperandRef& gemeldet) {
    // Slot 0 is the sub-area, slot i the index at layer i: "/SZ/A/E1" gives -2, 1, 1, 1.
    std::vector<int32_t> zustand(gemeldet->ebenen.size() + 1, 1);
    zustand[0] = kKeinSubbereich;
    return zustand;
}

std::string regelName(int32_t nummer) { return "Zaru_" + std::to_string(nummer); }

}  // namespace

OperandRef einzelfeld(const std::string& pfad) { return feld(pfad.substr(pfad.rfind('/') + 1), einsJeElement(pfad)); }

OperandRef anlageSZ() { return container("/SZ", {1}); }

Bedingung anlageSZVorhanden() { return containerVorhanden("SZ", 1, kKeinSubbereich, anlageSZ()); }

Bedingung wiederholungWeichtAb(const OperandRef& a, const OperandRef& b) {
    return und({sindAlleVorhanden({a}), sindAlleVorhanden({b}), vergleiche(kUngleich, zahl(a), zahl(b))});
}

// Output order equals input order. The name is both the rule's identifier and the last element of
// its path.
std::vector<RegelBeschreibung> baueAlle(const std::vector<Einzelregel>& regeln) {
    std::vector<RegelBeschreibung> out;
    out.reserve(regeln.size());
    for (const Einzelregel& r : regeln) {
        const std::string name = regelName(r.nummer);
        out.push_back(regel(name, r.ort + "/" + name)
                          .dokument(zustandAn(r.gemeldet))
                          .wenn(r.kette)
                          .meldung(r.gemeldet->name, r.meldung));
    }
    return out;
}

// A total of 90 with sources worth 100 gives the third rule, an empty total the first.
std::vector<Einzelregel> ergebniszeile(const std::string& ort, const OperandRef& t, const Liste& quellen,
                                       const Zahl& wert, Fund fehlt, Fund ohneQuellen, Fund weichtAb) {
    return {{fehlt.nummer, ort, t, gegebenDannPflicht(quellen, {t}), std::move(fehlt.meldung)},
            {ohneQuellen.nummer, ort, t, bedingtePflicht({t}, quellen), std::move(ohneQuellen.meldung)},
            {weichtAb.nummer, ort, t, wertWeichtAb(t, quellen, wert), std::move(weichtAb.meldung)}};
}

std::vector<RegelBeschreibung> aufstellungsRegeln(const Aufstellung& a) {
    // Below the group container: the "Sum" container or the "Einz" row, then the field itself.
    std::vector<Ebene> gruppe = einsJeElement(a.pfad);
    // Adds two layers to the group's: a group with three gives fields with five.
    const auto mit = [&](Ebene zeile) {
        std::vector<Ebene> ebenen = gruppe;
        ebenen.push_back(zeile);
        ebenen.push_back(1);
        return ebenen;
    };
    const OperandRef total = feld(a.summe, mit(1));
    const OperandRef alleBetraege = feld(a.betrag, mit(zeilen(1, 99)));
    // The index comes from the state being checked, so both fields belong to the same row.
    const OperandRef zeilenBezeichnung = feld(a.bezeichnung, mit(kAusZustand));
    const OperandRef zeilenBetrag = feld(a.betrag, mit(kAusZustand));

    // The rows: row 1 always, a further row up to min(getAnzahl(row layer - 1), 99) when present.
    std::vector<int32_t> unten = zustandAn(total);
    // Upper bounds start equal to the lower ones, so only the row layer varies.
    std::vector<Obergrenze> oben(unten.begin(), unten.end());
    // With three group layers this is 4, as slot 0 holds the sub-area.
    const int32_t zeilenDimension = static_cast<int32_t>(gruppe.size()) + 1;
    oben[static_cast<std::size_t>(zeilenDimension)] = anzahl(zeilenDimension - 1, 99);

    std::vector<RegelBeschreibung> regeln =
        baueAlle({{a.nummerOhneSumme, a.pfad, total, gegebenDannPflicht({alleBetraege}, {total}), a.meldungOhneSumme},
                  {a.nummerSumme, a.pfad, total, summeWeichtAb(total, {alleBetraege}), a.meldungSumme}});
    const std::string zeile = regelName(a.nummerZeile);
    regeln.push_back(regel(zeile, a.pfad + "/Einz/" + zeile)
                         .bereich(gruppenBereich(unten, oben))
                         .wenn(alleOderKeines({zeilenBezeichnung, zeilenBetrag}))
                         .meldung(a.bezeichnung, a.meldungZeile));
    return regeln;
}

}  // namespace oska_q41_2021::schuldzinsen
