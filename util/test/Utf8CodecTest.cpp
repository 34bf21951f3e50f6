/*
 * Checks the UTF-8 codec, whose CodePoint functions handle sequences of one to three bytes, that
 * is, code points up to U+FFFF. Decoding reports undecodable input through the value 0xFFFF and
 * moves on by one byte, so a loop over damaged text still ends. The other tests cover writing,
 * stepping forwards and backwards, counting, validation and the ASCII classes. Positions are byte
 * offsets, with npos for "no such position". appendCodePoint stands apart: it takes 32-bit values
 * and also writes four-byte sequences.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "util/utf8str/AppendCodePoint.h"
#include "util/utf8str/Utf8Codec.h"

namespace u = oska::util::utf8str;

namespace {

struct DecodeCase {
    std::string text;
    std::size_t start;
    u::CodePoint expected;
    std::size_t nextPos;
};

class NextCodePoint : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(NextCodePoint, DecodesAndAdvances)
{
    const DecodeCase& c = GetParam();
    // A copy, because the call advances its argument, and the parameter object is const.
    std::size_t pos = c.start;
    EXPECT_EQ(u::nextCodePoint(pos, c.text), c.expected);
    EXPECT_EQ(pos, c.nextPos);
}

// A broken sequence costs one byte however long it claims to be: E2 82 without its third byte
// moves the position to 1, not 2. At or beyond the end the position becomes npos, which is how a
// caller tells the end of the text from a bad byte.
INSTANTIATE_TEST_SUITE_P(Utf8, NextCodePoint, ::testing::Values(
    DecodeCase{"a", 0, 'a', 1},
    DecodeCase{"\xC3\xA4", 0, 0x00E4, 2},
    DecodeCase{"\xE2\x82\xAC!", 0, 0x20AC, 3},
    DecodeCase{"\xC3", 0, 0xFFFF, 1},             // cut off
    DecodeCase{"\xE2\x82", 0, 0xFFFF, 1},         // cut off
    DecodeCase{"\xC3" "a", 0, 0xFFFF, 1},         // continuation missing
    DecodeCase{"\xA4", 0, 0xFFFF, 1},             // lone continuation byte
    DecodeCase{"\xFF", 0, 0xFFFF, 1},
    DecodeCase{"ab", 2, 0xFFFF, u::npos},         // at the end
    DecodeCase{"ab", 7, 0xFFFF, u::npos}));

TEST(Utf8Codec, FourByteSequenceIsFourUndecodableBytes)
{
    const std::string text = "\xF0\x9F\x98\x80";
    std::size_t pos = 0;
    for (std::size_t expectedPos = 1; expectedPos <= 4; ++expectedPos) {
        EXPECT_EQ(u::nextCodePoint(pos, text), 0xFFFF);
        EXPECT_EQ(pos, expectedPos);
    }
}

// The values sit on both sides of each length change, 7F/80 and 7FF/800. For 20AC the bits split
// into 2, 02 and 2C, giving E2 82 AC.
TEST(Utf8Codec, WriteUtf8EncodesOneToThreeBytes)
{
    const struct {
        u::CodePoint c;
        std::string bytes;
    } cases[] = {{'A', "A"}, {0x7F, "\x7F"}, {0x80, "\xC2\x80"}, {0x7FF, "\xDF\xBF"},
                 {0x800, "\xE0\xA0\x80"}, {0x20AC, "\xE2\x82\xAC"}, {0xFFFF, "\xEF\xBF\xBF"}};
    for (const auto& c : cases) {
        std::ostringstream out;
        u::writeUtf8(out, c.c);
        EXPECT_EQ(out.str(), c.bytes) << c.c;
        std::size_t pos = 0;
        // For U+FFFF the decoded value equals the one that marks undecodable bytes, so the value
        // alone does not tell the two apart.
        EXPECT_EQ(u::nextCodePoint(pos, c.bytes), c.c);
    }
}

TEST(Utf8Codec, AppendCodePointEncodesEveryLength)
{
    const std::pair<uint32_t, std::string> cases[] = {
        {0x41, "A"},           {0x7F, "\x7F"},          {0x80, "\xC2\x80"},         {0xE4, "\xC3\xA4"},
        {0x7FF, "\xDF\xBF"},   {0x800, "\xE0\xA0\x80"}, {0x20AC, "\xE2\x82\xAC"},   {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"}, {0x1F600, "\xF0\x9F\x98\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
    for (const auto& [cp, expected] : cases) {
        // The existing "x" shows that the function appends and does not overwrite.
        std::string out = "x";
        u::appendCodePoint(out, cp);
        EXPECT_EQ(out, "x" + expected) << cp;
    }
}

// The characters start at bytes 0, 1 and 3, and the text ends at 6. Stepping forward first yields
// the end position 6 and only from there npos. Stepping back finds the character before the given
// position, and npos as the argument means the end of the text.
TEST(Utf8Codec, NextAndLastCodePointPositions)
{
    const std::string text = "a\xC3\xA4\xE2\x82\xAC";  // a ä €
    EXPECT_EQ(u::nextCodePointPos(0, text), 1u);
    EXPECT_EQ(u::nextCodePointPos(1, text), 3u);
    EXPECT_EQ(u::nextCodePointPos(3, text), 6u);
    EXPECT_EQ(u::nextCodePointPos(6, text), u::npos);
    EXPECT_EQ(u::lastCodePointStart(u::npos, text), 3u);
    EXPECT_EQ(u::lastCodePointStart(3, text), 1u);
    EXPECT_EQ(u::lastCodePointStart(1, text), 0u);
    EXPECT_EQ(u::lastCodePointStart(0, text), u::npos);
    EXPECT_EQ(u::lastCodePointStart(u::npos, ""), u::npos);
}

TEST(Utf8Codec, LengthCountsCodePointsOrBytesWhenUndecodable)
{
    EXPECT_EQ(u::lengthUtf8(""), 0u);
    // The literal is split because a hex escape takes in as many hex digits as follow, and 'b' is
    // one.
    EXPECT_EQ(u::lengthUtf8("\xC3\xA4" "b"), 2u);
    EXPECT_EQ(u::lengthUtf8("\xE2\x82\xAC"), 1u);
    EXPECT_EQ(u::lengthUtf8("\xFF" "abc"), 4u);
    EXPECT_EQ(u::lengthUtf8("ab\xC3"), 3u);
}

// For valid text the position is that of the last byte, so "abc" gives 2, and npos for empty text.
// For invalid text it is the byte where decoding broke: 2 in 61 C3 62, where a continuation was
// expected. A sequence cut off by the end reports the last byte present.
TEST(Utf8Codec, IsValidUtf8ReportsTheErrorPosition)
{
    const struct {
        std::string text;
        bool valid;
        std::size_t errorPos;
    } cases[] = {
        {"", true, u::npos},
        {"abc", true, 2},
        {"a\xC3\xA4", true, 2},
        {"a\xC3" "b", false, 2},       // continuation expected
        {"a\x80", false, 1},           // stray continuation
        {"\xF0\x9F\x98\x80", false, 0},  // four-byte lead
        {"ab\xE2\x82", false, 3},      // cut off at the end
    };
    for (const auto& c : cases) {
        // Reset for each case, so that a position left over from the previous one cannot satisfy
        // the check.
        std::size_t errorPos = 0;
        EXPECT_EQ(u::isValidUtf8(c.text, &errorPos), c.valid) << c.text;
        EXPECT_EQ(errorPos, c.errorPos) << c.text;
    }
    EXPECT_TRUE(u::isValidUtf8("x"));
}

TEST(Utf8Codec, CharacterClasses)
{
    EXPECT_TRUE(u::isDigitChar(u'0'));
    EXPECT_TRUE(u::isDigitChar(u'9'));
    EXPECT_FALSE(u::isDigitChar(u'a'));
    EXPECT_FALSE(u::isDigitChar(0x0660));  // Arabic-Indic zero is not ASCII
    EXPECT_TRUE(u::isAsciiLetter(u'Z'));
    EXPECT_TRUE(u::isAsciiLetter(u'a'));
    // '[' directly follows 'Z' in ASCII, so it catches an upper bound that is one too high.
    EXPECT_FALSE(u::isAsciiLetter(u'['));
    EXPECT_FALSE(u::isAsciiLetter(0x00E4));
    EXPECT_TRUE(u::isAsciiLetterOrDigit(u'5'));
    EXPECT_FALSE(u::isAsciiLetterOrDigit(u'-'));
}

} // namespace
