#pragma once
// Agriculture and forestry supplement, forestry blocks ("LuF/Forst_BAus_P51",
// "LuF/Forst_BAus_P4"); they also read the main form's receipts.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& forestryRules();

}  // namespace oska_q41_2021
