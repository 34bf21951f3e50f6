/*
 * Goes through the payload tickets of a request in order and stops at the first duplicate or, when
 * there are several blocks, at the first ticket with characters unfit for a file name. An empty
 * list is an internal error.
 */
#include "comp/oskayuq2/steps/CheckNutzdatenTickets.h"

#include <set>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/steps/PdfFileName.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

int32_t CheckNutzdatenTickets::process(iface::IProcessingRequest& request, const ProcessingContext&,
                                       iface::IResultSink&)
{
    YUQNutzdatenListe* liste = nutzdatenDerAnfrage(request);
    if (!liste)
        return status::INKONSISTENT;
    const std::size_t n = liste->size();
    if (n == 0) {
        logLine(4, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return status::INTERN;
    }
    logLine(1, "NutzdatenTickets-Checks");

    std::set<std::string> gesehen;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string ticket = liste->at(i).getNutzdatenTicket();
        // The insert both tests and records the ticket, so the second of two equal tickets is the
        // one that fails. Tickets are compared exactly, so "a1" and "A1" count as different.
        if (!gesehen.insert(ticket).second) {
            logText(4, "Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return status::TICKET_MEHRFACH;
        }
        // Each ticket becomes part of a PDF file name when there are several blocks.
        if (n > 1 && !istDateinamenTauglich(ticket)) {
            logText(4,
                    "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht "
                    "zulaessig sind. Unzulaessig: ",
                    DATEINAME_VERBOTENE_ZEICHEN);
            return status::TICKET_ZEICHEN;
        }
    }
    return status::OK;
}

} // namespace oska::yuq2
