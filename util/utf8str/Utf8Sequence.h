#pragma once

// The well-formed UTF-8 sequence (RFC 3629: no overlong forms, no surrogates, nothing
// above U+10FFFF) that starts at one byte of a text.

#include <cstddef>

namespace oska::util::utf8str {

// The length of the well-formed sequence at text[at]; when none starts there, the length up
// to and including the byte that breaks it, negated (-1 for a byte that cannot lead).
long wellFormedSequenceAt(const unsigned char* text, std::size_t length, std::size_t at);

} // namespace oska::util::utf8str
