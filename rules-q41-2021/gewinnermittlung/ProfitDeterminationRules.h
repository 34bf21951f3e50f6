#pragma once
// The main form's profit determination and supplementary data, the sole proprietor's
// withdrawals and contributions included.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& profitDeterminationRules();

}  // namespace oska_q41_2021
