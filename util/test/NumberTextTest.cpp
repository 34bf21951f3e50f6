/*
 * Checks the handling of numbers written the German way, with a comma for decimals and dots
 * between thousands. The first tests cover functions that turn text into cleaner text: signs,
 * padding, leading zeros and grouping. Then come the yes-or-no checks, and finally conversions to
 * and from numeric types. The lenient conversions don't throw on bad text but answer 0, so a
 * caller that must tell 0 from rubbish has to classify the text first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/utf8str/NumberText.h"

namespace u = oska::util::utf8str;

namespace {

TEST(GermanNumberText, PrepareNumberText)
{
    // Blanks around the sign go, a plus is dropped, and a 0 is put in front when the rest doesn't
    // start with a digit. This also applies to "abc", so the result isn't necessarily a number.
    // Blank text stays empty.
    const struct {
        std::string in, out;
    } cases[] = {{"- ,5", "-0,5"}, {"+3", "3"}, {"-", "-0"}, {",25", "0,25"}, {"  ", ""},
                 {" 12,5 ", "12,5"}, {"+ 7", "7"}, {"abc", "0abc"}};
    for (const auto& c : cases)
        EXPECT_EQ(u::prepareNumberText(c.in), c.out) << '"' << c.in << '"';
}

TEST(GermanNumberText, SignHelpers)
{
    EXPECT_EQ(u::stripSign(" - 12 "), "12");
    EXPECT_EQ(u::stripSign("+-1"), "-1");  // one sign only
    // A sign without digits becomes "0", so the result is not empty.
    EXPECT_EQ(u::unsignedPart(" - "), "0");
    EXPECT_EQ(u::unsignedPart("+42"), "42");
    EXPECT_EQ(u::signedNumberText(" -12 "), "-12");
    EXPECT_EQ(u::signedNumberText("+12"), "12");
    EXPECT_EQ(u::signedNumberText(""), "0");
}

// The width counts digits without the sign: "-5" at width 3 gives "-005". Longer text is returned
// uncut.
TEST(GermanNumberText, ZeroPad)
{
    const struct {
        std::string in;
        std::size_t width;
        std::string out;
    } cases[] = {{"-5", 3, "-005"}, {"+7", 2, "07"}, {"", 2, "00"}, {"123", 2, "123"}, {" 9 ", 4, "0009"}};
    for (const auto& c : cases)
        EXPECT_EQ(u::zeroPad(c.in, c.width), c.out) << c.in;
    EXPECT_EQ(u::zeroPadUnsigned("-5", 3), "005");
}

TEST(GermanNumberText, NormalizeNumberString)
{
    // Leading zeros go, except the one before the comma or the last one left. ",5" gets no zero
    // added, and "-0" keeps its sign.
    const struct {
        std::string in, out;
    } cases[] = {{" 007,50 ", "7,50"}, {"000", "0"}, {"0,5", "0,5"}, {"00,5", "0,5"}, {"+12", "12"},
                 {"", "0"}, {"-0", "-0"}, {",5", ",5"}, {"-007", "-7"}};
    for (const auto& c : cases)
        EXPECT_EQ(u::normalizeNumberString(c.in), c.out) << '"' << c.in << '"';
}

TEST(GermanNumberText, InsertThousandsSeparators)
{
    // Groups of three are counted leftwards from the last comma. In "1234,5,67" the part before it
    // is "1234,5", where the first comma counts as a character, hence "123.4,5,67". Text before a
    // minus is dropped.
    const struct {
        std::string in, out;
    } cases[] = {{"1234567,891", "1.234.567,891"}, {"-1234", "-1.234"}, {"123", "123"}, {"", ""},
                 {"1000", "1.000"}, {"123456", "123.456"}, {"x-1234", "-1.234"}, {"1234,5,67", "123.4,5,67"}};
    for (const auto& c : cases)
        EXPECT_EQ(u::insertThousandsSeparators(c.in), c.out) << c.in;
}

TEST(GermanNumberText, Classification)
{
    // The edge cases don't follow the names: a lone "-" is numeric, and empty text passes
    // isDigitsOnly although it is neither numeric nor an integer. A dot makes text non-numeric,
    // even as a thousands separator.
    const struct {
        std::string text;
        bool numeric, integer, digitsOnly, twoDecimals;
    } cases[] = {
        {"-1,5", true, false, false, false},
        {"12", true, true, true, false},
        {"1,", true, false, false, false},
        {",5", true, false, false, false},
        {"12,50", true, false, false, true},
        {" -12,50 ", true, false, false, true},
        {"12,5", true, false, false, false},
        {"1.000", false, false, false, false},
        {"1,2,3", false, false, false, false},
        {"a", false, false, false, false},
        {"-", true, false, false, false},
        {"", false, false, true, false},
        {"+7", true, true, false, false},
        {"\xC3\xA4", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(u::isNumeric(c.text), c.numeric) << c.text;
        EXPECT_EQ(u::isInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(u::isDigitsOnly(c.text), c.digitsOnly) << c.text;
        EXPECT_EQ(u::hasTwoDecimals(c.text), c.twoDecimals) << c.text;
    }
}

TEST(GermanNumberText, FormatDouble)
{
    EXPECT_EQ(u::formatDouble(3.14159, 2), "3,14");
    EXPECT_EQ(u::formatDouble(-0.5, 1), "-0,5");
    EXPECT_EQ(u::formatDouble(2.0, 0), "2");
    // 1e300 has 301 digits before the comma, and all of them must be printed.
    EXPECT_EQ(u::formatDouble(1e300, 0).size(), 301u);  // beyond the fixed area, still whole
}

TEST(GermanNumberText, LenientConversions)
{
    EXPECT_EQ(u::getDecimalPoint(), ".");  // the tests run under the classic locale
    EXPECT_DOUBLE_EQ(u::toDoubleLenient("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(u::toDoubleLenient(" -,5 "), -0.5);
    EXPECT_DOUBLE_EQ(u::toDoubleLenient("x"), 0.0);
    // Grouped text isn't numeric, so it gives 0 and neither 1 nor 1000. Separators have to be
    // removed before converting.
    EXPECT_DOUBLE_EQ(u::toDoubleLenient("1.000"), 0.0);
    EXPECT_FLOAT_EQ(u::toFloatLenient("2,25"), 2.25f);
    // 1e60 lies far above the float maximum of about 3.4e38 and becomes infinity.
    EXPECT_TRUE(std::isinf(u::toFloatLenient("1" + std::string(60, '0'))));

    // Decimals are cut towards zero, so "-12,7" gives -12. Twenty nines exceed the 64-bit range of
    // about 9.2e18 and stop at its largest or smallest value.
    const struct {
        std::string text;
        std::int64_t value;
    } cases[] = {{"-12,7", -12}, {",5", 0}, {"abc", 0}, {"42", 42}, {" +8 ", 8},
                 {std::string(20, '9'), std::numeric_limits<std::int64_t>::max()},
                 {"-" + std::string(20, '9'), std::numeric_limits<std::int64_t>::min()}};
    for (const auto& c : cases)
        EXPECT_EQ(u::toInt64Lenient(c.text), c.value) << c.text;
}

} // namespace
