#pragma once
// A small writer for the element tree of an XML schema: elements of the schema namespace with
// attributes, indented two blanks per level.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oska::yuq2::schemagen {

using XsdAttributes = std::vector<std::pair<std::string, std::string>>;

class XsdDocument {
public:
    XsdDocument();

    // <xs:tag attributes> ... </xs:tag>; every open() needs its close().
    void open(std::string_view tag, const XsdAttributes& attributes = {});
    void close();
    // <xs:tag attributes/>
    void empty(std::string_view tag, const XsdAttributes& attributes = {});
    // <xs:tag>text</xs:tag>
    void textElement(std::string_view tag, std::string_view text);
    void comment(std::string_view text);

    // The document; all elements must be closed.
    const std::string& text() const;

private:
    void startTag(std::string_view tag, const XsdAttributes& attributes);
    void indent();

    std::string out;
    std::vector<std::string> openTags;
};

// Escapes a text for an attribute value in double quotes or for character data. Line breaks and
// tabs become character references, so that attribute-value normalisation keeps them.
std::string escapeXml(std::string_view text);

}  // namespace oska::yuq2::schemagen
