#pragma once
// Per-partner supplement (SE): profit determination and supplementary information.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerProfitRules();

}  // namespace oska_q41_2021
