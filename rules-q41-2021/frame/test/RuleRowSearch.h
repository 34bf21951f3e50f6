#pragma once
// Where a rule's number stands in its group's sources, read as the compiler reads them, so that the
// number a finding shows leads a reader's search to the row that defines the rule.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/RuleDescription.h"

namespace oska_q41_2021 {

// The code of a source text as the compiler compiles it: comments (a line comment continued by a
// backslash at its end included), raw string literals and the lines of `#if 0` blocks blanked to
// spaces, line breaks kept. Text and character literals stay. A block under any other condition
// that never holds (`#ifdef NEVER`) is read as code.
std::string codeOf(std::string text);

// A group's table sources and their brace pairs, innermost first around any place.
struct TableCode {
    std::string code;
    std::string shape;  // the code with the literals' contents blanked, for its punctuation
    std::vector<std::pair<std::size_t, std::size_t>> braces;  // '{' and its '}', outside literals

    explicit TableCode(std::string text);
};

// Whether the rule stands in its own row: its whole name as a literal in an element of a table (an
// initializer with no statement in it) or in a statement that names the rule's field or a text of
// its message (a row built by a call); or `token`, the rule's number, in an element of a table that
// names the rule's field or a text of its message (a row's inner lists of numbers or columns are
// part of the row).
bool standsInItsRow(const TableCode& tables, const std::string& token, const engine::RegelBeschreibung& r);

}  // namespace oska_q41_2021
