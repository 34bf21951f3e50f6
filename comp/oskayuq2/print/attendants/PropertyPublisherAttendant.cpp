/*
 * Copies the properties of a field's data item into the local variable store. beginDokument picks
 * the mode for the document, and beginDataField walks the item's properties and asks the virtual
 * publishProperty for each target name. In pass-through mode the name is the property's own; in
 * mapping mode it comes from a fixed table. The table serves as a filter too: a reserved target
 * name drops a property silently, while a property without an entry is logged.
 */
#include "comp/oskayuq2/print/attendants/PropertyPublisherAttendant.h"

#include <memory>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/Utf8Search.h"

namespace oska::print2 {

using yuq2::logLine;
using yuq2::logText;

namespace {
const std::string EXPORT_MODUS = "exportModus";
const std::string MAPPING = "MAPPING";
const std::string DURCHREICHEN = "DURCHREICHEN";
// Not a variable name but a sign for beginDataField to skip the property without a log entry.
const std::string NICHT_EXPORTIERT = "wird.nicht.exportiert";
const std::string FELD = "feld.";

// Each target is a complete variable name except the index entry, which ends in a dot and is a
// prefix for the level number.
std::map<std::string, std::string> buildPropertyMappingTable()
{
    using P = DataItemSetOSKaData2;
    return {
        {P::getPropertyFeldkennung(), FELD + "kennung"},
        {P::getPropertyKennzahl(), FELD + "kennzahl"},
        {P::getPropertyKennzahl_ignoriert(), FELD + "kennzahlIgnoriert"},
        {P::getPropertyLfdnr_vordruck(), FELD + "lfdnrvordruck"},
        {P::getPropertyMzi(), FELD + "mzi"},
        {P::getPropertySachbereich(), FELD + "sachbereich"},
        {P::getPropertySonderdruck(), FELD + "sonderdruck"},
        {P::getPropertyUntersachbereich(), FELD + "untersachbereich"},
        {P::getPropertyWert(), FELD + "wert"},
        {P::getPropertyWertlaenge(), FELD + "wert.laenge"},
        {P::getPropertyFormat(), FELD + "format"},
        {P::getPropertyAnzahlnachkommastellen(), FELD + "anzahlNachkommastellen"},
        {P::getPropertyIndex(), FELD + "index."},
        {P::getPropertyFeldformat(), NICHT_EXPORTIERT},
        {P::getPropertyReferenzId(), NICHT_EXPORTIERT},
    };
}
} // namespace

const std::map<std::string, std::string>& propertyMappingTable()
{
    // Built on the first call and shared from then on.
    static const std::map<std::string, std::string> table = buildPropertyMappingTable();
    return table;
}

void PropertyPublisherAttendant::beginDokument(FormatState*)
{
    BaseIntrusivePtr<SimplyTypedMap> variables;
    getVariables(variables);
    std::string modus;
    // Upper-casing makes "mapping" and "Mapping" work as well. A missing variable or another text
    // selects pass-through, and a mode set earlier with setExportModus is overwritten here.
    exportModus_ = variables->getStringVariable(EXPORT_MODUS, modus) && oska::util::utf8str::toUpperUtf8(modus) == MAPPING
                       ? MODUS_MAPPING
                       : MODUS_DURCHREICHEN;
}

bool PropertyPublisherAttendant::publishProperty(const DataItemProperty& property, std::string& variable) const
{
    if (exportModus_ == MODUS_DURCHREICHEN) {
        variable = property.name;
        return true;
    }
    if (exportModus_ != MODUS_MAPPING) {
        logText(4, "Unbekannter Exportmodus: ", exportModus_);
        return false;
    }
    const std::string& index = DataItemSetOSKaData2::getPropertyIndex();
    const auto& table = propertyMappingTable();
    // Index properties carry a suffix, so an exact search in the table would miss them. If the
    // suffix is "0", the variable becomes "feld.index.0". This test therefore comes before the
    // search, and at() finds its entry because the table is built with the same name.
    if (oska::util::utf8str::startsWith(property.name, index)) {
        variable = table.at(index) + property.name.substr(index.size());
        return true;
    }
    const auto it = table.find(property.name);
    if (it == table.end() || it->second.empty())
        return false;
    variable = it->second;
    return true;
}

void PropertyPublisherAttendant::beginDataField(FormatState* state, const void*, BaseIntrusivePtr<DataField> field)
{
    BaseIntrusivePtr<FormatStateVariables> store;
    if (!state || !state->getScopeVariables(store, FormatState::SCOPE_LOCAL))
        return;  // without a local store there is nowhere to publish
    // The cast gives null for a missing field and for a field of another kind; both end in the
    // message below.
    const auto* itemField = dynamic_cast<const DataItemDataField*>(field.get());
    BaseIntrusivePtr<AbstractDataItem> item;
    if (itemField)
        itemField->getDataItem(item);
    if (!item) {
        logLine(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data "
                   "API benutzt werden!");
        return;
    }
    DataItemPropertyIterator* roh = nullptr;
    item->createPropertyIterator(roh);
    // Takes over the raw pointer, so the iterator is deleted on every way out; the loop condition
    // covers a null one.
    const std::unique_ptr<DataItemPropertyIterator> it(roh);
    while (it && it->hasNext()) {
        DataItemProperty property;
        it->next(property);
        std::string variable;
        // False means that no target is known, which is worth a log entry; the next property is
        // still handled.
        if (!publishProperty(property, variable)) {
            logText(4, "Fehlende Information, worunter die Property [", property.name,
                    "] veroeffentlicht werden soll - wird ignoriert");
            continue;
        }
        if (variable == NICHT_EXPORTIERT)
            continue;
        // The property's type picks the setter, so a reader must ask for the variable with the
        // same type. An unknown type is only logged.
        switch (property.typ) {
        case DataItemProperty::TYP_TEXT: store->setStringVariable(variable, property.text); break;
        case DataItemProperty::TYP_INT: store->setIntVariable(variable, property.intWert); break;
        case DataItemProperty::TYP_UNSIGNED: store->setUnsignedVariable(variable, property.unsignedWert); break;
        default: logText(3, "Unerwartete Typinformation, Property nicht exportiert: ", property.name);
        }
    }
}

} // namespace oska::print2
