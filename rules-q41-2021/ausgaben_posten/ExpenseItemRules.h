#pragma once
// The line-item rules of the main form's operating expenses ("BAus"): 41 expense items, each with
// its row rule, missing-total rule and sum rule, 123 descriptions run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& expenseItemRules();

}  // namespace oska_q41_2021
