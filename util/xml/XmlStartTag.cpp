#include "util/xml/XmlStartTag.h"

#include "util/xml/XmlChars.h"
#include "util/xml/XmlEntities.h"

namespace oska::util::xml {

namespace {

std::size_t skipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && isXmlSpace(text[at]))
        ++at;
    return at;
}

} // namespace

std::string withDefaultNamespace(std::string_view startTag, const std::string& uri)
{
    const std::string declaration = "xmlns=\"" + attributeValueText(uri) + "\"";
    std::size_t at = 1;
    while (at < startTag.size() && !endsTagName(startTag[at]))
        ++at;
    // Name S? '=' S? quoted value, for each attribute.
    for (at = skipSpace(startTag, at); at < startTag.size() && startTag[at] != '/' && startTag[at] != '>';
         at = skipSpace(startTag, at)) {
        const std::size_t nameStart = at;
        while (at < startTag.size() && !isXmlSpace(startTag[at]) && startTag[at] != '=')
            ++at;
        const std::string_view name = startTag.substr(nameStart, at - nameStart);
        at = skipSpace(startTag, skipSpace(startTag, at) + 1);
        const std::size_t close = at < startTag.size() ? startTag.find(startTag[at], at + 1) : std::string_view::npos;
        if (close == std::string_view::npos)
            break;
        at = close + 1;
        if (name == "xmlns")
            return std::string(startTag.substr(0, nameStart)) + declaration + std::string(startTag.substr(at));
    }
    std::size_t end = startTag.size();
    if (end > 0 && startTag[end - 1] == '>')
        --end;
    if (end > 0 && startTag[end - 1] == '/')
        --end;
    return std::string(startTag.substr(0, end)) + " " + declaration + std::string(startTag.substr(end));
}

} // namespace oska::util::xml
