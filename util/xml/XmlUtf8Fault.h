#pragma once

// The first fault of a document's UTF-8 text, found in one pass over its bytes before any
// parser decodes them: a sequence that is not well-formed UTF-8, which the parser would
// report where its block of decoding began, or not at all for lead bytes of code points
// above U+10FFFF, which it drops; or a character that XML does not allow, which the parser
// lets pass in some places (the XML declaration).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "util/xml/XmlChars.h"
#include "util/xml/XmlDeclaration.h"
#include "util/xml/XmlVersion.h"

namespace oska::util::xml {

struct XmlUtf8Fault {
    enum class Kind { NotUtf8, NotAllowed, NotAVersion };
    Kind kind = Kind::NotUtf8;
    // Of the sequence's first byte, from the first byte of the text or document searched
    // (a byte-order mark included).
    std::size_t offset = 0;
    std::string bytes;          // the sequence, up to and including the byte that breaks it
    uint32_t codePoint = 0;     // of a character that is not allowed
    // Where the parser would name a fault of the character (a sequence counts as one): lines
    // end at LF, CR and CR LF, in XML 1.1 also at NEL, CR NEL and LS; the column counts
    // UTF-16 units and names the place behind the character.
    uint64_t line = 1;
    uint64_t column = 1;
};

// The first sequence that is not well-formed UTF-8 (RFC 3629) or character the version
// does not allow, or none.
std::optional<XmlUtf8Fault> findUtf8Fault(const char* text, std::size_t length,
                                          XmlVersion version = XmlVersion::V1_0);

// The same for a whole document, when the parser decodes it as UTF-8 (see decodesAsUtf8),
// by the rules of the version it declares, or the place where its declared version leaves
// the grammar (XmlDocumentStart::versionFault), or a NEL or LS in its declaration
// (XmlDocumentStart::declarationLineEnd), whichever comes first; none for one that it
// decodes otherwise.
std::optional<XmlUtf8Fault> findUtf8Fault(const char* document, std::size_t length, const XmlDocumentStart& start,
                                          const std::string& forcedEncoding);

// Where the parser would name a fault of the character at `offset` of the document (see
// XmlUtf8Fault), counted up to there; the text before it must be free of faults.
struct XmlPlace {
    uint64_t line = 1;
    uint64_t column = 1;
};
XmlPlace placeOf(const char* document, std::size_t length, const XmlDocumentStart& start, std::size_t offset);

// "invalid UTF-8 byte \xF5 at line 3, column 17" (the sequence's first byte as an escape, so
// the text is UTF-8 itself), "invalid character U+0000 at line 1, column 15", or
// "invalid XML version at line 1, column 19".
std::string describe(const XmlUtf8Fault& fault);

} // namespace oska::util::xml
