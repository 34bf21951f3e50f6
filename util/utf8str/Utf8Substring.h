#pragma once
// Substrings counted in code points. Results are re-encoded, so an
// undecodable byte comes out as U+FFFF.
#include <cstddef>
#include <string>

namespace oska::util::utf8str {

std::string leftUtf8(const std::string& text, std::size_t n);
std::string rightUtf8(const std::string& text, std::size_t n);
std::string dropLeftUtf8(const std::string& text, std::size_t n);
std::string dropRightUtf8(const std::string& text, std::size_t n);

// Return the taken part and leave the remainder in `text`.
std::string takeLeftUtf8(std::string& text, std::size_t n);
std::string takeRightUtf8(std::string& text, std::size_t n);

} // namespace oska::util::utf8str
