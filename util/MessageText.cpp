#include "util/MessageText.h"

namespace oska::util {

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string quoteForMessage(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    while (end > 0 && isContinuationByte(text[end]))
        --end;
    return text.substr(0, end) + "...";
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
