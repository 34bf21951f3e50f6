/*
 * Builds the operands, value nodes, conditions, ranges and rules that make up the rule tables.
 * Nothing is evaluated here: the functions only assemble trees, which the engine later reads at
 * each state. Operands and operand lists come from one shared pool behind a mutex, so equal ones
 * exist once and can be recognised by address. RegelBau finally gathers range, condition and
 * message into one description.
 */
#include "rules-q41-2021/engine/RuleNotation.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "rules-runtime/core/iteration/SemanticIndexTemplate.h"

namespace oska_q41_2021::engine {

namespace sr = sorvikrules_52_0;

namespace {

// Operands and operand lists are built once for every table: the tables name the same field many
// times (a total in its sum rule, its missing-total rule and its comparisons), and a list test
// shares the specs of an equal list built before. Tables may be built by several threads at once.
class Vorrat {
public:
    // Returns the pooled operand if an equal one exists, otherwise builds and stores it. Equal
    // arguments therefore give the same address, which the list lookup below depends on.
    OperandRef operand(const std::string& name, bool feld, int32_t start, std::vector<Ebene>&& ebenen,
                       const std::string& zweitname) {
        std::lock_guard<std::mutex> sperre(mutex);
        // The key must be built before ebenen is moved into the operand.
        schluesselVon(name, feld, start, ebenen, zweitname);
        if (const auto it = operanden.find(schluessel); it != operanden.end()) return it->second;
        Operand op;
        op.name = name;
        op.feld = feld;
        op.start = start;
        op.ebenen = std::move(ebenen);
        op.zweitname = zweitname;
        std::vector<sr::LayerSpec> layers;
        layers.reserve(op.ebenen.size());
        for (const Ebene& e : op.ebenen) layers.push_back(sr::LayerSpec{e.von, e.bis});
        // The start layer is a single value, hence the same number for both of its bounds, while
        // the other layers may be ranges.
        op.spec = sr::OperandSpec(op.name, sr::LayerSpec{start, start}, std::move(layers), sr::SemanticIndexTemplate(),
                                  feld, op.zweitname, nullptr, false);
        return operanden.emplace(schluessel, std::make_shared<const Operand>(std::move(op))).first->second;
    }

    // Looks a list up by the addresses of its operands, in order: {a, b} and {b, a} are two
    // entries. Only a list not met before has its specs copied.
    Geteilt<sr::OperandListe> liste(const Liste& liste) {
        std::lock_guard<std::mutex> sperre(mutex);
        if (const auto it = listen.find(liste); it != listen.end()) return it->second;
        // The key holds raw pointers. They stay valid because the operand map owns each pooled
        // operand and nothing is ever removed from it.
        std::vector<const Operand*> operandenDerListe;
        sr::OperandListe specs;
        operandenDerListe.reserve(liste.size());
        specs.reserve(liste.size());
        for (const OperandRef& op : liste) {
            operandenDerListe.push_back(op.get());
            specs.push_back(op->spec);
        }
        return listen.emplace(std::move(operandenDerListe), std::move(specs)).first->second;
    }

private:
    // Every part with its length, so that no two operands share a key; built in one buffer.
    void schluesselVon(const std::string& name, bool feld, int32_t start, const std::vector<Ebene>& ebenen,
                       const std::string& zweitname) {
        schluessel.clear();
        // Four numbers are fixed: two lengths, the kind and the start. Each layer adds two more. A
        // name of 10 bytes with three layers and no second name needs 10 + 10 * 4 = 50 bytes.
        schluessel.reserve(name.size() + zweitname.size() + (4 + 2 * ebenen.size()) * sizeof(int32_t));
        const auto zahl = [this](int32_t z) { schluessel.append(reinterpret_cast<const char*>(&z), sizeof z); };
        // Without the lengths, "ab" with second name "c" and "a" with second name "bc" would run
        // together into the same bytes.
        zahl(static_cast<int32_t>(name.size()));
        schluessel += name;
        zahl(static_cast<int32_t>(zweitname.size()));
        schluessel += zweitname;
        // Keeps a field and a container with the same path apart.
        zahl(feld ? 1 : 2);
        zahl(start);
        for (const Ebene& e : ebenen) {
            zahl(e.von);
            zahl(e.bis);
        }
    }

    // Orders lists by their operands' addresses; a table's list is looked up without a copy.
    struct NachOperanden {
        using is_transparent = void;
        // Both overloads yield the raw address, so stored keys and lists of OperandRef can be
        // compared in any combination.
        static const Operand* von(const Operand* op) { return op; }
        static const Operand* von(const OperandRef& op) { return op.get(); }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            // std::less gives a total order even for pointers to unrelated objects, which the
            // built-in < does not promise.
            const auto vor = [](const auto& x, const auto& y) { return std::less<const Operand*>()(von(x), von(y)); };
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), vor);
        }
    };

    // Guards both maps and the key buffer; operand and liste hold it for their whole run.
    std::mutex mutex;
    // Scratch buffer reused from call to call to save allocations. Its content means something
    // only while the mutex is held.
    std::string schluessel;
    std::unordered_map<std::string, OperandRef> operanden;  // operands live as long as the tables
    std::map<std::vector<const Operand*>, Geteilt<sr::OperandListe>, NachOperanden> listen;
};

// Created on first use, which C++ makes thread-safe, so tables built during static initialisation
// can already draw on it.
Vorrat& vorrat() {
    static Vorrat v;
    return v;
}

Geteilt<sr::OperandListe> specs(const Liste& liste) { return vorrat().liste(liste); }

// For nodes that need nothing but their children; nodes with an operand, a list or other data have
// their own builders.
WertRef knoten(Ausdruck art, Wertart typ, std::vector<WertRef> kinder = {}) {
    auto k = std::make_shared<WertKnoten>();
    k->art = art;
    k->typ = typ;
    k->kinder = std::move(kinder);
    return k;
}

WertRef operandKnoten(Ausdruck art, Wertart typ, const OperandRef& operand) {
    auto k = std::make_shared<WertKnoten>();
    k->art = art;
    k->typ = typ;
    k->operand = operand;
    return k;
}

// Leaves typ at the default of WertKnoten. The engine chooses by art alone, so evaluation does not
// depend on it.
WertRef listenKnoten(Ausdruck art, const Liste& liste) {
    auto k = std::make_shared<WertKnoten>();
    k->art = art;
    k->liste = specs(liste);
    return k;
}

// The number of places goes into von, where zahlWert looks for it when rounding.
WertRef stellenKnoten(Ausdruck art, const Zahl& wert, int32_t stellen) {
    auto k = std::make_shared<WertKnoten>();
    k->art = art;
    k->kinder = {wert.knoten};
    k->von = stellen;
    return k;
}

std::vector<WertRef> knotenVon(const std::vector<Zahl>& werte) {
    std::vector<WertRef> out;
    for (const Zahl& z : werte) out.push_back(z.knoten);
    return out;
}

Bedingung listenTest(Pruefung art, const Liste& liste) {
    Bedingung b;
    b.art = art;
    b.liste = specs(liste);
    return b;
}

Bedingung verbund(Pruefung art, std::vector<Bedingung> kinder) {
    Bedingung b;
    b.art = art;
    b.kinder = std::move(kinder);
    return b;
}

Bedingung containerTest(Pruefung art, const std::string& name, int32_t instanz, int32_t usb,
                        const OperandRef& operand) {
    Bedingung b;
    b.art = art;
    b.text = name;
    b.instanz = instanz;
    b.usb = usb;
    b.operand = operand;
    return b;
}

Bedingung mengenTest(Pruefung art, const OperandRef& operand, const std::vector<std::string>& literale) {
    Bedingung b;
    b.art = art;
    b.operand = operand;
    // The set is built once with the table instead of at each state, and repeated literals
    // collapse into one.
    std::set<sr::YUQString> menge;
    for (const std::string& l : literale) menge.insert(sr::YUQString(l, false, false));
    b.menge = std::move(menge);
    return b;
}

// Tests against a constant or a pattern pass null for rechts and keep their right side in text, so
// only two-sided comparisons may read rechts.
Bedingung vergleich(Pruefung art, int32_t code, WertRef links, WertRef rechts) {
    Bedingung b;
    b.art = art;
    b.code = code;
    b.links = std::move(links);
    b.rechts = std::move(rechts);
    return b;
}

}  // namespace

// Shorthand for a field whose start is kKeinSubbereich, the usual case.
OperandRef feld(const std::string& name, std::vector<Ebene> ebenen) {
    return feld(name, kKeinSubbereich, std::move(ebenen));
}

OperandRef feld(const std::string& name, int32_t start, std::vector<Ebene> ebenen) {
    return vorrat().operand(name, true, start, std::move(ebenen), {});
}

// The second name is part of the pool key, so the same field with and without one yields two
// operands.
OperandRef feldMitZweitname(const std::string& name, std::vector<Ebene> ebenen, const std::string& zweitname) {
    return vorrat().operand(name, true, kKeinSubbereich, std::move(ebenen), zweitname);
}

OperandRef container(const std::string& pfad, std::vector<Ebene> ebenen) {
    return vorrat().operand(pfad, false, kKeinSubbereich, std::move(ebenen), {});
}

// The text is turned into a number here, once per node, so evaluating a constant only copies the
// value. The text is kept beside it.
Zahl konst(const std::string& dezimaltext) {
    auto k = std::make_shared<WertKnoten>();
    k->art = Ausdruck::Konstante;
    k->konstante.emplace(dezimaltext);
    k->konstantenText = dezimaltext;
    return {k};
}

// The wrappers Zahl, Text and Datum carry the value type into the C++ type system: comparing a
// date with a number does not compile, long before the engine could reject the node.
Zahl zahl(const OperandRef& operand) { return {operandKnoten(Ausdruck::FeldZahl, Wertart::Zahl, operand)}; }
Text text(const OperandRef& operand) { return {operandKnoten(Ausdruck::FeldText, Wertart::Text, operand)}; }
Datum datum(const OperandRef& operand) { return {operandKnoten(Ausdruck::FeldDatum, Wertart::Datum, operand)}; }

Zahl summe(const Liste& liste) { return {listenKnoten(Ausdruck::Summe, liste)}; }
Zahl minWert(const Liste& liste) { return {listenKnoten(Ausdruck::MinListe, liste)}; }
Zahl maxWert(const Liste& liste) { return {listenKnoten(Ausdruck::MaxListe, liste)}; }
// For computed values such as sums or differences. The overload above takes plain fields and
// leaves reading them to the controller.
Zahl minWert(std::vector<Zahl> werte) { return {knoten(Ausdruck::MinWerte, Wertart::Zahl, knotenVon(werte))}; }
Zahl maxWert(std::vector<Zahl> werte) { return {knoten(Ausdruck::MaxWerte, Wertart::Zahl, knotenVon(werte))}; }
Zahl rundeAuf(const Zahl& wert, int32_t stellen) { return {stellenKnoten(Ausdruck::RundeAuf, wert, stellen)}; }
Zahl rundeAb(const Zahl& wert, int32_t stellen) { return {stellenKnoten(Ausdruck::RundeAb, wert, stellen)}; }
Zahl rundeKaufmaennisch(const Zahl& wert, int32_t stellen) {
    return {stellenKnoten(Ausdruck::RundeKaufmaennisch, wert, stellen)};
}
Zahl betrag(const Zahl& wert) { return {knoten(Ausdruck::Betrag, Wertart::Zahl, {wert.knoten})}; }
Zahl jahr(const Datum& wert) { return {knoten(Ausdruck::Jahr, Wertart::Zahl, {wert.knoten})}; }
Zahl monat(const Datum& wert) { return {knoten(Ausdruck::Monat, Wertart::Zahl, {wert.knoten})}; }
Zahl tag(const Datum& wert) { return {knoten(Ausdruck::Tag, Wertart::Zahl, {wert.knoten})}; }

Zahl zahlAusTeilstring(const OperandRef& operand, int32_t von, int32_t bis) {
    auto k = std::make_shared<WertKnoten>();
    k->art = Ausdruck::ZahlAusTeilstring;
    k->operand = operand;
    k->von = von;
    k->bis = bis;
    return {k};
}

Zahl veranlagungsjahr() { return {knoten(Ausdruck::Veranlagungsjahr, Wertart::Zahl)}; }

// The usb argument travels in von, which zahlWert passes on together with the names.
Zahl anzahlInstanzen(std::vector<std::string> namen, int32_t usb) {
    auto k = std::make_shared<WertKnoten>();
    k->art = Ausdruck::AnzahlInstanzen;
    k->namen = std::move(namen);
    k->von = usb;
    return {k};
}

Datum pruefdatum() { return {knoten(Ausdruck::Pruefdatum, Wertart::Datum)}; }

Datum datumAusText(const std::string& text, const std::string& muster) {
    auto k = std::make_shared<WertKnoten>();
    k->art = Ausdruck::DatumAusText;
    k->typ = Wertart::Datum;
    k->text = text;
    k->muster = muster;
    return {k};
}

// The operators compute nothing; they join two nodes under a new one. C++ precedence shapes the
// tree, so a + b * c becomes Plus over a and Mal(b, c). Operand nodes are shared, not copied.
Zahl operator+(const Zahl& a, const Zahl& b) { return {knoten(Ausdruck::Plus, Wertart::Zahl, {a.knoten, b.knoten})}; }
Zahl operator-(const Zahl& a, const Zahl& b) { return {knoten(Ausdruck::Minus, Wertart::Zahl, {a.knoten, b.knoten})}; }
Zahl operator*(const Zahl& a, const Zahl& b) { return {knoten(Ausdruck::Mal, Wertart::Zahl, {a.knoten, b.knoten})}; }
Zahl operator/(const Zahl& a, const Zahl& b) { return {knoten(Ausdruck::Durch, Wertart::Zahl, {a.knoten, b.knoten})}; }

// The order given here is the order of evaluation, so tests that guard a later comparison must
// stand before it.
Bedingung und(std::vector<Bedingung> kinder) { return verbund(Pruefung::Und, std::move(kinder)); }
Bedingung oder(std::vector<Bedingung> kinder) { return verbund(Pruefung::Oder, std::move(kinder)); }

Bedingung sindAlleVorhanden(const Liste& liste) { return listenTest(Pruefung::SindAlleVorhanden, liste); }
Bedingung istVorhanden(const Liste& liste) { return listenTest(Pruefung::IstVorhanden, liste); }
Bedingung teilweiseVorhanden(const Liste& liste) { return listenTest(Pruefung::TeilweiseVorhanden, liste); }
Bedingung sindAlleLeer(const Liste& liste) { return listenTest(Pruefung::SindAlleLeer, liste); }
Bedingung istEinerLeer(const Liste& liste) { return listenTest(Pruefung::IstEinerLeer, liste); }

Bedingung containerVorhanden(const std::string& name, int32_t instanz, int32_t usb, const OperandRef& operand) {
    return containerTest(Pruefung::ContainerVorhanden, name, instanz, usb, operand);
}

Bedingung containerNichtVorhanden(const std::string& name, int32_t instanz, int32_t usb, const OperandRef& operand) {
    return containerTest(Pruefung::ContainerNichtVorhanden, name, instanz, usb, operand);
}

Bedingung containerVorhandenAusZustand(const std::string& name, int32_t dimension, int32_t usb,
                                       const OperandRef& operand) {
    // The instance 1 has no effect once a dimension of 0 or more is set, because the engine then
    // reads the instance from the state.
    Bedingung b = containerTest(Pruefung::ContainerVorhanden, name, 1, usb, operand);
    b.instanzDimension = dimension;
    return b;
}

Bedingung wertInMenge(const OperandRef& operand, std::vector<std::string> literale) {
    return mengenTest(Pruefung::WertInMenge, operand, literale);
}

Bedingung wertNichtInMenge(const OperandRef& operand, std::vector<std::string> literale) {
    return mengenTest(Pruefung::WertNichtInMenge, operand, literale);
}

Bedingung passtZuMuster(int32_t code, const Text& wert, const std::string& muster) {
    Bedingung b = vergleich(Pruefung::PasstZuMuster, code, wert.knoten, nullptr);
    b.text = muster;
    return b;
}

// The code relates left to right: kKleiner with a balance of -30 and the constant 0 holds, and
// swapping the operands would reverse the meaning.
Bedingung vergleiche(int32_t code, const Zahl& links, const Zahl& rechts) {
    return vergleich(Pruefung::VergleicheZahlen, code, links.knoten, rechts.knoten);
}

Bedingung vergleiche(int32_t code, const Datum& links, const Datum& rechts) {
    return vergleich(Pruefung::VergleicheDaten, code, links.knoten, rechts.knoten);
}

Bedingung vergleiche(int32_t code, const Text& links, const Text& rechts) {
    return vergleich(Pruefung::VergleicheStrings, code, links.knoten, rechts.knoten);
}

Bedingung vergleiche(int32_t code, const Text& links, const std::string& konstante) {
    Bedingung b = vergleich(Pruefung::VergleicheStringMitKonstante, code, links.knoten, nullptr);
    b.text = konstante;
    return b;
}

// A list test with two additions: the dimensions and the presence layer, both handed to the
// controller unchanged.
Bedingung nichtEindeutig(const Liste& liste, std::vector<int32_t> dimensionen, int32_t praesenzEbene) {
    Bedingung b = listenTest(Pruefung::NichtEindeutig, liste);
    b.dimensionen = std::move(dimensionen);
    b.praesenzEbene = praesenzEbene;
    return b;
}

Bereich dokumentBereich(std::vector<int32_t> grenzen) {
    Bereich b;
    b.form = Bereichsform::Dokument;
    // The same numbers serve as lower and upper bounds, which makes the range a single point. The
    // copy has to come before the move below.
    b.oben.assign(grenzen.begin(), grenzen.end());
    b.unten = std::move(grenzen);
    return b;
}

Bereich gruppenBereich(std::vector<int32_t> unten, std::vector<Obergrenze> oben) {
    // Both vectors describe the same dimensions entry by entry, so a mismatch is reported while
    // the table is built and not when the rule runs.
    if (unten.size() != oben.size()) throw std::logic_error("Bereich: Unter- und Obergrenzen verschieden lang");
    Bereich b;
    b.form = Bereichsform::Gruppe;
    b.unten = std::move(unten);
    b.oben = std::move(oben);
    return b;
}

Bereich verknuepfterBereich(std::vector<int32_t> unten, std::vector<int32_t> oben,
                            std::vector<std::string> schluesselContainer) {
    if (unten.size() != oben.size()) throw std::logic_error("Bereich: Unter- und Obergrenzen verschieden lang");
    Bereich b;
    b.form = Bereichsform::Verknuepft;
    b.unten = std::move(unten);
    // Each number becomes an Obergrenze; unlike gruppenBereich, the signature accepts plain
    // numbers only.
    b.oben.assign(oben.begin(), oben.end());
    b.schluesselContainer = std::move(schluesselContainer);
    return b;
}

RegelBau::RegelBau(std::string name, std::string pfad) {
    // The number is whatever follows the last underscore: "Zaru_12" gives "12". Without an
    // underscore, rfind returns npos, adding 1 wraps to 0 and the whole name is used. This must
    // read name before it is moved away.
    r.nummer = name.substr(name.rfind('_') + 1);
    r.name = std::move(name);
    r.pfad = std::move(pfad);
}

RegelBau& RegelBau::hinweis() {
    r.art = Meldungsart::Hinweis;
    return *this;
}

RegelBau& RegelBau::info() {
    r.art = Meldungsart::Info;
    return *this;
}

// Replaces the number the constructor took from the name, for rules whose reported number differs
// from it.
RegelBau& RegelBau::nummer(std::string nummerText) {
    r.nummer = std::move(nummerText);
    return *this;
}

RegelBau& RegelBau::dokument(std::vector<int32_t> grenzen) { return bereich(dokumentBereich(std::move(grenzen))); }

RegelBau& RegelBau::bereich(Bereich b) {
    r.bereich = std::move(b);
    return *this;
}

// Guarantees that the root is an Und. An Oder at the top is wrapped too, which leaves its result
// unchanged.
RegelBau& RegelBau::wenn(Bedingung b) {
    // A single test stands for a chain of one.
    r.bedingung = b.art == Pruefung::Und ? std::move(b) : und({std::move(b)});
    return *this;
}

// Does not clear the formalerFehler flag: once formalerFehler() has been called, the engine
// reports the formal error, whatever the order of the two calls.
RegelBau& RegelBau::meldung(std::string feldName, std::string textInhalt) {
    r.feld = std::move(feldName);
    r.meldung = std::move(textInhalt);
    return *this;
}

// Sets the flag by which fuehreAus chooses the error key and code over number and message text.
// The field is shared with meldung, so the later call decides it.
RegelBau& RegelBau::formalerFehler(std::string feldName, const sorvikrules_52_0::FormalerFehler& fehler) {
    r.feld = std::move(feldName);
    r.fehlerSchluessel = fehler.schluessel;
    r.fehlercode = static_cast<uint32_t>(fehler.code);
    r.formalerFehler = true;
    return *this;
}

}  // namespace oska_q41_2021::engine
