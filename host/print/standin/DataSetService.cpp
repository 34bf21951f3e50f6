/*
 * Builds an index of print data by path and index list, and makes data fields from it on request.
 * The constructor walks the data once; later value lookups search only the index, while
 * makeDataField goes back to the print data for the type, format and subject area of the entry's
 * identifier. The print data and its identifiers must therefore stay alive as long as the service
 * is used.
 */
#include "host/print/iface/DataSetService.h"

#include <algorithm>
#include <memory>

namespace oska::print2 {

namespace iface = plugin2::iface;

namespace {
// Predefined field types print through their own formatter and carry their type name.
bool istVordefiniert(const std::string& feldformat)
{
    // Matched exactly, including case; only these names also set vordefinierterTyp.
    static const char* const namen[] = {"EMail", "IDNr", "EinheitswertAktenzeichen", "IBAN", "BIC", "Steuernummer",
                                        "Bundesfinanzamtsnummer", "Länderkürzel", "Laenderkuerzel", "UStIdNr",
                                        "DATUM_MMJJ", "DATUM_TTMMJJ"};
    return std::find(std::begin(namen), std::end(namen), feldformat) != std::end(namen);
}
} // namespace

DataSetServiceOSKaDataImpl::DataSetServiceOSKaDataImpl(iface::IPrintDaten* printDaten) : printDaten_(printDaten)
{
    // Without print data the index stays empty, so find gives null and getDataField false.
    if (!printDaten_)
        return;
    std::unique_ptr<iface::IPrintDatenIterator> it(printDaten_->getIterator());
    for (; it && it->hasNext(); it->next()) {
        const iface::IPrintIdentifier* id = it->getPrintIdentifier();
        // emplace keeps the first value when path and indices occur twice. The raw identifier is
        // kept beyond the life of the iterator.
        eintraege_.emplace(Schluessel(id->getName(), id->getIndizes()), Eintrag{id, it->getWert()});
    }
}

const std::string& DataSetServiceOSKaDataImpl::getDataSetServiceName()
{
    static const std::string name("DataSetServiceOSKaData");
    return name;
}

const DataSetServiceOSKaDataImpl::Eintrag* DataSetServiceOSKaDataImpl::find(const std::string& pfad,
                                                                            const std::vector<int32_t>& indizes) const
{
    const auto it = eintraege_.find(Schluessel(pfad, indizes));
    return it == eintraege_.end() ? nullptr : &it->second;
}

bool DataSetServiceOSKaDataImpl::getDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const
{
    std::string pfad = id;
    if (pfad.empty() || !printDaten_)
        return false;
    if (pfad[0] != '/' && !printDaten_->getFeldPfadName(id, pfad))
        return false;
    // One index per '/' in the path, each 1: "/A/B" looks for {1, 1}. An entry whose index list
    // has another length is not found.
    const std::vector<int32_t> ersteIndizes(static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/')), 1);
    const Eintrag* eintrag = find(pfad, ersteIndizes);
    if (!eintrag)
        return false;
    // A field looked up this way carries form number 0 and no mzi property.
    field = makeDataField(pfad, *eintrag, 0, std::nullopt);
    return true;
}

BaseIntrusivePtr<DataField> DataSetServiceOSKaDataImpl::makeDataField(const std::string& pfad, const Eintrag& eintrag,
                                                                      uint32_t vordruckNummer,
                                                                      std::optional<uint32_t> mzi) const
{
    const iface::IPrintIdentifier* id = eintrag.identifier;
    DataFieldInfo info;
    info.id = pfad;
    info.indizes = id->getIndizes();
    info.wert = eintrag.wert;
    info.feldformat = printDaten_->getFeldtyp(id);
    info.format = printDaten_->getFormat(id);
    info.nachkommastellen = printDaten_->getNachkommastellen(id);
    info.datumsformat = info.format;
    if (istVordefiniert(info.feldformat))
        info.vordefinierterTyp = info.feldformat;
    info.sonderdruck = printDaten_->getSonderdruck(id);
    info.referenzId = printDaten_->getReferenzId(id);
    // Empty texts stay unset optionals, which makes the factory leave out the property.
    const std::string sachbereich = printDaten_->getSbKzEintrag(id);
    if (!sachbereich.empty())
        info.sachbereich = sachbereich;
    const std::string kennzahl = printDaten_->getSbKzText(id);
    if (!kennzahl.empty())
        info.kennzahl = kennzahl;
    // A negative number after the cast means that no Untersachbereich is set; 0 is a valid one and
    // is kept.
    const auto usb = static_cast<int32_t>(id->getUsb());
    if (usb >= 0)
        info.untersachbereich = usb;
    info.mzi = mzi;
    info.vordruckNummer = vordruckNummer;
    return factory_.createDataField(info);
}

} // namespace oska::print2
