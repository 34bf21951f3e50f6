// How deep a template nests, read as the template parser reads it, and a template
// nested too deep for that parser refused before it is parsed.

#include <gtest/gtest.h>

#include <string>

#include "host/print/iface/PrintException.h"
#include "host/print/standin/PrintTemplate.h"
#include "host/print/standin/TemplateDepth.h"

namespace oska::print2 {
namespace {

std::string nested(std::size_t levels, const std::string& open = "<a>", const std::string& close = "</a>")
{
    std::string text;
    text.reserve(levels * (open.size() + close.size()));
    for (std::size_t i = 0; i < levels; ++i)
        text += open;
    for (std::size_t i = 0; i < levels; ++i)
        text += close;
    return text;
}

TEST(TemplateDepth, CountsOnlyWhatOpensAnElement)
{
    struct Case {
        const char* name;
        std::string xml;
        bool deeperThanTwo;
    };
    const Case cases[] = {
        {"two levels", "<?xml version=\"1.0\"?><a><b>x</b><b/></a>", false},
        {"three levels", "<a><b><c></c></b></a>", true},
        {"siblings and a second root stay at their level", "<a><b></b><b></b></a><a><b/></a>", false},
        {"an empty element opens nothing", "<a><b><c/><c x='1'/></b></a>", false},
        {"comment, CDATA, instruction and declaration", "<a><b><!-- <c> --><![CDATA[<c>]]><?p <c>?><!x <c>></b></a>",
         false},
        {"document type with an internal subset", "<!DOCTYPE a [<!ELEMENT a ANY> [<c>]]><a><b></b></a>", false},
        {"attribute values", "<a x=\"<b>\"><b y='/>' z = \"'\"></b></a>", false},
        // The parser takes a quote and '<' into a name; the scan must not skip what follows.
        {"a quote in an element name", "<a\"><b><c></c></b></a\">", true},
        {"'<' in an element name", "<a<b><c><d></d></c></a<b>", true},
        {"a quote in an attribute name", "<a x\"=\"1\"><b><c></c></b></a>", true},
        {"an end tag with blanks", "<a><b  ></b  ><b><c/></b></a>", false},
        // Where the parser stops at a fault, nothing deeper is read.
        {"an unquoted attribute value", "<a><b x=1><c><d/></c></b></a>", false},
        {"a NUL byte ends the text", std::string("<a><b>\0<c><d></d></c></b></a>", 29), false},
        {"an unclosed comment", "<a><b><!-- <c><d>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nestsDeeperThan(c.xml, 2), c.deeperThanTwo) << c.name;
}

TEST(TemplateDepth, AtTheLimitParsesOneLevelDeeperIsRefused)
{
    const std::string tief = "<oskaprint><laufdaten><vordruck name=\"ZARU\">" +
                             nested(MAX_TEMPLATE_DEPTH - 3, "<block>", "</block>") +
                             "</vordruck></laufdaten></oskaprint>";
    const PrintTemplate t = PrintTemplate::parse(tief);
    ASSERT_EQ(t.vordrucke.size(), 1u);
    EXPECT_FALSE(t.vordrucke[0].children.empty());

    const std::string tiefer = "<oskaprint>" + nested(MAX_TEMPLATE_DEPTH) + "</oskaprint>";
    try {
        PrintTemplate::parse(tiefer);
        FAIL() << "parsed";
    } catch (const PrintException& e) {
        EXPECT_EQ(e.getMessage(), "Die Druckvorlage ist tiefer verschachtelt als 256 Ebenen");
    }
}

// Far deeper than the parser's recursion could take: refused, in one pass over the text.
TEST(TemplateDepth, AHostileNestingIsRefusedWithoutRecursion)
{
    for (const std::string& open : {std::string("<a>"), std::string("<a x='1'>"), std::string("<!-- --><a>")}) {
        const std::string xml = "<?xml version=\"1.0\"?><oskaprint>" + nested(120000, open) + "</oskaprint>";
        EXPECT_TRUE(nestsDeeperThan(xml, MAX_TEMPLATE_DEPTH)) << open;
        EXPECT_THROW(PrintTemplate::parse(xml), PrintException) << open;
        // Unclosed, as a truncated file would be.
        EXPECT_THROW(PrintTemplate::parse(xml.substr(0, xml.size() / 2)), PrintException) << open;
    }
}

} // namespace
} // namespace oska::print2
