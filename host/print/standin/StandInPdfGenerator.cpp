#include "host/print/standin/StandInPdfGenerator.h"

#include "host/print/standin/PrintTemplate.h"
#include "host/print/standin/TemplateWalk.h"

namespace oska::print2 {

int32_t StandInPdfGenerator::generatePdf(plugin2::iface::IProcessingRequest&, plugin2::iface::IPrintDaten& daten,
                                         ObjectFactory& factory, const plugin2::iface::PrintPropertyList&,
                                         const std::string& druckvorlage, bool, void*, bool)
{
    const auto vorlage = PrintTemplate::cached(druckvorlage);
    TemplateWalk walk(*vorlage, factory, daten, druckmodus_);
    records_.push_back(walk.run());
    return 0;
}

} // namespace oska::print2
