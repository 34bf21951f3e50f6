/*
 * Builds operand specifications through chained setters and checks what each build() result
 * contains, then how finished specifications are copied, moved and ordered. A builder collects
 * name, kind, start layer, index layers and template, and stays usable after build(). The finished
 * operands are independent of it and of each other. Ordering is tested in both directions where
 * two operands should count as equal.
 */
#include "rules-runtime/core/iteration/OperandSpecBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

TEST(OperandSpecBuilder, BautEinzelUndBereichsoperanden)
{
    OperandSpecBuilder builder;
    builder.setName("E6000017").setFlag(true).setStart(-2).addIndex(1).addIndex(1).addIndex(1);
    const OperandSpec einzeln = builder.build();
    EXPECT_EQ(einzeln.getName(), "E6000017");
    // A single number becomes a range whose two bounds are equal, which is why this operand is not
    // repeated.
    EXPECT_EQ(einzeln.getStart(), (LayerSpec{-2, -2}));
    EXPECT_EQ(einzeln.getLayers(), (std::vector<LayerSpec>{{1, 1}, {1, 1}, {1, 1}}));
    EXPECT_FALSE(einzeln.istWiederholt());
    // An operand from the builder has a template object even when none was set; its mode is then
    // OHNE.
    ASSERT_NE(einzeln.getIndexTemplate(), nullptr);
    EXPECT_EQ(einzeln.getIndexTemplate()->getModus(), SemanticIndexTemplate::OHNE);

    // The builder keeps its state and may build again.
    const OperandSpec bereich = builder.addRange(1, 99).build();
    EXPECT_EQ(bereich.getWiederholt(), 1u);
    EXPECT_EQ(bereich.getLayers().size(), 4u);
    // The layer added afterwards must not show up in the operand built earlier.
    EXPECT_EQ(einzeln.getLayers().size(), 3u);

    // A range in the start layer alone also makes the operand repeated.
    EXPECT_TRUE(OperandSpecBuilder().setName("F").setStart(1, 3).build().istWiederholt());
}

TEST(OperandSpecBuilder, FlagBestimmtArt)
{
    // The flag selects field or container, and a builder that never got one yields a container.
    // Only an operand made without a builder has ART_KEINE.
    EXPECT_EQ(OperandSpecBuilder().setFlag(true).build().getArt(), OperandSpec::ART_FELD);
    EXPECT_EQ(OperandSpecBuilder().setFlag(false).build().getArt(), OperandSpec::ART_CONTAINER);
    EXPECT_EQ(OperandSpecBuilder().setName("/ZARU").build().getArt(), OperandSpec::ART_CONTAINER);
    EXPECT_EQ(OperandSpec().getArt(), OperandSpec::ART_KEINE);
}

TEST(OperandSpecBuilder, ErsetzeAktuelleIndizesUndUebernehme)
{
    OperandSpecBuilder builder;
    // A layer is replaced as a whole when its lower bound is -1: {-1, 5} becomes {7, 7} and loses
    // the 5, while {1, 99} stays.
    builder.setName("F").setStart(-1).addIndex(-1).addRange(1, 99).addRange(-1, 5).ersetzeAktuelleIndizes(7);
    const OperandSpec o = builder.setZweitname("Rechtsformgruppe").setIndexTemplate(std::string("12")).build();
    EXPECT_EQ(o.getLayers(), (std::vector<LayerSpec>{{7, 7}, {1, 99}, {7, 7}}));
    EXPECT_EQ(o.getStart(), (LayerSpec{-1, -1}));  // the start layer is left alone
    EXPECT_EQ(o.getIndexTemplate()->getModus(), SemanticIndexTemplate::FESTE_SPEC);

    // uebernehme takes name, layers, second name and art but keeps the template.
    OperandSpecBuilder zweiter;
    // A key operand gives a different mode than the fixed text in o, so the last check can tell
    // which template survived.
    zweiter.setIndexTemplate(OperandSpecBuilder().setName("K").setFlag(true).addIndex(1).build());
    const OperandSpec kopie = zweiter.uebernehme(o).build();
    EXPECT_EQ(kopie.getName(), "F");
    EXPECT_EQ(kopie.getZweitname(), "Rechtsformgruppe");
    EXPECT_EQ(kopie.getArt(), OperandSpec::ART_CONTAINER);
    EXPECT_EQ(kopie.getIndexTemplate()->getModus(), SemanticIndexTemplate::SCHLUESSELOPERAND);
}

TEST(OperandSpec, KopienSindUnabhaengigUndOrdnungIgnoriertWiederholtUndFilter)
{
    const OperandSpec original =
        OperandSpecBuilder().setName("F").setFlag(true).setIndexTemplate(std::string("k")).addIndex(1).build();
    // A copy keeps its template when the operand it was copied from is gone.
    auto vorlage = std::make_unique<OperandSpec>(original);
    const OperandSpec ueberlebt(*vorlage);
    // Destroying the source first would expose a copy that merely pointed into it.
    vorlage.reset();
    ASSERT_NE(ueberlebt.getIndexTemplate(), nullptr);
    EXPECT_EQ(ueberlebt.getIndexTemplate()->getModus(), SemanticIndexTemplate::FESTE_SPEC);
    // The type is compared with < alone, so equality is shown by neither side being smaller.
    EXPECT_FALSE(*ueberlebt.getIndexTemplate() < SemanticIndexTemplate::ausText("k"));
    EXPECT_FALSE(SemanticIndexTemplate::ausText("k") < *ueberlebt.getIndexTemplate());

    // Only operands without a semantic index share the empty template.
    const OperandSpec ohneIndex = OperandSpecBuilder().setName("F").setFlag(true).addIndex(1).build();
    EXPECT_EQ(ohneIndex.getIndexTemplate()->getModus(), SemanticIndexTemplate::OHNE);
    // Name, kind and layers match here, so the template decides: no semantic index sorts before a
    // fixed text.
    EXPECT_TRUE(ohneIndex < original);

    OperandSpec kopie(original);
    EXPECT_FALSE(kopie < original);
    EXPECT_FALSE(original < kopie);

    OperandSpec verschoben(std::move(kopie));
    EXPECT_EQ(verschoben.getName(), "F");
    kopie = verschoben;  // assigning to a moved-from operand is fine
    EXPECT_EQ(kopie.getName(), "F");

    const OperandSpec ohneTemplate;
    EXPECT_TRUE(ohneTemplate < original);
    const OperandSpec container = OperandSpecBuilder().setName("F").addIndex(1).setIndexTemplate(std::string("k")).build();
    EXPECT_TRUE(original < container);  // art 1 before 2

    // The single index layer has position 0, so 1 is the first position out of range.
    EXPECT_THROW(original.getLayer(1), std::out_of_range);
    // The start layer comes first in this list and is {0, 0} because setStart was not called.
    EXPECT_EQ(original.alleLayer(), (std::vector<LayerSpec>{{0, 0}, {1, 1}}));
}

} // namespace
} // namespace sorvikrules_52_0
