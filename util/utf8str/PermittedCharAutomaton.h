#pragma once
// Byte-level automaton that decides whether UTF-8 text consists only of
// permitted tokens: single code points and fixed letter + combining-mark
// sequences. One table lookup per byte, no decoding.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace oska::util::utf8str {

// Entry values of the transition table (state * 256 + byte).
inline constexpr std::uint8_t permittedTokenEnd = 0;         // token complete, next state 0
inline constexpr std::uint8_t permittedCompleteReread = 254;  // token ended before this byte
inline constexpr std::uint8_t permittedReject = 255;

// The expanded transition table; expanded once, on the first call.
const std::uint8_t* getPermittedCharTable();
std::size_t permittedCharStateCount();

// nullopt when the text is accepted, else the offset of the first rejected
// byte (the text's length when it ends inside a token). A single trailing
// NUL byte is ignored.
std::optional<std::size_t> findFirstNonPermittedByte(const std::string& text);

} // namespace oska::util::utf8str
