/*
 * Builds query trees by copying: addChild stores the child with its whole subtree, and makeRoot
 * places a query as the only child under a fresh root with path "/" and no result limit.
 */
#include "util/xml/XPathQuery.h"

#include <utility>

namespace oska::util::xml {

XPathQuery::XPathQuery() : path_("/"), maxResults_(kUnlimited) {}

XPathQuery::XPathQuery(std::string path, uint64_t maxResults) : path_(std::move(path)), maxResults_(maxResults) {}

std::size_t XPathQuery::addChild(const XPathQuery& child) {
    children_.push_back(child);
    return children_.size() - 1;
}

XPathQuery XPathQuery::makeRoot(const std::string& path) { return makeRoot(XPathQuery(path, kUnlimited)); }

XPathQuery XPathQuery::makeRoot(const XPathQuery& query) {
    XPathQuery root;
    root.addChild(query);
    return root;
}

} // namespace oska::util::xml
