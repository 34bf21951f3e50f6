/*
 * Replaces layers that take their index from the iteration state by that index, once as a list of
 * layers and once as separate lower and upper bounds. Both functions match layer and index by
 * position alone and keep no state, so the sub-area must come first on both sides.
 */
#include "rules-runtime/core/iteration/LayerAufloesung.h"

#include "rules-runtime/core/support/IndexMarker.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

// For layers (-1, -1), (1, 99), (-1, -1) and indices {2, 5, 7} the result is (2, 2), (1, 99), (7,
// 7): the 5 is skipped, not moved on to the next marker.
std::vector<LayerSpec> loeseLayerSpecsAuf(const std::vector<LayerSpec>& layers,
                                          const std::vector<int32_t>& indizes)
{
    std::vector<LayerSpec> ergebnis;
    ergebnis.reserve(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].start != INDEX_AUS_ITERATION) {
            ergebnis.push_back(layers[i]);
            continue;
        }
        if (i >= indizes.size()) {
            throw std::invalid_argument(
                "given iteration state is insufficient to resolve all iterations in given layer spec");
        }
        ergebnis.push_back(LayerSpec{indizes[i], indizes[i]});
    }
    return ergebnis;
}

// The start layer is position 0 and layers[i - 1] position i, which lines them up with the state's
// vector. Start (-1, -1) with the layer (1, 99) at {4} gives {4, 1} and {4, 99}.
std::pair<std::vector<int32_t>, std::vector<int32_t>> grenzenAufgeloest(const LayerSpec& start,
                                                                      const std::vector<LayerSpec>& layers,
                                                                      const std::vector<int32_t>& indizes)
{
    std::pair<std::vector<int32_t>, std::vector<int32_t>> grenzen;
    grenzen.first.reserve(layers.size() + 1);
    grenzen.second.reserve(layers.size() + 1);
    for (std::size_t i = 0; i <= layers.size(); ++i) {
        const LayerSpec& layer = i == 0 ? start : layers[i - 1];
        if (layer.start != INDEX_AUS_ITERATION) {
            grenzen.first.push_back(layer.start);
            grenzen.second.push_back(layer.ende);
            continue;
        }
        if (i >= indizes.size()) {
            throw std::invalid_argument(
                "given iteration state is insufficient to resolve all iterations in given layer spec");
        }
        grenzen.first.push_back(indizes[i]);
        grenzen.second.push_back(indizes[i]);
    }
    return grenzen;
}

} // namespace sorvikrules_52_0
