#pragma once
// The vineyard rules of the agriculture and forestry supplement ("LuF/Weinbau"): actual expenses
// against guide amounts, the area guide amount, the per-litre guide amounts of lines 7 to 11 and
// their total in line 12; and the confirmation of line 4 that flat-rate expenses are not claimed twice.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& vineyardRules();

}  // namespace oska_q41_2021
