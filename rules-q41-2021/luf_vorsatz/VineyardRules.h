#pragma once
// Agriculture and forestry supplement, vineyard block ("LuF/Weinbau").

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& vineyardRules();

}  // namespace oska_q41_2021
