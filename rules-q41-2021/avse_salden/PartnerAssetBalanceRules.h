#pragma once
// The per-partner asset-register rules on book-value balances of item rows: a row that gives
// movements names its closing book value, and a row with a closing book value names where it
// comes from (opening book value or additions). Run per partner instance by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetBalanceRules();

}  // namespace oska_q41_2021
