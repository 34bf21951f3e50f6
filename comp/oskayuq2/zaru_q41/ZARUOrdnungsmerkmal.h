#pragma once
// The order key of a newly registered business: recipient, name key of the
// business type, year and TeleNummer.

#include <string>

#include "comp/oskayuq2/steps/IErklOrdnungsbegriff.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"

namespace oska::zaru_q41 {

class ZARUOrdnungsmerkmal : public yuq2::IErklOrdnungsbegriff {
public:
    explicit ZARUOrdnungsmerkmal(const sorvikrules_52_0::IMetaDatenartVZApp& meta) : meta_(meta) {}

    // Logs every missing input and answers the empty text when one is missing.
    std::string bildeOrdnungsbegriff(plugin2::iface::IProcessingParameters& parameter, const yuq2::YUQErklDaten& erkl,
                                     const yuq2::ProcessingContext& context) const override;

private:
    const sorvikrules_52_0::IMetaDatenartVZApp& meta_;
};

} // namespace oska::zaru_q41
