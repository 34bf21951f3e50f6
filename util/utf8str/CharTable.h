#pragma once
// The compiled-in table of Unicode character properties for a fixed
// repertoire (Latin, Greek, Cyrillic, combining marks, punctuation).
#include <cstdint>

#include "util/utf8str/Utf8Codec.h"

namespace oska::util::utf8str {

// General category group.
enum class CharCategory : std::uint32_t {
    Control = 0,
    Number = 2,
    Punctuation = 4,
    Letter = 5,
    Symbol = 8,
    Separator = 14,
    Mark = 20,
    Empty = 22,
};

// General category detail.
enum class CharSubcategory : std::uint32_t {
    Other = 0,  // No, Po, Lo, So
    Control = 1,
    DecimalDigit = 3,
    Uppercase = 6,
    Lowercase = 7,
    Modifier = 9,  // Lm, Sk
    Math = 10,
    InitialQuote = 11,
    FinalQuote = 12,
    Currency = 13,
    SpaceSeparator = 15,
    OpenPunctuation = 16,
    ClosePunctuation = 17,
    DashPunctuation = 18,
    ConnectorPunctuation = 19,
    NonspacingMark = 21,
    Empty = 22,
};

struct CharInfo {
    CodePoint codePoint;  // 0xFFFF in an empty row
    CharCategory category;
    CharSubcategory subcategory;
    std::uint16_t latin9Code;  // ISO-8859-15 byte, 0 when none
    std::uint16_t permitted;   // 1 when in the permitted character set
    CodePoint caseMapping;     // case partner, 0 when none
    std::uint8_t decomposition[6];  // canonical decomposition as UTF-8, zero-filled

    bool isEmpty() const { return codePoint == invalidCodePoint; }
};

// Rows 0..511 are indexed by code point; the repertoire above follows in
// ascending order; the last row is empty and answers every unknown code point.
inline constexpr std::size_t charTableSize = 921;
extern const CharInfo charTable[charTableSize];

const CharInfo& getCharInfo(char16_t c);

// Writes the row index of every code point up to U+20AC to std::cout.
void dumpCharTable();

} // namespace oska::util::utf8str
