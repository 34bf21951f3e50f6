#pragma once
// Rule families: the chains and rule triples that many rules of the form share, built as
// descriptions. A table uses them beside one-off descriptions written out in the notation.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleNotation.h"

namespace oska_q41_2021::engine {

// ---- chains -------------------------------------------------------------------------------------

// Mandatory field: F is empty.
Bedingung pflichtfeld(const OperandRef& f);
// Given-then-required (item without total): some field of `gegeben` has a value, `gefordert` is empty.
Bedingung gegebenDannPflicht(const Liste& gegeben, const Liste& gefordert);
// Required once given, the required field tested first: every field of `gefordert` is empty and
// some field of `gegeben` has a value.
Bedingung fehltTrotzAngaben(const Liste& gefordert, const Liste& gegeben);
// Conditional required (total without inputs): every field of `gegeben` has a value, `gefordert` empty.
Bedingung bedingtePflicht(const Liste& gegeben, const Liste& gefordert);
// All-or-none: at least one field has a value and at least one is empty.
Bedingung alleOderKeines(const Liste& felder);
// Total differs from its computed value: T given, some source given, T != wert (code 1).
Bedingung wertWeichtAb(const OperandRef& t, const Liste& quellen, const Zahl& wert);
// Total differs from the sum of its items: wertWeichtAb with the sum of the items.
Bedingung summeWeichtAb(const OperandRef& t, const Liste& posten);
// Balance differs: T given, some input given, balance >= 0 (code 4), T != balance (code 1).
Bedingung saldoWeichtAb(const OperandRef& t, const Liste& eingaben, const Zahl& saldo);
// Negative balance: T given, some input given, balance < 0 (code 2).
Bedingung saldoNegativ(const OperandRef& t, const Liste& eingaben, const Zahl& saldo);
// Row pair: one of name and amount given and the other empty, and the amount is not 0.
Bedingung zeilenPaar(const OperandRef& bezeichnung, const OperandRef& betrag);
// Comparison: both given (one list), then getZahl(a) <code> getZahl(b).
Bedingung vergleichsRegel(const OperandRef& a, int32_t code, const OperandRef& b);

// A whole mandatory-field rule: one state at `grenzen`, reported on the field itself.
RegelBeschreibung pflichtfeldRegel(const std::string& name, const std::string& pfad, std::vector<int32_t> grenzen,
                                   const OperandRef& f, const std::string& meldung);

// ---- item lists ---------------------------------------------------------------------------------

// The numbers of an item's three rules, as its row states them.
struct PostenNummern {
    int32_t zeile;      // a row with only one of description and amount
    int32_t ohneSumme;  // an amount in some row, the total empty
    int32_t summe;      // the total differs from the sum of the rows
};

// An item of the form: a container with the item list "Einz" (rows 1 to 99: description and
// amount) and the total "Sum". `ebenen` are the layers from the group down to the item container
// ({1, 1, 1} for /ZARU/BEin/<category>; {-1, 1, 1, 1} per partner), `oben` their upper bounds
// ({1, 1, 1}; {anzahl(0, 99999), 1, 1, 1} per partner).
struct Posten {
    std::string pfad;
    std::vector<Ebene> ebenen;
    std::vector<Obergrenze> oben;
    std::string summe;
    std::string bezeichnung;
    std::string betrag;
    PostenNummern nummern;
    std::string meldungZeile;
    std::string meldungOhneSumme;
    std::string meldungSumme;
};

// The three rules of an item, in the order missing-total rule, sum rule, row rule.
std::array<RegelBeschreibung, 3> postenRegeln(const Posten& p, const std::string& praefix = "Zaru_");

}  // namespace oska_q41_2021::engine
