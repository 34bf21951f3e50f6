#pragma once

// File reference of a property's unit value "EinheitswertAktenzeichen"
// (1601 form, 1602 tax office, 1603 check digit, 1606 type digit), with the
// conversion between the stored digit string and the per-state presentation
// form "<digits in the state's layout>@<state code>".

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"
#include "rules-runtime/fieldtypes/Pattern.h"

namespace sorvikrules_52_0 {

class EWAzVerifier final : public IFeldtypVordefiniert {
public:
    static const EWAzVerifier& getInstanz();

    // All three operations need the definitions: null throws std::invalid_argument.
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
    KonvertierungsErgebnis konvertiereInIntern(const std::string& wert,
                                               const IDefdatenSteuernummer* definitionen) const override;
    KonvertierungsErgebnis konvertiereInDarstellung(const std::string& wert,
                                                    const IDefdatenSteuernummer* definitionen) const override;
};

// Compiles a layout pseudo-pattern: Z a digit, B a capital letter, "-" an optional
// separator (blank, slash, dot or hyphen); digits, "@" and "|" stay. Any other
// character throws std::domain_error.
Pattern convertPseudoRegex(const std::string& pseudoMuster);

} // namespace sorvikrules_52_0
