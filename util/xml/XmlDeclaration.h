#pragma once

// What the start of a document says about its encoding, read before any parser decodes
// a byte of it: the byte-order mark, the form of the first characters and the names the
// XML declaration gives. The parser decodes a whole block ahead of its scan, so a
// document in another encoding would otherwise fail on its bytes before its declaration
// has been seen.

#include <cstddef>
#include <optional>
#include <string>

namespace oska::util::xml {

struct XmlDocumentStart {
    // The length of the byte-order mark at the start, or 0.
    std::size_t markLength = 0;
    // The characters are one byte each (no UTF-16 or UTF-32 mark or form, no EBCDIC).
    bool singleByteForm = true;
    // The width of its code units in bytes (1, 2 or 4; 1 for EBCDIC too) and their order.
    std::size_t unitWidth = 1;
    bool bigEndian = true;
    // The declaration's pseudo-attributes, when it has them in the form of the grammar.
    std::optional<std::string> version;
    std::optional<std::string> encoding;
    // Where the version of a declaration in a one-byte form leaves the grammar ('1.' [0-9]+)
    // though the parser would take it, counted from the document's first byte; none otherwise.
    std::optional<std::size_t> versionFault;
    // Where a NEL or LS stands inside the declaration of a document in UTF-8, counted from its
    // first byte: neither version reads them there, as neither can be known for white space
    // before the declaration is read, though the parser takes LS; none otherwise.
    std::optional<std::size_t> declarationLineEnd;
};

XmlDocumentStart readDocumentStart(const char* buffer, std::size_t length);

// Whether the parser decodes the document as UTF-8: it is told to, or, when it is told
// no encoding, the document's start names none other.
bool decodesAsUtf8(const XmlDocumentStart& start, const std::string& forcedEncoding);
// Where its UTF-8 text begins then: behind a UTF-8 byte-order mark; any other mark is text.
std::size_t utf8TextStart(const XmlDocumentStart& start);

// An encoding name as names are compared: lower case, without surrounding blanks.
std::string normalizedEncodingName(const std::string& name);

// "UTF-8" under one of the names the parser knows it by, without case and surrounding blanks.
bool isUtf8Name(const std::string& encodingName);

} // namespace oska::util::xml
