/*
 * Checks the walk over a multi-dimensional index range between lower and upper bounds. A range
 * creates cursors, and a cursor delivers states with the current indices and, for a linked
 * dimension, a key value. The walk can be thinned out by a list of present indices or by a filter,
 * and the bounds can be narrowed before it starts. Most tests compare the complete sequence of
 * visited indices, since the order and the combinations that skip the presence check are part of
 * the behaviour.
 */
#include "rules-runtime/core/iteration/IterationRange.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/iteration/IterationsFilter.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/test/TestMetadaten.h"
#include "rules-runtime/meta/VorhandeneIndizes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

using Vektor = std::vector<int32_t>;
constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);

// Walks the range twice, once with a new state per step and once into a single reused state, and
// requires equal results. Every range test that uses this helper thus covers both forms of next.
std::vector<Vektor> alleIndizes(const IterationRange& bereich)
{
    std::vector<Vektor> zustaende;
    for (IterationCursor cursor = bereich.begin(); cursor.hasNext();) {
        zustaende.push_back(cursor.next().getIndizes());
    }
    // A walk into one reused state yields the same states.
    std::vector<Vektor> wiederverwendet;
    // Starts with more indices than the ranges here have dimensions and with an old key, so
    // leftovers of an incomplete overwrite would show up in the comparison.
    IterationState zustand(Vektor{7, 7, 7, 7, 7, 7}, "alt");
    for (IterationCursor cursor = bereich.begin(); cursor.hasNext();) {
        cursor.next(zustand);
        // Delivered states carry no outer state, even for the range that was given one; there it
        // is meant for the filter.
        EXPECT_EQ(nullptr, zustand.getAeussererZustand());
        wiederverwendet.push_back(zustand.getIndizes());
    }
    EXPECT_EQ(zustaende, wiederverwendet);
    return zustaende;
}

// The last dimension runs fastest. Registered identifiers lack the leading -2 of the bounds, so
// {1, 2} stands for the combination {-2, 1, 2}. In the checked case {1, 1} comes first without a
// check, {1, 2} is present, instance 2 is skipped, {3, 1} is taken and {3, 2} is absent.
TEST(IterationRangeTest, ReihenfolgeMitUndOhneVorhandeneIndizes)
{
    VorhandeneIndizes vorhanden;
    vorhanden.registriere(RtInternalIdentifier("F", {1, 2}, OHNE_USB));
    vorhanden.registriere(RtInternalIdentifier("F", {3, 1}, OHNE_USB));

    struct Fall {
        const char* name;
        IterationRange bereich;
        std::vector<Vektor> erwartet;
    };
    const Fall faelle[] = {
        {"ein Punkt", IterationRange({-2, 1, 1, 1}, {-2, 1, 1, 1}), {{-2, 1, 1, 1}}},
        {"ohne Pruefung", IterationRange({-2, 1, 1}, {-2, 3, 2}),
         {{-2, 1, 1}, {-2, 1, 2}, {-2, 2, 1}, {-2, 2, 2}, {-2, 3, 1}, {-2, 3, 2}}},
        // instance 2 is absent; the first row of instance 3 is taken without a check
        {"mit Pruefung", IterationRange({-2, 1, 1}, {-2, 3, 2}, &vorhanden, -1),
         {{-2, 1, 1}, {-2, 1, 2}, {-2, 3, 1}}},
        // the first combination is always visited, present or not
        {"nichts vorhanden", IterationRange({-2, 5, 1}, {-2, 6, 3}, &vorhanden, -1), {{-2, 5, 1}}},
        {"untere Grenze ueber oberer", IterationRange({-2, 2}, {-2, 1}), {}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.erwartet, alleIndizes(f.bereich)) << f.name;
    }
}

// A range is a single point when walking it must give exactly its lower bounds. Equal bounds are
// not enough: a filter may reject the only combination, and a linked dimension yields as many
// states as there are keys. A presence check does no harm, because the first combination is
// visited in any case.
TEST(IterationRangeTest, EinPunktIstGenauDieUntergrenze)
{
    VorhandeneIndizes leer;
    struct NimmtNichts : IterationsFilter {
        bool nimmt(const IterationState&) const override { return false; }
    } filter;
    struct Fall {
        const char* name;
        IterationRange bereich;
        bool einPunkt;
    };
    const Fall faelle[] = {
        {"fest", IterationRange({-2, 3, 1, 1}, {-2, 3, 1, 1}), true},
        {"fest, mit Praesenzpruefung", IterationRange({-2, 5, 1}, {-2, 5, 1}, &leer, -1), true},
        {"ohne Dimensionen", IterationRange({}, {}), true},
        {"eine Dimension mit zwei Werten", IterationRange({-2, 1, 1}, {-2, 1, 2}), false},
        {"leer", IterationRange({-2, 2}, {-2, 1}), false},
        {"gefiltert", IterationRange({-2, 1}, {-2, 1}, &filter, nullptr), false},
        {"verknuepft", IterationRange({-2, -6, 1}, {-2, -6, 1}, std::vector<std::string>{"/P"}, nullptr), false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.einPunkt, f.bereich.istEinPunkt()) << f.name;
        if (f.einPunkt) {
            // Ties the answer to the real walk, so a shortcut that uses the lower bounds directly
            // gives the same result.
            EXPECT_EQ((std::vector<Vektor>{f.bereich.getUntergrenzen()}), alleIndizes(f.bereich)) << f.name;
        }
    }
}

TEST(IterationRangeTest, PlatzhalterEbeneLaesstEineEbeneOffen)
{
    // With level 0 the instance index matches any instance: row 2 exists under instance 1,
    // so it is visited under instance 5 as well.
    VorhandeneIndizes vorhanden;
    vorhanden.registriere(RtInternalIdentifier("F", {1, 2}, OHNE_USB));
    const IterationRange bereich({-2, 5, 1}, {-2, 5, 3}, &vorhanden, 0);
    EXPECT_EQ((std::vector<Vektor>{{-2, 5, 1}, {-2, 5, 2}}), alleIndizes(bereich));
}

// The given indices apply from the second dimension on, since the first holds the -2. A 0 leaves
// its dimension open, and any other value fixes both bounds. Processing runs from left to right
// and stops with false at a value outside the bounds: {6} exceeds 5 and changes nothing, while {3,
// 100} has already fixed the 3 when 100 exceeds 99.
TEST(IterationRangeTest, Einschraenken)
{
    struct Fall {
        Vektor indizes;
        bool ergebnis;
        Vektor unten, oben;
    };
    const Fall faelle[] = {
        {{2}, true, {-2, 2, 1}, {-2, 2, 99}},
        {{0}, true, {-2, 1, 1}, {-2, 5, 99}},
        {{6}, false, {-2, 1, 1}, {-2, 5, 99}},
        {{0, 7}, true, {-2, 1, 7}, {-2, 5, 7}},
        {{3, 100}, false, {-2, 3, 1}, {-2, 3, 99}},  // dimensions fixed before stay fixed
        {{}, true, {-2, 1, 1}, {-2, 5, 99}},
        {{1, 1, 1}, false, {-2, 1, 1}, {-2, 1, 1}},  // more indices than dimensions
    };
    for (const auto& f : faelle) {
        // Narrowing changes the range in place, even when it fails, so each case needs a fresh
        // one.
        IterationRange bereich({-2, 1, 1}, {-2, 5, 99});
        EXPECT_EQ(f.ergebnis, bereich.einschraenken(f.indizes));
        EXPECT_EQ(f.unten, bereich.getUntergrenzen());
        EXPECT_EQ(f.oben, bereich.getObergrenzen());
    }
}

TEST(IterationRangeTest, GrenzenUndKombinationen)
{
    IterationRange bereich({-2, 1, 1}, {-2, 5, 99});
    // One value in the first dimension, five in the second and 99 in the third: 1 * 5 * 99 = 495.
    EXPECT_EQ(495, bereich.getAnzahlKombinationen());
    EXPECT_EQ(3u, bereich.getDimensionen());
    // The result tells whether the upper bound was lowered. A limit under the lower bound still
    // counts as a change but stops at the lower bound: -7 turns the 5 into 1.
    EXPECT_FALSE(bereich.begrenzeOben(0, -5));   // bounds equal
    EXPECT_FALSE(bereich.begrenzeOben(2, 99));   // not below the upper bound
    EXPECT_TRUE(bereich.begrenzeOben(2, 3));
    EXPECT_TRUE(bereich.begrenzeOben(1, -7));    // never below the lower bound
    EXPECT_EQ((Vektor{-2, 1, 3}), bereich.getObergrenzen());

    // The presence list takes effect only above 100 combinations. With 100 it is ignored and all
    // are visited; with 101 it applies, and as nothing is present only the unchecked first
    // combination remains.
    VorhandeneIndizes leer;
    IterationRange hundert({-2, 1}, {-2, 100});
    hundert.setVorhandeneIndizesWennGross(&leer);
    EXPECT_EQ(100u, alleIndizes(hundert).size());
    IterationRange hunderteins({-2, 1}, {-2, 101});
    hunderteins.setVorhandeneIndizesWennGross(&leer);
    EXPECT_EQ(1u, alleIndizes(hunderteins).size());
}

TEST(IterationRangeTest, FilterUndErschoepfterCursor)
{
    struct NurGerade : IterationsFilter {
        const IterationState* gesehenerAeusserer = nullptr;
        bool nimmt(const IterationState& z) const override
        {
            // nimmt is const, but the test wants to see which outer state the filter receives. The
            // cast is defined because the filter object itself is not const.
            const_cast<NurGerade*>(this)->gesehenerAeusserer = z.getAeussererZustand();
            return z.getLetzterIndex() % 2 == 0;
        }
    } filter;
    const IterationState aussen({-2, 9}, "");
    const IterationRange bereich({-2, 1}, {-2, 5}, &filter, &aussen);
    EXPECT_EQ((std::vector<Vektor>{{-2, 2}, {-2, 4}}), alleIndizes(bereich));
    EXPECT_EQ(&aussen, filter.gesehenerAeusserer);

    IterationCursor cursor = IterationRange({-2, 3}, {-2, 1}).begin();
    EXPECT_FALSE(cursor.hasNext());
    try {
        cursor.next();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("NoSuchElement", e.what());
    }
    // The first state is available even for a range without combinations and then holds the lower
    // bounds.
    EXPECT_EQ((Vektor{-2, 3}), IterationRange({-2, 3}, {-2, 1}).ersterZustand().getIndizes());
}

TEST(IterationRangeTest, FilterMitVorhandenenIndizesUndRuecksprung)
{
    // A combination the filter rejects sends the walk back one dimension, which goes on as it
    // started: a freshly entered dimension takes its next value unchecked, an advanced one only
    // when present. Row 2 of instance 3 is absent but follows the rejected first row unchecked.
    struct GeradeZeilen : IterationsFilter {
        bool nimmt(const IterationState& z) const override { return z.getLetzterIndex() % 2 == 0; }
    } filter;
    VorhandeneIndizes vorhanden;
    vorhanden.registriere(RtInternalIdentifier("F", {1, 2}, OHNE_USB));
    vorhanden.registriere(RtInternalIdentifier("F", {1, 4}, OHNE_USB));
    vorhanden.registriere(RtInternalIdentifier("F", {3, 1}, OHNE_USB));
    vorhanden.registriere(RtInternalIdentifier("F", {3, 5}, OHNE_USB));
    // 3 * 40 = 120 combinations, enough for the presence list to take effect.
    IterationRange bereich({-2, 1, 1}, {-2, 3, 40}, &filter, nullptr);
    bereich.setVorhandeneIndizesWennGross(&vorhanden);
    // {1, 1} is rejected, {1, 2} and {1, 4} are present and even. In instance 3 the filter drops
    // row 1, row 2 follows unchecked, and row 5 is present but odd.
    EXPECT_EQ((std::vector<Vektor>{{-2, 1, 2}, {-2, 1, 4}, {-2, 3, 2}}), alleIndizes(bereich));

    // An empty inner dimension empties the whole range, whatever the outer bounds.
    EXPECT_EQ((std::vector<Vektor>{}), alleIndizes(IterationRange({-2, 1, 3, 1}, {-2, 4, 2, 5})));
    // No dimensions: one empty combination.
    EXPECT_EQ((std::vector<Vektor>{{}}), alleIndizes(IterationRange({}, {})));
}

// Fixture for a dimension bounded by -6, which runs over the key values of the named groups
// instead of over instance numbers. Tests register keys in a real data context, and the range
// reads them from there.
class VerknuepfteDimensionTest : public ::testing::Test {
protected:
    VerknuepfteDimensionTest()
        : modus(), darstellung(',', DarstellungsParameter(), 2021), kontext(&meta, &modus, &darstellung)
    {
        meta.container["/P"] = {99};
        meta.container["/Q"] = {99};
        meta.feld("PNr", {"/P/PNr", {99, 1}, -2, std::make_shared<test::TestFormat>(), true});
        meta.feld("QNr", {"/Q/QNr", {99, 1}, -2, std::make_shared<test::TestFormat>(), true});
    }
    // Registers a key value for one instance of the group the field belongs to, with the same text
    // as original and converted value.
    void schluessel(const std::string& feld, int32_t instanz, const std::string& wert)
    {
        kontext.registriereWert(RtInternalIdentifier(feld, {instanz, 1}, OHNE_USB), wert, wert);
    }

    test::TestMetadaten meta;
    ValidierungsModus modus;
    DarstellungsInformation darstellung;
    // Holds pointers to the three members above. It must stay declared last, so that it is
    // constructed after them and destroyed before them.
    DatenKontext kontext;
};

// The keys of both groups form one sorted set: "7" and "3" from /P and another "3" from /Q give
// "3", "7". The order of registration and the instance numbers do not matter.
TEST_F(VerknuepfteDimensionTest, SchluesselSortiertUndEinmal)
{
    schluessel("PNr", 1, "7");
    schluessel("PNr", 2, "3");
    schluessel("QNr", 1, "3");
    const IterationRange bereich({-2, -6, 1}, {-2, -6, 1}, {"/P", "/Q"}, &kontext);
    std::vector<std::string> schluesselwerte;
    for (IterationCursor cursor = bereich.begin(); cursor.hasNext();) {
        const IterationState z = cursor.next();
        // The indices keep the -6 in every step; only the key tells the states apart.
        EXPECT_EQ((Vektor{-2, -6, 1}), z.getIndizes());
        schluesselwerte.push_back(z.getSchluessel());
    }
    EXPECT_EQ((std::vector<std::string>{"3", "7"}), schluesselwerte);
    // The old indices and the old key must be replaced by each step into the reused state.
    IterationState wiederverwendet(Vektor{1}, "alter Schluessel");
    IterationCursor cursor = bereich.begin();
    cursor.next(wiederverwendet);
    EXPECT_EQ("3", wiederverwendet.getSchluessel());
    cursor.next(wiederverwendet);
    EXPECT_EQ("7", wiederverwendet.getSchluessel());
    // Two distinct keys allow two steps; the third throws, as for any exhausted cursor.
    EXPECT_THROW(cursor.next(wiederverwendet), std::runtime_error);

    IterationRange fest({-2, -6, 1}, {-2, -6, 1}, {"/P", "/Q"}, &kontext);
    // A fixed key takes the place of the first registered one in the first state, although no
    // group contains "9".
    fest.setFesterSchluessel("9");
    EXPECT_EQ("9", fest.ersterZustand().getSchluessel());
}

// Without registered keys the walk is empty, yet a first state can still be asked for. It replaces
// the -6 with instance 1 and has an empty key, so callers get usable indices.
TEST_F(VerknuepfteDimensionTest, OhneSchluesselGibtErstenZustandMitEins)
{
    const IterationRange bereich({-2, -6, 1}, {-2, -6, 1}, {"/P"}, &kontext);
    EXPECT_FALSE(bereich.begin().hasNext());
    const IterationState erster = bereich.ersterZustand();
    EXPECT_EQ((Vektor{-2, 1, 1}), erster.getIndizes());
    EXPECT_EQ("", erster.getSchluessel());
    EXPECT_EQ(nullptr, erster.getAeussererZustand());
}

} // namespace
} // namespace sorvikrules_52_0
