/*
 * Drives XmlReader over documents in memory and compares the ranges, values, namespaces and
 * messages it returns. A tree of XPathQuery goes in and an XmlResultSet comes out, whose numeric
 * indexes follow the order in which the queries were added. Its ranges point into the caller's
 * buffer, so the document has to outlive the result set. read reports faults of the document as a
 * code with a German message, whereas readValue and transform throw. Helper functions between the
 * tests build wide encodings, crowds of attributes and deep nesting.
 */
#include "util/xml/XmlReader.h"
#include "XercesTestSupport.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace oska::util::xml;

// Rests on XercesTest, so the parser platform is initialised before the first test of the suite
// and terminated after the last. Parsing outside that span would fail.
class XmlReaderTest : public XercesTest {
protected:
    // Reads without a context, so each call starts afresh with the default bounds. An empty
    // encoding leaves the choice to the document, any other is the expected one. The result refers
    // to the bytes of doc: tests that read values keep doc in a variable, and those that pass a
    // temporary look at the error only.
    static XmlResultSet readAll(const std::string& doc, const XPathQuery& root, const std::string& encoding = "",
                                const std::string& stop = "") {
        return XmlReader::read(doc.data(), doc.size(), root, stop, nullptr, encoding);
    }
    // A range is a pointer and a length in bytes, without a terminating zero.
    static std::string text(const SourceRange& r) { return std::string(r.first, r.second); }
};

TEST_F(XmlReaderTest, ContentAndElementRanges) {
    const std::string doc = "<?xml version=\"1.0\"?>\n<r><a>x<b/>y</a><a/><a></a></r>";
    XmlResultSet set = readAll(doc, XPathQuery::makeRoot("r/a"));
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    std::vector<SourceRange> content = set.getSourceRanges(0);
    // An empty-element tag and a pair of tags with nothing between them both count as matches,
    // each with a range of length 0.
    ASSERT_EQ(content.size(), 3u);
    EXPECT_EQ(text(content[0]), "x<b/>y");
    EXPECT_EQ(content[0].first, doc.data() + doc.find("x<b/>")) << "ranges point into the buffer";
    EXPECT_EQ(content[1].second, 0u);
    EXPECT_EQ(content[2].second, 0u);
    const char* start = nullptr;
    size_t length = 0;
    // Query index, then match index. Unlike the content range, the element range includes the
    // tags.
    ASSERT_TRUE(set.getElementRange(0, 0, start, length));
    EXPECT_EQ(std::string(start, length), "<a>x<b/>y</a>");
    ASSERT_TRUE(set.getElementRange(0, 1, start, length));
    EXPECT_EQ(std::string(start, length), "<a/>");
    EXPECT_EQ(set.getValue("r/a"), "x<b/>y") << "inner markup is the value of an element with children";
    // The declaration here names a version but no encoding.
    EXPECT_FALSE(set.isEncodingDeclared());
}

TEST_F(XmlReaderTest, OffsetsAreBufferBytesWithPrologMarkAndMultiByteText) {
    // The attribute's ä and the text's ä and € take 2 and 3 bytes each. An offset counted in
    // characters would fall behind the buffer from there on, and the query for b/@x, which stands
    // after them, would show it.
    const std::string body = "<?xml version='1.0'?>\n<!-- c -->\n<?pi x?>\n<r a='\xC3\xA4'>"
                             "\xC3\xA4\xE2\x82\xAC<b x=\"1\"/></r>";
    XPathQuery root;
    root.addChild(XPathQuery("r", 1));
    root.addChild(XPathQuery("r/@a", 1));
    root.addChild(XPathQuery("r/b/@x", 1));
    // The mark adds 3 bytes in front. Ranges have to include them in their offsets, whether the
    // encoding is detected or prescribed, or each value would come out shifted by 3.
    for (const std::string& mark : {std::string(), std::string("\xEF\xBB\xBF")}) {
        for (const char* encoding : {"", "UTF-8"}) {
            const std::string doc = mark + body;
            XmlResultSet set = readAll(doc, root, encoding);
            ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
            EXPECT_EQ(set.getValue(0), "\xC3\xA4\xE2\x82\xAC<b x=\"1\"/>") << mark.size() << encoding;
            EXPECT_EQ(set.getValue(1), "\xC3\xA4");
            EXPECT_EQ(set.getValue(2), "1");
            const char* start = nullptr;
            size_t length = 0;
            ASSERT_TRUE(set.getElementRange(0, 0, start, length));
            // r is the last thing in the document, so its element range runs from its start tag to
            // the end of the buffer.
            EXPECT_EQ(std::string(start, length), doc.substr(doc.find("<r ")));
        }
    }
}

TEST_F(XmlReaderTest, Utf16DocumentWithByteOrderMark) {
    const std::string ascii = "<r><a>x</a></r>";
    std::string doc = "\xFF\xFE";
    // Little-endian UTF-16: the low byte first, then a zero for each ASCII character.
    for (char c : ascii) {
        doc += c;
        doc += '\0';
    }
    XmlResultSet set = readAll(doc, XPathQuery::makeRoot("r/a"));
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    ASSERT_EQ(set.getCount(0), 1u);
    // x is character 6, so its content starts at byte 2 + 2 * 6 = 14. The range holds the two raw
    // bytes of the buffer; nothing is converted to UTF-8.
    EXPECT_EQ(set.getSourceRanges(0)[0].first, doc.data() + 2 + 2 * ascii.find('x'));
    EXPECT_EQ(set.getSourceRanges(0)[0].second, 2u);
}

TEST_F(XmlReaderTest, AttributesGiveRawValues) {
    // Tab, line feed and carriage return separate the attributes, and both kinds of quotes occur,
    // one of them inside a value quoted with the other.
    const std::string doc = "<r a='1 &amp; 2'\tb=\"x\"\n\r c=\"y'z\"><e id=\"7\"/></r>";
    XPathQuery root;
    root.addChild(XPathQuery("r/@a", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r/@b", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r/@c", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("//@id", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r/id", XPathQuery::kUnlimited));
    XmlResultSet set = readAll(doc, root);
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    // The range shows the bytes as written, while getValue resolves the reference to "&".
    EXPECT_EQ(text(set.getSourceRanges(0)[0]), "1 &amp; 2");
    EXPECT_EQ(set.getValue(0), "1 & 2");
    EXPECT_EQ(set.getValue(1), "x");
    EXPECT_EQ(set.getValue(2), "y'z");
    EXPECT_EQ(set.getValue(3), "7");
    EXPECT_FALSE(set.hasMatches(4)) << "an attribute is no element";
    const char* start = nullptr;
    // Preset to a value that cannot be the answer, so that the 0 expected below must have been
    // written by the call.
    size_t length = 9;
    // For an attribute there is no element range: the call succeeds but gives the start of the
    // buffer and length 0. Callers have to look at the length.
    ASSERT_TRUE(set.getElementRange(0, 0, start, length));
    EXPECT_EQ(start, doc.data());
    EXPECT_EQ(length, 0u);
}

// Where XML 1.1's NEL or LS separates an element's name and attributes, every value is the
// attribute's own: none is shifted onto the one before it, none dropped.
TEST_F(XmlReaderTest, AttributeValuesHoldAcrossXml11WhiteSpace) {
    XPathQuery root;
    root.addChild(XPathQuery("r/h/@version", 1));
    root.addChild(XPathQuery("r/h/@lang", 1));
    root.addChild(XPathQuery("r/e/@id", 1));
    // NEL is C2 85 and LS is E2 80 A8 in UTF-8. The combinations put several separators in a row,
    // also together with CR and with a plain blank.
    for (const std::string space : {" ", "\xC2\x85", "\xE2\x80\xA8", "\r\xC2\x85", "\xC2\x85 \xE2\x80\xA8"}) {
        // The separator also stands on both sides of '='. xml:lang is queried as @lang, since
        // prefixes play no part in matching.
        const std::string doc = "<?xml version=\"1.1\" encoding=\"UTF-8\"?><r><h" + space + "version=\"11\"" + space +
                                "xml:lang" + space + "=" + space + "'de'/><e" + space + "id=\"F\"/></r>";
        XmlResultSet set = readAll(doc, root, "UTF-8");
        ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
        EXPECT_EQ(set.getValue(0), "11");
        EXPECT_EQ(set.getValue(1), "de");
        EXPECT_EQ(set.getValue(2), "F");
    }
}

// An attribute's value is read as XML reads it: raw tabs and line ends (CR LF one) become
// blanks, references to them stay what they name; an element's text keeps them.
TEST_F(XmlReaderTest, AttributeValuesAreNormalizedAsXmlReadsThem) {
    // a holds raw white space, b the same kinds of characters as references. In a, CR LF together
    // give one blank, so four separators give four blanks.
    const std::string doc = "<r a='x\ty\nz\r\nw\rv' b='&#9;&#10;&#13;&#13;&#10;'><e>x\ty\nz</e></r>";
    XPathQuery root;
    root.addChild(XPathQuery("r/@a", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r/@b", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r/e", XPathQuery::kUnlimited));
    XmlResultSet set = readAll(doc, root);
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    EXPECT_EQ(set.getValue(0), "x y z w v");
    // The plural call has to normalise just like the single one.
    EXPECT_EQ(set.getValues(0), std::vector<std::string>{"x y z w v"});
    // All five references survive one by one; the CR LF that the last two form is not merged into
    // one line end.
    EXPECT_EQ(set.getValue(1), "\t\n\r\r\n");
    EXPECT_EQ(set.getValue(2), "x\ty\nz");
}

// Raw line ends read as the declared version reads them: in XML 1.1 NEL, LS and CR NEL end a line
// too, one blank in an attribute value, one LF in an element's text; XML 1.0 takes NEL and LS for
// characters like any other.
TEST_F(XmlReaderTest, RawLineEndsReadAsTheDeclaredVersionReadsThem) {
    // Five kinds of line end between six letters: NEL, LS, CR NEL, CR LF and CR. The literal is
    // broken up because b, c and d are hex digits, which the escape in front would otherwise
    // swallow.
    const std::string ends = "a\xC2\x85" "b\xE2\x80\xA8" "c\r\xC2\x85" "d\r\ne\rf";
    // CR NEL shows the difference best: in 1.1 it is one line end, in 1.0 the CR alone ends the
    // line and the NEL stays as a character behind it.
    const struct {
        const char* version;
        const char* attribute;
        const char* text;
    } cases[] = {
        {"1.1", "a b c d e f", "a\nb\nc\nd\ne\nf"},
        {"1.0", "a\xC2\x85" "b\xE2\x80\xA8" "c \xC2\x85" "d e f", "a\xC2\x85" "b\xE2\x80\xA8" "c\n\xC2\x85" "d\ne\nf"},
    };
    for (const auto& c : cases) {
        const std::string doc =
            "<?xml version=\"" + std::string(c.version) + "\"?><r a='" + ends + "'><e>" + ends + "</e></r>";
        XPathQuery root;
        root.addChild(XPathQuery("r/@a", XPathQuery::kUnlimited));
        root.addChild(XPathQuery("r/e", XPathQuery::kUnlimited));
        XmlResultSet set = readAll(doc, root);
        ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
        EXPECT_EQ(set.getValue(0), c.attribute) << c.version;
        EXPECT_EQ(set.getValue(1), c.text) << c.version;
    }
}

TEST_F(XmlReaderTest, PositionsCountPerParentAndLocalName) {
    // Three children with the local name a, two of them with different prefixes, and a b in
    // between.
    const std::string doc = "<r xmlns:p='urn:p' xmlns:q='urn:q'><p:a>1</p:a><q:a>2</q:a><b/><a>3</a></r>";
    XPathQuery root;
    root.addChild(XPathQuery("r/a[2]", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r/a[3]", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r/p:a", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r", XPathQuery::kUnlimited));
    XmlResultSet set = readAll(doc, root);
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    // The position counts siblings by local name: p:a is 1, q:a is 2. The b does not count, so the
    // plain a behind it is 3.
    EXPECT_EQ(set.getValue(0), "2");
    EXPECT_EQ(set.getValue(1), "3");
    EXPECT_FALSE(set.hasMatches(2)) << "prefixes never match";
    std::vector<NamespaceMap> ns = set.getNamespaces(3);
    ASSERT_EQ(ns.size(), 1u);
    // Both declarations stand on r itself and therefore belong to the match on r.
    EXPECT_EQ(ns[0], (NamespaceMap {{"p", "urn:p"}, {"q", "urn:q"}}));
    EXPECT_TRUE(set.getNamespaces(0)[0].empty()) << "only declarations made on the matched element";
}

TEST_F(XmlReaderTest, LimitsStopTheParseEarly) {
    // The document breaks off after the first a: a read that stops in time never sees the break.
    const std::string doc = "<r><a>1</a><a>2</a><a>3</a><broken";
    // A limit of 1 on the sole query means that nothing more can be found after the first a, so
    // the parse ends there and the broken rest is never reached.
    XmlResultSet limited = readAll(doc, XPathQuery::makeRoot(XPathQuery("r/a", 1)));
    EXPECT_FALSE(limited.hasError()) << limited.getErrorMessage();
    EXPECT_EQ(limited.getValues(0), (std::vector<std::string> {"1"}));

    XmlResultSet unlimited = readAll(doc, XPathQuery::makeRoot(XPathQuery("r/a", XPathQuery::kUnlimited)));
    EXPECT_EQ(unlimited.getErrorCode(), 3) << "reads on to the end";
    EXPECT_EQ(unlimited.getValues(0), (std::vector<std::string> {"1", "2", "3"})) << "matches before the break remain";
    // rfind with start position 0 is a test for a prefix: the result is 0 or npos. The column that
    // follows is left open.
    EXPECT_EQ(unlimited.getErrorMessage().rfind("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte ", 0), 0u)
        << unlimited.getErrorMessage();
}

TEST_F(XmlReaderTest, StopPathEndsAtTheStartTag) {
    const std::string doc = "<r><a id='1'>x</a><s id='2'/><a id='3'>y</a></r>";
    XPathQuery root;
    root.addChild(XPathQuery("//@id", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("r/a", XPathQuery::kUnlimited));
    // The fourth argument is the stop path. Reading ends when s opens, so the a with id 3 behind
    // it does not turn up in either query.
    XmlResultSet set = readAll(doc, root, "", "r/s");
    ASSERT_FALSE(set.hasError());
    EXPECT_EQ(set.getValues(0), (std::vector<std::string> {"1"})) << "the stop element's attributes are not recorded";
    EXPECT_EQ(set.getValues(1), (std::vector<std::string> {"x"}));
}

TEST_F(XmlReaderTest, ContextContinuesAfterAStop) {
    const std::string doc = "<r><a>1</a><a>2</a><a>3</a></r>";
    // Carries the state of the parse from one read to the next. A read that stopped at its limit
    // can thus be followed by another with different queries, which begins behind the last match.
    XmlReaderContext context;
    XmlResultSet first = XmlReader::read(doc.data(), doc.size(), XPathQuery::makeRoot(XPathQuery("r/a", 1)), "",
                                         &context, "");
    EXPECT_EQ(first.getValues(0), (std::vector<std::string> {"1"}));
    XmlResultSet rest = XmlReader::read(doc.data(), doc.size(),
                                        XPathQuery::makeRoot(XPathQuery("r/a", XPathQuery::kUnlimited)), "", &context, "");
    ASSERT_FALSE(rest.hasError()) << rest.getErrorMessage();
    // The first a was consumed by the read before, so it does not come again.
    EXPECT_EQ(rest.getValues(0), (std::vector<std::string> {"2", "3"}));
}

TEST_F(XmlReaderTest, NoRangeOutsideTheBufferIsRecorded) {
    // A continued parse reads on in the buffer it started with; the caller
    // hands a shorter one this time, so later offsets lie outside it.
    const std::string doc = "<r><a>1</a><a>2</a></r>";
    XmlReaderContext context;
    XmlReader::read(doc.data(), doc.size(), XPathQuery::makeRoot(XPathQuery("r/a", 1)), "", &context, "");
    // 11 bytes are exactly "<r><a>1</a>". The parse goes on to the second a, whose range would lie
    // beyond them, so it must not be recorded as a match.
    XmlResultSet rest = XmlReader::read(doc.data(), 11, XPathQuery::makeRoot(XPathQuery("r/a", XPathQuery::kUnlimited)),
                                        "", &context, "");
    EXPECT_FALSE(rest.hasMatches(0));
}

TEST_F(XmlReaderTest, EnvelopeWithBlocksAndHeaders) {
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Sorvik xmlns=\"urn:sorvik\"><TransferHeader/><DatenTeil>"
        "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T1</NutzdatenTicket>"
        "<Empfaenger id=\"F\">9198</Empfaenger><Zusatz><Info>i1</Info><Info>i2</Info></Zusatz></NutzdatenHeader>"
        "<Nutzdaten><Q41>a &amp; b</Q41></Nutzdaten></Nutzdatenblock>"
        "<Nutzdatenblock><NutzdatenHeader version=\"12\"><NutzdatenTicket>T2</NutzdatenTicket></NutzdatenHeader>"
        "<Nutzdaten/></Nutzdatenblock>"
        "</DatenTeil></Sorvik>";
    // The tree is built from the inside out: addChild copies, so header has to be complete before
    // it goes into block. Paths of children are relative to the match of their parent.
    XPathQuery header("NutzdatenHeader", 1);
    header.addChild(XPathQuery("@version", 1));
    header.addChild(XPathQuery("NutzdatenTicket[1]", 1));
    header.addChild(XPathQuery("Empfaenger[1]/@id", 1));
    header.addChild(XPathQuery("Zusatz/Info", XPathQuery::kUnlimited));
    XPathQuery block("/Sorvik[1]/DatenTeil[1]/Nutzdatenblock", XPathQuery::kUnlimited);
    block.addChild(header);
    block.addChild(XPathQuery("Nutzdaten", 1));
    XPathQuery root;
    root.addChild(block);
    // Overlaps with the query above: the blocks lie inside DatenTeil. Both queries have to be
    // served in the same pass.
    root.addChild(XPathQuery("/Sorvik[1]/DatenTeil[1]", 1));

    XmlResultSet set = readAll(doc, root, "UTF-8");
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    EXPECT_TRUE(set.isEncodingDeclared());
    EXPECT_EQ(set.getCount("/Sorvik[1]/DatenTeil[1]"), 1u);
    const char* start = nullptr;
    size_t length = 0;
    ASSERT_TRUE(set.getSourceRange("/Sorvik[1]/DatenTeil[1]", start, length));
    // The content starts right behind the start tag of DatenTeil, and the first block's tag is 16
    // characters long.
    EXPECT_EQ(std::string(start, 16), "<Nutzdatenblock>");

    // One result set for each matched block, in document order, in which the child queries are
    // addressed by their own relative paths.
    std::vector<XmlResultSet> blocks = set.getSubResults("/Sorvik[1]/DatenTeil[1]/Nutzdatenblock");
    ASSERT_EQ(blocks.size(), 2u);
    XmlResultSet h1 = blocks[0].getSubResult("NutzdatenHeader");
    ASSERT_FALSE(h1.hasError());
    EXPECT_EQ(h1.getValue("@version"), "11");
    EXPECT_EQ(h1.getValue("NutzdatenTicket[1]"), "T1");
    EXPECT_EQ(h1.getValue("Empfaenger[1]/@id"), "F");
    EXPECT_EQ(h1.getValues("Zusatz/Info"), (std::vector<std::string> {"i1", "i2"}));
    // References inside the inner markup are resolved as well, so the value can differ from the
    // source text; getSourceRanges gives the bytes as written.
    EXPECT_EQ(blocks[0].getValue("Nutzdaten"), "<Q41>a & b</Q41>");
    // A limit holds for each match of the parent, not for the whole document: the header query
    // with limit 1 finds one in the second block again.
    XmlResultSet h2 = blocks[1].getSubResult("NutzdatenHeader");
    EXPECT_EQ(h2.getValue("@version"), "12");
    EXPECT_EQ(h2.getValue("NutzdatenTicket[1]"), "T2");
    // Nothing is carried over from the first block, whose header did have an Empfaenger.
    EXPECT_FALSE(h2.hasMatches("Empfaenger[1]/@id"));
    // An empty element is still a match.
    EXPECT_EQ(blocks[1].getCount("Nutzdaten"), 1u);
}

TEST_F(XmlReaderTest, ResultCodesForBrokenAndMisdeclaredDocuments) {
    // Code 1 is an encoding other than the expected one, 3 a document that cannot be read to its
    // end, 0 success. The last case is the first without an expected encoding: the same
    // declaration is then fine.
    struct Case { std::string doc; std::string encoding; int code; const char* messageStart; };
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>", "UTF-8", 1,
         "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\""},
        {"<r><a>", "UTF-8", 3, "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "},
        {"<r></s>", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "},
        {"<r>&undefined;</r>", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile "},
        {"", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile "},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>", "", 0, ""},
    };
    for (const Case& c : cases) {
        XmlResultSet set = readAll(c.doc, XPathQuery::makeRoot("r"), c.encoding);
        EXPECT_EQ(set.getErrorCode(), c.code) << c.doc << ": " << set.getErrorMessage();
        EXPECT_EQ(set.getErrorMessage().rfind(c.messageStart, 0), 0u) << set.getErrorMessage();
    }
    // A malformed path is the caller's mistake, not the document's, so it throws instead of giving
    // a result code.
    EXPECT_THROW(readAll("<r/>", XPathQuery::makeRoot("r[x]")), boost::bad_lexical_cast);
}

// ASCII text in UTF-16 or UTF-32 (width 2 or 4), with or without the byte-order mark.
std::string wide(const std::string& ascii, std::size_t width, bool bigEndian, bool mark) {
    std::string out;
    // Appends one code unit of width bytes.
    auto put = [&](unsigned long unit) {
        for (std::size_t k = 0; k < width; ++k) {
            // For width 2, big-endian shifts by 8 and then 0, little-endian by 0 and then 8, so
            // the loop writes the bytes in their order in memory.
            const std::size_t shift = 8 * (bigEndian ? width - 1 - k : k);
            out += static_cast<char>((unit >> shift) & 0xFF);
        }
    };
    // The mark is U+FEFF written like any other unit, which gives FF FE in little-endian and FE FF
    // in big-endian order.
    if (mark) put(0xFEFF);
    // The cast through unsigned char keeps a char with its top bit set from turning into a huge
    // number.
    for (char c : ascii) put(static_cast<unsigned char>(c));
    return out;
}

// Every sequence that is not well-formed UTF-8 is refused where it stands, in the reader's
// own words, before the parser decodes it: the parser drops lead bytes above U+10FFFF
// (F5 to F7) without a word and reports others where its block of decoding began.
TEST_F(XmlReaderTest, BadUtf8IsRefusedWhereItStandsWhateverTheParserWouldDo) {
    // 100,000 lines of 14 bytes, about 1.4 MB of well-formed multi-byte text. A bad byte behind
    // them shows that lines and columns are still counted exactly far into a document.
    std::string many;
    for (int i = 0; i < 100000; ++i) many += "<a>\xc3\xa4\xf0\x9f\x99\x82</a>\n";
    // column is the place behind the bad character: in "<v>Holz" followed by F5, seven characters
    // come first, F5 is the eighth and the place is 9. byte names the first byte of the bad
    // sequence, also where a later byte is what breaks it.
    struct Case { std::string doc; const char* encoding; int line; int column; const char* byte; };
    const Case cases[] = {
        {"<r>\n<v>Holz\xF5\x80\x80\x80werk</v></r>", "UTF-8", 2, 9, "\\xF5"},
        {"<r>\n<v>Holz\xF6\x80\x80\x80werk</v></r>", "UTF-8", 2, 9, "\\xF6"},
        {"<r>\n<v>Holz\xF7\xBF\xBF\xBFwerk</v></r>", "", 2, 9, "\\xF7"},
        {"<r a='\xF5\x80\x80\x80'/>", "UTF-8", 1, 8, "\\xF5"},
        {"<r>\n<a/>\r\n  <b>x\xffy</b>\n</r>", "UTF-8", 3, 8, "\\xFF"},
        {"<r>\n<a/>\r  <b>\xc3\xa4x\xed\xa0\x80</b>\n</r>", "UTF-8", 3, 9, "\\xED"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n\xe2\x82(</r>", "UTF-8", 3, 2, "\\xE2"},
        {"<r>\xF4\x90\x80\x80</r>", "UTF-8", 1, 5, "\\xF4"},
        {"<r>\xF8\x88\x80\x80\x80</r>", "UTF-8", 1, 5, "\\xF8"},
        {"<r>\xC0\x80</r>", "", 1, 5, "\\xC0"},
        {"<r>\xF0\x9F\x99</r>", "UTF-8", 1, 5, "\\xF0"},
        {"\xEF\xBB\xBF<r>\xF5\x80\x80\x80</r>", "UTF-8", 1, 5, "\\xF5"},
        {wide("<r/>", 2, false, true), "UTF-8", 1, 2, "\\xFF"},
        {"<r>\n" + many + "<b>\x80</b></r>", "UTF-8", 100002, 5, "\\x80"},
        // Decided before the parser, which would stop at the wrong end tag first.
        {"<r>\n</s>\xF5\x80\x80\x80", "", 2, 6, "\\xF5"},
    };
    for (const Case& c : cases) {
        XmlResultSet set = readAll(c.doc, XPathQuery::makeRoot("r"), c.encoding);
        const std::string where = std::to_string(c.line) + " Spalte " + std::to_string(c.column);
        EXPECT_EQ(set.getErrorCode(), kXmlResultNotWellFormed) << set.getErrorMessage();
        // The whole message is compared. The place occurs in it twice, in the German frame and in
        // the quoted text, and both have to agree.
        EXPECT_EQ(set.getErrorMessage(), "Fehler beim Einlesen der XML-Daten in Zeile " + where +
                                             ". Nachricht: \"invalid UTF-8 byte " + c.byte + " at line " +
                                             std::to_string(c.line) + ", column " + std::to_string(c.column) + "\"");
    }
    // Other faults keep the parser's own place; a document read in another encoding has no UTF-8 to check.
    XmlResultSet set = readAll("<r>\n<a>\xc3\xa4</b>\n</r>", XPathQuery::makeRoot("r"), "UTF-8");
    EXPECT_EQ(set.getErrorMessage().rfind("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte ", 0), 0u)
        << set.getErrorMessage();
    set = readAll("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xF5</r>", XPathQuery::makeRoot("r"));
    EXPECT_FALSE(set.hasError()) << set.getErrorMessage();
}

// "Zeile L Spalte C" of a refusal's message.
std::string placeIn(const std::string& message) {
    // Cuts from "Zeile " up to the full stop behind the column. If there is no such place, the
    // whole message is returned, so that a failing comparison shows what was said instead.
    const std::size_t from = message.find("Zeile ");
    const std::size_t to = message.find('.', from);
    return from == std::string::npos || to == std::string::npos ? message : message.substr(from, to - from);
}

// A bad byte that the check refuses and a bare '&' that the parser refuses, each at the same
// place of one text, are named alike: lines end as the document's version says, columns count
// UTF-16 units and name the place behind the character.
TEST_F(XmlReaderTest, TheCheckNamesAPlaceAsTheParserNamesIt) {
    const std::string v11 = "<?xml version=\"1.1\"?>\n";
    const std::string nel = "\xc2\x85", ls = "\xe2\x80\xa8", emoji = "\xf0\x9f\x99\x82";
    // before is the text up to the fault, which the two documents of a case share. As an example
    // of the column rule, "<r>", a four-byte character, x and another one take 3 + 2 + 1 + 2 = 8
    // units, the fault is the ninth and the place is 10.
    struct Case { const char* what; std::string before; const char* place; };
    const Case cases[] = {
        {"ASCII", "<r>ab", "Zeile 1 Spalte 7"},
        {"LF, CR LF, CR", "<r>\nx\r\ny\rz", "Zeile 4 Spalte 3"},
        {"tab, two- and three-byte characters", "<r>\t\xc3\xa4\xe2\x82\xac", "Zeile 1 Spalte 8"},
        {"two four-byte characters", "<r>" + emoji + "x" + emoji, "Zeile 1 Spalte 10"},
        {"NEL and LS in XML 1.0", "<?xml version=\"1.0\"?>\n<r>" + nel + "x" + ls + "y", "Zeile 2 Spalte 9"},
        {"NEL and LS in XML 1.1", v11 + "<r>" + nel + "x" + ls + "y", "Zeile 4 Spalte 3"},
        {"CR NEL once, CR LF once, LF NEL twice, CR LS twice in XML 1.1",
         v11 + "<r>\r" + nel + "a\r\nb\n" + nel + "c\r" + ls + "d", "Zeile 8 Spalte 3"},
        {"four-byte characters in XML 1.1", v11 + "<r>" + emoji + emoji, "Zeile 2 Spalte 9"},
    };
    for (const Case& c : cases) {
        // Both documents differ only in the fault behind the common text, so the two places must
        // be the same.
        const XmlResultSet ours = readAll(c.before + "\xF5\x80\x80\x80</r>", XPathQuery::makeRoot("r"), "UTF-8");
        const XmlResultSet parsers = readAll(c.before + "& </r>", XPathQuery::makeRoot("r"), "UTF-8");
        // These two lines make sure that each message comes from the side it is meant to stand
        // for; without them a check that caught both documents would agree with itself.
        EXPECT_NE(ours.getErrorMessage().find("invalid UTF-8 byte"), std::string::npos) << c.what;
        EXPECT_EQ(parsers.getErrorMessage().find("invalid UTF-8 byte"), std::string::npos) << c.what;
        EXPECT_EQ(placeIn(ours.getErrorMessage()), c.place) << c.what;
        EXPECT_EQ(placeIn(parsers.getErrorMessage()), c.place) << c.what;
    }
}

// What XML never allows raw is refused at its place, the declaration included, where the
// parser lets some of it pass, and so is a version the parser takes against the grammar
// (where both stand at one place, the character is named); what the version allows is read.
TEST_F(XmlReaderTest, CharactersXmlDoesNotAllowAreRefusedWhereverTheyStand) {
    // Built by count, since a literal converted to std::string would end at its first zero.
    const std::string nul(1, '\0');
    const std::string v11 = "<?xml version=\"1.1\"?>";
    // fault is the text between the quotes of the message. The column follows the rule of the
    // tests above: "<?xml version" has 13 characters, the first NUL is the fourteenth and the
    // place is 15.
    struct Case { const char* where; std::string doc; const char* fault; };
    const Case cases[] = {
        {"NULs in the declaration", "<?xml version" + std::string(7, '\0') + "7=\"1.0\" encoding=\"UTF-8\"?><r/>",
         "invalid character U+0000 at line 1, column 15"},
        {"U+0001 in the declaration", "<?xml version=\"1.0\"\x01?><r/>", "invalid character U+0001 at line 1, column 21"},
        {"NUL in text", "<r>a" + nul + "</r>", "invalid character U+0000 at line 1, column 6"},
        {"U+001F in an attribute value", "<r a='\x1f'/>", "invalid character U+001F at line 1, column 8"},
        {"U+000B in a comment", "<r><!--\x0b--></r>", "invalid character U+000B at line 1, column 9"},
        {"U+000C in a processing instruction", "<r><?p \x0c?></r>", "invalid character U+000C at line 1, column 9"},
        {"U+0008 in a CDATA section", "<r><![CDATA[\x08]]></r>", "invalid character U+0008 at line 1, column 14"},
        {"U+FFFE in text", "<r>\xef\xbf\xbe</r>", "invalid character U+FFFE at line 1, column 5"},
        {"U+FFFF after the root", "<r/>\n\xef\xbf\xbf", "invalid character U+FFFF at line 2, column 2"},
        {"U+0001 in XML 1.1", v11 + "<r>\x01</r>", "invalid character U+0001 at line 1, column 26"},
        {"DEL in XML 1.1", v11 + "<r>\x7f</r>", "invalid character U+007F at line 1, column 26"},
        {"U+0080 in XML 1.1", v11 + "<r>\xc2\x80</r>", "invalid character U+0080 at line 1, column 26"},
        // The parser takes any version that begins with "1."; the fuzzer's find ran one over the declaration's end.
        {"a version that runs into the document", "<?xml version=\"1.>\n<r>a</r0\" encoding=\"UTF-8\"?><r/>",
         "invalid XML version at line 1, column 19"},
        {"a version without its digits", "<?xml\nversion='1.'?><r/>", "invalid XML version at line 2, column 13"},
        // Neither can be white space before the declaration has said which version it is.
        {"LS in a 1.1 declaration", "<?xml version=\"1.1\"\xE2\x80\xA8" "encoding=\"UTF-8\"?><r/>",
         "invalid character U+2028 at line 1, column 21"},
        {"NEL in a 1.1 declaration", "<?xml version=\"1.1\"\xC2\x85" "encoding=\"UTF-8\"?><r/>",
         "invalid character U+0085 at line 1, column 21"},
        {"LS before the version", "<?xml\xE2\x80\xA8version=\"1.1\"?><r/>", "invalid character U+2028 at line 1, column 7"},
    };
    for (const Case& c : cases) {
        XmlResultSet set = readAll(c.doc, XPathQuery::makeRoot("r"), "UTF-8");
        EXPECT_EQ(set.getErrorCode(), kXmlResultNotWellFormed) << c.where;
        // The quotes are part of the search, so the message has to consist of the expected text
        // and nothing more.
        EXPECT_NE(set.getErrorMessage().find(std::string("Nachricht: \"") + c.fault + "\""), std::string::npos)
            << c.where << ": " << set.getErrorMessage();
    }
    // The version decides: raw U+007F and U+0080 are accepted in a document without a declaration,
    // which is XML 1.0, though the cases above refuse them under 1.1. NEL and LS may stand in the
    // text of either version.
    const std::string allowed[] = {"<r a='\t\n\r'>\t\n\r\xc2\x85\xe2\x80\xa8</r>", "<r>\x7f\xc2\x80\xc2\x9f</r>",
                                   v11 + "<r>\xc2\x85\xe2\x80\xa8</r>"};
    for (const std::string& doc : allowed) EXPECT_FALSE(readAll(doc, XPathQuery::makeRoot("r"), "UTF-8").hasError()) << doc;
}

// `count` attributes, each with a prefix of its own declared beside it: the parser's square.
std::string prefixedAttributes(int count) {
    // Each round adds two attributes, the declaration and the one that uses it, so the element
    // ends up with 2 * count of them.
    std::string text;
    for (int k = 0; k < count; ++k) text += " xmlns:p" + std::to_string(k) + "='urn:" + std::to_string(k) + "' p" +
                                            std::to_string(k) + ":a='v'";
    return text;
}

// The names a0, a1 and so on differ, since a repeated attribute would be a fault of its own. value
// and space let a test put '=' and '>' into the quotes or change what separates the attributes.
std::string plainAttributes(int count, const std::string& value = "v", const std::string& space = " ") {
    std::string text;
    for (int k = 0; k < count; ++k) text += space + "a" + std::to_string(k) + "='" + value + "'";
    return text;
}

// More attributes on one element than the bound, namespace declarations counted, are refused
// before the parser sees them, at the first one too many; what only looks like attributes is not counted.
TEST_F(XmlReaderTest, AnElementWithMoreAttributesThanTheBoundIsRefusedBeforeTheParse) {
    const int bound = static_cast<int>(kMaxAttributesPerElement);
    const std::string v11 = "<?xml version=\"1.1\"?>";
    // refused refers to the bound alone: a refused document has to name it in its message, and the
    // others have to be read without any error.
    struct Case { const char* what; std::string doc; bool refused; };
    const Case cases[] = {
        {"as many as the bound", "<r" + plainAttributes(bound) + "/>", false},
        {"one more", "<r" + plainAttributes(bound + 1) + "/>", true},
        {"declarations and prefixed attributes", "<r><e" + prefixedAttributes(bound / 2) + " b='1'/></r>", true},
        {"20,000 prefixed attributes", "<r" + prefixedAttributes(20000) + "/>", true},
        {"'=' and '>' in quoted values", "<r" + plainAttributes(bound, "=\"=>=") + "/>", false},
        {"a comment, a processing instruction, CDATA",
         "<r><!-- <a" + plainAttributes(bound + 1) + "> --><?p <a" + plainAttributes(bound + 1) + ">?><![CDATA[<a" +
             plainAttributes(bound + 1) + ">]]></r>",
         false},
        {"many elements at the bound", "<r>" + std::string(100, 'x') + "<a" + plainAttributes(bound) + "/></r>", false},
        // XML 1.1's line ends are white space, which a scan of the ASCII blanks took for a name.
        {"NEL-separated in XML 1.1", v11 + "<r><e" + plainAttributes(bound + 1, "v", "\xC2\x85") + "/></r>", true},
        {"LS-separated in XML 1.1", v11 + "<r><e" + plainAttributes(bound + 1, "v", "\xE2\x80\xA8") + "/></r>", true},
        {"CR NEL-separated in XML 1.1", v11 + "<r" + plainAttributes(bound + 1, "v", "\r\xC2\x85") + "/>", true},
        {"NEL-separated, as many as the bound", v11 + "<r" + plainAttributes(bound, "v", "\xC2\x85") + "/>", false},
        {"NEL-separated in XML 1.0, not white space", "<r" + plainAttributes(bound + 1, "v", "\xC2\x85") + "/>", true},
    };
    for (const Case& c : cases) {
        XmlResultSet set = readAll(c.doc, XPathQuery::makeRoot("r"), "UTF-8");
        EXPECT_EQ(set.hasError(), c.refused) << c.what << ": " << set.getErrorMessage();
        if (c.refused) {
            EXPECT_NE(set.getErrorMessage().find("mehr als " + std::to_string(bound) + " Attribute"), std::string::npos)
                << c.what << ": " << set.getErrorMessage();
        }
    }
    // Named at the first attribute too many, as the parser names a place; of two faults the first.
    const std::string crowded = "<r>\n<e" + plainAttributes(bound) + " xmlns:q='urn:q'/></r>";
    // An attribute takes 7 characters with its blank for a0 to a9, 8 for a10 to a99 and 9 from
    // a100 on. Before them stand the 2 characters of "<e", after them a blank and the x of xmlns,
    // and the place is one behind that x: 2 + 2 + 1 = 5, written as 3 + 2. The sum holds for a
    // bound from 100 to 1000.
    const std::string where = "Zeile 2 Spalte " + std::to_string(3 + 7 * 10 + 8 * 90 + 9 * (bound - 100) + 2);
    EXPECT_EQ(readAll(crowded, XPathQuery::makeRoot("r"), "UTF-8").getErrorMessage(),
              "Fehler beim Einlesen der XML-Daten in " + where + ". Nachricht: \"Das Element e hat mehr als " +
                  std::to_string(bound) +
                  " Attribute (Namensraumdeklarationen mitgezaehlt); mehr liest der Leser an keinem Element\"");
    // The bad byte stands behind the crowded element, so the attributes are named; in the next
    // check it stands before and is named itself.
    EXPECT_NE(readAll(crowded + "\xF5", XPathQuery::makeRoot("r"), "UTF-8").getErrorMessage().find(" Attribute "),
              std::string::npos);
    EXPECT_NE(readAll("<x>\xF5</x>" + crowded, XPathQuery::makeRoot("r"), "UTF-8").getErrorMessage().find("\\xF5"),
              std::string::npos);
    // A fault the parser finds before the crowded element is the one named; one behind it is not.
    const std::string tooMany = "<e" + plainAttributes(bound + 1) + "/>";
    const std::string endTagFirst =
        readAll("<r>\n<a></b>\n" + tooMany + "</r>", XPathQuery::makeRoot("r"), "UTF-8").getErrorMessage();
    EXPECT_NE(endTagFirst.find("Zeile 2 Spalte 6. Nachricht: \"expected end of tag 'a'\""), std::string::npos)
        << endTagFirst;
    // The same two faults the other way round: the parser must not get as far as the end tag.
    EXPECT_NE(readAll("<r>\n" + tooMany + "\n<a></b></r>", XPathQuery::makeRoot("r"), "UTF-8").getErrorMessage().find(" Attribute "),
              std::string::npos);
    // The bound is the context's: none when it is 0.
    XmlReaderContext unbounded;
    unbounded.maxAttributes = 0;
    const std::string doc = "<r" + plainAttributes(bound + 1) + "/>";
    EXPECT_FALSE(XmlReader::read(doc.data(), doc.size(), XPathQuery::makeRoot("r"), "", &unbounded, "UTF-8").hasError());
}

// The declaration decides on the encoding first: a document declared in another encoding is
// refused for that, however its bytes would decode as UTF-8.
TEST_F(XmlReaderTest, TheDeclarationDecidesBeforeAnyByteIsDecoded) {
    // The literal is split behind DF because the e that follows is a hex digit. DF followed by e
    // is no UTF-8 either, yet the message has to speak of the declared encoding and not of a bad
    // byte.
    const std::string latin9 = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<r>Stra\xDF" "e \xA4</r>";
    const std::string declared16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>x</r>";
    struct Case { std::string doc; const char* declared; };
    // The declaration must be found behind a UTF-8 mark, with blanks and a line break around its
    // parts, and in two- and four-byte forms of either byte order, once without any mark.
    const Case cases[] = {
        {latin9, "ISO-8859-15"},
        {"\xEF\xBB\xBF" + latin9, "ISO-8859-15"},
        {"<?xml version = '1.0'\n  encoding = 'latin1' ?><r>\xE9</r>", "latin1"},
        {wide(declared16, 2, false, true), "UTF-16"},
        {wide(declared16, 2, true, true), "UTF-16"},
        {wide(declared16, 2, true, false), "UTF-16"},
        {wide("<?xml version=\"1.0\" encoding=\"UTF-32\"?><r/>", 4, false, true), "UTF-32"},
    };
    for (const Case& c : cases) {
        XmlResultSet set = readAll(c.doc, XPathQuery::makeRoot("r"), "UTF-8");
        EXPECT_EQ(set.getErrorCode(), kXmlResultEncoding) << c.declared << ": " << set.getErrorMessage();
        EXPECT_EQ(set.getErrorMessage(), std::string("Falsches Encoding der XML-Daten: \"") + c.declared +
                                             "\". Erwartetes Encoding ist \"UTF-8\"");
        // The refusal still reports that an encoding was declared, so a caller can tell a wrong
        // declaration from none at all.
        EXPECT_TRUE(set.isEncodingDeclared());
    }
    // Without an expected encoding the parser reads each in its own.
    EXPECT_FALSE(readAll(latin9, XPathQuery::makeRoot("r")).hasError());
    EXPECT_FALSE(readAll(wide(declared16, 2, false, true), XPathQuery::makeRoot("r")).hasError());
}

// Each match carries the declarations its ancestors put in scope, the nearest of each prefix.
TEST_F(XmlReaderTest, MatchesCarryTheNamespacesTheyInherit) {
    // Three levels: S declares e, the default namespace and q; T declares q anew; N declares e
    // anew. U comes after T has closed.
    const std::string doc = "<e:S xmlns:e=\"urn:e\" xmlns=\"urn:d\" xmlns:q=\"urn:q1\"><e:T xmlns:q=\"urn:q2\">"
                            "<e:N xmlns:e=\"urn:e2\" a=\"1\"><q:x/></e:N></e:T><U/></e:S>";
    XPathQuery root;
    root.addChild(XPathQuery("S/T/N", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("S/T/N/@a", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("S/U", XPathQuery::kUnlimited));
    root.addChild(XPathQuery("S", XPathQuery::kUnlimited));
    XmlResultSet set = readAll(doc, root);
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    // What N inherits leaves out its own declaration: e is still urn:e from S, while q is the
    // nearer one from T.
    const NamespaceMap inN = {{"", "urn:d"}, {"e", "urn:e"}, {"q", "urn:q2"}};
    // Flattens each scope into a plain map, so that the comparisons below show all bindings in
    // force and not how they are stored.
    auto inherited = [&set](std::size_t index) {
        std::vector<NamespaceMap> maps;
        for (const XmlNamespaceScope& scope : set.getInheritedNamespaces(index)) maps.push_back(scope.bindings());
        return maps;
    };
    // The declaration on N itself is found here, apart from the inherited ones; a caller who needs
    // everything in force at N has to lay it over them.
    EXPECT_EQ(set.getNamespaces(0), std::vector<NamespaceMap>({{{"e", "urn:e2"}}}));
    EXPECT_EQ(inherited(0), std::vector<NamespaceMap>({inN}));
    EXPECT_EQ(inherited(1), std::vector<NamespaceMap>({inN})) << "an attribute: its element's";
    // U is a sibling of T, so the q of T is out of scope again and urn:q1 is back.
    EXPECT_EQ(inherited(2), std::vector<NamespaceMap>({{{"", "urn:d"}, {"e", "urn:e"}, {"q", "urn:q1"}}}));
    // The root has no ancestors, so its scope exists but is empty.
    EXPECT_EQ(inherited(3), std::vector<NamespaceMap>({NamespaceMap()}));
    EXPECT_EQ(*set.getInheritedNamespaces(0)[0].find("q"), "urn:q2");
    // A prefix without a binding gives a null pointer, so the result has to be tested before it is
    // used.
    EXPECT_EQ(set.getInheritedNamespaces(0)[0].find("x"), nullptr);
}

// The declarations above many matches are held once, not once per match: a copy per match
// made 2,000 declarations over 5,000 matches cost gigabytes.
TEST_F(XmlReaderTest, MatchesShareTheDeclarationsAboveThem) {
    std::string doc;
    // 8 levels with 250 declarations each make 2,000, while each single element stays within the
    // bound on attributes. n0 lies on the outermost level and n1999 on the innermost, so the two
    // checks below reach both ends of the chain.
    for (int level = 0; level < 8; ++level) {
        doc += "<S";
        for (int k = 250 * level; k < 250 * (level + 1); ++k)
            doc += " xmlns:n" + std::to_string(k) + "=\"urn:n:" + std::to_string(k) + "\"";
        doc += ">";
    }
    for (int k = 0; k < 5000; ++k) doc += "<Info>i</Info>";
    for (int level = 0; level < 8; ++level) doc += "</S>";
    XmlResultSet set = readAll(doc, XPathQuery::makeRoot(XPathQuery("S/S/S/S/S/S/S/S/Info", XPathQuery::kUnlimited)));
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    const std::vector<XmlNamespaceScope> scopes = set.getInheritedNamespaces(0);
    ASSERT_EQ(scopes.size(), 5000u);
    for (const char* prefix : {"n0", "n1999"}) {
        const std::string* first = scopes.front().find(prefix);
        ASSERT_NE(first, nullptr);
        // prefix + 1 skips the letter n and leaves the number.
        EXPECT_EQ(*first, std::string("urn:n:") + (prefix + 1));
        // Compares addresses, not texts: the same pointer from each of the 5,000 scopes shows that
        // the string exists once. Equal copies would not pass.
        EXPECT_TRUE(std::all_of(scopes.begin(), scopes.end(),
                                [&](const XmlNamespaceScope& scope) { return scope.find(prefix) == first; }));
    }
}

// Puts inner into depth nested elements of one name; with depth 0 it returns inner alone.
std::string nested(std::size_t depth, const std::string& name, const std::string& inner = "x") {
    std::string doc;
    for (std::size_t i = 0; i < depth; ++i) doc += "<" + name + ">";
    doc += inner;
    for (std::size_t i = 0; i < depth; ++i) doc += "</" + name + ">";
    return doc;
}

TEST_F(XmlReaderTest, NestingBeyondTheContextsLimitIsRefusedAsItOpens) {
    XmlReaderContext context;
    // The limit itself is still allowed: three levels are read, a fourth would be refused.
    context.maxDepth = 3;
    const std::string allowed = nested(3, "a");
    XmlResultSet set = XmlReader::read(allowed.data(), allowed.size(), XPathQuery::makeRoot("a/a/a"), "", &context, "");
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    EXPECT_EQ(set.getValue("a/a/a"), "x");

    const std::string longName(300, 'n');
    // 20,000 levels with 302 and 303 characters of tags each come to about 12 MB. The reader has
    // to give up at the eighteenth level, long before the end.
    const std::string deep = nested(20000, longName);
    XmlReaderContext limited;
    limited.maxDepth = 17;
    set = XmlReader::read(deep.data(), deep.size(), XPathQuery::makeRoot("//x"), "", &limited, "");
    EXPECT_EQ(set.getErrorCode(), kXmlResultNotWellFormed);
    const std::string& message = set.getErrorMessage();
    // The path is cut after 200 characters of a name. Seventeen full names of 300 characters would
    // come to more than 5,000, far above the size allowed below.
    EXPECT_NE(message.find("tiefer verschachtelt als 17 Ebenen (bei /" + longName.substr(0, 200) + ".../"),
              std::string::npos) << message.substr(0, 300);
    EXPECT_LT(message.size(), 1500u) << "the path is quoted by its start only";
}

// Below an element that no query can match inside, the reader only counts the
// elements; a "//" query that never gives up reads the same document in full.
// Both reads must answer the same, errors included.
TEST_F(XmlReaderTest, SkippedSubtreesAnswerAsAFullRead) {
    // The a elements nested in the first a share its name and redeclare its prefix. They lie in a
    // part no query reaches into, so neither their position nor their declarations may leak into
    // the results for r/a. The deep chain under s is for the depth limits below.
    const std::string doc =
        "<r><a xmlns:p='urn:p'><a xmlns:p='urn:inner'><a>deep</a></a><x p:id='9'/></a>"
        "<a xmlns:p='urn:q'>2<b/></a><c id='1'/><s><t><u><v><w>" + nested(12, "n") + "</w></v></u></t></s></r>";
    const char* paths[] = {"r/a", "r/a[2]/b", "r/c/@id", "r/s"};
    auto readWith = [&](bool fullRead, std::size_t maxDepth) {
        XPathQuery root;
        for (const char* path : paths) root.addChild(XPathQuery(path, XPathQuery::kUnlimited));
        // No element is called none, so the query adds no result, but its "//" keeps a match
        // possible everywhere and nothing is skipped. Added last, it leaves the indexes of the
        // other queries as they are.
        if (fullRead) root.addChild(XPathQuery("//none", XPathQuery::kUnlimited));
        XmlReaderContext context;
        context.maxDepth = maxDepth;
        return XmlReader::read(doc.data(), doc.size(), root, "", &context, "");
    };
    const XmlResultSet skipped = readWith(false, 0);
    const XmlResultSet full = readWith(true, 0);
    ASSERT_FALSE(skipped.hasError()) << skipped.getErrorMessage();
    for (std::size_t i = 0; i < std::size(paths); ++i) {
        EXPECT_EQ(skipped.getSourceRanges(i), full.getSourceRanges(i)) << paths[i];
        EXPECT_EQ(skipped.getNamespaces(i), full.getNamespaces(i)) << paths[i];
    }
    EXPECT_EQ(skipped.getCount("r/a"), 2u);
    // urn:inner is missing: it belongs to an a inside the first one.
    EXPECT_EQ(skipped.getNamespaces("r/a"),
              (std::vector<NamespaceMap> {{{"p", "urn:p"}}, {{"p", "urn:q"}}}));
    // The second a is the second child of r. Had the skipped ones been counted at the wrong level,
    // its position would be off and b would not be found.
    EXPECT_EQ(skipped.getCount("r/a[2]/b"), 1u);
    EXPECT_EQ(skipped.getValue("r/c/@id"), "1");

    // Limit 3 is passed at the innermost a, the fourth level; the others are passed in the chain
    // below s, where r, s, t, u, v and w take 6 levels and 12 more follow. Each of them is thus
    // exceeded inside a skipped part, where depth must still be counted.
    for (std::size_t limit : {3u, 6u, 8u, 12u}) {
        const XmlResultSet refusedSkipped = readWith(false, limit);
        const XmlResultSet refusedFull = readWith(true, limit);
        EXPECT_EQ(refusedSkipped.getErrorCode(), kXmlResultNotWellFormed) << limit;
        EXPECT_EQ(refusedSkipped.getErrorMessage(), refusedFull.getErrorMessage()) << limit;
    }
    // Names of skipped elements are still needed for the message, which quotes the first four of
    // them.
    EXPECT_NE(readWith(false, 8).getErrorMessage().find("(bei /r/s/t/u/...)"), std::string::npos)
        << readWith(false, 8).getErrorMessage();
}

TEST_F(XmlReaderTest, DescendantsQueriesOnADeepDocumentWithoutLimit) {
    // Matched step by step as elements open, so a deep document with "//" stays cheap.
    const std::string doc = "<r>" + nested(3000, "a", "<b>in</b>") + "<b>out</b></r>";
    XmlResultSet set = readAll(doc, XPathQuery::makeRoot(XPathQuery("//b", XPathQuery::kUnlimited)));
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    // The inner b has 3,000 ancestors named a but is reported once.
    EXPECT_EQ(set.getValues("//b"), (std::vector<std::string>{"in", "out"}));
    set = readAll(doc, XPathQuery::makeRoot(XPathQuery("r//a//b", XPathQuery::kUnlimited)));
    // The outer b is a child of r with no a above it, so "r//a//b" leaves it out.
    EXPECT_EQ(set.getValues("r//a//b"), (std::vector<std::string>{"in"}));
}

TEST_F(XmlReaderTest, ConvenienceReads) {
    const std::string doc = "<r><a>x &amp; y<!-- c --></a><a>2</a></r>";
    // Gives the first match only, with references resolved and the comment removed; the raw
    // variant below returns the bytes between the tags.
    EXPECT_EQ(XmlReader::readValue(doc, "r/a"), "x & y");
    EXPECT_EQ(XmlReader::readRawValue(doc, "r/a"), "x &amp; y<!-- c -->");
    // No match gives an empty text and no exception, so a missing element looks like an empty one.
    EXPECT_EQ(XmlReader::readValue(doc, "r/none"), "");
    try {
        XmlReader::readValue(std::string("<r><a>"), "r/a");
        // Reached only if the call did not throw, which would otherwise pass unnoticed.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Lesen der XML-Daten (XPath: r/a): Fehler beim Einlesen", 0), 0u)
            << e.what();
    }
    try {
        XmlReader::readValue(std::string("<r><![CDATA[&#;]]></r>"), "r");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Lesen der XML-Daten (XPath: r): Fehler beim Aufloesen einer "
                               "XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
}

TEST_F(XmlReaderTest, TransformReplacesContent) {
    const std::string doc = "<r><a>old</a><a/><b/></r>";
    XmlTransformationTable table;
    // The path says which contents to replace, and the same fixed text goes into each element that
    // matches.
    table.addStaticTransformation("/r/a", "new");
    std::string output;
    // The query has no children, so the read collects nothing and serves the transformation alone,
    // whose result goes to output.
    XmlResultSet set = XmlReader::read(doc.data(), doc.size(), XPathQuery(), table, &output, "", nullptr, "");
    ASSERT_FALSE(set.hasError());
    // The empty-element tag is opened into a pair of tags to take the new content, while b, which
    // is not addressed, keeps its form.
    EXPECT_EQ(output, "<r><a>new</a><a>new</a><b/></r>");
    // Ranges are offsets and lengths in output, not in doc: (6, 3) and (16, 3) here. Each starts
    // right behind the '>' of its start tag.
    std::vector<OutputRange> ranges = table.getRanges("/r/a");
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(output.substr(ranges[0].first, ranges[0].second), "new");
    EXPECT_EQ(output.substr(ranges[1].first, ranges[1].second), "new");
    EXPECT_EQ(output[ranges[1].first - 1], '>');
    EXPECT_EQ(XmlReader::transform(doc, "/r/a", "new"), output);
    EXPECT_EQ(XmlReader::transform(std::string("<r><a>keep</a></r>"), "/r/x", "new"), "<r><a>keep</a></r>");
    // With nothing to insert, the empty-element tag is left as it is.
    EXPECT_EQ(XmlReader::transform(std::string("<r><a/></r>"), "/r/a", ""), "<r><a/></r>");
    EXPECT_THROW(XmlReader::transform(std::string("<r><a>"), "/r/a", "x"), std::runtime_error);
}

// Hostile input: a document type declaration is refused before anything in
// it takes effect, so no external entity is fetched and no entity expands.
TEST_F(XmlReaderTest, RefusesDocumentTypeDeclarations) {
    // A writable array, because mkstemp puts the chosen name in place of the X characters.
    char path[] = "/tmp/oskaxxeXXXXXX";
    int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The temporary stream is closed at the end of the statement, before the watch is set up, so
    // this open is not among the reported ones.
    std::ofstream(path) << "GEHEIMNIS";
    const std::string external = std::string("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://") +
                                 path + "\">]><r>&x;</r>";
    const std::string externalSubset = std::string("<!DOCTYPE r SYSTEM \"file://") + path + "\"><r/>";
    // Nested references, ten per level: 10^6 characters if expanded (small
    // enough that a regression fails here instead of hanging).
    std::string laughs = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
    // a holds 10 characters and each further entity refers ten times to the one before: b stands
    // for 100, c for 1,000, up to f for 1,000,000.
    std::string previous = "a";
    for (char c = 'b'; c <= 'f'; ++c) {
        std::string refs;
        for (int i = 0; i < 10; ++i) refs += "&" + previous + ";";
        laughs += std::string("<!ENTITY ") + c + " \"" + refs + "\">";
        previous = std::string(1, c);
    }
    laughs += "]><r>&f;</r>";

    // Every open of the secret file is reported here.
    int watch = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, path, IN_OPEN), 0);
    // Empties the queue of events, so each call tells only of opens since the call before. The
    // descriptor does not block, so the loop ends as soon as nothing is waiting.
    auto opened = [watch] {
        char events[4096];
        bool any = false;
        while (::read(watch, events, sizeof events) > 0) any = true;
        return any;
    };
    { std::ifstream probe(path); }
    // Proves that the watch works before its silence is relied on, and at the same time takes the
    // probe's own event out of the queue.
    ASSERT_TRUE(opened()) << "the watch sees an open";

    for (const std::string& doc : {external, externalSubset, laughs}) {
        XmlResultSet set = readAll(doc, XPathQuery::makeRoot("r"), "UTF-8");
        // Asked right after each read, so an open can be laid to the document that caused it.
        EXPECT_FALSE(opened()) << "the file was opened";
        EXPECT_EQ(set.getErrorCode(), 3) << doc.substr(0, 60);
        EXPECT_NE(set.getErrorMessage().find("Dokumenttypdeklarationen werden nicht unterstuetzt"), std::string::npos)
            << set.getErrorMessage();
        EXPECT_FALSE(set.hasMatches(0));
        // Not even the error message may carry the content of the file.
        EXPECT_EQ(set.getErrorMessage().find("GEHEIMNIS"), std::string::npos);
    }
    ::close(watch);
    std::remove(path);
}

} // namespace
