#pragma once

// Text written into a document of either XML version so that it reads back as itself: each
// character the version does not allow as itself, or would read as another, is written as a
// character reference.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "util/xml/XmlVersion.h"

namespace oska::util::xml {

// The entity a writer writes for an ASCII character, or null where the character needs none.
using AsciiEntities = std::array<const char*, 128>;

// The table of the given characters and their entities.
AsciiEntities asciiEntities(std::initializer_list<std::pair<char, const char*>> entries);

// Appends the UTF-8 `text` to `out`: an ASCII character with an entity as that entity, and as a
// character reference each character the version allows only so or reads as another: the C0
// controls other than tab, LF and CR, which only XML 1.1 has; in XML 1.1 also U+007F to U+009F
// (restricted characters, and the line end NEL) and the line end LS, U+2028.
void appendEscaped(std::string& out, std::string_view text, const AsciiEntities& entities, XmlVersion version);

} // namespace oska::util::xml
