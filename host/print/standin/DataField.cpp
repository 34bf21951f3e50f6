/*
 * Turns the description of one field into a data item, a list of named and typed properties, and
 * wraps both in a data field. The factory picks the properties, small helpers give each its type,
 * and getProperty reads them back as text by name. The factory takes its property names from the
 * functions defined here, so readers that use the same functions stay in step when a text changes.
 */
#include "host/print/iface/DataField.h"

namespace oska::print2 {

// Each function owns one static string built on its first call, so the returned reference stays
// valid and does not depend on initialisation order between source files.
#define OSKA_PROPERTY_NAME(Function, Text)                                                                             \
    const std::string& DataItemSetOSKaData2::Function()                                                                \
    {                                                                                                                  \
        static const std::string name(Text);                                                                          \
        return name;                                                                                                   \
    }
OSKA_PROPERTY_NAME(getPropertyFeldkennung, "Feldkennung")
OSKA_PROPERTY_NAME(getPropertyKennzahl, "Kennzahl")
OSKA_PROPERTY_NAME(getPropertyKennzahl_ignoriert, "KennzahlIgnoriert")
OSKA_PROPERTY_NAME(getPropertyLfdnr_vordruck, "LfdNrVordruck")
OSKA_PROPERTY_NAME(getPropertyMzi, "Mzi")
OSKA_PROPERTY_NAME(getPropertySachbereich, "Sachbereich")
OSKA_PROPERTY_NAME(getPropertySonderdruck, "Sonderdruck")
OSKA_PROPERTY_NAME(getPropertyUntersachbereich, "Untersachbereich")
OSKA_PROPERTY_NAME(getPropertyWert, "Wert")
OSKA_PROPERTY_NAME(getPropertyWertlaenge, "WertLaenge")
OSKA_PROPERTY_NAME(getPropertyFormat, "Format")
OSKA_PROPERTY_NAME(getPropertyAnzahlnachkommastellen, "AnzahlNachkommastellen")
OSKA_PROPERTY_NAME(getPropertyIndex, "Index.")
OSKA_PROPERTY_NAME(getPropertyFeldformat, "Feldformat")
OSKA_PROPERTY_NAME(getPropertyReferenzId, "ReferenzId")
#undef OSKA_PROPERTY_NAME

bool AbstractDataItem::getProperty(const std::string& name, std::string& value) const
{
    // The first property of a name wins; value stays untouched when none matches.
    for (const DataItemProperty& p : properties_) {
        if (p.name != name)
            continue;
        // typ decides which member is read: numbers become decimal text, and any type other than
        // text or int is read as unsigned.
        value = p.typ == DataItemProperty::TYP_TEXT ? p.text
                : p.typ == DataItemProperty::TYP_INT ? std::to_string(p.intWert)
                                                     : std::to_string(p.unsignedWert);
        return true;
    }
    return false;
}

namespace {
// The number travels as int64_t so that the whole uint32_t range fits, and it is written to both
// numeric members. Only the member that typ selects counts: 4000000000 as unsigned reads back as
// "4000000000", though intWert cannot hold it.
DataItemProperty eigenschaft(const std::string& name, int32_t typ, std::string text, int64_t zahl = 0)
{
    DataItemProperty p;
    p.name = name;
    p.typ = typ;
    p.text = std::move(text);
    p.intWert = static_cast<int32_t>(zahl);
    p.unsignedWert = static_cast<uint32_t>(zahl);
    return p;
}
DataItemProperty text(const std::string& name, const std::string& value)
{
    return eigenschaft(name, DataItemProperty::TYP_TEXT, value);
}
DataItemProperty zahl(const std::string& name, int32_t value) { return eigenschaft(name, DataItemProperty::TYP_INT, {}, value); }
DataItemProperty positiv(const std::string& name, uint32_t value)
{
    return eigenschaft(name, DataItemProperty::TYP_UNSIGNED, {}, value);
}
} // namespace

BaseIntrusivePtr<DataItemDataField> DataItemDataFieldFactory::createDataField(const DataFieldInfo& info) const
{
    using P = DataItemSetOSKaData2;
    // These eight are present for every field, even with empty text. The length counts bytes, so
    // an umlaut in UTF-8 adds two.
    std::vector<DataItemProperty> properties{
        text(P::getPropertyFeldkennung(), info.id),
        text(P::getPropertyWert(), info.wert),
        positiv(P::getPropertyWertlaenge(), static_cast<uint32_t>(info.wert.size())),
        text(P::getPropertyFormat(), info.format),
        zahl(P::getPropertyAnzahlnachkommastellen(), info.nachkommastellen),
        text(P::getPropertyFeldformat(), info.feldformat),
        text(P::getPropertySonderdruck(), info.sonderdruck),
        positiv(P::getPropertyLfdnr_vordruck(), info.vordruckNummer),
    };
    // An unset optional adds no property, so getProperty returns false for it instead of giving an
    // empty text.
    if (info.kennzahl)
        properties.push_back(text(P::getPropertyKennzahl(), *info.kennzahl));
    if (info.sachbereich)
        properties.push_back(text(P::getPropertySachbereich(), *info.sachbereich));
    if (info.untersachbereich)
        properties.push_back(zahl(P::getPropertyUntersachbereich(), *info.untersachbereich));
    if (info.mzi)
        properties.push_back(positiv(P::getPropertyMzi(), *info.mzi));
    if (!info.referenzId.empty())
        properties.push_back(text(P::getPropertyReferenzId(), info.referenzId));
    // One property per index level, numbered from zero: indices {1, 3} become "Index.0" = 1 and
    // "Index.1" = 3.
    for (std::size_t d = 0; d < info.indizes.size(); ++d)
        properties.push_back(
            positiv(P::getPropertyIndex() + std::to_string(d), static_cast<uint32_t>(info.indizes[d])));
    BaseIntrusivePtr<AbstractDataItem> item(new AbstractDataItem(std::move(properties), info.id));
    return BaseIntrusivePtr<DataItemDataField>(new DataItemDataField(info, item));
}

} // namespace oska::print2
