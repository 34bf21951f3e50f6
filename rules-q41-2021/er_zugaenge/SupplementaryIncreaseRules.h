#pragma once
// Per-partner supplementary statement (ER): the partner block, the increases and the item
// designations.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& supplementaryIncreaseRules();

}  // namespace oska_q41_2021
