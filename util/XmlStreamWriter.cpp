/*
 * Appends XML to a caller's string as the calls come in, keeping no document tree. A start tag
 * stays unfinished after its element call so that attributes and namespace declarations can still
 * be added; the next content, element or end call finishes it through closeStartTag. openElements
 * holds the names of the open elements and supplies both the end tags and the indentation depth.
 * Attributes must therefore follow their element directly, prefixes must be registered with
 * setPrefix before a call looks up their namespace URI, and writeEndDocument ends the elements
 * that are still open.
 */
#include "util/XmlStreamWriter.h"

#include "util/utf8str/Utf8Edit.h"
#include "util/xml/XmlEntities.h"
#include "util/xml/XmlTextEscape.h"

namespace oska::util::xml {

namespace {

const char* const noOpenTagMessage = "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
const char* const unknownNamespaceMessage = "Namensraum nicht gefunden";
const char* const noOpenElementMessage =
    "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";

// Character data: the markup characters as entities; a CR as a reference, which would read
// back as a line feed (XML end-of-line handling).
const AsciiEntities& textEntities()
{
    // Escaping '>' also keeps "]]>" out of character data, where XML forbids it.
    static const AsciiEntities entities = asciiEntities({{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\r', "&#13;"}});
    return entities;
}

std::string qualified(const std::string& prefix, const std::string& localName)
{
    return prefix.empty() ? localName : prefix + ":" + localName;
}

} // namespace

// Only the pointer is kept: the string must be non-null and outlive the last write.
XmlStreamWriter::XmlStreamWriter(std::string* output, const std::string& encoding, bool prettyPrint)
    : encoding(encoding), output(output), prettyPrint(prettyPrint)
{
}

void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& namespaceUri)
{
    // Keyed by URI, so a second prefix for the same URI replaces the first. No declaration is
    // written; writeNamespace does that.
    namespacePrefixes[namespaceUri] = prefix;
}

std::string XmlStreamWriter::getPrefix(const std::string& namespaceUri) const
{
    // Names in the default namespace get no prefix. Another URI must have a non-empty one
    // registered, or its use throws.
    if (namespaceUri == defaultNamespace)
        return {};
    const auto it = namespacePrefixes.find(namespaceUri);
    if (it == namespacePrefixes.end() || it->second.empty())
        throw XmlStreamWriterException(unknownNamespaceMessage);
    return it->second;
}

void XmlStreamWriter::append(const std::string& text) { append(text.data(), text.size()); }

void XmlStreamWriter::append(const char* data, std::size_t length)
{
    output->append(data, length);
    anythingWritten = true;
}

void XmlStreamWriter::closeStartTag()
{
    if (startTagState == StartTagState::StartElementOpen)
        append(">");
    else if (startTagState == StartTagState::EmptyElementOpen)
        append("/>");
    startTagState = StartTagState::None;
}

void XmlStreamWriter::newlineAndIndent()
{
    // The first output gets no line break, so the document does not begin with an empty line. The
    // depth comes from openElements, hence openStartTag indents before pushing and writeEndElement
    // after popping.
    if (!prettyPrint || !anythingWritten)
        return;
    append("\r\n");
    if (!openElements.empty())
        append(std::string(openElements.size(), '\t'));
}

void XmlStreamWriter::declareDefaultNamespace()
{
    if (defaultNamespaceDeclared)
        return;
    // writeAttributeNamed demands an open tag, but openEmptyTag calls this while the state is
    // still None; the state is therefore set for the call and then restored.
    const StartTagState saved = startTagState;
    startTagState = StartTagState::StartElementOpen;
    if (!defaultNamespace.empty())
        writeAttributeNamed("xmlns", defaultNamespace);
    startTagState = saved;
    // Set even for an empty default namespace: only the first element is considered, and its
    // descendants inherit the declaration.
    defaultNamespaceDeclared = true;
}

void XmlStreamWriter::openStartTag(const std::string& name)
{
    closeStartTag();
    newlineAndIndent();
    append("<" + name);
    startTagState = StartTagState::StartElementOpen;
    openElements.push_back(name);
    declareDefaultNamespace();
    // Until a child element is written, the end tag stays on the same line, so pretty printing
    // adds no whitespace to plain text content.
    endTagOnNewLine = false;
}

void XmlStreamWriter::openEmptyTag(const std::string& name)
{
    newlineAndIndent();
    append("<" + name);
    declareDefaultNamespace();
    // The name is not pushed, so no writeEndElement belongs to it. Attributes may still follow
    // until the next write adds "/>".
    startTagState = StartTagState::EmptyElementOpen;
    endTagOnNewLine = true;
}

void XmlStreamWriter::requireOpenTag() const
{
    if (startTagState == StartTagState::None)
        throw XmlStreamWriterException(noOpenTagMessage);
}

void XmlStreamWriter::writeAttributeNamed(const std::string& name, const std::string& value)
{
    requireOpenTag();
    append(" " + name + "=\"");
    *output += attributeValueText(value, version);
    append("\"");
}

void XmlStreamWriter::writeStartDocument() { writeStartDocument(encoding, "1.0"); }

void XmlStreamWriter::writeStartDocument(const std::string& version) { writeStartDocument(encoding, version); }

void XmlStreamWriter::writeStartDocument(const std::string& encoding, const std::string& version)
{
    // XML allows this declaration only at the very start, so it has to be the first write. The
    // encoding is merely named; nothing is converted here.
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding + "\"");
}

void XmlStreamWriter::writeStartElement(const std::string& localName) { openStartTag(localName); }

void XmlStreamWriter::writeStartElement(const std::string& namespaceUri, const std::string& localName)
{
    // Looked up first, so an unknown namespace throws before anything is written.
    const std::string prefix = getPrefix(namespaceUri);
    if (prefix.empty())
        writeStartElement(localName);
    else
        writeStartElement(prefix, localName, namespaceUri);
}

// The local name comes second here but last in the three-argument writeEmptyElement; as the
// parameters are all strings, the compiler cannot catch a swap.
void XmlStreamWriter::writeStartElement(const std::string& prefix, const std::string& localName,
                                        const std::string& /*namespaceUri*/)
{
    openStartTag(qualified(prefix, localName));
}

void XmlStreamWriter::writeEmptyElement(const std::string& localName)
{
    closeStartTag();
    openEmptyTag(localName);
}

void XmlStreamWriter::writeEmptyElement(const std::string& namespaceUri, const std::string& localName)
{
    closeStartTag();
    openEmptyTag(qualified(getPrefix(namespaceUri), localName));
}

void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string& /*namespaceUri*/,
                                        const std::string& localName)
{
    closeStartTag();
    openEmptyTag(qualified(prefix, localName));
}

void XmlStreamWriter::writeAttribute(const std::string& qualifiedName, const std::string& value)
{
    writeAttributeNamed(qualifiedName, value);
}

void XmlStreamWriter::writeAttribute(const std::string& namespaceUri, const std::string& localName,
                                     const std::string& value)
{
    requireOpenTag();
    writeAttributeNamed(qualified(getPrefix(namespaceUri), localName), value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string& /*namespaceUri*/,
                                     const std::string& localName, const std::string& value)
{
    writeAttributeNamed(qualified(prefix, localName), value);
}

void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& namespaceUri)
{
    writeAttributeNamed("xmlns:" + prefix, namespaceUri);
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& namespaceUri)
{
    writeAttributeNamed("xmlns", namespaceUri);
}

void XmlStreamWriter::writeCharacters(const std::string& text) { writeCharacters(text.data(), text.size()); }

void XmlStreamWriter::writeCharacters(const char* data, std::size_t length)
{
    closeStartTag();
    appendEscaped(*output, std::string_view(data, length), textEntities(), version);
    // The text went to output without append, so the flag is set by hand.
    anythingWritten = true;
}

void XmlStreamWriter::writeCData(const std::string& text)
{
    closeStartTag();
    append("<![CDATA[");
    std::size_t pos = 0;
    // A CDATA section cannot contain "]]>", so it is split between the brackets and the '>': for
    // "a]]>b" p is 1, "a]]" ends the first section and pos 3 starts the next with ">b".
    for (std::size_t p; (p = text.find("]]>", pos)) != std::string::npos; pos = p + 2) {
        append(text.substr(pos, p + 2 - pos));
        append("]]><![CDATA[");
    }
    append(text.substr(pos));
    append("]]>");
}

void XmlStreamWriter::writeComment(const std::string& text)
{
    closeStartTag();
    append("<!--" + utf8str::replaceAll(text, "-->", "--&gt;") + "-->");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target)
{
    closeStartTag();
    newlineAndIndent();
    append("<?" + target + "?>");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data)
{
    closeStartTag();
    newlineAndIndent();
    append("<?" + target + " " + utf8str::replaceAll(data, "?>", "?&gt;") + "?>");
}

void XmlStreamWriter::writeDTD(const std::string& text)
{
    closeStartTag();
    append("<!DOCTYPE " + text + ">");
}

void XmlStreamWriter::writeRaw(const std::string& text) { writeRaw(text.data(), text.size()); }

void XmlStreamWriter::writeRaw(const char* data, std::size_t length)
{
    closeStartTag();
    // Copied unescaped; elements inside are unknown to openElements, so they must be balanced.
    append(data, length);
}

void XmlStreamWriter::writeFragment(const std::string& text) { writeRaw(text); }

void XmlStreamWriter::writeTextElement(const std::string& localName, const std::string& text)
{
    if (text.empty()) {
        // Leaves the empty tag open for attributes, whereas the branch below ends the element,
        // after which writeAttribute throws.
        writeEmptyElement(localName);
        return;
    }
    writeStartElement(localName);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElement(const std::string& namespaceUri, const std::string& localName,
                                       const std::string& text)
{
    if (text.empty()) {
        writeEmptyElement(namespaceUri, localName);
        return;
    }
    writeStartElement(namespaceUri, localName);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& localName, const std::string& text)
{
    if (!text.empty())
        writeTextElement(localName, text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& localName,
                                                 const std::string& text)
{
    if (!text.empty())
        writeTextElement(namespaceUri, localName, text);
}

void XmlStreamWriter::writeEndElement()
{
    closeStartTag();
    if (openElements.empty())
        throw XmlStreamWriterException(noOpenElementMessage);
    const std::string name = openElements.back();
    openElements.pop_back();
    if (endTagOnNewLine)
        newlineAndIndent();
    append("</" + name + ">");
    // The parent now has a child element, so its own end tag goes on a new line.
    endTagOnNewLine = true;
}

void XmlStreamWriter::writeEndDocument()
{
    // Needed when the last thing written is a top-level empty element: the loop then does not run
    // and could not finish its tag.
    closeStartTag();
    while (!openElements.empty())
        writeEndElement();
}

} // namespace oska::util::xml
