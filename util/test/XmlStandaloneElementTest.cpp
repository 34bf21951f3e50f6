/*
 * Checks how an element cut out of a larger XML document becomes text that can be read without its
 * ancestors. The ancestors' declarations go in as a chain of XmlNamespaceScope objects, and
 * standaloneElementText gives back either new text or no value when the original bytes will do.
 * undeclaredPrefixes is also called directly, on broken text, empty text and XML 1.1 white space.
 * The version passed with the bytes decides whether an XML declaration goes in front.
 */
#include "util/xml/XmlStandaloneElement.h"
#include "XercesTestSupport.h"

namespace {

using namespace oska::util::xml;

class XmlStandaloneElementTest : public XercesTest {};

// A cut-out element gets exactly the inherited declarations its names use and do not make
// themselves; one that needs none keeps its bytes.
TEST_F(XmlStandaloneElementTest, AddsTheInheritedDeclarationsItsNamesUse)
{
    // `unused` is bound but named by no element below, so a result that copied the whole map
    // instead of picking from it would show an extra declaration and fail.
    const NamespaceMap envelope = {{"", "urn:d"},
                                   {"e", "urn:e"},
                                   {"q", "urn:q"},
                                   {"unused", "urn:u"},
                                   {"xsi", "http://www.w3.org/2001/XMLSchema-instance"}};
    struct Case {
        const char* was;
        std::string element;
        NamespaceMap inherited;
        std::optional<std::string> text;
    };
    // An expected nullopt means that nothing has to be added. In the case "used outside that
    // element too", the q declared on `a` covers `q:b` but ends with `a`, so `q:c` needs the
    // inherited urn:q on `N`, while `a` keeps urn:own for its content.
    const Case cases[] = {
        {"unprefixed, the default namespace inherited",
         "<Nutzdaten><Q41 xmlns=\"urn:p\">x</Q41></Nutzdaten>",
         {{"", "urn:d"}},
         std::nullopt},
        {"unprefixed, prefixes inherited", "<Nutzdaten><Q41 a=\"1\">x</Q41></Nutzdaten>", envelope, std::nullopt},
        {"the element's own prefix", "<e:Nutzdaten><Q41/></e:Nutzdaten>", envelope,
         "<e:Nutzdaten xmlns:e=\"urn:e\"><Q41/></e:Nutzdaten>"},
        {"an empty element with attributes", "<e:Nutzdaten\ta=\"1\"/>", envelope,
         "<e:Nutzdaten xmlns:e=\"urn:e\"\ta=\"1\"/>"},
        {"prefixes of the content, elements and attributes",
         "<Nutzdaten><q:Q41 xsi:type=\"t\"><q:A/></q:Q41></Nutzdaten>", envelope,
         "<Nutzdaten xmlns:q=\"urn:q\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<q:Q41 xsi:type=\"t\"><q:A/></q:Q41></Nutzdaten>"},
        {"declared inside", "<Nutzdaten><q:Q41 xmlns:q=\"urn:own\"/></Nutzdaten>", envelope, std::nullopt},
        {"declared inside, used outside that element too", "<N><a xmlns:q=\"urn:own\"><q:b/></a><q:c/></N>", envelope,
         "<N xmlns:q=\"urn:q\"><a xmlns:q=\"urn:own\"><q:b/></a><q:c/></N>"},
        {"the xml prefix, comments and character data", "<N xml:lang=\"de\"><!-- <q:x/> -->q:y<![CDATA[<q:z/>]]></N>",
         envelope, std::nullopt},
        {"a URI that needs escapes", "<e:N/>", {{"e", "a&b\"<c\td"}}, "<e:N xmlns:e=\"a&amp;b&quot;&lt;c&#9;d\"/>"},
    };
    for (const Case& c : cases) {
        // The empty scope as parent ends the chain, so this map is all the element can inherit.
        const XmlNamespaceScope inherited(std::make_shared<const NamespaceMap>(c.inherited), XmlNamespaceScope());
        const std::optional<std::string> text = standaloneElementText(c.element.data(), c.element.size(), inherited, XmlVersion::V1_0);
        EXPECT_EQ(text, c.text) << c.was;
    }
    // Of a prefix declared on several ancestors, the nearest declaration counts.
    const XmlNamespaceScope outer(std::make_shared<const NamespaceMap>(NamespaceMap{{"e", "urn:far"}, {"q", "urn:q"}}),
                                  XmlNamespaceScope());
    // This scope has its own e but no q: the lookup must stop here for e and go on to `outer` for
    // q.
    const XmlNamespaceScope near(std::make_shared<const NamespaceMap>(NamespaceMap{{"e", "urn:near"}}), outer);
    const std::string element = "<e:N><q:a/></e:N>";
    EXPECT_EQ(standaloneElementText(element.data(), element.size(), near, XmlVersion::V1_0),
              "<e:N xmlns:e=\"urn:near\" xmlns:q=\"urn:q\"><q:a/></e:N>");
}

TEST_F(XmlStandaloneElementTest, TextThatIsNotWellFormedGivesThePrefixesBeforeTheFault)
{
    // `</b>` does not match `<q:a>`, so the text breaks there, after e and q have both appeared in
    // start tags.
    const std::string broken = "<e:N><q:a></b></e:N>";
    EXPECT_EQ(undeclaredPrefixes(broken.data(), broken.size(), XmlVersion::V1_0), (std::set<std::string>{"e", "q"}));
    EXPECT_TRUE(undeclaredPrefixes("", 0, XmlVersion::V1_0).empty());
}

// Cut from an XML 1.1 document, the element keeps its version, by which NEL and LS in its tags
// are white space; the declarations it needs go behind its name, before that white space.
TEST_F(XmlStandaloneElementTest, AnElementOfXml11KeepsItsVersion)
{
    // Text without a declaration is read as XML 1.0, so an element from a 1.1 document needs this
    // in front even when no namespace is missing.
    const std::string declaration = "<?xml version=\"1.1\" encoding=\"UTF-8\"?>";
    const XmlNamespaceScope none;
    const XmlNamespaceScope bound(std::make_shared<const NamespaceMap>(NamespaceMap{{"e", "urn:e"}, {"q", "urn:q"}}),
                                  XmlNamespaceScope());
    // The literal is split behind \x85 because a hex escape swallows every hex digit that follows,
    // and the `a` of the attribute is one.
    const std::string plain = "<N\xC2\x85" "a=\"1\"\xE2\x80\xA8/>";
    EXPECT_EQ(standaloneElementText(plain.data(), plain.size(), none, XmlVersion::V1_1), declaration + plain);
    EXPECT_EQ(standaloneElementText(plain.data(), plain.size(), none, XmlVersion::V1_0), std::nullopt);
    // Only NEL separates the name from `q:a`, so q is found as a prefix only if NEL counts as
    // white space.
    const std::string prefixed = "<e:N\xC2\x85q:a=\"1\"><e:b\xE2\x80\xA8/></e:N>";
    EXPECT_EQ(undeclaredPrefixes(prefixed.data(), prefixed.size(), XmlVersion::V1_1), (std::set<std::string>{"e", "q"}));
    EXPECT_EQ(standaloneElementText(prefixed.data(), prefixed.size(), bound, XmlVersion::V1_1),
              declaration + "<e:N xmlns:e=\"urn:e\" xmlns:q=\"urn:q\"\xC2\x85q:a=\"1\"><e:b\xE2\x80\xA8/></e:N>");
}

} // namespace
