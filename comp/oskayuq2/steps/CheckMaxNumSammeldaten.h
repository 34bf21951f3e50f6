#pragma once
// Limits the number of payload blocks of one request.

#include <cstdint>

#include "comp/oskayuq2/base/DataProcessingInfo.h"
#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class CheckMaxNumSammeldaten : public IProcessingStep {
public:
    // The limit is the data type's "allowMultipleData" (1 when absent); `fehlernummer`
    // 0 means the surplus is a failure code rather than a content error.
    CheckMaxNumSammeldaten(const DataProcessingInfo& info, int32_t fehlernummer);

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                                  plugin2::iface::IResultSink& sink) override;

private:
    uint32_t maxAnzahl_;
    int32_t fehlernummer_;
};

} // namespace oska::yuq2
