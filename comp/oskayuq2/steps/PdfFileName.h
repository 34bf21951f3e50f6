#pragma once
// The PDF file name of one payload block, as the print run and the print
// write-access check both build it.

#include <string>

namespace oska::yuq2 {

// The nine characters that no payload ticket may carry into a file name, in this order.
inline constexpr const char* DATEINAME_VERBOTENE_ZEICHEN = "<>?\":|\\/*";

// True when `ticket` can stand as (part of) a file name without naming another
// place: none of the nine characters, no NUL byte, and not "." or "..".
bool istDateinamenTauglich(const std::string& ticket);

// With an output object the ticket ("Uebertragungsprotokoll" when empty); with one
// block the configured path; with several the ticket (in the ANSI code page) in place
// of every "%t" or, without "%t", appended as "_" + ticket to the file stem. Paths
// come back with backslash separators. Empty when the ticket enters the name (an
// output object or several blocks) and is not fit for a file name.
std::string buildPdfFileName(const std::string& pdfPfad, const std::string& ticket, bool hatAusgabeobjekt,
                             bool mehrereBloecke);

} // namespace oska::yuq2
