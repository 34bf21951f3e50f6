#pragma once
// No Zusatz/Info text of a payload header may start with the marker that the
// plug-in's own mapping information uses.

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

// The marker at the start of the mapping information.
inline constexpr const char* MAPPING_INFO_MARKER = "#!";

class CheckNdhZusatzInfo : public INutzdatenProcessingStep {
public:
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;
};

} // namespace oska::yuq2
