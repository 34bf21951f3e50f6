/*
 * Checks that the hand-written scan of DezimalMuster gives the same answers as the regular
 * expression that the same object describes. Each shape built by formen is run against all of
 * WERTE, with the pattern engine supplying the expected result. Further tests fix the pattern
 * texts themselves, a few answers written out by hand, and the behaviour at bounds the engine
 * refuses.
 */
#include "rules-runtime/meta/DezimalMuster.h"

#include "rules-runtime/fieldtypes/Pattern.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {
namespace {

// Values around every edge of the shapes: signs, empty parts, both separators,
// digit counts at and beside the bounds, other characters, bytes beyond ASCII.
const std::vector<std::string> WERTE = {
    "", "-", "0", "7", "-7", "12", "123", "1234", "12345", "--1", "+1", "1-", "-12", "٣", "12٣",
    "1.", "1,", ".5", ",5", "-.5", "1.5", "1,5", "1.25", "1,25", "-1,25", "1.255", "1,255", "1,2555", "1,25,5",
    "1,2.5", "1..5", "12,50", "123,50", "1234,50", "1,25 ", " 1,25", "1,2a", "a1,2", "1\n", "1,25\n", "\xff", "1,\xc3",
    "000", "00,00", "99999,999",
};

// Pairs a shape with a label that is used only in failure messages.
struct Form {
    const char* beschreibung;
    DezimalMuster muster;
};

// Lists the shapes to compare. A new kind of shape has to be added here to be covered by the
// comparison.
std::vector<Form> formen()
{
    std::vector<Form> f;
    // Code 0 selects the dot and code 1 the comma, so each fractional shape is tried with both
    // separators.
    for (int code = 0; code < 2; ++code) {
        f.push_back({"fest 1", DezimalMuster::festeNachkommastellen(code, 1)});
        f.push_back({"fest 2", DezimalMuster::festeNachkommastellen(code, 2)});
        f.push_back({"optional bis 1", DezimalMuster::optionaleNachkommastellen(code, 1)});
        f.push_back({"optional bis 3", DezimalMuster::optionaleNachkommastellen(code, 3)});
        f.push_back({"bereich 1 bis 3", DezimalMuster::bereichNachkommastellen(code, 1, 3)});
        f.push_back({"bereich 2 bis 2", DezimalMuster::bereichNachkommastellen(code, 2, 2)});
    }
    // Whole numbers have no separator and therefore stand outside the loop.
    f.push_back({"ganzzahl bis 1", DezimalMuster::ganzzahl(1)});
    f.push_back({"ganzzahl bis 3", DezimalMuster::ganzzahl(3)});
    return f;
}

TEST(DezimalMuster, TheScanAnswersAsThePatternForEveryShapeAndValue)
{
    for (const Form& form : formen()) {
        const Pattern& pattern = PatternCache::holen(form.muster.text());
        for (const std::string& wert : WERTE) {
            // No expected value is written down: a value the engine refuses has to be refused by
            // the scan too. Both would agree on a wrong pattern text, which is why the texts are
            // fixed separately below.
            EXPECT_EQ(form.muster.passt(wert), passtGanz(pattern, wert))
                << form.beschreibung << " " << form.muster.text() << " on '" << wert << "'";
        }
    }
}

TEST(DezimalMuster, KeepsThePatternTextsOfTheNumberFormats)
{
    // The dot is escaped because it would otherwise match any character; the comma needs no
    // escape.
    EXPECT_EQ(DezimalMuster::festeNachkommastellen(0, 2).text(), "[-]?[0-9]+\\.[0-9]{2}");
    EXPECT_EQ(DezimalMuster::festeNachkommastellen(1, 2).text(), "[-]?[0-9]+,[0-9]{2}");
    // The whole fraction is optional and may also have no digits after the separator, unlike the
    // range shape below, which demands a separator and at least one digit.
    EXPECT_EQ(DezimalMuster::optionaleNachkommastellen(1, 3).text(), "[-]?[0-9]+(,[0-9]{0,3})?");
    EXPECT_EQ(DezimalMuster::bereichNachkommastellen(0, 1, 3).text(), "[-]?[0-9]+\\.[0-9]{1,3}");
    EXPECT_EQ(DezimalMuster::ganzzahl(12).text(), "[-]?[0-9]{1,12}");
}

TEST(DezimalMuster, ShapesAsTheNumberFormatsUseThem)
{
    const DezimalMuster geld = DezimalMuster::festeNachkommastellen(1, 2);
    EXPECT_TRUE(geld.passt("-1234,50"));
    // One digit after the comma is too few, since the shape asks for exactly two; the next value
    // fails on its dot.
    EXPECT_FALSE(geld.passt("1234,5"));
    EXPECT_FALSE(geld.passt("1234.50"));
    const DezimalMuster vorkomma = DezimalMuster::ganzzahl(3);
    // The sign does not count towards the three digits, so -999 passes and 1000 does not.
    EXPECT_TRUE(vorkomma.passt("-999"));
    EXPECT_FALSE(vorkomma.passt("1000"));
    EXPECT_FALSE(vorkomma.passt(""));
    const DezimalMuster optional = DezimalMuster::optionaleNachkommastellen(0, 2);
    EXPECT_TRUE(optional.passt("5"));
    // A separator without digits is accepted because the fraction allows zero to two digits.
    EXPECT_TRUE(optional.passt("5."));
    EXPECT_FALSE(optional.passt("5.123"));
}

TEST(DezimalMuster, BoundsThePatternEngineRejectsStillFailAsThePatternDoes)
{
    // Out of order and beyond the engine's largest count: the compile error, as before.
    for (const DezimalMuster& muster :
         {DezimalMuster::bereichNachkommastellen(1, 3, 2), DezimalMuster::festeNachkommastellen(1, 70000),
          DezimalMuster::ganzzahl(70000)}) {
        // The shapes are built outside the expectation, so building them must not throw; the error
        // has to come from passt. The value 1,25 is ordinary, which leaves the bounds as the
        // cause: 3 above 2, or a count of 70000.
        EXPECT_THROW(muster.passt("1,25"), std::runtime_error) << muster.text();
    }
    // The largest accepted count is still scanned and still agrees.
    const DezimalMuster gross = DezimalMuster::optionaleNachkommastellen(1, 65535);
    // 65535 is the upper edge, so the comparison here guards against the scan refusing a count the
    // engine still takes.
    EXPECT_EQ(gross.passt("1,25"), passtGanz(PatternCache::holen(gross.text()), "1,25"));
}

} // namespace
} // namespace sorvikrules_52_0
