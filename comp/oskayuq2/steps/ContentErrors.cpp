/*
 * Reports a content error to the host's sink and gives the caller the failure code to return.
 */
#include "comp/oskayuq2/steps/ContentErrors.h"

#include "comp/oskayuq2/base/StatusCodes.h"

namespace oska::yuq2 {

int32_t meldeInhaltsfehler(plugin2::iface::IResultSink& sink, const YUQDaten& block, int32_t fehlernummer)
{
    sink.addInhaltsfehler(block.getNutzdatenTicket(), fehlernummer);
    return status::FEHLER;
}

} // namespace oska::yuq2
