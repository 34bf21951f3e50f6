#pragma once
// For a new registration, builds the order key, writes it into the declaration
// and reports it (possibly empty) to the host.

#include <memory>

#include "comp/oskayuq2/steps/IErklOrdnungsbegriff.h"
#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class AnreichernErklOrdnungsbegriff : public IErklProcessingStep {
public:
    AnreichernErklOrdnungsbegriff(std::unique_ptr<IErklOrdnungsbegriff> bildner, bool schreibeInNutzdaten)
        : bildner_(std::move(bildner)), schreibeInNutzdaten_(schreibeInNutzdaten)
    {
    }

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    std::unique_ptr<IErklOrdnungsbegriff> bildner_;
    bool schreibeInNutzdaten_;
};

} // namespace oska::yuq2
