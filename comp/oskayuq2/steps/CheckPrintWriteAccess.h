#pragma once
// When the host prints to a PDF file, that file must be creatable or writable for every block.

#include "comp/oskayuq2/steps/ProcessingSteps.h"

namespace oska::yuq2 {

class CheckPrintWriteAccess : public IProcessingStep {
public:
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                                  plugin2::iface::IResultSink& sink) override;

private:
    // 0, or the failure code after logging it.
    [[nodiscard]] int32_t pruefeDatei(plugin2::iface::IFileSystem& dateisystem, const std::string& name) const;
};

} // namespace oska::yuq2
