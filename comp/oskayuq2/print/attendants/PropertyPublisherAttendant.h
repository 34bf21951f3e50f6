#pragma once
// Publishes the properties of each field's data item as print variables of the
// field's local scope: under fixed names ("MAPPING") or under their own names.

#include <map>
#include <string>

#include "host/print/iface/IteratorAttendant.h"

namespace oska::print2 {

class PropertyPublisherAttendant : public IteratorAttendant {
public:
    static constexpr int32_t MODUS_DURCHREICHEN = 1;
    static constexpr int32_t MODUS_MAPPING = 2;

    void beginDokument(FormatState* state) override;
    void beginDataField(FormatState* state, const void*, BaseIntrusivePtr<DataField> field) override;
    // The variable name of a property; false when it has none.
    virtual bool publishProperty(const DataItemProperty& property, std::string& variable) const;

    int32_t getExportModus() const { return exportModus_; }
    void setExportModus(int32_t modus) { exportModus_ = modus; }

private:
    int32_t exportModus_ = MODUS_DURCHREICHEN;
};

// Property name -> print variable ("wird.nicht.exportiert" for the ones not published).
const std::map<std::string, std::string>& propertyMappingTable();

} // namespace oska::print2
