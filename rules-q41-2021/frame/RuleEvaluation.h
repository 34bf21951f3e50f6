#pragma once
// The evaluation guard of a rule body: a std::runtime_error raised while the body walks its index
// combinations becomes one evaluation-error finding of that rule, reported at the first state of
// its range with the field and rule number of its own findings; the body then returns normally and
// the list goes on. Any other exception passes through and ends the run.

#include <stdexcept>
#include <string>
#include <utility>

#include "rules-runtime/core/iteration/IterationRange.h"
#include "rules-runtime/core/api/MainValidatorController.h"

namespace oska_q41_2021 {

template <class Walk>
void walkGuarded(sorvikrules_52_0::MainValidatorController& controller, const sorvikrules_52_0::IterationRange& bereich,
                 const std::string& feldName, const std::string& regelNummer, Walk&& walk) {
    try {
        std::forward<Walk>(walk)();
    } catch (const std::runtime_error& fehler) {
        controller.fuegeAuswertungsfehlerEin(feldName, bereich.ersterZustand(), regelNummer, fehler);
    }
}

}  // namespace oska_q41_2021
