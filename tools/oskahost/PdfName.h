#pragma once
// A PDF name as the plug-in writes it, shown as UTF-8. The name is the PDF path that oskahost
// configured, in the file system's UTF-8, with the ticket that the plug-in adds with several
// blocks, converted into the code page of file names (Windows-1252).

#include <string>

namespace oska::oskahost {

// The pieces of `configured` stay as they are; the ticket between them is decoded from
// Windows-1252 (U+FFFD for its five unused bytes). A name that is not built from `configured`
// is decoded from Windows-1252 as a whole.
std::string pdfNameAsUtf8(const std::string& written, const std::string& configured);

} // namespace oska::oskahost
