#pragma once
// Asset register (AVZARU): book-value balances of land, home office and intangible assets.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& assetRegisterBalanceRules();

}  // namespace oska_q41_2021
