// URL encoding, byte-order marks, bounded formatting and the scrambler.
#include "util/ByteOrderMark.h"
#include "util/FormatText.h"
#include "util/TextScrambler.h"
#include "util/UrlEncoding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace oska::util::utf8str;

// The table is used in both directions, so each escape must be written exactly as shown, with
// upper-case hex digits. 0x7F stays unescaped while 0x1F becomes "%1F".
TEST(UrlEncoding, EncodeEscapesSpecialAndNonAsciiBytes) {
    struct Case { std::string in; std::string out; };
    const Case cases[] = {
        {"a b/\xC3\xA4", "a%20b%2F%C3%A4"},
        {"$&+,/:;=?@ #%", "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25"},
        {"\x7F~\x1F", "\x7F~%1F"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(urlEncode(c.in), c.out) << c.in;
        EXPECT_EQ(urlDecode(c.out), c.in) << c.out;
    }
}

// Up to two characters after '%' are read as a hexadecimal number with the leniency of std::stoi.
// A single digit is enough, and a sign is accepted: "-1" becomes the byte FF. A '+' stays a plus
// and does not turn into a space.
TEST(UrlEncoding, DecodeReadsLikeStoi) {
    EXPECT_EQ(urlDecode("%4"), std::string(1, '\x04'));
    EXPECT_EQ(urlDecode("a+b"), "a+b");
    EXPECT_EQ(urlDecode("%4gz"), std::string("\x04z"));   // reading stops at g, i moves by 3
    EXPECT_EQ(urlDecode("%-1"), std::string(1, '\xFF'));
    // In each of these no number starts directly after the '%'; in "%%41" the characters read are
    // "%4".
    for (const char* bad : {"%", "x%", "%zz", "%%41"}) {
        try {
            urlDecode(bad);
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid stoi argument");
        }
    }
}

TEST(ByteOrderMark, Signatures) {
    struct Case { const char* bytes; int expected; };
    // A signature must be complete to count: "+/v" equals the first three bytes of 2B 2F 76 38 but
    // lacks the fourth. A null pointer is answered with 0.
    const Case cases[] = {
        {"\xEF\xBB\xBFtext", 1}, {"\xFE\xFF", 1}, {"\xFF\xFEx", 1}, {"\xF7\x64\x4C", 1},
        {"\x2B\x2F\x76\x38", 1}, {"\x2B\x2F\x76\x2F", 1}, {"\xDD\x73\x66\x73", 1},
        {"+/v", 0}, {"\xEF\xBB", 0}, {"plain", 0}, {"", 0}, {nullptr, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(hasByteOrderMark(c.bytes), c.expected) << (c.bytes ? c.bytes : "null");
}

TEST(FormatText, CutsToMaximum) {
    EXPECT_EQ(formatText(3, "%d", 12345), "123");
    EXPECT_EQ(formatText(10, "%s-%d", "ab", 7), "ab-7");
    EXPECT_EQ(formatText(0, "%d", 1), "");
    EXPECT_EQ(formatText(5, "%s", ""), "");
    // A missing format is the case under test, not a format taken from outside.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-security"
#endif
    const char* noFormat = nullptr;
    EXPECT_EQ(formatText(5, noFormat), "");
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
}

TEST(TextScrambler, RoundTripsAndDoublesLength) {
    // The explicit length keeps the leading NUL in the text, which a plain literal would end at.
    const std::string texts[] = {"", "a", "ab", "abc", "Geheimnis 123", std::string("\0\xFF\x80x", 4),
                                 std::string(300, 'z')};
    for (const std::string& t : texts) {
        std::string s = scrambleText(t);
        EXPECT_EQ(s.size(), 2 * t.size());
        EXPECT_EQ(unscrambleText(s), t);
        // A single character may turn up by chance among the two scrambled ones, so the check
        // starts at two.
        if (t.size() > 1) {
            EXPECT_EQ(s.find(t), std::string::npos) << "text must not stand in its scrambled form";
        }
    }
    // Scrambled texts have an even length; an odd one gives an empty result instead of an
    // exception.
    EXPECT_EQ(unscrambleText("abc"), "");
    EXPECT_EQ(unscrambleText(""), "");
}

} // namespace
