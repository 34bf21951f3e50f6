#pragma once
// The per-partner supplementary statement (section ER): the decreases of every asset class, each
// of its three amounts checked as an item list against its total (per partner instance).

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& supplementaryDecreaseRules();

}  // namespace oska_q41_2021
