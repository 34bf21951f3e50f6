#pragma once
// Per-partner asset register (AVSE): totals against their item rows and book-value
// balances; run per partner instance.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetSumsRules();

}  // namespace oska_q41_2021
