#pragma once
// Where a text may be cut without splitting a UTF-8 character.

#include <cstddef>
#include <string>

namespace oska::util::utf8str {

// The largest position at most `pos` that splits no well-formed sequence of the text (the
// text's size when `pos` lies past it). Ill-formed bytes are no character: a cut may fall
// among them.
std::size_t sequenceBoundaryAtOrBefore(const std::string& text, std::size_t pos);

} // namespace oska::util::utf8str
