#pragma once
// The partner-key checks of the three per-partner sections (AVSE, ER, SE): every present instance
// carries its key, no two instances of a section share one, and no instance holds its key alone.
// They report formal errors of the key field, which marks it not available for the later rules.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerKeyRules();

}  // namespace oska_q41_2021
