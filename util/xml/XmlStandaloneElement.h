#pragma once

// An element cut from a document, made to read alone as it read in place: a prefix that
// its names use may be bound on an ancestor, whose declaration the cut leaves behind, and
// the document's version, which the cut leaves in its declaration.

#include "util/xml/XmlChars.h"
#include "util/xml/XmlResultSet.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace oska::util::xml {

// The prefixes that the names of the element and of its content (elements and attributes)
// use without declaring them inside it; "xml" is never declared. The element's text must
// be well-formed XML in UTF-8 of the given version; of one that is not, the prefixes before the fault.
std::set<std::string> undeclaredPrefixes(const char* element, std::size_t length, XmlVersion version);

// The element's text with the declarations of those prefixes that `inherited` binds added
// to its start tag, behind an XML declaration of its version where that is not 1.0, or none
// when it needs neither: it reads alone as it is then. The default namespace is never added:
// an unprefixed element keeps its bytes.
std::optional<std::string> standaloneElementText(const char* element, std::size_t length,
                                                 const XmlNamespaceScope& inherited, XmlVersion version);

} // namespace oska::util::xml
