/*
 * Checks the Regex wrapper around PCRE2 together with RegexIterator, which walks over the matches
 * of one subject. A test compiles a pattern, binds it to a subject, calls first and then next
 * until it returns false, and reads groups, prefix and suffix of the current match in between. The
 * second constructor argument switches between UTF-8 and plain byte matching, and an optional
 * third one passes PCRE2 compile options.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "util/Regex.h"

// Must stand before the include: pcre2.h uses it to map its generic names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace util = oska::util;

namespace {

TEST(Regex, InvalidPatternThrowsWithThePatternInTheMessage)
{
    try {
        util::Regex regex("(a", false);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern (a nicht valide");
    }
}

// The prefix starts where the previous match ended, not at the start of the subject. In "x1y22z"
// the matches cover bytes 1 to 2 and 3 to 5, end exclusive, so the second prefix is "y" alone.
TEST(Regex, IteratesMatchesWithPrefixAndSuffix)
{
    const util::Regex regex("\\d+", false);
    const std::string subject = "x1y22z";
    util::RegexIterator it(regex, subject);
    ASSERT_TRUE(it.first());
    EXPECT_EQ(it.group(0), "1");
    EXPECT_EQ(it.prefix(), "x");
    EXPECT_EQ(it.suffix(), "y22z");
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.group(0), "22");
    EXPECT_EQ(it.prefix(), "y");
    EXPECT_EQ(it.suffix(), "z");
    EXPECT_EQ(it.groupRange(0).start, 3u);
    EXPECT_EQ(it.groupRange(0).end, 5u);
    EXPECT_FALSE(it.next());
    EXPECT_EQ(it.group(0), "22");  // the state stays after the last match
    ASSERT_TRUE(it.first());       // and the iteration can restart
    EXPECT_EQ(it.group(0), "1");
}

TEST(Regex, RebuildsTextFromPrefixGroupAndSuffix)
{
    // The way placeholders of the form $name.Wert$ are replaced in a print block.
    const util::Regex regex("\\$([A-Za-z0-9_]+)\\.Wert\\$", true);
    const std::string subject = "Betrag: $E1.Wert$ EUR, Jahr $E2.Wert$.";
    util::RegexIterator it(regex, subject);
    std::string rebuilt;
    // Starts as the complete subject, so that a text without a match would be rebuilt unchanged.
    // Because prefixes do not overlap, joining them with the replacements and adding the last
    // suffix loses and repeats nothing.
    std::string rest = subject;
    for (bool found = it.first(); found; found = it.next()) {
        rebuilt += it.prefix() + "<" + it.group(1) + ">";
        rest = it.suffix();
    }
    EXPECT_EQ(rebuilt + rest, "Betrag: <E1> EUR, Jahr <E2>.");
}

// The count includes group 0, so a pattern without captures reports 1 and "(a)|(b)" reports 3. A
// group in the branch that was not taken reads as empty, just like a number the pattern does not
// have; neither is an error.
TEST(Regex, GroupsThatAreUnsetOrUnknownAreEmpty)
{
    const util::Regex plain("ab", false);
    const std::string subject = "xab";
    util::RegexIterator it(plain, subject);
    ASSERT_TRUE(it.first());
    EXPECT_EQ(it.groupCount(), 1u);
    EXPECT_EQ(it.group(1), "");
    EXPECT_EQ(it.groupRange(1).start, 0u);
    EXPECT_EQ(it.groupRange(1).end, 0u);

    const util::Regex alternatives("(a)|(b)", false);
    const std::string one = "a";
    util::RegexIterator alt(alternatives, one);
    ASSERT_TRUE(alt.first());
    EXPECT_EQ(alt.groupCount(), 3u);
    EXPECT_EQ(alt.group(1), "a");
    EXPECT_EQ(alt.group(2), "");
}

TEST(Regex, MatchesWhole)
{
    const util::Regex digits("\\d+", false);
    const std::string whole = "123", partial = "123a";
    EXPECT_TRUE(util::RegexIterator(digits, whole).matchesWhole());
    EXPECT_FALSE(util::RegexIterator(digits, partial).matchesWhole());
    const util::Regex alternation("a|ab", false);
    const std::string ab = "ab";
    EXPECT_FALSE(util::RegexIterator(alternation, ab).matchesWhole());  // the leftmost match is "a"
}

// PCRE2 checks the subject in UTF mode before matching, so the cut-off byte at the end spoils the
// match of the 'a' in front of it. In byte mode the same subject matches.
TEST(Regex, InvalidUtf8SubjectYieldsNoMatch)
{
    const util::Regex regex("a", true);
    const std::string subject = "a\xC3";
    util::RegexIterator it(regex, subject);
    EXPECT_FALSE(it.first());
    const util::Regex bytes("a", false);
    util::RegexIterator byteIt(bytes, subject);
    EXPECT_TRUE(byteIt.first());
}

TEST(Regex, LineEndsAreCrLfOrAny)
{
    // ANYCRLF: "$" before CR and before LF, "." does not match CR.
    const util::Regex lineEnd("x$", false, PCRE2_MULTILINE);
    const std::string crText = "ax\rb";
    EXPECT_TRUE(util::RegexIterator(lineEnd, crText).first());
    const util::Regex anyLine("a\\Rb", false);
    const std::string crlf = "a\r\nb";
    EXPECT_TRUE(util::RegexIterator(anyLine, crlf).matchesWhole());
}

// After an empty match the iterator has to step over a complete character. The subject has 'a' at
// byte 0, a two-byte character at 1 and "xx" at 3, which gives empty matches at 0 and 1, "xx" at 3
// and a last empty match at the end, 5. A step of one byte from 1 would land inside the character.
TEST(Regex, EmptyMatchesMoveOn)
{
    const util::Regex regex("x*", true);
    const std::string subject = "a\xC3\xA4" "xx";
    util::RegexIterator it(regex, subject);
    std::vector<std::string> matches;
    // The bound of 10 ends the loop, and fails the comparison, should the iterator stop advancing.
    for (bool found = it.first(); found && matches.size() < 10; found = it.next())
        matches.push_back(it.group(0));
    EXPECT_EQ(matches, (std::vector<std::string>{"", "", "xx", ""}));
}

TEST(Regex, UnicodeVersion)
{
    const std::string version = util::getUnicodeVersion();
    EXPECT_FALSE(version.empty());
    EXPECT_NE(version.find('.'), std::string::npos);
    // PCRE2 counts the terminating zero in the length it reports for this text; it must not become
    // part of the string.
    EXPECT_NE(version.back(), '\0');
}

} // namespace
