// The notation shares what it builds: equal operands are one operand, equal operand lists one list,
// and a copied test shares its children. Sharing must never merge operands that differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleNotation.h"

namespace oska_q41_2021::engine {
namespace {

// Each entry of the table departs from the basis in a single property, so the trace text of a
// failure names the one difference that the sharing overlooked. The second half reads the basis
// back, because handles that merely differ would not show that the arguments landed in the right
// parts.
TEST(RuleNotation, EqualOperandsAreOneOperandAndEveryDifferenceKeepsThemApart) {
    const OperandRef basis = feld("E6000403", {1, 1, 1, zeilen(1, 99), 1});
    EXPECT_EQ(basis, feld("E6000403", {1, 1, 1, zeilen(1, 99), 1}));
    // Leaving out the start layer and passing kKeinSubbereich must give the same operand.
    EXPECT_EQ(basis, feld("E6000403", kKeinSubbereich, {1, 1, 1, zeilen(1, 99), 1}));

    // The order of the entries matters: the checks at the end reach the second name as entry 5 and
    // the container as entry 6. New entries belong after them.
    const struct {
        const char* was;
        OperandRef operand;
    } andere[] = {
        {"name", feld("E6000404", {1, 1, 1, zeilen(1, 99), 1})},
        {"layer range", feld("E6000403", {1, 1, 1, zeilen(1, 98), 1})},
        {"fixed layer", feld("E6000403", {1, 1, 1, 1, 1})},
        {"layer count", feld("E6000403", {1, 1, 1, zeilen(1, 99)})},
        {"start layer", feld("E6000403", 1, {1, 1, 1, zeilen(1, 99), 1})},
        {"second name", feldMitZweitname("E6000403", {1, 1, 1, zeilen(1, 99), 1}, "Rechtsformgruppe")},
        {"container", container("E6000403", {1, 1, 1, zeilen(1, 99), 1})},
    };
    for (const auto& a : andere) {
        SCOPED_TRACE(a.was);
        EXPECT_NE(basis, a.operand);
    }
    // names and second names whose bytes would run into each other
    EXPECT_NE(feldMitZweitname(std::string("E6000403\0R", 10), {1}, ""),
              feldMitZweitname("E6000403", {1}, std::string("R\0", 2)));

    const sorvikrules_52_0::OperandSpec& spec = basis->spec;
    EXPECT_EQ("E6000403", spec.getName());
    EXPECT_TRUE(spec.istFeld());
    EXPECT_EQ(kKeinSubbereich, spec.getStart().start);
    // ASSERT rather than EXPECT, since the next two checks index layer 3 and must not run on a
    // shorter list. That layer is zeilen(1, 99), hence start 1 and ende 99.
    ASSERT_EQ(5u, spec.getLayers().size());
    EXPECT_EQ(1, spec.getLayers()[3].start);
    EXPECT_EQ(99, spec.getLayers()[3].ende);
    EXPECT_TRUE(spec.istWiederholt());
    EXPECT_EQ("Rechtsformgruppe", andere[5].operand->spec.getZweitname());
    EXPECT_FALSE(andere[6].operand->spec.istFeld());
}

TEST(RuleNotation, ListTestsKeepTheirOperandsInOrderAndShareEqualLists) {
    const OperandRef a = feld("E6000401", {1, 1, 1, 1, 1});
    const OperandRef b = feld("E6000402", {1, 1, 1, 1, 1});
    // The three tests cover two questions: ab and nochmalAb differ in kind but name the same
    // operands in the same order, while ba names them reversed.
    const Bedingung ab = sindAlleVorhanden({a, b});
    const Bedingung ba = istVorhanden({b, a});
    const Bedingung nochmalAb = sindAlleLeer({a, b});

    const sorvikrules_52_0::OperandListe& liste = ab.liste;
    ASSERT_EQ(2u, liste.size());
    EXPECT_EQ("E6000401", liste[0].getName());
    EXPECT_EQ("E6000402", liste[1].getName());
    // Addresses are compared, not contents: two equal lists held separately would fail here.
    EXPECT_EQ(&liste, &static_cast<const sorvikrules_52_0::OperandListe&>(nochmalAb.liste));
    EXPECT_EQ("E6000402", static_cast<const sorvikrules_52_0::OperandListe&>(ba.liste)[0].getName());
    // A list that begins like another is a list of its own.
    const Bedingung nurA = istVorhanden({a});
    ASSERT_EQ(1u, nurA.liste.size());
    EXPECT_NE(&liste, &static_cast<const sorvikrules_52_0::OperandListe&>(nurA.liste));
}

TEST(RuleNotation, ChainsHoldTheirTestsInOrderAndUnsetPartsReadEmpty) {
    const OperandRef a = feld("E6000401", {1, 1, 1, 1, 1});
    // The tree is two levels deep: und holds a presence test and an oder, which in turn holds an
    // emptiness test and a set test with two values.
    const Bedingung kette = und({istVorhanden({a}), oder({sindAlleLeer({a}), wertInMenge(a, {"1", "2"})})});
    // The sizes are asserted before begin() and begin() + 1 are dereferenced.
    ASSERT_EQ(2u, kette.kinder.size());
    const Bedingung& erstes = *kette.kinder.begin();
    const Bedingung& zweites = *(kette.kinder.begin() + 1);
    EXPECT_EQ(Pruefung::IstVorhanden, erstes.art);
    EXPECT_EQ(Pruefung::Oder, zweites.art);
    ASSERT_EQ(2u, zweites.kinder.size());
    const Bedingung& menge = *(zweites.kinder.begin() + 1);
    EXPECT_EQ(2u, menge.menge.size());

    // A copy shares the children instead of copying them.
    const Bedingung kopie = kette;
    EXPECT_EQ(&*kette.kinder.begin(), &*kopie.kinder.begin());

    // A presence test sets neither children nor a value set, and a default Bedingung has no
    // operands. Reading such a part gives an empty range, so a caller needs no check of the kind
    // first.
    EXPECT_TRUE(erstes.kinder.empty());
    EXPECT_TRUE(erstes.menge.empty());
    EXPECT_TRUE(Bedingung{}.liste.empty());
}

}  // namespace
}  // namespace oska_q41_2021::engine
