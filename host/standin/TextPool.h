#pragma once
// Texts kept once each, in large blocks, named by their position: what the stand-in sink keeps of
// many findings that repeat the same tickets, rule paths and messages.

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace oska::host {

class TextPool {
public:
    using Id = uint32_t;

    TextPool() = default;
    TextPool(const TextPool& other);
    TextPool& operator=(const TextPool& other);
    TextPool(TextPool&&) noexcept = default;
    TextPool& operator=(TextPool&&) noexcept = default;

    // The text's position; the same text always gets the same position.
    Id intern(std::string_view text);
    // A new position for a text that is not expected to come again (not looked up later).
    Id append(std::string_view text);
    std::string_view text(Id id) const { return texts_[id]; }

private:
    std::string_view store(std::string_view text);

    static constexpr std::size_t BLOCK = 16 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = BLOCK;  // in the last block; a full block asks for a new one
    std::deque<std::string_view> texts_;  // grows without moving or doubling what it holds
    std::unordered_map<std::string_view, Id> ids_;
};

} // namespace oska::host
