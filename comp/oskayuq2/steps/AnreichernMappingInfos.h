#pragma once
// Appends the mapping information (data type, period, version) to the header's
// Zusatz/Info texts after the validation.

#include <string>

#include "comp/oskayuq2/steps/ProcessingSteps.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"

namespace oska::yuq2 {

class AnreichernMappingInfos : public INutzdatenProcessingStep {
public:
    // Throws std::runtime_error when the metadata gives no schema version of its tax XML (only a
    // data type read as tax XML gets the mapping information), and boost::bad_any_cast for a
    // value of the wrong type.
    explicit AnreichernMappingInfos(const sorvikrules_52_0::IMetaDatenartVZApp& meta);

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

    const std::string& getMappingInfo() const { return mappingInfo_; }

private:
    std::string mappingInfo_;
};

} // namespace oska::yuq2
