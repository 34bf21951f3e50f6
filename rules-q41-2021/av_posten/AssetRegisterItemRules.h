#pragma once
// Asset register (AVZARU): item rows and class totals of land, home office, intangible
// assets and cars.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& assetRegisterItemRules();

}  // namespace oska_q41_2021
