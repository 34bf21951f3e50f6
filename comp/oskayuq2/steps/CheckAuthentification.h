#pragma once
// The presence of one field must match the dispatch's authentication
// (built only for tax years before 2021).

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class CheckAuthentification : public INutzdatenProcessingStep {
public:
    explicit CheckAuthentification(YUQIdentifier feld) : feld_(std::move(feld)) {}

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    YUQIdentifier feld_;
};

} // namespace oska::yuq2
