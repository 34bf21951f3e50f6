#pragma once
// The forestry rules of the agriculture and forestry supplement ("LuF/Forst_BAus_P51" and
// "LuF/Forst_BAus_P4"): the application, the timber lines with their flat rates, the block totals,
// and the timber receipts of both blocks against the receipts of the main form.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& forestryRules();

}  // namespace oska_q41_2021
