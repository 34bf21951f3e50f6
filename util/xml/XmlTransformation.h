#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace oska::util::xml {

// Supplies the replacement for the content of a matched element. The source
// is the raw text between start and end tag; the replacement is written
// unchanged, so it must be well-formed, escaped XML content.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    virtual std::string transform(const std::string& sourceContent) = 0;
};

// (offset, length) of a replacement in the output text.
using OutputRange = std::pair<std::size_t, std::size_t>;

// Replacement functions bound to paths (matched from the document element),
// and where the reader placed each entry's replacements.
class XmlTransformationTable {
public:
    using Entry = std::pair<std::string, ITransformationFunction*>;

    XmlTransformationTable() = default;
    XmlTransformationTable(const XmlTransformationTable&) = delete;
    XmlTransformationTable& operator=(const XmlTransformationTable&) = delete;

    // The table owns the function it makes for the text.
    std::size_t addStaticTransformation(const std::string& path, const std::string& replacement);
    // The caller keeps the function alive while the table is used.
    std::size_t addTransformation(const std::string& path, ITransformationFunction* function);

    const std::vector<Entry>& getEntries() const { return entries_; }
    void addRange(std::size_t entry, OutputRange range);
    std::vector<OutputRange> getRanges(const std::string& path) const;
    std::vector<OutputRange> getRanges(std::size_t entry) const;

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
    std::vector<std::vector<OutputRange>> appliedRanges_;
};

} // namespace oska::util::xml
