/*
 * Fixes the edge cases of the string helpers: splitting, joining, trimming, replacing, number
 * parsing and the index hash. The helpers are free functions without shared state, so each test
 * stands alone and mostly compares small inputs with literal results.
 */
#include "rules-runtime/core/support/RuntimeStringUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

using Teile = std::vector<std::string>;

TEST(RuntimeStringUtilsTest, SplitByChar)
{
    // The number of parts is the number of separators plus one: an empty text gives one empty
    // part, and ";" gives two.
    const std::pair<const char*, Teile> faelle[] = {
        {"", {""}},           {"abc", {"abc"}},      {"a;;b", {"a", "", "b"}},
        {"a;", {"a", ""}},    {";", {"", ""}},        {";a", {"", "a"}},
    };
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(splitByChar(text, ';'), erwartet) << text;
    }
    Teile vorhanden{"x"};
    // This overload appends to the vector and keeps what it already holds.
    splitByChar("a;b", ';', vorhanden);
    EXPECT_EQ(vorhanden, (Teile{"x", "a", "b"}));
}

TEST(RuntimeStringUtilsTest, JoinAndCount)
{
    EXPECT_EQ(join(Teile{}, ','), "");
    EXPECT_EQ(join(Teile{"a"}, ','), "a");
    EXPECT_EQ(join(Teile{"a", "", "b"}, ','), "a,,b");
    EXPECT_EQ(join(Teile{"a", "b"}, std::string(", ")), "a, b");
    EXPECT_EQ(countChar("/AVSE/Bet", '/'), 2u);
    EXPECT_EQ(countChar("", '/'), 0u);
}

TEST(RuntimeStringUtilsTest, PrefixSuffixAndSubstring)
{
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("bc", "abc"));
    EXPECT_TRUE(substringEquals("abcdef", 2, 2, "cd"));
    // A length beyond the end is cut to the rest, here 2 characters. A start beyond the end throws
    // instead, as the last case shows.
    EXPECT_TRUE(substringEquals("abcdef", 4, 10, "ef"));
    EXPECT_FALSE(substringEquals("abc", 0, 5, "abcd"));
    EXPECT_FALSE(substringEquals("abcdef", 2, 2, "cde"));
    EXPECT_THROW(substringEquals("abc", 4, 1, "c"), std::out_of_range);
}

TEST(RuntimeStringUtilsTest, BlanksAndNull)
{
    EXPECT_TRUE(startsWithBlank("\tx"));
    EXPECT_FALSE(startsWithBlank("x "));
    EXPECT_FALSE(startsWithBlank(""));
    EXPECT_TRUE(endsWithBlank("x "));
    EXPECT_FALSE(endsWithBlank("\nx"));
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t\r\n "));
    EXPECT_FALSE(isBlank(" x "));
    // The literal word "null" counts as empty, but only in lower case.
    EXPECT_TRUE(istNullOderLeer("null"));
    EXPECT_TRUE(istNullOderLeer(""));
    EXPECT_FALSE(istNullOderLeer("NULL"));
}

TEST(RuntimeStringUtilsTest, TrimmingAndReplacing)
{
    EXPECT_EQ(trimRight("   ", " "), "");
    EXPECT_EQ(trim("   ", " "), "");
    EXPECT_EQ(trimLeft("0070", "0"), "70");
    EXPECT_EQ(trimRight("7,000", "0"), "7,");
    EXPECT_EQ(trim(" \t\v\f\r\nx y\n"), "x y");
    EXPECT_EQ(trim("--x-", "-"), "x");
    EXPECT_EQ(stripFirstAndLast("ab"), "");
    // A text too short to lose two characters becomes empty.
    EXPECT_EQ(stripFirstAndLast("a"), "");
    EXPECT_EQ(stripFirstAndLast("'x'"), "x");
    EXPECT_EQ(replaceChar("a.b.c", '.', ','), "a,b,c");
    // Each matching character is replaced by the whole replacement text, so the result can grow.
    EXPECT_EQ(replaceChars("a:b.c", ":.", "__"), "a__b__c");
    // Only ASCII letters change; the two UTF-8 bytes of Ä pass through untouched.
    EXPECT_EQ(toLower("AbC\xC3\x84"), "abc\xC3\x84");
    EXPECT_EQ(decapitalize("Wert"), "wert");
    EXPECT_EQ(decapitalize(""), "");
}

TEST(RuntimeStringUtilsTest, ToIntReadsTheLeadingInteger)
{
    // Reading skips leading blanks and stops at the first non-digit. Without digits the result is
    // 0, and values out of range are clamped to the int32_t limits.
    const std::pair<const char*, int32_t> faelle[] = {
        {"12abc", 12}, {"abc", 0},  {"", 0}, {"  -42", -42}, {"+7", 7},
        {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN},
    };
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(toInt(text), erwartet) << text;
    }
}

TEST(RuntimeStringUtilsTest, IndexVectorHash)
{
    EXPECT_EQ(hashIndexVektor({}), 0u);
    EXPECT_EQ(hashIndexVektor({1, 2}), hashIndexVektor({1, 2}));
    EXPECT_NE(hashIndexVektor({1, 2}), hashIndexVektor({2, 1}));
    // A trailing 0 is not ignored, so the length of the list matters.
    EXPECT_NE(hashIndexVektor({1}), hashIndexVektor({1, 0}));
    // One entry: 0 ^ (fnv(bytes of 1) + G + 0 + 0).
    uint64_t fnv = 14695981039346656037ULL;
    // The index 1 enters as four bytes, lowest byte first.
    for (unsigned char b : {1, 0, 0, 0}) {
        fnv = (fnv ^ b) * 1099511628211ULL;
    }
    EXPECT_EQ(hashIndexVektor({1}), fnv + 0x9e3779b9ULL);
}

} // namespace
} // namespace sorvikrules_52_0
