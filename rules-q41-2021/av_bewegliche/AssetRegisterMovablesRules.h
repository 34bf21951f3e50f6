#pragma once
// The rules of the asset register on movable assets, financial assets, current assets and the
// collective pools: totals demanded beside item values, totals against the sum of their items,
// the grand totals of movable assets, the pools of earlier years, item designations, negative
// depreciation and disposals of company shares: 81 descriptions, run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& assetRegisterMovablesRules();

}  // namespace oska_q41_2021
