#pragma once

// The first break of the UTF-8 encoding in a document, found in one pass over its bytes
// before any parser decodes them: the parser would report it where its block of decoding
// began, or not at all for lead bytes of code points above U+10FFFF, which it drops.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "util/xml/XmlDeclaration.h"

namespace oska::util::xml {

struct XmlUtf8Fault {
    std::size_t offset = 0;  // of the sequence's first byte
    std::string bytes;       // the sequence, up to and including the byte that breaks it
    uint64_t line = 1;       // where the sequence stands, as the parser counts: lines end at
    uint64_t column = 1;     // LF, CR or CR LF, and a column is one character
};

// The first sequence that is not well-formed UTF-8 (RFC 3629), or none.
std::optional<XmlUtf8Fault> findUtf8Fault(const char* text, std::size_t length);

// The same for a whole document, when the parser decodes it as UTF-8 (see decodesAsUtf8);
// none for one that it decodes otherwise.
std::optional<XmlUtf8Fault> findUtf8Fault(const char* document, std::size_t length, const XmlDocumentStart& start,
                                          const std::string& forcedEncoding);

// "invalid UTF-8 byte \xF5 at line 3, column 17": the sequence's first byte as an escape,
// so the text is UTF-8 itself.
std::string describe(const XmlUtf8Fault& fault);

} // namespace oska::util::xml
