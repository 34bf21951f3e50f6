#pragma once
// The per-partner special-business rules of the profit determination and the supplementary
// information (supplement SE): the investment deduction amounts of five earlier years, the
// reserves for hidden reserves with their row lists, list totals and grand totals, and the
// compensating items with their release and their bound by the special business income.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerProfitRules();

}  // namespace oska_q41_2021
