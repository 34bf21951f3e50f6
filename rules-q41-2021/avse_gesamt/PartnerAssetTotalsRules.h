#pragma once
// The closing rules of the per-partner asset register (supplement AVSE): financial and current
// assets (item names, totals beside their items, totals against the sums of their items, book-value
// balances and their inputs for totals and rows), the pools of low-value assets of the four earlier
// years and the grand total of the pools' dissolution amounts (72 descriptions, run by the rule engine).

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetTotalsRules();

}  // namespace oska_q41_2021
