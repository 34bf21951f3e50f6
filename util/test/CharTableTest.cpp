/*
 * Pins down the character table and the functions for case mapping, comparison and permitted
 * characters. Parameterized rows check single characters and strings, while the layout tests fix
 * row positions and totals of the whole table. Adding or removing table rows therefore means
 * updating the counts, the end row's index and the dumped indexes together. Non-ASCII input is
 * spelled as UTF-8 bytes, so the tests do not depend on the source encoding.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/CharTable.h"
#include "util/utf8str/PermittedChars.h"

namespace u = oska::util::utf8str;
using Cat = u::CharCategory;
using Sub = u::CharSubcategory;

namespace {

// Expected properties of one code point. A 0 in latin9 or caseMapping and an empty decomposition
// stand for no such value.
struct TellingRow {
    u::CodePoint codePoint;
    Cat category;
    Sub subcategory;
    std::uint16_t latin9;
    std::uint16_t permitted;
    u::CodePoint caseMapping;
    std::string decomposition;
};

class CharTableRow : public ::testing::TestWithParam<TellingRow> {};

TEST_P(CharTableRow, MatchesTheUnicodeProperties)
{
    const TellingRow& r = GetParam();
    const u::CharInfo& info = u::getCharInfo(r.codePoint);
    EXPECT_EQ(info.codePoint, r.codePoint);
    EXPECT_EQ(info.category, r.category);
    EXPECT_EQ(info.subcategory, r.subcategory);
    EXPECT_EQ(info.latin9Code, r.latin9);
    EXPECT_EQ(info.permitted, r.permitted);
    EXPECT_EQ(info.caseMapping, r.caseMapping);
    // The decomposition is read as zero-terminated UTF-8 and compared byte by byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.decomposition)), r.decomposition);
}

// U+0160 and U+20AC have Latin-9 codes that differ from their code points. U+01D5 decomposes by
// one step only, to U+00DC and a macron. U+1E9E maps to U+00DF, but U+00DF has no mapping back.
INSTANTIATE_TEST_SUITE_P(Unicode, CharTableRow, ::testing::Values(
    TellingRow{0x0009, Cat::Control, Sub::Control, 0x09, 0, 0, ""},
    TellingRow{0x0041, Cat::Letter, Sub::Uppercase, 0x41, 1, 0x0061, ""},
    TellingRow{0x00A0, Cat::Separator, Sub::SpaceSeparator, 0, 0, 0, ""},
    TellingRow{0x00C0, Cat::Letter, Sub::Uppercase, 0xC0, 1, 0x00E0, "A\xCC\x80"},
    TellingRow{0x00DF, Cat::Letter, Sub::Lowercase, 0xDF, 1, 0, ""},
    TellingRow{0x0160, Cat::Letter, Sub::Uppercase, 0xA6, 1, 0x0161, "S\xCC\x8C"},
    TellingRow{0x01D5, Cat::Letter, Sub::Uppercase, 0, 0, 0, "\xC3\x9C\xCC\x84"},
    TellingRow{0x01F0, Cat::Letter, Sub::Lowercase, 0, 0, 0, "j\xCC\x8C"},
    TellingRow{0x0391, Cat::Letter, Sub::Uppercase, 0, 0, 0, ""},
    TellingRow{0x1E9E, Cat::Letter, Sub::Uppercase, 0, 0, 0x00DF, ""},
    TellingRow{0x20AC, Cat::Symbol, Sub::Currency, 0xA4, 1, 0, ""},
    TellingRow{0x0030, Cat::Number, Sub::DecimalDigit, 0x30, 1, 0, ""},
    TellingRow{0x0301, Cat::Mark, Sub::NonspacingMark, 0, 0, 0, ""},
    TellingRow{0x2265, Cat::Symbol, Sub::Math, 0, 0, 0, ""}));

// The table has two parts: rows 0 to 511 sit at the index equal to their code point, and rows 512
// to 919 are listed in ascending order. Row 920 is the empty end row.
TEST(CharTable, LayoutOfIndexedAndListedRows)
{
    int emptyIndexed = 0;
    for (std::size_t i = 0; i < 512; ++i) {
        if (u::charTable[i].isEmpty()) {
            ++emptyIndexed;
            EXPECT_EQ(u::charTable[i].category, Cat::Empty);
        } else {
            EXPECT_EQ(u::charTable[i].codePoint, i);
        }
    }
    // So 373 indexed rows are filled; with the 408 listed ones the table describes 781 characters.
    EXPECT_EQ(emptyIndexed, 139);
    EXPECT_EQ(u::charTable[512].codePoint, 0x0212);
    EXPECT_EQ(u::charTable[919].codePoint, 0x2265);
    EXPECT_TRUE(u::charTable[920].isEmpty());
    // Strictly ascending order also rules out duplicates among the listed rows.
    for (std::size_t i = 513; i < 920; ++i)
        EXPECT_LT(u::charTable[i - 1].codePoint, u::charTable[i].codePoint) << i;

    int permitted = 0;
    for (const u::CharInfo& info : u::charTable)
        permitted += info.permitted;
    EXPECT_EQ(permitted, 186);
}

TEST(CharTable, UnknownCodePointsAnswerTheEndRow)
{
    EXPECT_TRUE(u::getCharInfo(0x0200).isEmpty());   // below 512, not in the repertoire
    // Comparing addresses demands the end row itself; another empty row would not pass.
    EXPECT_EQ(&u::getCharInfo(0x0215), &u::charTable[920]);
    EXPECT_EQ(&u::getCharInfo(0xFFFF), &u::charTable[920]);
    EXPECT_EQ(u::getCharInfo(0x0212).codePoint, 0x0212);
}

TEST(CharTable, DumpWritesTheRowIndexOfEveryCodePoint)
{
    std::ostringstream captured;
    // The dump goes to std::cout, so its buffer is swapped. It must be put back before captured is
    // destroyed, or std::cout would keep a dangling pointer.
    std::streambuf* previous = std::cout.rdbuf(captured.rdbuf());
    u::dumpCharTable();
    std::cout.rdbuf(previous);
    std::ostringstream after;
    std::cout.rdbuf(after.rdbuf());
    // A leftover hex base would print 1a for 26, and a leftover zero fill would print 007 for the
    // padded 7.
    std::cout << 26 << std::setw(3) << 7;  // the stream's number format is restored
    std::cout.rdbuf(previous);
    EXPECT_EQ(after.str(), "26  7");

    std::vector<std::string> lines;
    std::istringstream in(captured.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Sixteen entries per line for U+0000 to U+20AC: 8365 entries make 522 full lines and one of
    // 13.
    ASSERT_EQ(lines.size(), 0x20AD / 16 + 1);
    std::string first;
    // U+0000 to U+0008 have no row, which the dump shows as 0xffff.
    for (int i = 0; i < 9; ++i)
        first += "0xffff, ";
    first += "0x0009, 0x000a, 0xffff, 0xffff, 0x000d, 0xffff, 0xffff, ";
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[0x21].substr(0, 32), "0xffff, 0xffff, 0x0200, 0x0201, ");  // U+0210..U+0213
    EXPECT_EQ(lines.back().size(), 13 * 8u);  // U+20A0..U+20AC, no line end after the last
    // 0x0393 is row 915, four before U+2265 in row 919.
    EXPECT_EQ(lines.back().substr(12 * 8), "0x0393, ");  // U+20AC
}

struct CaseCase {
    std::string in, lower, upper;
};

class CaseMappingRow : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseMappingRow, MapsBothWays)
{
    const CaseCase& c = GetParam();
    EXPECT_EQ(u::toLowerUtf8(c.in), c.lower);
    EXPECT_EQ(u::toUpperUtf8(c.in), c.upper);
}

// The two mappings are not inverses, and the byte length may change: J with a combining caron
// composes to one character in lower case and stays two in upper case. The literals are split
// after \xFF because a following b would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Utf8, CaseMappingRow, ::testing::Values(
    CaseCase{"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\x84\xC3\x96\xC3\x9C"},  // ÄÖÜ
    CaseCase{"\xE1\xBA\x9E", "\xC3\x9F", "\xE1\xBA\x9E"},                        // ẞ -> ß, stays
    CaseCase{"\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},                                // ß has no partner
    CaseCase{"\xC3\xBF", "\xC3\xBF", "\xC5\xB8"},                                // ÿ -> Ÿ
    CaseCase{"\xC7\xB0", "\xC7\xB0", "J\xCC\x8C"},                               // ǰ -> J + caron
    CaseCase{"J\xCC\x8C", "\xC7\xB0", "J\xCC\x8C"},
    CaseCase{"j\xCC\x8C", "\xC7\xB0", "J\xCC\x8C"},
    CaseCase{"x\xCC\x8C", "x\xCC\x8C", "X\xCC\x8C"},                             // caron after another letter
    CaseCase{"\xCE\x91\xCE\x92\xCE\x93", "\xCE\x91\xCE\x92\xCE\x93", "\xCE\x91\xCE\x92\xCE\x93"},  // Greek
    CaseCase{"\xC4\x88", "\xC4\x88", "\xC4\x88"},                                // Ĉ has no mapping
    CaseCase{"\xE1\xBA\xAD", "\xE1\xBA\xAD", "\xE1\xBA\xAC"},                    // ậ -> Ậ, not back
    CaseCase{"\xE1\xBA\xAC", "\xE1\xBA\xAC", "\xE1\xBA\xAC"},
    CaseCase{"M\xC3\xBCller 12!", "m\xC3\xBCller 12!", "M\xC3\x9CLLER 12!"},
    CaseCase{"\xE2\x84\xA2", "\xE2\x84\xA2", "\xE2\x84\xA2"},                    // above U+20AC: unchanged
    CaseCase{"A\xFF" "b", "a\xFF" "b", "A\xFF" "B"},                             // undecodable bytes pass
    CaseCase{"j\xFF\xCC\x8C", "j\xFF\xCC\x8C", "J\xFF\xCC\x8C"},                // caron not after the j
    CaseCase{"", "", ""}));

TEST(CaseMapping, CompareIgnoreCase)
{
    // U+00DF is not expanded to ss, so these two spellings differ.
    EXPECT_NE(u::compareIgnoreCase("Stra\xC3\x9F" "e", "STRASSE"), 0);
    EXPECT_EQ(u::compareIgnoreCase("\xC3\x84RGER", "\xC3\xA4rger"), 0);
    // When one text is a prefix of the other, the shorter sorts first.
    EXPECT_LT(u::compareIgnoreCase("abc", "ABCD"), 0);
    EXPECT_GT(u::compareIgnoreCase("abd", "ABC"), 0);
    // Plain byte order would put B (0x42) before a (0x61); ignoring case reverses that.
    EXPECT_GT(u::compareIgnoreCase("B", "a"), 0);
}

TEST(CaseMapping, IsTrueText)
{
    for (const char* yes : {"Ja", "OK", "1", "TRUE", "yes"})
        EXPECT_EQ(u::isTrueText(yes), 1) << yes;
    // The whole text must match: a leading blank or one extra letter is enough to fail.
    for (const char* no : {" 1", "nein", "", "0", "jaa"})
        EXPECT_EQ(u::isTrueText(no), 0) << no;
}

TEST(PermittedChars, TableMode)
{
    std::size_t errorPos = 0;
    EXPECT_TRUE(u::checkPermittedChars("M\xC3\xBCller", true, errorPos));
    EXPECT_EQ(errorPos, u::npos);
    EXPECT_FALSE(u::checkPermittedChars("abc\xC2\xA0x", true, errorPos));
    // The position counts bytes and points at the first byte of the refused character, here after
    // the three of abc.
    EXPECT_EQ(errorPos, 3u);
    EXPECT_FALSE(u::checkPermittedChars("a\xE2\x84\xA2", true, errorPos));  // U+2122
    EXPECT_EQ(errorPos, 1u);
    EXPECT_FALSE(u::checkPermittedChars("\xC3", true, errorPos));  // undecodable
    EXPECT_EQ(errorPos, 0u);
    EXPECT_FALSE(u::checkPermittedChars("a\tb", true, errorPos));
    EXPECT_EQ(errorPos, 1u);
    // A value other than npos shows that success resets the position, even for empty text.
    errorPos = 7;
    EXPECT_TRUE(u::checkPermittedChars("", true, errorPos));
    EXPECT_EQ(errorPos, u::npos);
    EXPECT_TRUE(u::checkPermittedChars("\xE2\x82\xAC", true, errorPos));
}

TEST(PermittedChars, ByteModeUsesTheAutomatonAndLeavesTheErrorPosition)
{
    // The 42 must survive both successful and failing calls, so in this mode only the return value
    // tells the outcome.
    std::size_t errorPos = 42;
    EXPECT_TRUE(u::checkPermittedChars("a\tb", false, errorPos));
    // The same base letter passes with one mark and fails with another, so the combination
    // decides.
    EXPECT_TRUE(u::checkPermittedChars("C\xCC\x88", false, errorPos));   // C + diaeresis
    EXPECT_FALSE(u::checkPermittedChars("C\xCC\x81", false, errorPos));  // C + acute
    EXPECT_EQ(errorPos, 42u);
    EXPECT_TRUE(u::containsOnlyPermittedChars("C\xCC\x88", false));
    EXPECT_FALSE(u::containsOnlyPermittedChars("C\xCC\x88", true));  // the table knows no marks
}

TEST(PermittedChars, FindFirstNotPermitted)
{
    // With the flag set the tab passes; without it the tab is reported, and the answer is the
    // offset after it, 1.
    EXPECT_EQ(u::findFirstNotPermitted("\tx", true), u::npos);
    EXPECT_EQ(u::findFirstNotPermitted("\tx", false), 1u);
    EXPECT_EQ(u::findFirstNotPermitted("", false), u::npos);
    // Two bytes for ab and two for U+00A0 put the answer at 4.
    EXPECT_EQ(u::findFirstNotPermitted("ab\xC2\xA0" "c", false), 4u);  // just after U+00A0
    EXPECT_EQ(u::findFirstNotPermitted("M\xC3\xBCller", false), u::npos);
}

} // namespace
