#pragma once
// The transfer checks between the per-partner supplement SE and the per-partner asset register AVSE:
// register totals carried over into the supplement's special business expenses, paired partner by
// partner through the partner keys.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerTransferRules();

}  // namespace oska_q41_2021
