#include "util/xml/XmlPathMatcher.h"

#include <utility>

namespace oska::util::xml {

XmlPathMatcher::XmlPathMatcher(XmlPath query) : query_(std::move(query)) {
    reached_.assign(width(), 0);
    reached_[0] = 1;
    ended_.push_back(0);
}

void XmlPathMatcher::push(const PathStep& step) {
    const std::size_t n = query_.size();
    // The positions open before this step: those reached, plus what a
    // descendants step reaches by matching nothing.
    scratch_.assign(top(), top() + width());
    for (std::size_t i = 0; i < n; ++i)
        if (scratch_[i] && query_[i].kind == StepKind::Descendants) scratch_[i + 1] = 1;
    const uint8_t ended = ended_.back() || scratch_[n];
    const std::size_t base = reached_.size();
    reached_.resize(base + width(), 0);
    uint8_t* next = reached_.data() + base;
    for (std::size_t i = 0; i < n; ++i) {
        if (!scratch_[i]) continue;
        if (query_[i].kind == StepKind::Descendants) {
            next[i] = 1;
            next[i + 1] = 1;
        } else if (stepMatches(query_[i], step)) {
            next[i + 1] = 1;
        }
    }
    ended_.push_back(ended);
}

void XmlPathMatcher::pop() {
    if (ended_.size() <= 1) return;
    ended_.pop_back();
    reached_.resize(reached_.size() - width());
}

XmlPathMatch XmlPathMatcher::match() const {
    if (top()[query_.size()]) return XmlPathMatch::Full;
    return ended_.back() ? XmlPathMatch::Below : XmlPathMatch::None;
}

bool XmlPathMatcher::canMatchBelow() const {
    // A position short of the query's end is still open: a further step may take it on.
    const uint8_t* reached = top();
    for (std::size_t i = 0; i < query_.size(); ++i)
        if (reached[i]) return true;
    return false;
}

} // namespace oska::util::xml
