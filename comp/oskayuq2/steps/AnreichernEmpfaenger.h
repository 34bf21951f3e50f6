#pragma once
// Sets the recipient of the first block, as a state code of kind "L", on the host's transfer header.

#include <string>

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class AnreichernEmpfaenger : public IProcessingStep {
public:
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                                  plugin2::iface::IResultSink& sink) override;
};

// Sets recipient and kind "L" on the transfer header; a tax-office recipient (kind "F")
// becomes its state's code first, and 610001038 without a change when the host knows none.
[[nodiscard]] int32_t setzeEmpfaenger(plugin2::iface::IProcessingRequest& request, std::string empfaenger,
                                      std::string art, const plugin2::iface::ISteuernummerDefinitionen* definitionen);

} // namespace oska::yuq2
