#pragma once
// The book-value rules of the asset register on land, buildings, other land, the home-office shares
// and intangible assets: balance and negative balance of the totals row and of every item row, and
// the completeness of both (48 descriptions, run by the rule engine).

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& assetRegisterBalanceRules();

}  // namespace oska_q41_2021
