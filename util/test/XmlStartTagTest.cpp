#include "util/xml/XmlStartTag.h"

#include <gtest/gtest.h>

namespace {

using namespace oska::util::xml;

// The default namespace declaration is rewritten where the tag has one, added where it has
// none; every other byte of the tag stays.
TEST(XmlStartTagTest, TheDefaultNamespaceIsSetInPlaceOrAdded)
{
    struct Case {
        const char* tag;
        const char* uri;
        const char* edited;
    };
    const Case cases[] = {
        {"<s:DatenTeil>", "urn:s", "<s:DatenTeil xmlns=\"urn:s\">"},
        {"<s:DatenTeil a=\"1\"\n>", "urn:s", "<s:DatenTeil a=\"1\"\n xmlns=\"urn:s\">"},
        {"<s:D xmlns=\"urn:other\" a='>'>", "urn:s", "<s:D xmlns=\"urn:s\" a='>'>"},
        {"<s:D xmlns=''>", "urn:s", "<s:D xmlns=\"urn:s\">"},
        {"<s:D xmlns:s=\"urn:s\" a = 'x=\"y\"' xmlns\t=\t\"urn:other\">", "urn:s",
         "<s:D xmlns:s=\"urn:s\" a = 'x=\"y\"' xmlns=\"urn:s\">"},
        {"<s:D xmlns:x=\"urn:x\" xmlnsx=\"1\"/>", "a&\"b",
         "<s:D xmlns:x=\"urn:x\" xmlnsx=\"1\" xmlns=\"a&amp;&quot;b\"/>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withDefaultNamespace(c.tag, c.uri, XmlVersion::V1_0), c.edited) << c.tag;
}

// In XML 1.1 NEL and LS separate the name and the attributes: the declaration behind them is
// the one rewritten, so the tag never holds two.
TEST(XmlStartTagTest, Xml11WhiteSpaceSeparatesTheDeclarationItRewrites)
{
    struct Case {
        const char* tag;
        const char* edited;
    };
    const Case cases[] = {
        {"<e:DatenTeil\xC2\x85xmlns=\"urn:other\">", "<e:DatenTeil\xC2\x85xmlns=\"urn:s\">"},
        {"<e:DatenTeil\xE2\x80\xA8xmlns=\"urn:other\">", "<e:DatenTeil\xE2\x80\xA8xmlns=\"urn:s\">"},
        {"<e:D a='1'\r\xC2\x85xmlns\xE2\x80\xA8=\xC2\x85'urn:other'/>", "<e:D a='1'\r\xC2\x85xmlns=\"urn:s\"/>"},
        {"<e:D\xC2\x85" "a='1'\xC2\x85>", "<e:D\xC2\x85" "a='1'\xC2\x85 xmlns=\"urn:s\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withDefaultNamespace(c.tag, "urn:s", XmlVersion::V1_1), c.edited) << c.tag;
}

// The namespace is written as the tag's version reads it back: what XML 1.1 does not allow as
// itself (C1 controls, LS) as a character reference there, and as itself in XML 1.0.
TEST(XmlStartTagTest, TheNamespaceIsWrittenAsTheVersionReadsIt)
{
    const std::string uri = "urn:a\xC2\x85" "b\xE2\x80\xA8" "c";
    EXPECT_EQ(withDefaultNamespace("<D>", uri, XmlVersion::V1_1), "<D xmlns=\"urn:a&#133;b&#8232;c\">");
    EXPECT_EQ(withDefaultNamespace("<D>", uri, XmlVersion::V1_0), "<D xmlns=\"" + uri + "\">");
}

} // namespace
