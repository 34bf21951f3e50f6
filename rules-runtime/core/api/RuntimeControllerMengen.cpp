/*
 * Answers questions about sets of field values: whether values lie in or outside a set, repeat,
 * fit a type or category, or form overlapping date ranges. Operands are expanded by an
 * OperandCursor into identifiers, and a callback stops the walk by returning false, so a false
 * result from durchlaufe means that something was found. Questions that compare two operand lists
 * first collect raw texts from the second list, turn them into numbers if the first list is
 * numeric, and then test the first list. Filters and incomplete ranges weaken ERFUELLT to
 * UNSICHER_ERFUELLT, while unavailable comparison values lead to NICHT_ERFUELLT.
 */
#include "rules-runtime/core/api/RuntimeController.h"
#include "rules-runtime/core/api/DurchlaufeVerfuegbare.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/iteration/RuntimeControllerIntern.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/meta/FormatDefinitionDatum.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/FormatDefinitionVordefiniert.h"
#include "rules-runtime/meta/TeilbekanntesDatum.h"

#include <algorithm>

namespace sorvikrules_52_0 {
namespace {

// A filter may have chosen the hits on uncertain grounds, so a hit behind one is not reported as
// certain.
ValidType holdsWennGefiltert(bool gefiltert) { return gefiltert ? UNSICHER_ERFUELLT : ERFUELLT; }

// Answers ERFUELLT or UNSICHER_ERFUELLT only as UNSICHER_ERFUELLT when the collected
// comparison values were incomplete or filtered.
ValidType unsicherWenn(ValidType antwort, bool unsicher)
{
    // The && binds tighter than the conditional, so NICHT_ERFUELLT passes through unchanged even
    // when unsicher is set.
    return antwort != NICHT_ERFUELLT && unsicher ? UNSICHER_ERFUELLT : antwort;
}

// ERFUELLT (UNSICHER_ERFUELLT for an operand with a filter) at the first identifier
// for which the test holds; repeated operands are cut to the data, and with
// mitPraesenz walk only the present repetitions of large ranges.
template <typename Test>
ValidType einerErfuellt(const RuntimeController& ctl, const IterationState& zustand, const OperandListe& operanden,
                        bool mitPraesenz, Test gilt)
{
    for (const auto& operand : operanden) {
        if (!operand.istWiederholt()) {
            // A single field needs no cursor, and a hit here is certain whatever the operands
            // before it looked like.
            if (gilt(ctl.getInternenIdentifier(zustand, operand))) {
                return ERFUELLT;
            }
            continue;
        }
        OperandCursor cursor(operand, zustand);
        // Must come before the walk; otherwise it would run over the whole declared range of
        // repetitions.
        ctl.begrenzeAufDaten(cursor);
        if (mitPraesenz) {
            cursor.setVorhandeneIndizes(ctl.getDatenKontext());
        }
        // The test is negated because the callback has to return false to stop at the first hit.
        // Only the filter of the operand that hit counts.
        if (!durchlaufe(cursor, [&](const RtInternalIdentifier& id) { return !gilt(id); })) {
            return holdsWennGefiltert(operand.hatFilter());
        }
    }
    return NICHT_ERFUELLT;
}

} // namespace

// Gives an empty set for text fields. Callers pass this set and the texts side by side and choose
// between them by the same numerisch flag, so both must come from one call of istNumerisch.
ZahlenMenge RuntimeController::alsZahlenmenge(const std::set<std::string>& texte, bool numerisch) const
{
    ZahlenMenge zahlen;
    if (numerisch) {
        for (const auto& text : texte) {
            zahlen.insert(YUQRationalNumber(text));
        }
    }
    return zahlen;
}

// Caps the cursor by the counts in the data and tells whether that cut anything off. Callers treat
// a cut as an incomplete set of values, because declared repetitions were left out.
bool RuntimeController::begrenzeAufAnzahlen(OperandCursor& cursor) const
{
    const std::size_t dimensionen = cursor.getDimensionen();
    // The last dimension of a field is its rows, which stay uncapped here: with 3 dimensions, only
    // 0 and 1 are capped. The check for more than 0 keeps the unsigned subtraction from wrapping.
    const std::size_t ohneZeilen = cursor.istFeld() && dimensionen > 0 ? dimensionen - 1 : dimensionen;
    bool geaendert = false;
    for (std::size_t d = 0; d < ohneZeilen; ++d) {
        // The call stands left of || so that it runs for every dimension; the other way round, the
        // first cut would skip the rest.
        geaendert = cursor.begrenzeOben(d, datenKontext->getAnzahlDimension(d)) || geaendert;
    }
    return geaendert;
}

// Collects the raw values of all operands for questions that need the full comparison set. Returns
// false when a walk breaks off, and texte may then hold part of the values, so callers must drop
// it.
bool RuntimeController::sammleWerte(const IterationState& zustand, const OperandListe& operanden,
                                    std::set<std::string>& texte, bool& unvollstaendig) const
{
    unvollstaendig = false;
    for (const auto& operand : operanden) {
        unvollstaendig = unvollstaendig || operand.hatFilter();
        OperandCursor cursor(operand, zustand);
        // Capping has to happen before the walk, and it stands first so that an earlier true does
        // not skip it.
        unvollstaendig = begrenzeAufAnzahlen(cursor) || unvollstaendig;
        // The callback never stops the walk, so a false result comes from durchlaufeVerfuegbare
        // itself and not from a value.
        const bool verfuegbar = durchlaufeVerfuegbare(*this, cursor, unvollstaendig, [&](const RtInternalIdentifier& id) {
            texte.insert(getRohwert(id));
            return true;
        });
        if (!verfuegbar) {
            return false;
        }
    }
    return true;
}

// Collects just the values that exist, which is enough when a single match decides. Missing values
// are passed over and do not make the call fail, unlike in sammleWerte.
bool RuntimeController::sammleVorhandeneWerte(const IterationState& zustand, const OperandListe& operanden,
                                              std::set<std::string>& texte) const
{
    bool gefiltert = false;
    for (const auto& operand : operanden) {
        OperandCursor cursor(operand, zustand);
        begrenzeAufDaten(cursor);
        cursor.setVorhandeneIndizes(*datenKontext);
        durchlaufe(cursor, [&](const RtInternalIdentifier& id) {
            if (getWertstatus(id, false) == Wertstatus::WERT) {
                texte.insert(getRohwert(id));
                // A filter counts once it has let a value through; a filtered operand without
                // values leaves the result certain.
                gefiltert = gefiltert || operand.hatFilter();
            }
            return true;
        });
    }
    return gefiltert;
}

// Tests one field against the prepared set, with drin choosing between inside and outside. A field
// without a value fails both ways, so the two questions are not opposites for empty fields.
bool RuntimeController::istWertInMengen(const RtInternalIdentifier& identifier, const ZahlenMenge& zahlen,
                                        const std::set<std::string>& texte, bool numerisch, bool drin) const
{
    if (getWertstatus(identifier, false) != Wertstatus::WERT) {
        return false;
    }
    const bool gefunden = numerisch ? zahlen.count(getZahl(identifier)) != 0 : texte.count(getRohwert(identifier)) != 0;
    // With drin false this holds exactly when the value was not found.
    return gefunden == drin;
}

ValidType RuntimeController::istWertInMenge(const IterationState& zustand, const OperandSpec& operand,
                                            const std::set<YUQString>& menge) const
{
    const YUQString wert = getString(zustand, operand);
    // The value must be present before the lookup counts, so an empty field never matches an empty
    // member.
    return wert.hatWert() && menge.count(wert) != 0 ? ERFUELLT : NICHT_ERFUELLT;
}

// Needs more than a failed lookup: a member whose own value is unknown could be equal to the
// field. The members are therefore walked for their marks after the lookup.
ValidType RuntimeController::istWertNichtInMenge(const IterationState& zustand, const OperandSpec& operand,
                                                 const std::set<YUQString>& menge) const
{
    const YUQString wert = getString(zustand, operand);
    if (!wert.hatWert() || menge.count(wert) != 0) {
        return NICHT_ERFUELLT;
    }
    for (const auto& element : menge) {
        // Tested before the empty mark, so a member carrying both marks gives NICHT_ERFUELLT. The
        // first marked member in set order ends the loop.
        if (element.istNichtVerfuegbar()) {
            return NICHT_ERFUELLT;
        }
        if (element.istLeer()) {
            return UNSICHER_ERFUELLT;
        }
    }
    return ERFUELLT;
}

ValidType RuntimeController::istZahlInMenge(const IterationState& zustand, const OperandSpec& operand,
                                            const ZahlenMenge& menge) const
{
    const std::string text = getRohwert(getInternenIdentifier(zustand, operand));
    // Without a raw value there is no number to look up, and the empty text must not reach the
    // number constructor.
    if (text.empty()) {
        return NICHT_ERFUELLT;
    }
    const auto gefunden = menge.find(YUQRationalNumber(text));
    // find goes by the ordering of the set, so the hit is compared again with == and must be
    // neither unavailable nor empty.
    const bool exakt = gefunden != menge.end() && *gefunden == YUQRationalNumber(text) &&
                       !gefunden->istNichtVerfuegbar() && !gefunden->istLeer();
    return exakt ? ERFUELLT : NICHT_ERFUELLT;
}

// Walks the set instead of using find, since each member's marks matter. With members 5 and an
// empty one, the value 7 gives UNSICHER_ERFUELLT and the value 5 gives NICHT_ERFUELLT.
ValidType RuntimeController::istZahlNichtInMenge(const IterationState& zustand, const OperandSpec& operand,
                                                 const ZahlenMenge& menge) const
{
    const std::string text = getRohwert(getInternenIdentifier(zustand, operand));
    if (text.empty()) {
        return NICHT_ERFUELLT;
    }
    const YUQRationalNumber zahl(text);
    // Only noted, not returned at once, because a later member may still be equal or unavailable
    // and then decides.
    bool unsicher = false;
    for (const auto& element : menge) {
        if (element.istNichtVerfuegbar()) {
            return NICHT_ERFUELLT;
        }
        if (element.istLeer()) {
            unsicher = true;  // a member that may be larger or smaller is not compared
        } else if (element == zahl) {
            return NICHT_ERFUELLT;
        }
    }
    return unsicher ? UNSICHER_ERFUELLT : ERFUELLT;
}

// Holds when no available value of any operand is in the set. unvollstaendig is passed by value:
// it starts with the state of the comparison set and gathers the gaps of the operands. With no
// operands, it alone decides the answer.
ValidType RuntimeController::keinWertInKern(const IterationState& zustand, const OperandListe& operanden,
                                            const ZahlenMenge& zahlen, const std::set<std::string>& texte,
                                            bool numerisch, bool unvollstaendig) const
{
    for (const auto& operand : operanden) {
        OperandCursor cursor(operand, zustand);
        // The capping call stands first so that it runs for each cursor, even when the flag is
        // already set.
        unvollstaendig = begrenzeAufAnzahlen(cursor) || operand.hatFilter() || unvollstaendig;
        bool gefunden = false;
        const bool verfuegbar = durchlaufeVerfuegbare(*this, cursor, unvollstaendig, [&](const RtInternalIdentifier& id) {
            // gefunden is needed beside the return value, as the walk also ends early for reasons
            // other than a match.
            gefunden = numerisch ? zahlen.count(getZahl(id)) != 0 : texte.count(getRohwert(id)) != 0;
            return !gefunden;
        });
        // Both a match and an unavailable value rule out the claim that no value is in the set.
        if (!verfuegbar || gefunden) {
            return NICHT_ERFUELLT;
        }
    }
    return unvollstaendig ? UNSICHER_ERFUELLT : ERFUELLT;
}

// The first operand decides for the whole list, so lists are expected to hold one kind of field.
// An empty list is treated as text.
bool RuntimeController::istNumerisch(const OperandListe& operanden) const
{
    return !operanden.empty() && istZahlFeld(operanden.front().getName());
}

ValidType RuntimeController::istKeinWertIn(const IterationState& zustand, const OperandListe& operanden,
                                           const std::set<std::string>& texte) const
{
    const bool numerisch = istNumerisch(operanden);
    // A fixed list of texts is complete by nature, so uncertainty can come only from the operands.
    return keinWertInKern(zustand, operanden, alsZahlenmenge(texte, numerisch), texte, numerisch, false);
}

ValidType RuntimeController::istKeinWertIn(const IterationState& zustand, const OperandListe& operanden,
                                           const OperandListe& andere) const
{
    std::set<std::string> texte;
    bool unvollstaendig = false;
    // An unavailable comparison value might equal one of the operands, so the question cannot be
    // answered with yes.
    if (!sammleWerte(zustand, andere, texte, unvollstaendig)) {
        return NICHT_ERFUELLT;
    }
    const bool numerisch = istNumerisch(operanden);
    return keinWertInKern(zustand, operanden, alsZahlenmenge(texte, numerisch), texte, numerisch, unvollstaendig);
}

ValidType RuntimeController::einWertKern(const IterationState& zustand, const OperandListe& operanden,
                                         const std::set<std::string>& texte, bool drin) const
{
    // Nothing is in an empty set; that some value is outside it still has to be looked for.
    if (drin && (texte.empty() || operanden.empty())) {
        return NICHT_ERFUELLT;
    }
    const bool numerisch = istNumerisch(operanden);
    const ZahlenMenge zahlen = alsZahlenmenge(texte, numerisch);
    // drin also serves as mitPraesenz, so the jump to present repetitions is used when looking for
    // a member but not when looking for an outsider.
    return einerErfuellt(*this, zustand, operanden, drin, [&](const RtInternalIdentifier& id) {
        return istWertInMengen(id, zahlen, texte, numerisch, drin);
    });
}

ValidType RuntimeController::istEinWertIn(const IterationState& zustand, const OperandListe& operanden,
                                          const std::set<std::string>& texte) const
{
    return einWertKern(zustand, operanden, texte, true);
}

ValidType RuntimeController::istEinWertIn(const IterationState& zustand, const OperandListe& operanden,
                                          const OperandListe& andere) const
{
    std::set<std::string> texte;
    const bool gefiltert = sammleVorhandeneWerte(zustand, andere, texte);
    // Filters of the first list are handled inside einWertKern; this step adds those of the
    // comparison values.
    return unsicherWenn(einWertKern(zustand, operanden, texte, true), gefiltert);
}

ValidType RuntimeController::istEinWertNichtIn(const IterationState& zustand, const OperandListe& operanden,
                                               const std::set<std::string>& texte) const
{
    return einWertKern(zustand, operanden, texte, false);
}

ValidType RuntimeController::istEinWertNichtIn(const IterationState& zustand, const OperandListe& operanden,
                                               const OperandListe& andere) const
{
    // The answer would be the same later, since fields without a value never pass istWertInMengen;
    // asking first saves collecting the other list.
    if (keinerHatWert(zustand, operanden)) {
        return NICHT_ERFUELLT;
    }
    std::set<std::string> texte;
    bool unvollstaendig = false;
    // Uses the strict collection, unlike istEinWertIn: being outside a set can be claimed only if
    // all of the set is known, while one match proves being inside.
    if (!sammleWerte(zustand, andere, texte, unvollstaendig)) {
        return NICHT_ERFUELLT;
    }
    return unsicherWenn(einWertKern(zustand, operanden, texte, false), unvollstaendig);
}

// The two sets live across all operands, so a value in one operand that returns in another counts
// as a duplicate. For the values 5, 7, 5 the third insert fails and the answer is ERFUELLT.
ValidType RuntimeController::hatDoppelteWerte(const IterationState& zustand, const OperandListe& operanden) const
{
    if (operanden.empty()) {
        return NICHT_ERFUELLT;
    }
    const bool numerisch = istNumerisch(operanden);
    ZahlenMenge zahlen;
    std::set<std::string> texte;
    bool gefiltert = false;
    // True when the value was there already.
    const auto doppelt = [&](const RtInternalIdentifier& id) {
        // insert both records the value and reports whether it was new, so this must run exactly
        // once for each field.
        return numerisch ? !zahlen.insert(getZahl(id)).second : !texte.insert(getRohwert(id)).second;
    };
    for (const auto& operand : operanden) {
        if (!operand.istWiederholt()) {
            const RtInternalIdentifier id = getInternenIdentifier(zustand, operand);
            // The status comes first: otherwise two empty fields would be inserted and count as
            // duplicates.
            if (getWertstatus(id, false) == Wertstatus::WERT && doppelt(id)) {
                return holdsWennGefiltert(gefiltert);
            }
            continue;
        }
        OperandCursor cursor(operand, zustand);
        begrenzeAufDaten(cursor);
        const bool ohneDoppelte = durchlaufe(cursor, [&](const RtInternalIdentifier& id) {
            if (getWertstatus(id, false) != Wertstatus::WERT) {
                return true;
            }
            // Set before the test so that the filter of the operand giving the duplicate counts
            // too. It stays set for later operands, as the first of the two equal values may have
            // come from a filtered one.
            gefiltert = gefiltert || operand.hatFilter();
            return !doppelt(id);
        });
        if (!ohneDoppelte) {
            return holdsWennGefiltert(gefiltert);
        }
    }
    return NICHT_ERFUELLT;
}

// A field without a value fails whichever way is asked, so istUngueltigerTyp is not the negation
// of istGueltigerTyp.
ValidType RuntimeController::pruefeTyp(const IterationState& zustand, const OperandSpec& operand,
                                       const std::string& typName, bool gueltigGesucht) const
{
    const RtInternalIdentifier id = getInternenIdentifier(zustand, operand);
    if (getWertstatus(id, false) != Wertstatus::WERT) {
        return NICHT_ERFUELLT;
    }
    const FormatDefinitionVordefiniert typ(-1, -1, typName);
    // pruefeWert returns 0 for a valid value; any other result counts as invalid.
    const bool gueltig = typ.pruefeWert(datenKontext->getWert(id), modus->getSteuernummerDefinitionen()) == 0;
    return gueltig == gueltigGesucht ? ERFUELLT : NICHT_ERFUELLT;
}

ValidType RuntimeController::istGueltigerTyp(const IterationState& zustand, const OperandSpec& operand,
                                             const std::string& typName) const
{
    return pruefeTyp(zustand, operand, typName, true);
}

ValidType RuntimeController::istUngueltigerTyp(const IterationState& zustand, const OperandSpec& operand,
                                               const std::string& typName) const
{
    return pruefeTyp(zustand, operand, typName, false);
}

// Reads just the first operand and compares its text with the values listed under the given
// categories in its format.
ValidType RuntimeController::gehoertZuKategorien(const IterationState& zustand, const OperandListe& operanden,
                                                 const std::vector<YUQString>& kategorien) const
{
    std::vector<std::string> texte;
    for (const auto& kategorie : kategorien) {
        // One unusable category rejects the whole question, even if another category would have
        // matched.
        if (kategorie.getWert().empty() || kategorie.istLeer() || kategorie.istNichtVerfuegbar()) {
            return NICHT_ERFUELLT;
        }
        texte.push_back(kategorie.getWert());
    }
    if (operanden.empty()) {
        return NICHT_ERFUELLT;
    }
    const YUQString wert = getString(zustand, operanden.front());
    if (wert.istLeer() || wert.istNichtVerfuegbar() || wert.getWert().empty()) {
        return NICHT_ERFUELLT;
    }
    // The cast gives null for formats of another kind as well as for a missing format, and both
    // end in NICHT_ERFUELLT.
    const auto* format =
        dynamic_cast<const FormatDefinitionString*>(metaDaten->getFormatDefinition(operanden.front().getName()));
    if (format == nullptr) {
        return NICHT_ERFUELLT;
    }
    return format->getEnumerationCategoryValues(texte).count(wert.getWert()) != 0 ? ERFUELLT : NICHT_ERFUELLT;
}

// Compares every range with all those found before it, across operands, and stops at the first
// overlap. A list with fewer than two values can never hold.
ValidType RuntimeController::ueberschneidenSichBereiche(const IterationState& zustand,
                                                        const OperandListe& operanden) const
{
    std::vector<DatumBereich> bereiche;
    bool gefiltert = false;
    for (const auto& operand : operanden) {
        OperandCursor cursor(operand, zustand);
        begrenzeAufDaten(cursor);
        const bool ohneUeberschneidung = durchlaufe(cursor, [&](const RtInternalIdentifier& id) {
            if (getWertstatus(id, false) != Wertstatus::WERT) {
                return true;
            }
            // One date field yields a whole range, from the earliest to the latest moment its
            // value can stand for.
            DatumBereich bereich(bereichsGrenze(id, DatumsGrenze::ANFANG).getZeitpunkt(),
                                 bereichsGrenze(id, DatumsGrenze::ENDE).getZeitpunkt(), *logger);
            gefiltert = gefiltert || operand.hatFilter();
            // Must run before the push_back below, or the range would be compared with itself.
            if (DatumBereich::ueberschneidetEinen(bereich, bereiche)) {
                return false;
            }
            bereiche.push_back(std::move(bereich));
            return true;
        });
        if (!ohneUeberschneidung) {
            return holdsWennGefiltert(gefiltert);
        }
    }
    return NICHT_ERFUELLT;
}

ValidType RuntimeController::ueberschneidetEinenBereich(const IterationState& zustand, const OperandListe& referenz,
                                                        const OperandListe& operanden) const
{
    if (referenz.empty()) {
        return NICHT_ERFUELLT;
    }
    // Just the first identifier of the first reference operand is used; further ones are ignored.
    const RtInternalIdentifier referenzId = OperandCursor(referenz.front(), zustand).ersterIdentifier();
    if (getWertstatus(referenzId, false) != Wertstatus::WERT) {
        return NICHT_ERFUELLT;
    }
    // Built once before the loops, since the same reference is compared with each candidate.
    const DatumBereich referenzBereich(bereichsGrenze(referenzId, DatumsGrenze::ANFANG).getZeitpunkt(),
                                       bereichsGrenze(referenzId, DatumsGrenze::ENDE).getZeitpunkt(), *logger);
    for (const auto& operand : operanden) {
        OperandCursor cursor(operand, zustand);
        begrenzeAufDaten(cursor);
        cursor.setVorhandeneIndizes(*datenKontext);
        const bool keine = durchlaufe(cursor, [&](const RtInternalIdentifier& id) {
            if (getWertstatus(id, false) != Wertstatus::WERT) {
                return true;
            }
            const DatumBereich bereich(bereichsGrenze(id, DatumsGrenze::ANFANG).getZeitpunkt(),
                                       bereichsGrenze(id, DatumsGrenze::ENDE).getZeitpunkt(), *logger);
            // Negated because the callback goes on while there is no overlap.
            return !DatumBereich::ueberschneidet(referenzBereich, bereich);
        });
        if (!keine) {
            // Only the filter of the operand that overlaps matters here, not those walked before
            // it.
            return holdsWennGefiltert(operand.hatFilter());
        }
    }
    return NICHT_ERFUELLT;
}

} // namespace sorvikrules_52_0
