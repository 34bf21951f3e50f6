/*
 * Pins down the UTF-8 and path helpers with literal inputs and exact results. Decoding is checked
 * one character at a time for validity, code point and new position; the length and substring
 * tests then show what invalid bytes do to whole strings. The path tests cover depth and
 * shortening. No test depends on another.
 */
#include "rules-runtime/core/support/RuntimePfad.h"
#include "rules-runtime/core/support/RuntimeUtf8.h"

#include <gtest/gtest.h>

#include <limits>

namespace sorvikrules_52_0 {
namespace {

struct ZeichenFall {
    const char* name;
    std::string text;
    bool ok;
    // 0 means the code point is not compared.
    uint32_t codepoint;
    std::size_t position; // after the call
};

TEST(RuntimeUtf8Test, NextCharacterAcceptsOnlyShortestValidForms)
{
    // A refused sequence can still yield its bits: C1 81 gives (1 << 6) | 1 = 0x41 and moves on by
    // 2. The truncated lead does not move at all.
    const ZeichenFall faelle[] = {
        {"ascii", "A", true, 0x41, 1},
        {"two bytes", "\xC3\x9F", true, 0xDF, 2},
        {"euro", "\xE2\x82\xAC", true, 0x20AC, 3},
        {"four bytes", "\xF0\x9F\x98\x80", true, 0x1F600, 4},
        {"overlong ascii", "\xC1\x81", false, 0x41, 2},
        {"overlong three bytes", "\xE0\x80\xAF", false, 0x2F, 3},
        {"surrogate", "\xED\xA0\x80", false, 0xD800, 3},
        {"above 10FFFF", "\xF4\x90\x80\x80", false, 0x110000, 4},
        {"bad follower", "\xC3\x41", false, 0xC1, 2},
        {"lone follower", "\x80x", false, 0, 1},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", false, 0, 1},
        {"truncated", "\xC3", false, 0, 0},
    };
    for (const auto& f : faelle) {
        std::size_t position = 0;
        const Utf8Zeichen z = naechstesUtf8Zeichen(f.text, position);
        EXPECT_EQ(z.ok, f.ok) << f.name;
        if (f.codepoint != 0) {
            EXPECT_EQ(z.codepoint, f.codepoint) << f.name;
        }
        EXPECT_EQ(position, f.position) << f.name;
    }
    std::size_t amEnde = 1;
    EXPECT_FALSE(dekodiereUtf8Folge("A", amEnde).ok);
    // Decoding at the end of the text sets the position to a value no real offset reaches.
    EXPECT_EQ(amEnde, std::numeric_limits<std::size_t>::max());
}

TEST(RuntimeUtf8Test, LengthCountsCharacters)
{
    EXPECT_EQ(utf8Laenge("Stra\xC3\x9F" "e"), 6u);
    EXPECT_EQ(utf8Laenge(""), 0u);
    EXPECT_EQ(utf8Laenge("\xC3"), 1u);
    // Both bytes of the invalid C1 81 count: 2 + 2 + 2 = 6.
    EXPECT_EQ(utf8Laenge("ab\xC1\x81" "cd"), 6u);
}

TEST(RuntimeUtf8Test, SubstringByCharacters)
{
    const std::string strasse = "Stra\xC3\x9F" "e";
    EXPECT_EQ(utf8Teilstring(strasse, 4, 2), "\xC3\x9F" "e");
    EXPECT_EQ(utf8Teilstring(strasse, 0, 0), "");
    EXPECT_EQ(utf8Teilstring(strasse, 3, std::numeric_limits<std::size_t>::max()), "a\xC3\x9F" "e");
    EXPECT_EQ(utf8Teilstring(strasse, 10, 2), "");
    // The invalid byte becomes U+FFFD and ends the result, so "cd" is missing although five
    // characters were requested.
    EXPECT_EQ(utf8Teilstring("ab\xFF" "cd", 0, 5), "ab\xEF\xBF\xBD");
}

TEST(RuntimePfadTest, DepthAndPrefix)
{
    EXPECT_EQ(pfadTiefe("/AVSE"), 0);
    EXPECT_EQ(pfadTiefe("/AVSE/Bet"), 1);
    EXPECT_EQ(pfadTiefe("E6000017"), -1);
    // Level n keeps n + 1 names; a larger n returns the whole path.
    const std::tuple<const char*, int32_t, const char*> faelle[] = {
        {"/AVSE/Bet", 0, "/AVSE"}, {"/AVSE/Bet", 1, "/AVSE/Bet"}, {"/AVSE/Bet", 5, "/AVSE/Bet"},
        {"/A/B/C", 1, "/A/B"},     {"/", 0, "/"},                 {"", 0, ""},
    };
    for (const auto& [pfad, n, erwartet] : faelle) {
        EXPECT_EQ(pfadPraefix(pfad, n), erwartet) << pfad << " " << n;
    }
}

} // namespace
} // namespace sorvikrules_52_0
