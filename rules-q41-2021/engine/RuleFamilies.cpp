/*
 * Builds recurring conditions and whole rules out of the notation's basic tests. Each condition is
 * an Und chain whose order matters: presence tests come before comparisons, and the first test
 * decides whether the engine can skip the rule without walking its range. postenRegeln goes
 * furthest and derives ranges, operands and names for the three rules of an item list from one
 * Posten row.
 */
#include "rules-q41-2021/engine/RuleFamilies.h"

#include <algorithm>

namespace oska_q41_2021::engine {

Bedingung pflichtfeld(const OperandRef& f) { return und({sindAlleLeer({f})}); }

RegelBeschreibung pflichtfeldRegel(const std::string& name, const std::string& pfad, std::vector<int32_t> grenzen,
                                   const OperandRef& f, const std::string& meldung) {
    return regel(name, pfad).dokument(std::move(grenzen)).wenn(pflichtfeld(f)).meldung(f->name, meldung);
}

// Starts with the presence test, so the engine can skip the rule when none of the given fields has
// a value. fehltTrotzAngaben has the same tests in reverse order and loses that shortcut.
Bedingung gegebenDannPflicht(const Liste& gegeben, const Liste& gefordert) {
    return und({istVorhanden(gegeben), sindAlleLeer(gefordert)});
}

Bedingung fehltTrotzAngaben(const Liste& gefordert, const Liste& gegeben) {
    return und({sindAlleLeer(gefordert), istVorhanden(gegeben)});
}

Bedingung bedingtePflicht(const Liste& gegeben, const Liste& gefordert) {
    return und({sindAlleVorhanden(gegeben), sindAlleLeer(gefordert)});
}

Bedingung alleOderKeines(const Liste& felder) { return und({teilweiseVorhanden(felder)}); }

// The comparison comes last so that it runs only with a total and at least one source. With a
// total of 100 and items of 60 and 30, 100 differs from 90 and the condition holds.
Bedingung wertWeichtAb(const OperandRef& t, const Liste& quellen, const Zahl& wert) {
    return und({sindAlleVorhanden({t}), istVorhanden(quellen), vergleiche(kUngleich, zahl(t), wert)});
}

Bedingung summeWeichtAb(const OperandRef& t, const Liste& posten) { return wertWeichtAb(t, posten, summe(posten)); }

// Leaves negative balances to saldoNegativ, so the two never hold together. Inputs giving 50 - 80
// = -30 trigger only that one; a balance of 30 against a total of 40 triggers only this one.
Bedingung saldoWeichtAb(const OperandRef& t, const Liste& eingaben, const Zahl& saldo) {
    return und({sindAlleVorhanden({t}), istVorhanden(eingaben), vergleiche(kGroesserGleich, saldo, konst("0")),
                vergleiche(kUngleich, zahl(t), saldo)});
}

Bedingung saldoNegativ(const OperandRef& t, const Liste& eingaben, const Zahl& saldo) {
    return und({sindAlleVorhanden({t}), istVorhanden(eingaben), vergleiche(kKleiner, saldo, konst("0"))});
}

// The second test lets a row through that has an amount of 0 but no description.
Bedingung zeilenPaar(const OperandRef& bezeichnung, const OperandRef& betrag) {
    return und({teilweiseVorhanden({bezeichnung, betrag}), vergleiche(kUngleich, zahl(betrag), konst("0"))});
}

Bedingung vergleichsRegel(const OperandRef& a, int32_t code, const OperandRef& b) {
    return und({sindAlleVorhanden({a, b}), vergleiche(code, zahl(a), zahl(b))});
}

namespace {

// Appends the row layer and a final layer of 1 for the field. {1, 1, 1} with rows 1 to 99 becomes
// {1, 1, 1, 1..99, 1}.
std::vector<Ebene> mit(std::vector<Ebene> ebenen, Ebene zeile) {
    ebenen.push_back(zeile);
    ebenen.push_back(1);
    return ebenen;
}

}  // namespace

std::array<RegelBeschreibung, 3> postenRegeln(const Posten& p, const std::string& praefix) {
    // One upper bound taken from a count is enough to make the section repeatable.
    const bool proGruppe =
        std::any_of(p.oben.begin(), p.oben.end(), [](const Obergrenze& g) { return g.anzahlEbene >= 0; });
    const int32_t zeilenEbene = static_cast<int32_t>(p.ebenen.size());

    // One entry for the start, one per layer, then row and field: three layers give six entries.
    // p.oben must be as long as p.ebenen, or gruppenBereich throws.
    std::vector<int32_t> unten(p.ebenen.size() + 3, 1);
    unten[0] = kKeinSubbereich;
    std::vector<Obergrenze> obenSumme{kKeinSubbereich};
    obenSumme.insert(obenSumme.end(), p.oben.begin(), p.oben.end());
    obenSumme.insert(obenSumme.end(), {1, 1});
    std::vector<Obergrenze> obenZeilen = obenSumme;
    // The added 1 skips the start entry. With three layers the row bound is at index 4.
    obenZeilen[static_cast<std::size_t>(zeilenEbene) + 1] = anzahl(zeilenEbene, 99);

    // One state per call: the document form in a single-instance section, else the group form
    // restricted to the runner's instance.
    const Bereich summenBereich = proGruppe ? gruppenBereich(unten, obenSumme) : [&] {
        std::vector<int32_t> grenzen = unten;
        // Pins each layer to its lower value; row and field keep their 1.
        for (std::size_t i = 1; i <= p.ebenen.size(); ++i) grenzen[i] = p.ebenen[i - 1].von;
        return dokumentBereich(grenzen);
    }();

    const OperandRef zeilenBezeichnung = feld(p.bezeichnung, mit(p.ebenen, kAusZustand));
    const OperandRef zeilenBetrag = feld(p.betrag, mit(p.ebenen, kAusZustand));
    // Spans all rows whatever the state, so the total rules need just one state, while the row
    // operands above follow the state's row index.
    const OperandRef alleBetraege = feld(p.betrag, mit(p.ebenen, zeilen(1, 99)));
    const OperandRef total = feld(p.summe, mit(p.ebenen, 1));

    const auto name = [&](int32_t n) { return praefix + std::to_string(n); };
    return {
        regel(name(p.nummern.ohneSumme), p.pfad + "/" + name(p.nummern.ohneSumme))
            .bereich(summenBereich)
            .wenn(gegebenDannPflicht({alleBetraege}, {total}))
            .meldung(p.summe, p.meldungOhneSumme),
        regel(name(p.nummern.summe), p.pfad + "/" + name(p.nummern.summe))
            .bereich(summenBereich)
            .wenn(summeWeichtAb(total, {alleBetraege}))
            .meldung(p.summe, p.meldungSumme),
        regel(name(p.nummern.zeile), p.pfad + "/Einz/" + name(p.nummern.zeile))
            .bereich(gruppenBereich(unten, obenZeilen))
            .wenn(zeilenPaar(zeilenBezeichnung, zeilenBetrag))
            .meldung(p.bezeichnung, p.meldungZeile),
    };
}

}  // namespace oska_q41_2021::engine
