/*
 * Asks the configured source function for a text from the block and adds it, trimmed, under the
 * target identifier; a blank source is no error, and the step answers OK either way.
 */
#include "comp/oskayuq2/steps/AnreichernContent.h"

#include "comp/oskayuq2/base/StatusCodes.h"
#include "util/utf8str/Utf8Edit.h"

namespace oska::yuq2 {

int32_t AnreichernContent::process(plugin2::iface::IProcessingParameters&, YUQDaten& block, const ProcessingContext&,
                                   plugin2::iface::IResultSink&)
{
    const std::string text = util::utf8str::trimString(quelle_(block), util::utf8str::whitespaceChars);
    if (!text.empty())
        block.addWert(ziel_, text);
    return status::OK;
}

} // namespace oska::yuq2
