#pragma once
// The stand-in host's PDF generation: walks the template for each block and
// records what the plug-in's print classes hand it, instead of drawing a PDF.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/iface/PrintServices.h"
#include "host/print/standin/PrintRecorder.h"

namespace oska::print2 {

class StandInPdfGenerator : public plugin2::iface::IPdfGenerator {
public:
    // Print mode: 1 preview, 2 live, 3 debug. Keeps the record of every block.
    explicit StandInPdfGenerator(int32_t druckmodus = 2) : druckmodus_(druckmodus), recorder_(keeper_) {}
    // Hands the records to `recorder` as the blocks are printed and keeps none.
    StandInPdfGenerator(int32_t druckmodus, PrintRecorder& recorder) : druckmodus_(druckmodus), recorder_(recorder) {}
    StandInPdfGenerator(const StandInPdfGenerator&) = delete;
    StandInPdfGenerator& operator=(const StandInPdfGenerator&) = delete;

    int32_t generatePdf(plugin2::iface::IProcessingRequest& request, plugin2::iface::IPrintDaten& daten,
                        ObjectFactory& factory, const plugin2::iface::PrintPropertyList& properties,
                        const std::string& druckvorlage, bool mehrereBloecke, void* reserviert,
                        bool nurErsterBlock) override;

    // One record per block, in print order (none when a recorder was given).
    const std::vector<nlohmann::json>& getRecords() const { return keeper_.records; }

private:
    struct Keeper : PrintRecorder {
        void beginBlock() override { fields = nlohmann::json::array(); }
        void field(const nlohmann::json& f) override { fields.push_back(f); }
        void endBlock(nlohmann::json record, std::size_t) override
        {
            record["fields"] = std::move(fields);
            records.push_back(std::move(record));
        }
        nlohmann::json fields;
        std::vector<nlohmann::json> records;
    };

    int32_t druckmodus_;
    Keeper keeper_;
    PrintRecorder& recorder_;
};

} // namespace oska::print2
