#pragma once
// Per-partner supplement (SE), second part: the special expenses, the profit items and the
// disposals checked against the partner's asset register.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerSonderausgabenRules();

}  // namespace oska_q41_2021
