#pragma once
// Builds the order key of a newly registered declaration; each form has its own.

#include <string>

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class IErklOrdnungsbegriff {
public:
    virtual ~IErklOrdnungsbegriff() = default;
    // The key, or the empty text when it cannot be built.
    virtual std::string bildeOrdnungsbegriff(plugin2::iface::IProcessingParameters& parameter,
                                             const YUQErklDaten& erkl, const ProcessingContext& context) const = 0;
};

} // namespace oska::yuq2
