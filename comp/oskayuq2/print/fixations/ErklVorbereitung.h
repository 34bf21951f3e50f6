#pragma once
// The declaration preparation: the general print variables and the
// declaration-wide ones (tax number or filing reference lines, issue date,
// description block, telephone number, period, copyright, output file name).

#include <string>

#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "host/print/iface/FormatFixationExternalClass.h"

namespace oska::print2 {

class ErklVorbereitung : public FormatFixationExternalClass {
public:
    void evaluate(FormatState* state, FixationArguments arguments, SimplyTypedMap* parameters,
                  SimplyTypedMap* exports) override;
    void postEvaluate() override {}

    static void exportOrdnungsbegriff(const DataSetServiceOSKaDataImpl& service, const plugin2::iface::IPrintDaten& daten,
                                      SimplyTypedMap* parameters, SimplyTypedMap* exports);
    static void exportMitwirkungTelefon(const DataSetServiceOSKaDataImpl& service, SimplyTypedMap* parameters,
                                        SimplyTypedMap* exports);
    // Throws std::out_of_range for a period of fewer than two characters.
    static void exportZeitraum(const std::string& zeitraum, SimplyTypedMap* exports);
    static void exportAusgabedateiname(const plugin2::iface::IPrintParameters* parameter,
                                       const yuq2::YUQErklDaten& block, SimplyTypedMap* exports);
    static bool leseDatenfeldWert(FormatState* state, const std::string& feldId, std::string& wert);
};

} // namespace oska::print2

namespace oska::zaru_q41 {

// The form fixation "ZARUVorbereitung".
class ZARU_Q41_Vorbereitung : public print2::FormatFixationExternalClass {
public:
    void evaluate(print2::FormatState* state, print2::FixationArguments arguments, print2::SimplyTypedMap* parameters,
                  print2::SimplyTypedMap* exports) override;
    void postEvaluate() override {}
};

} // namespace oska::zaru_q41
