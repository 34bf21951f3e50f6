/*
 * Declares a service that borrows its validator and print template and takes what it works on from
 * the request passed to each call. The entry points report through an int32_t code that callers
 * must not drop. Both read entry points follow the same path.
 */
#pragma once
// The data-processing service of this data type: read, process, write, print.

#include <cstdint>

#include "comp/oskayuq2/services/SorvikDataProcessingService.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"

namespace oska::zaru_q41 {

class ZARUDataProcessingService : public yuq2::SorvikDataProcessingService {
public:
    ZARUDataProcessingService(const sorvikrules_52_0::IYUValidator& validator, const unsigned char* druckvorlage,
                              uint32_t druckvorlageKomprimiert, uint32_t druckvorlageEntpackt,
                              const yuq2::PropertyList& properties, plugin2::iface::IHostContext* context);

    [[nodiscard]] int32_t readNutzdaten(plugin2::iface::IProcessingRequest& request) override;
    // Forwarding keeps both entry points identical, including the copying of fields into the first
    // declaration.
    [[nodiscard]] int32_t readNutzdaten2(plugin2::iface::IProcessingRequest& request) override
    {
        return readNutzdaten(request);
    }
    [[nodiscard]] int32_t writeNutzdaten(plugin2::iface::IProcessingRequest& request) override;
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request,
                                  plugin2::iface::ISteuernummerDefinitionen& definitions,
                                  plugin2::iface::IResultSink& sink) override;
    [[nodiscard]] int32_t print(plugin2::iface::IProcessingRequest& request, plugin2::iface::IHostKonverter* konverter,
                                plugin2::iface::IPdfGenerator* generator) override;

private:
    const sorvikrules_52_0::IYUValidator& validator_;
    // Borrowed, not owned: nothing here frees it, and it must stay valid for as long as print can
    // be called.
    const unsigned char* druckvorlage_;
    uint32_t druckvorlageKomprimiert_;
    uint32_t druckvorlageEntpackt_;
};

} // namespace oska::zaru_q41
