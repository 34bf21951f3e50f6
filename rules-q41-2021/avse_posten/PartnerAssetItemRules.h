#pragma once
// The per-partner asset-register rules on item rows and their totals: every item row that names
// its asset, the column totals of land, buildings, other land rights, the home office, movable
// assets and the current year's pool present beside their items, and the grand totals of land and
// of movable assets present beside their part totals and the reverse. Run per partner instance by
// the rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetItemRules();

}  // namespace oska_q41_2021
