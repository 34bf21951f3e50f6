#pragma once
// Whether a text holds only permitted characters: the table mode accepts the
// characters flagged in the character table, the byte mode runs the
// permitted-character automaton (which also knows letter + mark sequences).
#include <cstddef>
#include <string>

namespace oska::util::utf8str {

// `errorPos` is written in table mode only (npos, or the failing code point's start).
bool checkPermittedChars(const std::string& text, bool useTable, std::size_t& errorPos);
bool containsOnlyPermittedChars(const std::string& text, bool useTable);
// Reports where the scan stopped, which is past the offending code point, not at its start;
// npos when every code point passes. `allowControls` lets tab, LF and CR through.
std::size_t findFirstNotPermitted(const std::string& text, bool allowControls);

} // namespace oska::util::utf8str
