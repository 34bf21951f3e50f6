#pragma once
// Per-partner asset register (AVSE) against the per-partner supplement (SE): a register
// needs its partner's supplement, and both must name the partner alike. Run once from the
// document-level lists, because the two are paired by partner key, not by instance number.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetPresenceRules();

}  // namespace oska_q41_2021
