#pragma once
// Per-partner asset register (AVSE): financial and current assets, the pools of earlier
// years and their grand total.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetTotalsRules();

}  // namespace oska_q41_2021
