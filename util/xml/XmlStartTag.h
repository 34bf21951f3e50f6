#pragma once

// Edits of an element's start tag as written, leaving the rest of its bytes as they are.

#include "util/xml/XmlChars.h"

#include <string>
#include <string_view>

namespace oska::util::xml {

// The start tag ("<name ...>", well-formed UTF-8 of the given version) with its default
// namespace declaration set to `uri`: the one it has rewritten in place, or one added behind
// its last attribute.
std::string withDefaultNamespace(std::string_view startTag, const std::string& uri, XmlVersion version);

} // namespace oska::util::xml
