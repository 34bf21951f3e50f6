#pragma once

// Formats of date fields ("Datum") and date-range fields ("DatumBereich"), and
// the closed range of two points in time used by the rule API.

#include "rules-runtime/core/facades/ValidationLogger.h"
#include "rules-runtime/meta/DatumsMuster.h"
#include "rules-runtime/meta/IFormatDefinition.h"

#include <vector>

namespace sorvikrules_52_0 {

struct DatumFormatRecord;
struct DatumBereichFormatRecord;

class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumFormatRecord& record);

    int32_t validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override;
    std::string getNullwert(const IMetaDataValidierung&, const DarstellungsParameter&) const override { return {}; }
    int32_t getTyp() const override { return 2; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung, bool inDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;
    virtual const std::string& getMuster() const { return m_muster; }
    // Placeholder of the required format in the formal-error texts.
    virtual std::string getMusterPlatzhalter() const { return "<dateFormat>"; }

    bool istTeilbekannt() const { return m_teilbekanntheitsArt != 0; }
    // Display form of a pattern for error texts ("dd.MM.yyyy" -> "TT.MM.JJJJ").
    static std::string getAnzeigeMuster(const std::string& muster);
    // Reports one formal error: the standard text of the code with the format
    // placeholder replaced by the display form.
    int32_t meldeDatumsFehler(const FeldPruefKontext& kontext, const std::string& anzeigeMuster, int32_t code,
                              const std::string& errorKey) const;

protected:
    FormatDefinitionDatum(const std::string& muster, bool zusatzPruefung, uint32_t teilbekanntheitsArt);
    // Replaces type, format and length (the date-range format describes two dates).
    void setzeMetadaten(const std::string& feldtyp, const std::string& format, int32_t laenge);
    bool hatZusatzPruefung() const { return m_zusatzPruefung; }

private:
    Metadatenwerte m_werte;
    std::string m_muster;
    bool m_zusatzPruefung;
    uint32_t m_teilbekanntheitsArt;
};

class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormatRecord& record);

    int32_t validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    int32_t getTyp() const override { return 3; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung, bool inDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;
    std::string getMusterPlatzhalter() const override { return "<timeIntervalFormat>"; }

    uint32_t getBereichsArt() const { return m_bereichsArt; }
    const std::string& getTrenner() const { return m_trenner; }

private:
    std::string m_trenner;
    uint32_t m_bereichsArt;
};

// Closed range [von, bis] of two points in time.
class DatumBereich {
public:
    // std::runtime_error when von or bis is not-a-date-time.
    DatumBereich(const Zeitpunkt& von, const Zeitpunkt& bis, const ValidationLogger& logger);

    const Zeitpunkt& getVon() const { return m_von; }
    const Zeitpunkt& getBis() const { return m_bis; }
    bool istGueltig() const { return m_von <= m_bis; }
    // Both ranges valid and sharing at least one point (touching ranges overlap).
    static bool ueberschneidet(const DatumBereich& a, const DatumBereich& b);
    static bool ueberschneidetEinen(const DatumBereich& a, const std::vector<DatumBereich>& liste);
    bool ueberschneidet(const DatumBereich& anderer) const { return ueberschneidet(*this, anderer); }
    bool ueberschneidetEinen(const std::vector<DatumBereich>& liste) const { return ueberschneidetEinen(*this, liste); }

private:
    Zeitpunkt m_von;
    Zeitpunkt m_bis;
    ValidationLogger m_logger;
};

} // namespace sorvikrules_52_0
