#pragma once
// The rules of the main form's general data ("Allg"), deviating fiscal year ("Abw_Zeitraum") and
// operating income ("BEin"): 73 descriptions, run by the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& generalDataAndIncomeRules();

}  // namespace oska_q41_2021
