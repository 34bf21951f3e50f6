#pragma once

// Arithmetic on metadata path names such as "/AVSE/Bet".

#include <cstddef>
#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

std::size_t anzahlPfadtrenner(const std::string& text);
// "/AVSE" has depth 0, "/AVSE/Bet" depth 1, a name without "/" depth -1.
int32_t pfadTiefe(const std::string& pfad);
// The first n + 1 steps of a path: for "/A/B/C", n = 0 gives "/A" and n = 1 "/A/B"; a
// shorter path comes back whole.
std::string pfadPraefix(const std::string& pfad, int32_t n);

} // namespace sorvikrules_52_0
