/*
 * Writes JSON text straight to the output stream while a stack holds one entry per open container.
 * Keys, values and opening brackets all pass through startValue, which settles the comma and line
 * break from the innermost entry and the pending-key flag. Closing pops the entry and puts the
 * bracket at the parent's depth.
 */
#include "tools/oskahost/JsonStream.h"

namespace oska::oskahost {

void JsonStream::key(const std::string& name)
{
    // The flag is set only after startValue has written the key's own separator; it makes the next
    // startValue write none, so the value stays on the key's line.
    assert(!levels_.empty() && levels_.back().object && !afterKey_ && "a key goes into an object, before its value");
    startValue();
    out_ << nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
         << (indent_ < 0 ? ":" : ": ");
    afterKey_ = true;
}

void JsonStream::open(bool object)
{
    assert(valueMayFollow() && "an object or array goes after a key, into an array, or is the only top-level one");
    startValue();
    out_ << (object ? '{' : '[');
    levels_.push_back({object});
}

void JsonStream::close(bool object)
{
    assert(!levels_.empty() && "nothing open to close");
    assert(levels_.back().object == object && "an object closes as an object, an array as an array");
    assert(!afterKey_ && "a key without its value");
    // Read before the pop discards it: an empty container closes on the same line, as {} or [].
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty)
        newline(levels_.size());
    out_ << (object ? '}' : ']');
}

bool JsonStream::valueMayFollow() const
{
    if (levels_.empty())
        return !topLevelStarted_;
    return afterKey_ || !levels_.back().object;
}

void JsonStream::startValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        topLevelStarted_ = true;
        return;
    }
    // For two array elements, the first call writes only the line break, the second a comma and
    // then the break.
    if (!levels_.back().empty)
        out_ << ',';
    levels_.back().empty = false;
    newline(levels_.size());
}

void JsonStream::newline(std::size_t depth)
{
    // With indent 2, depth_ 1 and two open levels, the new line starts with 6 spaces; indent 0
    // breaks lines without spaces.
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
    // Each piece keeps its line break and the pad follows it, so the first line, already
    // positioned, gets none.
    for (std::size_t nl; (nl = dumped.find('\n', from)) != std::string::npos; from = nl + 1)
        out_.write(dumped.data() + from, static_cast<std::streamsize>(nl + 1 - from)) << pad;
    out_.write(dumped.data() + from, static_cast<std::streamsize>(dumped.size() - from));
}

} // namespace oska::oskahost
