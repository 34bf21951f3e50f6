#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The small path language of the XML reader: element steps with an optional
// 1-based position ("a[2]"), attribute steps ("@id") and descendants steps
// (an empty step, "//"). Names are local names; there are no wildcards.
namespace oska::util::xml {

enum class StepKind : int32_t {
    Element = 0,
    Attribute = 1,
    Descendants = 2,
};

inline constexpr int64_t kAnyPosition = -1;

struct PathStep {
    std::string name;
    int64_t index = kAnyPosition;
    StepKind kind = StepKind::Element;
};

using XmlPath = std::vector<PathStep>;

enum class XmlPathMatch : int32_t {
    None = 0,    // not covered by the query
    Below = 1,   // below an element the query denotes
    Full = 2,    // the element or attribute itself matches
};

XmlPath parsePath(const std::string& path);
// One token (the text between two '/'). A non-numeric position throws
// boost::bad_lexical_cast.
PathStep parsePathStep(const std::string& token);
// Cuts the next token at position; false when none is left.
bool nextPathToken(const std::string& path, std::size_t& position, std::string& token);

// Whether the current path is the query's element (Full), lies below it (Below) or
// neither. A descendants step stands for any number of steps. Time |query| x |current|.
XmlPathMatch matchPath(const XmlPath& query, const XmlPath& current);
// One query step against one path step: same kind and name, positions equal where both are given.
bool stepMatches(const PathStep& query, const PathStep& step);
bool isFullMatch(const XmlPath& query, const XmlPath& current);
XmlPathMatch combineMatches(XmlPathMatch a, XmlPathMatch b);

XmlPath appendPath(const XmlPath& parent, const XmlPath& child);
void pushStep(XmlPath& path, const std::string& name, int64_t index, StepKind kind);
void popStep(XmlPath& path);
bool isEmptyPath(const XmlPath& path);
std::string pathToString(const XmlPath& path);

} // namespace oska::util::xml
