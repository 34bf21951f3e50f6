/*
 * Compares two facts, whether the configured field holds more than whitespace and whether the
 * dispatch is authenticated, and reports a content error when they disagree. Each direction of the
 * mismatch has its own error, and agreement either way passes.
 */
#include "comp/oskayuq2/steps/CheckAuthentification.h"

#include "comp/oskayuq2/steps/ContentErrors.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

int32_t CheckAuthentification::process(iface::IProcessingParameters& parameter, YUQDaten& block,
                                       const ProcessingContext&, iface::IResultSink& sink)
{
    const bool leer = util::utf8str::trimString(block.getWert(&feld_), util::utf8str::whitespaceChars).empty();
    const bool authentifiziert = parameter.getVersanddaten().istAuthentifiziert();
    if (authentifiziert && leer)
        return meldeInhaltsfehler(sink, block, inhaltsfehler::AUTHENTIFIZIERT_OHNE_FELD);
    if (!authentifiziert && !leer)
        return meldeInhaltsfehler(sink, block, inhaltsfehler::FELD_OHNE_AUTHENTIFIZIERUNG);
    return status::OK;
}

} // namespace oska::yuq2
