#pragma once

#include "rules-runtime/core/iteration/LayerSpec.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

// Layers with start -1 take the state index at the same position (position 0 is the
// sub-area, so callers pass the start layer first); every other layer is copied,
// whether or not the state reaches it. Only start is tested: (-1, x) is replaced as a
// whole. std::invalid_argument when the state is too short for a -1 layer.
std::vector<LayerSpec> loeseLayerSpecsAuf(const std::vector<LayerSpec>& layers,
                                          const std::vector<int32_t>& indizes);

// Lower and upper bounds of the start layer followed by the layers, resolved as above:
// zerlegeLayerSpecs(loeseLayerSpecsAuf(start + layers, indizes)) in one pass, for every
// cursor an operand makes.
std::pair<std::vector<int32_t>, std::vector<int32_t>> grenzenAufgeloest(const LayerSpec& start,
                                                                      const std::vector<LayerSpec>& layers,
                                                                      const std::vector<int32_t>& indizes);

} // namespace sorvikrules_52_0
