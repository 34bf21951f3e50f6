#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace sorvikrules_52_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

// Renumbers the payload's sub-area numbers with internal running numbers 1, 2, 3, ...
// for one run and translates back. With sub-area index fields a sub-area is identified
// by the value of its index field. 0 and -2 mean no sub-area and are never translated.
class UsbMapping {
public:
    explicit UsbMapping(const IMetaDataValidierung& metadaten);

    // Called by the formal check for every examined value of a field with sub-areas.
    // Throws boost::bad_lexical_cast when an index-field value is not a 32-bit integer.
    void registriereIndexfeldwert(const RtInternalIdentifier& identifier, const std::string& wert);
    // The internal number that replaces the payload sub-area number of the identifier.
    uint32_t interneNummer(const RtInternalIdentifier& payloadIdentifier);
    // The payload sub-area number for an identifier carrying an internal number; 1 when unknown.
    uint32_t payloadUsb(const RtInternalIdentifier& identifier) const;
    // The index value of an internal number in decimal, "0" when there is none.
    std::string indexwertText(int32_t nummer) const;
    // Inserts each source identifier with its sub-area number replaced by interneNummer.
    void nummeriereUm(const std::set<RtInternalIdentifier>& quelle, std::set<RtInternalIdentifier>& ziel);

    const std::map<int32_t, int32_t>& getNummerZuIndexwert() const { return nummerZuIndexwert; }
    const std::map<int32_t, int32_t>& getIndexwertZuNummer() const { return indexwertZuNummer; }
    // Index values were ambiguous or a sub-area had no index value.
    bool istNichtEindeutig() const { return nichtEindeutig; }

private:
    std::string usbSchluessel(const RtInternalIdentifier& identifier, bool ersterIndexNullAlsEins) const;
    void registriereIndexwert(const std::string& schluessel, int32_t usb, int32_t indexwert);
    int32_t vergebeNummer(const std::string& schluessel, int32_t usb);
    int32_t nummerFuerSchluessel(const std::string& schluessel, int32_t usb) const;
    bool istIndexFeld(const RtInternalIdentifier& identifier) const;
    bool istIndexwertVergeben(const std::string& schluessel, int32_t indexwert) const;

    std::map<std::string, std::map<int32_t, int32_t>> nummerZuUsb;
    std::map<std::string, std::map<int32_t, int32_t>> usbZuNummer;
    std::map<int32_t, int32_t> nummerZuIndexwert;
    std::map<int32_t, int32_t> indexwertZuNummer;
    int32_t letzteNummer = 0;
    bool hatIndexFelder;
    bool nichtEindeutig = false;
    const IMetaDataValidierung& metadaten;
};

} // namespace sorvikrules_52_0
