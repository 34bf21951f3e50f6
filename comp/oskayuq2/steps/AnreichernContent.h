#pragma once
// Copies a header value of the block into a payload field before the validation.

#include <functional>
#include <string>

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class AnreichernContent : public INutzdatenProcessingStep {
public:
    using Quelle = std::function<std::string(const YUQDaten&)>;

    AnreichernContent(Quelle quelle, YUQIdentifier ziel) : quelle_(std::move(quelle)), ziel_(std::move(ziel)) {}

    // Writes the trimmed source value to the target; an empty value writes nothing.
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    Quelle quelle_;
    YUQIdentifier ziel_;
};

} // namespace oska::yuq2
