/*
 * Pins down which byte strings the scan behind findFirstNonPermittedByte lets through and at which
 * byte offset it stops on the others. Literal texts run through one parameterized test that
 * compares the returned offset, with nullopt standing for acceptance. Two further tests go below
 * that: one feeds the scan the characters that charTable marks as permitted, the other walks the
 * raw transition table that getPermittedCharTable hands out. The expected offsets count bytes, not
 * characters, so a change of the table or of the encoder shifts them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "util/utf8str/CharTable.h"
#include "util/utf8str/PermittedCharAutomaton.h"
#include "util/utf8str/Utf8Codec.h"

namespace u = oska::util::utf8str;

namespace {

std::string utf8(std::initializer_list<u::CodePoint> points)
{
    std::string out;
    for (u::CodePoint c : points)
        u::appendUtf8(out, c);
    return out;
}

// The offset names the byte at which no permitted token can go on, which is often inside a
// character: 'a' followed by U+0085 is 61 C2 85 and is rejected at 2, because C2 may still start
// something permitted. A text that ends in the middle of a token is rejected at its own length.
struct ScanCase {
    const char* name;
    std::string text;
    std::optional<std::size_t> rejectedAt;  // nullopt: accepted
};

class PermittedAutomaton : public ::testing::TestWithParam<ScanCase> {};

TEST_P(PermittedAutomaton, AcceptsOrRejectsAtOffset)
{
    const ScanCase& c = GetParam();
    EXPECT_EQ(u::findFirstNonPermittedByte(c.text), c.rejectedAt) << c.name;
}

const std::optional<std::size_t> accepted = std::nullopt;

// Marks are accepted only in listed sequences. C with U+0301 is 43 CC 81 and fails at 2, since CC
// could still have led to U+0308. C with U+0308 twice fails at 3, on the second CC: the token is
// complete by then, and no token starts with that byte. NUL passes as the last byte and nowhere
// else.
INSTANTIATE_TEST_SUITE_P(Language, PermittedAutomaton, ::testing::Values(
    ScanCase{"empty", "", accepted},
    ScanCase{"lone NUL", std::string(1, '\0'), accepted},
    ScanCase{"trailing NUL", std::string("ab\0", 3), accepted},
    ScanCase{"NUL first", std::string("\0a", 2), 0},
    ScanCase{"NUL inside", std::string("a\0b", 3), 1},
    ScanCase{"line controls", "a\tb\nc\rd", accepted},
    ScanCase{"other control", "ab\x01", 2},
    ScanCase{"escape", "\x1B", 0},
    ScanCase{"DEL", "x\x7F", 1},
    ScanCase{"C1 control", utf8({'a', 0x0085}), 2},
    ScanCase{"soft hyphen", utf8({0x00AD}), 1},
    ScanCase{"Latin text", "M\xC3\xBCller-L\xC3\xBC" "denscheid 12, \xE2\x82\xAC", accepted},
    ScanCase{"C + diaeresis", utf8({'C', 0x0308}), accepted},
    ScanCase{"C + acute", utf8({'C', 0x0301}), 2},
    ScanCase{"C + cedilla + breve", utf8({'c', 0x0328, 0x0306, 'x'}), accepted},
    ScanCase{"K + double macron below + H", utf8({'K', 0x035F, 'H'}), accepted},
    ScanCase{"K + double macron below at end", utf8({'K', 0x035F}), 3},
    ScanCase{"K + double macron below + x", utf8({'K', 0x035F, 'x'}), 3},
    ScanCase{"L + ring below + macron", utf8({'L', 0x0325, 0x0304}), accepted},
    ScanCase{"L + ring below + acute", utf8({'L', 0x0325, 0x0301}), 4},
    ScanCase{"mark after accepted sequence", utf8({'C', 0x0308, 0x0308}), 3},
    ScanCase{"lone combining mark", utf8({0x0301}), 0},
    ScanCase{"mark after digit", utf8({'1', 0x0308}), 1},
    ScanCase{"cut two-byte sequence", "ab\xC3", 3},
    ScanCase{"cut three-byte sequence", "\xE2\x82", 2},
    ScanCase{"euro", utf8({0x20AC}), accepted},
    ScanCase{"after euro", utf8({0x20AD}), 2},
    ScanCase{"long s", utf8({0x017F}), 1},
    ScanCase{"combining grave alone", utf8({0x0300}), 0},
    ScanCase{"Greek up to U+03F9", utf8({0x03A3, 0x03F9}), accepted},
    ScanCase{"Greek U+03FA", utf8({0x03FA}), 1},
    ScanCase{"Cyrillic", utf8({0x0410, 0x044F, 0x045D}), accepted},
    ScanCase{"symbols", utf8({0x2122, 0x221E, 0x2264, 0x2265, 0x1D48}), accepted},
    ScanCase{"four-byte sequence", "a\xF0\x9F\x98\x80", 1},
    ScanCase{"stray continuation", "a\x80", 1}),
    [](const ::testing::TestParamInfo<ScanCase>& info) {
        std::string name;
        // GoogleTest takes only letters, digits and underscores in these names, and they must be
        // unique. Two case names that differ just in punctuation would therefore collide. The cast
        // keeps a negative char out of std::isalnum, which is undefined for it.
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(PermittedAutomaton, EveryCharacterOfTheTableSetIsAccepted)
{
    // The table mode's permitted set is a subset of the automaton's tokens.
    for (const u::CharInfo& info : u::charTable) {
        if (info.permitted) {
            EXPECT_EQ(u::findFirstNonPermittedByte(utf8({info.codePoint})), std::nullopt) << info.codePoint;
        }
    }
}

TEST(PermittedAutomaton, TableExpandsOnceWithConsistentEntries)
{
    const std::uint8_t* first = nullptr;
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized afterwards, so each thread writes its own
    // element without a lock. The joins must come before the elements are read.
    std::vector<const std::uint8_t*> seen(4);
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = u::getPermittedCharTable(); });
    for (auto& t : threads)
        t.join();
    first = u::getPermittedCharTable();
    for (const std::uint8_t* p : seen)
        EXPECT_EQ(p, first);

    // The table has 256 entries per state, one for each byte value. An entry is either the number
    // of a state or one of the markers, so a value outside both would send the scan beyond the
    // table.
    const std::size_t states = u::permittedCharStateCount();
    bool anyAccepting = false;
    for (std::size_t i = 0; i < states * 256; ++i) {
        const std::uint8_t v = first[i];
        EXPECT_TRUE(v < states || v == u::permittedCompleteReread || v == u::permittedReject) << i;
        anyAccepting |= v == u::permittedCompleteReread;
    }
    EXPECT_TRUE(anyAccepting);
    // The first 256 entries are indexed directly by the first byte of a token. 'A' must lead to a
    // further state because a combining mark may follow, while '1' ends its token at once; this is
    // why a mark after a digit fails on the mark's lead byte.
    EXPECT_EQ(first[u8'A'] != u::permittedTokenEnd && first[u8'A'] != u::permittedReject, true);  // A may take a mark
    EXPECT_EQ(first[u8'1'], u::permittedTokenEnd);
    EXPECT_EQ(first[0], u::permittedReject);
}

} // namespace
