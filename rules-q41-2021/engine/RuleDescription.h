#pragma once
// A plausibility rule as data: identity, index space, operands, condition tree, value expressions
// and finding. One interpreter (RuleEngine.h) runs every description over the rule API; the tables
// of the rule groups build descriptions with the notation of RuleNotation.h. Everything here is
// immutable once built: operands are built into OperandSpec values and constants into numbers when
// the table is made, so a call only builds its range and walks it.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules-runtime/core/iteration/OperandSpec.h"
#include "rules-runtime/core/api/RuntimeController.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"
#include "rules-runtime/core/values/YUQString.h"

namespace oska_q41_2021::engine {

// A part of a description that several descriptions may hold: built once, then shared, so that
// copying a test while a table is put together copies no operand list and no subtree. Reads as
// the value it holds; an unset part reads as an empty one.
template <class T>
class Geteilt {
public:
    Geteilt() = default;
    Geteilt(T wert) : teil(std::make_shared<const T>(std::move(wert))) {}  // NOLINT: a built part
    operator const T&() const { return wert(); }                            // NOLINT: read as the value
    const T& wert() const {
        static const T leer;
        return teil ? *teil : leer;
    }
    auto begin() const { return wert().begin(); }
    auto end() const { return wert().end(); }
    std::size_t size() const { return wert().size(); }
    bool empty() const { return wert().empty(); }

private:
    std::shared_ptr<const T> teil;
};

// Layer codes of operands and ranges.
inline constexpr int32_t kAusZustand = -1;      // the state's index of the matching dimension
inline constexpr int32_t kKeinSubbereich = -2;  // start layer: no sub-area number
inline constexpr int32_t kBeliebig = -4;        // any index
inline constexpr int32_t kVerknuepft = -6;      // the instance whose key equals the state's key

// One index layer of an operand: (n, n) fixed or a code, (a, b) with a < b a repeated range.
struct Ebene {
    Ebene(int32_t index) : von(index), bis(index) {}  // NOLINT: an index is a layer
    Ebene(int32_t a, int32_t b) : von(a), bis(b) {}
    int32_t von;
    int32_t bis;
};

// A field or container operand as the rule tables write it, with its built spec.
struct Operand {
    std::string name;
    bool feld = true;  // false: a container path such as "/SZ"
    int32_t start = kKeinSubbereich;
    std::vector<Ebene> ebenen;
    std::string zweitname;
    sorvikrules_52_0::OperandSpec spec;
};
using OperandRef = std::shared_ptr<const Operand>;

// Value expressions. A node computes a number, a text or a date at the current state.
enum class Wertart : uint8_t { Zahl, Text, Datum };

enum class Ausdruck : uint8_t {
    Konstante,          // zahl: a decimal constant
    FeldZahl,           // getZahl(operand)
    FeldText,           // getString(operand)
    FeldDatum,          // getDatum(operand)
    Summe,              // summe(liste)
    MinListe,           // minWert(liste): smallest value over the operands' repetitions
    MaxListe,           // maxWert(liste)
    MinWerte,           // minWert{kinder}
    MaxWerte,           // maxWert{kinder}
    Plus,
    Minus,
    Mal,
    Durch,
    RundeAuf,           // rundeAuf(kinder[0], stellen)
    RundeAb,            // rundeAb(kinder[0], stellen)
    RundeKaufmaennisch, // commercial rounding to `von` places
    Betrag,             // |kinder[0]|
    Jahr,               // getJahr(kinder[0] as date)
    Monat,
    Tag,
    ZahlAusTeilstring,  // getZahlAusTeilstring(operand, von, bis)
    Veranlagungsjahr,   // the form's tax year from the metadata, as a number
    AnzahlInstanzen,    // getAnzahlInstanzen(namen, stellen as the sub-area number)
    Pruefdatum,         // the run's check date
    DatumAusText,       // getDatumAusText(text, muster)
};

struct WertKnoten;
using WertRef = std::shared_ptr<const WertKnoten>;

struct WertKnoten {
    Ausdruck art = Ausdruck::Konstante;
    Wertart typ = Wertart::Zahl;
    std::vector<WertRef> kinder;
    OperandRef operand;
    Geteilt<sorvikrules_52_0::OperandListe> liste;
    std::optional<sorvikrules_52_0::YUQRationalNumber> konstante;
    std::string konstantenText;  // the decimal text of a constant, for reading the table back
    std::string text;
    std::string muster;
    std::vector<std::string> namen;
    int32_t von = 0;
    int32_t bis = 0;
};

// Tests of the condition tree. Und and Oder combine their children left to right and stop as soon
// as the outcome is known; every other kind is one runtime test.
enum class Pruefung : uint8_t {
    Und,
    Oder,
    SindAlleVorhanden,
    IstVorhanden,
    TeilweiseVorhanden,
    SindAlleLeer,
    IstEinerLeer,
    ContainerVorhanden,
    ContainerNichtVorhanden,
    WertInMenge,
    WertNichtInMenge,
    PasstZuMuster,
    VergleicheZahlen,
    VergleicheDaten,
    VergleicheStrings,
    VergleicheStringMitKonstante,
    NichtEindeutig,
};

struct Bedingung {
    Pruefung art = Pruefung::Und;
    Geteilt<std::vector<Bedingung>> kinder;
    Geteilt<sorvikrules_52_0::OperandListe> liste;
    OperandRef operand;
    Geteilt<std::set<sorvikrules_52_0::YUQString>> menge;
    std::string text;     // container name, pattern or text constant
    int32_t code = 0;     // operator code of comparisons and the pattern test
    int32_t instanz = 1;  // container tests
    int32_t instanzDimension = -1;  // container tests: >= 0 takes the instance from that state dimension
    int32_t usb = kKeinSubbereich;
    WertRef links;
    WertRef rechts;
    std::vector<int32_t> dimensionen;  // uniqueness test
    int32_t praesenzEbene = 0;
};

// Index space of a rule. An upper bound is fixed or, with anzahlEbene >= 0, the smaller of
// getAnzahl(anzahlEbene) and kappe, read at the start of every call.
struct Obergrenze {
    Obergrenze(int32_t w) : wert(w) {}  // NOLINT: a fixed bound
    Obergrenze(int32_t ebene, int32_t k) : wert(0), anzahlEbene(ebene), kappe(k) {}
    int32_t wert;
    int32_t anzahlEbene = -1;
    int32_t kappe = 0;
};

enum class Bereichsform : uint8_t {
    Dokument,     // every combination between the bounds, no present-index record
    Gruppe,       // present-index record, start -1, restricted to the runner's index vector
    Verknuepft,   // one state per partner key over the key containers
};

struct Bereich {
    Bereichsform form = Bereichsform::Dokument;
    std::vector<int32_t> unten;
    std::vector<Obergrenze> oben;
    std::vector<std::string> schluesselContainer;  // linked form
};

enum class Meldungsart : uint32_t { Fehler = 0, Hinweis = 1, Info = 2 };

struct RegelBeschreibung {
    std::string name;
    std::string pfad;
    std::string nummer;
    Meldungsart art = Meldungsart::Fehler;
    bool nummerBeibehalten = false;  // the stamp flag of setAktuelleRegel
    Bereich bereich;
    Bedingung bedingung;  // the empty Und holds
    std::string feld;     // reported field
    std::string meldung;  // message text, whole
    // A formal-error finding instead of a message: error key and code (fuegeFormalenFehlerEin).
    std::string fehlerSchluessel;
    uint32_t fehlercode = 0;
    bool formalerFehler = false;
};

// A part of a group's table: appends its descriptions in table order.
using Tabellenteil = void (*)(std::vector<RegelBeschreibung>& regeln);

// The descriptions of one rule group, in table order, found by name. The name index points into
// the descriptions, so a table is not copied.
class RegelTabelle {
public:
    explicit RegelTabelle(std::vector<RegelBeschreibung> regeln);
    // The descriptions of the parts, one part after the other.
    RegelTabelle(std::initializer_list<Tabellenteil> teile);
    RegelTabelle(const RegelTabelle&) = delete;
    RegelTabelle& operator=(const RegelTabelle&) = delete;
    // Throws std::logic_error for a name the table does not hold.
    const RegelBeschreibung& regel(const std::string& name) const;
    const std::vector<RegelBeschreibung>& alle() const { return regeln; }

private:
    std::vector<RegelBeschreibung> regeln;
    std::unordered_map<std::string_view, const RegelBeschreibung*> nachName;  // the first of a name
};

}  // namespace oska_q41_2021::engine
