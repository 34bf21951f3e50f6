#pragma once
// Asset register (AVZARU): movable, financial and current assets and the collective pools.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& assetRegisterMovablesRules();

}  // namespace oska_q41_2021
