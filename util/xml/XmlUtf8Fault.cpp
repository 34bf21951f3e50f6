#include "util/xml/XmlUtf8Fault.h"

#include <algorithm>
#include <cstdio>

#include "util/utf8str/Utf8Sequence.h"

namespace oska::util::xml {

namespace {

constexpr uint32_t kNextLine = 0x85;
constexpr uint32_t kLineSeparator = 0x2028;

uint32_t codePointOf(const unsigned char* bytes, std::size_t length) {
    if (length == 1) return bytes[0];
    uint32_t c = bytes[0] & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (bytes[k] & 0x3F);
    return c;
}

// XML 1.1 allows the C0 controls but tab and the line ends, DEL and the C1 controls but NEL
// only as references; neither version allows NUL, U+FFFE or U+FFFF.
bool isAllowed(uint32_t c, XmlVersion version) {
    if (c == 0 || c == 0xFFFE || c == 0xFFFF) return false;
    const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    if (version == XmlVersion::V1_0) return !control;
    return !control && !(c >= 0x7F && c <= 0x9F && c != kNextLine);
}

// Counts lines and columns as the parser does while the text is read.
class Position {
public:
    explicit Position(XmlVersion version) : xml11_(version == XmlVersion::V1_1) {}

    void advance(std::size_t columns) {
        column_ += columns;
        lastWasCr_ = false;
    }
    // A CR just read before a line end that the parser takes as one with it ends no line.
    void character(uint32_t c) {
        const bool crBefore = lastWasCr_;
        lastWasCr_ = c == '\r';
        const bool lineEnd = c == '\n' || c == '\r' || (xml11_ && (c == kNextLine || c == kLineSeparator));
        if (!lineEnd) {
            column_ += c > 0xFFFF ? 2 : 1;
            return;
        }
        if (crBefore && (c == '\n' || (xml11_ && c == kNextLine))) return;
        ++line_;
        column_ = 1;
    }
    // The parser names the place behind the character it has just read.
    XmlPlace behind() const { return {line_, column_ + 1}; }

private:
    bool xml11_;
    bool lastWasCr_ = false;
    uint64_t line_ = 1;
    uint64_t column_ = 1;
};

// Reads the text up to `end` (or its first fault) and counts where it stands.
std::optional<XmlUtf8Fault> read(const char* text, std::size_t length, std::size_t end, Position& position,
                                 XmlVersion version) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    end = std::min(end, length);
    for (std::size_t i = 0; i < end;) {
        // Most of a document is printable ASCII, which every version allows: such a run is only counted.
        const std::size_t run = i;
        while (i < end && static_cast<unsigned char>(bytes[i] - 0x20) < 0x5F) ++i;
        if (i > run) position.advance(i - run);
        if (i == end) break;
        const long n = utf8str::wellFormedSequenceAt(bytes, length, i);
        XmlUtf8Fault fault;
        fault.offset = i;
        if (n < 0) {
            fault.bytes.assign(text + i, static_cast<std::size_t>(-n));
        } else if (const uint32_t c = codePointOf(bytes + i, static_cast<std::size_t>(n)); !isAllowed(c, version)) {
            fault.kind = XmlUtf8Fault::Kind::NotAllowed;
            fault.bytes.assign(text + i, static_cast<std::size_t>(n));
            fault.codePoint = c;
        } else {
            position.character(c);
            i += static_cast<std::size_t>(n);
            continue;
        }
        const XmlPlace place = position.behind();
        fault.line = place.line;
        fault.column = place.column;
        return fault;
    }
    return std::nullopt;
}

XmlVersion versionOf(const XmlDocumentStart& start) {
    return start.version == "1.1" ? XmlVersion::V1_1 : XmlVersion::V1_0;
}

} // namespace

std::optional<XmlUtf8Fault> findUtf8Fault(const char* text, std::size_t length, XmlVersion version) {
    Position position(version);
    return read(text, length, length, position, version);
}

std::optional<XmlUtf8Fault> findUtf8Fault(const char* document, std::size_t length, const XmlDocumentStart& start,
                                          const std::string& forcedEncoding) {
    if (!decodesAsUtf8(start, forcedEncoding)) return std::nullopt;
    const std::size_t from = std::min(utf8TextStart(start), length);
    std::optional<XmlUtf8Fault> fault = findUtf8Fault(document + from, length - from, versionOf(start));
    if (fault) fault->offset += from;
    return fault;
}

XmlPlace placeOf(const char* document, std::size_t length, const XmlDocumentStart& start, std::size_t offset) {
    const std::size_t from = std::min(utf8TextStart(start), length);
    Position position(versionOf(start));
    read(document + from, length - from, offset < from ? 0 : offset - from, position, versionOf(start));
    return position.behind();
}

std::string describe(const XmlUtf8Fault& fault) {
    char code[16];
    if (fault.kind == XmlUtf8Fault::Kind::NotAllowed)
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(fault.codePoint));
    else
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(fault.bytes.at(0)));
    const char* what = fault.kind == XmlUtf8Fault::Kind::NotAllowed ? "invalid character " : "invalid UTF-8 byte ";
    return what + std::string(code) + " at line " + std::to_string(fault.line) + ", column " +
           std::to_string(fault.column);
}

} // namespace oska::util::xml
