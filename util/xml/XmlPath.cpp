/*
 * Turns path text into a vector of steps and compares such vectors. parsePath cuts the text with
 * nextPathToken and hands the non-empty tokens to parsePathStep; matchPath sets a query against a
 * path, using stepMatches for plain steps and combineMatches to merge the alternatives of a
 * descendants step. No state is shared: the caller owns the path that pushStep and popStep change.
 */
#include "util/xml/XmlPath.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace oska::util::xml {

namespace {

PathStep descendantsStep() { return PathStep {std::string(), kAnyPosition, StepKind::Descendants}; }

} // namespace

bool stepMatches(const PathStep& query, const PathStep& step) {
    // A position rules a step out when both sides give one: query a matches a[2], query a[1] does
    // not.
    if (query.index != kAnyPosition && step.index != kAnyPosition && query.index != step.index) return false;
    return query.name == step.name && query.kind == step.kind;
}

// The answer for query position i and path position j depends only on the answers
// for (i, j+1), (i+1, j) and (i+1, j+1), so the table is filled from the end, one
// row of path positions per query position: time |query| x |path|, no recursion.
XmlPathMatch matchPath(const XmlPath& q, const XmlPath& p) {
    const size_t n = p.size();
    // below holds the answers for query position i + 1 and row those for i; the swap after each
    // row passes them on.
    std::vector<XmlPathMatch> below(n + 1), row(n + 1);
    for (size_t i = q.size() + 1; i-- > 0;) {
        row[n] = i == q.size() ? XmlPathMatch::Full : XmlPathMatch::None;
        for (size_t j = n; j-- > 0;) {
            if (i == q.size()) {
                row[j] = XmlPathMatch::Below;
            } else if (q[i].kind == StepKind::Descendants) {
                // Three ways on: the descendants step takes p[j] and stays open, takes it as its
                // last, or stands for no step at all.
                row[j] = combineMatches(combineMatches(row[j + 1], below[j + 1]), below[j]);
            } else if (p[j].kind == StepKind::Descendants) {
                row[j] = combineMatches(combineMatches(below[j], below[j + 1]), row[j + 1]);
            } else {
                row[j] = stepMatches(q[i], p[j]) ? below[j + 1] : XmlPathMatch::None;
            }
        }
        std::swap(below, row);
    }
    return below[0];
}

// A slash at the very end yields no further empty token: "a/" gives just "a", while "a//b" gives
// "a", "" and "b".
bool nextPathToken(const std::string& path, size_t& position, std::string& token) {
    if (position >= path.size()) return false;
    size_t slash = path.find('/', position);
    if (slash == std::string::npos) {
        token = path.substr(position);
        position = path.size() + 1;
    } else {
        token = path.substr(position, slash - position);
        position = slash + 1;
    }
    return true;
}

PathStep parsePathStep(const std::string& token) {
    if (!token.empty() && token[0] == '@') return PathStep {token.substr(1), kAnyPosition, StepKind::Attribute};
    size_t open = token.find('[');
    size_t close = open == std::string::npos ? std::string::npos : token.find(']', open);
    // Without a closing bracket after the opening one, the whole token is taken as the name.
    if (close == std::string::npos) return PathStep {token, kAnyPosition, StepKind::Element};
    int32_t index = boost::lexical_cast<int32_t>(token.substr(open + 1, close - open - 1));
    return PathStep {token.substr(0, open), index, StepKind::Element};
}

XmlPath parsePath(const std::string& path) {
    XmlPath steps;
    if (path.empty() || path == "/") return steps;
    size_t position = 0;
    std::string token;
    bool first = true;
    while (nextPathToken(path, position, token)) {
        bool leadingSlash = first && path[0] == '/';
        first = false;
        // The empty token before a leading slash is not a descendants step: "/a" gives one step,
        // "//a" gives two.
        if (leadingSlash) continue;
        steps.push_back(token.empty() ? descendantsStep() : parsePathStep(token));
    }
    return steps;
}

bool isFullMatch(const XmlPath& query, const XmlPath& current) {
    return matchPath(query, current) == XmlPathMatch::Full;
}

// Relies on the numeric order None < Below < Full, so that the stronger answer wins.
XmlPathMatch combineMatches(XmlPathMatch a, XmlPathMatch b) { return std::max(a, b); }

XmlPath appendPath(const XmlPath& parent, const XmlPath& child) {
    XmlPath joined = parent;
    joined.insert(joined.end(), child.begin(), child.end());
    return joined;
}

void pushStep(XmlPath& path, const std::string& name, int64_t index, StepKind kind) {
    path.push_back(PathStep {name, index, kind});
}

void popStep(XmlPath& path) {
    // pop_back on an empty vector is undefined behaviour, hence the test.
    if (!path.empty()) path.pop_back();
}

bool isEmptyPath(const XmlPath& path) { return path.empty(); }

std::string pathToString(const XmlPath& path) {
    std::string text;
    for (const PathStep& step : path) {
        switch (step.kind) {
        case StepKind::Descendants: text += "//"; break;
        case StepKind::Attribute: text += "/@" + step.name; break;
        case StepKind::Element:
            text += "/" + step.name;
            if (step.index != kAnyPosition) text += "[" + std::to_string(step.index) + "]";
            break;
        }
    }
    return text;
}

} // namespace oska::util::xml
