#pragma once

// Interface of every field format: checks a value formally, answers the format's
// metadata keys, converts between stored and presentation form and compares.

#include <boost/any.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace sorvikrules_52_0 {

class FeldPruefKontext;
class IMetaDataValidierung;
class IMetaDatenartVZApp;
class DarstellungsParameter;
class DarstellungsInformation;
class IDefdatenSteuernummer;

class IFormatDefinition {
public:
    IFormatDefinition() = default;
    IFormatDefinition(const IFormatDefinition&) = delete;
    IFormatDefinition& operator=(const IFormatDefinition&) = delete;
    virtual ~IFormatDefinition() = default;

    // 0 when the value passes; otherwise the result of the formal-error report
    // made through the context (2 for "testIDNummer", else 1).
    virtual int32_t validiere(const FeldPruefKontext& kontext,
                              const IMetaDataValidierung& meta) const = 0;
    // The format's value for a metadata key; never null (an empty value for keys
    // the format does not know).
    virtual const boost::any* getWert(const std::string& schluessel) const = 0;
    // Presentation text of the value zero ("" for all but the number formats).
    virtual std::string getNullwert(const IMetaDataValidierung& meta,
                                    const DarstellungsParameter& parameter) const = 0;
    // Field-type code: 0 number, 1 string, 2 date, 3 date range, 4 yes,
    // 5 yes/no, 6 predefined type.
    virtual int32_t getTyp() const = 0;
    // Conversion of one value; inDarstellung true: stored -> presentation.
    // This base version answers the value unchanged.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                                    bool inDarstellung, const IDefdatenSteuernummer* defdaten) const;
    // -1, 0 or 1 in the format's own order.
    virtual int32_t vergleiche(const std::string& a, const std::string& b) const = 0;

protected:
    using Metadatenwerte = std::map<std::string, boost::any>;

    const boost::any* leererWert() const { return &m_leererWert; }
    // The value stored under the key, or the empty value.
    const boost::any* suche(const Metadatenwerte& werte, const std::string& schluessel) const {
        const auto it = werte.find(schluessel);
        return it == werte.end() ? leererWert() : &it->second;
    }

private:
    boost::any m_leererWert;
};

// Creates the format of a compiled-in field record: type code and the format record
// it names (see MetaRecords.h). Null for an unknown code. The caller owns the result.
IFormatDefinition* erzeugeFormatDefinition(int32_t formatTyp, const void* formatRecord,
                                           const IMetaDatenartVZApp* meta);

} // namespace sorvikrules_52_0
