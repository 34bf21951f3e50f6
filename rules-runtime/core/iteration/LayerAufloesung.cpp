#include "rules-runtime/core/iteration/LayerAufloesung.h"

#include "rules-runtime/core/support/IndexMarker.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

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

} // namespace sorvikrules_52_0
