#pragma once
// The rules of the profit determination and of the supplementary data: investment deduction amounts
// of the current and five earlier years, profit surcharges, partnership shares, partial-income and
// InvStG amounts, tax-free income and non-deductible expenses, the change of method, the corrected
// and taxable profit, reserves and compensation items, and the withdrawals and contributions of sole
// proprietors: 110 descriptions, run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& profitDeterminationRules();

}  // namespace oska_q41_2021
