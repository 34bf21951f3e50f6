/*
 * Checks paths into an XML document: parsing and writing them, matching them against the path of
 * an open element, and building trees of queries from them. matchPath compares two whole paths,
 * while XmlPathMatcher follows the document one step at a time through push and pop; the first
 * serves as the yardstick for the second. A match is Full at the queried node, Below underneath it
 * and None elsewhere. canMatchBelow tells a reader whether descending further can still yield
 * anything.
 */
#include "util/xml/XPathQuery.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlPathMatcher.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace {

using namespace oska::util::xml;

// Builds the path of an open element, as a reader would hold it: element steps only, each with its
// actual position.
XmlPath elements(std::initializer_list<std::pair<const char*, int64_t>> steps) {
    XmlPath path;
    for (const auto& [name, index] : steps) pushStep(path, name, index, StepKind::Element);
    return path;
}

TEST(XmlPath, ParseSyntax) {
    // written is what pathToString makes of the parsed path, which need not be the text again.
    // "//" becomes a step of its own: "a//b" has 3 steps and is written "/a///b". Text behind a
    // closing bracket is dropped, an unclosed bracket stays in the output, and a position of -1
    // counts as none.
    struct Case { const char* text; const char* written; size_t steps; };
    const Case cases[] = {
        {"/", "", 0},
        {"", "", 0},
        {"a/", "/a", 1},
        {"a//b", "/a///b", 3},
        {"//a", "///a", 2},
        {"/Sorvik[1]/DatenTeil[1]", "/Sorvik[1]/DatenTeil[1]", 2},
        {"Empfaenger[1]/@id", "/Empfaenger[1]/@id", 2},
        {"a[2]x", "/a[2]", 1},
        {"a[", "/a[", 1},
        {"a]", "/a]", 1},
        {"a[-1]", "/a", 1},
        {"@a[1]", "/@a[1]", 1},
        {"p:a", "/p:a", 1},
    };
    for (const Case& c : cases) {
        XmlPath path = parsePath(c.text);
        EXPECT_EQ(path.size(), c.steps) << c.text;
        EXPECT_EQ(pathToString(path), c.written) << c.text;
        EXPECT_EQ(isEmptyPath(path), c.steps == 0);
    }
    XmlPath attr = parsePath("Empfaenger[1]/@id");
    EXPECT_EQ(attr[0].index, 1);
    EXPECT_EQ(attr[1].kind, StepKind::Attribute);
    EXPECT_EQ(attr[1].name, "id");
    // -1 stands for "no position given" and matches any position.
    EXPECT_EQ(attr[1].index, -1);
    EXPECT_EQ(parsePath("a//b")[1].kind, StepKind::Descendants);
    // A position that is no number, or too large for the type it is read into, throws instead of
    // passing for "any position".
    EXPECT_THROW(parsePath("a[x]"), boost::bad_lexical_cast);
    EXPECT_THROW(parsePath("a[99999999999]"), boost::bad_lexical_cast);
}

TEST(XmlPath, MatchAgainstCurrentPath) {
    // The open element lies in the second Nutzdatenblock, so a query for block [1] must fail while
    // one without a position fits.
    const XmlPath current = elements({{"Sorvik", 1}, {"DatenTeil", 1}, {"Nutzdatenblock", 2}, {"Nutzdaten", 1}});
    const XmlPath block = parsePath("/Sorvik[1]/DatenTeil[1]/Nutzdatenblock");
    // A query shorter than the current path gives Below, one that ends with it Full, and one that
    // needs a further step None. Positions start at 1, so [0] fits nothing, and names are compared
    // with regard to case.
    struct Case { XmlPath query; XmlPathMatch expected; };
    const Case cases[] = {
        {block, XmlPathMatch::Below},
        {appendPath(block, parsePath("Nutzdaten")), XmlPathMatch::Full},
        {parsePath("Sorvik[1]/DatenTeil[1]/Nutzdatenblock[1]"), XmlPathMatch::None},
        {parsePath("//Nutzdaten"), XmlPathMatch::Full},
        {parsePath("Sorvik//Nutzdaten"), XmlPathMatch::Full},
        {parsePath("//DatenTeil"), XmlPathMatch::Below},
        {parsePath("//Nutzdaten/x"), XmlPathMatch::None},
        {parsePath("/"), XmlPathMatch::Below},
        {parsePath("Sorvik[0]"), XmlPathMatch::None},
        {parsePath("sorvik"), XmlPathMatch::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchPath(c.query, current), c.expected) << pathToString(c.query);

    // With no steps on either side the document itself is the match; against a longer path the
    // same empty query gives Below.
    EXPECT_EQ(matchPath(XmlPath(), XmlPath()), XmlPathMatch::Full);
    EXPECT_EQ(matchPath(parsePath("a[1]"), elements({{"a", 3}})), XmlPathMatch::None);
    EXPECT_TRUE(isFullMatch(parsePath("a"), elements({{"a", 3}})));
    XmlPath attribute = elements({{"r", 1}});
    pushStep(attribute, "id", -1, StepKind::Attribute);
    EXPECT_TRUE(isFullMatch(parsePath("r/@id"), attribute));
    EXPECT_FALSE(isFullMatch(parsePath("r/id"), attribute)) << "kinds differ";
    // Undoes the last pushStep, so one path object can follow a document down and up again.
    popStep(attribute);
    EXPECT_EQ(attribute.size(), 1u);
}

// The streaming matcher answers, at every depth, what matchPath answers for the whole path.
TEST(XmlPathMatcher, AgreesWithMatchPathAtEveryDepth) {
    // Covers the empty query, "//" in front, between, doubled and at the end, positions, an
    // attribute, and a query longer than many of the paths.
    const char* queries[] = {"/", "a", "a/b", "//b", "a//b", "//a//b", "a//", "//", "a/@id", "a[2]/b",
                             "a//b[1]", "////b", "c", "a/b/c/d/e/f"};
    std::vector<XmlPath> paths;
    paths.push_back(elements({{"a", 1}, {"b", 1}, {"c", 1}}));
    paths.push_back(elements({{"a", 2}, {"a", 1}, {"b", 3}, {"b", 1}, {"x", 1}}));
    XmlPath withAttribute = elements({{"a", 1}, {"b", 1}});
    pushStep(withAttribute, "id", kAnyPosition, StepKind::Attribute);
    paths.push_back(withAttribute);
    // Pseudo-random paths over a small alphabet, so that "//" meets many repetitions.
    unsigned seed = 7;
    // Unsigned arithmetic wraps around, and the start value is fixed, so a failing path comes back
    // on the next run.
    for (int n = 0; n < 200; ++n) {
        XmlPath p;
        // The upper bits modulo 9 give lengths from 0 to 8; the empty path is among them.
        const int length = static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % 9;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Names a to c and positions 1 or 2, few enough for names to repeat often within one
            // path.
            pushStep(p, std::string(1, static_cast<char>('a' + (seed >> 16) % 3)), 1 + (seed >> 20) % 2,
                     StepKind::Element);
        }
        paths.push_back(p);
    }
    for (const char* text : queries) {
        const XmlPath query = parsePath(text);
        for (const XmlPath& path : paths) {
            XmlPathMatcher matcher(query);
            XmlPath prefix;
            // Before the first push the matcher stands at the document and must already agree with
            // the empty prefix.
            EXPECT_EQ(matcher.match(), matchPath(query, prefix)) << text;
            bool closed = false;   // a shorter prefix said nothing below it can match
            for (const PathStep& step : path) {
                matcher.push(step);
                prefix.push_back(step);
                ASSERT_EQ(matcher.match(), matchPath(query, prefix)) << text << " at " << pathToString(prefix);
                // Checked before closed takes in the current step: the element at which the
                // matcher closes may itself be a full match, the ones below it may not.
                ASSERT_FALSE(closed && matcher.match() == XmlPathMatch::Full)
                    << text << " matches below a closed prefix at " << pathToString(prefix);
                closed = closed || !matcher.canMatchBelow();
            }
            // On the way back, pop must restore the earlier state exactly, not just the depth; a
            // matcher that forgets where a "//" had begun would differ here.
            for (std::size_t k = path.size(); k > 0; --k) {
                matcher.pop();
                prefix.pop_back();
                ASSERT_EQ(matcher.match(), matchPath(query, prefix)) << text << " back at " << pathToString(prefix);
            }
        }
    }
}

// A reader skips what lies below a path that no longer can match: it must say so
// exactly where the query has run out, and never where "//" or an attribute step waits.
TEST(XmlPathMatcher, CanMatchBelowOnlyWhileAQueryStepIsOpen) {
    // path lists the open elements. In "a/b" below a and b the match is complete but nothing
    // further can follow, hence false; "a[2]/b" is already closed at the first a because its
    // position is wrong. "a/@id" stays open at a, as the attribute is still to come.
    struct Case { const char* query; std::vector<std::pair<std::string, int64_t>> path; bool expected; };
    const Case cases[] = {
        {"a/b", {}, true},
        {"a/b", {{"a", 1}}, true},
        {"a/b", {{"a", 1}, {"b", 1}}, false},
        {"a/b", {{"x", 1}}, false},
        {"a[2]/b", {{"a", 1}}, false},
        {"a/@id", {{"a", 1}}, true},
        {"a//b", {{"a", 1}, {"b", 1}, {"c", 1}}, true},
        {"//b", {{"x", 1}, {"y", 1}}, true},
        {"a//", {{"a", 1}, {"z", 1}}, true},
        {"/", {}, false},
        {"/", {{"a", 1}}, false},
    };
    for (const Case& c : cases) {
        XmlPathMatcher matcher(parsePath(c.query));
        for (const auto& [name, index] : c.path) matcher.push(PathStep {name, index, StepKind::Element});
        EXPECT_EQ(matcher.canMatchBelow(), c.expected) << c.query << " at depth " << c.path.size();
    }
}

TEST(XmlPath, CombineMatchesTakesTheLarger) {
    // The order is None, Below, Full.
    EXPECT_EQ(combineMatches(XmlPathMatch::None, XmlPathMatch::Below), XmlPathMatch::Below);
    EXPECT_EQ(combineMatches(XmlPathMatch::Full, XmlPathMatch::Below), XmlPathMatch::Full);
    EXPECT_EQ(combineMatches(XmlPathMatch::None, XmlPathMatch::None), XmlPathMatch::None);
}

TEST(XPathQuery, TreeIsCopiedDeeply) {
    XPathQuery root;
    EXPECT_EQ(root.getPath(), "/");
    EXPECT_EQ(root.getMaxResults(), XPathQuery::kUnlimited);
    XPathQuery header("NutzdatenHeader", 1);
    // addChild returns the index of the new child, which counts from 0 in the order of adding.
    EXPECT_EQ(header.addChild(XPathQuery("@version", 1)), 0u);
    EXPECT_EQ(header.addChild(XPathQuery("NutzdatenTicket[1]", 1)), 1u);
    XPathQuery block("/Sorvik[1]/DatenTeil[1]/Nutzdatenblock", XPathQuery::kUnlimited);
    block.addChild(header);
    header.addChild(XPathQuery("late", 1));   // not seen by the copy in block
    // Two children, not three: the copy was taken before "late" was added.
    EXPECT_EQ(block.getChildren()[0].getChildren().size(), 2u);
    // makeRoot puts the query under a new root as its single child, so the steps of the query
    // itself start one level down.
    XPathQuery made = XPathQuery::makeRoot(block);
    ASSERT_EQ(made.getChildren().size(), 1u);
    EXPECT_EQ(made.getChildren()[0].getChildren()[0].getPath(), "NutzdatenHeader");
    XPathQuery byText = XPathQuery::makeRoot("a/b");
    EXPECT_EQ(byText.getChildren()[0].getPath(), "a/b");
    EXPECT_EQ(byText.getChildren()[0].getMaxResults(), XPathQuery::kUnlimited);
}

} // namespace
