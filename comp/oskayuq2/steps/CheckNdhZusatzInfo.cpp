/*
 * Searches the additional header texts of a block and fails at the first one that starts with the
 * reserved marker.
 */
#include "comp/oskayuq2/steps/CheckNdhZusatzInfo.h"

#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/adapters/HostLogger.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

int32_t CheckNdhZusatzInfo::process(iface::IProcessingParameters&, YUQDaten& block, const ProcessingContext&,
                                    iface::IResultSink&)
{
    for (const std::string& info : block.getZusatzInfos()) {
        // Searching backwards from position 0 can match only at the start: "#!a" is refused, "a#!"
        // is not.
        if (info.rfind(MAPPING_INFO_MARKER, 0) == 0) {
            logLine(4, "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge "
                       "\"#!\".");
            return status::ZUSATZINFO_MARKER;
        }
    }
    return status::OK;
}

} // namespace oska::yuq2
