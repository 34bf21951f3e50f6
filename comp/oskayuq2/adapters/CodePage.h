#pragma once
// The code page of PDF file names: UTF-8 text is converted into the ANSI code
// page of file names (Windows-1252) before it becomes part of a name.

#include <string>

namespace oska::yuq2 {

// True when no byte has its high bit set (the empty text included).
bool isAscii(const std::string& text);

// Characters the code page lacks become '_' (with a warning); a text that cannot
// be converted at all comes back unchanged (with a warning).
std::string convertUtf8ToAnsi(const std::string& text);

} // namespace oska::yuq2
