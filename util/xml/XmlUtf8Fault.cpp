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

// The end of the run of printable ASCII from `at`, which every version allows: most of a
// document, only counted.
std::size_t asciiRunEnd(const unsigned char* bytes, std::size_t at, std::size_t end) {
    while (at < end && static_cast<unsigned char>(bytes[at] - 0x20) < 0x5F) ++at;
    return at;
}

XmlUtf8Fault faultAt(const char* text, std::size_t at, std::size_t length, const Position& position) {
    XmlUtf8Fault fault;
    fault.offset = at;
    fault.bytes.assign(text + at, length);
    const XmlPlace place = position.behind();
    fault.line = place.line;
    fault.column = place.column;
    return fault;
}

// Reads the text up to `end` (or its first fault) and counts where it stands.
std::optional<XmlUtf8Fault> read(const char* text, std::size_t length, std::size_t end, Position& position,
                                 XmlVersion version) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    end = std::min(end, length);
    for (std::size_t i = 0; i < end;) {
        const std::size_t run = i;
        i = asciiRunEnd(bytes, i, end);
        if (i > run) position.advance(i - run);
        if (i == end) break;
        const long n = utf8str::wellFormedSequenceAt(bytes, length, i);
        if (n < 0) return faultAt(text, i, static_cast<std::size_t>(-n), position);
        const uint32_t c = codePointOf(bytes + i, static_cast<std::size_t>(n));
        if (!isAllowed(c, version)) {
            XmlUtf8Fault fault = faultAt(text, i, static_cast<std::size_t>(n), position);
            fault.kind = XmlUtf8Fault::Kind::NotAllowed;
            fault.codePoint = c;
            return fault;
        }
        position.character(c);
        i += static_cast<std::size_t>(n);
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
    // A line end in the declaration stands before any fault the scan can find behind it.
    if (start.declarationLineEnd && (!fault || *start.declarationLineEnd < fault->offset)) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(document);
        XmlUtf8Fault line;
        line.kind = XmlUtf8Fault::Kind::NotAllowed;
        line.offset = *start.declarationLineEnd;
        line.codePoint = bytes[line.offset] == 0xC2 ? kNextLine : kLineSeparator;
        line.bytes.assign(document + line.offset, line.codePoint == kNextLine ? 2 : 3);
        const XmlPlace place = placeOf(document, length, start, line.offset);
        line.line = place.line;
        line.column = place.column;
        fault = line;
    }
    // Of a fault in the version and a character at the same place, the character is named.
    if (start.versionFault && (!fault || *start.versionFault < fault->offset)) {
        XmlUtf8Fault version;
        version.kind = XmlUtf8Fault::Kind::NotAVersion;
        version.offset = *start.versionFault;
        const XmlPlace place = placeOf(document, length, start, version.offset);
        version.line = place.line;
        version.column = place.column;
        return version;
    }
    return fault;
}

XmlPlace placeOf(const char* document, std::size_t length, const XmlDocumentStart& start, std::size_t offset) {
    const std::size_t from = std::min(utf8TextStart(start), length);
    Position position(versionOf(start));
    read(document + from, length - from, offset < from ? 0 : offset - from, position, versionOf(start));
    return position.behind();
}

std::string describe(const XmlUtf8Fault& fault) {
    const std::string place = " at line " + std::to_string(fault.line) + ", column " + std::to_string(fault.column);
    if (fault.kind == XmlUtf8Fault::Kind::NotAVersion) return "invalid XML version" + place;
    char code[16];
    if (fault.kind == XmlUtf8Fault::Kind::NotAllowed)
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(fault.codePoint));
    else
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(fault.bytes.at(0)));
    const char* what = fault.kind == XmlUtf8Fault::Kind::NotAllowed ? "invalid character " : "invalid UTF-8 byte ";
    return what + std::string(code) + place;
}

} // namespace oska::util::xml
