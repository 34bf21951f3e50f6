#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

// One repetition layer of an operand: start = ende addresses one index,
// start < ende the range of indices. start may hold the markers -1 (index from
// the iteration state), -2 (no sub-area), -4 (semantic index), -6 (linked dimension).
struct LayerSpec {
    int32_t start = 0;
    int32_t ende = 0;

    bool istBereich() const { return start != ende; }

    bool operator<(const LayerSpec& o) const { return start != o.start ? start < o.start : ende < o.ende; }
    bool operator==(const LayerSpec& o) const { return start == o.start && ende == o.ende; }
    bool operator!=(const LayerSpec& o) const { return !(*this == o); }
};

// Pairs the elements by position; different lengths throw std::invalid_argument.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int32_t>& starts,
                                                   const std::vector<int32_t>& enden);
// All starts and all ends.
std::pair<std::vector<int32_t>, std::vector<int32_t>> zerlegeLayerSpecs(const std::vector<LayerSpec>& layers);

} // namespace sorvikrules_52_0
