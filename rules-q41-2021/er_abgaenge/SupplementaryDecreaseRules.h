#pragma once
// Per-partner supplementary statement (ER): the decreases of every asset class; run per
// partner instance.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& supplementaryDecreaseRules();

}  // namespace oska_q41_2021
