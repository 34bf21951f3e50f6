#include "util/xml/XmlPath.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace oska::util::xml {

namespace {

PathStep descendantsStep() { return PathStep {std::string(), kAnyPosition, StepKind::Descendants}; }

XmlPathMatch matchFrom(const XmlPath& q, size_t i, const XmlPath& p, size_t j) {
    for (;;) {
        if (j == p.size()) return i == q.size() ? XmlPathMatch::Full : XmlPathMatch::None;
        if (i == q.size()) return XmlPathMatch::Below;
        if (q[i].kind == StepKind::Descendants)
            return combineMatches(combineMatches(matchFrom(q, i, p, j + 1), matchFrom(q, i + 1, p, j + 1)),
                                  matchFrom(q, i + 1, p, j));
        if (p[j].kind == StepKind::Descendants)
            return combineMatches(combineMatches(matchFrom(q, i + 1, p, j), matchFrom(q, i + 1, p, j + 1)),
                                  matchFrom(q, i, p, j + 1));
        if (q[i].index != kAnyPosition && p[j].index != kAnyPosition && q[i].index != p[j].index)
            return XmlPathMatch::None;
        if (q[i].name != p[j].name || q[i].kind != p[j].kind) return XmlPathMatch::None;
        ++i;
        ++j;
    }
}

} // namespace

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
        if (leadingSlash) continue;
        steps.push_back(token.empty() ? descendantsStep() : parsePathStep(token));
    }
    return steps;
}

XmlPathMatch matchPath(const XmlPath& query, const XmlPath& current) { return matchFrom(query, 0, current, 0); }

bool isFullMatch(const XmlPath& query, const XmlPath& current) {
    return matchPath(query, current) == XmlPathMatch::Full;
}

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
