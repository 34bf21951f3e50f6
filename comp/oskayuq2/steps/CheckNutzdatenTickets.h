#pragma once
// Every payload ticket of a request is unique and, with several blocks, fit for a file name.

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class CheckNutzdatenTickets : public IProcessingStep {
public:
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                                  plugin2::iface::IResultSink& sink) override;
};

} // namespace oska::yuq2
