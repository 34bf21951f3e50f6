#pragma once

#include "util/xml/XmlPath.h"

#include <cstdint>
#include <vector>

namespace oska::util::xml {

// Matches one query against a path that grows and shrinks one step at a time,
// as a streaming reader walks a document. Each depth keeps the set of query
// positions reached there, so a step costs the same at any depth, "//" steps
// included. Answers what matchPath answers for the path pushed so far; the
// pushed steps are elements or attributes, never descendants steps.
class XmlPathMatcher {
public:
    explicit XmlPathMatcher(XmlPath query);

    void push(const PathStep& step);
    void pop();
    XmlPathMatch match() const;
    // Whether some longer path (an element or attribute below the pushed one)
    // could still match; false lets a reader skip the whole subtree.
    bool canMatchBelow() const;
    std::size_t depth() const { return ended_.size() - 1; }

private:
    const uint8_t* top() const { return reached_.data() + reached_.size() - width(); }
    std::size_t width() const { return query_.size() + 1; }

    XmlPath query_;
    // Per depth: the query positions reached by the last step, before the
    // descendants steps' empty moves (width() entries each).
    std::vector<uint8_t> reached_;
    // Per depth: whether the query ended at a shorter path already.
    std::vector<uint8_t> ended_;
    std::vector<uint8_t> scratch_;
};

} // namespace oska::util::xml
