#pragma once
// The notation of the rule tables, kept close to how a rule reads on paper so that a table can be
// checked against its rule line by line:
//   feld("E6000401", {1, 1, 1, 1, 1})          an operand: start -2, one layer per path element
//   feld("E6000403", {1, 1, 1, zeilen(1, 99), 1})   a repeated operand over rows 1 to 99
//   sindAlleVorhanden({T}), istVorhanden({I}), sindAlleLeer({T}), teilweiseVorhanden({D, A})
//   vergleiche(1, zahl(T), summe({I}))         vergleicheZahlen with operator code 1
//   und({...}), oder({...})                    a plain chain and alternatives, in evaluation order
// and a rule: regel("Zaru_600010", "/ZARU/Allg/Zaru_600010").dokument({-2, 1, 1, 1})
//               .wenn(sindAlleLeer({A})).meldung("E6000017", "…").
// Values are typed (Zahl, Text, Datum) so that a table cannot compare a text with a number.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleDescription.h"
#include "rules-runtime/meta/FormaleFehlerDokument.h"

namespace oska_q41_2021::engine {

// ---- operands -----------------------------------------------------------------------------------

inline Ebene zeilen(int32_t von, int32_t bis) { return Ebene(von, bis); }

// A field operand (flag true) with start layer -2.
OperandRef feld(const std::string& name, std::vector<Ebene> ebenen);
// A field operand with an explicit start layer.
OperandRef feld(const std::string& name, int32_t start, std::vector<Ebene> ebenen);
// A field operand read through a key-table column ("Rechtsformgruppe").
OperandRef feldMitZweitname(const std::string& name, std::vector<Ebene> ebenen, const std::string& zweitname);
// A container operand (flag false), for example container("/SZ", {1}).
OperandRef container(const std::string& pfad, std::vector<Ebene> ebenen);

using Liste = std::vector<OperandRef>;

// ---- values -------------------------------------------------------------------------------------

struct Zahl {
    WertRef knoten;
};
struct Text {
    WertRef knoten;
};
struct Datum {
    WertRef knoten;
};

Zahl konst(const std::string& dezimaltext);
Zahl zahl(const OperandRef& operand);
Text text(const OperandRef& operand);
Datum datum(const OperandRef& operand);
Zahl summe(const Liste& liste);
Zahl minWert(const Liste& liste);
Zahl maxWert(const Liste& liste);
Zahl minWert(std::vector<Zahl> werte);
Zahl maxWert(std::vector<Zahl> werte);
Zahl rundeAuf(const Zahl& wert, int32_t stellen);
Zahl rundeAb(const Zahl& wert, int32_t stellen);
Zahl rundeKaufmaennisch(const Zahl& wert, int32_t stellen);
Zahl betrag(const Zahl& wert);
Zahl jahr(const Datum& wert);
Zahl monat(const Datum& wert);
Zahl tag(const Datum& wert);
Zahl zahlAusTeilstring(const OperandRef& operand, int32_t von, int32_t bis);
Zahl veranlagungsjahr();
Zahl anzahlInstanzen(std::vector<std::string> container, int32_t usb);
Datum pruefdatum();
Datum datumAusText(const std::string& text, const std::string& muster);

// Exact arithmetic of the runtime's numbers, applied in the order written.
Zahl operator+(const Zahl& a, const Zahl& b);
Zahl operator-(const Zahl& a, const Zahl& b);
Zahl operator*(const Zahl& a, const Zahl& b);
Zahl operator/(const Zahl& a, const Zahl& b);

// ---- tests --------------------------------------------------------------------------------------

Bedingung und(std::vector<Bedingung> kinder);
Bedingung oder(std::vector<Bedingung> kinder);

Bedingung sindAlleVorhanden(const Liste& liste);
Bedingung istVorhanden(const Liste& liste);
Bedingung teilweiseVorhanden(const Liste& liste);
Bedingung sindAlleLeer(const Liste& liste);
Bedingung istEinerLeer(const Liste& liste);

// Container tests: name without the leading "/", instance (fixed, or -4 / -6 from the state),
// sub-area number and the container operand.
Bedingung containerVorhanden(const std::string& name, int32_t instanz, int32_t usb, const OperandRef& operand);
Bedingung containerNichtVorhanden(const std::string& name, int32_t instanz, int32_t usb, const OperandRef& operand);
// Container present, its instance being the state's index in `dimension` (1: the group instance).
Bedingung containerVorhandenAusZustand(const std::string& name, int32_t dimension, int32_t usb,
                                       const OperandRef& operand);

Bedingung wertInMenge(const OperandRef& operand, std::vector<std::string> literale);
Bedingung wertNichtInMenge(const OperandRef& operand, std::vector<std::string> literale);

// passtZuMuster with an operator code; code 12 holds when the value does not match.
Bedingung passtZuMuster(int32_t code, const Text& wert, const std::string& muster);

// Comparisons by operator code, left operand first; the right operand is computed first.
Bedingung vergleiche(int32_t code, const Zahl& links, const Zahl& rechts);
Bedingung vergleiche(int32_t code, const Datum& links, const Datum& rechts);
Bedingung vergleiche(int32_t code, const Text& links, const Text& rechts);
Bedingung vergleiche(int32_t code, const Text& links, const std::string& konstante);

// Repetitions of the list's operands that are not unique over the given dimensions.
Bedingung nichtEindeutig(const Liste& liste, std::vector<int32_t> dimensionen, int32_t praesenzEbene);

// Operator codes, named as the rule notation writes them.
inline constexpr int32_t kGroesser = 0;
inline constexpr int32_t kUngleich = 1;
inline constexpr int32_t kKleiner = 2;
inline constexpr int32_t kGleich = 3;
inline constexpr int32_t kGroesserGleich = 4;
inline constexpr int32_t kKleinerGleich = 5;
inline constexpr int32_t kPasstNicht = 12;

// ---- ranges -------------------------------------------------------------------------------------

// One state per combination between equal (or given) bounds.
Bereich dokumentBereich(std::vector<int32_t> grenzen);
// Present-index record, start -1, restricted to the runner's index vector.
Bereich gruppenBereich(std::vector<int32_t> unten, std::vector<Obergrenze> oben);
// Linked form over the key containers, for example {"/AVSE", "/SE"}.
Bereich verknuepfterBereich(std::vector<int32_t> unten, std::vector<int32_t> oben,
                            std::vector<std::string> schluesselContainer);
// The upper bound min(getAnzahl(ebene), kappe).
inline Obergrenze anzahl(int32_t ebene, int32_t kappe) { return Obergrenze(ebene, kappe); }

// ---- rules --------------------------------------------------------------------------------------

class RegelBau {
public:
    RegelBau(std::string name, std::string pfad);
    RegelBau& hinweis();
    RegelBau& info();
    RegelBau& nummer(std::string nummerText);
    RegelBau& dokument(std::vector<int32_t> grenzen);
    RegelBau& bereich(Bereich b);
    RegelBau& wenn(Bedingung b);
    RegelBau& meldung(std::string feld, std::string text);
    // A formal error of the runtime's table, by its name there (sorvikrules_52_0::formalerfehler).
    RegelBau& formalerFehler(std::string feld, const sorvikrules_52_0::FormalerFehler& fehler);
    // Hands the description over (moved, not copied: a table lists it once); the builder is spent.
    operator RegelBeschreibung() { return std::move(r); }  // NOLINT: tables list built rules
    const RegelBeschreibung& beschreibung() const { return r; }

private:
    RegelBeschreibung r;
};

// A rule named `name` with the rule path `pfad`; its number is the digits after the last '_'.
inline RegelBau regel(std::string name, std::string pfad) { return RegelBau(std::move(name), std::move(pfad)); }

}  // namespace oska_q41_2021::engine
