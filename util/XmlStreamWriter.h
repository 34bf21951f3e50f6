#pragma once
// Forward-only XML writer appending to a caller-owned string, with optional
// pretty printing (CR LF and tabs). It tracks just enough state to close
// start tags, write end tags from a stack and refuse three misuses; it does
// not validate names, characters or document structure.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "util/xml/XmlVersion.h"

namespace oska::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    explicit XmlStreamWriterException(const std::string& message) : std::runtime_error(message) {}
};

class XmlStreamWriter {
public:
    // `output` must outlive the writer; nothing is written yet.
    XmlStreamWriter(std::string* output, const std::string& encoding, bool prettyPrint);

    void setDefaultNamespace(const std::string& namespaceUri) { defaultNamespace = namespaceUri; }
    // True suppresses the automatic "xmlns" attribute on the first element.
    void setDefaultNamespaceDeclared(bool declared) { defaultNamespaceDeclared = declared; }
    // The version of the document written into, XML 1.0 unless set: what it does not allow as
    // itself in text and attribute values is written as character references.
    void setXmlVersion(XmlVersion documentVersion) { version = documentVersion; }
    void setPrefix(const std::string& prefix, const std::string& namespaceUri);
    // Empty for the default namespace; throws "Namensraum nicht gefunden".
    std::string getPrefix(const std::string& namespaceUri) const;

    void writeStartDocument();
    void writeStartDocument(const std::string& version);
    void writeStartDocument(const std::string& encoding, const std::string& version);

    void writeStartElement(const std::string& localName);
    void writeStartElement(const std::string& namespaceUri, const std::string& localName);
    void writeStartElement(const std::string& prefix, const std::string& localName, const std::string& namespaceUri);

    void writeEmptyElement(const std::string& localName);
    void writeEmptyElement(const std::string& namespaceUri, const std::string& localName);
    // Note the argument order, which differs from writeStartElement.
    void writeEmptyElement(const std::string& prefix, const std::string& namespaceUri, const std::string& localName);

    void writeAttribute(const std::string& qualifiedName, const std::string& value);
    void writeAttribute(const std::string& namespaceUri, const std::string& localName, const std::string& value);
    void writeAttribute(const std::string& prefix, const std::string& namespaceUri, const std::string& localName,
                        const std::string& value);
    void writeNamespace(const std::string& prefix, const std::string& namespaceUri);
    void writeDefaultNamespace(const std::string& namespaceUri);

    void writeCharacters(const std::string& text);
    void writeCharacters(const char* data, std::size_t length);
    void writeCData(const std::string& text);
    void writeComment(const std::string& text);
    void writeProcessingInstruction(const std::string& target);
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    void writeDTD(const std::string& text);
    void writeRaw(const std::string& text);
    void writeRaw(const char* data, std::size_t length);
    void writeFragment(const std::string& text);

    void writeTextElement(const std::string& localName, const std::string& text);
    void writeTextElement(const std::string& namespaceUri, const std::string& localName, const std::string& text);
    void writeTextElementIfNotEmpty(const std::string& localName, const std::string& text);
    void writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& localName,
                                    const std::string& text);

    void writeEndElement();
    void writeEndDocument();

private:
    enum class StartTagState : std::uint32_t { None = 0, EmptyElementOpen = 1, StartElementOpen = 2 };

    void append(const std::string& text);
    void append(const char* data, std::size_t length);
    void closeStartTag();
    void newlineAndIndent();
    void openStartTag(const std::string& name);
    void openEmptyTag(const std::string& name);
    void declareDefaultNamespace();
    void writeAttributeNamed(const std::string& name, const std::string& value);
    void requireOpenTag() const;

    std::string encoding;
    std::string* output;
    std::deque<std::string> openElements;
    std::map<std::string, std::string> namespacePrefixes;
    std::string defaultNamespace;
    bool defaultNamespaceDeclared = false;
    StartTagState startTagState = StartTagState::None;
    bool prettyPrint;
    XmlVersion version = XmlVersion::V1_0;
    bool anythingWritten = false;
    bool endTagOnNewLine = false;
};

} // namespace oska::util::xml
