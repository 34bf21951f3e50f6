#pragma once
// Runs one rule description for one call of its rule body: the one place where every table's
// rule meets the rule API, so a change in how rules walk their states is made here once.

#include "rules-q41-2021/engine/RuleDescription.h"
#include "rules-q41-2021/frame/lists/RuleEntry.h"

namespace sorvikrules_52_0 {
class IMetaDataValidierung;
class IterationState;
class MainValidatorController;
class RepetitionNotUniqueErrorCache;
}  // namespace sorvikrules_52_0

namespace oska_q41_2021::engine {

// What a test needs at one state. The uniqueness test keeps its cache for the whole rule call
// (`eindeutigkeit`, null: a fresh cache per test), since the keys it reports become unavailable
// and a later scan would no longer see their duplicates.
struct Auswertung {
    const sorvikrules_52_0::MainValidatorController& controller;
    const sorvikrules_52_0::IterationState& zustand;
    const sorvikrules_52_0::IMetaDataValidierung& meta;  // for the tax year
    sorvikrules_52_0::RepetitionNotUniqueErrorCache* eindeutigkeit = nullptr;
};

// Runs the rule once; `meta` is the form's metadata view of the rule set.
void fuehreAus(const RegelBeschreibung& regel, sorvikrules_52_0::MainValidatorController& controller,
               const IndexVector& gruppenIndizes, const sorvikrules_52_0::IMetaDataValidierung& meta);

// The condition at one state: false when it does not hold (a test answered 2 with no alternative
// left), true otherwise.
bool gilt(const Bedingung& bedingung, const Auswertung& a);

sorvikrules_52_0::YUQRationalNumber zahlWert(const WertKnoten& k, const Auswertung& a);

}  // namespace oska_q41_2021::engine
