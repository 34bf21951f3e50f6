#pragma once
// The first share of the per-partner special-business rules (supplement SE): the partner's name,
// tax office number and land answer with its tie to the partner's asset register, the special
// business income with its item lists and grand total, and the first special-expense item lists.
// 97 descriptions run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerSondereinnahmenRules();

}  // namespace oska_q41_2021
