#pragma once
// Per-partner asset register (AVSE): item rows and their totals; run per partner instance.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetItemRules();

}  // namespace oska_q41_2021
