// The reader hands the events of matching subtrees to a sink as a parse of each
// subtree's text alone reports them, and only where that holds.
#include "util/xml/XmlReader.h"
#include "XercesTestSupport.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace oska::util::xml;
namespace xc = XERCES_CPP_NAMESPACE;

// Turns the UTF-16 text of Xerces into UTF-8 so that events can be kept and compared as plain
// strings.
std::string utf8(const XMLCh* text) { return toUtf8(text, makeUtf8Converter(), TranscodeFailureMode::Replace); }

// Writes every event as one line; throws at the element named `werfenBei`.
class Aufzeichnung : public xc::DefaultHandler {
public:
    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                      const xc::Attributes& attributes) override {
        std::string line = "<" + utf8(localName) + " {" + utf8(uri) + "} " + utf8(qName);
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
            line += " " + utf8(attributes.getQName(i)) + "{" + utf8(attributes.getURI(i)) + "}" +
                    utf8(attributes.getLocalName(i)) + "=" + utf8(attributes.getValue(i));
        // Looks `v` up by its qualified name as well, so that this way into the attributes is
        // compared too, and not just access by index.
        if (const XMLCh* v = attributes.getValue(u"v")) line += " v:" + utf8(v);
        lines.push_back(line);
        // The line is stored before the throw, so the record ends with the start of the failing
        // element. While `werfenBei` is empty nothing throws, as no element has an empty name.
        if (utf8(localName) == werfenBei) throw std::runtime_error("voll");
    }
    void endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) override {
        lines.push_back("</" + utf8(localName));
    }
    // A parser may deliver one run of text in several pieces. Joining them makes two records equal
    // even if the pieces were cut differently.
    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        text += toUtf8(chars, length, makeUtf8Converter(), TranscodeFailureMode::Replace);
    }
    std::vector<std::string> all() const {
        std::vector<std::string> out = lines;
        out.push_back("text:" + text);
        return out;
    }
    std::vector<std::string> lines;
    std::string text;
    std::string werfenBei;
};

// The events of the text alone, parsed as a reader of the subtree's text does.
std::vector<std::string> alone(const char* start, std::size_t length) {
    // Namespace processing is switched on so that URIs and local names are reported. This record
    // is the yardstick for what the sink receives.
    std::unique_ptr<xc::SAX2XMLReader> parser(xc::XMLReaderFactory::createXMLReader());
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    Aufzeichnung recorded;
    parser->setContentHandler(&recorded);
    xc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(start), length, "alone");
    parser->parse(input);
    return recorded.all();
}

// `start` points into the document's own buffer, so the document must outlive the record. `events`
// sits on the heap because the reader keeps using the handler while the vector may grow and move
// its entries. An `ending` still "open" means that the reader reported no end.
struct Subtree {
    const char* start;
    std::unique_ptr<Aufzeichnung> events = std::make_unique<Aufzeichnung>();
    std::string ending = "open";
};

// Gives each subtree its own recorder and notes how it ended. The closing calls name no subtree
// and go to the last one opened, so each must end before the next is opened.
class Sammler : public XmlSubtreeSink {
public:
    xc::ContentHandler* openSubtree(const char* elementStart) override {
        subtrees.push_back(Subtree {elementStart});
        subtrees.back().events->werfenBei = werfenBei;
        return subtrees.back().events.get();
    }
    void closeSubtree() override { subtrees.back().ending = "closed"; }
    // The exception itself is dropped; the tests look only at the ending.
    void failSubtree(std::exception_ptr) override { subtrees.back().ending = "failed"; }
    void abandonSubtree() override { subtrees.back().ending = "abandoned"; }
    std::vector<Subtree> subtrees;
    std::string werfenBei;
};

class XmlSubtreeSinkTest : public XercesTest {
protected:
    // Runs an ordinary query with the sink attached. Query and subtree path select the same `n`
    // elements, so a test can compare the query's count with what the sink saw.
    XmlResultSet read(const std::string& doc, Sammler& sink) {
        XmlReaderContext context;
        context.subtreeSink = &sink;
        context.subtreePath = "/r[1]/b/n";
        return XmlReader::read(doc.data(), doc.size(), XPathQuery::makeRoot(XPathQuery("r/b/n", XPathQuery::kUnlimited)),
                               "", &context, "");
    }
};

TEST_F(XmlSubtreeSinkTest, SubtreesGetTheEventsOfTheirTextAlone) {
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><r xmlns=\"urn:r\" a=\"1\"><b><n k=\"1\">"
        "<Q xmlns=\"urn:q\" xmlns:p=\"urn:p\" v=\"x\ty\" w='&amp;'> a &lt; \xc3\xa4<![CDATA[<c>]]><!--x--><?pi d?>"
        "<F>1</F>\r\n<F/></Q></n></b><b><n/><n><G>2</G></n></b><n><H/></n></r>";
    Sammler sink;
    const XmlResultSet result = read(doc, sink);
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    // The document has four `n` elements, but the last one sits directly under `r` and not under
    // `b`.
    ASSERT_EQ(sink.subtrees.size(), 3u) << "only the elements of the path";
    for (const Subtree& subtree : sink.subtrees) {
        EXPECT_EQ(subtree.ending, "closed");
        const std::size_t start = static_cast<std::size_t>(subtree.start - doc.data());
        ASSERT_EQ(doc.compare(start, 2, "<n"), 0);
        const std::size_t end = doc.find("</n>", start);
        // `<n/>` has its `/>` right behind the two characters `<n`, which gives a length of 4. A
        // `/>` further on belongs to a child such as `<F/>`, and then the subtree runs through
        // `</n>`.
        const std::size_t selfClosed = doc.find("/>", start);
        const std::size_t length =
            (selfClosed == start + 2 ? selfClosed + 2 : end + 4) - start;
        // `r` declares urn:r as default namespace, but the text alone does not contain that, so
        // the sink too must report `n` with an empty URI.
        EXPECT_EQ(subtree.events->all(), alone(subtree.start, length)) << doc.substr(start, length);
    }
    EXPECT_NE(sink.subtrees[0].events->lines[1].find("v=x y"), std::string::npos)
        << "attribute values normalised, declarations left out: " << sink.subtrees[0].events->lines[1];
}

TEST_F(XmlSubtreeSinkTest, WhatWouldNotReadTheSameAloneIsAbandoned) {
    struct Case { std::string doc; std::vector<std::string> endings; };
    // p is declared on `r`, outside the cut, so an element or attribute using it could not be read
    // alone; the third `n` is unaffected. An empty list means that no subtree was opened at all,
    // as with XML 1.1 or ISO-8859-1. In the last case the document stops inside a subtree that was
    // already open, which must still get an ending.
    const Case cases[] = {
        {"<r xmlns:p=\"urn:p\"><b><n><p:Q/></n><n><Q p:a=\"1\"/></n><n><Q/></n></b></r>",
         {"abandoned", "abandoned", "closed"}},
        {"<?xml version=\"1.1\"?><r><b><n/></b></r>", {}},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><b><n/></b></r>", {}},
        {std::string("\xFF\xFE<\0r\0>\0<\0b\0>\0<\0n\0/\0>\0<\0/\0b\0>\0<\0/\0r\0>\0", 32), {}},
        {"<r><b><n><Q>", {"abandoned"}},
    };
    for (const Case& c : cases) {
        Sammler sink;
        // The result is not looked at, because the last document is not well-formed and only the
        // endings count here.
        read(c.doc, sink);
        std::vector<std::string> endings;
        for (const Subtree& subtree : sink.subtrees) endings.push_back(subtree.ending);
        EXPECT_EQ(endings, c.endings) << c.doc;
    }
}

TEST_F(XmlSubtreeSinkTest, AThrowingHandlerEndsItsSubtreeNotTheRead) {
    const std::string doc = "<r><b><n><Q/><X/><F/></n></b><b><n><F/></n></b></r>";
    Sammler sink;
    sink.werfenBei = "X";
    const XmlResultSet result = read(doc, sink);
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    // Both `n` elements still count as hits, so the throw cost the query nothing.
    EXPECT_EQ(result.getCount(0), 2u);
    ASSERT_EQ(sink.subtrees.size(), 2u);
    EXPECT_EQ(sink.subtrees[0].ending, "failed");
    // Neither the end of `X` nor `F` appears: after the throw the handler gets no further events.
    // The second subtree has no `X` and closes normally.
    EXPECT_EQ(sink.subtrees[0].events->lines, (std::vector<std::string> {"<n {} n", "<Q {} Q", "</Q", "<X {} X"}));
    EXPECT_EQ(sink.subtrees[1].ending, "closed");
}

} // namespace
