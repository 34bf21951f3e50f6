// A print request from bytes: the plug-in's factory export hands out the service, which
// reads the bytes as an envelope and prints every block through the stand-in print engine.
// A print that answers 0 must have handed every block to the engine, each once and in
// order, and the engine's record of a block must be that block's.

#include <memory>

#include "comp/oskayuq2/payload/YUQDaten.h"
#include "fuzz/FuzzSupport.h"
#include "host/iface/PluginServices.h"
#include "host/print/standin/StandInPdfGenerator.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"

extern "C" oska::plugin2::iface::ISorvikDataProcessingService* oska_plugin_get_dataprocessing_service_zaru(
    oska::plugin2::iface::IHostContext* context);

namespace {

using namespace oska;
namespace iface = plugin2::iface;

// Stands between the plug-in and the stand-in engine and checks each block it is handed.
class BlockCheckingGenerator : public iface::IPdfGenerator {
public:
    explicit BlockCheckingGenerator(const yuq2::YUQNutzdatenListe& liste) : liste_(liste) {}

    int32_t generatePdf(iface::IProcessingRequest& request, iface::IPrintDaten& daten, print2::ObjectFactory& factory,
                        const iface::PrintPropertyList& properties, const std::string& vorlage, bool mehrereBloecke,
                        void* reserviert, bool nurErsterBlock) override
    {
        const uint32_t index = daten.getNutzdatenblockIndex();
        const iface::INutzdatenblock* block = daten.getNutzdatenblock();
        if (index != erreicht_ || index >= liste_.size() || daten.getAnzahlNutzdatenbloecke() != liste_.size() ||
            !block || block->getNutzdatenTicket() != liste_.at(index).getNutzdatenTicket())
            __builtin_trap();
        ++erreicht_;
        const std::size_t vorher = engine_.getRecords().size();
        const int32_t rc = engine_.generatePdf(request, daten, factory, properties, vorlage, mehrereBloecke,
                                               reserviert, nurErsterBlock);
        if (rc == 0) {
            const auto& records = engine_.getRecords();
            if (records.size() != vorher + 1 ||
                records.back().value("block", int64_t{-1}) != static_cast<int64_t>(index) ||
                records.back().value("pdf", std::string()) != daten.getDateiname())
                __builtin_trap();
        }
        return rc;
    }

    std::size_t erreicht() const { return erreicht_; }

private:
    const yuq2::YUQNutzdatenListe& liste_;
    print2::StandInPdfGenerator engine_;
    std::size_t erreicht_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::environment();
    fuzz::forgetRecords();

    std::unique_ptr<iface::ISorvikDataProcessingService> service(
        oska_plugin_get_dataprocessing_service_zaru(new host::StandInHostContext));
    if (!service)
        __builtin_trap();
    host::StandInRequest request(fuzz::text(data, size));
    request.parameters.druck = true;
    request.parameters.pdfPfad = "X:\\out\\druck.pdf";
    if (service->readNutzdaten(request) != 0)
        return 0;
    const auto* liste = dynamic_cast<const yuq2::YUQNutzdatenListe*>(request.getNutzdaten());
    if (!liste)
        __builtin_trap();

    BlockCheckingGenerator generator(*liste);
    host::StandInKonverter konverter;
    int32_t status = 0;
    try {
        status = service->print(request, &konverter, &generator);
    } catch (...) {
        __builtin_trap(); // nothing may leave the plug-in
    }
    if (status == 0 && generator.erreicht() != liste->size())
        __builtin_trap();
    return 0;
}
