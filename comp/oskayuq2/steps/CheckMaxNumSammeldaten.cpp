/*
 * Counts the payload blocks of a request and refuses an empty list or more blocks than the limit.
 * How a surplus is reported depends on the limit and on the configured error number.
 */
#include "comp/oskayuq2/steps/CheckMaxNumSammeldaten.h"

#include "comp/oskayuq2/adapters/HostLogger.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

CheckMaxNumSammeldaten::CheckMaxNumSammeldaten(const DataProcessingInfo& info, int32_t fehlernummer)
    : maxAnzahl_(info.getAllowMultipleData()), fehlernummer_(fehlernummer)
{
}

int32_t CheckMaxNumSammeldaten::process(iface::IProcessingRequest& request, const ProcessingContext&,
                                        iface::IResultSink& sink)
{
    YUQNutzdatenListe* liste = nutzdatenDerAnfrage(request);
    if (!liste)
        return status::INKONSISTENT;
    const std::size_t n = liste->size();
    if (n == 0) {
        logLine(4, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
        return status::INTERN;
    }
    if (n <= maxAnzahl_)
        return status::OK;
    // A limit of one has its own code and takes precedence over a configured error number.
    if (maxAnzahl_ == 1)
        return status::MEHRERE_BLOECKE;
    if (fehlernummer_ == 0)
        return status::ZU_VIELE_BLOECKE;
    // Indexes count from 0, so this is the first surplus block: with a limit of 3 and 5 blocks,
    // index 3 is the fourth.
    sink.addInhaltsfehler(liste->at(maxAnzahl_).getNutzdatenTicket(), fehlernummer_);
    return status::FEHLER;
}

} // namespace oska::yuq2
