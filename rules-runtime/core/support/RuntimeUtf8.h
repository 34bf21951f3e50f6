#pragma once

// Strict UTF-8 access of the rules runtime: lengths and substrings count characters.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

struct Utf8Folge {
    bool ok;
    uint32_t laenge; // bytes of the sequence, 1 to 4
    uint32_t codepoint;
};

struct Utf8Zeichen {
    bool ok;
    uint32_t codepoint;
};

// Decodes the sequence at position and advances past it. At or beyond the end the
// position becomes the largest value; a truncated sequence leaves it unchanged.
Utf8Folge dekodiereUtf8Folge(const std::string& text, std::size_t& position);
// As dekodiereUtf8Folge; ok only for the shortest form of a code point that is no
// surrogate and not above 0x10FFFF.
Utf8Zeichen naechstesUtf8Zeichen(const std::string& text, std::size_t& position);
// Length in characters, as the length checks count it; a text that is not valid UTF-8
// is measured in bytes rather than refused.
uint64_t utf8Laenge(const std::string& text);
// Characters start to start + anzahl - 1; an invalid sequence ends the text with U+FFFD.
std::string utf8Teilstring(const std::string& text, std::size_t start, std::size_t anzahl);

} // namespace sorvikrules_52_0
