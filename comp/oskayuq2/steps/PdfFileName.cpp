#include "comp/oskayuq2/steps/PdfFileName.h"

#include "util/FilePath.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::yuq2 {

bool istDateinamenTauglich(const std::string& ticket)
{
    if (ticket == "." || ticket == "..")
        return false;
    if (ticket.find('\0') != std::string::npos)
        return false;
    return ticket.find_first_of(DATEINAME_VERBOTENE_ZEICHEN) == std::string::npos;
}

std::string buildPdfFileName(plugin2::iface::IHostContext*, const std::string& pdfPfad, const std::string& ticket,
                             bool nurName, bool mehrereBloecke)
{
    if (nurName) {
        if (ticket.empty())
            return "Uebertragungsprotokoll";
        return istDateinamenTauglich(ticket) ? ticket : std::string();
    }
    const util::FilePath pfad(pdfPfad);
    if (!mehrereBloecke)
        return pfad.str();
    if (!istDateinamenTauglich(ticket))
        return std::string();

    // The file API takes UTF-8 here, so the ticket goes in unconverted.
    if (pfad.str().find("%t") != std::string::npos)
        return util::FilePath(util::utf8str::replaceAll(pfad.str(), "%t", ticket)).str();
    util::FilePath verzeichnis, stamm, endung;
    pfad.split(verzeichnis, stamm, endung);
    return (verzeichnis / (stamm.str() + "_" + ticket + endung.str())).str();
}

} // namespace oska::yuq2
