#pragma once
// The form's processing chain: which checks and enrichments run, in which order
// and at which scope.

#include <string>

#include "comp/oskayuq2/base/DataProcessingInfo.h"
#include "comp/oskayuq2/steps/ProcessingSteps.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"

namespace oska::zaru_q41 {

class ZARUProcessingSteps : public yuq2::IProcessingStep {
public:
    ZARUProcessingSteps(const sorvikrules_52_0::IYUValidator& validator, const std::string& name,
                        const yuq2::DataProcessingInfo& info);

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request, const yuq2::ProcessingContext& context,
                                  plugin2::iface::IResultSink& sink) override
    {
        return top_.process(request, context, sink);
    }
    uint32_t countSteps(const std::string& typeName) const override { return top_.countSteps(typeName); }

private:
    yuq2::ProcessingSteps top_;
};

} // namespace oska::zaru_q41
