#pragma once
// The per-partner asset register beside the per-partner supplement: a register only with a
// supplement of the same partner, the partner's name and federal tax office number given in every
// register, and the partner's identity data the same in both where both give them. Run once per
// run from the document-level lists; register and supplement are paired by partner key.

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

const engine::RegelTabelle& partnerAssetPresenceRules();

}  // namespace oska_q41_2021
