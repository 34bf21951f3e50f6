/*
 * Reduces the values of many fields to one number, date or string. Most operations go through a
 * common walk: for each operand a cursor is built from the state, narrowed to the data, and each
 * identifier it yields is read and put into a combiner that forms the result. The counts, the
 * highest index and the sum of products walk on their own, because they need statuses, index
 * prefixes or two operands in step. Throughout, a field that is not available ends the operation
 * with a not-available result. Combinations left out are not lost silently but show up as flags on
 * the result.
 */
#include "rules-runtime/core/api/RuntimeController.h"
#include "rules-runtime/core/api/DurchlaufeVerfuegbare.h"

#include "rules-runtime/core/values/Combiner.h"
#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/iteration/RuntimeControllerIntern.h"

#include <algorithm>

namespace sorvikrules_52_0 {
namespace {

// Given values with equal values once, the first occurrence kept. Invalid numbers
// equal nothing, so each stays (and makes the extreme invalid).
ZahlenFolge ohneDoppelte(const ZahlenFolge& werte)
{
    // Each value is compared with all those kept so far, which needs nothing but == and keeps the
    // input order: 3, 5, 3 gives 3, 5. The effort grows with the square of the length, so this
    // suits short lists.
    ZahlenFolge eindeutig;
    for (const auto& w : werte) {
        if (std::none_of(eindeutig.begin(), eindeutig.end(), [&](const YUQRationalNumber& e) { return e == w; })) {
            eindeutig.push_back(w);
        }
    }
    return eindeutig;
}

// The combiner gets nullptr as format because bare values belong to no field. For an empty list
// nothing is added, and the result is what a fresh combiner reports.
template <typename Kombinierer>
YUQRationalNumber extremWert(const ZahlenFolge& werte)
{
    Kombinierer kombinierer;
    // The returned list is a temporary, but the range-based for keeps it alive until the loop
    // ends.
    for (const auto& w : ohneDoppelte(werte)) {
        kombinierer.add(w, nullptr, false);
    }
    return kombinierer.getErgebnis(false);
}

// Same scheme as extremWert, without the removal of equal values beforehand.
template <typename Kombinierer>
YUQDate extremDatum(const std::vector<YUQDate>& werte)
{
    Kombinierer kombinierer;
    for (const auto& w : werte) {
        kombinierer.add(w, nullptr, false);
    }
    return kombinierer.getErgebnis(false);
}

// A filtered count takes precedence: it sets the third and fourth argument regardless of
// kannGroesserSein. For 3 hits, filtered gives (3, false, true, true, false); unfiltered with a
// gap gives (3, false, true, false, false).
YUQRationalNumber anzahlMitFlags(int32_t anzahl, bool gefiltert, bool kannGroesserSein)
{
    return gefiltert ? YUQRationalNumber(anzahl, false, true, true, false)
                     : YUQRationalNumber(anzahl, false, kannGroesserSein, false, false);
}

} // namespace

// The aggregation walk: every repetition of every operand goes into the combiner;
// a field that is not available makes the whole aggregation not available.
template <typename T, typename U, typename Leser>
U RuntimeController::aggregiere(const IterationState& zustand, const OperandListe& operanden,
                                Combiner<T, U>&& kombinierer, Leser lies, bool nurVorhandene) const
{
    // Becomes true as soon as one operand has a filter, whether or not that operand yields a
    // value. The counting functions below are stricter and look at the hits.
    bool gefiltert = false;
    for (const auto& operand : operanden) {
        OperandCursor cursor(operand, zustand);
        // Has to be read before the cursor is narrowed, as it is the yardstick for the number of
        // visited identifiers at the end of the loop.
        const int32_t erwartet = cursor.getAnzahlKombinationen();
        const IFormatDefinition* format = metaDaten->getFormatDefinition(operand.getName());
        // The sub-area is cut only if the first dimension repeats; the && keeps begrenzeSubArea
        // from being called otherwise. A cut is reported to the combiner, since the result then no
        // longer covers the full range asked for.
        if (cursor.istErsteDimensionWiederholt() && cursor.begrenzeSubArea(*datenKontext)) {
            kombinierer.markiereUnvollstaendig(format);
        }
        if (begrenzeAufDaten(cursor)) {
            kombinierer.markiereUnvollstaendig(format);
        }
        gefiltert = gefiltert || operand.hatFilter();
        // Skipped for the ersterWert methods, which thereby also visit combinations without data
        // inside the bounds.
        if (nurVorhandene) {
            cursor.setVorhandeneIndizes(*datenKontext);
        }
        int32_t besucht = 0;
        const bool verfuegbar = durchlaufe(cursor, [&](const RtInternalIdentifier& id) {
            // Returning false stops the walk and makes durchlaufe return false. The test stands
            // before the read, so no unavailable field reaches the combiner.
            if (!istVerfuegbar(id, false)) {
                return false;
            }
            kombinierer.add((this->*lies)(id), format, true);
            ++besucht;
            return true;
        });
        // Values already added, also those of earlier operands, are dropped here.
        if (!verfuegbar) {
            return kombinierer.getNichtVerfuegbar();
        }
        // With 5 combinations expected and 3 visited, the result is marked as incomplete. Without
        // nurVorhandene this comparison is not made, and just the two bounds above can mark it.
        if (nurVorhandene && besucht < erwartet) {
            kombinierer.markiereUnvollstaendig(format);
        }
    }
    return kombinierer.getErgebnis(gefiltert);
}

// T and U are deduced from the combiner's base class, so the temporary's type alone selects value
// and result type; the reader has to match T.
YUQRationalNumber RuntimeController::summe(const IterationState& zustand, const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, NumberCombiner::SummeCombiner(), &RuntimeController::zahlVon, true);
}

YUQRationalNumber RuntimeController::maxWert(const IterationState& zustand, const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, NumberCombiner::MaxWertCombiner(), &RuntimeController::zahlVon, true);
}

YUQRationalNumber RuntimeController::minWert(const IterationState& zustand, const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, NumberCombiner::MinWertCombiner(), &RuntimeController::zahlVon, true);
}

YUQDate RuntimeController::maxDatum(const IterationState& zustand, const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, DateCombiner::MaxValueCombiner(), &RuntimeController::datumVon, true);
}

YUQDate RuntimeController::minDatum(const IterationState& zustand, const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, DateCombiner::MinValueCombiner(), &RuntimeController::datumVon, true);
}

// The final false makes the walk include absent repetitions, in contrast to the sums and extremes.
YUQRationalNumber RuntimeController::ersterWertZahl(const IterationState& zustand,
                                                    const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, NumberCombiner::FirstValueCombinerNumber(), &RuntimeController::zahlVon,
                      false);
}

YUQDate RuntimeController::ersterWertDatum(const IterationState& zustand, const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, FirstValueCombinerDate(), &RuntimeController::datumVon, false);
}

YUQString RuntimeController::ersterWertString(const IterationState& zustand, const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, FirstValueCombinerString(), &RuntimeController::wertVon, false);
}

// The values are YUQRationalNumber like the result here, while the two counts below put dates and
// strings in and still return a number.
YUQRationalNumber RuntimeController::anzahlVerschiedenerZahlen(const IterationState& zustand,
                                                               const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, NumberOfDifferentValuesCombiner<YUQRationalNumber>(),
                      &RuntimeController::zahlVon, true);
}

YUQRationalNumber RuntimeController::anzahlVerschiedenerDaten(const IterationState& zustand,
                                                              const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, NumberOfDifferentValuesCombiner<YUQDate>(), &RuntimeController::datumVon,
                      true);
}

YUQRationalNumber RuntimeController::anzahlVerschiedenerStrings(const IterationState& zustand,
                                                                const OperandListe& operanden) const
{
    return aggregiere(zustand, operanden, NumberOfDifferentValuesCombiner<YUQString>(), &RuntimeController::wertVon,
                      true);
}

YUQRationalNumber RuntimeController::maxWert(const ZahlenFolge& werte) const
{
    return extremWert<NumberCombiner::MaxWertCombiner>(werte);
}

YUQRationalNumber RuntimeController::minWert(const ZahlenFolge& werte) const
{
    return extremWert<NumberCombiner::MinWertCombiner>(werte);
}

YUQDate RuntimeController::maxDatum(const std::vector<YUQDate>& werte) const
{
    return extremDatum<DateCombiner::MaxValueCombiner>(werte);
}

YUQDate RuntimeController::minDatum(const std::vector<YUQDate>& werte) const
{
    return extremDatum<DateCombiner::MinValueCombiner>(werte);
}

YUQRationalNumber RuntimeController::anzahlWerte(const IterationState& zustand, const OperandListe& operanden) const
{
    int32_t anzahl = 0;
    int32_t erwartet = 0;
    bool gefiltert = false;
    for (const auto& operand : operanden) {
        OperandCursor cursor(operand, zustand);
        // Added up before the narrowing, so that rows cut away still count as possible values.
        erwartet += cursor.getAnzahlKombinationen();
        begrenzeAufDaten(cursor);
        cursor.setVorhandeneIndizes(*datenKontext);
        const bool verfuegbar = durchlaufe(cursor, [&](const RtInternalIdentifier& id) {
            Wertstatus status = getWertstatus(id, false);
            // A field that looks empty is asked about again strictly, and that answer decides. If
            // it is NICHT_VERFUEGBAR the count ends, so an empty field is not simply passed over.
            if (status == Wertstatus::LEER) {
                status = getWertstatus(id, true);
            }
            if (status == Wertstatus::NICHT_VERFUEGBAR) {
                return false;
            }
            if (status == Wertstatus::WERT) {
                ++anzahl;
                // Set on a counted value only: a filtered operand without hits leaves the flag
                // false.
                gefiltert = gefiltert || operand.hatFilter();
            }
            return true;
        });
        if (!verfuegbar) {
            return YUQRationalNumber::NICHT_VERFUEGBAR;
        }
    }
    // With 10 combinations and 4 values the unfiltered count is 4 and marked as possibly greater;
    // with 4 of 4 it is exact.
    return anzahlMitFlags(anzahl, gefiltert, erwartet > anzahl);
}

template <typename Gleich>
YUQRationalNumber RuntimeController::zaehleGleiche(const IterationState& zustand, const OperandListe& operanden,
                                                   Gleich istGleich) const
{
    int32_t anzahl = 0;
    bool luecke = false;
    bool gefiltert = false;
    for (const auto& operand : operanden) {
        OperandCursor cursor(operand, zustand);
        // The call stands first so that || cannot skip it: the cursor has to be narrowed for each
        // operand, even when luecke is already true from an earlier one.
        luecke = begrenzeAufDaten(cursor) || operand.hatFilter() || luecke;
        const bool verfuegbar = durchlaufeVerfuegbare(*this, cursor, luecke, [&](const RtInternalIdentifier& id) {
            if (istGleich(id)) {
                ++anzahl;
                gefiltert = gefiltert || operand.hatFilter();
            }
            return true;
        });
        if (!verfuegbar) {
            return YUQRationalNumber::NICHT_VERFUEGBAR;
        }
    }
    // A filtered operand without hits sets luecke but not gefiltert, so the result is 0 marked as
    // possibly greater.
    return anzahlMitFlags(anzahl, gefiltert, luecke);
}

YUQRationalNumber RuntimeController::zaehleGleicheTexte(const std::string& text, const IterationState& zustand,
                                                        const OperandListe& operanden) const
{
    return zaehleGleiche(zustand, operanden, [&](const RtInternalIdentifier& id) { return getRohwert(id) == text; });
}

YUQRationalNumber RuntimeController::zaehleGleicheZahlen(const YUQRationalNumber& zahl, const IterationState& zustand,
                                                         const OperandListe& operanden) const
{
    return zaehleGleiche(zustand, operanden, [&](const RtInternalIdentifier& id) { return getZahl(id) == zahl; });
}

YUQRationalNumber RuntimeController::hoechsterIndex(const IterationState& zustand, const OperandListe& operanden) const
{
    int32_t hoechster = 0;
    int32_t moeglich = 0;
    for (const auto& operand : operanden) {
        // The cursor is deliberately not narrowed to the data: moeglich is read from the
        // identifiers visited, and a shortened range would end below the highest possible index.
        const bool verfuegbar = durchlaufe(OperandCursor(operand, zustand), [&](const RtInternalIdentifier& id) {
            const Wertstatus status = getWertstatus(id, false);
            if (status == Wertstatus::NICHT_VERFUEGBAR) {
                return false;
            }
            // An identifier without indices has no last index to read, so it affects neither
            // number, even if it has a value.
            if (!id.getIndizes().empty()) {
                moeglich = id.getLetzterIndex();  // the operand's last identifier decides
                if (status == Wertstatus::WERT) {
                    hoechster = std::max(hoechster, id.getLetzterIndex());
                }
            }
            return true;
        });
        if (!verfuegbar) {
            return YUQRationalNumber::NICHT_VERFUEGBAR;
        }
    }
    // With 5 rows and values in rows 1 and 3, hoechster is 3 and moeglich 5, so the result is 3
    // and possibly greater. A value in row 5 makes it exact.
    return YUQRationalNumber(hoechster, false, hoechster < moeglich, false, false);
}

YUQRationalNumber RuntimeController::anzahlGruppenMitWert(const IterationState& zustand,
                                                          const std::map<OperandSpec, OperandListe>& gruppen) const
{
    int32_t anzahl = 0;
    int32_t erwartet = 0;
    for (const auto& [gemeinsam, operanden] : gruppen) {
        OperandListCursor cursor(gemeinsam, operanden, zustand);
        // Taken before begrenze for the same reason as in anzahlWerte: the comparison at the end
        // needs the full number.
        erwartet += cursor.getAnzahlKombinationen();
        cursor.begrenze(*datenKontext);
        // Identifiers of one combination of the common operand share its indices as prefix.
        const std::size_t praefixLaenge = gemeinsam.alleLayer().size();
        std::vector<int32_t> gezaehlterPraefix;
        bool ueberspringen = false;
        // An identifier with an empty name is the cursor's end mark, so the loop has no separate
        // test for further elements.
        for (RtInternalIdentifier id = cursor.next(); !id.getName().empty(); id = cursor.next()) {
            std::vector<int32_t> praefix = id.alsVektor();
            // The minimum lets resize shorten but not pad with zeros. Indices 1, 2, 4 with a
            // prefix length of 2 become 1, 2.
            praefix.resize(std::min(praefix.size(), praefixLaenge));
            // Skips the remaining fields of a combination already counted, without asking for
            // their status, so an unavailable one among them has no effect. The flag is needed
            // besides the comparison: with a prefix length of 0 every prefix equals the initial
            // empty one, and the first field would be skipped. Just the last counted prefix is
            // remembered, so fields of one combination must follow each other.
            if (ueberspringen && praefix == gezaehlterPraefix) {
                continue;
            }
            ueberspringen = false;
            const Wertstatus status = getWertstatus(id, false);
            if (status == Wertstatus::NICHT_VERFUEGBAR) {
                return YUQRationalNumber::NICHT_VERFUEGBAR;
            }
            if (status == Wertstatus::WERT) {
                ++anzahl;
                gezaehlterPraefix = std::move(praefix);
                ueberspringen = true;
            }
        }
    }
    return YUQRationalNumber(anzahl, false, erwartet > anzahl, false, false);
}

YUQRationalNumber RuntimeController::summeProdukte(const IterationState& zustand, const OperandListe& operanden) const
{
    // Must come first, because front() and back() below are undefined on an empty vector.
    if (operanden.empty()) {
        return YUQRationalNumber(0, false, false, false, false);
    }
    bool unsicher = false;
    std::vector<OperandCursor> cursors;
    // With the space reserved, the vector does not reallocate while it is filled, and the
    // iterators are taken after the last cursor is in place.
    cursors.reserve(operanden.size());
    for (const auto& operand : operanden) {
        cursors.emplace_back(operand, zustand);
        // As in zaehleGleiche, the narrowing comes first in the || so that it runs for each
        // operand.
        unsicher = begrenzeAufDaten(cursors.back()) || operand.hatFilter() || unsicher;
    }
    OperandIterator erster = cursors.front().iterator();
    OperandIterator letzter = cursors.back().iterator();
    YUQRationalNumber summe(0, false, false, false, false);
    // Ends with the shorter sequence; surplus fields of the longer one are ignored. First operand
    // 2, 3 and last operand 10, 20 give 2 * 10 + 3 * 20 = 80.
    while (erster.hasNext() && letzter.hasNext()) {
        const RtInternalIdentifier a = erster.next();
        const RtInternalIdentifier b = letzter.next();
        // Both fields are checked before either is read, so one unavailable factor ends the whole
        // sum.
        if (!istVerfuegbar(a, false) || !istVerfuegbar(b, false)) {
            return YUQRationalNumber::NICHT_VERFUEGBAR;
        }
        summe = summe + getZahlRoh(a) * getZahlRoh(b);
    }
    // When uncertain, just the value is taken over and the flags are set anew, with the same
    // pattern as a filtered count; otherwise the sum keeps the flags it gained from the
    // arithmetic.
    return unsicher ? YUQRationalNumber(summe.getWert(), false, true, true, false) : summe;
}

} // namespace sorvikrules_52_0
