/*
 * Exercises exact fractions held as a 64-bit numerator and denominator: construction, arithmetic,
 * comparison, rounding and text output. A result that cannot be represented becomes an invalid
 * value instead of wrapping, and that state carries through later arithmetic and makes comparisons
 * false. Most tests run tables and compare toString(), which shows both the reduction and the
 * sign. The last test checks random operands against 128-bit arithmetic.
 */
#include "rules-runtime/core/values/RationalNumber.h"

#include "rules-runtime/core/support/DivisionByZero.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace sorvikrules_52_0 {
namespace {

struct TextFall {
    const char* text;
    const char* erwartet; // toString()
};

TEST(RationalNumberTest, ConstructionFromDecimalText)
{
    // Point and comma both act as the decimal separator, and further ones are skipped: 1.2.3 reads
    // as 1.23, so 123/100. A minus may also trail the digits, and text without digits gives 0.
    // Zero is not reduced, so 0.00 keeps the denominator 100 from its two decimals.
    const TextFall faelle[] = {
        {"0.19", "19/100"}, {"0,19", "19/100"}, {"2050.00", "2050"}, {"-0,5", "-1/2"}, {"1.2.3", "123/100"},
        {"12-", "-12"},     {"", "0"},          {"abc", "0"},        {"0.00", "0/100"}, {"-0", "0"},
        {"1 000", "1000"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(RationalNumber(f.text).toString(), f.erwartet) << f.text;
    }
}

TEST(RationalNumberTest, TextBeyondSixtyFourBitsIsInvalidNotWrapped)
{
    // Twenty nines exceed the 64-bit maximum. In the next case the value is just 1, but twenty
    // decimals would need a denominator of 10^20. The third is the largest value that fits.
    EXPECT_TRUE(RationalNumber("99999999999999999999").istUngueltig());
    EXPECT_TRUE(RationalNumber("1.00000000000000000000").istUngueltig());
    EXPECT_FALSE(RationalNumber("9223372036854775807").istUngueltig());
}

TEST(RationalNumberTest, ConstructionFromTwoIntegers)
{
    // The sign ends up in the numerator, so 3/-6 becomes -1/2 and two minus signs cancel.
    EXPECT_EQ(RationalNumber(3, -6).toString(), "-1/2");
    EXPECT_EQ(RationalNumber(-4, -8).toString(), "1/2");
    EXPECT_EQ(RationalNumber(0, 5).toString(), "0/5");
    EXPECT_TRUE(RationalNumber(1, 0).istUngueltig());
    EXPECT_EQ(RationalNumber(1, 0).toString(), "Ungueltiger Wert");
    // The sign change has to happen in 64 bits, because 2147483648 does not fit in int32_t.
    EXPECT_EQ(RationalNumber(INT32_MIN, -1).toString(), "2147483648");
    EXPECT_TRUE(RationalNumber(4294967295UL).toString() == "4294967295");
    EXPECT_TRUE(RationalNumber(static_cast<unsigned long>(UINT64_MAX)).istUngueltig());
}

struct RechenFall {
    RationalNumber a;
    char op;
    RationalNumber b;
    const char* erwartet;
};

// Any character other than +, - and * means division.
RationalNumber rechne(const RationalNumber& a, char op, const RationalNumber& b)
{
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
    }
}

TEST(RationalNumberTest, ArithmeticIsExactAndReduced)
{
    // This is 2^62, chosen to sit close to the limits: doubled it gives 2^63, one too large and
    // thus invalid, while -2^62 - 2^62 gives -2^63, which just fits. Dividing 1 by -2^63 would
    // need the positive denominator 2^63, so that result is invalid.
    const int64_t gross = int64_t{1} << 62;
    const RechenFall faelle[] = {
        {RationalNumber(1, 3), '+', RationalNumber(1, 6), "1/2"},
        {RationalNumber(1, 4), '-', RationalNumber(1, 4), "0/4"},
        {RationalNumber(2, 3), '*', RationalNumber(3, 4), "1/2"},
        {RationalNumber(1, 2), '/', RationalNumber(-1, 4), "-2"},
        {RationalNumber("0.1"), '+', RationalNumber("0.2"), "3/10"},
        {RationalNumber(gross), '*', RationalNumber(4), "Ungueltiger Wert"},
        {RationalNumber(gross), '+', RationalNumber(gross), "Ungueltiger Wert"},
        {RationalNumber(-gross), '-', RationalNumber(gross), "-9223372036854775808"},
        {RationalNumber(5), '/', RationalNumber(0), "Ungueltiger Wert"},
        {RationalNumber(1, 0), '+', RationalNumber(1), "Ungueltiger Wert"},
        {RationalNumber(1), '*', RationalNumber(1, 0), "Ungueltiger Wert"},
        // Large factors that cancel crosswise do not overflow.
        {RationalNumber(gross) / RationalNumber(3), '*', RationalNumber(3) / RationalNumber(gross), "1"},
        // A negative quotient denominator of -2^63 moves its sign without overflow.
        {RationalNumber(1), '/', RationalNumber(INT64_MIN), "Ungueltiger Wert"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(rechne(f.a, f.op, f.b).toString(), f.erwartet) << f.a.toString() << f.op << f.b.toString();
    }
}

TEST(RationalNumberTest, InPlaceFormsChangeTheLeftOperand)
{
    RationalNumber x(1, 3);
    // Each step continues from the previous result, so the order matters: 1/3, 4/3, 2, 1/2, -1/2.
    x += 1;
    EXPECT_EQ(x.toString(), "4/3");
    x *= RationalNumber(3, 2);
    EXPECT_EQ(x.toString(), "2");
    x /= 4;
    EXPECT_EQ(x.toString(), "1/2");
    x -= 1;
    EXPECT_EQ(x.toString(), "-1/2");
}

TEST(RationalNumberTest, UnaryOperationsAndReciprocal)
{
    EXPECT_EQ((-RationalNumber(3, 4)).toString(), "-3/4");
    EXPECT_EQ(RationalNumber(-3, 4).betrag().toString(), "3/4");
    // The magnitude 2^63 is one more than int64_t can hold.
    EXPECT_TRUE(RationalNumber(INT64_MIN).betrag().istUngueltig());
    EXPECT_EQ(RationalNumber(-3, 4).kehrwert().toString(), "-4/3");
    EXPECT_TRUE(RationalNumber(0).kehrwert().istUngueltig());
}

TEST(RationalNumberTest, ComparisonsAreExactAndFalseForInvalid)
{
    const RationalNumber nullHundertstel("0.00");
    // Equality goes by value, so 0/100 equals 0 although their texts differ.
    EXPECT_TRUE(nullHundertstel == 0);
    EXPECT_TRUE(nullHundertstel == RationalNumber::NULLWERT);
    EXPECT_TRUE(RationalNumber(1, 3) < RationalNumber(1, 2));
    EXPECT_TRUE(RationalNumber(-1, 2) < RationalNumber(-1, 3));
    // Cross products of these need more than 64 bits.
    const RationalNumber knappUnterEins = RationalNumber(INT64_MAX - 1) / RationalNumber(INT64_MAX);
    const RationalNumber knappUeberEins = RationalNumber(INT64_MAX) / RationalNumber(INT64_MAX - 1);
    EXPECT_TRUE(knappUnterEins < knappUeberEins);
    EXPECT_FALSE(knappUeberEins < knappUnterEins);
    EXPECT_TRUE(knappUnterEins < 1);
    EXPECT_TRUE(RationalNumber(2, 4) <= RationalNumber(1, 2));
    EXPECT_TRUE(RationalNumber(2, 4) >= RationalNumber(1, 2));
    EXPECT_FALSE(RationalNumber(2, 4) != RationalNumber(1, 2));

    const RationalNumber ungueltig(1, 0);
    // An invalid number is not equal even to itself, and != is false as well, so !(a == b) and a
    // != b are not interchangeable.
    EXPECT_FALSE(ungueltig == ungueltig);
    EXPECT_FALSE(ungueltig != 0);
    EXPECT_FALSE(ungueltig < 1);
    EXPECT_FALSE(ungueltig > 1);
    EXPECT_FALSE(ungueltig <= 1);
    EXPECT_FALSE(ungueltig >= 1);
}

TEST(RationalNumberTest, GanzzahlTruncatesAndThrowsForInvalid)
{
    // Truncation goes toward zero: -3.5 gives -3, where rounding down would give -4.
    EXPECT_EQ(RationalNumber(-7, 2).ganzzahl(), -3);
    EXPECT_EQ(RationalNumber(7, 2).ganzzahl(), 3);
    try {
        (void)RationalNumber(1, 0).ganzzahl();
        FAIL() << "no exception";
    } catch (const DivisionByZero& e) {
        // The message lists the internal fields, so changing how an invalid value is stored
        // changes this text.
        EXPECT_STREQ(e.what(), "In Class RationalNumber. [Zaehler=1, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
}

struct RundungsFall {
    const char* wert;
    int32_t stellen;
    RundungsModus modus;
    const char* erwartet; // toString()
};

TEST(RationalNumberTest, RoundingByMode)
{
    // KAUFMAENNISCH rounds halves away from zero, and the unlisted modes 5 and -1 behave the same.
    // AUFRUNDEN goes toward positive infinity, so -2.349 becomes -2.34 (-117/50); ABRUNDEN goes
    // toward negative infinity, so -2.341 becomes -2.35 (-47/20). A value that already has few
    // enough places stays as it is.
    const RundungsFall faelle[] = {
        {"2.5", 0, KAUFMAENNISCH, "3"},      {"-2.5", 0, KAUFMAENNISCH, "-3"}, {"2.5", 0, 5, "3"},
        {"-2.5", 0, -1, "-3"},               {"2.4", 0, KAUFMAENNISCH, "2"},   {"2.345", 2, KAUFMAENNISCH, "47/20"},
        {"-2.345", 2, KAUFMAENNISCH, "-47/20"}, {"2.341", 2, AUFRUNDEN, "47/20"}, {"-2.349", 2, AUFRUNDEN, "-117/50"},
        {"2.349", 2, ABRUNDEN, "117/50"},    {"-2.341", 2, ABRUNDEN, "-47/20"}, {"2.34", 2, AUFRUNDEN, "117/50"},
        {"0.00", 2, KAUFMAENNISCH, "0/100"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(RationalNumber(f.wert).runde(f.stellen, f.modus).toString(), f.erwartet)
            << f.wert << " " << f.stellen << " " << f.modus;
    }
    EXPECT_TRUE(RationalNumber(1, 0).runde(2, KAUFMAENNISCH).istUngueltig());
}

TEST(RationalNumberTest, NegativePlacesThrow)
{
    EXPECT_THROW((void)RationalNumber(1).runde(-1, KAUFMAENNISCH), std::runtime_error);
    // The value is invalid too, but the negative place count wins: it throws before the text for
    // invalid values could be returned.
    try {
        (void)RationalNumber(1, 0).toString(-1, KAUFMAENNISCH);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem "
                               "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
}

struct FestkommaFall {
    RationalNumber wert;
    int32_t stellen;
    const char* erwartet;
};

TEST(RationalNumberTest, FixedPointText)
{
    // The sign needs care when the integer part is 0: -7/8 must print as -0,875, yet -0.001 rounds
    // to zero at two places and must lose its minus. With no places the comma is dropped as well.
    const FestkommaFall faelle[] = {
        {RationalNumber(1, 3), 2, "0,33"},        {RationalNumber(-1, 3), 2, "-0,33"},
        {RationalNumber(5), 0, "5"},              {RationalNumber("-0.001"), 2, "0,00"},
        {RationalNumber("1234.5"), 2, "1234,50"}, {RationalNumber(2, 3), 0, "1"},
        {RationalNumber(1, 0), 2, "Ungueltiger Wert"}, {RationalNumber(-7, 8), 3, "-0,875"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.wert.toString(f.stellen, KAUFMAENNISCH), f.erwartet) << f.wert.toString();
    }
}

TEST(RationalNumberTest, GgTAndPowersOfTen)
{
    // Zero as an operand gives 0 here, not the other number, so a caller must not divide by the
    // result unchecked.
    EXPECT_EQ(RationalNumber::ggT(0, 5), 0u);
    EXPECT_EQ(RationalNumber::ggT(-12, 18), 6u);
    // The result is unsigned because 2^63 does not fit in int64_t.
    EXPECT_EQ(RationalNumber::ggT(INT64_MIN, INT64_MIN), uint64_t{1} << 63);
    EXPECT_EQ(RationalNumber::zehnHoch(0), 1u);
    // The sign of the exponent is ignored, so -3 gives 10^3.
    EXPECT_EQ(RationalNumber::zehnHoch(-3), 1000u);
}

// Random operands against exact 128-bit arithmetic: a valid result is always the exact
// reduced value, and a value that does not fit 64 bits is always invalid.
TEST(RationalNumberTest, RandomOperandsAgreeWithWideArithmetic)
{
    using i128 = __int128;
    // The fixed seed makes a failing run repeatable.
    std::mt19937_64 gen(20210328);
    // Picks a bit width from 1 to 62 first, so small and large magnitudes both turn up often.
    // Staying below 2^62 also keeps the negation from overflowing.
    auto zufall = [&]() -> int64_t {
        const int bits = static_cast<int>(gen() % 62) + 1;
        int64_t v = static_cast<int64_t>(gen() >> (64 - bits));
        return (gen() & 1) ? -v : v;
    };
    // Brings the exact fraction z/n to a positive denominator, reduces it with Euclid's algorithm
    // and compares it with r. If the exact value does not fit, r must be invalid. An invalid r is
    // accepted even when the value would fit, so this check catches wrong valid results, not
    // needless invalid ones.
    auto gleich = [](const RationalNumber& r, i128 z, i128 n) {
        if (n < 0) {
            z = -z;
            n = -n;
        }
        i128 a = z < 0 ? -z : z;
        i128 b = n;
        while (b != 0) {
            const i128 t = a % b;
            a = b;
            b = t;
        }
        if (a > 1) {
            z /= a;
            n /= a;
        }
        const bool passt = z >= INT64_MIN && z <= INT64_MAX && n <= INT64_MAX;
        if (!passt || r.istUngueltig()) {
            return r.istUngueltig();
        }
        // For zero the denominators may differ: the loop above reduces 0/n to 0/1, while
        // RationalNumber can keep a larger one.
        return r.getZaehler() == static_cast<int64_t>(z) &&
               (z == 0 || r.getNenner() == static_cast<int64_t>(n));
    };
    for (int i = 0; i < 20000; ++i) {
        int64_t an = zufall();
        int64_t bn = zufall();
        // Denominators must be positive and not zero: 0 becomes 1 and negative numbers lose their
        // sign.
        an = an == 0 ? 1 : (an < 0 ? -an : an);
        bn = bn == 0 ? 1 : (bn < 0 ? -bn : bn);
        // Shifting by up to 39 bits shrinks many numerators, which gives more results that fit in
        // 64 bits.
        const int64_t az = zufall() >> (gen() % 40);
        const int64_t bz = zufall() >> (gen() % 40);
        RationalNumber a = RationalNumber(az) / RationalNumber(an);
        RationalNumber b = RationalNumber(bz) / RationalNumber(bn);
        ASSERT_FALSE(a.istUngueltig());
        ASSERT_FALSE(b.istUngueltig());
        // Widening before multiplying keeps the reference exact: each factor is at most 2^62, so
        // even a sum of two products stays far below the 128-bit limit.
        const i128 pz = a.getZaehler(), pn = a.getNenner(), qz = b.getZaehler(), qn = b.getNenner();
        ASSERT_TRUE(gleich(a + b, pz * qn + qz * pn, pn * qn)) << a.toString() << " + " << b.toString();
        ASSERT_TRUE(gleich(a - b, pz * qn - qz * pn, pn * qn)) << a.toString() << " - " << b.toString();
        ASSERT_TRUE(gleich(a * b, pz * qz, pn * qn)) << a.toString() << " * " << b.toString();
        // The shift can leave a numerator of 0, and the exact quotient would then have denominator
        // 0.
        if (qz != 0) {
            ASSERT_TRUE(gleich(a / b, pz * qn, pn * qz)) << a.toString() << " / " << b.toString();
        }
        // Cross-multiplying keeps the direction of the comparison only because both denominators
        // are positive.
        ASSERT_EQ(a < b, pz * qn < qz * pn) << a.toString() << " < " << b.toString();
    }
}

} // namespace
} // namespace sorvikrules_52_0
