#pragma once

// The first break of the UTF-8 encoding in a document. The parser decodes its input a
// block ahead of its scan, so it reports a bad byte where that block began, and quotes
// the byte through the local code page; this names the byte's own place and value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace oska::util::xml {

struct XmlUtf8Fault {
    std::size_t offset = 0;  // of the sequence's first byte
    std::string bytes;       // the sequence, up to and including the byte that breaks it
    uint64_t line = 1;       // where the sequence stands, as the parser counts: lines end at
    uint64_t column = 1;     // LF, CR or CR LF, and a column is one character
};

// The first sequence that is not well-formed UTF-8 (RFC 3629), or none.
std::optional<XmlUtf8Fault> findUtf8Fault(const char* text, std::size_t length);

// The parser's message on the fault with each byte it quotes as a character that is
// not ASCII written as an escape (\xFF), so the message is UTF-8 itself.
std::string withEscapedBytes(const std::string& message, const XmlUtf8Fault& fault);

} // namespace oska::util::xml
