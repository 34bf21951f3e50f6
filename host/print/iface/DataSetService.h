#pragma once
// The engine's data-set service: the print data of the block being rendered,
// the engine's index of its values and the field being printed.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/iface/PrintServices.h"
#include "host/print/iface/DataField.h"
#include "host/print/iface/FormatState.h"

namespace oska::print2 {

class DataSetServiceOSKaDataImpl : public util::AbstractService {
public:
    struct Eintrag {
        const plugin2::iface::IPrintIdentifier* identifier;
        std::string wert;
    };
    using Schluessel = std::pair<std::string, std::vector<int32_t>>;

    // Indexes every value of the print data once.
    explicit DataSetServiceOSKaDataImpl(plugin2::iface::IPrintDaten* printDaten);

    static const std::string& getDataSetServiceName();

    plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }
    void getCurrentDataField(BaseIntrusivePtr<DataField>& field) const { field = current_; }
    // A field by its path (first occurrence with every index 1) or, without a leading '/', by its name.
    virtual bool getDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const;

    // The engine's own operations.
    void setCurrentDataField(BaseIntrusivePtr<DataField> field) { current_ = std::move(field); }
    const Eintrag* find(const std::string& pfad, const std::vector<int32_t>& indizes) const;
    const std::map<Schluessel, Eintrag>& eintraege() const { return eintraege_; }
    // The data field of one occurrence, built as the engine prints it.
    BaseIntrusivePtr<DataField> makeDataField(const std::string& pfad, const Eintrag& eintrag,
                                              uint32_t vordruckNummer, std::optional<uint32_t> mzi) const;

private:
    plugin2::iface::IPrintDaten* printDaten_;
    std::map<Schluessel, Eintrag> eintraege_;
    BaseIntrusivePtr<DataField> current_;
    DataItemDataFieldFactory factory_;
};

} // namespace oska::print2
