#pragma once
// The interpreter of rule descriptions: one call of a rule body. It registers the rule, builds the
// index space (document form; group form with the counted bounds, the present-index record and the
// restriction to the runner's index vector; linked form), walks the states under the evaluation
// guard, evaluates the condition tree at each state and inserts the finding where it holds.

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
