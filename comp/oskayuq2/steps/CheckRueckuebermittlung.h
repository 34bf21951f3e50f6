#pragma once
// The return-transmission header of a declaration: the kind of return must fit the
// notice wish, and a given key must be a permitted producer id or a valid public key.

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class CheckRueckuebermittlungE : public IErklProcessingStep {
public:
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;
};

class CheckSchluesselRueckuebermittlungE : public IErklProcessingStep {
public:
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    [[nodiscard]] int32_t pruefeHerstellerId(const std::string& schluessel,
                                             plugin2::iface::IProcessingParameters& parameter,
                                             const ProcessingContext& context) const;
    [[nodiscard]] int32_t pruefeOeffentlichenSchluessel(const std::string& schluessel,
                                                        const ProcessingContext& context) const;
};

} // namespace oska::yuq2
