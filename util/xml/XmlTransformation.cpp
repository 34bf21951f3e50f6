/*
 * Binds replacement functions to paths and keeps the output ranges recorded for each, in two
 * vectors that grow in step, so the index an add returns serves both.
 */
#include "util/xml/XmlTransformation.h"

namespace oska::util::xml {

namespace {

class StaticTransformationFunction final : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}
    std::string transform(const std::string&) override { return text_; }

private:
    std::string text_;
};

} // namespace

std::size_t XmlTransformationTable::addStaticTransformation(const std::string& path, const std::string& replacement) {
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(replacement));
    // The raw pointer stays valid when ownedFunctions_ grows, since only the unique_ptr moves, not
    // the function.
    return addTransformation(path, ownedFunctions_.back().get());
}

std::size_t XmlTransformationTable::addTransformation(const std::string& path, ITransformationFunction* function) {
    entries_.emplace_back(path, function);
    // Without this empty slot addRange would silently drop the new entry's ranges.
    appliedRanges_.emplace_back();
    return entries_.size() - 1;
}

void XmlTransformationTable::addRange(std::size_t entry, OutputRange range) {
    if (entry < appliedRanges_.size()) appliedRanges_[entry].push_back(range);
}

std::vector<OutputRange> XmlTransformationTable::getRanges(const std::string& path) const {
    // If a path was added twice, the first entry answers, even with no ranges; the later one is
    // reached by index.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == path) return appliedRanges_[i];
    return {};
}

std::vector<OutputRange> XmlTransformationTable::getRanges(std::size_t entry) const {
    return entry < appliedRanges_.size() ? appliedRanges_[entry] : std::vector<OutputRange>();
}

} // namespace oska::util::xml
