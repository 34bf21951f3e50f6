#pragma once

// An element cut from a document, made to read alone as it read in place: a prefix that
// its names use may be bound on an ancestor, whose declaration the cut leaves behind.

#include "util/xml/XmlResultSet.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace oska::util::xml {

// The prefixes that the names of the element and of its content (elements and attributes)
// use without declaring them inside it; "xml" is never declared. The element's text must
// be well-formed XML in UTF-8; of one that is not, the prefixes before the fault.
std::set<std::string> undeclaredPrefixes(const char* element, std::size_t length);

// The element's text with the declarations of those prefixes that `inherited` binds added
// to its start tag, or none when it needs none: it reads alone as it is then. The default
// namespace is never added: an unprefixed element keeps its bytes.
std::optional<std::string> standaloneElementText(const char* element, std::size_t length,
                                                 const XmlNamespaceScope& inherited);

} // namespace oska::util::xml
