#pragma once

// Formats of check-box fields: "Ja" admits only its yes text (empty means no),
// "JaNein" admits a yes text and a no text. A caller's presentation texts
// ("WertWahr", "WertFalsch") take the place of the stored ones when given.

#include "rules-runtime/meta/IFormatDefinition.h"


namespace sorvikrules_52_0 {

struct JaFormatRecord;
struct JaNeinFormatRecord;

class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaFormatRecord& record);

    int32_t validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override;
    std::string getNullwert(const IMetaDataValidierung&, const DarstellungsParameter&) const override { return {}; }
    int32_t getTyp() const override { return 4; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung, bool inDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string&, const std::string&) const override { return 0; }

private:
    std::string m_wertWahr;
    Metadatenwerte m_werte;
};

class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormatRecord& record);

    int32_t validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override;
    std::string getNullwert(const IMetaDataValidierung&, const DarstellungsParameter&) const override { return {}; }
    int32_t getTyp() const override { return 5; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung, bool inDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

private:
    std::string m_wertWahr;
    std::string m_wertFalsch;
    Metadatenwerte m_werte;
};

} // namespace sorvikrules_52_0
