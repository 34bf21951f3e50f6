#pragma once

#include <cstddef>
#include <string>

#include "util/xml/XmlVersion.h"

namespace oska::util::xml {

// Decodes the five predefined entities (any letter case) and numeric
// character references of a raw XML range. An undecodable reference makes
// the whole result empty; an empty numeric reference ("&#;") throws
// XmlResultSet::ParseException.
std::string decodeEntities(const char* start, std::size_t length);

// The text written for an attribute value between double quotes that reads back as the
// text itself: markup characters as entities, tab and line ends as character references
// (the value's normalisation would make them blanks); in XML 1.0.
std::string attributeValueText(const std::string& text);
// The same in a document of the version: each character it does not allow as itself, or reads
// as another, as a character reference.
std::string attributeValueText(const std::string& text, XmlVersion version);

// Removes "<!-- ... -->" comments in place; an unclosed comment runs to the end.
std::string& removeComments(std::string& text);

} // namespace oska::util::xml
