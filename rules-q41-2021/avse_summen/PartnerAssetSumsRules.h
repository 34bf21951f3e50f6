#pragma once
// The per-partner asset register's rules on its sums: totals of land, buildings, other rights and
// the home office against the exact sum of their item rows, and the book values at the end of the
// period against beginning, additions and deductions. Run by the rule engine, once per partner.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetSumsRules();

}  // namespace oska_q41_2021
