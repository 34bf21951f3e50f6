#include "util/xml/XmlUtf8Fault.h"

#include <algorithm>
#include <cstdio>

#include "util/utf8str/Utf8Sequence.h"

namespace oska::util::xml {

std::optional<XmlUtf8Fault> findUtf8Fault(const char* text, std::size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    XmlUtf8Fault fault;
    for (std::size_t i = 0; i < length;) {
        // Most of a document is printable ASCII: such a run is only counted.
        const std::size_t run = i;
        while (i < length && static_cast<unsigned char>(bytes[i] - 0x20) < 0x60) ++i;
        fault.column += i - run;
        if (i == length) break;
        const unsigned char c = bytes[i];
        if (c >= 0x80) {
            const long n = utf8str::wellFormedSequenceAt(bytes, length, i);
            if (n < 0) {
                fault.offset = i;
                fault.bytes.assign(text + i, static_cast<std::size_t>(-n));
                return fault;
            }
            ++fault.column;
            i += static_cast<std::size_t>(n);
        } else if (c == '\n' || (c == '\r' && (i + 1 >= length || bytes[i + 1] != '\n'))) {
            ++fault.line;
            fault.column = 1;
            ++i;
        } else {
            fault.column += c != '\r';
            ++i;
        }
    }
    return std::nullopt;
}

std::optional<XmlUtf8Fault> findUtf8Fault(const char* document, std::size_t length, const XmlDocumentStart& start,
                                          const std::string& forcedEncoding) {
    if (!decodesAsUtf8(start, forcedEncoding)) return std::nullopt;
    const std::size_t from = std::min(utf8TextStart(start), length);
    return findUtf8Fault(document + from, length - from);
}

std::string describe(const XmlUtf8Fault& fault) {
    char byte[5];
    std::snprintf(byte, sizeof byte, "\\x%02X", static_cast<unsigned char>(fault.bytes.at(0)));
    return std::string("invalid UTF-8 byte ") + byte + " at line " + std::to_string(fault.line) + ", column " +
           std::to_string(fault.column);
}

} // namespace oska::util::xml
