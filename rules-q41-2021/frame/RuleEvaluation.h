#pragma once
// Guards one rule body. A std::runtime_error in a rule is a fault of that rule alone, so it
// becomes one evaluation-error finding of the rule (at the first state of its range, with the
// rule's own field and number) and the list goes on; any other exception ends the run.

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
