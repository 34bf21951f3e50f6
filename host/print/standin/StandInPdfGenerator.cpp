/*
 * Prints one block by walking the cached template over the block's data and passing the result to
 * the recorder.
 */
#include "host/print/standin/StandInPdfGenerator.h"

#include "host/print/standin/PrintTemplate.h"
#include "host/print/standin/TemplateWalk.h"

namespace oska::print2 {

int32_t StandInPdfGenerator::generatePdf(plugin2::iface::IProcessingRequest&, plugin2::iface::IPrintDaten& daten,
                                         ObjectFactory& factory, const plugin2::iface::PrintPropertyList&,
                                         const std::string& druckvorlage, bool, void*, bool)
{
    // Held for the whole call, because the walk takes the template by reference.
    const auto vorlage = PrintTemplate::cached(druckvorlage);
    recorder_.beginBlock();
    TemplateWalk walk(*vorlage, factory, daten, druckmodus_, recorder_);
    nlohmann::json record = walk.run();
    // Reached only if the walk did not throw.
    recorder_.endBlock(std::move(record), walk.printedFields());
    return 0;
}

} // namespace oska::print2
