#pragma once

// Format of a field whose values are a predefined type (type code 6), and the
// bridge from the type name to the type's verifier.

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"
#include "rules-runtime/meta/IFormatDefinition.h"

#include <cstdint>
#include <map>
#include <string>

namespace sorvikrules_52_0 {

struct VordefiniertFormatRecord;

// Outcome of one bridge check: after a verifier check (id, 1, true); after a
// conversion failure that was already reported (0, report result, false).
struct VordefiniertPruefErgebnis {
    uint32_t fehlerId;
    uint32_t rueckgabe;
    bool vomVerifierGeprueft;
};

// Runs the verifier of one type name for the formal check, the plain rule test
// and the conversions, and knows the type's formal-error key.
class FeldtypVordefiniertBeschreibung {
public:
    explicit FeldtypVordefiniertBeschreibung(std::string typName);

    // Converts a tax number or file reference in presentation form first (when the
    // presentation settings ask for it), then runs the verifier. Works on a copy
    // of the context.
    VordefiniertPruefErgebnis pruefe(const FeldPruefKontext& kontext) const;
    VordefiniertPruefErgebnis pruefeWert(const std::string& wert, const IDefdatenSteuernummer* definitionen) const;
    KonvertierungsErgebnis konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                                       bool inDarstellung, const IDefdatenSteuernummer* definitionen) const;
    // "testIDNummer" for 705, else the type's key.
    const std::string& getErrorKey(uint32_t fehlerId) const;

    // True for "Steuernummer", "Bundessteuernummer" and "EinheitswertAktenzeichen".
    bool hatKonvertierung() const;

private:
    std::string m_typName;
    std::map<std::string, std::string> m_errorKeys;
};

class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormatRecord& record);
    // For formats built on the spot; limits below 1 mean none.
    FormatDefinitionVordefiniert(int32_t minLaenge, int32_t maxLaenge, const std::string& typName);

    int32_t validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override;
    std::string getNullwert(const IMetaDataValidierung&, const DarstellungsParameter&) const override { return {}; }
    int32_t getTyp() const override { return 6; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung, bool inDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    // Case-insensitive (upper-case mapping of the global locale); shorter first.
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

    // The plain check of the rule test: 0 valid, 1 not (the test number 705 too).
    int32_t pruefeWert(const std::string& wert, const IDefdatenSteuernummer* definitionen) const;

private:
    int32_t laengenPruefung(const FeldPruefKontext& kontext) const;

    Metadatenwerte m_werte;
    int32_t m_minLaenge;
    int32_t m_maxLaenge;
    std::string m_minLaengeText;
    std::string m_maxLaengeText;
    std::string m_typName;
    FeldtypVordefiniertBeschreibung m_beschreibung;
};

} // namespace sorvikrules_52_0
