/*
 * Checks whether fields are filled or empty and compares dates, numbers and texts by an operator
 * code. Presence checks skip work in two steps: keineWerteZu tells from the field name that no
 * data exists, and begrenzeAufDaten cuts a cursor to the repetitions found in the data. What is
 * left is walked, with a callback that returns false to stop. Answers that rest on an empty field
 * or a filter become UNSICHER_ERFUELLT instead of ERFUELLT.
 */
#include "rules-runtime/core/api/RuntimeController.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/values/OperatorVergleich.h"
#include "rules-runtime/core/iteration/RuntimeControllerIntern.h"
#include "rules-runtime/core/values/YUQDate.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"
#include "rules-runtime/core/values/YUQString.h"
#include "rules-runtime/fieldtypes/Pattern.h"

namespace sorvikrules_52_0 {
namespace {

constexpr int32_t CODE_PASST_NICHT = 12;

ValidType holdsWennGefiltert(bool gefiltert) { return gefiltert ? UNSICHER_ERFUELLT : ERFUELLT; }

} // namespace

// Each kind of dimension has its own limit. For a field with 3 dimensions, 0 is capped by the data
// of its group, 1 by its count and the rows by begrenzeZeilen. With a single dimension only the
// group limit applies. The result tells whether anything was cut.
bool RuntimeController::begrenzeAufDaten(OperandCursor& cursor) const
{
    const std::size_t dimensionen = cursor.getDimensionen();
    const std::size_t ohneZeilen = cursor.istFeld() && dimensionen > 0 ? dimensionen - 1 : dimensionen;
    bool geaendert = false;
    if (dimensionen > 0) {
        const std::string gruppe = ersterPfadteil(metaDaten->getPfadName(cursor.getName()));
        // The call stands left of || here and below, so that every limit is applied even after an
        // earlier one has cut.
        geaendert = cursor.begrenzeOben(0, datenKontext->getMaxUsbDerGruppen({gruppe})) || geaendert;
    }
    for (std::size_t d = 1; d < ohneZeilen; ++d) {
        geaendert = cursor.begrenzeOben(d, datenKontext->getAnzahlDimension(d)) || geaendert;
    }
    if (cursor.istFeld() && dimensionen > 1) {
        geaendert = cursor.begrenzeZeilen(*datenKontext) || geaendert;
    }
    return geaendert;
}

bool RuntimeController::keineWerteZu(const OperandCursor& cursor) const
{
    return cursor.istEinfacheAufzaehlung() && !datenKontext->hatWerteZu(cursor.getName());
}

bool RuntimeController::keineWerteZu(const IterationState& zustand, const OperandSpec& operand) const
{
    return keineWerteZu(zustand.getIndizes().size(), operand);
}

// Answers from the field name alone, without building an identifier. The state must be at least as
// long as the operand needs; a shorter one gives false and leaves the case to the normal path. The
// field name is dereferenced last, after both checks.
bool RuntimeController::keineWerteZu(std::size_t zustandsLaenge, const OperandSpec& operand) const
{
    return operand.liestNurZustand() && zustandsLaenge >= operand.getZustandsBedarf() &&
           !datenKontext->hatWerteZu(*operand.getFeldName());
}

// If the data holds faulty values, the shortcut is not taken and each field's status is asked for
// instead.
bool RuntimeController::sindAlleLeerOhneFehler(const IterationState& zustand, const OperandSpec& operand) const
{
    return !datenKontext->hatFehlerhafte() && keineWerteZu(zustand, operand);
}

// Narrows the caller's cursor, so it should not be used afterwards for a walk over the full range.
bool RuntimeController::istEineWiederholungVorhanden(OperandCursor& cursor) const
{
    if (keineWerteZu(cursor)) {
        return false;
    }
    begrenzeAufDaten(cursor);
    cursor.setVorhandeneIndizes(*datenKontext);
    return !durchlaufe(cursor, [this](const RtInternalIdentifier& id) {
        return getWertstatus(id, false) != Wertstatus::WERT;
    });
}

// Any status other than LEER counts, not just WERT. Cutting to the data loses nothing, as
// repetitions beyond it are empty.
bool RuntimeController::istEineWiederholungNichtLeer(OperandCursor& cursor) const
{
    begrenzeAufDaten(cursor);
    return !durchlaufe(cursor, [this](const RtInternalIdentifier& id) {
        return getWertstatus(id, true) == Wertstatus::LEER;
    });
}

// An empty operand list holds with ERFUELLT, since nothing is missing.
ValidType RuntimeController::sindAlleVorhanden(const IterationState& zustand, const OperandListe& operanden) const
{
    bool gefiltert = false;
    for (const auto& operand : operanden) {
        if (operand.istWiederholt()) {
            gefiltert = gefiltert || operand.hatFilter();
            // The whole declared range: every combination must have a value, present or not.
            const OperandCursor cursor(operand, zustand);
            if (keineWerteZu(zustand, operand)) {
                // With no data for the field, a single combination in the range is enough to fail;
                // an empty range has nothing to miss.
                if (cursor.iterator().hasNext()) {
                    return NICHT_ERFUELLT;
                }
                continue;
            }
            const bool alleMitWert = durchlaufe(cursor, [this](const RtInternalIdentifier& id) {
                return getWertstatus(id, false) == Wertstatus::WERT;
            });
            if (!alleMitWert) {
                return NICHT_ERFUELLT;
            }
        } else if (keineWerteZu(zustand, operand)) {
            return NICHT_ERFUELLT;
        } else if (getWertstatus(getInternenIdentifier(zustand, operand), false) != Wertstatus::WERT) {
            return NICHT_ERFUELLT;
        }
    }
    return holdsWennGefiltert(gefiltert);
}

// Operands are tried in order and the first with a value decides, so its filter alone determines
// whether the answer is certain.
ValidType RuntimeController::istVorhanden(const IterationState& zustand, const OperandListe& operanden) const
{
    for (const auto& operand : operanden) {
        if (keineWerteZu(zustand, operand)) {
            continue;
        }
        if (operand.istWiederholt()) {
            OperandCursor cursor(operand, zustand);
            if (istEineWiederholungVorhanden(cursor)) {
                return holdsWennGefiltert(operand.hatFilter());
            }
        } else if (getWertstatus(getInternenIdentifier(zustand, operand), false) == Wertstatus::WERT) {
            return ERFUELLT;
        }
    }
    return NICHT_ERFUELLT;
}

// Never gives ERFUELLT, and an empty operand list also yields UNSICHER_ERFUELLT.
ValidType RuntimeController::sindAlleLeer(const IterationState& zustand, const OperandListe& operanden) const
{
    for (const auto& operand : operanden) {
        if (sindAlleLeerOhneFehler(zustand, operand)) {
            continue;
        }
        if (operand.istWiederholt()) {
            OperandCursor cursor(operand, zustand);
            if (istEineWiederholungNichtLeer(cursor)) {
                return NICHT_ERFUELLT;
            }
        } else if (getWertstatus(getInternenIdentifier(zustand, operand), true) != Wertstatus::LEER) {
            return NICHT_ERFUELLT;
        }
    }
    // Holding only because fields are empty is never certain.
    return UNSICHER_ERFUELLT;
}

ValidType RuntimeController::istEinerLeer(const IterationState& zustand, const OperandListe& operanden) const
{
    for (const auto& operand : operanden) {
        if (operand.istWiederholt()) {
            // Not cut to the data, unlike in sindAlleLeer: an empty repetition beyond the data is
            // just what is being looked for.
            const OperandCursor cursor(operand, zustand);
            if (sindAlleLeerOhneFehler(zustand, operand)) {
                if (cursor.iterator().hasNext()) {
                    return UNSICHER_ERFUELLT;
                }
                continue;
            }
            const bool keinerLeer = durchlaufe(cursor, [this](const RtInternalIdentifier& id) {
                return getWertstatus(id, true) != Wertstatus::LEER;
            });
            if (!keinerLeer) {
                return UNSICHER_ERFUELLT;
            }
        } else if (sindAlleLeerOhneFehler(zustand, operand)) {
            return UNSICHER_ERFUELLT;
        } else if (getWertstatus(getInternenIdentifier(zustand, operand), true) == Wertstatus::LEER) {
            return UNSICHER_ERFUELLT;
        }
    }
    return NICHT_ERFUELLT;
}

// Needs at least one value and at least one empty field among the operands; the first alone is not
// enough.
ValidType RuntimeController::teilweiseVorhanden(const IterationState& zustand, const OperandListe& operanden) const
{
    if (istVorhanden(zustand, operanden) == NICHT_ERFUELLT) {
        return NICHT_ERFUELLT;
    }
    return istEinerLeer(zustand, operanden) == NICHT_ERFUELLT ? NICHT_ERFUELLT : UNSICHER_ERFUELLT;
}

ValidType RuntimeController::mehrAlsEinerVorhanden(const IterationState& zustand, const OperandListe& operanden) const
{
    // Counts across all operands, so two single fields with one value each are enough.
    int32_t anzahl = 0;
    bool gefiltert = false;
    for (const auto& operand : operanden) {
        if (operand.istWiederholt()) {
            OperandCursor cursor(operand, zustand);
            if (keineWerteZu(cursor)) {
                continue;
            }
            begrenzeAufDaten(cursor);
            const bool zuEnde = durchlaufe(cursor, [&](const RtInternalIdentifier& id) {
                if (getWertstatus(id, false) != Wertstatus::WERT) {
                    return true;
                }
                gefiltert = gefiltert || operand.hatFilter();
                // The first value makes the count 1 and the walk goes on; the second makes it 2
                // and stops it.
                return ++anzahl <= 1;
            });
            if (!zuEnde) {
                return holdsWennGefiltert(gefiltert);
            }
        } else if (getWertstatus(getInternenIdentifier(zustand, operand), false) == Wertstatus::WERT && ++anzahl > 1) {
            return holdsWennGefiltert(gefiltert);
        }
    }
    return NICHT_ERFUELLT;
}

// Exactly one value is the case that fails: sindAlleLeer rejects it and the count never passes 1.
ValidType RuntimeController::keinerOderMehrereVorhanden(const IterationState& zustand,
                                                        const OperandListe& operanden) const
{
    if (sindAlleLeer(zustand, operanden) != NICHT_ERFUELLT) {
        return UNSICHER_ERFUELLT;
    }
    return mehrAlsEinerVorhanden(zustand, operanden);
}

// True for an empty list. Filters play no part, as the result is a plain bool.
bool RuntimeController::keinerHatWert(const IterationState& zustand, const OperandListe& operanden) const
{
    for (const auto& operand : operanden) {
        if (operand.istWiederholt()) {
            OperandCursor cursor(operand, zustand);
            begrenzeAufDaten(cursor);
            const bool ohneWert = durchlaufe(cursor, [this](const RtInternalIdentifier& id) {
                return getWertstatus(id, false) != Wertstatus::WERT;
            });
            if (!ohneWert) {
                return false;
            }
        } else if (getWertstatus(getInternenIdentifier(zustand, operand), false) == Wertstatus::WERT) {
            return false;
        }
    }
    return true;
}

ValidType RuntimeController::istGefuellt(const YUQValue& wert) const
{
    return wert.hatWert() && !wert.istNichtVerfuegbar() && !wert.istLeer() ? ERFUELLT : NICHT_ERFUELLT;
}

// Not the opposite of istGefuellt: an unavailable value fails both. An empty value gives just an
// uncertain yes.
ValidType RuntimeController::istOhneWert(const YUQValue& wert) const
{
    if (wert.hatWert() || wert.istNichtVerfuegbar()) {
        return NICHT_ERFUELLT;
    }
    return wert.istLeer() ? UNSICHER_ERFUELLT : ERFUELLT;
}

ValidType RuntimeController::vergleicheZahlen(int32_t code, const YUQRationalNumber& a,
                                              const YUQRationalNumber& b) const
{
    return vergleicheZahlenwerte(code, a, b);
}

ValidType RuntimeController::vergleicheDaten(int32_t code, const YUQDate& a, const YUQDate& b) const
{
    const bool nichtVerfuegbar = a.istNichtVerfuegbar() || b.istNichtVerfuegbar();
    const bool leer = a.istLeer() || b.istLeer();
    // Compared first, so an unknown code throws even with an unavailable operand.
    if (vergleicheDatumswerte(code, a.getZeitpunkt(), b.getZeitpunkt()) && !nichtVerfuegbar) {
        // An empty operand weakens a comparison that holds, but one that fails stays
        // NICHT_ERFUELLT.
        return leer ? UNSICHER_ERFUELLT : ERFUELLT;
    }
    return NICHT_ERFUELLT;
}

ValidType RuntimeController::vergleicheTexte(int32_t code, const std::string& x, const std::string& y) const
{
    return vergleicheTextwerte(code, x, y) ? ERFUELLT : NICHT_ERFUELLT;
}

// Stricter than vergleicheDaten: an empty operand fails at once, and the code is then not looked
// at.
ValidType RuntimeController::vergleicheStrings(int32_t code, const YUQString& a, const YUQString& b) const
{
    if (a.istLeer() || a.istNichtVerfuegbar() || b.istLeer() || b.istNichtVerfuegbar()) {
        return NICHT_ERFUELLT;
    }
    return vergleicheTexte(code, a.getWert(), b.getWert());
}

ValidType RuntimeController::vergleicheStringMitKonstante(int32_t code, const YUQString& a,
                                                          const std::string& konstante) const
{
    if (a.istLeer() || a.istNichtVerfuegbar()) {
        return NICHT_ERFUELLT;
    }
    return vergleicheTexte(code, a.getWert(), konstante);
}

ValidType RuntimeController::vergleicheKonstanteMitString(int32_t code, const std::string& konstante,
                                                          const YUQString& a) const
{
    if (a.istLeer() || a.istNichtVerfuegbar()) {
        return NICHT_ERFUELLT;
    }
    // The constant stays on the left, because swapping the sides would turn an ordering comparison
    // around.
    return vergleicheTexte(code, konstante, a.getWert());
}

// A field without a value fails for both matching and not matching, so the check needs real text.
ValidType RuntimeController::passtZuMuster(int32_t code, const YUQString& wert, const std::string& muster) const
{
    if (!wert.hatWert()) {
        return NICHT_ERFUELLT;
    }
    Pattern::Matcher matcher(PatternCache::holen(muster), wert.getWert());
    const bool passt = matcher.matches();
    // Just CODE_PASST_NICHT asks for a mismatch; every other code is taken as asking for a match.
    const bool gesucht = code == CODE_PASST_NICHT ? !passt : passt;
    return gesucht ? ERFUELLT : NICHT_ERFUELLT;
}

} // namespace sorvikrules_52_0
