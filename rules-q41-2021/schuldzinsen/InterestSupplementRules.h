#pragma once
// The rules of the non-deductible-interest supplement SZ: the relevant profit with its item groups
// and its ties to the main form, the over- and under-withdrawals, the withdrawal surplus, the
// six-per-cent amount, the maximum amount, the correction amounts and the addition that the main
// form carries: 72 descriptions, run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& interestSupplementRules();

}  // namespace oska_q41_2021
