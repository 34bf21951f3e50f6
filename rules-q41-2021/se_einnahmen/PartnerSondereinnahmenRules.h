#pragma once
// Per-partner supplement (SE), first part: the partner block, the special business income
// and the first special-expense lists.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerSondereinnahmenRules();

}  // namespace oska_q41_2021
