#pragma once

// The one reading of a start tag that every scan beside the parser uses: the element's name,
// each attribute's name and quoted value, and the white space between them, as the parser
// reads them in the document's version and encoding. XML 1.1 takes NEL (U+0085) and LS
// (U+2028) for white space, so a scan that knew only the ASCII blanks would take them for
// part of a name, and miss the attributes behind them.

#include "util/xml/XmlChars.h"
#include "util/xml/XmlDeclaration.h"

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace oska::util::xml {

// How a document's bytes are read: its code units, and the version's white space in them.
struct XmlTextForm {
    enum class Units { Utf8, OneByte, Utf16LE, Utf16BE };
    Units units = Units::Utf8;
    XmlVersion version = XmlVersion::V1_0;
    // In a one-byte code page, the bytes beyond ASCII that it maps to NEL or LS (0x85 in the
    // ISO 8859 family, none in windows-1252), as the parser's transcoder decodes them.
    std::bitset<256> lineEndBytes;
    // Where the text begins, behind a byte-order mark.
    std::size_t textStart = 0;
};

// The form the parser reads a document in, by its start or the encoding it is told (empty:
// none); none where its markup is not ASCII in one or two bytes (EBCDIC, UTF-32). A one-byte
// code page is asked of the parser's transcoding service (no line ends beyond ASCII without one).
std::optional<XmlTextForm> textFormOf(const XmlDocumentStart& start, const std::string& forcedEncoding);
// The same for a document whose start is read here, with no encoding told.
std::optional<XmlTextForm> textFormOf(std::string_view document);

// Where one attribute stands in the text, in bytes: its name, and its value between the quotes.
struct XmlAttributeSpan {
    std::size_t nameStart = 0;
    std::size_t nameEnd = 0;
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0; // at the closing quote
};

class XmlTagReading {
public:
    XmlTagReading(std::string_view text, XmlTextForm form) : text_(text), form_(form) {}

    std::string_view text() const { return text_; }
    const XmlTextForm& form() const { return form_; }
    // Bytes per code unit: 1 or 2.
    std::size_t unitWidth() const { return wide() ? 2 : 1; }

    // The ASCII character at `at`, or 0 for any other and for the end of the text.
    char asciiAt(std::size_t at) const
    {
        const unsigned unit = unitAt(at);
        return unit < 0x80 ? static_cast<char>(unit) : '\0';
    }
    // Whether the ASCII text `ascii` stands at `at`, one code unit per character.
    bool startsWith(std::size_t at, std::string_view ascii) const;
    // The first `c` at or after `at` (on a code unit's start), or npos.
    std::size_t find(char c, std::size_t at) const;
    // The first `ascii` at or after `at`, or npos.
    std::size_t find(std::string_view ascii, std::size_t at) const;

    // The length in bytes of the white space character at `at`, 0 where there is none.
    std::size_t spaceAt(std::size_t at) const
    {
        const unsigned unit = unitAt(at);
        if (unit < 0x80)
            return unit != 0 && isXmlSpace(static_cast<char>(unit)) ? unitWidth() : 0;
        return form_.version == XmlVersion::V1_1 ? lineEndAt(at, unit) : 0;
    }
    std::size_t skipSpace(std::size_t at) const;
    // Behind a name that starts at `at`: where white space, '/', '>', '=', a quote or '<'
    // stands, none of which a name holds, or the end.
    std::size_t nameEnd(std::size_t at) const;
    // The attribute at `at` (Name S? '=' S? a quoted value), or none where the text leaves that form.
    std::optional<XmlAttributeSpan> attributeAt(std::size_t at) const;
    // The '<' of the first start tag at or after `at`, passing over comments, processing
    // instructions, CDATA sections, end tags and declarations as the parser reads them; npos
    // where there is none.
    std::size_t nextStartTag(std::size_t at) const;
    // Of the start tag whose '<' stands at `at`: behind its element's name.
    std::size_t tagNameEnd(std::size_t at) const { return nameEnd(at + unitWidth()); }

    // The bytes [from, to) as UTF-8 (UTF-16 decoded; one-byte text as it is).
    std::string utf8(std::size_t from, std::size_t to) const;

private:
    bool wide() const
    {
        return form_.units == XmlTextForm::Units::Utf16LE || form_.units == XmlTextForm::Units::Utf16BE;
    }
    // The code unit at `at` (a byte, or two in the form's order); 0 beyond the end.
    unsigned unitAt(std::size_t at) const
    {
        if (!wide())
            return at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0;
        return at + 1 < text_.size() ? wideUnitAt(at) : 0;
    }
    unsigned wideUnitAt(std::size_t at) const;
    // The length of NEL or LS at `at`, whose first unit is `unit`, or 0.
    std::size_t lineEndAt(std::size_t at, unsigned unit) const;

    std::string_view text_;
    XmlTextForm form_;
};

} // namespace oska::util::xml
