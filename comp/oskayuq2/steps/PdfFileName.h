#pragma once
// The PDF file name of one payload block, as the print run and the print
// write-access check both build it.

#include <string>

namespace oska::yuq2 {

// Characters a ticket may not carry into a file name. The ticket check's log line prints
// this text as it stands, so its order is part of the output.
inline constexpr const char* DATEINAME_VERBOTENE_ZEICHEN = "<>?\":|\\/*";

// True when `ticket` can stand as (part of) a file name without naming another
// place: none of the nine characters, no NUL byte, and not "." or "..".
bool istDateinamenTauglich(const std::string& ticket);

// Blocks printed together must not share one file, so with several blocks the ticket
// (in the ANSI code page) goes into the name: for every "%t", else as "_" + ticket after
// the stem. One block keeps the configured path; with an output object the ticket alone
// is the name ("Uebertragungsprotokoll" when empty). Backslash separators. Empty when the
// ticket enters the name and is unfit for a file name, so that no caller writes somewhere else.
std::string buildPdfFileName(const std::string& pdfPfad, const std::string& ticket, bool hatAusgabeobjekt,
                             bool mehrereBloecke);

} // namespace oska::yuq2
