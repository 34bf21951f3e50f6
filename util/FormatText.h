#pragma once

#include <cstddef>
#include <string>

namespace oska::util::utf8str {

// printf-style formatting cut to at most `maximum` characters; a null format,
// an error or empty output give the empty text.
std::string formatText(std::size_t maximum, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace oska::util::utf8str
