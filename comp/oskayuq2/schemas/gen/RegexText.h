#pragma once
// Building blocks for the regular expressions of XML Schema pattern facets. A pattern facet
// always matches the whole value, so none of these texts carries anchors.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace oska::yuq2::schemagen {

// "(a|b|c)"; a single alternative is returned without parentheses.
std::string anyOf(const std::vector<std::string>& alternatives);

// The digit class [lo-hi] ("5" when lo equals hi).
std::string digitClass(int lo, int hi);

// "[0-9]{n}", "" for n = 0.
std::string digits(int n);

// Digit strings of exactly the length of `bound` that are smaller than it; the first digit is
// at least `firstDigitMin`. Empty when there is none.
std::vector<std::string> fixedWidthBelow(const std::string& bound, int firstDigitMin);

// The character class of the given inclusive code-point ranges, for example "[\n\r -~]".
std::string characterClass(const std::set<std::pair<uint32_t, uint32_t>>& ranges);

// A literal text with the characters that are special in schema patterns escaped.
std::string literal(const std::string& text);

// The form's own pattern texts in the schema's pattern language. They are whole-value patterns
// in the common subset of both languages; \d means the ASCII digits. A construct outside that
// subset (anchors, look-around, back-references, other escapes) is refused with
// std::invalid_argument, so that no pattern silently changes its meaning.
std::string translateFormPattern(const std::string& pattern);

}  // namespace oska::yuq2::schemagen
