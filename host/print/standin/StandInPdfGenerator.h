#pragma once
// The stand-in host's PDF generation: walks the template for each block and
// records what the plug-in's print classes hand it, instead of drawing a PDF.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/iface/PrintServices.h"

namespace oska::print2 {

class StandInPdfGenerator : public plugin2::iface::IPdfGenerator {
public:
    // Print mode: 1 preview, 2 live, 3 debug.
    explicit StandInPdfGenerator(int32_t druckmodus = 2) : druckmodus_(druckmodus) {}

    int32_t generatePdf(plugin2::iface::IProcessingRequest& request, plugin2::iface::IPrintDaten& daten,
                        ObjectFactory& factory, const plugin2::iface::PrintPropertyList& properties,
                        const std::string& druckvorlage, bool mehrereBloecke, void* reserviert,
                        bool nurErsterBlock) override;

    // One record per block, in print order.
    const std::vector<nlohmann::json>& getRecords() const { return records_; }

private:
    int32_t druckmodus_;
    std::vector<nlohmann::json> records_;
};

} // namespace oska::print2
