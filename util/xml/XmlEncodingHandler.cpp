/*
 * Receives the version and encoding of an XML declaration, from the parser through XMLDecl or from
 * a caller through declare, and records what they say. A name that differs from the expected
 * encoding ends in a WrongEncodingException.
 */
#include "util/xml/XmlEncodingHandler.h"

#include "util/xml/XmlDeclaration.h"

#include <utility>

namespace oska::util::xml {

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding, XmlTranscoderPtr converter)
    : converter_(std::move(converter)), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const version, const XMLCh* const encoding, const XMLCh* const,
                                 const XMLCh* const) {
    declare(toUtf8(version, converter_, TranscodeFailureMode::Replace),
            toUtf8(encoding, converter_, TranscodeFailureMode::Replace));
}

void XmlEncodingHandler::declare(const std::string& version, const std::string& encoding) {
    // Evaluated before the early returns, so the flag is set even when no encoding is named or
    // expected.
    utf8Xml10_ = (version.empty() || version == "1.0") &&
                 (encoding.empty() || normalizedEncodingName(encoding) == "utf-8");
    if (encoding.empty()) return;
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) return;
    // Stored before the comparison, so getEncoding answers the declared name even after the throw.
    declaredEncoding_ = encoding;
    if (normalizedEncodingName(declaredEncoding_) != normalizedEncodingName(expectedEncoding_))
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
}

} // namespace oska::util::xml
