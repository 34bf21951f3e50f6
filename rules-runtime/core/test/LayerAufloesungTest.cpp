/*
 * Resolving a layer spec means replacing a layer whose start is -1 by the state's index at the
 * same position; these tests pin that rule. The one-step bounds function is held to the result of
 * resolving first and splitting afterwards, and a state that is too short must throw with a fixed
 * text.
 */
#include "rules-runtime/core/iteration/LayerAufloesung.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

TEST(LayerAufloesung, MinusEinsNimmtIndexDesZustands)
{
    const std::vector<LayerSpec> layers{{-2, -2}, {-1, -1}, {1, 99}};
    // The match is by position: the second layer takes the second index, 4, and 3 stays unused.
    EXPECT_EQ(loeseLayerSpecsAuf(layers, {3, 4}), (std::vector<LayerSpec>{{-2, -2}, {4, 4}, {1, 99}}));
    // Only start is tested: (-1, 5) is replaced as a whole.
    EXPECT_EQ(loeseLayerSpecsAuf({{-1, 5}}, {7}), (std::vector<LayerSpec>{{7, 7}}));
    // Layers beyond the state are copied unless they need it.
    EXPECT_EQ(loeseLayerSpecsAuf({{2, 2}, {1, 9}}, {}), (std::vector<LayerSpec>{{2, 2}, {1, 9}}));
}

TEST(LayerAufloesung, GrenzenInEinemSchrittWieAufloesenUndZerlegen)
{
    struct Fall {
        LayerSpec start;
        std::vector<LayerSpec> layers;
        std::vector<int32_t> indizes;
    };
    // The start counts as position 0, so the -1 layer in the last case sits at position 2 and
    // takes 3.
    const Fall faelle[] = {
        {{-1, -1}, {{-1, -1}, {1, 99}}, {3, 4}},
        {{2, 2}, {{-1, 5}, {-2, -2}}, {1, 7}},
        {{0, 0}, {}, {}},
        {{-6, -6}, {{1, 9}, {-1, -1}}, {1, 2, 3}},
    };
    for (const auto& f : faelle) {
        std::vector<LayerSpec> alle{f.start};
        alle.insert(alle.end(), f.layers.begin(), f.layers.end());
        EXPECT_EQ(grenzenAufgeloest(f.start, f.layers, f.indizes), zerlegeLayerSpecs(loeseLayerSpecsAuf(alle, f.indizes)));
    }
    // The first layer is position 1, but the state ends at position 0.
    EXPECT_THROW(grenzenAufgeloest({-2, -2}, {{-1, -1}}, {3}), std::invalid_argument);
}

TEST(LayerAufloesung, ZuKurzerZustandWirft)
{
    try {
        loeseLayerSpecsAuf({{-2, -2}, {-1, -1}, {1, 99}}, {3});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
}

} // namespace
} // namespace sorvikrules_52_0
