#pragma once
// The non-deductible-interest supplement (SZ), with its ties to the main form.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& interestSupplementRules();

}  // namespace oska_q41_2021
