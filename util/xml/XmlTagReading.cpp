/*
 * Scans markup in the document's own bytes, without decoding the whole text first. textFormOf
 * settles the code unit, the byte order, where the text starts and which white space the version
 * adds; XmlTagReading then works with byte offsets and steps by the unit's width. Reading a unit
 * beyond the end gives 0, so a comparison there fails instead of touching memory outside the text.
 * A caller finds a tag with nextStartTag, passes its name with tagNameEnd and skipSpace, and calls
 * attributeAt again from behind each value.
 */
#include "util/xml/XmlTagReading.h"

#include "util/utf8str/AppendCodePoint.h"
#include "util/xml/XmlTranscoding.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

namespace oska::util::xml {

namespace {

// Both code points fit in one UTF-16 unit, so units of wide text and the transcoder's output are
// compared with them directly.
constexpr unsigned kNextLine = 0x85;
constexpr unsigned kLineSeparator = 0x2028;

// The ASCII characters that end a name: white space, and markup no name holds.
constexpr std::array<bool, 0x80> kEndsName = [] {
    std::array<bool, 0x80> ends{};
    for (const char c : {' ', '\t', '\r', '\n', '/', '>', '=', '"', '\'', '<'})
        ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

// The bytes beyond ASCII that the parser's transcoder for the code page decodes to NEL or LS,
// each alone; none where it has no transcoder for the name.
std::bitset<256> lineEndBytes(const std::string& encoding)
{
    std::bitset<256> bytes;
    // Checked here because makeConverter calls through this pointer without a test of its own.
    if (xc::XMLPlatformUtils::fgTransService == nullptr)
        return bytes;
    const XmlTranscoderPtr converter = makeConverter(encoding, 16);
    if (!converter)
        return bytes;
    for (unsigned b = 0x80; b < 0x100; ++b) {
        const auto byte = static_cast<XMLByte>(b);
        XMLCh unit[2] = {0, 0};
        unsigned char sizes[2] = {0, 0};
        XMLSize_t eaten = 0;
        try {
            if (converter->transcodeFrom(&byte, 1, unit, 2, eaten, sizes) == 1 &&
                (unit[0] == kNextLine || unit[0] == kLineSeparator))
                bytes.set(b);
        } catch (...) {
            // A byte the code page does not map is no white space.
        }
    }
    return bytes;
}

std::optional<XmlTextForm> wideForm(const XmlDocumentStart& start, bool bigEndian)
{
    XmlTextForm form;
    form.units = bigEndian ? XmlTextForm::Units::Utf16BE : XmlTextForm::Units::Utf16LE;
    form.textStart = start.markLength;
    return form;
}

std::optional<XmlTextForm> formByName(const XmlDocumentStart& start, const std::string& encoding)
{
    const std::string name = normalizedEncodingName(encoding);
    if (name == "utf-16le")
        return wideForm(start, false);
    if (name == "utf-16be")
        return wideForm(start, true);
    // This name leaves the byte order open: the order seen at the document's start decides, and
    // big-endian is taken where the start shows no two-byte units.
    if (name == "utf-16")
        return wideForm(start, start.unitWidth == 2 ? start.bigEndian : true);
    return std::nullopt;
}

} // namespace

// The order of the tests is the order of precedence: a told encoding is considered before the unit
// width and the declaration found in the document. If no branch fits, the form stays empty and the
// version is not looked at.
std::optional<XmlTextForm> textFormOf(const XmlDocumentStart& start, const std::string& forcedEncoding)
{
    std::optional<XmlTextForm> form;
    if (decodesAsUtf8(start, forcedEncoding)) {
        form.emplace();
        form->textStart = utf8TextStart(start);
    } else if (!forcedEncoding.empty()) {
        form = formByName(start, forcedEncoding);
    } else if (start.unitWidth == 2) {
        form = wideForm(start, start.bigEndian);
    } else if (start.singleByteForm) {
        // Declared in another encoding than UTF-8: one byte per character, ASCII for the markup.
        form.emplace();
        form->units = XmlTextForm::Units::OneByte;
        form->textStart = start.markLength;
    }
    if (form && start.version == "1.1") {
        form->version = XmlVersion::V1_1;
        // Only one-byte text needs this table; lineEndAt compares UTF-8 sequences and UTF-16 units
        // with fixed values.
        if (form->units == XmlTextForm::Units::OneByte)
            form->lineEndBytes = lineEndBytes(start.encoding.value_or(std::string()));
    }
    return form;
}

std::optional<XmlTextForm> textFormOf(std::string_view document)
{
    return textFormOf(readDocumentStart(document.data(), document.size()), std::string());
}

// Both bytes must exist, which unitAt checks before it calls. The bytes 0x20 0x28 give 0x2028 in
// big-endian order and 0x2820 in little-endian order.
unsigned XmlTagReading::wideUnitAt(std::size_t at) const
{
    const auto byte = [this](std::size_t k) { return static_cast<unsigned char>(text_[k]); };
    return form_.units == XmlTextForm::Units::Utf16BE ? (byte(at) << 8) | byte(at + 1) : (byte(at + 1) << 8) | byte(at);
}

bool XmlTagReading::startsWith(std::size_t at, std::string_view ascii) const
{
    for (std::size_t k = 0; k < ascii.size(); ++k)
        if (asciiAt(at + k * unitWidth()) != ascii[k])
            return false;
    return true;
}

// Wide text is compared unit by unit, since a search over bytes would also hit half of another
// character: U+3C00 contains the byte of '<'. An odd byte at the end is left out.
std::size_t XmlTagReading::find(char c, std::size_t at) const
{
    if (!wide())
        return text_.find(c, at);
    // Code units start at even offsets: a byte-order mark is one unit.
    for (at += at % 2; at + 1 < text_.size(); at += 2)
        if (unitAt(at) == static_cast<unsigned char>(c))
            return at;
    return std::string_view::npos;
}

// The text sought must not be empty: its first character picks the candidates, and startsWith then
// checks each one.
std::size_t XmlTagReading::find(std::string_view ascii, std::size_t at) const
{
    for (at = find(ascii.front(), at); at != std::string_view::npos; at = find(ascii.front(), at + unitWidth()))
        if (startsWith(at, ascii))
            return at;
    return std::string_view::npos;
}

std::size_t XmlTagReading::nextStartTag(std::size_t at) const
{
    const std::size_t w = unitWidth();
    // Gives the offset behind the closing mark, or npos where the construct is never closed, which
    // ends the whole search.
    const auto behind = [&](std::size_t from, std::string_view close) {
        const std::size_t end = find(close, from);
        return end == std::string_view::npos ? end : end + close.size() * w;
    };
    for (at = find('<', at); at != std::string_view::npos; at = find('<', at)) {
        const char next = asciiAt(at + w);
        // Constructs that may hold a literal '<' are passed as a whole: in <!--<b>--><a> the
        // search for the close starts at 4, finds it at 7 and goes on at 10, the real tag.
        // Starting behind the opening mark keeps its own dashes from counting as the close.
        if (next == '!' && startsWith(at, "<!--"))
            at = behind(at + 4 * w, "-->");
        else if (next == '!' && startsWith(at, "<![CDATA["))
            at = behind(at + 9 * w, "]]>");
        else if (next == '?')
            at = behind(at + 2 * w, "?>");
        else if (next == '/' || next == '!' || at + w >= text_.size())
            at += w;
        else
            return at;
        // Must come before the next find: npos is odd, so in two-byte text rounding it up to an
        // even offset would wrap to 0 and start the scan over.
        if (at == std::string_view::npos)
            break;
    }
    return std::string_view::npos;
}

std::size_t XmlTagReading::lineEndAt(std::size_t at, unsigned unit) const
{
    switch (form_.units) {
    case XmlTextForm::Units::Utf8:
        // Callers come here only with a unit of 0x80 or more, so the offset lies inside the text;
        // compare would throw beyond its end. A sequence cut off by the end compares unequal.
        if (text_.compare(at, 2, "\xC2\x85") == 0)
            return 2;
        return text_.compare(at, 3, "\xE2\x80\xA8") == 0 ? 3 : 0;
    case XmlTextForm::Units::OneByte: return form_.lineEndBytes.test(unit) ? 1 : 0;
    default: return unit == kNextLine || unit == kLineSeparator ? 2 : 0;
    }
}

std::size_t XmlTagReading::skipSpace(std::size_t at) const
{
    for (std::size_t n = spaceAt(at); n != 0; n = spaceAt(at))
        at += n;
    return at;
}

std::size_t XmlTagReading::nameEnd(std::size_t at) const
{
    for (; at < text_.size(); at += unitWidth()) {
        const unsigned unit = unitAt(at);
        // Beyond ASCII only the XML 1.1 line ends close a name. UTF-8 is stepped through byte by
        // byte, which is harmless: continuation bytes lie below 0xC0, and the two sequences begin
        // with 0xC2 and 0xE2.
        if (unit < 0x80 ? kEndsName[unit] : form_.version == XmlVersion::V1_1 && lineEndAt(at, unit) != 0)
            return at;
    }
    return text_.size();
}

std::optional<XmlAttributeSpan> XmlTagReading::attributeAt(std::size_t at) const
{
    XmlAttributeSpan span;
    span.nameStart = at;
    span.nameEnd = nameEnd(at);
    std::size_t p = skipSpace(span.nameEnd);
    // An empty name is how a walk over the attributes ends, as '/' and '>' stop nameEnd at once.
    if (span.nameEnd == at || asciiAt(p) != '=')
        return std::nullopt;
    p = skipSpace(p + unitWidth());
    const char quote = asciiAt(p);
    if (quote != '"' && quote != '\'')
        return std::nullopt;
    span.valueStart = p + unitWidth();
    // Only the quote that opened the value closes it, so "it's" is one value. For a = 'x' read
    // from offset 0, the name is [0, 1) and the value [5, 6).
    span.valueEnd = find(quote, span.valueStart);
    if (span.valueEnd == std::string_view::npos)
        return std::nullopt;
    return span;
}

std::string XmlTagReading::utf8(std::size_t from, std::size_t to) const
{
    to = std::min(to, text_.size());
    if (!wide())
        return std::string(text_.substr(from, to > from ? to - from : 0));
    std::string out;
    for (std::size_t at = from; at + 2 <= to; at += 2) {
        uint32_t unit = unitAt(at);
        const uint32_t low = at + 4 <= to ? unitAt(at + 2) : 0;
        // A surrogate pair makes one code point: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. At the end of the range low is 0, so a lone high surrogate is passed on as it
        // is.
        if (unit >= 0xD800 && unit < 0xDC00 && low >= 0xDC00 && low < 0xE000) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        utf8str::appendCodePoint(out, unit);
    }
    return out;
}

} // namespace oska::util::xml
