#include "tools/oskahost/JsonStream.h"

namespace oska::oskahost {

void JsonStream::key(const std::string& name)
{
    startValue();
    out_ << nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
         << (indent_ < 0 ? ":" : ": ");
    afterKey_ = true;
}

void JsonStream::open(char bracket)
{
    startValue();
    out_ << bracket;
    levels_.push_back({});
}

void JsonStream::close(char bracket)
{
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty)
        newline(levels_.size());
    out_ << bracket;
}

void JsonStream::startValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    if (!levels_.back().empty)
        out_ << ',';
    levels_.back().empty = false;
    newline(levels_.size());
}

void JsonStream::newline(std::size_t depth)
{
    if (indent_ >= 0)
        out_ << '\n' << std::string((depth_ + depth) * static_cast<std::size_t>(indent_), ' ');
}

void JsonStream::writeIndented(const std::string& dumped)
{
    const std::size_t depth = depth_ + levels_.size();
    if (indent_ <= 0 || depth == 0) {
        out_ << dumped;
        return;
    }
    // A dump holds line breaks only between its tokens; strings have theirs escaped.
    const std::string pad(depth * static_cast<std::size_t>(indent_), ' ');
    std::size_t from = 0;
    for (std::size_t nl; (nl = dumped.find('\n', from)) != std::string::npos; from = nl + 1)
        out_.write(dumped.data() + from, static_cast<std::streamsize>(nl + 1 - from)) << pad;
    out_.write(dumped.data() + from, static_cast<std::streamsize>(dumped.size() - from));
}

} // namespace oska::oskahost
