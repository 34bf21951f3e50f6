#pragma once
// Outside input quoted in log lines and error messages, kept short: a payload
// may carry element names or paths of any length.

#include <cstddef>
#include <string>
#include <vector>

namespace oska::util {

// Longest name or path, in bytes, that a message quotes whole.
inline constexpr std::size_t kMessageQuoteLimit = 200;

// The text itself when it fits the limit, else its start (cut between two
// UTF-8 characters) followed by "...".
std::string quoteForMessage(const std::string& text, std::size_t limit = kMessageQuoteLimit);

// "/" and the first `count` names joined by "/" (each quoted as above), with
// "/..." when there are more: the start of a deep path.
std::string leadingPath(const std::vector<std::string>& names, std::size_t count);

} // namespace oska::util
