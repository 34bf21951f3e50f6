/*
 * Expands operand texts into concrete index lists and checks their order, their count and what
 * happens at the end. The tests mostly parse a text, pair it with an IterationState that supplies
 * the current indexes, and walk the result, either for a single operand or for a list of operands
 * under an outer one. Values registered in the fixture's kontext let begrenze shorten the ranges
 * to what the data holds.
 */
#include "rules-runtime/core/iteration/OperandCursor.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/iteration/OperandAufloesung.h"
#include "rules-runtime/core/iteration/OperandSpec.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/test/TestMetadaten.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

using Vektor = std::vector<int32_t>;
// Wraps to 4294967294. Identifiers produced from a start layer of -2 are expected to carry this
// number.
constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);

std::vector<Vektor> alleIndizes(const OperandCursor& cursor)
{
    std::vector<Vektor> indizes;
    // Takes a new iterator per call, so the same cursor can be listed again after begrenze has
    // narrowed it.
    for (OperandIterator it = cursor.iterator(); it.hasNext();) {
        indizes.push_back(it.next().getIndizes());
    }
    return indizes;
}

class OperandCursorTest : public ::testing::Test {
protected:
    OperandCursorTest() : darstellung(',', DarstellungsParameter(), 2021), kontext(&meta, &modus, &darstellung)
    {
        meta.feld("E6000102", {"/S/L/E6000102", {1, 1, 1, 99, 1}});
    }

    test::TestMetadaten meta;
    ValidierungsModus modus;
    DarstellungsInformation darstellung;
    // Receives the addresses of the three members above. Members are built in declaration order,
    // so this one has to stay last.
    DatenKontext kontext;
};

TEST_F(OperandCursorTest, ZeilenBisZumZaehlerDerDaten)
{
    const IterationState zustand({-2, 1}, "");
    OperandCursor cursor(parseOperand("E6000102@-2@1@1@1@1-99@1"), zustand);
    const auto alle = alleIndizes(cursor);
    ASSERT_EQ(99u, alle.size());
    for (int32_t k = 1; k <= 99; ++k) {
        EXPECT_EQ((Vektor{1, 1, 1, k, 1}), alle[static_cast<std::size_t>(k - 1)]);
    }
    EXPECT_EQ(99, cursor.getAnzahlKombinationen());
    // Position 4 holds the range 1-99. Position 6 lies past the five index layers and gives false,
    // not an exception.
    EXPECT_TRUE(cursor.istWiederholtIn(4));
    EXPECT_FALSE(cursor.istErsteDimensionWiederholt());
    EXPECT_FALSE(cursor.istWiederholtIn(6));

    kontext.registriereWert(RtInternalIdentifier("E6000102", {1, 1, 1, 3, 1}, OHNE_USB), "1", "1");
    // The one registered value sits at 3, so 1-99 shrinks to 1-3. The result tells whether a bound
    // moved, hence false when the call is repeated.
    EXPECT_TRUE(cursor.begrenze(kontext, 0));
    EXPECT_EQ((std::vector<Vektor>{{1, 1, 1, 1, 1}, {1, 1, 1, 2, 1}, {1, 1, 1, 3, 1}}), alleIndizes(cursor));
    EXPECT_FALSE(cursor.begrenze(kontext, 0));
    EXPECT_FALSE(cursor.begrenzeOben(1, 0));  // bounds of dimension 1 are equal
    EXPECT_EQ(RtInternalIdentifier("E6000102", {1, 1, 1, 1, 1}, OHNE_USB), cursor.ersterIdentifier());
}

TEST_F(OperandCursorTest, AktuelleIndizesAusDemZustand)
{
    const IterationState zustand({-2, 4}, "");
    const OperandCursor cursor(parseOperand("F@-2@e@1-2"), zustand);
    EXPECT_EQ((std::vector<Vektor>{{4, 1}, {4, 2}}), alleIndizes(cursor));
    // Each e takes the state's entry for its position. The state ends after 4, so a second e has
    // nothing to read and the constructor throws.
    EXPECT_THROW(OperandCursor(parseOperand("F@-2@e@e@1-2"), zustand), std::invalid_argument);
    EXPECT_THROW(OperandCursor(parseOperand("F@-2@e")), std::invalid_argument);

    // A descending range is accepted and simply has no combinations; the exception comes with the
    // request for a first identifier.
    const OperandCursor leer(parseOperand("F@-2@3-1"), zustand);
    try {
        leer.ersterIdentifier();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("NoSuchElement", e.what());
    }
}

TEST_F(OperandCursorTest, CursorAusIdentifier)
{
    const IterationState zustand({-2, 1}, "");
    const OperandCursor cursor(RtInternalIdentifier("/S", {2, 3}, 5), zustand);
    EXPECT_FALSE(cursor.istFeld());
    // The start layer is counted along with the two indexes.
    EXPECT_EQ(3u, cursor.getDimensionen());
    EXPECT_EQ((std::vector<Vektor>{{2, 3}}), alleIndizes(cursor));
    EXPECT_EQ(5u, cursor.ersterIdentifier().getUsb());
}

TEST_F(OperandCursorTest, ListeNachAeussererKombinationUndOperand)
{
    const IterationState zustand({-2}, "");
    // The first index of A and B follows the outer combination instead of running freely: outer 1
    // gives A{1,1}, A{1,2}, B{1,1}, B{1,2}, then outer 2 starts again with A.
    OperandListCursor liste(parseOperand("G@-2@1-2"), {parseOperand("A@-2@1-2@1-2"), parseOperand("B@-2@1-2@1-2")},
                            zustand);
    EXPECT_EQ(2, liste.getAnzahlKombinationen());
    std::vector<std::string> gesehen;
    // The end is signalled by an empty name, not by an exception, and further calls keep returning
    // that empty identifier.
    for (RtInternalIdentifier id = liste.next(); !id.getName().empty(); id = liste.next()) {
        gesehen.push_back(id.getName() + ::testing::PrintToString(id.getIndizes()));
    }
    const std::vector<std::string> erwartet{"A{ 1, 1 }", "A{ 1, 2 }", "B{ 1, 1 }", "B{ 1, 2 }",
                                            "A{ 2, 1 }", "A{ 2, 2 }", "B{ 2, 1 }", "B{ 2, 2 }"};
    EXPECT_EQ(erwartet, gesehen);
    for (int i = 0; i < 2; ++i) {
        const RtInternalIdentifier leer = liste.next();
        EXPECT_TRUE(leer.getName().empty());
        EXPECT_TRUE(leer.getIndizes().empty());
        EXPECT_EQ(OHNE_USB, leer.getUsb());
    }
    EXPECT_THROW(OperandListCursor(parseOperand("G@-2@2-1"), {}, zustand), std::runtime_error);
}

TEST_F(OperandCursorTest, ListeBegrenztAufDieDaten)
{
    meta.container["/G"] = {9, 9};
    kontext.registriereWert(RtInternalIdentifier("/G", {1, 1}, OHNE_USB), "X", "X");
    const IterationState zustand({-2}, "");
    OperandListCursor liste(parseOperand("/G@-2@1-9"), {parseOperand("/G@-2@1-9@1-9")}, zustand);
    // With a value at {1, 1} only, the outer range drops from nine to one and the inner ranges
    // shrink as well, so the second next() is already the end.
    liste.begrenze(kontext);
    EXPECT_EQ(1, liste.getAnzahlKombinationen());
    EXPECT_EQ((Vektor{1, 1}), liste.next().getIndizes());
    EXPECT_TRUE(liste.next().getName().empty());
}

} // namespace
} // namespace sorvikrules_52_0
