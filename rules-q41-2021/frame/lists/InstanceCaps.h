#pragma once
// How many instances of a section the rule set visits: the run lists stop there, and the rules'
// index ranges over the partners end there.

#include <cstdint>

namespace oska_q41_2021 {

// Instances visited at most per single-instance section and per per-partner section.
inline constexpr int32_t kSingleInstanceCap = 1;
inline constexpr int32_t kPartnerInstanceCap = 99999;

}  // namespace oska_q41_2021
