/*
 * Checks the string, number and date value types, which carry flags beside their value: empty, not
 * available and, for numbers, whether the true value may be larger or smaller. The number tests
 * run tables of operations through erwarte, which compares the value and all flags at once. The
 * last test builds numbers from field text and a format, which decides the flags of an empty
 * field.
 */
#include "rules-runtime/core/values/YUQDate.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"
#include "rules-runtime/core/values/YUQString.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

namespace pt = boost::posix_time;
namespace gr = boost::gregorian;

struct Flags {
    bool nv, g, k, kw;
};

void erwarte(const YUQRationalNumber& x, const char* wert, Flags f, const std::string& fall)
{
    EXPECT_EQ(x.getWert().toString(), wert) << fall;
    EXPECT_EQ(x.istNichtVerfuegbar(), f.nv) << fall;
    EXPECT_EQ(x.getKannGroesserSein(), f.g) << fall;
    EXPECT_EQ(x.getKannKleinerSein(), f.k) << fall;
    // The last flag is compared with the negation of hatWert, so true in a table row means that no
    // value is expected.
    EXPECT_EQ(x.hatWert(), !f.kw) << fall;
}

TEST(YUQStringTest, FlagsAndConcatenation)
{
    // Empty text without the flag is neither a value nor empty: hatWert looks at the text here,
    // istLeer at the flag.
    const YUQString ohneText("", false, false);
    EXPECT_FALSE(ohneText.hatWert());
    EXPECT_FALSE(ohneText.istLeer());
    EXPECT_TRUE(YUQString::LEER.istLeer());
    EXPECT_TRUE(YUQString::NICHT_VERFUEGBAR.istNichtVerfuegbar());

    const YUQString a("ab", false, false);
    // A concatenation is empty only if both sides are, but not available as soon as one side is.
    const YUQString beideLeer = YUQString::LEER + YUQString::LEER;
    EXPECT_TRUE(beideLeer.istLeer());
    EXPECT_FALSE((YUQString::LEER + a).istLeer());
    EXPECT_TRUE((a + YUQString::NICHT_VERFUEGBAR).istNichtVerfuegbar());
    EXPECT_EQ((a + std::string("c")).getWert(), "abc");
    EXPECT_TRUE((YUQString::LEER + std::string()).istLeer());
    EXPECT_FALSE((YUQString::LEER + std::string("x")).istLeer());
    EXPECT_TRUE((YUQString::NICHT_VERFUEGBAR + std::string("x")).istNichtVerfuegbar());

    // Equality ignores the flags. The order goes by character code, so "B" (66) comes before "a"
    // (97).
    EXPECT_TRUE(YUQString("a", true, false) == YUQString("a", false, true));
    EXPECT_TRUE(YUQString("B", false, false) < YUQString("a", false, false));
}

TEST(YUQRationalNumberTest, Constants)
{
    erwarte(YUQRationalNumber::LEER, "0", {false, true, true, true}, "LEER");
    // The constant for not available answers hatWert with true, unlike LEER, although both hold 0.
    erwarte(YUQRationalNumber::NICHT_VERFUEGBAR, "0", {true, false, false, false}, "NICHT_VERFUEGBAR");
    EXPECT_TRUE(YUQRationalNumber::UNGUELTIG.istUngueltig());
    EXPECT_TRUE(YUQRationalNumber::UNGUELTIG.hatWert());
    EXPECT_FALSE(YUQRationalNumber::UNGUELTIG.istLeer());
    erwarte(YUQRationalNumber("2050.00"), "2050", {false, false, false, false}, "literal");
}

YUQRationalNumber zahl(int wert) { return YUQRationalNumber(wert, false, false, false, false); }
YUQRationalNumber vielleichtGroesser(int wert) { return YUQRationalNumber(wert, false, true, false, false); }

// One table row: the result is computed while the table is built, and name identifies the row in a
// failure message.
struct FlagFall {
    const char* name;
    YUQRationalNumber ergebnis;
    const char* wert;
    Flags flags;
};

// The last rows cover rounding to two places: 2.345 becomes 2.35, which is 47/20 in lowest terms,
// while a rounded empty number keeps the unreduced text "0/100" and then counts as having a value.
TEST(YUQRationalNumberTest, ArithmeticPropagatesFlags)
{
    const YUQRationalNumber leer = YUQRationalNumber::LEER;
    // An empty number that can only be larger than 0, so that sums and differences show a single
    // direction.
    const YUQRationalNumber leerOhneVorzeichen(0, false, true, false, true);
    // Flags follow the arithmetic. Subtracting, a negative factor or a place in the divisor turns
    // the direction: if x is at least 3, -2 * x is at most -6 and 6 / x at most 2. Where x may
    // cross zero, as in 6 / x or |x| with x at least -3, both directions stay open. max(2 larger,
    // 5) may be larger because the 2 could exceed 5, but min(2, 5 larger) is exactly 2.
    const FlagFall faelle[] = {
        {"5 + empty", zahl(5) + leerOhneVorzeichen, "5", {false, true, false, false}},
        {"5 - empty", zahl(5) - leerOhneVorzeichen, "5", {false, false, true, false}},
        {"empty + empty", leer + leer, "0", {false, true, true, true}},
        {"-2 * larger", zahl(-2) * vielleichtGroesser(3), "-6", {false, false, true, false}},
        {"2 * larger", zahl(2) * vielleichtGroesser(3), "6", {false, true, false, false}},
        {"larger * larger", vielleichtGroesser(2) * vielleichtGroesser(3), "6", {false, true, false, false}},
        {"6 / larger", zahl(6) / vielleichtGroesser(3), "2", {false, false, true, false}},
        {"6 / -larger", zahl(6) / vielleichtGroesser(-3), "-2", {false, true, true, false}},
        {"n/a + 1", YUQRationalNumber::NICHT_VERFUEGBAR + zahl(1), "1", {true, false, false, false}},
        {"|-3 larger|", vielleichtGroesser(-3).betrag(), "3", {false, true, true, false}},
        {"|3 larger|", vielleichtGroesser(3).betrag(), "3", {false, true, false, false}},
        {"max(2 larger, 5)", vielleichtGroesser(2).max(zahl(5)), "5", {false, true, false, false}},
        {"max(5, 5 smaller)", zahl(5).max(YUQRationalNumber(5, false, false, true, false)), "5",
         {false, false, true, false}},
        {"min(2, 5 larger)", zahl(2).min(vielleichtGroesser(5)), "2", {false, false, false, false}},
        {"min(5 larger, 2 smaller)", vielleichtGroesser(5).min(YUQRationalNumber(2, false, false, true, false)), "2",
         {false, false, true, false}},
        {"round empty", leer.runde(2, KAUFMAENNISCH), "0/100", {false, true, true, false}},
        {"round 2.345", YUQRationalNumber("2.345").runde(2, KAUFMAENNISCH), "47/20", {false, false, false, false}},
        {"floor", YUQRationalNumber("2.349").abrunden(2), "117/50", {false, false, false, false}},
        {"ceil", YUQRationalNumber("2.341").aufrunden(2), "47/20", {false, false, false, false}},
    };
    for (const auto& f : faelle) {
        erwarte(f.ergebnis, f.wert, f.flags, f.name);
    }
}

TEST(YUQRationalNumberTest, InvalidOperandsAndZeroDivisorGiveUngueltig)
{
    // A zero denominator makes the number invalid. All flags are set on purpose, to show that
    // results drop them.
    const YUQRationalNumber ungueltig(RationalNumber(1, 0), true, true, true, true);
    // The first entry divides by LEER, whose value is 0; the others start from an invalid operand
    // on either side.
    const YUQRationalNumber ergebnisse[] = {
        zahl(1) / YUQRationalNumber::LEER, zahl(1) + ungueltig, ungueltig * zahl(2), ungueltig - zahl(1),
        ungueltig.betrag(),                zahl(1).max(ungueltig), ungueltig.min(zahl(1)), ungueltig.runde(0, 0),
    };
    for (const auto& e : ergebnisse) {
        EXPECT_TRUE(e.istUngueltig());
        EXPECT_FALSE(e.istNichtVerfuegbar());
        EXPECT_FALSE(e.istLeer());
        EXPECT_TRUE(e.hatWert());
    }
    // 2^62 * 4 is 2^64 and does not fit in 64 bits; the product must become invalid instead of
    // wrapping around.
    const int64_t gross = int64_t{1} << 62;
    EXPECT_TRUE((YUQRationalNumber(RationalNumber(gross), false, false, false, false) * zahl(4)).istUngueltig());
}

TEST(YUQRationalNumberTest, ComparisonsIgnoreFlagsAndRefuseInvalid)
{
    EXPECT_TRUE(zahl(0) == YUQRationalNumber::LEER);
    EXPECT_TRUE(zahl(1) > YUQRationalNumber::LEER);
    // An invalid number is neither equal nor unequal to anything, itself included, so != is not
    // simply the negation of ==.
    EXPECT_FALSE(YUQRationalNumber::UNGUELTIG == YUQRationalNumber::UNGUELTIG);
    EXPECT_FALSE(YUQRationalNumber::UNGUELTIG != zahl(0));
    EXPECT_TRUE(zahl(-1).istNegativ());
    EXPECT_TRUE(zahl(1).istPositiv());
    EXPECT_FALSE(YUQRationalNumber::UNGUELTIG.istPositiv());
    // The fraction is cut off towards zero; rounding down would give -4.
    EXPECT_EQ(YUQRationalNumber("-3.5").ganzzahl(), -3);
}

const pt::ptime T1(gr::date(2021, 3, 1), pt::hours(10));
const pt::ptime T2(gr::date(2021, 5, 1));

TEST(YUQDateTest, OrderEqualityAndNoDate)
{
    // Dated values come first, then KEIN_DATUM, then LEER, so values without a date have a fixed
    // place in the order too.
    EXPECT_TRUE(YUQDate(T1, false, false) < YUQDate(T2, false, false));
    EXPECT_TRUE(YUQDate(T2, false, false) < YUQDate::KEIN_DATUM);
    EXPECT_TRUE(YUQDate::KEIN_DATUM < YUQDate::LEER);
    EXPECT_TRUE(YUQDate::KEIN_DATUM == YUQDate(pt::not_a_date_time, false, false));
    EXPECT_FALSE(YUQDate::KEIN_DATUM == YUQDate::LEER);
    EXPECT_FALSE(YUQDate::LEER.hatWert());
    EXPECT_TRUE(YUQDate(T1, false, false).hatWert());
    EXPECT_TRUE(YUQDate(T1, false, false).alsLeer().istLeer());
}

TEST(YUQDateTest, MaxAndMin)
{
    const YUQDate a(T1, false, false);
    const YUQDate b(T2, false, false);
    EXPECT_EQ(a.max(b).getZeitpunkt(), T2);
    EXPECT_EQ(a.min(b).getZeitpunkt(), T1);
    // The date comes from one operand and the empty mark from the other: the maximum is known but
    // may be incomplete.
    const YUQDate maxMitLeer = YUQDate::LEER.max(a);
    EXPECT_EQ(maxMitLeer.getZeitpunkt(), T1);
    EXPECT_TRUE(maxMitLeer.istLeer());
    EXPECT_FALSE(YUQDate::LEER.min(YUQDate::KEIN_DATUM).hatWert());
    // Not available wins over any date.
    EXPECT_TRUE(a.max(YUQDate::NICHT_VERFUEGBAR) == YUQDate::NICHT_VERFUEGBAR);
}

} // namespace
} // namespace sorvikrules_52_0

#include "rules-runtime/core/test/GruppenMetadaten.h"

namespace sorvikrules_52_0 {
namespace {

TEST(YUQRationalNumberTest, FromAFieldValueAndItsFormat)
{
    // Kept in local variables because the number constructor takes only the raw pointer.
    const auto ohneVorzeichen = gruppen_test::zahlFormat(false);
    const auto mitVorzeichen = gruppen_test::zahlFormat(true);
    const gruppen_test::TextFormat text;
    erwarte(YUQRationalNumber(YUQString("12.50", false, false), ohneVorzeichen.get()), "25/2",
            {false, false, false, false}, "value");
    // An empty unsigned field can only turn out larger than 0. A signed, non-numeric or missing
    // format leaves both directions open.
    erwarte(YUQRationalNumber(YUQString::LEER, ohneVorzeichen.get()), "0", {false, true, false, true}, "unsigned");
    erwarte(YUQRationalNumber(YUQString::LEER, mitVorzeichen.get()), "0", {false, true, true, true}, "signed");
    erwarte(YUQRationalNumber(YUQString::LEER, &text), "0", {false, true, true, true}, "other format");
    erwarte(YUQRationalNumber(YUQString::LEER, nullptr), "0", {false, true, true, true}, "no format");
    // Built from a field, a not available number has no value, which differs from the constant
    // NICHT_VERFUEGBAR.
    erwarte(YUQRationalNumber(YUQString::NICHT_VERFUEGBAR, ohneVorzeichen.get()), "0", {true, false, false, true},
            "not available");
    erwarte(YUQRationalNumber(YUQString("", false, false), nullptr), "0", {false, false, false, true},
            "empty text without flag");
}

} // namespace
} // namespace sorvikrules_52_0
