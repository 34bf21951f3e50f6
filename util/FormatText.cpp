/*
 * Formats into a buffer sized for the maximum plus the terminating zero and returns the part that
 * fits.
 */
#include "util/FormatText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace oska::util::utf8str {

std::string formatText(std::size_t maximum, const char* format, ...) {
    if (format == nullptr) return std::string();
    std::vector<char> buffer(maximum + 1);
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (written <= 0) return std::string();
    // vsnprintf reports the uncut length: "abcdef" with maximum 4 returns 6, and the result is
    // "abcd".
    return std::string(buffer.data(), std::min(static_cast<std::size_t>(written), maximum));
}

} // namespace oska::util::utf8str
