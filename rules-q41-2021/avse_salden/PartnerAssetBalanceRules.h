#pragma once
// Per-partner asset register (AVSE): book values of item rows and class totals; run per
// partner instance.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetBalanceRules();

}  // namespace oska_q41_2021
