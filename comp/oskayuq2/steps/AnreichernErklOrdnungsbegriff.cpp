/*
 * Builds an order key for a declaration whose OrdNrArt is "O", provided pruefeFehler() holds and
 * the sink has no key yet. Unless the building fails, the sink gets a report for the block's
 * ticket in every case, with an empty text when no key was built.
 */
#include "comp/oskayuq2/steps/AnreichernErklOrdnungsbegriff.h"

#include "comp/oskayuq2/adapters/HostLogger.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

namespace {
constexpr std::size_t ORDNUNGSBEGRIFF_LAENGE = 13;
} // namespace

int32_t AnreichernErklOrdnungsbegriff::process(iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                               const ProcessingContext& context, iface::IResultSink& sink)
{
    std::string ordnungsbegriff;
    if (block.getOrdNrArt() == "O") {
        logLine(2, "Neuaufnahme einer Erklaerungssteuer");
        if (parameter.pruefeFehler() && !sink.hatOrdnungsbegriff()) {
            ordnungsbegriff = bildner_->bildeOrdnungsbegriff(parameter, block, context);
            // A key of 12 or 14 characters stops the step here, before it is written to the block
            // or reported.
            if (ordnungsbegriff.size() != ORDNUNGSBEGRIFF_LAENGE) {
                logLine(4, "Ordnungsmerkmal wurde nicht generiert");
                return status::INTERN;
            }
            // The key goes to one place only, either the payload field or setStNr.
            if (schreibeInNutzdaten_)
                block.addWert(YUQIdentifier("/Vorsatz/Ordnungsbegriff", {1, 1}), ordnungsbegriff);
            else
                block.setStNr(ordnungsbegriff);
        }
    }
    sink.meldeOrdnungsbegriff(ordnungsbegriff, block.getNutzdatenTicket());
    return status::OK;
}

} // namespace oska::yuq2
