/*
 * Checks the string helpers of oska::util::utf8str: cutting, searching, splitting, trimming,
 * padding, replacing and joining. The tests share nothing but the two constants below, so they can
 * run in any order. Two units of measure run through the expectations: the cutting and padding
 * functions take counts of code points, while the search functions return byte offsets. The
 * non-ASCII literals are written as hex escapes, so the tested bytes do not depend on the encoding
 * of the source file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/utf8str/Utf8String.h"

namespace u = oska::util::utf8str;

namespace {

// Two bytes for one code point, and three in euro below, so a result counted in bytes differs from
// one counted in code points.
const std::string ae = "\xC3\xA4";     // ä
const std::string euro = "\xE2\x82\xAC";  // €

TEST(Utf8Substring, CountsCodePoints)
{
    // 1 + 2 + 3 + 1 = 7 bytes. A cut after 2 bytes would split the ä; a cut after 2 code points
    // falls behind it, at byte 3.
    const std::string text = "a" + ae + euro + "b";  // 4 code points
    EXPECT_EQ(u::leftUtf8(text, 2), "a" + ae);
    // A count beyond the end gives the whole text, without padding and without an error.
    EXPECT_EQ(u::leftUtf8(text, 9), text);
    EXPECT_EQ(u::rightUtf8(text, 2), euro + "b");
    EXPECT_EQ(u::dropLeftUtf8(text, 3), "b");
    EXPECT_EQ(u::dropLeftUtf8(text, 4), "");
    EXPECT_EQ(u::dropRightUtf8(text, 1), "a" + ae + euro);
}

TEST(Utf8Substring, ShortTextsAtTheBoundary)
{
    EXPECT_EQ(u::rightUtf8("abc", 5), "abc");
    EXPECT_EQ(u::rightUtf8("abc", 3), "abc");
    // Dropping exactly as many code points as there are leaves an empty text.
    EXPECT_EQ(u::dropRightUtf8("abc", 3), "");
    EXPECT_EQ(u::leftUtf8("abc", 0), "");
}

TEST(Utf8Substring, UndecodableBytesAreReencodedAsReplacementMarker)
{
    // The literal is split because a hex escape takes in all hex digits that follow it, and 'a' is
    // one. The bad byte counts as one code point and comes out as the three bytes EF BF BF, so a
    // count of 2 still reaches the 'a'.
    EXPECT_EQ(u::leftUtf8("\xFF" "a", 2), "\xEF\xBF\xBF" "a");
}

TEST(Utf8Substring, TakeReturnsThePartAndKeepsTheRest)
{
    // The take functions shorten the variable they are given. "12" stands in it twice and just one
    // occurrence may go, so removing by value instead of by position would leave nothing.
    std::string text = "1212";
    EXPECT_EQ(u::takeRightUtf8(text, 2), "12");
    EXPECT_EQ(text, "12");
    text = ae + "bc";
    EXPECT_EQ(u::takeLeftUtf8(text, 1), ae);
    EXPECT_EQ(text, "bc");
    text = "ab";
    EXPECT_EQ(u::takeRightUtf8(text, 2), "ab");
    EXPECT_EQ(text, "");
}

TEST(Utf8Search, AffixesAndContains)
{
    EXPECT_TRUE(u::startsWith("abc", "ab"));
    // An affix longer than the text is a plain "no", while an empty prefix fits any text.
    EXPECT_FALSE(u::startsWith("a", "ab"));
    EXPECT_TRUE(u::startsWith("abc", ""));
    EXPECT_TRUE(u::endsWith("abc", "bc"));
    EXPECT_FALSE(u::endsWith("c", "bc"));
    EXPECT_TRUE(u::contains("abc", "b"));
    EXPECT_FALSE(u::contains("abc", "d"));
    EXPECT_EQ(u::countChar("a.b.c", '.'), 2u);
}

TEST(Utf8Search, FindInLeft)
{
    const std::string text = ae + "xyz";
    // An empty search text is found at 0 even when no code point at all is to be searched.
    EXPECT_EQ(u::findInLeftUtf8(text, "", 0), 0u);
    EXPECT_EQ(u::findInLeftUtf8("", "x", 3), u::npos);
    EXPECT_EQ(u::findInLeftUtf8(text, "x", 0), u::npos);
    // The count limits the search in code points, but the result is in bytes: the first 2 code
    // points are ä and x, and x starts at byte 2.
    EXPECT_EQ(u::findInLeftUtf8(text, "x", 2), 2u);    // byte position
    EXPECT_EQ(u::findInLeftUtf8(text, "z", 3), u::npos);  // beyond the first 3 code points
}

TEST(Utf8Search, SetSearches)
{
    const std::string text = "a" + ae + "b" + ae;  // positions 0, 1, 3, 4
    EXPECT_EQ(u::findFirstOfUtf8(text, ae), 1u);
    // The start is a byte offset as well: from 3, the b, the ä at 1 is already passed and the one
    // at 4 is found.
    EXPECT_EQ(u::findFirstOfUtf8(text, ae, 2 + 1), 4u);
    // The offset names the first byte of the character found, 4, not its last byte, 5.
    EXPECT_EQ(u::findLastOfUtf8(text, ae), 4u);
    // The second argument is a set of code points: a at 0 and ä at 1 belong to it, b at 3 is the
    // first that does not.
    EXPECT_EQ(u::findFirstNotOfUtf8(text, "a" + ae), 3u);
    EXPECT_EQ(u::findLastNotOfUtf8(text, ae), 3u);
    EXPECT_EQ(u::findLastOfUtf8(",abc", ","), 0u);
    EXPECT_EQ(u::findLastOfUtf8("abc", ","), u::npos);
    EXPECT_EQ(u::findLastNotOfUtf8("   ", " "), u::npos);
}

TEST(Utf8Search, SetSearchesWithEmptyOrInvalidSet)
{
    // A lead byte without its continuation byte. Such a set finds nothing in either direction of
    // the question, whereas with an empty set each character counts as "not of the set".
    const std::string invalid = "\xC3";
    EXPECT_EQ(u::findFirstOfUtf8("abc", ""), u::npos);
    EXPECT_EQ(u::findFirstOfUtf8("abc", invalid), u::npos);
    EXPECT_EQ(u::findFirstNotOfUtf8("abc", ""), 0u);
    EXPECT_EQ(u::findFirstNotOfUtf8("abc", "", 3), u::npos);  // start at the end
    EXPECT_EQ(u::findFirstNotOfUtf8("abc", invalid), u::npos);
    EXPECT_EQ(u::findLastOfUtf8("abc", ""), u::npos);
    // The last character is the ä, which starts at byte 2 of 4.
    EXPECT_EQ(u::findLastNotOfUtf8("ab" + ae, ""), 2u);
    EXPECT_EQ(u::findLastNotOfUtf8("abc", invalid), u::npos);
}

TEST(Utf8Search, TextAroundOccurrences)
{
    // The four results expected for one text and separator. Without the separator all four are the
    // whole text, so a caller cannot tell that case by an empty result. An empty separator counts
    // as found at 0 by the first two, hence "" and "abc"; the other two return the whole text.
    const struct {
        std::string text, sub, before, from, beforeLast, afterLast;
    } cases[] = {
        {"a/b/c", "/", "a", "/b/c", "a/b", "c"},
        {"abc", "/", "abc", "abc", "abc", "abc"},
        {"ab/", "/", "ab", "/", "ab", ""},
        {"abc", "", "", "abc", "abc", "abc"},
        {"", "/", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(u::textBefore(c.text, c.sub), c.before) << c.text;
        EXPECT_EQ(u::textFrom(c.text, c.sub), c.from) << c.text;
        EXPECT_EQ(u::textBeforeLast(c.text, c.sub), c.beforeLast) << c.text;
        EXPECT_EQ(u::textAfterLast(c.text, c.sub), c.afterLast) << c.text;
    }
}

TEST(Utf8Search, SplitAtFirst)
{
    std::string before, after;
    // The separator comes first, then the text. The cut is at the first '=', so the second one
    // stays in the value.
    u::splitAtFirst("=", "key=va=lue", before, after);
    EXPECT_EQ(before, "key");
    EXPECT_EQ(after, "va=lue");
    // Without a separator everything goes to before, and after is cleared: "va=lue" from the
    // previous call must not remain.
    u::splitAtFirst("=", "novalue", before, after);
    EXPECT_EQ(before, "novalue");
    EXPECT_EQ(after, "");
    // An empty separator is found at the very start, which leaves before empty.
    u::splitAtFirst("", "text", before, after);
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "text");
    std::string same = "a:b";
    u::splitAtFirst(":", same, same, after);  // the text may be one of the outputs
    EXPECT_EQ(same, "a");
    EXPECT_EQ(after, "b");
}

TEST(Utf8Search, EndsWithOccurrenceUsesNonOverlappingMatches)
{
    // Matches are taken from the left: "aa" at 0 ends at 2, and the single 'a' left is no match,
    // so the last match does not end the text. In "aaaa" the matches at 0 and 2 do reach the end.
    EXPECT_FALSE(u::endsWithOccurrence("aaa", "aa"));
    EXPECT_TRUE(u::endsWithOccurrence("aaaa", "aa"));
    EXPECT_TRUE(u::endsWithOccurrence("x.txt", ".txt"));
    EXPECT_FALSE(u::endsWithOccurrence(".txt", ".txt"));  // not shorter than the text
    EXPECT_FALSE(u::endsWithOccurrence("abc", "x"));
}

TEST(Utf8Split, PiecesBetweenSeparators)
{
    using V = std::vector<std::string>;
    // Empty pieces are kept, so n separators give n + 1 pieces: here 3 and 4.
    EXPECT_EQ(u::splitUtf8("a,,b,", ","), (V{"a", "", "b", ""}));
    // Even an empty text gives one piece, so the result is not an empty vector.
    EXPECT_EQ(u::splitUtf8("", ","), (V{""}));
    // The separators form a set, each character of which cuts by itself.
    EXPECT_EQ(u::splitUtf8("a;b,c", ",;"), (V{"a", "b", "c"}));
    EXPECT_EQ(u::splitUtf8("a" + ae + "b", ae), (V{"a", "b"}));
    EXPECT_EQ(u::splitUtf8("a,b", ""), (V{"a,b"}));
    // A set that cannot be decoded cuts nowhere, like the empty one above.
    EXPECT_EQ(u::splitUtf8("a,b", "\xC3"), (V{"a,b"}));
}

TEST(Utf8Split, PopToken)
{
    // popToken returns what stands before the first delimiter and removes both from the variable,
    // so repeated calls walk through the text.
    std::string rest = "12.03.2021";
    EXPECT_EQ(u::popToken(rest, "."), "12");
    EXPECT_EQ(rest, "03.2021");
    EXPECT_EQ(u::popToken(rest, "."), "03");
    // With no delimiter left, the remaining text is the token and the variable ends up empty; a
    // further call then returns "".
    EXPECT_EQ(u::popToken(rest, "."), "2021");
    EXPECT_EQ(rest, "");
    EXPECT_EQ(u::popToken(rest, "."), "");

    rest = "x";
    EXPECT_EQ(u::popToken(rest, "."), "x");
    EXPECT_EQ(rest, "");

    rest = ae + "b";
    EXPECT_EQ(u::popToken(rest, ""), "");
    EXPECT_EQ(rest, "b");  // an empty delimiter drops the first code point
}

TEST(Utf8Split, PopLastToken)
{
    std::string text = "12:30";
    EXPECT_EQ(u::popLastToken(text, ":"), "30");
    EXPECT_EQ(text, "12");
    EXPECT_EQ(u::popLastToken(text, ":"), "12");
    EXPECT_EQ(text, "");
    text = "a/b.c";
    // The delimiters are a set here too: the '.' is the last of them, so the '/' stays in the
    // text.
    EXPECT_EQ(u::popLastToken(text, "/."), "c");
    EXPECT_EQ(text, "a/b");
}

TEST(Utf8Edit, Trimming)
{
    const std::string ws = u::whitespaceChars;
    // Blanks inside the text stay; trimming works on the two ends only.
    EXPECT_EQ(u::trimString(" \t a b \r\n", ws), "a b");
    EXPECT_EQ(u::trimLeft("  a ", ws), "a ");
    EXPECT_EQ(u::trimRight("  a ", ws), "  a");
    EXPECT_EQ(u::trimRight("   ", ws), "");
    EXPECT_EQ(u::trimString("", ws), "");
    EXPECT_EQ(u::trimString(ae + "x" + ae, ae), "x");
    std::string text = "  x  ";
    // Returns its own argument, not a copy, so calls can be chained.
    EXPECT_EQ(&u::trimInPlace(text, ws), &text);
    EXPECT_EQ(text, "x");
}

TEST(Utf8Edit, Padding)
{
    EXPECT_EQ(u::padLeft("7", 3, '0'), "007");
    EXPECT_EQ(u::padLeft("1234", 3, '0'), "1234");
    // The width counts code points: ä is 1 of 3 although it takes two bytes, so two dots are
    // added.
    EXPECT_EQ(u::padRight(ae, 3, '.'), ae + "..");
    EXPECT_EQ(u::padLeft("x", 2, 0x20AC), euro + "x");
}

TEST(Utf8Edit, ReplaceAndRemove)
{
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(u::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(u::replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(u::replaceAll("a.b.c", ".", ""), "abc");
    // Removal goes on until no occurrence is left: taking "ab" out of "aabb" joins a new "ab",
    // which goes as well.
    EXPECT_EQ(u::removeAll("aabb", "ab"), "");
    EXPECT_EQ(u::removeAll("xaabby", "ab"), "xy");
    EXPECT_EQ(u::removeAll("abc", ""), "abc");
    EXPECT_EQ(u::removeChar("1 234 5", ' '), "12345");
    // The character is given as a code point, 0x00E4 for ä, not as a byte.
    EXPECT_EQ(u::removeChar("a" + ae + "b", 0x00E4), "ab");
    EXPECT_EQ(u::removeChars("a-b_" + ae + "c", "-_" + ae), "abc");
    EXPECT_EQ(u::removeChars("", "x"), "");
    std::string text = "a b";
    EXPECT_EQ(u::removeCharsInPlace(text, " "), "ab");
    EXPECT_EQ(text, "ab");
}

TEST(Utf8Edit, KeepOnlyClassesOfCharacters)
{
    const std::string mixed = "A-1 \xC3\x84\xC3\x9F\xC3\xA9" "z9";  // A-1 Äßé z9
    EXPECT_EQ(u::keepDigits(mixed), "19");
    // Letters are the ASCII ones here; the German variant below also keeps Ä and ß but still drops
    // é.
    EXPECT_EQ(u::keepLettersAndDigits(mixed), "A1z9");
    EXPECT_EQ(u::keepGermanLettersAndDigits(mixed), "A1\xC3\x84\xC3\x9F" "z9");
}

TEST(Utf8Edit, JoiningAndAffixes)
{
    using V = std::vector<std::string>;
    // An empty list gives a visible placeholder text, not an empty string.
    EXPECT_EQ(u::joinWithOder(V{}), "{ leer! }");
    EXPECT_EQ(u::joinWithOder(V{"a"}), "a");
    EXPECT_EQ(u::joinWithOder(V{"a", "b"}), "a oder b");
    EXPECT_EQ(u::joinWithOder(V{"a", "b", "c", "d"}), "a, b, c oder d");
    // The separator follows each element, the last one included, and the elements come in sorted
    // order.
    EXPECT_EQ(u::joinSet({"b", "a"}, ";"), "a;b;");
    EXPECT_EQ(u::joinSet({}, ";"), "");
    EXPECT_EQ(u::ensurePrefix("b", "/"), "/b");
    EXPECT_EQ(u::ensurePrefix("/b", "/"), "/b");
    EXPECT_EQ(u::ensureSuffix("a", "/"), "a/");
    EXPECT_EQ(u::ensureSuffix("a/", "/"), "a/");
}

TEST(Utf8Edit, DigitSum)
{
    EXPECT_EQ(u::digitSum(""), 0);
    // 1 + 2 + 9 = 12; characters other than digits add nothing.
    EXPECT_EQ(u::digitSum("12a9"), 12);
    EXPECT_EQ(u::digitSum(ae + "7"), 7);
}

} // namespace
