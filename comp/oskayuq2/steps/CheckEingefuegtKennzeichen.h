#pragma once
// No field of the payload may be one that the metadata marks as inserted ("J" or "P").

#include "comp/oskayuq2/steps/ProcessingSteps.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"

namespace oska::yuq2 {

class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const sorvikrules_52_0::IMetaDatenartVZApp& meta) : meta_(meta) {}

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    const sorvikrules_52_0::IMetaDatenartVZApp& meta_;
};

} // namespace oska::yuq2
