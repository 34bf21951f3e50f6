#pragma once
// Case mapping over the compiled-in character table (no expansions, Greek
// and Cyrillic keep their case).
#include <string>

namespace oska::util::utf8str {

std::string toLowerUtf8(const std::string& text);
std::string toUpperUtf8(const std::string& text);
// Negative, zero or positive, as std::string::compare of the lower-cased texts.
int compareIgnoreCase(const std::string& a, const std::string& b);
// 1 for "true", "yes", "ja", "ok" (any case) or exactly "1"; else 0.
int isTrueText(const std::string& text);

} // namespace oska::util::utf8str
