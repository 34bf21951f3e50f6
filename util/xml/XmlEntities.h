#pragma once

#include <cstddef>
#include <string>

namespace oska::util::xml {

// Decodes the five predefined entities (any letter case) and numeric
// character references of a raw XML range. An undecodable reference makes
// the whole result empty; an empty numeric reference ("&#;") throws
// XmlResultSet::ParseException.
std::string decodeEntities(const char* start, std::size_t length);

// Removes "<!-- ... -->" comments in place; an unclosed comment runs to the end.
std::string& removeComments(std::string& text);

} // namespace oska::util::xml
