#pragma once
// Where the stand-in engine's record of each block goes, piece by piece as the block is
// printed, so that no more of a print is held than the recorder itself keeps.

#include <cstddef>

#include <nlohmann/json.hpp>

namespace oska::print2 {

class PrintRecorder {
public:
    virtual ~PrintRecorder() = default;

    // A block's walk begins. A block whose walk fails never ends: forget its fields.
    virtual void beginBlock() = 0;
    // One printed field, in print order: {"id", "indices", "variables"}.
    virtual void field(const nlohmann::json& field) = 0;
    // The block's record, all but its "fields", once the walk has ended; `fields` fields were printed.
    virtual void endBlock(nlohmann::json record, std::size_t fields) = 0;
};

} // namespace oska::print2
