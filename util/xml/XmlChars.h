#pragma once

// The characters of XML's markup that the byte scans before and beside the parser look for.

namespace oska::util::xml {

// XML's white space (S): blank, tab, line feed, carriage return.
inline bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What ends an element's name in its start tag as written.
inline bool endsTagName(char c) { return isXmlSpace(c) || c == '/' || c == '>'; }

} // namespace oska::util::xml
