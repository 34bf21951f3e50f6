/*
 * Pins down the exact bytes that XmlStreamWriter appends to a caller's string. A start or empty
 * tag stays open after it is written, so that attributes and namespaces can still be added; the
 * next content, element or end call completes it. Many expectations turn on that pending state:
 * which calls close the tag, which leave it alone when they fail, and what is in the output at
 * that moment. Two tests also read the output back with XmlReader to show that escaped values
 * survive, and these need Xerces initialised around them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "util/XmlStreamWriter.h"
#include "util/xml/XmlReader.h"

#include <xercesc/util/PlatformUtils.hpp>

using oska::util::xml::XmlReader;
using oska::util::xml::XmlStreamWriter;
using oska::util::xml::XmlStreamWriterException;

namespace {

// A writer over its own output string.
struct Fixture {
    // The writer appends to `out` through this pointer, so `out` has to be declared before
    // `writer`: members are built in that order and destroyed in reverse.
    explicit Fixture(bool pretty = false) : writer(&out, "UTF-8", pretty) {}
    std::string out;
    XmlStreamWriter writer;
};

// Runs the call and compares the whole message. FAIL only records the failure and leaves this
// helper, so the calling test goes on with its next line. An exception of another type is not
// caught here and ends the test.
void expectThrowsWith(const std::function<void()>& call, const std::string& message)
{
    try {
        call();
        FAIL() << "no exception, expected " << message;
    } catch (const XmlStreamWriterException& e) {
        // The message is a std::string, so the comparison is by content and not by pointer.
        EXPECT_EQ(e.what(), message);
    }
}

TEST(XmlStreamWriter, PrettyPrintedDocumentByteForByte)
{
    Fixture f(true);
    f.writer.writeStartDocument();
    f.writer.writeStartElement("a");
    f.writer.writeStartElement("b");
    f.writer.writeCharacters("x");
    f.writer.writeEndElement();
    f.writer.writeEmptyElement("c");
    f.writer.writeEndElement();
    // Line ends are CR LF and each level is indented by one tab. `b` holds text, so its end tag
    // stays on the same line; a break there would become part of the content. Nothing follows the
    // root's end tag.
    EXPECT_EQ(f.out,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<a>\r\n"
              "\t<b>x</b>\r\n"
              "\t<c/>\r\n"
              "</a>");
}

TEST(XmlStreamWriter, NestedPrettyPrintingAndEmptyContent)
{
    Fixture f(true);
    f.writer.writeStartElement("r");
    f.writer.writeStartElement("s");
    f.writer.writeStartElement("t");
    f.writer.writeEndElement();  // no content: start tag directly followed by end tag
    f.writer.writeEndElement();
    // Empty text gives the short form `<u/>`, unlike a start and end call with nothing between
    // them, which gives `<t></t>`.
    f.writer.writeTextElement("u", "");
    // `r` is still open here; ending the document writes its end tag.
    f.writer.writeEndDocument();
    EXPECT_EQ(f.out, "<r>\r\n\t<s>\r\n\t\t<t></t>\r\n\t</s>\r\n\t<u/>\r\n</r>");
}

TEST(XmlStreamWriter, WithoutPrettyPrintingNoWhitespaceIsAdded)
{
    Fixture f;
    f.writer.writeStartDocument("1.1");
    f.writer.writeStartElement("a");
    f.writer.writeAttribute("k", "v");
    // An empty element does not become the parent of what follows: `c` ends up beside `b`, inside
    // `a`.
    f.writer.writeEmptyElement("b");
    f.writer.writeTextElement("c", "t");
    // Without a data argument no blank follows the target. An empty string as data does leave one,
    // giving `<?t ?>`.
    f.writer.writeProcessingInstruction("pi");
    f.writer.writeEndDocument();
    EXPECT_EQ(f.out, "<?xml version=\"1.1\" encoding=\"UTF-8\"?><a k=\"v\"><b/><c>t</c><?pi?></a>");
}

TEST(XmlStreamWriter, EscapingOfCharacterDataAndAttributes)
{
    Fixture f;
    f.writer.writeStartElement("e");
    f.writer.writeAttribute("a", "\"&<>' \xC3\xA4");
    // Character data keeps the double quote and the tab raw, while the attribute value above needs
    // `&quot;`. The apostrophe stays raw in both, since values are delimited by double quotes.
    f.writer.writeCharacters("\"&<>' \xC3\xA4\t");
    // The length cuts the text to its first three bytes, `pla`.
    f.writer.writeCharacters("plain", 3);
    f.writer.writeEndElement();
    EXPECT_EQ(f.out, "<e a=\"&quot;&amp;&lt;&gt;' \xC3\xA4\">\"&amp;&lt;&gt;' \xC3\xA4\tpla</e>");
}

// Tab and line ends in an attribute value are written as references: raw, a read would make them blanks.
TEST(XmlStreamWriter, AttributeValuesReadBackAsWritten)
{
    // XmlReader parses with Xerces, which must be initialised before the first parse and is
    // terminated after the last one.
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    // Holds tab, LF, CR LF and a lone CR. The pair must come out as two references, `&#13;&#10;`,
    // because a parser folds a raw CR LF into one line end and then into a blank.
    const std::string value = "a\tb\nc\r\nd\re \"&<>'";
    Fixture f;
    f.writer.writeStartElement("e");
    f.writer.writeAttribute("a", value);
    f.writer.writeEndElement();
    EXPECT_EQ(f.out, "<e a=\"a&#9;b&#10;c&#13;&#10;d&#13;e &quot;&amp;&lt;&gt;'\"></e>");
    EXPECT_EQ(XmlReader::readValue(f.out, "e/@a"), value);
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}

TEST(XmlStreamWriter, CDataCommentsAndProcessingInstructions)
{
    // A CDATA section cannot contain `]]>`, so each occurrence is split between two sections:
    // `a]]>b` becomes one section ending in `a]]` and a second one starting with `>b`. A bare `]]`
    // needs no split. In a processing instruction it is the `>` of `?>` that is replaced. Raw text
    // and fragments go out unescaped, cut to the length if one is given.
    const struct {
        std::function<void(XmlStreamWriter&)> write;
        std::string expected;
    } cases[] = {
        {[](XmlStreamWriter& w) { w.writeCData("a]]>b"); }, "<![CDATA[a]]]]><![CDATA[>b]]>"},
        {[](XmlStreamWriter& w) { w.writeCData("]]"); }, "<![CDATA[]]]]>"},
        {[](XmlStreamWriter& w) { w.writeCData("]]>]]>"); }, "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"},
        {[](XmlStreamWriter& w) { w.writeComment("a-->b--c"); }, "<!--a--&gt;b--c-->"},
        {[](XmlStreamWriter& w) { w.writeProcessingInstruction("t", "x?>y"); }, "<?t x?&gt;y?>"},
        {[](XmlStreamWriter& w) { w.writeProcessingInstruction("t", ""); }, "<?t ?>"},
        {[](XmlStreamWriter& w) { w.writeDTD("html"); }, "<!DOCTYPE html>"},
        {[](XmlStreamWriter& w) { w.writeRaw("<x a='1'/>&"); }, "<x a='1'/>&"},
        {[](XmlStreamWriter& w) { w.writeFragment("<y/>"); }, "<y/>"},
        {[](XmlStreamWriter& w) { w.writeRaw("<z/>..", 4); }, "<z/>"},
    };
    for (const auto& c : cases) {
        Fixture f(true);  // none of these gets a line end
        c.write(f.writer);
        EXPECT_EQ(f.out, c.expected);
    }
}

TEST(XmlStreamWriter, AttributesNeedAnOpenTag)
{
    const std::string message = "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
    Fixture f;
    expectThrowsWith([&] { f.writer.writeAttribute("a", "1"); }, message);
    f.writer.writeEmptyElement("e");
    f.writer.writeAttribute("a", "1");  // lands in the empty tag
    // Starting `s` completes the pending `<e a="1"` with `/>`.
    f.writer.writeStartElement("s");
    f.writer.writeCharacters("x");
    // The text has closed the start tag of `s`. The element is still open, but attributes and
    // namespace declarations can no longer be placed.
    expectThrowsWith([&] { f.writer.writeAttribute("b", "2"); }, message);
    expectThrowsWith([&] { f.writer.writeNamespace("p", "urn:p"); }, message);
    expectThrowsWith([&] { f.writer.writeDefaultNamespace("urn:d"); }, message);
    f.writer.writeEndElement();
    EXPECT_EQ(f.out, "<e a=\"1\"/><s>x</s>");  // the writer stays usable
}

TEST(XmlStreamWriter, EndElementWithoutOpenElement)
{
    Fixture f;
    f.writer.writeEmptyElement("e");
    // An empty element is never counted as open, so there is nothing to end.
    expectThrowsWith([&] { f.writer.writeEndElement(); },
                     "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    EXPECT_EQ(f.out, "<e/>");  // the pending tag was closed first
}

TEST(XmlStreamWriter, EndDocumentCompletesAPendingEmptyElementOnly)
{
    Fixture f(true);
    f.writer.writeEmptyElement("e");
    // No element is open, yet the tag still lacks its `/>`, and ending the document supplies it.
    f.writer.writeEndDocument();
    EXPECT_EQ(f.out, "<e/>");
}

TEST(XmlStreamWriter, DefaultNamespaceOnTheFirstElementOnly)
{
    Fixture f;
    f.writer.setDefaultNamespace("urn:d");
    f.writer.writeStartElement("a");
    f.writer.writeAttribute("k", "v");
    f.writer.writeEmptyElement("b");
    f.writer.writeEndElement();
    EXPECT_EQ(f.out, "<a xmlns=\"urn:d\" k=\"v\"><b/></a>");

    // Once the first start tag has been written the declaration has missed its place, and later
    // elements do not pick it up.
    Fixture late;
    late.writer.writeStartElement("a");
    late.writer.setDefaultNamespace("urn:d");
    late.writer.writeEmptyElement("b");
    late.writer.writeEndElement();
    EXPECT_EQ(late.out, "<a><b/></a>");

    // Marked as declared, the namespace is known to lookups but not written: urn:d resolves to no
    // prefix and the tag carries no xmlns.
    Fixture declared;
    declared.writer.setDefaultNamespace("urn:d");
    declared.writer.setDefaultNamespaceDeclared(true);
    declared.writer.writeEmptyElement("urn:d", "a");
    EXPECT_EQ(declared.writer.getPrefix("urn:d"), "");
    declared.writer.writeEndDocument();
    EXPECT_EQ(declared.out, "<a/>");
}

TEST(XmlStreamWriter, PrefixedNames)
{
    Fixture f;
    f.writer.setDefaultNamespace("urn:d");
    f.writer.setPrefix("p", "urn:p");
    // One URI holds one prefix, so `child`, `leaf` and `text` below all come out with q.
    f.writer.setPrefix("q", "urn:p");  // replaces the earlier prefix
    EXPECT_EQ(f.writer.getPrefix("urn:p"), "q");
    // With two arguments the first is a URI that is looked up; the default namespace yields a bare
    // name.
    f.writer.writeStartElement("urn:d", "root");
    f.writer.writeNamespace("q", "urn:p");
    f.writer.writeStartElement("urn:p", "child");
    f.writer.writeAttribute("urn:p", "a", "1");
    f.writer.writeAttribute("urn:d", "b", "2");
    // With an explicit prefix nothing is looked up or declared: urn:x was never registered, and x
    // is written as given.
    f.writer.writeAttribute("x", "urn:x", "c", "3");
    f.writer.writeEmptyElement("urn:p", "leaf");
    f.writer.writeEmptyElement("r", "urn:r", "leaf");
    f.writer.writeEmptyElement("", "urn:r", "plain");
    f.writer.writeTextElement("urn:p", "text", "t");
    // Here the URI comes last, whereas writeEmptyElement above takes it between prefix and name.
    // All are strings, so a swapped order still compiles.
    f.writer.writeStartElement("s", "el", "urn:ignored");
    f.writer.writeEndDocument();
    EXPECT_EQ(f.out,
              "<root xmlns=\"urn:d\" xmlns:q=\"urn:p\"><q:child q:a=\"1\" b=\"2\" x:c=\"3\">"
              "<q:leaf/><r:leaf/><plain/><q:text>t</q:text><s:el></s:el></q:child></root>");
}

TEST(XmlStreamWriter, UnknownNamespaces)
{
    const std::string message = "Namensraum nicht gefunden";
    Fixture f;
    f.writer.setPrefix("", "urn:empty");
    f.writer.writeStartElement("a");
    expectThrowsWith([&] { f.writer.getPrefix("urn:none"); }, message);
    expectThrowsWith([&] { f.writer.getPrefix("urn:empty"); }, message);  // an empty prefix counts as none
    // The lookup fails before anything is written, so the tag of `a` stays open and could still
    // take attributes.
    expectThrowsWith([&] { f.writer.writeStartElement("urn:none", "b"); }, message);
    EXPECT_EQ(f.out, "<a");  // the start tag is still pending
    expectThrowsWith([&] { f.writer.writeAttribute("urn:none", "k", "v"); }, message);
    EXPECT_EQ(f.out, "<a");
    expectThrowsWith([&] { f.writer.writeEmptyElement("urn:none", "c"); }, message);
    EXPECT_EQ(f.out, "<a>");  // the empty-element form closes before its lookup
    expectThrowsWith([&] { f.writer.writeTextElement("urn:none", "d", "x"); }, message);
    // The failed calls opened no element, so only `a` is left to close.
    f.writer.writeEndDocument();
    EXPECT_EQ(f.out, "<a></a>");
}

TEST(XmlStreamWriter, TextElementIfNotEmptyWritesNothingForEmptyText)
{
    Fixture f(true);
    f.writer.writeStartElement("a");
    f.writer.writeTextElementIfNotEmpty("b", "");
    f.writer.writeTextElementIfNotEmpty("urn:unknown", "b", "");  // no lookup either
    // Skipping an empty text must not complete the pending tag either.
    EXPECT_EQ(f.out, "<a");
    f.writer.writeTextElementIfNotEmpty("c", "x");
    EXPECT_EQ(f.out, "<a>\r\n\t<c>x</c>");
}

TEST(XmlStreamWriter, ExistingOutputGetsNoLeadingNewline)
{
    std::string out = "prefix";
    XmlStreamWriter writer(&out, "ISO-8859-15", true);
    writer.writeStartDocument();
    writer.writeEmptyElement("a");
    // No end call follows, so the empty tag is still without its `/>`.
    EXPECT_EQ(out, "prefix<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<a");
}

// What the document's version does not allow raw, or reads as another character, is written as a
// reference, in text and attribute values alike, and reads back as itself; the rest stays raw.
TEST(XmlStreamWriter, WritesWhatTheVersionDoesNotAllowRawAsReferences)
{
    using oska::util::xml::XmlVersion;
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    // The numbers are the decimal code points: bytes C2 85 are U+0085, written `&#133;`, and E2 80
    // A8 is U+2028, written `&#8232;`. Under 1.1 the no-break space, U+2029 and the euro sign stay
    // raw. CR needs a reference in 1.0 too, because a parser turns a raw one into LF.
    const struct {
        XmlVersion version;
        const char* value;
        const char* written;
    } cases[] = {
        {XmlVersion::V1_1, "a\x01" "b\x1F", "a&#1;b&#31;"},
        {XmlVersion::V1_1, "\x7F\xC2\x80\xC2\x85\xC2\x9F", "&#127;&#128;&#133;&#159;"},
        {XmlVersion::V1_1, "a\xE2\x80\xA8" "b", "a&#8232;b"},
        {XmlVersion::V1_1, "\xC2\xA0\xE2\x80\xA9\xE2\x82\xAC", "\xC2\xA0\xE2\x80\xA9\xE2\x82\xAC"},
        {XmlVersion::V1_0, "\x7F\xC2\x80\xC2\x85\xE2\x80\xA8", "\x7F\xC2\x80\xC2\x85\xE2\x80\xA8"},
        {XmlVersion::V1_0, "a\rb", "a&#13;b"},
    };
    for (const auto& c : cases) {
        const bool v11 = c.version == XmlVersion::V1_1;
        Fixture f;
        // setXmlVersion governs the escaping; the declaration is put in by hand so that the reader
        // also takes the text as 1.1. Read as 1.0, `&#1;` would be an error.
        f.out = v11 ? "<?xml version=\"1.1\"?>" : "";
        f.writer.setXmlVersion(c.version);
        f.writer.writeStartElement("e");
        f.writer.writeAttribute("a", c.value);
        f.writer.writeCharacters(c.value);
        f.writer.writeEndElement();
        const std::string head = v11 ? "<?xml version=\"1.1\"?>" : "";
        EXPECT_EQ(f.out, head + "<e a=\"" + c.written + "\">" + c.written + "</e>") << c.value;
        EXPECT_EQ(XmlReader::readValue(f.out, "e/@a"), c.value) << c.value;
        EXPECT_EQ(XmlReader::readValue(f.out, "e"), c.value) << c.value;
    }
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}

} // namespace
