#pragma once
// Decoding and encoding of UTF-8 text, limited to the Basic Multilingual
// Plane: a code point is 16 bits and 0xFFFF marks an undecodable sequence
// (and the end of the text).
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace oska::util::utf8str {

using CodePoint = std::uint16_t;

// "No position" / "past the end".
inline constexpr std::size_t npos = std::string::npos;

// Marker returned for an undecodable sequence and at the end of the text.
inline constexpr CodePoint invalidCodePoint = 0xFFFF;

// The whitespace set used for trimming: space, tab, carriage return, line feed.
inline constexpr const char* whitespaceChars = " \t\r\n";

// Decodes the code point at `pos` and moves `pos` past it (at least one byte
// while inside the text); at or past the end `pos` becomes npos.
CodePoint nextCodePoint(std::size_t& pos, const std::string& text);

// Byte position after the code point starting at `pos`, judged by its lead
// byte; npos when `pos` is at or past the end.
std::size_t nextCodePointPos(std::size_t pos, const std::string& text);

// Start of the last code point before `end` (npos: end of text); npos when
// `end` is 0 or the text is empty.
std::size_t lastCodePointStart(std::size_t end, const std::string& text);

// Writes one to three UTF-8 bytes.
void writeUtf8(std::ostream& out, CodePoint c);

// Appends one to three UTF-8 bytes (the string form of writeUtf8).
void appendUtf8(std::string& out, CodePoint c);

// Number of code points; an undecodable text is measured in bytes.
std::size_t lengthUtf8(const std::string& text);

// CodePoint is 16 bits wide, so only one- to three-byte sequences count as valid; a
// four-byte sequence fails like any other bad byte. `errorPos` (optional): npos, the
// bad byte, or the last byte when the text ends inside a sequence.
bool isValidUtf8(const std::string& text, std::size_t* errorPos = nullptr);

bool isDigitChar(char16_t c);
bool isAsciiLetter(char16_t c);
bool isAsciiLetterOrDigit(char16_t c);

} // namespace oska::util::utf8str
