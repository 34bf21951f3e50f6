/*
 * Checks the conversions between numbers, truth values and text in both directions. Writing uses a
 * decimal comma and no grouping, whatever the global locale says. The readers come in two forms:
 * with one argument they throw boost::bad_lexical_cast on unusable text, with a second argument
 * they return that value instead. Two tests replace the global locale for a while and must put the
 * old one back, because it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <cstdlib>
#include <limits>
#include <locale>

#include "util/TextConversions.h"

namespace util = oska::util;

namespace {

// The float cases show four significant digits: 123456 becomes 1,235e+05. Doubles keep more, at
// least the ten of 1234567,891, but not so many that 0.1 would show its binary rounding error.
TEST(TextConversions, WritersUseClassicIntegersAndGermanFloats)
{
    EXPECT_EQ(util::toString(-42), "-42");
    EXPECT_EQ(util::toString(static_cast<short>(-7)), "-7");
    EXPECT_EQ(util::toString(4000000000u), "4000000000");
    EXPECT_EQ(util::toString(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(util::toString(18446744073709551615ull), "18446744073709551615");
    EXPECT_EQ(util::toString(1234567), "1234567");  // no grouping
    EXPECT_EQ(util::toString(true), "true");
    EXPECT_EQ(util::toString(false), "false");
    EXPECT_EQ(util::toString(3.14159f), "3,142");
    EXPECT_EQ(util::toString(123456.0f), "1,235e+05");
    EXPECT_EQ(util::toString(0.1), "0,1");
    EXPECT_EQ(util::toString(1234567.891), "1234567,891");
    const int local = 0;
    // The text of an address differs between platforms and runs, so nothing more than its presence
    // can be checked.
    EXPECT_FALSE(util::toString(static_cast<const void*>(&local)).empty());
}

TEST(TextConversions, WritersIgnoreTheGlobalLocale)
{
    // A locale whose numbers group thousands must not leak into the texts.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return '\''; }
        // The grouping is read as character values, so this is the number 3 and not the digit '3'.
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet and deletes it. The checks up to the restoring call
    // use EXPECT, since a failing ASSERT would return early and leave this locale active for later
    // tests.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    EXPECT_EQ(util::toString(1234567), "1234567");
    EXPECT_EQ(util::toString(1234.5), "1234,5");
    std::locale::global(previous);
}

// The width follows the argument type, two digits per byte, with zeros filled in on the left. This
// is why the arguments are built with explicit types.
TEST(TextConversions, HexStrings)
{
    EXPECT_EQ(util::toHexString(std::uint8_t{0x0A}, true), "0A");
    EXPECT_EQ(util::toHexString(std::uint16_t{0xABC}, false), "0abc");
    EXPECT_EQ(util::toHexString(std::uint32_t{1}, false), "00000001");
    EXPECT_EQ(util::toHexString(std::uint64_t{0xDEADBEEF}, true), "00000000DEADBEEF");
}

// Case does not matter, but spaces do: " true" throws, and "ja " falls back to the given value.
TEST(TextConversions, ToBool)
{
    for (const char* yes : {"JA", "Ok", "1", "true", "YES"})
        EXPECT_TRUE(util::toBool(yes)) << yes;
    for (const char* no : {"NEIN", "false", "No", "0"})
        EXPECT_FALSE(util::toBool(no)) << no;
    for (const char* bad : {" true", "2", "", "maybe"})
        EXPECT_THROW(util::toBool(bad), boost::bad_lexical_cast) << bad;
    EXPECT_TRUE(util::toBool("maybe", true));
    EXPECT_FALSE(util::toBool("ja ", false));
}

TEST(TextConversions, SignedIntegers)
{
    EXPECT_EQ(util::toInt("+12"), 12);
    EXPECT_EQ(util::toInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* bad : {" 12", "12 ", "1,5", "", "x", "2147483648"})
        EXPECT_THROW(util::toInt(bad), boost::bad_lexical_cast) << bad;
    EXPECT_EQ(util::toInt("x", -1), -1);
    // The range is that of 32 bits even on platforms where long has 64.
    EXPECT_EQ(util::toLong("2147483647"), 2147483647);
    EXPECT_THROW(util::toLong("2147483648"), boost::bad_lexical_cast);  // 32 bits
    EXPECT_EQ(util::toLong("", 5), 5);
    EXPECT_EQ(util::toInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(util::toInt64("9223372036854775808", 3), 3);
}

// A plain boost::lexical_cast to an unsigned type accepts "-1" and wraps it to the largest value.
// Here the minus sign itself is refused, so "-0" fails too although its value would fit.
TEST(TextConversions, UnsignedIntegersRefuseNegativeTexts)
{
    EXPECT_EQ(util::toUInt("+7"), 7u);
    EXPECT_EQ(util::toUInt("4294967295"), 4294967295u);
    for (const char* bad : {"-1", " -1", "-0", "4294967296", " 1"})
        EXPECT_THROW(util::toUInt(bad), boost::bad_lexical_cast) << bad;
    EXPECT_EQ(util::toUInt("-1", 9u), 9u);
    EXPECT_EQ(util::toUInt64("18446744073709551615"), 18446744073709551615ull);
    EXPECT_THROW(util::toUInt64("-5"), boost::bad_lexical_cast);
    EXPECT_EQ(util::toUInt64("-5", 1u), 1u);
}

// Surrounding spaces and a missing digit before the comma are tolerated, so " -,5 " is -0.5. Comma
// and point both serve as the decimal mark, but not together: "1.234,5" is refused rather than
// read with a thousands separator.
TEST(TextConversions, ToDoubleReadsGermanAndClassicText)
{
    EXPECT_DOUBLE_EQ(util::toDouble("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(util::toDouble(" -,5 "), -0.5);
    EXPECT_DOUBLE_EQ(util::toDouble("2.25"), 2.25);
    EXPECT_DOUBLE_EQ(util::toDouble("1e3"), 1000.0);
    for (const char* bad : {"1.234,5", "abc", "1e", "1,5x", ""})
        EXPECT_THROW(util::toDouble(bad), boost::bad_lexical_cast) << bad;
    EXPECT_DOUBLE_EQ(util::toDouble("abc", 2.0), 2.0);
    EXPECT_FLOAT_EQ(util::toFloat("0,75"), 0.75f);
    EXPECT_FLOAT_EQ(util::toFloat("x", 1.5f), 1.5f);
}

// With a comma as the global decimal mark, a reader that relied on the global locale would treat
// "1,5" differently. Both the value and the refusal of trailing characters must stay the same.
TEST(TextConversions, ToDoubleUnderAnotherGlobalLocale)
{
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_DOUBLE_EQ(util::toDouble("1,5"), 1.5);
    EXPECT_THROW(util::toDouble("1,5x"), boost::bad_lexical_cast);
    std::locale::global(previous);
}

TEST(TextConversions, FromStringNeedsTheWholeClassicText)
{
    EXPECT_DOUBLE_EQ(util::fromString<double>("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(util::fromString<double>("-2e2"), -200.0);
    EXPECT_FLOAT_EQ(util::fromString<float>("+0.25"), 0.25f);
    for (const char* bad : {".5", "1.5x", "", " 1", "-", "1,5"})
        EXPECT_THROW(util::fromString<double>(bad), boost::bad_lexical_cast) << bad;
}

// The caller owns the copy and releases it with std::free, so it has to come from the malloc
// family and not from new[]. Empty text also gets a buffer of its own, holding just the
// terminator.
TEST(TextConversions, DuplicateWideString)
{
    char16_t* copy = util::duplicateWideString(u"Zeile");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::u16string(copy), u"Zeile");
    EXPECT_EQ(copy[5], 0);
    std::free(copy);
    char16_t* empty = util::duplicateWideString(u"");
    EXPECT_EQ(empty[0], 0);
    std::free(empty);
}

} // namespace
