#pragma once
// Building blocks of the interest supplement's rule table: single-state rules written as their
// reported field and chain, the item triple of the supplement's itemised totals, and the parts of
// the table by section.

#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"

namespace oska_q41_2021::schuldzinsen {

// A single field written as its path in the form ("/SZ/Hinzurechnungsbetrag/E6013901"): the
// identifier is the last element, and the operand has the index 1 at every element of the path.
engine::OperandRef einzelfeld(const std::string& pfad);

// The supplement itself, instance 1 (container operand "/SZ", start -2, index 1).
engine::OperandRef anlageSZ();
// The supplement is present: istContainerVorhanden("SZ", 1, -2) over anlageSZ().
engine::Bedingung anlageSZVorhanden();

// A line that repeats another: both given (each in a list of its own), then they differ.
engine::Bedingung wiederholungWeichtAb(const engine::OperandRef& a, const engine::OperandRef& b);

// One rule with a single state at its reported field: number, the container path it stands in,
// the reported field, the chain and the message.
struct Einzelregel {
    int32_t nummer;
    std::string ort;
    engine::OperandRef gemeldet;
    engine::Bedingung kette;
    std::string meldung;
};

std::vector<engine::RegelBeschreibung> baueAlle(const std::vector<Einzelregel>& regeln);

// A rule's number and message.
struct Fund {
    int32_t nummer;
    std::string meldung;
};

// The three rules of a result line T computed from its sources, each reported on T: a source
// given and T empty (`fehlt`); T given and every source empty (`ohneQuellen`); T and a source
// given and T differing from `wert` (`weichtAb`).
std::vector<Einzelregel> ergebniszeile(const std::string& ort, const engine::OperandRef& t,
                                       const engine::Liste& quellen, const engine::Zahl& wert, Fund fehlt,
                                       Fund ohneQuellen, Fund weichtAb);

// An itemised total of the supplement: the group container with its total "Sum" and its rows
// "Einz" (description and amount, rows 1 to 99), each rule with its own number and message.
struct Aufstellung {
    std::string pfad;  // the group container, for example "/SZ/Erm_Massgeblicher_GuV/Steuerfreier_Gewinn"
    std::string summe;
    std::string bezeichnung;
    std::string betrag;
    int32_t nummerOhneSumme;  // an amount in some row, the total empty
    int32_t nummerSumme;      // the total differs from the sum of the rows
    int32_t nummerZeile;      // a row with only one of description and amount
    std::string meldungOhneSumme;
    std::string meldungSumme;
    std::string meldungZeile;
};

// The three rules of an itemised total, in the order missing total, sum, row.
std::vector<engine::RegelBeschreibung> aufstellungsRegeln(const Aufstellung& a);

// The parts of the table.
std::vector<engine::RegelBeschreibung> gewinnUndEntnahmen();         // relevant profit, withdrawals
std::vector<engine::RegelBeschreibung> entnahmenEinlagenAbgleich();  // withdrawals and deposits vs. main form
std::vector<engine::RegelBeschreibung> entnahmenueberschuss();       // cumulated withdrawals, deposits, surplus
std::vector<engine::RegelBeschreibung> nichtAbziehbareSchuldzinsen();  // lines 24 to 29 and their counterparts
std::vector<engine::RegelBeschreibung> korrekturUndHinzurechnung();    // correction amounts, addition by legal form
std::vector<engine::RegelBeschreibung> massgeblicherGewinn();        // head lines, item groups, main-form ties

}  // namespace oska_q41_2021::schuldzinsen
