#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace oska::util::xml {

// One node of the query tree that the XML reader answers. Child paths are
// relative to the parent's path; copies are deep. A default-constructed query
// is the root and stands for the document.
class XPathQuery {
public:
    static constexpr uint64_t kUnlimited = ~uint64_t {0};

    XPathQuery();
    XPathQuery(std::string path, uint64_t maxResults);

    // Appends a copy (so complete a subtree before adding it); answers the
    // child's position, which is its record index in the result set.
    std::size_t addChild(const XPathQuery& child);
    const std::vector<XPathQuery>& getChildren() const { return children_; }
    std::string getPath() const { return path_; }
    uint64_t getMaxResults() const { return maxResults_; }

    static XPathQuery makeRoot(const std::string& path);
    static XPathQuery makeRoot(const XPathQuery& query);

private:
    std::vector<XPathQuery> children_;
    std::string path_;
    uint64_t maxResults_;
};

} // namespace oska::util::xml
