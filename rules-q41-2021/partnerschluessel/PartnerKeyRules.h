#pragma once
// The partner-key checks of AVSE, ER and SE: every instance has a key, no key twice, no
// instance with nothing but its key. They report formal errors, so a faulty key counts as
// not available for every later rule.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerKeyRules();

}  // namespace oska_q41_2021
