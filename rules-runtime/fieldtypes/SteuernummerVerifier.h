#pragma once

// Tax number "Steuernummer" (1001-1005): the 13-digit internal form, checked and
// converted with the host's per-state tax-number definitions.

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"
#include "rules-runtime/fieldtypes/Pattern.h"

#include <map>
#include <mutex>
#include <string>

namespace sorvikrules_52_0 {

class IFormatierung;

class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    static const SteuernummerVerifier& getInstanz();

    // Without definitions only the shape of the internal form is checked.
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
    // Presentation form ("<layout>@<state prefix>") to the 13-digit internal form.
    KonvertierungsErgebnis konvertiereInIntern(const std::string& wert,
                                               const IDefdatenSteuernummer* definitionen) const override;
    // 13-digit internal form to the presentation form.
    KonvertierungsErgebnis konvertiereInDarstellung(const std::string& wert,
                                                    const IDefdatenSteuernummer* definitionen) const override;

    // Shared check of a 13-digit internal form against the given anchored pattern;
    // groups 1 and 2 of the pattern, when present, form the tax office number.
    uint32_t pruefeInternesFormat(const std::string& wert, const IDefdatenSteuernummer* definitionen,
                                  const Pattern& muster, bool finanzamtBekannt) const;

    // The conversion message for an invalid value, else the empty text.
    std::string getFehlertext(const std::string& wert, const IDefdatenSteuernummer* definitionen) const;

    // The compiled presentation pattern of a layout (cached per pattern text).
    const Pattern& erzeugeDarstellungsmuster(const IFormatierung& formatierung) const;

    // The state prefix cut to 4 - f characters, followed by the office digits shown.
    static std::string bildeFinanzamtsnummer(int32_t landPrefix, const std::string& finanzamtTeil,
                                             uint32_t stellenFinanzamt);

private:
    SteuernummerVerifier() = default;

    mutable std::mutex mutex_;
    mutable std::map<std::string, Pattern> musterCache_;
};

// "Bundessteuernummer" (301): a federal tax number 91160 followed by 8 digits.
class BundessteuernummerVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const BundessteuernummerVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

// "Laenderkuerzel" (801): a state abbreviation the host accepts.
class LaenderkuerzelVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const LaenderkuerzelVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

// "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."
extern const std::string STEUERNUMMER_UNGUELTIG_MELDUNG;
// "([0-9]{2})([0-9]{2})0[0-9]{8}"
extern const std::string STEUERNUMMER_INTERNES_FORMAT;

} // namespace sorvikrules_52_0
