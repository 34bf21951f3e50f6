#pragma once
// The per-partner asset-register rules on book values of item rows and class totals: movements
// name a closing book value, a closing book value names where it comes from (opening book value or
// additions), and the closing value matches its non-negative balance. Run per partner instance by
// the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetBalanceRules();

}  // namespace oska_q41_2021
