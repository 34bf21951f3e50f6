// The file API's conversions between UTF-8 and UTF-16.
#include "util/platform/CodePageConversion.h"
#include "util/platform/WindowsErrorCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace oska::util::platform;

// The characters sit on the edges of each UTF-8 length: U+007F is the last one-byte character,
// U+07FF the last of two, U+0800 and U+FFFF bound three, U+10000 and U+10FFFF four. The four-byte
// ones must come out as surrogate pairs.
TEST(CodePageConversion, WellFormedUtf8BecomesUtf16)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"A\x7F", u"A\x7F"},
        {"\xC3\xA4\xDF\xBF", u"\u00E4\u07FF"},
        {"\xE0\xA0\x80\xEF\xBF\xBF", u"\u0800\uFFFF"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"},
    };
    for (const Case& c : cases) {
        std::u16string out;
        EXPECT_EQ(utf8ToUtf16(c.utf8, out), kErrorSuccess) << c.utf8;
        EXPECT_EQ(out, c.utf16) << c.utf8;
    }
}

TEST(CodePageConversion, IllFormedUtf8IsNoTranslation)
{
    // The overlong forms decode to values that a shorter form already covers: C0 AF would be
    // U+002F, E0 9F BF U+07FF and F0 8F BF BF U+FFFF. ED A0 80 would be U+D800.
    const std::string cases[] = {
        "\x80", // a continuation byte first
        "\xC3", // truncated
        "\xE2\x9C",
        "\xC0\xAF", // overlong
        "\xE0\x9F\xBF",
        "\xF0\x8F\xBF\xBF",
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF5\x80\x80\x80",
        "a\xC3(", // a lead without its continuation
    };
    for (const std::string& c : cases) {
        std::u16string out;
        EXPECT_EQ(utf8ToUtf16(c, out), kErrorNoUnicodeTranslation) << c;
    }
}

} // namespace
