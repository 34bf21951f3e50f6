#include "util/xml/XmlTagReading.h"
#include "XercesTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace oska::util::xml;
using Units = XmlTextForm::Units;

// ASCII text with `~` standing for NEL and `|` for LS, written in the form's code units (NEL for
// LS in a one-byte code page, which has no LS).
std::string written(const std::string& text, const XmlTextForm& form)
{
    std::string out;
    for (const char c : text) {
        const unsigned unit = c == '~' ? 0x85 : c == '|' ? 0x2028 : static_cast<unsigned char>(c);
        switch (form.units) {
        case Units::Utf8: out += unit == 0x85 ? "\xC2\x85" : unit == 0x2028 ? "\xE2\x80\xA8" : std::string(1, c); break;
        case Units::OneByte: out += static_cast<char>(unit == 0x2028 ? 0x85 : unit); break;
        case Units::Utf16LE: out += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)}; break;
        case Units::Utf16BE: out += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)}; break;
        }
    }
    return out;
}

struct Attribute {
    std::string name;
    std::string value;
    bool operator==(const Attribute&) const = default;
};

// The element's name and the attributes that the reading finds in a start tag at the text's start.
std::pair<std::string, std::vector<Attribute>> read(const XmlTagReading& tag)
{
    const std::size_t nameEnd = tag.tagNameEnd(0);
    std::pair<std::string, std::vector<Attribute>> found{tag.utf8(tag.unitWidth(), nameEnd), {}};
    for (std::size_t at = tag.skipSpace(nameEnd);; at = tag.skipSpace(at)) {
        const auto span = tag.attributeAt(at);
        if (!span)
            break;
        found.second.push_back({tag.utf8(span->nameStart, span->nameEnd), tag.utf8(span->valueStart, span->valueEnd)});
        at = span->valueEnd + tag.unitWidth();
    }
    return found;
}

XmlTextForm formOf(Units units, XmlVersion version, bool byte85IsNel = false)
{
    XmlTextForm form;
    form.units = units;
    form.version = version;
    form.lineEndBytes.set(0x85, byte85IsNel);
    return form;
}

// XML 1.1 reads NEL and LS as white space in every encoding, where they are characters of it;
// XML 1.0 takes them for part of a name, so a name runs up to the '=' or the quote behind it.
TEST(XmlTagReadingTest, NamesAndAttributesAreReadAsTheVersionAndEncodingReadThem)
{
    const std::string tag = "<e~a='1'|b = \"x'y\"\r~c\t=\n'>'/>";
    const std::vector<Attribute> attributes = {{"a", "1"}, {"b", "x'y"}, {"c", ">"}};
    struct Case {
        XmlTextForm form;
        std::string name;
        std::vector<Attribute> attributes;
    };
    const Case cases[] = {
        {formOf(Units::Utf8, XmlVersion::V1_1), "e", attributes},
        {formOf(Units::Utf16LE, XmlVersion::V1_1), "e", attributes},
        {formOf(Units::Utf16BE, XmlVersion::V1_1), "e", attributes},
        {formOf(Units::OneByte, XmlVersion::V1_1, true), "e", attributes},
        // A code page whose 0x85 is another character, and XML 1.0: no white space there.
        {formOf(Units::OneByte, XmlVersion::V1_1, false),
         "e\x85"
         "a",
         {}},
        {formOf(Units::Utf8, XmlVersion::V1_0),
         "e\xC2\x85"
         "a",
         {}},
        {formOf(Units::Utf16LE, XmlVersion::V1_0),
         "e\xC2\x85"
         "a",
         {}},
    };
    for (const Case& c : cases) {
        const std::string text = written(tag, c.form);
        const auto [name, found] = read(XmlTagReading(text, c.form));
        EXPECT_EQ(name, c.name) << static_cast<int>(c.form.units);
        EXPECT_EQ(found, c.attributes) << static_cast<int>(c.form.units);
    }
}

// In UTF-16 a byte of a character beyond ASCII is no markup: U+3E00 holds a '>' byte, U+3D22 '=' and '"'.
TEST(XmlTagReadingTest, Utf16UnitsAreReadWhole)
{
    const std::string text = std::string("<\0a\0\x00\x3E \0b\0=\0'\0\x22\x3D'\0/\0>\0", 22);
    const XmlTagReading tag(text, formOf(Units::Utf16LE, XmlVersion::V1_0));
    const auto [name, found] = read(tag);
    EXPECT_EQ(name, "a\xE3\xB8\x80");
    EXPECT_EQ(found, (std::vector<Attribute>{{"b", "\xE3\xB4\xA2"}}));
    EXPECT_EQ(tag.find('>', 0), 20u);
}

class XmlTagReadingFormTest : public XercesTest {};

// The form is the one the parser reads the document in: its mark, its declaration, or the
// encoding it is told; none where markup is not ASCII in one or two bytes. A code page's
// line ends are the bytes its transcoder decodes to NEL, under any name it knows.
TEST_F(XmlTagReadingFormTest, TheFormIsTheOneTheParserReads)
{
    struct Case {
        std::string doc;
        const char* told;
        std::optional<Units> units;
        XmlVersion version;
        bool byte85IsNel;
    };
    const Case cases[] = {
        {"<r/>", "", Units::Utf8, XmlVersion::V1_0, false},
        {"<?xml version='1.1'?><r/>", "", Units::Utf8, XmlVersion::V1_1, false},
        {"<?xml version='1.1' encoding='ISO-8859-15'?><r/>", "", Units::OneByte, XmlVersion::V1_1, true},
        {"<?xml version='1.1' encoding='ISO-8-859-1'?><r/>", "", Units::OneByte, XmlVersion::V1_1, true},
        {"<?xml version='1.1' encoding='windows-1252'?><r/>", "", Units::OneByte, XmlVersion::V1_1, false},
        {"<?xml version='1.0' encoding='ISO-8859-15'?><r/>", "", Units::OneByte, XmlVersion::V1_0, false},
        {"<?xml version='1.1' encoding='ISO-8859-1'?><r/>", "UTF-8", Units::Utf8, XmlVersion::V1_1, false},
        {std::string("\xFF\xFE<\0r\0/\0>\0", 10), "", Units::Utf16LE, XmlVersion::V1_0, false},
        {std::string("\0<\0?\0x\0m\0l\0 \0v\0e\0r\0s\0i\0o\0n\0=\0'\0001\0.\0001\0'\0?\0>", 42), "", Units::Utf16BE,
         XmlVersion::V1_1, false},
        {"\x4C\x6F\xA7\x94\x93\x40", "", std::nullopt, XmlVersion::V1_0, false},
        {std::string("\0\0\0<\0\0\0r", 8), "", std::nullopt, XmlVersion::V1_0, false},
    };
    for (const Case& c : cases) {
        const std::optional<XmlTextForm> form = textFormOf(readDocumentStart(c.doc.data(), c.doc.size()), c.told);
        ASSERT_EQ(form.has_value(), c.units.has_value()) << c.doc;
        if (!form)
            continue;
        EXPECT_EQ(form->units, *c.units) << c.doc;
        EXPECT_EQ(form->version, c.version) << c.doc;
        EXPECT_EQ(form->lineEndBytes.test(0x85), c.byte85IsNel) << c.doc;
        EXPECT_EQ(form->lineEndBytes.count(), c.byte85IsNel ? 1u : 0u) << c.doc;
    }
}

} // namespace
