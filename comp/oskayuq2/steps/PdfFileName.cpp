/*
 * Builds the name of a block's PDF file and refuses tickets that would not work as one. An empty
 * result therefore means refusal, and callers have to test for it before writing.
 */
#include "comp/oskayuq2/steps/PdfFileName.h"

#include "comp/oskayuq2/adapters/CodePage.h"
#include "util/FilePath.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::yuq2 {

bool istDateinamenTauglich(const std::string& ticket)
{
    // Neither name contains a forbidden character, so the search below would let both pass.
    if (ticket == "." || ticket == "..")
        return false;
    // The forbidden list is a C string and ends at its own NUL, so it cannot cover this byte.
    if (ticket.find('\0') != std::string::npos)
        return false;
    return ticket.find_first_of(DATEINAME_VERBOTENE_ZEICHEN) == std::string::npos;
}

std::string buildPdfFileName(const std::string& pdfPfad, const std::string& ticket, bool hatAusgabeobjekt,
                             bool mehrereBloecke)
{
    // The ticket is checked only where it becomes (part of) the name.
    if ((hatAusgabeobjekt || mehrereBloecke) && !istDateinamenTauglich(ticket))
        return std::string();
    if (hatAusgabeobjekt)
        return ticket.empty() ? "Uebertragungsprotokoll" : ticket;
    const util::FilePath pfad(pdfPfad);
    if (!mehrereBloecke)
        return pfad.str();

    const std::string zeichen = convertUtf8ToAnsi(ticket);
    if (pfad.str().find("%t") != std::string::npos)
        return util::FilePath(util::utf8str::replaceAll(pfad.str(), "%t", zeichen)).str();
    // Without a placeholder, "out.pdf" and ticket "T1" give "out_T1.pdf".
    util::FilePath verzeichnis, stamm, endung;
    pfad.split(verzeichnis, stamm, endung);
    return (verzeichnis / (stamm.str() + "_" + zeichen + endung.str())).str();
}

} // namespace oska::yuq2
