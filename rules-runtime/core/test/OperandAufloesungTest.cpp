/*
 * An operand text such as F@-2@1 is parsed into a name, a start layer and further layers, and then
 * resolved at an iteration state into an identifier with a sub-area and indices. The tests follow
 * this path from single tokens through whole operands to identifiers, and back from identifiers to
 * operands. Keys travel along, either as fixed text or as an operand that is resolved at the same
 * state. The vector helpers used on the way are checked for their edge cases.
 */
#include "rules-runtime/core/iteration/OperandAufloesung.h"

#include "rules-runtime/core/iteration/IterationState.h"
#include "rules-runtime/core/iteration/LayerSpec.h"
#include "rules-runtime/core/iteration/OperandSpecBuilder.h"
#include "rules-runtime/core/iteration/SemanticIndexTemplate.h"
#include "rules-runtime/core/support/VektorHelfer.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

using Layers = std::vector<LayerSpec>;

TEST(LayerSpecTest, PaarenUndZerlegen)
{
    // Starts and ends are paired by position, so the second pair becomes {1, 5}. Lists of
    // different length throw.
    const Layers layers = startEndIndicesToLayerSpecs({-2, 1, 1}, {-2, 5, 1});
    EXPECT_EQ((Layers{{-2, -2}, {1, 5}, {1, 1}}), layers);
    const auto [starts, enden] = zerlegeLayerSpecs(layers);
    EXPECT_EQ((std::vector<int32_t>{-2, 1, 1}), starts);
    EXPECT_EQ((std::vector<int32_t>{-2, 5, 1}), enden);
    EXPECT_THROW(startEndIndicesToLayerSpecs({1}, {1, 2}), std::invalid_argument);
    EXPECT_TRUE((LayerSpec{1, 2} < LayerSpec{1, 3}));
    // The start is compared first, so -1 sorts before 1 although the end 9 is larger; the end
    // decides only between equal starts.
    EXPECT_TRUE((LayerSpec{-1, 9} < LayerSpec{1, 1}));
}

TEST(VektorHelferTest, Teilvektor)
{
    // The end is exclusive and may lie past the input: positions 1 to 3 give 6 and two zeros as
    // padding.
    EXPECT_EQ((std::vector<int32_t>{6, 0, 0}), teilvektor({5, 6}, 1, 4));
    EXPECT_EQ((std::vector<int32_t>{5}), teilvektor({5, 6}, 0, 1));
    // A start equal to the size is still valid and gives an empty result without padding, even
    // with a larger end.
    EXPECT_TRUE(teilvektor({5, 6}, 2, 4).empty());
    EXPECT_TRUE(teilvektor({5, 6}, 1, 1).empty());
    try {
        teilvektor({5, 6}, 3, 4);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Value for params i_from (3), i_to (4) and the size of input vector i_source (2) are "
                     "incompatible.",
                     e.what());
    }
    EXPECT_THROW(teilvektor({5, 6, 7}, 2, 1), std::invalid_argument);
    // With duplicates the first position counts; a missing value gives -1.
    EXPECT_EQ(1, positionVon({3, -4, -4}, -4));
    EXPECT_EQ(-1, positionVon({3}, -4));
    EXPECT_EQ("-1234567", zuText(-1234567));
}

TEST(OperandAufloesungTest, IndexToken)
{
    struct Fall {
        const char* token;
        LayerSpec erwartet;
    };
    // A leading minus belongs to one of the special indices, a minus after a number separates
    // start and end. A single number stands for both, so 7 becomes {7, 7}, and e is stored as -1.
    const Fall faelle[] = {{"e", {-1, -1}}, {"-2", {-2, -2}}, {"-4", {-4, -4}}, {"-6", {-6, -6}},
                           {"7", {7, 7}},   {"2-5", {2, 5}},  {"1-99", {1, 99}}};
    for (const auto& f : faelle) {
        EXPECT_EQ(f.erwartet, parseIndexToken(f.token)) << f.token;
    }
    // Negative numbers are not accepted in general: -5 fails although -2, -4 and -6 are valid. A
    // range also needs its end.
    for (const char* falsch : {"-5", "x", "", "1-"}) {
        EXPECT_THROW(parseIndexToken(falsch), boost::bad_lexical_cast) << falsch;
    }
}

TEST(OperandAufloesungTest, OperandAusText)
{
    // Blanks around the text are dropped. The first index becomes the start, the remaining three
    // become layers.
    const OperandSpec einfach = parseOperand(" E6000016@-2@1@1@1 ");
    EXPECT_EQ("E6000016", einfach.getName());
    EXPECT_EQ((LayerSpec{-2, -2}), einfach.getStart());
    EXPECT_EQ((Layers{{1, 1}, {1, 1}, {1, 1}}), einfach.getLayers());
    EXPECT_FALSE(einfach.istWiederholt());

    // The part after the arrow is the second name and does not take part in the layers.
    const OperandSpec zweitname = parseOperand("E6307203@-2@-6@1->Rechtsformgruppe");
    EXPECT_EQ("E6307203", zweitname.getName());
    EXPECT_EQ((Layers{{-6, -6}, {1, 1}}), zweitname.getLayers());
    EXPECT_EQ("Rechtsformgruppe", zweitname.getZweitname());

    // The text after # without quotes is itself an operand and follows the same syntax.
    const OperandSpec mitTemplate = parseOperand("F@e@e#G@-2@1");
    EXPECT_EQ((LayerSpec{-1, -1}), mitTemplate.getStart());
    EXPECT_EQ((Layers{{-1, -1}}), mitTemplate.getLayers());
    ASSERT_NE(nullptr, mitTemplate.getIndexTemplate());
    const SemanticIndexTemplate& vorlage = *mitTemplate.getIndexTemplate();
    EXPECT_EQ(SemanticIndexTemplate::SCHLUESSELOPERAND, vorlage.getModus());
    EXPECT_EQ("G", vorlage.getSchluesselOperand().getName());
    EXPECT_EQ((LayerSpec{-2, -2}), vorlage.getSchluesselOperand().getStart());
    EXPECT_EQ((Layers{{1, 1}}), vorlage.getSchluesselOperand().getLayers());

    struct Fester {
        const char* text;
        const char* schluessel;
    };
    // A # followed by nothing or by a lone quote still gives a fixed key, an empty one, and not a
    // missing template.
    for (const auto& f : {Fester{"F@-2@1#\"12\"", "12"}, Fester{"F@-2@1#", ""}, Fester{"F@-2@1#\"", ""}}) {
        const OperandSpec op = parseOperand(f.text);
        ASSERT_NE(nullptr, op.getIndexTemplate()) << f.text;
        EXPECT_EQ(SemanticIndexTemplate::FESTE_SPEC, op.getIndexTemplate()->getModus()) << f.text;
        EXPECT_EQ(f.schluessel, op.getIndexTemplate()->getSpec().getWert()) << f.text;
    }

    EXPECT_TRUE(parseOperand("F@-2@1-99").istWiederholt());
    // A name without any index has no start layer and is rejected before a token is parsed, hence
    // the different exception type.
    EXPECT_THROW(parseOperand("F"), std::invalid_argument);
    EXPECT_THROW(parseOperand("F@x"), boost::bad_lexical_cast);
}

TEST(OperandAufloesungTest, InternerIdentifierAmZustand)
{
    const IterationState zustand({-2, 3, 1}, "12");

    // The start -2 becomes the sub-area, stored unsigned, and the other three layers become the
    // indices. Without -6 the state's key is not taken over.
    const RtInternalIdentifier fest = getInternenIdentifier(parseOperand("E6000017@-2@1@1@1"), zustand);
    EXPECT_EQ(RtInternalIdentifier("E6000017", {1, 1, 1}, static_cast<uint32_t>(-2)), fest);
    EXPECT_TRUE(fest.getSemanticIndexSpec().istOhne());

    // A -6 layer turns into index -4 and brings the state's key 12 along as the semantic index.
    const RtInternalIdentifier verknuepft = getInternenIdentifier(parseOperand("E1@-2@-6@1"), zustand);
    EXPECT_EQ((std::vector<int32_t>{-4, 1}), verknuepft.getIndizes());
    EXPECT_TRUE(verknuepft.getSemanticIndexSpec().istWert());
    EXPECT_EQ("12", verknuepft.getSemanticIndexSpec().getWert());

    // -1 layers take the state's index; the start layer takes the sub-area
    const RtInternalIdentifier ausZustand = getInternenIdentifier(parseOperand("E2@e@e@e"), zustand);
    EXPECT_EQ((std::vector<int32_t>{3, 1}), ausZustand.getIndizes());
    EXPECT_EQ(static_cast<uint32_t>(-2), ausZustand.getUsb());

    // a key-field template is resolved at the state
    const RtInternalIdentifier mitSchluessel = getInternenIdentifier(parseOperand("F@-2@-4@1#G@-2@e@1"), zustand);
    ASSERT_TRUE(mitSchluessel.getSemanticIndexSpec().istSchluesselfeld());
    EXPECT_EQ(RtInternalIdentifier("G", {3, 1}, static_cast<uint32_t>(-2)),
              *mitSchluessel.getSemanticIndexSpec().getSchluesselfeld());

    // An identifier names a single instance, so a range from 1 to 99 cannot be turned into one.
    EXPECT_THROW(getInternenIdentifier(parseOperand("E3@-2@1-99"), zustand), std::invalid_argument);
}

TEST(OperandAufloesungTest, IdentifierAusZustand)
{
    const RtInternalIdentifier einfach = identifierAusZustand("F", IterationState({-2, 3, 1}, ""));
    EXPECT_EQ((std::vector<int32_t>{3, 1}), einfach.getIndizes());
    EXPECT_EQ(static_cast<uint32_t>(-2), einfach.getUsb());

    // Here the -6 comes from the state itself and is treated as in an operand: index -4 together
    // with the key 7.
    const IterationState verknuepft({-2, -6, 1}, "7");
    const RtInternalIdentifier vorbereitet = identifierAusZustand("F", verknuepft);
    EXPECT_EQ((std::vector<int32_t>{-4, 1}), vorbereitet.getIndizes());
    EXPECT_EQ("7", vorbereitet.getSemanticIndexSpec().getWert());

    // A spec passed in takes precedence over the state's key, so the result is 9 and not 7.
    const RtInternalIdentifier gegeben =
        identifierAusZustand("F", verknuepft, "Spalte", SemanticIndexSpec(std::string("9")));
    EXPECT_EQ("9", gegeben.getSemanticIndexSpec().getWert());
    EXPECT_EQ("Spalte", gegeben.getZweitname());
}

TEST(OperandAufloesungTest, OperandAusIdentifierUndTemplateAusSpec)
{
    // The way back: sub-area 4 becomes the start layer {4, 4}, and each index becomes a layer with
    // equal start and end.
    const OperandSpec feld = operandAusIdentifier(RtInternalIdentifier("E1", {2, 3}, 4));
    EXPECT_TRUE(feld.istFeld());
    EXPECT_EQ((LayerSpec{4, 4}), feld.getStart());
    EXPECT_EQ((Layers{{2, 2}, {3, 3}}), feld.getLayers());
    // A name that begins with a slash is a path and therefore not treated as a field.
    EXPECT_FALSE(operandAusIdentifier(RtInternalIdentifier("/A", {1}, 4)).istFeld());

    // The kind of spec decides the mode: none, a fixed text, or a key field that becomes an
    // operand.
    EXPECT_EQ(SemanticIndexTemplate::OHNE, SemanticIndexTemplate::ausSpec(SemanticIndexSpec()).getModus());
    EXPECT_EQ(SemanticIndexTemplate::FESTE_SPEC,
              SemanticIndexTemplate::ausSpec(SemanticIndexSpec(std::string("k"))).getModus());
    const auto ausFeld = SemanticIndexTemplate::ausSpec(SemanticIndexSpec(RtInternalIdentifier("K", {1, 1}, 2)));
    EXPECT_EQ(SemanticIndexTemplate::SCHLUESSELOPERAND, ausFeld.getModus());
    EXPECT_EQ("K", ausFeld.getSchluesselOperand().getName());

    // a key-operand template at the empty state gives no spec
    EXPECT_TRUE(ausFeld.aufloesen(IterationState()).istOhne());
    EXPECT_FALSE(ausFeld.aufloesen(IterationState({2, 1}, "")).istOhne());
}

} // namespace
} // namespace sorvikrules_52_0
