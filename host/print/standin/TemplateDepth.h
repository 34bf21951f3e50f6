#pragma once
// How deep the elements of a template text nest, found without recursion before the
// template's XML parser (which recurses once per level) is let at the text.

#include <cstddef>
#include <string_view>

namespace oska::print2 {

// Far above any real template, and low enough that parsing and walking a template this
// deep takes little stack on any thread.
inline constexpr std::size_t MAX_TEMPLATE_DEPTH = 256;

// True when an element opens below `limit` open elements, read as the template parser reads
// the text: comments, processing instructions, CDATA, the document type and attribute values
// open nothing. Where the parser would stop at a fault, the scan stops too and answers false.
bool nestsDeeperThan(std::string_view xml, std::size_t limit);

} // namespace oska::print2
