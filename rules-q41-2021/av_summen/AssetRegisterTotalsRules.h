#pragma once
// The closing rules of the asset register: book-value balances of the totals and item rows of
// movable, financial and current assets, the completeness of both, the pools of low-value assets of
// the current and the four earlier years, and the grand total of the pools' dissolution amounts
// (71 descriptions, run by the rule engine).

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& assetRegisterTotalsRules();

}  // namespace oska_q41_2021
