/*
 * Evaluates rule descriptions against the form data. fuehreAus walks the states of a rule's range
 * and hands each one to gilt, which works through the condition tree and passes single tests to
 * the rule API. The value nodes inside a comparison are computed recursively by zahlWert,
 * datumWert and textWert. All of them share one Auswertung, which carries the controller, the
 * current state, the metadata and the uniqueness cache. RegelTabelle owns the descriptions and
 * finds them by name.
 */
#include "rules-q41-2021/engine/RuleEngine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "rules-q41-2021/frame/RuleEvaluation.h"
#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/iteration/IterationRange.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/facades/RepetitionNotUniqueErrorCache.h"

namespace oska_q41_2021::engine {

namespace sr = sorvikrules_52_0;

namespace {

// Any answer other than NICHT_ERFUELLT lets the condition hold, not just an explicit yes.
bool haelt(sr::ValidType v) { return v != sr::NICHT_ERFUELLT; }

// Throws logic_error because a node of the wrong type is a mistake in a rule table, not in the
// form data. As it never returns, the value functions can end their default branch with it.
[[noreturn]] void falscherKnoten(const char* erwartet) {
    throw std::logic_error(std::string("Regelbeschreibung: kein ") + erwartet + "-Ausdruck");
}

sr::YUQString textWert(const WertKnoten& k, const Auswertung& a) {
    if (k.art != Ausdruck::FeldText) falscherKnoten("Text");
    return a.controller.getString(a.zustand, k.operand->spec);
}

sr::YUQDate datumWert(const WertKnoten& k, const Auswertung& a) {
    switch (k.art) {
    case Ausdruck::FeldDatum: return a.controller.getDatum(a.zustand, k.operand->spec);
    case Ausdruck::Pruefdatum: return a.controller.getPruefdatum();
    case Ausdruck::DatumAusText: return a.controller.getDatumAusText(k.text, k.muster);
    default: falscherKnoten("Datum");
    }
}

// Each child may be a whole formula of its own, so it is computed through zahlWert, in list order.
sr::ZahlenFolge zahlenVon(const std::vector<WertRef>& kinder, const Auswertung& a) {
    sr::ZahlenFolge werte;
    werte.reserve(kinder.size());
    for (const WertRef& kind : kinder) werte.push_back(zahlWert(*kind, a));
    return werte;
}

sr::YUQRationalNumber verknuepfe(const WertKnoten& k, const Auswertung& a) {
    // Operands left to right, as the formulas are written.
    const sr::YUQRationalNumber links = zahlWert(*k.kinder[0], a);
    // Both operands sit in named locals because C++ does not fix the order in which the two sides
    // of an arithmetic operator are evaluated.
    const sr::YUQRationalNumber rechts = zahlWert(*k.kinder[1], a);
    switch (k.art) {
    case Ausdruck::Plus: return links + rechts;
    case Ausdruck::Minus: return links - rechts;
    case Ausdruck::Mal: return links * rechts;
    // Stands for Durch: zahlWert sends only the four arithmetic kinds here.
    default: return links / rechts;
    }
}

sr::ValidType listenTest(const Bedingung& b, const Auswertung& a) {
    const sr::RuntimeController& c = a.controller;
    switch (b.art) {
    case Pruefung::SindAlleVorhanden: return c.sindAlleVorhanden(a.zustand, b.liste);
    case Pruefung::IstVorhanden: return c.istVorhanden(a.zustand, b.liste);
    case Pruefung::TeilweiseVorhanden: return c.teilweiseVorhanden(a.zustand, b.liste);
    case Pruefung::SindAlleLeer: return c.sindAlleLeer(a.zustand, b.liste);
    // Stands for IstEinerLeer, the last of the five list tests that einzelTest forwards.
    default: return c.istEinerLeer(a.zustand, b.liste);
    }
}

// Handles whatever einzelTest does not list itself. A new kind of test therefore needs its own
// case there, or it ends in the default below and is read as a pattern test.
sr::ValidType vergleichsTest(const Bedingung& b, const Auswertung& a) {
    const sr::RuntimeController& c = a.controller;
    switch (b.art) {
    case Pruefung::VergleicheZahlen: {
        // The right operand is computed before the left one.
        const sr::YUQRationalNumber rechts = zahlWert(*b.rechts, a);
        return c.vergleicheZahlen(b.code, zahlWert(*b.links, a), rechts);
    }
    case Pruefung::VergleicheDaten: {
        // The local forces the same order as for numbers; written as two call arguments, the
        // operands could be evaluated in either order.
        const sr::YUQDate rechts = datumWert(*b.rechts, a);
        return c.vergleicheDaten(b.code, datumWert(*b.links, a), rechts);
    }
    case Pruefung::VergleicheStrings: {
        const sr::YUQString rechts = textWert(*b.rechts, a);
        return c.vergleicheStrings(b.code, textWert(*b.links, a), rechts);
    }
    case Pruefung::VergleicheStringMitKonstante:
        return c.vergleicheStringMitKonstante(b.code, textWert(*b.links, a), b.text);
    default: return c.passtZuMuster(b.code, textWert(*b.links, a), b.text);
    }
}

// The instance a container test names: fixed, or the state's index in the given dimension.
int32_t containerInstanz(const Bedingung& b, const Auswertung& a) {
    // A negative dimension means the instance is fixed. Otherwise it comes from the state: with
    // indices {-1, 3, 1} and dimension 1, the test looks at instance 3.
    if (b.instanzDimension < 0) return b.instanz;
    const std::vector<int32_t>& indizes = a.zustand.getIndizes();
    // The cast relies on the check above, since a negative dimension would turn into a huge index.
    const auto d = static_cast<std::size_t>(b.instanzDimension);
    if (d >= indizes.size()) throw std::runtime_error("Container instance dimension outside the state");
    return indizes[d];
}

sr::ValidType einzelTest(const Bedingung& b, const Auswertung& a) {
    const sr::RuntimeController& c = a.controller;
    switch (b.art) {
    case Pruefung::SindAlleVorhanden:
    case Pruefung::IstVorhanden:
    case Pruefung::TeilweiseVorhanden:
    case Pruefung::SindAlleLeer:
    case Pruefung::IstEinerLeer: return listenTest(b, a);
    case Pruefung::ContainerVorhanden:
        return c.istContainerVorhanden(b.text, containerInstanz(b, a), b.usb, a.zustand, b.operand->spec);
    case Pruefung::ContainerNichtVorhanden:
        // Takes the fixed instance directly, because the notation sets a state dimension only for
        // the positive container test.
        return c.istContainerNichtVorhanden(b.text, b.instanz, b.usb, a.zustand, b.operand->spec);
    case Pruefung::WertInMenge: return c.istWertInMenge(a.zustand, b.operand->spec, b.menge);
    case Pruefung::WertNichtInMenge: return c.istWertNichtInMenge(a.zustand, b.operand->spec, b.menge);
    case Pruefung::NichtEindeutig: {
        sr::RepetitionNotUniqueErrorCache eigener;
        sr::RepetitionNotUniqueErrorCache& cache = a.eindeutigkeit != nullptr ? *a.eindeutigkeit : eigener;
        return c.istNichtEindeutig(a.zustand, b.liste, b.dimensionen, cache, b.praesenzEbene);
    }
    default: return vergleichsTest(b, a);
    }
}

// Turns the described bounds into a concrete range. An upper bound is either a fixed number or a
// count taken from the data and capped: with a cap of 99, a count of 120 becomes 99 and a count of
// 3 stays 3.
sr::IterationRange baueBereich(const Bereich& b, const sr::RuntimeController& c) {
    std::vector<int32_t> oben;
    oben.reserve(b.oben.size());
    for (const Obergrenze& g : b.oben)
        oben.push_back(g.anzahlEbene < 0 ? g.wert : std::min(c.getAnzahl(g.anzahlEbene), g.kappe));
    switch (b.form) {
    case Bereichsform::Dokument: return sr::IterationRange(b.unten, std::move(oben));
    case Bereichsform::Gruppe:
        return sr::IterationRange(b.unten, std::move(oben), c.getDatenKontext().getVorhandeneIndizes(), -1);
    default: return sr::IterationRange(b.unten, std::move(oben), b.schluesselContainer, &c.getDatenKontext());
    }
}

// The test a condition evaluates first: Und evaluates its children left to right.
const Bedingung& ersterTest(const Bedingung& b) {
    // Descends through nested Und nodes only. It stops at an Oder, whose first child failing would
    // not decide the result, and at an empty Und, which is returned itself.
    const Bedingung* erster = &b;
    while (erster->art == Pruefung::Und && !erster->kinder.empty()) erster = &erster->kinder.wert().front();
    return *erster;
}

// Whether the rule holds at no state of its range: its first test is a presence test that fails
// before it builds anything (every operand of "is present", or the first one of "are all present",
// has no value and reads only state indices), so the condition is false wherever it is evaluated.
bool giltNirgends(const RegelBeschreibung& regel, const sr::RuntimeController& c) {
    // Only the first test may justify skipping the rule. Skipping because of a later one would
    // also suppress the evaluation of the tests before it.
    const Bedingung& erster = ersterTest(regel.bedingung);
    const sr::OperandListe& liste = erster.liste;
    const std::size_t laenge = regel.bereich.unten.size();
    const auto ohneWerte = [&](const sr::OperandSpec& operand) { return c.keineWerteZu(laenge, operand); };
    switch (erster.art) {
    // An empty list counts as having no values here, so such a rule is skipped.
    case Pruefung::IstVorhanden: return std::all_of(liste.begin(), liste.end(), ohneWerte);
    case Pruefung::SindAlleVorhanden:
        // One missing operand is enough to fail this test, but only the front one is looked at, as
        // it is evaluated first. The check for an empty list must precede front().
        return !liste.empty() && !liste.front().istWiederholt() && ohneWerte(liste.front());
    // Tests for emptiness hold when data is missing, so a mandatory-field rule must be walked and
    // can't be ruled out here.
    default: return false;
    }
}

}  // namespace

// Computes a numeric node by recursing into its children; a text or date node throws. For
// betrag(zahl(x) - konst("5")) with x = 3, Betrag asks for Minus, which reads 3 and 5 and yields
// -2, so the result is 2.
sr::YUQRationalNumber zahlWert(const WertKnoten& k, const Auswertung& a) {
    const sr::RuntimeController& c = a.controller;
    switch (k.art) {
    case Ausdruck::Konstante: return *k.konstante;
    case Ausdruck::FeldZahl: return c.getZahl(a.zustand, k.operand->spec);
    case Ausdruck::Summe: return c.summe(a.zustand, k.liste);
    case Ausdruck::MinListe: return c.minWert(a.zustand, k.liste);
    case Ausdruck::MaxListe: return c.maxWert(a.zustand, k.liste);
    // Unlike MinListe, which hands field operands to the controller, this form computes each child
    // first and compares the results.
    case Ausdruck::MinWerte: return c.minWert(zahlenVon(k.kinder, a));
    case Ausdruck::MaxWerte: return c.maxWert(zahlenVon(k.kinder, a));
    case Ausdruck::Plus:
    case Ausdruck::Minus:
    case Ausdruck::Mal:
    case Ausdruck::Durch: return verknuepfe(k, a);
    // The field von has several uses: decimal places for rounding, the start of a substring, and
    // the usb argument when instances are counted.
    case Ausdruck::RundeAuf: return c.rundeAuf(zahlWert(*k.kinder[0], a), k.von);
    case Ausdruck::RundeAb: return c.rundeAb(zahlWert(*k.kinder[0], a), k.von);
    case Ausdruck::RundeKaufmaennisch: return c.rundeKaufmaennisch(zahlWert(*k.kinder[0], a), k.von);
    case Ausdruck::Betrag: return c.betrag(zahlWert(*k.kinder[0], a));
    case Ausdruck::Jahr: return c.getJahr(datumWert(*k.kinder[0], a));
    case Ausdruck::Monat: return c.getMonat(datumWert(*k.kinder[0], a));
    case Ausdruck::Tag: return c.getTag(datumWert(*k.kinder[0], a));
    case Ausdruck::ZahlAusTeilstring: return c.getZahlAusTeilstring(a.zustand, k.operand->spec, k.von, k.bis);
    case Ausdruck::Veranlagungsjahr: return sr::YUQRationalNumber(a.meta.getVZ());
    case Ausdruck::AnzahlInstanzen: return c.getAnzahlInstanzen(k.namen, k.von);
    default: falscherKnoten("Zahl");
    }
}

// Stops at the first child that decides the result, so comparisons placed after presence tests run
// only once those hold. An empty Und holds and an empty Oder does not.
bool gilt(const Bedingung& b, const Auswertung& a) {
    switch (b.art) {
    case Pruefung::Und:
        for (const Bedingung& kind : b.kinder)
            if (!gilt(kind, a)) return false;
        return true;
    case Pruefung::Oder:
        for (const Bedingung& kind : b.kinder)
            if (gilt(kind, a)) return true;
        return false;
    default: return haelt(einzelTest(b, a));
    }
}

void fuehreAus(const RegelBeschreibung& regel, sr::MainValidatorController& controller,
               const IndexVector& gruppenIndizes, const sr::IMetaDataValidierung& meta) {
    // Set before the early returns below, so the controller knows the current rule even when no
    // state is evaluated.
    controller.setAktuelleRegel(regel.pfad, static_cast<uint32_t>(regel.art), regel.nummerBeibehalten);
    if (giltNirgends(regel, controller)) return;
    sr::IterationRange bereich = baueBereich(regel.bereich, controller);
    // Restricting has to precede the one-point check and the cursor, as both work on the
    // restricted range. If the group's indices don't fit the range, the call ends without a
    // message.
    if (regel.bereich.form == Bereichsform::Gruppe && !bereich.einschraenken(gruppenIndizes)) return;
    // Most calls meet a range of one point: its state is the lower bounds, no cursor is needed.
    const bool einPunkt = bereich.istEinPunkt();
    std::optional<sr::IterationCursor> cursor;
    if (!einPunkt) cursor.emplace(bereich);
    sr::RepetitionNotUniqueErrorCache eindeutigkeit;
    const auto pruefe = [&](const sr::IterationState& zustand) {
        // The uniqueness scan starts anew at the first instance of the range.
        if (sr::gleicheIndizesAb(zustand.getIndizes(), bereich.getUntergrenzen(), 1)) eindeutigkeit.clear();
        // A condition describes the error case: a message is added where it holds, and a state
        // where it fails produces nothing.
        if (!gilt(regel.bedingung, Auswertung{controller, zustand, meta, &eindeutigkeit})) return;
        if (regel.formalerFehler)
            controller.fuegeFormalenFehlerEin(regel.feld, zustand, regel.fehlerSchluessel, regel.fehlercode);
        else
            controller.fuegeMeldungEin(regel.feld, zustand, regel.nummer, regel.meldung);
    };
    // The cursor lives outside this callback, so its position is kept when an exception leaves the
    // loop.
    walkGuarded(controller, bereich, regel.feld, regel.nummer, [&] {
        if (einPunkt) {
            pruefe(sr::IterationState(bereich.getUntergrenzen(), std::string()));
            return;
        }
        sr::IterationState zustand;
        while (cursor->hasNext()) {
            cursor->next(zustand);
            pruefe(zustand);
        }
    });
}

// The name index points into the vector, so it is filled only after the descriptions have been
// moved into place, and regeln must not grow afterwards. With duplicate names, try_emplace keeps
// the first.
RegelTabelle::RegelTabelle(std::vector<RegelBeschreibung> r) : regeln(std::move(r)) {
    nachName.reserve(regeln.size());
    for (const RegelBeschreibung& b : regeln) nachName.try_emplace(b.name, &b);
}

namespace {

// Each part is a function that appends its rules to the shared vector, so the order of the parts
// decides which of two rules with the same name is found.
std::vector<RegelBeschreibung> ausTeilen(std::initializer_list<Tabellenteil> teile) {
    std::vector<RegelBeschreibung> regeln;
    for (Tabellenteil teil : teile) teil(regeln);
    return regeln;
}

}  // namespace

// Collects every part before delegating, because pointers taken while the vector still grows would
// dangle.
RegelTabelle::RegelTabelle(std::initializer_list<Tabellenteil> teile) : RegelTabelle(ausTeilen(teile)) {}

// The returned reference points into the table and is valid only as long as the table is. An
// unknown name throws.
const RegelBeschreibung& RegelTabelle::regel(const std::string& name) const {
    const auto it = nachName.find(name);
    if (it == nachName.end()) throw std::logic_error("Regeltabelle: keine Regel " + name);
    return *it->second;
}

}  // namespace oska_q41_2021::engine
