#pragma once
// Generates the declaration's three-character TeleNummer and reports it to the host.

#include <string>
#include <vector>

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

// Three characters of digits 1-9 and capitals without O, containing none of `verboten`.
std::string generateTeleNummer(const std::vector<std::string>& verboten);

class AnreichernTeleNummer : public IErklProcessingStep {
public:
    explicit AnreichernTeleNummer(bool schreibeInNutzdaten) : schreibeInNutzdaten_(schreibeInNutzdaten) {}

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    bool schreibeInNutzdaten_;
};

} // namespace oska::yuq2
