#pragma once
// A PDF name as the plug-in writes it, shown as UTF-8: the configured path keeps the file
// system's UTF-8, while the ticket that the plug-in adds with several blocks is converted into
// the Windows code page of file names (Windows-1252).

#include <string>

namespace oska::oskahost {

// UTF-8 sequences stay; every other byte is read as Windows-1252 (U+FFFD for its five unused bytes).
std::string pdfNameAsUtf8(const std::string& written);

} // namespace oska::oskahost
