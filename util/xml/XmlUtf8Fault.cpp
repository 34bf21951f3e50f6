#include "util/xml/XmlUtf8Fault.h"

#include <cstdio>

#include "util/utf8str/Utf8Sequence.h"

namespace oska::util::xml {

namespace {

using utf8str::wellFormedSequenceAt;

std::string escaped(unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

// Which byte of the sequence the parser quotes: "... at position N ..." names it, else
// the quoted ones are its first bytes in order.
std::size_t quotedIndex(const std::string& message, std::size_t nth) {
    const std::string marker = "at position ";
    const std::size_t at = message.find(marker);
    if (at == std::string::npos) return nth;
    const std::size_t digit = at + marker.size();
    if (digit < message.size() && message[digit] >= '1' && message[digit] <= '9') return message[digit] - '1';
    return nth;
}

} // namespace

std::optional<XmlUtf8Fault> findUtf8Fault(const char* text, std::size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    XmlUtf8Fault fault;
    for (std::size_t i = 0; i < length;) {
        const long n = wellFormedSequenceAt(bytes, length, i);
        if (n < 0) {
            fault.offset = i;
            fault.bytes.assign(text + i, static_cast<std::size_t>(-n));
            return fault;
        }
        const unsigned char c = bytes[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= length || bytes[i + 1] != '\n'))) {
            ++fault.line;
            fault.column = 1;
        } else if (c != '\r') {
            ++fault.column;
        }
        i += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

std::string withEscapedBytes(const std::string& message, const XmlUtf8Fault& fault) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    std::string out;
    std::size_t quoted = 0;
    for (std::size_t i = 0; i < message.size();) {
        const long length = wellFormedSequenceAt(bytes, message.size(), i);
        const std::size_t n = length < 0 ? 1 : static_cast<std::size_t>(length);
        const bool ascii = length == 1;
        const bool single = i > 0 && message[i - 1] == '\'' && i + n < message.size() && message[i + n] == '\'';
        const std::size_t index = single ? quotedIndex(message, quoted++) : fault.bytes.size();
        if (!ascii && index < fault.bytes.size())
            out += escaped(static_cast<unsigned char>(fault.bytes[index]));
        else if (length < 0)
            out += escaped(bytes[i]);
        else
            out.append(message, i, n);
        i += n;
    }
    return out;
}

} // namespace oska::util::xml
