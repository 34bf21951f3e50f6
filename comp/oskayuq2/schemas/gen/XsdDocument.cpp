/*
 * Writes the document straight into one string, in the order of the calls, without building a
 * tree. The stack of open tags supplies both the indentation and the name for each end tag, so
 * callers must nest open and close properly. Attribute values and element text are escaped; tag
 * and attribute names are written as given.
 */
#include "comp/oskayuq2/schemas/gen/XsdDocument.h"

#include <stdexcept>

#include "util/xml/XmlEntities.h"

namespace oska::yuq2::schemagen {

XsdDocument::XsdDocument() : out("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {}

void XsdDocument::open(std::string_view tag, const XsdAttributes& attributes)
{
    startTag(tag, attributes);
    out += ">\n";
    openTags.emplace_back(tag);
}

void XsdDocument::close()
{
    if (openTags.empty())
        throw std::logic_error("XsdDocument::close without an open element");
    // The name is moved out first because pop_back destroys the element. Indenting after the pop
    // puts the end tag at the depth of its start tag.
    const std::string tag = std::move(openTags.back());
    openTags.pop_back();
    indent();
    out += "</xs:" + tag + ">\n";
}

void XsdDocument::empty(std::string_view tag, const XsdAttributes& attributes)
{
    startTag(tag, attributes);
    out += "/>\n";
}

void XsdDocument::textElement(std::string_view tag, std::string_view text)
{
    // Start tag, text and end tag share one line, as added white space would become part of the
    // content.
    startTag(tag, {});
    out += ">";
    out += escapeXml(text);
    out += "</xs:";
    out += tag;
    out += ">\n";
}

void XsdDocument::comment(std::string_view text)
{
    if (text.find("--") != std::string_view::npos)
        throw std::invalid_argument("An XML comment must not contain \"--\"");
    indent();
    out += "<!-- ";
    out += text;
    out += " -->\n";
}

// The reference shows the writer's own string: later calls change it, and it ends with the object.
const std::string& XsdDocument::text() const
{
    if (!openTags.empty())
        throw std::logic_error("XsdDocument::text with the element xs:" + openTags.back() + " still open");
    return out;
}

void XsdDocument::startTag(std::string_view tag, const XsdAttributes& attributes)
{
    indent();
    out += "<xs:";
    out += tag;
    for (const auto& [name, value] : attributes) {
        out += ' ';
        out += name;
        out += "=\"";
        out += escapeXml(value);
        out += '"';
    }
}

void XsdDocument::indent() { out.append(2 * openTags.size(), ' '); }

std::string escapeXml(std::string_view text) { return util::xml::attributeValueText(std::string(text)); }

}  // namespace oska::yuq2::schemagen
