/*
 * Converts between a list of layers and two parallel vectors of starts and ends. The two functions
 * are inverses of each other and keep order and values, markers included, without checking that a
 * start lies below its end.
 */
#include "rules-runtime/core/iteration/LayerSpec.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int32_t>& starts,
                                                   const std::vector<int32_t>& enden)
{
    // The loop below runs over starts and reads enden at the same position, so a shorter enden
    // would be read past its end.
    if (starts.size() != enden.size()) {
        throw std::invalid_argument("Internal error: the method startEndIndicesToLayerSpecs() must not be called "
                                    "with indices with different sizes!");
    }
    std::vector<LayerSpec> layers;
    layers.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        layers.push_back(LayerSpec{starts[i], enden[i]});
    }
    return layers;
}

// The layers (1, 1), (3, 9) become {1, 3} and {1, 9}; both vectors always have one element per
// layer.
std::pair<std::vector<int32_t>, std::vector<int32_t>> zerlegeLayerSpecs(const std::vector<LayerSpec>& layers)
{
    std::pair<std::vector<int32_t>, std::vector<int32_t>> teile;
    teile.first.reserve(layers.size());
    teile.second.reserve(layers.size());
    for (const auto& layer : layers) {
        teile.first.push_back(layer.start);
        teile.second.push_back(layer.ende);
    }
    return teile;
}

} // namespace sorvikrules_52_0
