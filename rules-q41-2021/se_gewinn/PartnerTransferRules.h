#pragma once
// Per-partner supplement (SE) against the partner's asset register (AVSE); the two are
// paired through the partner keys, never by instance number.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerTransferRules();

}  // namespace oska_q41_2021
