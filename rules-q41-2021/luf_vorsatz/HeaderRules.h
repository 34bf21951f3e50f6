#pragma once
// Rules of the submission header "Vorsatz".

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& headerRules();

}  // namespace oska_q41_2021
