#pragma once
// Fills the variables of block texts: "$Name.Wert$" with the display text of a
// payload field, "$#/Container$" with the current index of a container.

#include <memory>
#include <vector>

#include "host/print/iface/DataSetService.h"
#include "host/print/iface/IteratorAttendant.h"
#include "util/Regex.h"

namespace oska::print2 {

class BlockVariableAttendant : public IteratorAttendant {
public:
    BlockVariableAttendant();
    ~BlockVariableAttendant() override;

    void processContext(const void*, BaseIntrusivePtr<FormatContext> context) override;
    void beginDataField(FormatState* state, const void*, BaseIntrusivePtr<DataField>) override;

private:
    void fuelle(FormatState& state, FormatStateVariables& lokal, plugin2::iface::IPrintDaten& daten,
                FormatContext& context) const;
    void ersetzeWerte(FormatStateVariables& lokal, plugin2::iface::IPrintDaten& daten, FormatContext& context,
                      std::string& text) const;
    void ersetzeIndizes(FormatStateVariables& lokal, FormatContext& context, std::string& text) const;

    std::vector<BaseIntrusivePtr<FormatContext>> offen_;
    std::unique_ptr<oska::util::Regex> erkennung_;
    std::unique_ptr<oska::util::Regex> wertMuster_;
    std::unique_ptr<oska::util::Regex> indexMuster_;
};

} // namespace oska::print2
