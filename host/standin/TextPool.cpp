#include "host/standin/TextPool.h"

#include <cstring>

namespace oska::host {

TextPool::TextPool(const TextPool& other)
{
    *this = other;
}

TextPool& TextPool::operator=(const TextPool& other)
{
    if (this == &other)
        return *this;
    // The copy holds its own blocks; its texts keep their positions, interned or not.
    blocks_.clear();
    used_ = BLOCK;
    texts_.clear();
    ids_.clear();
    for (std::string_view t : other.texts_)
        texts_.push_back(store(t));
    for (const auto& [t, id] : other.ids_)
        ids_.emplace(texts_[id], id);
    return *this;
}

std::string_view TextPool::store(std::string_view text)
{
    if (text.empty())
        return {};
    if (text.size() > BLOCK - used_) {
        // A text larger than a block gets a block of its own; the open block stays open.
        if (text.size() > BLOCK / 4) {
            auto own = std::make_unique<char[]>(text.size());
            std::memcpy(own.get(), text.data(), text.size());
            const char* at = own.get();
            blocks_.insert(blocks_.end() - (blocks_.empty() ? 0 : 1), std::move(own));
            return {at, text.size()};
        }
        blocks_.push_back(std::make_unique<char[]>(BLOCK));
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    return {at, text.size()};
}

TextPool::Id TextPool::intern(std::string_view text)
{
    if (auto it = ids_.find(text); it != ids_.end())
        return it->second;
    const Id id = append(text);
    ids_.emplace(texts_[id], id);
    return id;
}

TextPool::Id TextPool::append(std::string_view text)
{
    texts_.push_back(store(text));
    return static_cast<Id>(texts_.size() - 1);
}

} // namespace oska::host
