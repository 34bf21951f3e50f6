/*
 * Turns an iteration state plus an operand into an identifier, reads the field behind it, and
 * builds tests, aggregations and date functions on those reads. Absence is part of the results:
 * value types can be not available, counts can be marked as possibly greater, and tests answer
 * with a three-valued ValidType. Callers therefore pass results on without a separate error path.
 * The operations are nearly all const and work on run objects reached through pointers, so those
 * objects, not the controller, hold the data being checked. Cursors over repetitions are made per
 * call and narrowed to the data before they are walked.
 */
#pragma once

// The rule programming interface: everything a form's rule needs to read
// values, test them, aggregate them and count repetitions. The run's controller
// (MainValidatorController) derives from it and adds the current rule and the
// finding operations.

#include "rules-runtime/core/iteration/IterationState.h"
#include "rules-runtime/core/iteration/OperandSpec.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"
#include "rules-runtime/core/values/ValidType.h"
#include "rules-runtime/core/facades/ValidationLogger.h"
#include "rules-runtime/core/values/Wertstatus.h"
#include "rules-runtime/core/values/YUQDate.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"
#include "rules-runtime/core/values/YUQString.h"
#include "rules-runtime/core/values/ZahlenMenge.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// Forward declarations suffice because these types appear here just as pointers, references or in
// function declarations. IterationRange and Schluesseltupel are returned by value below, so a
// source file that calls those functions has to include the full definitions itself.
class IErgebnis;
class DatenKontext;
class ValidierungsModus;
class IMetaDataValidierung;
class IterationRange;
class OperandCursor;
class RepetitionNotUniqueErrorCache;
struct Schluesseltupel;
class DatumsGrenze;
// T is the type of the values put in and U the type of the result. They differ for the counts of
// distinct values, where dates or strings go in and a number comes out.
template <typename T, typename U>
class Combiner;

using OperandListe = std::vector<OperandSpec>;

// Abstract because regelNichtAusgewertet is pure virtual, so an object exists only through a
// derived class. The run objects given to the constructor must outlive the controller, since it
// keeps pointers to them and the accessors dereference these without a check.
class RuntimeController {
public:
    // Keeps references to the run's objects (none is owned) and copies the run
    // settings' check time stamp.
    RuntimeController(IErgebnis& ergebnis, DatenKontext& datenKontext, ValidationLogger& logger,
                      const ValidierungsModus& modus, const IMetaDataValidierung& metaDaten);
    // Virtual, so deleting a derived controller through a pointer to this class runs the derived
    // destructor too. The run objects behind the pointers are not deleted with it, as the
    // controller does not own them.
    virtual ~RuntimeController();

    // Records that the current rule was not evaluated.
    virtual void regelNichtAusgewertet(const std::string& grund) = 0;

    // ---- value access -------------------------------------------------------
    RtInternalIdentifier getInternenIdentifier(const IterationState& zustand,
                                               const OperandSpec& operand) const;
    // The aggregations ask this with strikt false before they read a field. A single false there
    // ends the walk and makes the whole result not available, so a change to this answer reaches
    // far beyond the one field.
    bool istVerfuegbar(const RtInternalIdentifier& identifier, bool strikt) const;
    // The strict and the non-strict question can be combined: anzahlWerte asks non-strictly first
    // and repeats the question strictly when the answer is LEER. Callers have to handle
    // NICHT_VERFUEGBAR apart from LEER, because the first ends a count while the second just adds
    // nothing to it.
    Wertstatus getWertstatus(const RtInternalIdentifier& identifier, bool strikt) const;

    // Gives the value as a YUQString, the form the string aggregations combine. Compare
    // getRohwert, which returns a plain std::string and so has no place for a status.
    YUQString getWert(const RtInternalIdentifier& identifier) const;
    // Reads by a finished identifier; the overload further down takes a state and an operand
    // instead. Because of the two overloads a pointer to getZahl is ambiguous where its type is
    // deduced, which is why the aggregation walk is given zahlVon.
    YUQRationalNumber getZahl(const RtInternalIdentifier& identifier) const;
    YUQDate getDatum(const RtInternalIdentifier& identifier) const;
    // zaehleGleicheTexte compares this text character by character with the text it looks for, so
    // any change to how the raw text is delivered changes which fields are counted as equal.
    std::string getRohwert(const RtInternalIdentifier& identifier) const;
    // summeProdukte takes its factors from here after it has checked both fields with
    // istVerfuegbar, and it sets the uncertainty flags of the sum itself. A new caller should make
    // the same availability check before reading.
    YUQRationalNumber getZahlRoh(const RtInternalIdentifier& identifier) const;

    YUQString getString(const IterationState& zustand, const OperandSpec& operand) const;
    // Takes the same two arguments as the overload above in the opposite order. The types differ,
    // so the compiler picks the right one, but a change to one signature has to be made to both.
    YUQString getString(const OperandSpec& operand, const IterationState& zustand) const;
    YUQRationalNumber getZahl(const IterationState& zustand, const OperandSpec& operand) const;
    YUQDate getDatum(const IterationState& zustand, const OperandSpec& operand) const;
    YUQRationalNumber getIndexWert(const IterationState& zustand, const OperandSpec& operand) const;
    YUQRationalNumber getLetzterIndex(const IterationState& zustand, const OperandSpec& operand) const;

    int32_t getAnzahl(int32_t position) const;
    int32_t getAnzahlDimension0() const;
    int32_t getMaxZeilen() const;
    // Instances of top-level groups (names without the leading "/") in a sub-area;
    // a lower bound (kannGroesserSein set).
    YUQRationalNumber getAnzahlInstanzen(const std::vector<std::string>& containerNamen,
                                         int32_t usb) const;
    YUQRationalNumber getAnzahlInstanzen(const std::string& containerName, int32_t usb) const;
    YUQRationalNumber getAnzahlSubbereiche() const;
    bool istZahlFeld(const std::string& feldName) const;

    // Returns a modifiable reference although the method is const: constness covers the pointer,
    // not the object it points to. Whatever a caller changes there is seen by every later read of
    // this run.
    DatenKontext& getDatenKontext() const { return *datenKontext; }
    ValidationLogger& getLogger() const { return *logger; }
    // In contrast to the two accessors above, the object is handed out as const. The aggregations
    // fetch the format definition of an operand's name here and pass it to the combiner with each
    // value.
    const IMetaDataValidierung& getMetaDaten() const { return *metaDaten; }

    // Rule timing around every rule of a rule list.
    ValidationLogger::Zeitpunkt logRegelStart() const;
    // Expects the time stamp that logRegelStart returned for the same rule. The caller holds it
    // between the two calls, as both methods are const and the controller has no field for it.
    void logRegelEnde(const std::string& schluessel, int32_t gruppenIndex,
                      ValidationLogger::Zeitpunkt start) const;

    // False (and the rule is recorded as not evaluated) when the sub-area index
    // values of the data are not unique.
    bool pruefeUsbIndexFelder();

    // ---- three-valued tests over operand lists -------------------------------
    ValidType sindAlleVorhanden(const IterationState& zustand, const OperandListe& operanden) const;
    ValidType istVorhanden(const IterationState& zustand, const OperandListe& operanden) const;
    ValidType teilweiseVorhanden(const IterationState& zustand, const OperandListe& operanden) const;
    ValidType sindAlleLeer(const IterationState& zustand, const OperandListe& operanden) const;
    ValidType istEinerLeer(const IterationState& zustand, const OperandListe& operanden) const;
    ValidType mehrAlsEinerVorhanden(const IterationState& zustand, const OperandListe& operanden) const;
    ValidType keinerOderMehrereVorhanden(const IterationState& zustand,
                                         const OperandListe& operanden) const;

    // ---- tests on values and comparisons by operator code --------------------
    ValidType istGefuellt(const YUQValue& wert) const;
    ValidType istOhneWert(const YUQValue& wert) const;
    ValidType vergleicheZahlen(int32_t code, const YUQRationalNumber& a,
                               const YUQRationalNumber& b) const;
    ValidType vergleicheDaten(int32_t code, const YUQDate& a, const YUQDate& b) const;
    ValidType vergleicheStrings(int32_t code, const YUQString& a, const YUQString& b) const;
    ValidType vergleicheStringMitKonstante(int32_t code, const YUQString& a,
                                           const std::string& konstante) const;
    ValidType vergleicheKonstanteMitString(int32_t code, const std::string& konstante,
                                           const YUQString& a) const;
    // Both sides are plain strings, so no availability or completeness of a field can enter the
    // comparison. A caller that starts from a YUQString has to deal with its status beforehand or
    // use the overloads above.
    ValidType vergleicheTexte(int32_t code, const std::string& x, const std::string& y) const;
    // Code 12: holds when the value does not match the whole pattern.
    ValidType passtZuMuster(int32_t code, const YUQString& wert, const std::string& muster) const;

    // Helpers of the tests that other rule operations share.
    bool keinerHatWert(const IterationState& zustand, const OperandListe& operanden) const;
    // Takes the cursor by non-const reference, so a caller must expect it to be changed and should
    // not rely on its earlier position or bounds. The keineWerteZu overload for a cursor takes it
    // as const and can be asked first.
    bool istEineWiederholungVorhanden(OperandCursor& cursor) const;
    // No combination of the cursor can have a value: the data hold none under its name
    // and walking it would ask nothing else.
    bool keineWerteZu(const OperandCursor& cursor) const;
    // The same for an operand at a state, asked before anything is built: resolving it would
    // read only indices the state has, and no value is registered under its name.
    bool keineWerteZu(const IterationState& zustand, const OperandSpec& operand) const;
    // The same for every state with that many indices (sub-area first) and no outer state.
    bool keineWerteZu(std::size_t zustandsLaenge, const OperandSpec& operand) const;
    // As keineWerteZu, and nothing is marked erroneous: every identifier of the operand is empty.
    bool sindAlleLeerOhneFehler(const IterationState& zustand, const OperandSpec& operand) const;
    // Like istEineWiederholungVorhanden, this may alter the cursor it is given. Use a fresh cursor
    // if the same combinations are to be walked afterwards.
    bool istEineWiederholungNichtLeer(OperandCursor& cursor) const;
    // Shrinks the cursor's range to what the data hold, so that a walk over rows 1 to 99
    // visits only the rows that exist; true when a bound moved.
    bool begrenzeAufDaten(OperandCursor& cursor) const;

    // ---- aggregations ---------------------------------------------------------
    YUQRationalNumber summe(const IterationState& zustand, const OperandListe& operanden) const;
    // Like summe and minWert, walks the present repetitions of all operands together and gives one
    // extreme over them, not one per operand. One field that is not available makes the result not
    // available, even if other fields hold values.
    YUQRationalNumber maxWert(const IterationState& zustand, const OperandListe& operanden) const;
    YUQRationalNumber minWert(const IterationState& zustand, const OperandListe& operanden) const;
    // The date form of the same walk, differing in the reader and the combiner. The result is a
    // YUQDate and carries its own not-available state, supplied by the combiner.
    YUQDate maxDatum(const IterationState& zustand, const OperandListe& operanden) const;
    YUQDate minDatum(const IterationState& zustand, const OperandListe& operanden) const;
    // The order of the operand list matters here, as operands are walked from front to back.
    // Unlike the sums and extremes, the three ersterWert methods visit every combination within
    // the bounds, not just the repetitions present in the data.
    YUQRationalNumber ersterWertZahl(const IterationState& zustand, const OperandListe& operanden) const;
    YUQDate ersterWertDatum(const IterationState& zustand, const OperandListe& operanden) const;
    YUQString ersterWertString(const IterationState& zustand, const OperandListe& operanden) const;
    // Counts over all operands together, so a value that occurs under two operands goes into the
    // same combiner twice. The result is a number even for the date and string forms below; just
    // the type being compared changes.
    YUQRationalNumber anzahlVerschiedenerZahlen(const IterationState& zustand,
                                                const OperandListe& operanden) const;
    YUQRationalNumber anzahlVerschiedenerDaten(const IterationState& zustand,
                                               const OperandListe& operanden) const;
    YUQRationalNumber anzahlVerschiedenerStrings(const IterationState& zustand,
                                                 const OperandListe& operanden) const;

    // Extremes of given values; equal values count once (the first one stays).
    YUQRationalNumber maxWert(const ZahlenFolge& werte) const;
    // Works on values already in hand, so no field is read and no format definition is involved.
    // Equal numbers are removed before the combiner sees them, as for the maximum.
    YUQRationalNumber minWert(const ZahlenFolge& werte) const;
    // The dates go to the combiner as given; the removal of equal values that comes first for the
    // numbers is not done for the two date forms.
    YUQDate maxDatum(const std::vector<YUQDate>& werte) const;
    YUQDate minDatum(const std::vector<YUQDate>& werte) const;

    // Counts the identifiers that have a value, not distinct values: two fields with the same
    // content count twice. Without filtered hits the result is marked as possibly greater as soon
    // as there are more combinations than values.
    YUQRationalNumber anzahlWerte(const IterationState& zustand, const OperandListe& operanden) const;
    // Equality is that of the raw text, so "07" and "7" are different here. Use
    // zaehleGleicheZahlen where the numeric value should decide.
    YUQRationalNumber zaehleGleicheTexte(const std::string& text, const IterationState& zustand,
                                         const OperandListe& operanden) const;
    // Compares with the equality of YUQRationalNumber. An invalid number equals nothing, so such a
    // field is not counted, and an invalid number to search for gives no hits at all.
    YUQRationalNumber zaehleGleicheZahlen(const YUQRationalNumber& zahl, const IterationState& zustand,
                                          const OperandListe& operanden) const;
    // Gives the highest last index at which a value stands, over all operands, or 0 when none has
    // a value. It is a row position and not a count: values in rows 2 and 7 give 7.
    YUQRationalNumber hoechsterIndex(const IterationState& zustand, const OperandListe& operanden) const;
    // Each key is the operand whose layers a group has in common, and the mapped list holds the
    // operands searched for values. One combination of the common indices counts at most once,
    // however many of its fields are filled. As the map has unique keys, operands sharing a common
    // operand belong in one list.
    YUQRationalNumber anzahlGruppenMitWert(const IterationState& zustand,
                                           const std::map<OperandSpec, OperandListe>& gruppen) const;
    // Multiplies the fields of the first operand with those of the last, pair by pair in walking
    // order, and adds the products. Operands between the two supply no factors, but they can still
    // mark the sum as uncertain. An empty list gives 0.
    YUQRationalNumber summeProdukte(const IterationState& zustand, const OperandListe& operanden) const;

    // ---- set, table, type and date-range tests --------------------------------
    ValidType istWertInMenge(const IterationState& zustand, const OperandSpec& operand,
                             const std::set<YUQString>& menge) const;
    ValidType istWertNichtInMenge(const IterationState& zustand, const OperandSpec& operand,
                                  const std::set<YUQString>& menge) const;
    ValidType istZahlInMenge(const IterationState& zustand, const OperandSpec& operand,
                             const ZahlenMenge& menge) const;
    ValidType istZahlNichtInMenge(const IterationState& zustand, const OperandSpec& operand,
                                  const ZahlenMenge& menge) const;

    ValidType istKeinWertIn(const IterationState& zustand, const OperandListe& operanden,
                            const std::set<std::string>& texte) const;
    // The comparison values come from a second operand list instead of a fixed set of texts. There
    // is one state parameter, so both lists have to be resolvable from the same state. Both have
    // the same type, so the compiler does not notice when they are swapped.
    ValidType istKeinWertIn(const IterationState& zustand, const OperandListe& operanden,
                            const OperandListe& andere) const;
    ValidType istEinWertIn(const IterationState& zustand, const OperandListe& operanden,
                           const std::set<std::string>& texte) const;
    ValidType istEinWertIn(const IterationState& zustand, const OperandListe& operanden,
                           const OperandListe& andere) const;
    ValidType istEinWertNichtIn(const IterationState& zustand, const OperandListe& operanden,
                                const std::set<std::string>& texte) const;
    ValidType istEinWertNichtIn(const IterationState& zustand, const OperandListe& operanden,
                                const OperandListe& andere) const;

    ValidType hatDoppelteWerte(const IterationState& zustand, const OperandListe& operanden) const;
    ValidType istGueltigerTyp(const IterationState& zustand, const OperandSpec& operand,
                              const std::string& typName) const;
    ValidType istUngueltigerTyp(const IterationState& zustand, const OperandSpec& operand,
                                const std::string& typName) const;
    ValidType gehoertZuKategorien(const IterationState& zustand, const OperandListe& operanden,
                                  const std::vector<YUQString>& kategorien) const;
    ValidType ueberschneidenSichBereiche(const IterationState& zustand,
                                         const OperandListe& operanden) const;
    // referenz and operanden have the same type, so exchanging them compiles without a warning.
    // The reference list comes first, directly after the state.
    ValidType ueberschneidetEinenBereich(const IterationState& zustand, const OperandListe& referenz,
                                         const OperandListe& operanden) const;

    ZahlenMenge alsZahlenmenge(const std::set<std::string>& texte, bool numerisch) const;
    // Has two outputs besides its return value: the set and the flag for incompleteness. Since
    // texte is a set, equal texts end up as one entry; it serves membership tests and cannot be
    // used to count fields.
    bool sammleWerte(const IterationState& zustand, const OperandListe& operanden,
                     std::set<std::string>& texte, bool& unvollstaendig) const;
    // Lacks the incompleteness flag of sammleWerte, so a caller that must know whether values are
    // missing cannot learn it from this signature.
    bool sammleVorhandeneWerte(const IterationState& zustand, const OperandListe& operanden,
                               std::set<std::string>& texte) const;
    // Whether the identifier has a value that is in the sets (drin) or outside them (!drin).
    bool istWertInMengen(const RtInternalIdentifier& identifier, const ZahlenMenge& zahlen,
                         const std::set<std::string>& texte, bool numerisch, bool drin) const;
    // Works on the caller's cursor through a non-const reference, so a number of combinations that
    // is needed from before the narrowing has to be read first, as the aggregations do with
    // getAnzahlKombinationen.
    bool begrenzeAufAnzahlen(OperandCursor& cursor) const;

    // ---- container and repetition tests ---------------------------------------
    ValidType istContainerVorhanden(const std::string& gruppe, int32_t index, int32_t usb,
                                    const IterationState& zustand, const OperandSpec& operand) const;
    ValidType istGruppeVorhanden(const std::string& gruppe, int32_t index, int32_t usb) const;
    ValidType istContainerNichtVorhanden(const std::string& gruppe, int32_t index, int32_t usb,
                                         const IterationState& zustand,
                                         const OperandSpec& operand) const;
    ValidType istContainerNichtVorhanden(const std::string& gruppe, int32_t index, int32_t usb,
                                         const OperandSpec& operand) const;
    ValidType hatInstanzLuecken(const std::string& gruppe, int32_t usb) const;
    ValidType hatIndexwertLuecken(const std::string& gruppe) const;
    ValidType sindZeilenLueckenlos(const IterationState& zustand, const OperandListe& operanden) const;
    ValidType zeilenNichtAufsteigend(const IterationState& zustand, const OperandListe& operanden) const;
    // The cache belongs to the caller and comes in by reference, because this const method has no
    // field in which to keep one. fuelleEindeutigkeitsCache takes the same kind of cache, so its
    // lifetime decides how long collected keys are reused.
    ValidType istNichtEindeutig(const IterationState& zustand, const OperandListe& operanden,
                                const std::vector<int32_t>& dimensionen,
                                RepetitionNotUniqueErrorCache& cache, int32_t praesenzEbene) const;

    int32_t loeseInstanzAuf(const std::string& gruppe, int32_t index, const IterationState& zustand,
                            const OperandSpec& operand) const;
    bool alleLeerInZeile(const std::vector<int32_t>& indizes, const OperandListe& operanden) const;
    // Returns the range in the type that fuelleEindeutigkeitsCache takes as its argument. indizes
    // and dimensionen are both vectors of int32_t, so their order at the call is not checked by
    // the compiler.
    IterationRange baueEindeutigkeitsBereich(const std::vector<int32_t>& indizes,
                                             const std::vector<int32_t>& dimensionen,
                                             int32_t praesenzEbene) const;
    void fuelleEindeutigkeitsCache(const OperandListe& operanden, const IterationRange& bereich,
                                   RepetitionNotUniqueErrorCache& cache) const;
    Schluesseltupel bildeSchluesselTupel(const IterationState& zustand,
                                         const OperandListe& operanden) const;

    // ---- value functions -------------------------------------------------------
    YUQRationalNumber rundeAuf(const YUQRationalNumber& zahl, int32_t kommastellen) const;
    YUQRationalNumber rundeAb(const YUQRationalNumber& zahl, int32_t kommastellen) const;
    YUQRationalNumber rundeKaufmaennisch(const YUQRationalNumber& zahl, int32_t kommastellen) const;
    // Takes the field instead of a number already read. The number and identifier overloads share
    // their names, so which one runs depends solely on the type of the first argument.
    YUQRationalNumber rundeAuf(const RtInternalIdentifier& identifier, int32_t kommastellen) const;
    YUQRationalNumber rundeAb(const RtInternalIdentifier& identifier, int32_t kommastellen) const;
    YUQRationalNumber rundeKaufmaennisch(const RtInternalIdentifier& identifier,
                                         int32_t kommastellen) const;
    YUQRationalNumber betrag(const YUQRationalNumber& zahl) const;
    YUQRationalNumber betrag(const IterationState& zustand, const OperandSpec& operand) const;

    // von comes before bis, and both are plain int32_t, so the compiler accepts them in the wrong
    // order. The same order holds for getZahlAusTeilstring.
    YUQString getTeilstring(const IterationState& zustand, const OperandSpec& operand, int32_t von,
                            int32_t bis) const;
    YUQRationalNumber getZahlAusTeilstring(const IterationState& zustand, const OperandSpec& operand,
                                           int32_t von, int32_t bis) const;
    YUQRationalNumber getLaenge(const IterationState& zustand, const OperandSpec& operand) const;
    YUQString erzeugeString(const std::string& text) const;

    YUQDate getPruefdatum() const;
    YUQDate getPruefzeitpunkt() const;
    YUQDate getJahresbeginn() const;

    YUQRationalNumber getJahr(const YUQDate& datum) const;
    YUQRationalNumber getMonat(const YUQDate& datum) const;
    YUQRationalNumber getTag(const YUQDate& datum) const;
    YUQRationalNumber getStunde(const YUQDate& datum) const;
    YUQRationalNumber getMinute(const YUQDate& datum) const;
    YUQRationalNumber getSekunde(const YUQDate& datum) const;
    // For all the difference functions the start comes first and the end second. Both are YUQDate,
    // so an exchange is not caught when compiling.
    YUQRationalNumber differenzJahre(const YUQDate& von, const YUQDate& bis) const;
    YUQRationalNumber differenzMonate(const YUQDate& von, const YUQDate& bis) const;
    YUQRationalNumber differenzTage(const YUQDate& von, const YUQDate& bis) const;
    YUQRationalNumber differenzStunden(const YUQDate& von, const YUQDate& bis) const;
    YUQRationalNumber differenzMinuten(const YUQDate& von, const YUQDate& bis) const;
    YUQRationalNumber differenzSekunden(const YUQDate& von, const YUQDate& bis) const;
    // The amount is a YUQRationalNumber and not an int, so the result of an aggregation, including
    // NICHT_VERFUEGBAR, can be passed in directly by a rule.
    YUQDate addiereJahre(const YUQDate& datum, const YUQRationalNumber& anzahl) const;
    YUQDate addiereMonate(const YUQDate& datum, const YUQRationalNumber& anzahl) const;
    YUQDate addiereTage(const YUQDate& datum, const YUQRationalNumber& anzahl) const;
    YUQDate addiereStunden(const YUQDate& datum, const YUQRationalNumber& anzahl) const;
    YUQDate addiereMinuten(const YUQDate& datum, const YUQRationalNumber& anzahl) const;
    YUQDate addiereSekunden(const YUQDate& datum, const YUQRationalNumber& anzahl) const;

    YUQRationalNumber getQuartal(const YUQDate& datum) const;
    YUQDate nurDatum(const YUQDate& datum) const;
    YUQDate nurUhrzeit(const YUQDate& datum) const;
    YUQDate kombiniereDatumUndUhrzeit(const YUQDate& datum, const YUQDate& uhrzeit) const;
    // The order is day, month, year, all of one type. Keep to it at every call, since a year-first
    // call would compile as well.
    YUQDate erzeugeDatum(const YUQRationalNumber& tag, const YUQRationalNumber& monat,
                         const YUQRationalNumber& jahr) const;
    // The century stands before the year, as a separate argument between month and year. It has
    // its own name instead of being an overload, although the four parameters would already tell
    // the two apart.
    YUQDate erzeugeDatumMitJahrhundert(const YUQRationalNumber& tag, const YUQRationalNumber& monat,
                                       const YUQRationalNumber& jahrhundert,
                                       const YUQRationalNumber& jahr) const;
    YUQDate erzeugeUhrzeit(const YUQRationalNumber& stunde, const YUQRationalNumber& minute,
                           const YUQRationalNumber& sekunde) const;
    YUQDate getDatumAusText(const std::string& text, const std::string& muster) const;
    YUQDate getDatumMitGrenze(const YUQString& wert, bool anfang, const std::string& muster) const;
    YUQDate getDatumMitGrenze(const RtInternalIdentifier& identifier, bool anfang,
                              const std::string& muster) const;
    YUQDate getBereichsanfang(const IterationState& zustand, const OperandSpec& operand) const;
    YUQDate getBereichsende(const IterationState& zustand, const OperandSpec& operand) const;

private:
    // Value readers in the form the aggregation walk takes them.
    YUQRationalNumber zahlVon(const RtInternalIdentifier& identifier) const { return getZahl(identifier); }
    // A distinct, non-overloaded name for reading by identifier. &RuntimeController::getDatum
    // would stand for two overloads, and the type of the reader could not be deduced from it.
    YUQDate datumVon(const RtInternalIdentifier& identifier) const { return getDatum(identifier); }
    YUQString wertVon(const RtInternalIdentifier& identifier) const { return getWert(identifier); }

    // Defined in a source file, not here, so it can be instantiated only where that definition is
    // visible. The combiner is taken as an rvalue: each aggregation brings a fresh one, because it
    // collects values across all operands. lies is a pointer to a member function taking an
    // identifier. nurVorhandene limits the walk to present repetitions.
    template <typename T, typename U, typename Leser>
    U aggregiere(const IterationState& zustand, const OperandListe& operanden, Combiner<T, U>&& kombinierer,
                 Leser lies, bool nurVorhandene) const;
    bool istNumerisch(const OperandListe& operanden) const;
    ValidType keinWertInKern(const IterationState& zustand, const OperandListe& operanden, const ZahlenMenge& zahlen,
                             const std::set<std::string>& texte, bool numerisch, bool unvollstaendig) const;
    // Whether one operand value is in the set (drin) or outside it (!drin); the in-test walks
    // only the present repetitions of large ranges.
    ValidType einWertKern(const IterationState& zustand, const OperandListe& operanden,
                          const std::set<std::string>& texte, bool drin) const;
    ValidType pruefeTyp(const IterationState& zustand, const OperandSpec& operand, const std::string& typName,
                        bool gueltigGesucht) const;
    YUQDate bereichsGrenze(const RtInternalIdentifier& identifier, const DatumsGrenze& grenze) const;
    // The shared counting walk behind zaehleGleicheTexte and zaehleGleicheZahlen, which differ
    // just in the test they pass. istGleich takes an identifier and tells whether it counts. Like
    // aggregiere, it is usable only where its definition is visible.
    template <typename Gleich>
    YUQRationalNumber zaehleGleiche(const IterationState& zustand, const OperandListe& operanden,
                                    Gleich istGleich) const;

protected:
    // The pointers are dereferenced without a null check, so a derived class must not reset them.
    // They are protected so that the derived controller can use them directly.
    const IMetaDataValidierung* metaDaten;
    // Has no accessor in the interface, unlike the logger, the metadata and the data context;
    // derived classes reach it through this member.
    IErgebnis* ergebnis;
    ValidationLogger* logger;
    // Points to const, so the settings can be read but not changed through the controller.
    const ValidierungsModus* modus;
    // The aggregations pass this object to their cursors, which use it to cut sub-areas and to
    // find the indices present. Narrowing and reading therefore have to refer to the same data.
    DatenKontext* datenKontext;
    // Held by value, so it stays the same for the controller's lifetime even if the settings it
    // was copied from change later.
    boost::posix_time::ptime pruefzeitpunkt;
};

} // namespace sorvikrules_52_0
