#pragma once

// The characters of XML's markup that the byte scans before and beside the parser look for.

#include "util/xml/XmlVersion.h"

namespace oska::util::xml {

// XML's white space in ASCII (S): blank, tab, line feed, carriage return. XML 1.1 adds NEL and
// LS, which only the start-tag reading (XmlTagReading.h) knows in each encoding.
inline bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace oska::util::xml
