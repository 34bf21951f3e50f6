#pragma once
// The main form's rules on expense totals, travel and car costs, depreciation and the
// carry-over of totals; the asset register is read where depreciation is compared.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& expenseTotalsRules();

}  // namespace oska_q41_2021
