#pragma once

#include <string>
#include <utility>

namespace sorvikrules_52_0 {

class IIdentifier;
class IErgebnis;
class DarstellungsInformation;
class IDefdatenSteuernummer;
class ValidationLogger;
class IDaten;

// Everything the formal check of one field value needs: the value itself, where
// findings go, whether they are only counted, and the run's settings. Copyable;
// the predefined-type bridge replaces the value in its own copy (setWert).
// None of the pointers is owned.
class FeldPruefKontext {
public:
    FeldPruefKontext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis,
                     bool fehlerUnterdrueckt, const DarstellungsInformation* darstellung,
                     const IDefdatenSteuernummer* steuernummerDefinitionen, ValidationLogger* logger,
                     const IDaten* daten);

    const std::string& getWert() const { return wert; }
    void setWert(std::string neuerWert) { wert = std::move(neuerWert); }
    const IIdentifier* getIdentifier() const { return identifier; }
    IErgebnis* getErgebnis() const { return ergebnis; }
    bool istFehlerUnterdrueckt() const { return fehlerUnterdrueckt; }
    const DarstellungsInformation* getDarstellungsInformation() const { return darstellung; }
    // May be null: the host need not supply tax-number definitions.
    const IDefdatenSteuernummer* getDefdatenSteuernummer() const { return steuernummerDefinitionen; }
    ValidationLogger* getLogger() const { return logger; }
    const IDaten* getDaten() const { return daten; }

private:
    std::string wert;
    const IIdentifier* identifier;
    IErgebnis* ergebnis;
    bool fehlerUnterdrueckt;
    const DarstellungsInformation* darstellung;
    const IDefdatenSteuernummer* steuernummerDefinitionen;
    ValidationLogger* logger;
    const IDaten* daten;
};

} // namespace sorvikrules_52_0
