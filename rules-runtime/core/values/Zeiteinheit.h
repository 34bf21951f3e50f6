#pragma once

#include <cstdint>

namespace sorvikrules_52_0 {

// Unit codes of the date operations; any other code counts as seconds.
using Zeiteinheit = int32_t;
inline constexpr Zeiteinheit JAHR = 1;
inline constexpr Zeiteinheit MONAT = 2;
inline constexpr Zeiteinheit TAG = 5;
inline constexpr Zeiteinheit STUNDE = 11;
inline constexpr Zeiteinheit MINUTE = 12;
inline constexpr Zeiteinheit SEKUNDE = 13;

} // namespace sorvikrules_52_0
