// Cutting text between UTF-8 characters, and the message quotes that cut there.
#include "util/utf8str/Utf8Boundary.h"
#include "util/MessageText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using oska::util::quoteForMessage;
using oska::util::utf8str::sequenceBoundaryAtOrBefore;

TEST(Utf8Boundary, NoWellFormedCharacterIsSplit)
{
    struct Case {
        std::string text;
        std::size_t pos;
        std::size_t boundary;
    };
    const Case cases[] = {
        {"abc", 2, 2},
        {"abc", 3, 3},
        {"abc", 9, 3},
        {"", 0, 0},
        {"a\xC3\xA4", 2, 1}, // inside a two-byte character
        {"a\xC3\xA4"
         "b",
         3, 3},                 // just after it
        {"\xE2\x9C\x93", 1, 0}, // inside a three-byte character
        {"\xE2\x9C\x93", 2, 0},
        {"x\xF0\x9F\x98\x80", 4, 1}, // at the last byte of a four-byte character
        {"x\xF0\x9F\x98\x80"
         "y",
         5, 5},
        {"a\x80\x80\x80", 2, 2}, // stray continuation bytes are no character
        {"a\xC0\xAF"
         "b",
         2, 2}, // an overlong form neither
        {"a\xE2\x9C"
         "b",
         2, 2}, // nor a truncated sequence
    };
    for (const Case& c : cases)
        EXPECT_EQ(sequenceBoundaryAtOrBefore(c.text, c.pos), c.boundary) << c.text << " at " << c.pos;
}

TEST(MessageText, LongTextsAreCutBetweenCharacters)
{
    EXPECT_EQ(quoteForMessage("abcd", 4), "abcd");
    EXPECT_EQ(quoteForMessage("abcde", 4), "abcd...");
    EXPECT_EQ(quoteForMessage("abc\xC3\xA4", 4), "abc...");
    EXPECT_EQ(quoteForMessage(std::string(300, 'n')), std::string(200, 'n') + "...");
}

} // namespace
