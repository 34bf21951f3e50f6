// Entity decoding, comment removal and result-set access.
#include "util/xml/XmlEntities.h"
#include "util/xml/XmlResultSet.h"
#include "XercesTestSupport.h"

namespace {

using namespace oska::util::xml;

std::string decode(const std::string& s) { return decodeEntities(s.data(), s.size()); }

// Named references match in any letter case, and hex digits may be upper or lower case. U+1F600
// shows the four-byte form: its bits split into 0, 1F, 18 and 00, which become F0 9F 98 80.
TEST(XmlEntities, DecodeReferences) {
    struct Case { const char* raw; const char* decoded; };
    const Case cases[] = {
        {"a &amp; b &lt;c&gt;", "a & b <c>"},
        {"&QUOT;", "\""},
        {"&ApOs;&AMP;", "'&"},
        {"&#65;&#x41;", "AA"},
        {"&#xe4;&#xE4;", "\xC3\xA4\xC3\xA4"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#X41;", ""},
        {"x &foo; y", ""},
        {"a & b", ""},
        {"end&", ""},
        {"&amp", ""},
        {"&#65", ""},
        {"&#6a;", ""},
        {"&#x110000;", ""},
        {"&#xD800;", ""},
        {"&#0;", ""},
        {"&#99999999999;", ""},
        {"plain", "plain"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.raw), c.decoded) << c.raw;
    // A null pointer is accepted together with length 0.
    EXPECT_EQ(decodeEntities(nullptr, 0), "");
}

// A numeric reference without digits is reported by an exception, unlike the malformed references
// in the table above, which decode returns from normally.
TEST(XmlEntities, EmptyNumericReferenceThrows) {
    for (const char* raw : {"&#;", "x&#x;"}) {
        try {
            decode(raw);
            ADD_FAILURE() << raw;
        } catch (const XmlResultSet::ParseException& e) {
            EXPECT_STREQ(e.what(), "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
            EXPECT_EQ(e.xpath, "");
        }
    }
}

// The closing mark may share its dashes with the opening one, as in "<!-->". Comments do not nest,
// so the first "-->" ends one even after a second "<!--". An unclosed comment takes the rest of
// the text with it, while a lone "-->" is ordinary text.
TEST(XmlEntities, RemoveComments) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"a<!-- c -->b", "ab"},
        {"<!-->x", "x"},
        {"a<!--b<!--c-->d", "ad"},
        {"a<!-- open", "a"},
        {"a-->b", "a-->b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(removeComments(text), c.out) << c.in;
    }
}

// Builds a record with one entry per match in three parallel lists. The ranges point into the
// caller's strings, so those must outlive the record and any result set using it; pointers are
// passed because an initializer list of strings would hold copies that die with the call.
XmlResultRecord recordOf(const std::string& path, std::initializer_list<const std::string*> contents) {
    XmlResultRecord r;
    r.path = std::make_shared<const std::string>(path);
    for (const std::string* c : contents) {
        r.contentRanges.emplace_back(c->data(), c->size());
        r.elementRanges.emplace_back(c->data(), c->size());
        r.namespaces.push_back(std::make_shared<const NamespaceMap>(NamespaceMap{{"", "urn:x"}}));
    }
    return r;
}

class XmlResultSetTest : public XercesTest {};

TEST_F(XmlResultSetTest, AccessByIndexAndPath) {
    const std::string commented = "a<!-- c -->b";
    const std::string escaped = "&lt;!-- x --&gt;y";
    // Cannot be decoded, yet the set is built without an error below: values are decoded on
    // access, not in the constructor.
    const std::string broken = "&#;";
    std::vector<XmlResultRecord> records;
    records.push_back(recordOf("v", {&commented, &escaped}));
    records.push_back(XmlResultRecord());   // a query without matches
    records.push_back(recordOf("bad", {&broken}));
    XmlResultSet set(records, "UTF-8", true);
    ASSERT_FALSE(set.hasError());
    EXPECT_TRUE(set.isEncodingDeclared());

    EXPECT_EQ(set.indexOf("v"), 0u);
    EXPECT_EQ(set.indexOf("never"), XmlResultSet::npos);
    EXPECT_EQ(set.getCount("v"), 2u);
    // Query 1 ran without matches and counts 0, whereas a path that was never queried has no index
    // at all.
    EXPECT_EQ(set.getCount(1), 0u);
    EXPECT_FALSE(set.hasMatches("never"));
    // getValue takes the first match and drops its comment; getValues below decodes entities but
    // leaves comments in place.
    EXPECT_EQ(set.getValue("v"), "ab");
    EXPECT_EQ(set.getValues(0), (std::vector<std::string> {"a<!-- c -->b", "<!-- x -->y"}));
    EXPECT_EQ(set.getValue(1), "");
    // An index past the last query is answered like a query without matches, with no exception.
    EXPECT_EQ(set.getValue(99), "");
    EXPECT_TRUE(set.getValues("never").empty());
    EXPECT_EQ(set.getNamespaces("v").size(), 2u);
    EXPECT_EQ(set.getNamespaces(0)[0].at(""), "urn:x");
    EXPECT_EQ(set.getPath(0), "v");
    EXPECT_EQ(set.getPath(1), "");

    const char* start = nullptr;
    // An arbitrary start value that shows whether a failed call writes to its outputs.
    size_t length = 7;
    EXPECT_FALSE(set.getSourceRange("never", start, length));
    EXPECT_EQ(length, 7u) << "outputs untouched";
    EXPECT_TRUE(set.getSourceRange(0, start, length));
    // The range covers the raw source, with comments and entities as they stand in it.
    EXPECT_EQ(std::string(start, length), commented);
    EXPECT_TRUE(set.getElementRange(0, 1, start, length));
    EXPECT_EQ(std::string(start, length), escaped);
    // The second argument picks the match: query 0 has matches 0 and 1, so 2 is out of range, and
    // query 1 has none.
    EXPECT_FALSE(set.getElementRange(0, 2, start, length));
    EXPECT_FALSE(set.getElementRange(1, 0, start, length));

    // A missing path gives a result set in the error state instead of an exception.
    XmlResultSet none = set.getSubResult("never");
    EXPECT_EQ(none.getErrorCode(), 5);
    EXPECT_EQ(none.getErrorMessage(), "No results");
    EXPECT_TRUE(set.getSubResults(0).empty());
}

TEST_F(XmlResultSetTest, ParseExceptionCarriesThePath) {
    const std::string broken = "&#;";
    // With a single record, the path and index 0 name the same query, so both overloads must
    // report the same path.
    std::vector<XmlResultRecord> records {recordOf("Empfaenger[1]/@id", {&broken})};
    XmlResultSet set(records, "UTF-8", false);
    for (bool byPath : {true, false}) {
        try {
            // The value is dropped; only the exception matters here.
            byPath ? set.getValue("Empfaenger[1]/@id") : set.getValue(0);
            ADD_FAILURE();
        } catch (const XmlResultSet::ParseException& e) {
            EXPECT_EQ(e.xpath, "Empfaenger[1]/@id");
        }
    }
    try {
        set.getValues(0);
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.xpath, "") << "getValues passes the exception unchanged";
    }
}

TEST_F(XmlResultSetTest, ConstructorsAndConverter) {
    XmlResultSet empty;
    EXPECT_FALSE(empty.hasError());
    EXPECT_EQ(empty.getCount(0), 0u);
    // A converter that cannot be created shows up as error code 1 on the finished object; the
    // constructor does not throw.
    XmlResultSet unknown(std::vector<XmlResultRecord>(), "NO-SUCH-ENCODING", false);
    EXPECT_EQ(unknown.getErrorCode(), 1);
    EXPECT_EQ(unknown.getErrorMessage(), "Konnte Transcoder fuer \"NO-SUCH-ENCODING\" nicht initialisieren");
    // An error code and message given by the caller are kept as they are, and a copy carries them
    // along with the declared flag.
    XmlResultSet failed(3, "kaputt", std::vector<XmlResultRecord>(1), "UTF-8", true);
    EXPECT_EQ(failed.getErrorCode(), 3);
    EXPECT_EQ(failed.getErrorMessage(), "kaputt");
    XmlResultSet copy = failed;
    EXPECT_EQ(copy.getErrorCode(), 3);
    EXPECT_TRUE(copy.isEncodingDeclared());
}

} // namespace
