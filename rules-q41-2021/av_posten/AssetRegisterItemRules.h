#pragma once
// The asset-register rules on land, buildings, other land assets, the home office, intangible
// assets and cars: item rows that name their asset, class totals present beside their items and
// equal to their sum, and the land group's grand total of depreciation: 92 descriptions, run by the
// rule engine.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& assetRegisterItemRules();

}  // namespace oska_q41_2021
