#pragma once
// The recipient of a payload header and its kind must fit what the data type expects.

#include <string>

#include "comp/oskayuq2/base/DataProcessingInfo.h"
#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class CheckEmpfaenger : public INutzdatenProcessingStep {
public:
    // The expected kind is the data type's "validReceiver" ('F' when absent).
    explicit CheckEmpfaenger(const DataProcessingInfo& info);

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;
    // 0, or the failure code after logging why.
    [[nodiscard]] virtual int32_t pruefeEmpfaenger(const std::string& empfaenger, const std::string& art,
                                                   const plugin2::iface::ISteuernummerDefinitionen* definitionen) const;

private:
    std::string gueltigerEmpfaenger_;
};

// On a declaration: the recipient is given and fits the tax number, then as CheckEmpfaenger.
class CheckErklEmpfaenger : public IErklProcessingStep {
public:
    explicit CheckErklEmpfaenger(const DataProcessingInfo& info) : empfaenger_(info) {}

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

private:
    CheckEmpfaenger empfaenger_;
};

} // namespace oska::yuq2
