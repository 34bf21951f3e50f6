#pragma once
// Searching, splitting and tokens over UTF-8 text. A "set" is a text whose
// code points form the set; `start` is a byte position at a code point
// boundary.
#include <cstddef>
#include <string>
#include <vector>

namespace oska::util::utf8str {

bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
bool contains(const std::string& text, const std::string& sub);
std::size_t countChar(const std::string& text, char byte);

// Byte position of `sub` within leftUtf8(text, n), or npos.
std::size_t findInLeftUtf8(const std::string& text, const std::string& sub, std::size_t n);

std::size_t findFirstOfUtf8(const std::string& text, const std::string& set, std::size_t start = 0);
std::size_t findFirstNotOfUtf8(const std::string& text, const std::string& set, std::size_t start = 0);
std::size_t findLastOfUtf8(const std::string& text, const std::string& set, std::size_t start = 0);
std::size_t findLastNotOfUtf8(const std::string& text, const std::string& set, std::size_t start = 0);

std::string textBefore(const std::string& text, const std::string& sub);
std::string textFrom(const std::string& text, const std::string& sub);
std::string textBeforeLast(const std::string& text, const std::string& sub);
std::string textAfterLast(const std::string& text, const std::string& sub);

void splitAtFirst(const std::string& separator, const std::string& text, std::string& before,
                  std::string& after);

// True when the last non-overlapping occurrence of `sub` ends the text.
bool endsWithOccurrence(const std::string& text, const std::string& sub);

// Pieces between occurrences of any separator code point.
std::vector<std::string> splitUtf8(const std::string& text, const std::string& separators);

// The part of `rest` before `delimiter`; `rest` loses it and the delimiter.
std::string popToken(std::string& rest, std::string delimiter);

// The part after the last delimiter code point; `text` keeps the part before it.
std::string popLastToken(std::string& text, std::string delimiters);

} // namespace oska::util::utf8str
