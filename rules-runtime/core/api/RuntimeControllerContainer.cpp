/*
 * Answers rule questions about repeated groups: whether an instance exists or is missing, whether
 * instance or row numbers have gaps, and whether repetitions share a key. Instance sets come from
 * datenKontext, keyed by sub-area number, and an index may be a marker that loeseInstanzAuf tries
 * to turn into an instance number. Existing data and duplicates are reported as ERFUELLT, findings
 * about absence, gaps or row numbering as UNSICHER_ERFUELLT, so callers should compare with
 * NICHT_ERFUELLT. The uniqueness check works in two phases around a shared cache: the first call
 * scans a whole range, later calls just look up their indices.
 */
#include "rules-runtime/core/api/RuntimeController.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/iteration/IterationRange.h"
#include "rules-runtime/core/facades/RepetitionNotUniqueErrorCache.h"
#include "rules-runtime/core/iteration/RuntimeControllerIntern.h"
#include "rules-runtime/core/values/Schluesseltupel.h"
#include "rules-runtime/core/iteration/SemanticIndexTemplate.h"
#include "rules-runtime/core/identifiers/UsbMapping.h"
#include "rules-runtime/core/facades/ValidationLogger.h"

#include <set>
#include <unordered_map>

namespace sorvikrules_52_0 {
namespace {

// The numbers of a set are exactly 1 to n.
bool istLueckenlos(const std::set<int32_t>& nummern) { return !nummern.empty() && *nummern.rbegin() == static_cast<int32_t>(nummern.size()); }

} // namespace

// A marker is resolved by obtaining a key text, from the iteration state for INDEX_VERKNUEPFT or
// through the operand's index template for INDEX_SEMANTISCH, and then searching the group for that
// key. Plain numbers come back unchanged, and so does a marker that lacks what it needs, so
// callers must expect that the result can still be a marker.
int32_t RuntimeController::loeseInstanzAuf(const std::string& gruppe, int32_t index, const IterationState& zustand,
                                           const OperandSpec& operand) const
{
    std::string schluessel;
    if (index == INDEX_VERKNUEPFT) {
        if (zustand.istLeer()) {
            return index;
        }
        schluessel = zustand.getSchluessel();
    } else if (index == INDEX_SEMANTISCH) {
        if (operand.getArt() == OperandSpec::ART_KEINE || operand.getIndexTemplate() == nullptr) {
            return index;
        }
        const SemanticIndexSpec spec = operand.getIndexTemplate()->aufloesen(zustand);
        if (spec.istOhne()) {
            return index;
        }
        schluessel = datenKontext->getSchluesselwert(spec);
    } else {
        return index;
    }
    return datenKontext->sucheInstanzZuGruppe(gruppe, schluessel);
}

// Zero is a wildcard for both index and usb. With the instances {1: {1, 2}, 2: {5}}, index 5 is
// fulfilled for usb 0 and usb 2 but not for usb 1, and index 0 with usb 3 is not fulfilled because
// that sub-area has no entry.
ValidType RuntimeController::istContainerVorhanden(const std::string& gruppe, int32_t index, int32_t usb,
                                                   const IterationState& zustand, const OperandSpec& operand) const
{
    if (!datenKontext->hatGruppenInstanzen(gruppe)) {
        return NICHT_ERFUELLT;
    }
    if (index == 0 && usb == 0) {
        return ERFUELLT;
    }
    const DatenKontext::GruppenInstanzen* instanzen = datenKontext->getGruppenInstanzen(gruppe);
    if (instanzen == nullptr) {
        return NICHT_ERFUELLT;
    }
    if (index == 0) {
        // The entry for the sub-area is enough; the set stored under it is not examined.
        return instanzen->count(usb) != 0 ? ERFUELLT : NICHT_ERFUELLT;
    }
    if (usb != 0) {
        const auto teilbereich = instanzen->find(usb);
        if (teilbereich == instanzen->end()) {
            return NICHT_ERFUELLT;
        }
        // A marker that could not be resolved is looked up like a number, so it counts as absent
        // unless the set holds that very value.
        return teilbereich->second.count(loeseInstanzAuf(gruppe, index, zustand, operand)) != 0 ? ERFUELLT
                                                                                                : NICHT_ERFUELLT;
    }
    // Any sub-area; markers are not resolved here.
    for (const auto& [nummer, menge] : *instanzen) {
        if (menge.count(index) != 0) {
            return ERFUELLT;
        }
    }
    return NICHT_ERFUELLT;
}

ValidType RuntimeController::istGruppeVorhanden(const std::string& gruppe, int32_t index, int32_t usb) const
{
    return istContainerVorhanden(gruppe, index, usb, IterationState(), OperandSpec());
}

// This is not the plain negation of istContainerVorhanden: for an absent container that
// istVerfuegbar rejects, both methods return NICHT_ERFUELLT.
ValidType RuntimeController::istContainerNichtVorhanden(const std::string& gruppe, int32_t index, int32_t usb,
                                                        const IterationState& zustand,
                                                        const OperandSpec& operand) const
{
    if (istContainerVorhanden(gruppe, index, usb, zustand, operand) != NICHT_ERFUELLT) {
        return NICHT_ERFUELLT;
    }
    // Absent, and nothing faulty recorded for that instance or anything inside it.
    const RtInternalIdentifier container("/" + gruppe, {loeseInstanzAuf(gruppe, index, zustand, operand)},
                                         static_cast<uint32_t>(usb));
    return istVerfuegbar(container, true) ? UNSICHER_ERFUELLT : NICHT_ERFUELLT;
}

ValidType RuntimeController::istContainerNichtVorhanden(const std::string& gruppe, int32_t index, int32_t usb,
                                                        const OperandSpec& operand) const
{
    return istContainerNichtVorhanden(gruppe, index, usb, IterationState(), operand);
}

// Gaps are judged within one sub-area. {1, 2, 3} has largest number 3 and size 3, so there is no
// gap; {1, 2, 4} compares 4 with 3, and {2, 3} compares 3 with 2, so a missing start counts as
// well. A missing or empty sub-area reports no gap.
ValidType RuntimeController::hatInstanzLuecken(const std::string& gruppe, int32_t usb) const
{
    const DatenKontext::GruppenInstanzen* instanzen =
        datenKontext->hatGruppenInstanzen(gruppe) ? datenKontext->getGruppenInstanzen(gruppe) : nullptr;
    if (instanzen == nullptr) {
        return NICHT_ERFUELLT;
    }
    const auto teilbereich = instanzen->find(usb);
    if (teilbereich == instanzen->end() || teilbereich->second.empty()) {
        return NICHT_ERFUELLT;
    }
    return istLueckenlos(teilbereich->second) ? NICHT_ERFUELLT : UNSICHER_ERFUELLT;
}

// Checks the index values that the sub-area numbers map to, not the instance numbers. If sub-areas
// 10, 11 and 12 map to 1, 1 and 3, the set is {1, 3} with largest value 3 and size 2, hence a gap.
// Collecting into a set matters because repeated values would distort the count.
ValidType RuntimeController::hatIndexwertLuecken(const std::string& gruppe) const
{
    const DatenKontext::GruppenInstanzen* instanzen =
        datenKontext->hatGruppenInstanzen(gruppe) ? datenKontext->getGruppenInstanzen(gruppe) : nullptr;
    if (instanzen == nullptr) {
        return NICHT_ERFUELLT;
    }
    const auto& nummerZuIndexwert = datenKontext->getUsbMapping().getNummerZuIndexwert();
    std::set<int32_t> indexwerte;
    for (const auto& eintrag : *instanzen) {
        const auto wert = nummerZuIndexwert.find(eintrag.first);
        // Sub-areas without a mapping are left out and do not count as gaps.
        if (wert != nummerZuIndexwert.end()) {
            indexwerte.insert(wert->second);
        }
    }
    // istLueckenlos is false for an empty set, so without the first test a group with no mapped
    // sub-area would report a gap.
    return indexwerte.empty() || istLueckenlos(indexwerte) ? NICHT_ERFUELLT : UNSICHER_ERFUELLT;
}

// The rows of all operands go into one set, so operands can fill each other's gaps: rows 1 and 3
// from one and row 2 from another are gapless. An unavailable value gives NICHT_ERFUELLT, and so
// does a set that stays empty because no field has a value.
ValidType RuntimeController::sindZeilenLueckenlos(const IterationState& zustand, const OperandListe& operanden) const
{
    std::set<int32_t> zeilen;
    for (const auto& operand : operanden) {
        const bool verfuegbar = durchlaufe(OperandCursor(operand, zustand), [&](const RtInternalIdentifier& id) {
            const Wertstatus status = getWertstatus(id, false);
            // The row number is taken from position 1, so identifiers with fewer than two indices
            // contribute nothing.
            if (status == Wertstatus::WERT && id.getIndizes().size() > 1) {
                zeilen.insert(id.getIndizes()[1]);
            }
            return status != Wertstatus::NICHT_VERFUEGBAR;
        });
        if (!verfuegbar) {
            return NICHT_ERFUELLT;
        }
    }
    return istLueckenlos(zeilen) ? UNSICHER_ERFUELLT : NICHT_ERFUELLT;
}

// Reports a filled row that follows an empty one. For the indices {1, 2, 5} the operands must be
// present in row 5 and all be empty in row 4; row 1 has no predecessor and is not reported.
ValidType RuntimeController::zeilenNichtAufsteigend(const IterationState& zustand, const OperandListe& operanden) const
{
    if (logger->isDebugEnabled()) {
        logger->debug("zeilenNichtAufsteigend");
    }
    if (zustand.getIndizes().size() < 3) {
        return NICHT_ERFUELLT;
    }
    const int32_t zeile = zustand.getIndex(2);
    if (zeile == 1 || istVorhanden(zustand, operanden) == NICHT_ERFUELLT) {
        return NICHT_ERFUELLT;
    }
    return alleLeerInZeile({zustand.getIndex(0), zustand.getIndex(1), zeile - 1}, operanden) ? UNSICHER_ERFUELLT
                                                                                           : NICHT_ERFUELLT;
}

// Unavailable is not LEER, so a single unavailable operand makes the result false. An empty
// operand list gives true.
bool RuntimeController::alleLeerInZeile(const std::vector<int32_t>& indizes, const OperandListe& operanden) const
{
    const IterationState zeile(indizes, std::string());
    for (const auto& operand : operanden) {
        if (getWertstatus(OperandCursor(operand, zeile).ersterIdentifier(), true) != Wertstatus::LEER) {
            return false;
        }
    }
    return true;
}

// The first call fixes the range the cache covers; operanden, dimensionen and praesenzEbene are
// ignored once it is filled. Calls sharing a cache must therefore agree on them and on the index
// positions that stay fixed.
ValidType RuntimeController::istNichtEindeutig(const IterationState& zustand, const OperandListe& operanden,
                                               const std::vector<int32_t>& dimensionen,
                                               RepetitionNotUniqueErrorCache& cache, int32_t praesenzEbene) const
{
    if (!cache.istGefuellt()) {
        fuelleEindeutigkeitsCache(operanden, baueEindeutigkeitsBereich(zustand.getIndizes(), dimensionen, praesenzEbene),
                                  cache);
        // Marked after the scan, so an exception while filling does not leave a partial cache
        // flagged as complete.
        cache.setGefuellt(true);
    }
    return cache.enthaelt(zustand.getIndizes()) ? ERFUELLT : NICHT_ERFUELLT;
}

// Positions that are not varied keep the same lower and upper bound. For the indices {2, 3, 5} and
// dimension 1 the range runs from {2, 1, 1} to {2, getAnzahl(0), getMaxZeilen()}.
IterationRange RuntimeController::baueEindeutigkeitsBereich(const std::vector<int32_t>& indizes,
                                                            const std::vector<int32_t>& dimensionen,
                                                            int32_t praesenzEbene) const
{
    std::vector<int32_t> unten = indizes;
    std::vector<int32_t> oben = indizes;
    for (const int32_t d : dimensionen) {
        // Position 0 stays fixed; for d = 0 the expression d - 1 would become a huge std::size_t.
        // Dimensions beyond the index list are ignored.
        if (d >= 1 && static_cast<std::size_t>(d) < indizes.size()) {
            unten[d] = 1;
            oben[d] = datenKontext->getAnzahl(static_cast<std::size_t>(d - 1));
        }
    }
    // The last position spans all rows whether or not it is listed, and being set after the loop
    // it overrides a bound set there.
    if (!indizes.empty()) {
        unten.back() = 1;
        oben.back() = datenKontext->getMaxZeilen();
    }
    return IterationRange(unten, std::move(oben), datenKontext->getVorhandeneIndizes(), praesenzEbene);
}

void RuntimeController::fuelleEindeutigkeitsCache(const OperandListe& operanden, const IterationRange& bereich,
                                                  RepetitionNotUniqueErrorCache& cache) const
{
    // Repetitions are grouped by a canonical text of their key instead of comparing every
    // pair: equal texts are exactly the keys vergleicheSchluesselTupel finds equal. Each
    // repetition is paired with the first one of its key, which records every repetition
    // that shares a key in linear time.
    std::unordered_map<std::string, std::vector<int32_t>> ersteMitSchluessel;
    for (IterationCursor cursor = bereich.begin(); cursor.hasNext();) {
        const IterationState zustand = cursor.next();
        const auto schluessel = kanonischerSchluessel(bildeSchluesselTupel(zustand, operanden));
        if (!schluessel) {
            continue;
        }
        // try_emplace leaves an existing entry untouched, so the first repetition stays the
        // partner: if A, B and C share a key, the pairs are (A, B) and (A, C).
        const auto [eintrag, neu] = ersteMitSchluessel.try_emplace(*schluessel, zustand.getIndizes());
        if (!neu) {
            cache.fuegePaarEin(eintrag->second, zustand.getIndizes());
        }
    }
}

// Numbers and texts are collected in separate lists, each entry with a flag telling whether there
// was a value. One unavailable operand empties the whole tuple, as does a repetition in which no
// operand has a value.
Schluesseltupel RuntimeController::bildeSchluesselTupel(const IterationState& zustand,
                                                        const OperandListe& operanden) const
{
    Schluesseltupel tupel;
    bool einWert = false;
    for (const auto& operand : operanden) {
        const RtInternalIdentifier id = OperandCursor(operand, zustand).ersterIdentifier();
        const Wertstatus status = getWertstatus(id, false);
        if (status == Wertstatus::NICHT_VERFUEGBAR) {
            tupel.leeren();
            return tupel;
        }
        const bool mitWert = status == Wertstatus::WERT;
        einWert = einWert || mitWert;
        if (istZahlFeld(operand.getName())) {
            // An operand without a value still gets an entry, which keeps positions aligned: (7,
            // no value) and (no value, 7) remain different keys.
            tupel.zahlen.push_back({mitWert ? getZahl(id) : YUQRationalNumber(0, false, false, false, false), mitWert});
        } else {
            tupel.texte.push_back({mitWert ? getRohwert(id) : std::string(), mitWert});
        }
    }
    if (!einWert) {
        tupel.leeren();
    }
    return tupel;
}

} // namespace sorvikrules_52_0
