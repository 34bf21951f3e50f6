/*
 * Walks the attributes of a start tag to replace an existing xmlns declaration, and inserts one
 * before the closing characters if the walk finds none.
 */
#include "util/xml/XmlStartTag.h"

#include "util/xml/XmlEntities.h"
#include "util/xml/XmlTagReading.h"

namespace oska::util::xml {

std::string withDefaultNamespace(std::string_view startTag, const std::string& uri, XmlVersion version)
{
    const std::string declaration = "xmlns=\"" + attributeValueText(uri, version) + "\"";
    XmlTextForm form;
    form.version = version;
    const XmlTagReading tag(startTag, form);
    for (std::size_t at = tag.skipSpace(tag.tagNameEnd(0));; at = tag.skipSpace(at)) {
        const std::optional<XmlAttributeSpan> attribute = tag.attributeAt(at);
        if (!attribute)
            break;
        // Behind the closing quote, so the replacement covers the old quotes too, and the next
        // round starts after this attribute.
        at = attribute->valueEnd + 1;
        if (startTag.substr(attribute->nameStart, attribute->nameEnd - attribute->nameStart) == "xmlns")
            return std::string(startTag.substr(0, attribute->nameStart)) + declaration +
                   std::string(startTag.substr(at));
    }
    // Steps back over '>' and then '/', so that <a/> becomes <a xmlns="u"/>.
    std::size_t end = startTag.size();
    if (end > 0 && startTag[end - 1] == '>')
        --end;
    if (end > 0 && startTag[end - 1] == '/')
        --end;
    return std::string(startTag.substr(0, end)) + " " + declaration + std::string(startTag.substr(end));
}

} // namespace oska::util::xml
