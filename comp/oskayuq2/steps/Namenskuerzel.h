#pragma once
// Shortens a German business designation to a key of a fixed number of letters.

#include <cstddef>
#include <string>

namespace oska::yuq2 {

// Upper-cased, legal-form and other stop words removed, "SCH" as "Y"; the
// consonants in order, then the vowels from the end, then "X" up to n characters.
std::string bildeNamenskuerzel(const std::string& text, std::size_t n);

} // namespace oska::yuq2
