#pragma once

#include "util/xml/XmlTranscoding.h"

#include <xercesc/framework/XMLDocumentHandler.hpp>

#include <stdexcept>
#include <string>

namespace oska::util::xml {

// Every notification of the parser's advanced document handler, empty.
class AbstractXmlDocumentHandler : public xc::XMLDocumentHandler {
public:
    ~AbstractXmlDocumentHandler() override = default;
    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    void endElement(const xc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {}
    void endEntityReference(const xc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xc::XMLElementDecl&, const unsigned int, const XMLCh* const,
                      const xc::RefVectorOf<xc::XMLAttr>&, const XMLSize_t, const bool, const bool) override {}
    void startEntityReference(const xc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const) override {}
};

class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

// Rejects a document whose XML declaration names another encoding than the
// expected one (compared without case and surrounding white space).
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    // An empty expected encoding switches the comparison off.
    XmlEncodingHandler(std::string expectedEncoding, XmlTranscoderPtr converter);

    void XMLDecl(const XMLCh* const version, const XMLCh* const encoding, const XMLCh* const standalone,
                 const XMLCh* const autoEncoding) override;
    // The declaration's version and encoding, UTF-8, empty when not given; read before the
    // parse, or by it.
    void declare(const std::string& version, const std::string& encoding);

    std::string getEncoding() const { return declaredEncoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }
    // No declaration, or one of XML 1.0 that names no encoding or UTF-8.
    bool isUtf8Xml10() const { return utf8Xml10_; }

private:
    XmlTranscoderPtr converter_;
    std::string expectedEncoding_;
    std::string declaredEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
    bool utf8Xml10_ = true;
};

} // namespace oska::util::xml
