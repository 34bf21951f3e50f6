#pragma once

#include <string>

namespace oska::util::utf8str {

// Percent-encodes every byte outside 0x20..0x7F and every URL special
// character; a space becomes %20 (never '+').
std::string urlEncode(const std::string& text);

// Reverses urlEncode. A '%' not followed by a readable hexadecimal number
// throws std::invalid_argument("invalid stoi argument").
std::string urlDecode(const std::string& text);

} // namespace oska::util::utf8str
