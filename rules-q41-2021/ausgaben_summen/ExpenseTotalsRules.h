#pragma once
// The rules of the tax-free income deduction, the operating-expense totals, travel costs and private
// car use, depreciation against the asset register, and the carry-over of totals into the
// calculation schemes: 54 descriptions, run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& expenseTotalsRules();

}  // namespace oska_q41_2021
