#pragma once
// The second share of the per-partner special-business rules (supplement SE): the item lists of
// the restricted and non-deductible special expenses, car and travel costs, the further
// unrestricted special expenses and the items of the profit determination; the total of the
// special expenses, the corrected and taxable profit, and the remaining book values of disposals
// against the partner's asset register. 103 descriptions run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerSonderausgabenRules();

}  // namespace oska_q41_2021
