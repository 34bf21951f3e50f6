#pragma once
// Trimming, padding, removing, keeping, replacing and joining UTF-8 text.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "util/utf8str/Utf8Codec.h"

namespace oska::util::utf8str {

// `set` names the characters to remove, normally whitespaceChars.
std::string trimString(const std::string& text, const std::string& set);
std::string trimLeft(const std::string& text, const std::string& set);
std::string trimRight(const std::string& text, const std::string& set);
std::string& trimInPlace(std::string& text, const std::string& set);

std::string padLeft(const std::string& text, std::size_t width, CodePoint fill);
std::string padRight(const std::string& text, std::size_t width, CodePoint fill);

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);
std::string removeAll(const std::string& text, const std::string& sub);
std::string removeChar(const std::string& text, CodePoint c);
std::string removeChars(const std::string& text, const std::string& set);
std::string& removeCharsInPlace(std::string& text, const std::string& set);
std::string keepDigits(const std::string& text);
std::string keepLettersAndDigits(const std::string& text);
std::string keepGermanLettersAndDigits(const std::string& text);

// "a", "a oder b", "a, b oder c"; "{ leer! }" for no items.
std::string joinWithOder(const std::vector<std::string>& items);
// Every element followed by the separator.
std::string joinSet(const std::set<std::string>& items, const std::string& separator);
std::string ensurePrefix(const std::string& text, const std::string& prefix);
std::string ensureSuffix(const std::string& text, const std::string& suffix);

// Sum of the digit values in the text.
std::int32_t digitSum(const std::string& text);

} // namespace oska::util::utf8str
