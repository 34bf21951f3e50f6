#pragma once
// Asset register (AVZARU): book-value balances of movable, financial and current assets,
// the low-value pools and their grand total.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& assetRegisterTotalsRules();

}  // namespace oska_q41_2021
