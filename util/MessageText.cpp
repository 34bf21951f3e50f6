/*
 * Shortens text for messages by bytes, both for single texts and for the names of a path.
 */
#include "util/MessageText.h"

#include "util/utf8str/Utf8Boundary.h"

namespace oska::util {

std::string quoteForMessage(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    // The dots come on top of the limit, so the result can be limit + 3 bytes long.
    return text.substr(0, utf8str::sequenceBoundaryAtOrBefore(text, limit)) + "...";
}

std::string leadingPath(const std::vector<std::string>& names, std::size_t count)
{
    std::string path;
    for (std::size_t i = 0; i < names.size() && i < count; ++i)
        path += "/" + quoteForMessage(names[i]);
    if (names.size() > count)
        path += "/...";
    return path.empty() ? "/" : path;
}

} // namespace oska::util
