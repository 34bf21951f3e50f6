#pragma once
// The per-partner supplementary statement ER: the partner block (name and tax office present,
// identifiers alike in SE and ER), the designation of every item row of the increases and of nine
// decrease classes, the column sums of the increases of every asset class and the sign and balance
// of the low-value assets. 115 descriptions run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& supplementaryIncreaseRules();

}  // namespace oska_q41_2021
