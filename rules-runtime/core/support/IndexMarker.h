#pragma once

#include <cstdint>

namespace sorvikrules_52_0 {

// Marker values inside index vectors and sub-area numbers.
inline constexpr int32_t INDEX_AUS_ITERATION = -1;   // take the index from the current iteration state
inline constexpr int32_t KEIN_USB = -2;              // no sub-area
inline constexpr int32_t INDEX_SEMANTISCH = -4;      // index given by the identifier's key spec
inline constexpr int32_t INDEX_UNBEKANNT = -5;       // no instance has the given key
inline constexpr int32_t INDEX_VERKNUEPFT = -6;      // linked dimension of a cross-group iteration
inline constexpr int32_t INDEX_BELIEBIG = 0;         // pattern identifiers: any value matches

inline constexpr uint32_t KEIN_USB_U = static_cast<uint32_t>(KEIN_USB);

} // namespace sorvikrules_52_0
